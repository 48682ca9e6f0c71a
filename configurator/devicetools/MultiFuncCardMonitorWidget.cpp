/*
 * Shows a card's temperature, humidity, smoke and brightness readings. A request goes to the card
 * manager from the refresh button, from a timer or when the dialog opens the panel; the answer
 * comes back later as a signal carrying a raw record, which is decoded at fixed byte positions and
 * written to the labels. The timer's settings are in a group that folds out and take effect only
 * when confirmed. While a firmware update runs, no request is sent.
 */
#include "MultiFuncCardMonitorWidget.h"

#include "AuxBoard.h"
#include "CentralHub.h"
#include "MultiFuncCardMonitorWidgetForm.h"
#include "MultiFuncCardResources.h"
#include "SystemClock.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtEndian>

namespace {

// Byte positions in the record. Brightness takes four bytes, 11 to 14; the other readings take two
// each.
constexpr int kTemperatureAt = 7;
constexpr int kHumidityAt = 9;
constexpr int kBrightnessAt = 11;
constexpr int kSmokeAt = 23;

// Puts the low byte first whatever the computer's byte order, and copes with odd positions such as
// 7. The bytes 0xEA 0x00 give 234.
ushort readingU16(const FunctionCard_detection& record, int at)
{
    return qFromLittleEndian<quint16>(record.bytes + at);
}

QString temperatureText(ushort tenths)
{
    // A reading of 234 becomes "23.4".
    return QStringLiteral("%1.%2").arg(uchar(tenths / 10)).arg(uchar(tenths % 10));
}

// Thousandths of the unit, in single precision as the card's own tools show it.
QString brightnessText(quint32 thousandths)
{
    // For example 1234567 becomes 1234.567 and, with six significant digits, "1234.57". Shorter
    // results are padded with blanks on the left to six characters, so 500 gives "0.5" after three
    // blanks.
    const float value = float(thousandths) / 1000.0f;
    return QStringLiteral("%1").arg(double(value), 6, 'g', 6);
}

void showArrow(QPushButton* button, bool up)
{
    button->setIcon(QIcon(up ? QStringLiteral(":images/arrow_up.png") : QStringLiteral(":images/arrow_down.png")));
}

} // namespace

MultiFuncCardMonitorWidget::MultiFuncCardMonitorWidget(QWidget* parent)
    : QWidget(parent)
    , m_form(std::make_unique<MultiFuncCardMonitorWidgetForm>())
    , m_clock(&SystemClock::instance())
{
    initMultiFuncCardResources();
    m_form->setupUi(this);
    // Only a checkable button reports its changing state with clicked, and slotEnableSettingWidget
    // needs that to fold the group out or in.
    m_form->pBtn_setting->setCheckable(true);
    m_form->groupBox_setting->hide();
    showArrow(m_form->pBtn_setting, false);
    m_form->label_tempIcon->setPixmap(QPixmap(QStringLiteral(":/images/temp.png")));
    m_form->label_humidityIcon->setPixmap(QPixmap(QStringLiteral(":/images/humidity.png")));
    m_form->label_smokeIcon->setPixmap(QPixmap(QStringLiteral(":/images/smoke.png")));
    m_form->label_brightIcon->setPixmap(QPixmap(QStringLiteral(":/images/bright.png")));

    m_hub = CentralHub::instance();
    qRegisterMetaType<FunctionCard_detection>("FunctionCard_detection");
    connect(m_hub->getMultiFuncCardManager(), &AuxBoard::signalRecvDetectionInfo, this,
            &MultiFuncCardMonitorWidget::slotRecvMonitorData);

    // Created stopped; nothing is asked for by itself until slotSetRefreshTime starts it.
    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, &MultiFuncCardMonitorWidget::slotRefreshMonitorData);

    connect(m_form->pBtn_setting, &QPushButton::clicked, this, &MultiFuncCardMonitorWidget::slotEnableSettingWidget);
    connect(m_form->pBtn_refresh, &QPushButton::clicked, this, &MultiFuncCardMonitorWidget::slotRefreshMonitorData);
    connect(m_form->pBtn_ok, &QPushButton::clicked, this, &MultiFuncCardMonitorWidget::slotSetRefreshTime);
    // The lower bound of 1 keeps the interval above zero; a timer of 0 ms would fire on every pass
    // of the event loop.
    m_form->spinBox_refresh->setRange(1, 100);
}

MultiFuncCardMonitorWidget::~MultiFuncCardMonitorWidget()
{
    m_refreshTimer->stop();
}

void MultiFuncCardMonitorWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QWidget::changeEvent(event);
}

// Keeps only a pointer, so the clock must outlive the panel or be replaced before it goes.
void MultiFuncCardMonitorWidget::setClock(const IClock& clock)
{
    m_clock = &clock;
}

void MultiFuncCardMonitorWidget::slotRefreshMonitorData()
{
    // Only this request is dropped: the timer runs on, so its first tick after the update asks
    // again. The old readings stay, and the notice takes the place of their time.
    if (firmwareUpdateRuns()) {
        qDebug() << "MultiFuncCardMonitorWidget: no sensor request while a firmware update runs";
        m_form->label_getDataTime->setText(tr("Paused while a firmware update runs"));
        return;
    }
    m_hub->getMultiFuncCardManager()->prepareSendCMD(ReadDetectionParam, 0, 0, nullptr);
}

bool MultiFuncCardMonitorWidget::firmwareUpdateRuns() const
{
    const AuxBoard* board = m_hub->getMultiFuncCardManager();
    return board && board->firmwareUpdateRuns();
}

void MultiFuncCardMonitorWidget::stopAutoRefresh()
{
    // Unticking the box alone would not stop the timer, since only the OK button applies the
    // setting. Doing both keeps the box and the timer in step.
    m_form->checkBox_autoRefresh->setChecked(false);
    m_refreshTimer->stop();
}

void MultiFuncCardMonitorWidget::slotRecvMonitorData(FunctionCard_detection record)
{
    // The time shown is when the answer arrived by this program's clock, not a time from the
    // record. It also replaces the notice about a firmware update.
    const QDateTime arrived = QDateTime::fromSecsSinceEpoch(m_clock->calendarSeconds(), Qt::LocalTime);
    m_form->label_getDataTime->setText(arrived.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    m_form->label_temp->setText(temperatureText(readingU16(record, kTemperatureAt)));
    m_form->label_humidity->setText(QString::number(readingU16(record, kHumidityAt)));
    m_form->label_smoke->setText(QString::number(readingU16(record, kSmokeAt)));
    m_form->label_brightness->setText(brightnessText(qFromLittleEndian<quint32>(record.bytes + kBrightnessAt)));
}

void MultiFuncCardMonitorWidget::slotSetRefreshTime()
{
    // Starting a running timer restarts it with the new interval, so a changed number needs no
    // stop first.
    if (m_form->checkBox_autoRefresh->isChecked())
        m_refreshTimer->start(m_form->spinBox_refresh->value() * m_secondMs);
    else
        m_refreshTimer->stop();
}

void MultiFuncCardMonitorWidget::slotEnableSettingWidget(bool on)
{
    showArrow(m_form->pBtn_setting, on);
    m_form->groupBox_setting->setVisible(on);
}

#include "moc_MultiFuncCardMonitorWidget.cpp"
