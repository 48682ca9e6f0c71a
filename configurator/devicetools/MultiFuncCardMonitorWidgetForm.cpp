/*
 * Builds the monitor panel's widgets in code and puts the translatable texts on them in a separate
 * pass. setupUi makes the outer layout first, because both box builders append to it, and runs
 * retranslateUi last, when each widget that gets a text there exists. Captions are created blank
 * and remembered with their source text, so one pass serves both the first showing and a later
 * change of language.
 */
#include "MultiFuncCardMonitorWidgetForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The context string has to match the one in the translation files; a text with no translation
// comes back as it was passed.
QString monitorText(const char* text)
{
    return QCoreApplication::translate("MultiFuncCardMonitorWidget", text);
}

// Makes a new item on each call: a layout takes ownership of the item it is given, so one spacer
// cannot serve two places.
QSpacerItem* monitorSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void MultiFuncCardMonitorWidgetForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("MultiFuncCardMonitorWidget"));
    panel->resize(738, 623);
    verticalLayout = new QVBoxLayout(panel);
    addReadingsBox(panel);
    addSettingsBox(panel);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* refreshLine = new QHBoxLayout;
    refreshLine->addItem(monitorSpacer());
    pBtn_refresh = FormParts::named<QPushButton>(panel, QStringLiteral("pBtn_refresh"));
    refreshLine->addWidget(pBtn_refresh);
    verticalLayout->addLayout(refreshLine);
    // The indexes follow the order of adding: 0 readings, 1 settings, 2 spacer, 3 the button line.
    // With 4+2+1+1 = 8 parts the readings get about half the height, as far as the size limits
    // allow. An item inserted above shifts these numbers.
    verticalLayout->setStretch(0, 4);
    verticalLayout->setStretch(1, 2);
    verticalLayout->setStretch(2, 1);
    verticalLayout->setStretch(3, 1);
    retranslateUi(panel);
}

void MultiFuncCardMonitorWidgetForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(monitorText("MultiFuncCardMonitorWidget"));
    groupBox_monitor->setTitle(monitorText("On-board Monitor Data"));
    for (const auto& [label, text] : m_captions)
        label->setText(monitorText(text));
    groupBox_setting->setTitle(monitorText("Refresh Setting"));
    checkBox_autoRefresh->setText(monitorText("Auto Refresh"));
    pBtn_ok->setText(monitorText("ok"));
    pBtn_refresh->setText(monitorText("Refresh"));
}

// The label stays blank until retranslateUi runs, and the caller still has to put it into a
// layout. Only the pointer to the text is kept, so it must outlive the form, as string literals
// do.
QLabel* MultiFuncCardMonitorWidgetForm::addCaption(QWidget* parent, const char* text)
{
    auto* label = new QLabel(parent);
    m_captions.emplace_back(label, text);
    return label;
}

