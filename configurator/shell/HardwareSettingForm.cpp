/*
 * Builds the widget tree of the hardware setting dialog and writes its texts. setupUi creates the
 * widgets, from the mode row down to the bottom buttons, stores them in the form's pointers and
 * ends with retranslateUi, which can run again by itself for another language. The small helpers
 * keep captions, number fields and bottom buttons uniform. No signals are connected and no data is
 * loaded here; that is left to the form's user, who reaches the widgets through the stored
 * pointers once setupUi has run.
 */
#include "HardwareSettingForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Upper limit of the four print fields. QSpinBox stops at 99 unless told otherwise, and it clamps
// instead of refusing: setValue(9000) leaves 8192 in the field. The lower limit stays at the
// default 0.
constexpr int kPrintMaximum = 8192;

// The context string is half of the lookup key in the translation files. If it or a source text
// changes without the catalogue, translate finds nothing and returns the English text itself.
QString hardwareText(const char* text)
{
    return QCoreApplication::translate("HardwareSettingDialog", text);
}

// Makes the caption, hands it back through the label reference so that retranslateUi can fill it
// later, and puts it before the field, which must exist already. The returned row has no parent
// yet; the caller's addLayout takes ownership of it.
QHBoxLayout* labelled(QWidget* parent, const char* labelName, QLabel*& label, QWidget* field)
{
    label = FormParts::named<QLabel>(parent, QLatin1String(labelName));
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(field);
    return row;
}

QSpinBox* printSpinBox(QWidget* parent, const char* name)
{
    auto* box = FormParts::named<QSpinBox>(parent, QLatin1String(name));
    box->setMinimumSize(100, 20);
    box->setMaximumSize(100, 20);
    box->setMaximum(kPrintMaximum);
    return box;
}

QPushButton* sizedButton(QWidget* parent, const char* name, int width)
{
    auto* button = FormParts::named<QPushButton>(parent, QLatin1String(name));
    button->setMinimumSize(width, 28);
    return button;
}

} // namespace

