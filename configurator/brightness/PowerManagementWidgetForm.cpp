/*
 * Builds the power panel from top to bottom in a two-column grid: clock and status rows with one
 * button each in the right column, then the mode choice and the channel area across both columns.
 * The per-channel widgets are collected in lists whose position is the zero-based channel number,
 * and code using the form relies on that order. Texts are set apart from building, so a language
 * change can repeat that step alone.
 */
#include "PowerManagementWidgetForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The context equals the class name of the panel, so these texts and the panel's own tr() texts
// share one set of translations.
QString panelText(const char* text)
{
    return QCoreApplication::translate("PowerManagementWidget", text);
}

} // namespace

void PowerManagementWidgetForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("PowerManagementWidget"));
    panel->resize(577, 514);
    gridLayout_2 = new QGridLayout(panel);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // The four steps add to gridLayout_2, so it has to exist before them. Texts follow last, since
    // retranslateUi indexes the channel lists up to kChannels and would run past their end if they
    // were not yet filled.
    setupTimeRow(panel);
    setupStatusRow(panel);
    setupModeRow(panel);
    setupChannelRows(panel);
    retranslateUi(panel);
}

void PowerManagementWidgetForm::setupTimeRow(QWidget* panel)
{
    groupBox_time = FormParts::named<QGroupBox>(panel, QStringLiteral("groupBox_time"));
    groupBox_time->setMaximumHeight(55);
    horizontalLayout_2 = new QHBoxLayout(groupBox_time);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    pLabel_time = FormParts::named<QLabel>(groupBox_time, QStringLiteral("pLabel_time"));
    pLabel_time->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    pBtn_setTime = FormParts::named<QPushButton>(groupBox_time, QStringLiteral("pBtn_setTime"));
    pBtn_setTime->setMaximumSize(75, 25);
    horizontalLayout_2->addWidget(pLabel_time);
    horizontalLayout_2->addWidget(pBtn_setTime);
    gridLayout_2->addWidget(groupBox_time, 0, 0);
    pBtn_Refresh = FormParts::named<QPushButton>(panel, QStringLiteral("pBtn_Refresh"));
    gridLayout_2->addWidget(pBtn_Refresh, 0, 1);
}

void PowerManagementWidgetForm::setupStatusRow(QWidget* panel)
{
    groupBox_powerStatus = FormParts::named<QGroupBox>(panel, QStringLiteral("groupBox_powerStatus"));
    groupBox_powerStatus->setMaximumHeight(55);
    horizontalLayout = new QHBoxLayout(groupBox_powerStatus);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Object names count from 1 and the list from 0: pLabel_channel1 is channelLabels[0].
    for (int channel = 0; channel < kChannels; ++channel) {
        auto* picture =
            FormParts::named<QLabel>(groupBox_powerStatus, QStringLiteral("pLabel_channel%1").arg(channel + 1));
        picture->setMaximumSize(25, 25);
        // Scales the picture to the label, whose size is capped at 25 by 25, instead of cropping
        // it.
        picture->setScaledContents(true);
        // Equal stretch gives the pictures equal shares of the row, while the Remark button, added
        // without stretch, takes only what it needs.
        horizontalLayout->addWidget(picture, 1);
        channelLabels << picture;
    }
    pBtn_Remark = FormParts::named<QPushButton>(groupBox_powerStatus, QStringLiteral("pBtn_Remark"));
    pBtn_Remark->setMaximumSize(75, 25);
    horizontalLayout->addWidget(pBtn_Remark);
    gridLayout_2->addWidget(groupBox_powerStatus, 1, 0);
    pBtn_enablePower = FormParts::named<QPushButton>(panel, QStringLiteral("pBtn_enablePower"));
    pBtn_enablePower->setMaximumHeight(25);
    gridLayout_2->addWidget(pBtn_enablePower, 1, 1);
}

void PowerManagementWidgetForm::setupModeRow(QWidget* panel)
{
    auto* modeRow = new QHBoxLayout;
    // Radio buttons with the same parent exclude each other by default. Both have the panel as
    // parent, so checking one unchecks the other without a button group.
    radioBtn_manual = FormParts::named<QRadioButton>(panel, QStringLiteral("radioBtn_manual"));
    radioBtn_auto = FormParts::named<QRadioButton>(panel, QStringLiteral("radioBtn_auto"));
    // Three equal stretches, before, between and after, spread the two choices over the width.
    modeRow->addStretch();
    modeRow->addWidget(radioBtn_manual);
    modeRow->addStretch();
    modeRow->addWidget(radioBtn_auto);
    modeRow->addStretch();
    // Row 2, column 0, one row high and two columns wide.
    gridLayout_2->addLayout(modeRow, 2, 0, 1, 2);
}

