/*
 * Shows a pop-up with the hot-key texts and what is playing, then fades it away. popUp starts the
 * wait, its first timeout starts the opacity animation, and the animation's end hides the widget.
 * The size is fixed, so a change of texts or language has to be followed by fitToTexts.
 */
#include "DlgHotkeysAwoke.h"

#include "ClockTimer.h"
#include "PanelResources.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>

DlgHotkeysAwoke::DlgHotkeysAwoke(QWidget* parent, const IClock& clock)
    : QWidget(parent), m_timer(new ClockTimer(clock, this)), m_fade(new QPropertyAnimation(this, "windowOpacity", this))
{
    ui.setupUi(this);
    setPlayerWindowIcon(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::SubWindow);
    fitToTexts();
    // The clock's timer repeats: the first timeout is the only one wanted.
    connect(m_timer, &ClockTimer::timeout, this, [this] {
        m_timer->stop();
        slotFadeHide();
    });
    connect(m_fade, &QPropertyAnimation::finished, this, &DlgHotkeysAwoke::slotHide);
}

DlgHotkeysAwoke::~DlgHotkeysAwoke() = default;

void DlgHotkeysAwoke::popUp()
{
    if (isVisible())
        hide();
    // Stopping both stages keeps an earlier wait or fade from hiding the window just shown again.
    // Opacity is restored because a completed fade leaves it at 0.
    m_timer->stop();
    m_fade->stop();
    setWindowOpacity(1.0);
    raise();
    show();
    m_timer->start(kShownMs);
}

void DlgHotkeysAwoke::setPlayInfo(HotkeyPlayInfo info)
{
    ui.curplayingFraglab_name->setText(QString::fromUtf8(info.actName));
    ui.curplayingWinlab_name->setText(QString::fromUtf8(info.windowName));
    ui.curplayingFilelab_name->setText(QString::fromUtf8(info.fileName));
    fitToTexts();
}

void DlgHotkeysAwoke::fitToTexts()
{
    setFixedSize(sizeHint());
}

void DlgHotkeysAwoke::slotFadeHide()
{
    if (m_fade->state() == QAbstractAnimation::Running)
        m_fade->stop();
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->start();
}

void DlgHotkeysAwoke::slotHide()
{
    hide();
}

void DlgHotkeysAwoke::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black at alpha 100 of 255, about 39 percent opaque.
    painter.fillRect(rect(), QColor(0, 0, 0, 100));
}

void DlgHotkeysAwoke::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        fitToTexts();
    }
}

#include "moc_DlgHotkeysAwoke.cpp"