// Call once per form: a second call would create another set of widgets and overwrite the pointers
// to the first.
void HardwareSettingForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("HardwareSettingDialog"));
    dialog->resize(730, 622);
    gridLayout_3 = new QGridLayout(dialog);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));

    groupBox_sendMode = FormParts::named<QGroupBox>(dialog, QStringLiteral("groupBox_sendMode"));
    groupBox_sendMode->setFixedHeight(60);
    horizontalLayout = new QHBoxLayout(groupBox_sendMode);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    networkRadioButton = FormParts::named<QRadioButton>(groupBox_sendMode, QStringLiteral("networkRadioButton"));
    SendCardRadioButton = FormParts::named<QRadioButton>(groupBox_sendMode, QStringLiteral("SendCardRadioButton"));
    MediaCrateRadioButton = FormParts::named<QRadioButton>(groupBox_sendMode, QStringLiteral("MediaCrateRadioButton"));
    W1RadioButton = FormParts::named<QRadioButton>(groupBox_sendMode, QStringLiteral("W1RadioButton"));
    // Stretches before, between and after the four buttons, five in all, share the spare width
    // evenly.
    horizontalLayout->addStretch();
    for (QRadioButton* button : {networkRadioButton, SendCardRadioButton, MediaCrateRadioButton, W1RadioButton}) {
        horizontalLayout->addWidget(button);
        horizontalLayout->addStretch();
    }
    gridLayout_3->addWidget(groupBox_sendMode, 0, 0, 1, 5);

    // The layout stays empty here: the two group boxes below become children of mainWidget but are
    // not placed, so the one to be seen must still be added to mainLayout.
    mainWidget = FormParts::named<QWidget>(dialog, QStringLiteral("mainWidget"));
    mainLayout = new QGridLayout(mainWidget);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout_3->addWidget(mainWidget, 1, 0, 1, 5);

    groupBox_networkSetting = FormParts::named<QGroupBox>(mainWidget, QStringLiteral("groupBox_networkSetting"));
    verticalLayout = new QVBoxLayout(groupBox_networkSetting);
    netwrokSelectComboBox = FormParts::named<QComboBox>(groupBox_networkSetting, QStringLiteral("netwrokSelectComboBox"));
    verticalLayout->addLayout(labelled(groupBox_networkSetting, "label_2", label_2, netwrokSelectComboBox), 1);
    comboBox_RefreshRate = FormParts::named<QComboBox>(groupBox_networkSetting, QStringLiteral("comboBox_RefreshRate"));
    comboBox_RefreshRate->setMinimumSize(150, 20);
    comboBox_RefreshRate->setFixedHeight(20);
    verticalLayout->addLayout(labelled(groupBox_networkSetting, "label", label, comboBox_RefreshRate), 1);
    label_4 = FormParts::named<QLabel>(groupBox_networkSetting, QStringLiteral("label_4"));
    label_4->setMaximumWidth(80);
    verticalLayout->addLayout(labelled(groupBox_networkSetting, "label_3", label_3, label_4), 1);
    checkBox_AdvanceParas = FormParts::named<QCheckBox>(groupBox_networkSetting, QStringLiteral("checkBox_AdvanceParas"));
    verticalLayout->addWidget(checkBox_AdvanceParas, 2);

    // The print fields sit in a frame of their own, so showing or hiding the frame switches the
    // whole group at once.
    frame = FormParts::named<QFrame>(groupBox_networkSetting, QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    groupBox_printSetting = FormParts::named<QGroupBox>(frame, QStringLiteral("groupBox_printSetting"));
    groupBox_printSetting->setMaximumSize(400, 120);
    auto* printLayout = new QGridLayout(groupBox_printSetting);
    spinBox_StartX = printSpinBox(groupBox_printSetting, "spinBox_StartX");
    spinBox_StartY = printSpinBox(groupBox_printSetting, "spinBox_StartY");
    spinBox_Width = printSpinBox(groupBox_printSetting, "spinBox_Width");
    spinBox_Height = printSpinBox(groupBox_printSetting, "spinBox_Height");
    printLayout->addLayout(labelled(groupBox_printSetting, "label_5", label_5, spinBox_StartX), 0, 0);
    printLayout->addLayout(labelled(groupBox_printSetting, "label_6", label_6, spinBox_StartY), 0, 1);
    printLayout->addLayout(labelled(groupBox_printSetting, "label_7", label_7, spinBox_Width), 1, 0);
    printLayout->addLayout(labelled(groupBox_printSetting, "label_8", label_8, spinBox_Height), 1, 1);
    frameLayout->addWidget(groupBox_printSetting);
    verticalLayout->addWidget(frame, 1);

    recvCardtableView = FormParts::named<QTableView>(groupBox_networkSetting, QStringLiteral("recvCardtableView"));
    // The view gets no model here, so it stays empty until one is set. Cells cannot be edited, and
    // a click on one cell selects its whole row.
    recvCardtableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recvCardtableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalLayout->addWidget(recvCardtableView, 1);
    autoDetectPushButton = FormParts::named<QPushButton>(groupBox_networkSetting, QStringLiteral("autoDetectPushButton"));
    verticalLayout->addWidget(autoDetectPushButton, 1);

    groupBox_SendSetting = FormParts::named<QGroupBox>(mainWidget, QStringLiteral("groupBox_SendSetting"));
    groupBox_SendSetting->setMinimumHeight(200);
    sendsettingLayout = new QHBoxLayout(groupBox_SendSetting);
    sendsettingLayout->setSpacing(0);
    sendsettingLayout->setContentsMargins(0, 0, 0, 0);

    pBtnCardInfo = sizedButton(dialog, "pBtnCardInfo", 120);
    gridLayout_3->addWidget(pBtnCardInfo, 2, 1);
    pBtnScreenSetting = sizedButton(dialog, "pBtnScreenSetting", 120);
    gridLayout_3->addWidget(pBtnScreenSetting, 2, 3);
    btnClose = sizedButton(dialog, "btnClose", 80);
    gridLayout_3->addWidget(btnClose, 2, 4);
    // Must stay last: retranslateUi dereferences pointers that are set throughout this function.
    retranslateUi(dialog);
}

// Touches texts alone, so choices and numbers survive a language change. label_4, the combo box
// items and the table header get nothing here; whoever fills them must also renew them.
void HardwareSettingForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(hardwareText("Screen Setting"));
    groupBox_sendMode->setTitle(hardwareText("Send Mode"));
    networkRadioButton->setText(hardwareText("Network"));
    SendCardRadioButton->setText(hardwareText("Send Card"));
    MediaCrateRadioButton->setText(hardwareText("MediaCrate"));
    W1RadioButton->setText(hardwareText("W1"));
    groupBox_networkSetting->setTitle(hardwareText("Network Setting"));
    label_2->setText(hardwareText("Select Network Devices:"));
    label->setText(hardwareText("Refresh Rate:"));
    label_3->setText(hardwareText("Network State:"));
    checkBox_AdvanceParas->setText(hardwareText("Advance Setting"));
    label_5->setText(hardwareText("Start X:"));
    label_6->setText(hardwareText("Start Y:"));
    label_7->setText(hardwareText("Width:"));
    label_8->setText(hardwareText("Height:"));
    // The line break is part of the lookup key, so a catalogue entry without it would not match.
    autoDetectPushButton->setText(hardwareText("Find\nScanCard"));
    groupBox_SendSetting->setTitle(hardwareText("Sending Setting"));
    pBtnCardInfo->setText(hardwareText("Card Info"));
    pBtnScreenSetting->setText(hardwareText("Screen Setting"));
    btnClose->setText(hardwareText("Close"));
}