void PowerManagementWidgetForm::setupChannelRows(QWidget* panel)
{
    widget_powerSetting = FormParts::named<QWidget>(panel, QStringLiteral("widget_powerSetting"));
    layout_powerSetting = new QGridLayout(widget_powerSetting);
    layout_powerSetting->setObjectName(QStringLiteral("layout_powerSetting"));
    layout_powerSetting->setContentsMargins(0, 0, 0, 0);
    layout_powerSetting->setSpacing(0);
    // A child of widget_powerSetting and not of the panel, so that another view can be laid into
    // the same area beside it.
    groupBox_powerSetting = FormParts::named<QGroupBox>(widget_powerSetting, QStringLiteral("groupBox_powerSetting"));
    gridLayout = new QGridLayout(groupBox_powerSetting);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    for (int channel = 0; channel < kChannels; ++channel) {
        // Channel rows take the even grid rows and separators the odd ones between them. Channel 0
        // is in row 0 with no line above; channel 1 has its line in row 1 and its buttons in row
        // 2; channel 6 ends in row 12 with its line in row 11.
        if (channel > 0) {
            auto* line = FormParts::named<QFrame>(groupBox_powerSetting, QStringLiteral("line_%1").arg(channel));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            gridLayout->addWidget(line, 2 * channel - 1, 0);
        }
        auto* row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("powerLayout_%1").arg(channel + 1));
        // The name labels start at label_2, so channel 0 has label_2 and channel 6 has label_8,
        // while the buttons beside them count from 1.
        auto* name = FormParts::named<QLabel>(groupBox_powerSetting, QStringLiteral("label_%1").arg(channel + 2));
        auto* start = FormParts::named<QPushButton>(groupBox_powerSetting, QStringLiteral("pBtn_Start%1").arg(channel + 1));
        auto* stop = FormParts::named<QPushButton>(groupBox_powerSetting, QStringLiteral("pBtn_Stop%1").arg(channel + 1));
        start->setMinimumHeight(26);
        stop->setMinimumHeight(26);
        row->addWidget(name);
        row->addWidget(start);
        row->addWidget(stop);
        gridLayout->addLayout(row, 2 * channel, 0);
        // The three lists grow together, one entry per pass, which keeps an index pointing at the
        // same channel in each.
        channelNames << name;
        startButtons << start;
        stopButtons << stop;
    }
    // Cell 0, 0 is also where the panel puts its task table; only one of the two is visible at a
    // time.
    layout_powerSetting->addWidget(groupBox_powerSetting, 0, 0);
    gridLayout_2->addWidget(widget_powerSetting, 3, 0, 1, 2);
}

// Sets no text on pBtn_enablePower, since that depends on the state of the tasks; the panel sets
// it after calling this.
void PowerManagementWidgetForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(panelText("PowerManagementWidget"));
    groupBox_time->setTitle(panelText("Time Setting"));
    pBtn_setTime->setText(panelText("set time"));
    pBtn_Refresh->setText(panelText("Refresh"));
    groupBox_powerStatus->setTitle(panelText("Power Status"));
    pBtn_Remark->setText(panelText("Remark"));
    radioBtn_manual->setText(panelText("Manual Control"));
    radioBtn_auto->setText(panelText("Auto Control"));
    groupBox_powerSetting->setTitle(panelText("Power Setting"));
    // Sized by kChannels: raising that constant without adding names here would leave null
    // entries, and lowering it would not compile.
    const char* names[kChannels] = {"Channel 1:", "Channel 2:", "Channel 3:", "Channel 4:",
                                    "Channel 5:", "Channel 6:", "Channel 7:"};
    for (int channel = 0; channel < kChannels; ++channel) {
        channelNames[channel]->setText(panelText(names[channel]));
        startButtons[channel]->setText(panelText("open"));
        stopButtons[channel]->setText(panelText("close"));
    }
}