void MultiFuncCardMonitorWidgetForm::addReadingsBox(QWidget* panel)
{
    groupBox_monitor = FormParts::named<QGroupBox>(panel, QStringLiteral("groupBox_monitor"));
    auto* boxLayout = new QVBoxLayout(groupBox_monitor);
    gridLayout = new QGridLayout;
    // The icon and value entries hold the addresses of the form's own members, since the labels do
    // not exist yet when the table is filled; the loop creates each label and stores it through
    // them.
    struct Reading {
        QLabel** icon;
        const char* iconName;
        const char* name;
        QLabel** value;
        const char* valueName;
        const char* initial;
        const char* unit;
    };
    // The order here is the order on screen: temperature lands in grid row 0, brightness in row 3.
    // Names and units go through addCaption and are translated; the initial values are set once
    // and are not.
    const Reading readings[] = {
        {&label_tempIcon, "label_tempIcon", "Temperature:", &label_temp, "label_temp", "35", "Degrees "},
        {&label_humidityIcon, "label_humidityIcon", "Humidity:", &label_humidity, "label_humidity", "24", "%"},
        {&label_smokeIcon, "label_smokeIcon", "Smoke Degree:", &label_smoke, "label_smoke", "2", ""},
        {&label_brightIcon, "label_brightIcon", "Brightness:", &label_brightness, "label_brightness", "0", "Lm"},
    };
    int row = 0;
    for (const Reading& reading : readings) {
        *reading.icon = FormParts::named<QLabel>(groupBox_monitor, QLatin1String(reading.iconName));
        (*reading.icon)->setFixedSize(30, 30);
        (*reading.icon)->setScaledContents(true);
        *reading.value = FormParts::named<QLabel>(groupBox_monitor, QLatin1String(reading.valueName));
        (*reading.value)->setText(QLatin1String(reading.initial));
        (*reading.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridLayout->addWidget(*reading.icon, row, 0);
        gridLayout->addWidget(addCaption(groupBox_monitor, reading.name), row, 1);
        gridLayout->addWidget(*reading.value, row, 2);
        gridLayout->addWidget(addCaption(groupBox_monitor, reading.unit), row, 3);
        // The expanding last column takes the spare width, which keeps icon, name, value and unit
        // together at the left.
        gridLayout->addItem(monitorSpacer(), row, 4);
        ++row;
    }
    // The picture is a Qt resource, so it is found only once the resource holding it has been
    // registered.
    label_brightIcon->setStyleSheet(QStringLiteral("image: url(:/images/brightness.jpg);"));
    // Together with the 1 given to the time line below, this shares the box's height 4 to 1.
    boxLayout->addLayout(gridLayout, 4);

    auto* timeLine = new QHBoxLayout;
    timeLine->addWidget(addCaption(groupBox_monitor, "Data acquisition time:"));
    label_getDataTime = FormParts::named<QLabel>(groupBox_monitor, QStringLiteral("label_getDataTime"));
    timeLine->addWidget(label_getDataTime);
    timeLine->addItem(monitorSpacer());
    timeLine->addWidget(addCaption(groupBox_monitor, "Setting"));
    pBtn_setting = FormParts::button(groupBox_monitor, QStringLiteral("pBtn_setting"), 25);
    pBtn_setting->setStyleSheet(QStringLiteral("QPushButton{border:none;}QPushButton:pressed{background-color:#bebdbd;}"));
    timeLine->addWidget(pBtn_setting);
    boxLayout->addLayout(timeLine, 1);
    verticalLayout->addWidget(groupBox_monitor);
}

void MultiFuncCardMonitorWidgetForm::addSettingsBox(QWidget* panel)
{
    // Frame and group box are nested so that the settings can be shown or hidden as one piece
    // through the frame.
    frame = FormParts::named<QFrame>(panel, QStringLiteral("frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    groupBox_setting = FormParts::named<QGroupBox>(frame, QStringLiteral("groupBox_setting"));
    auto* line = new QHBoxLayout(groupBox_setting);
    checkBox_autoRefresh = FormParts::named<QCheckBox>(groupBox_setting, QStringLiteral("checkBox_autoRefresh"));
    line->addWidget(checkBox_autoRefresh);
    line->addItem(monitorSpacer());
    QLabel* cycle = addCaption(groupBox_setting, "Refresh Cycle:");
    cycle->setMinimumWidth(90);
    line->addWidget(cycle);
    // No range is set in this function; a QSpinBox starts out with 0 to 99.
    spinBox_refresh = FormParts::named<QSpinBox>(groupBox_setting, QStringLiteral("spinBox_refresh"));
    spinBox_refresh->setMinimumWidth(80);
    line->addWidget(spinBox_refresh);
    QLabel* seconds = addCaption(groupBox_setting, " S");
    seconds->setMinimumWidth(20);
    // The upper limit keeps the unit close to the spin box, leaving spare width to the spacers.
    seconds->setMaximumWidth(40);
    line->addWidget(seconds);
    line->addItem(monitorSpacer());
    pBtn_ok = FormParts::button(groupBox_setting, QStringLiteral("pBtn_ok"), 30);
    line->addWidget(pBtn_ok);
    frameLayout->addWidget(groupBox_setting);
    verticalLayout->addWidget(frame);
}
