/*
 * Builds the widgets of the card firmware window, lays them out and gives them their texts. The
 * window's setup call creates one outer grid, fills it from top to bottom with group boxes that
 * each have a layout of their own, stores every part in the form's fields and ends by setting the
 * texts. No signals are connected and no state is kept here, so what the buttons do and what the
 * value labels show later is up to the code that holds the form. Every translated text goes
 * through one helper, which keeps them in a single translation context.
 */
#include "FirmwareUpdateForm.h"

#include "FormParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Looks the text up under the fixed context "FirmwareUpdateForm". The English text is itself the
// key: Qt returns it unchanged when no translation is installed, and a reworded text loses its
// translation until the catalogues carry the new wording.
QString firmwareText(const char* text)
{
    return QCoreApplication::translate("FirmwareUpdateForm", text);
}

} // namespace

// Call it once per window, before any field is used. Qt refuses a second layout on a widget that
// already has one, and a second run would also point the fields at new widgets while the old ones
// still exist. Within each block the box comes first, because its layout and its parts are built
// on it.
void FirmwareUpdateForm::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("FirmwareUpdateForm"));
    // Only the size at opening; the layout still lets the user resize the window.
    window->resize(681, 572);
    gridLayout = new QGridLayout(window);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    groupBox_ProductSelect = FormParts::named<QGroupBox>(window, "groupBox_ProductSelect");
    // A layout constructed with a widget installs itself there, so the inner layouts need no
    // further call and are deleted with their box. That is why local pointers are enough for them.
    auto* product = new QGridLayout(groupBox_ProductSelect);
    radioButton_FrameWireHub = FormParts::named<QRadioButton>(groupBox_ProductSelect, "radioButton_FrameWireHub");
    radioButton_sendcard = FormParts::named<QRadioButton>(groupBox_ProductSelect, "radioButton_sendcard");
    radioButton_PlayerBox = FormParts::named<QRadioButton>(groupBox_ProductSelect, "radioButton_PlayerBox");
    radioButton_MultiFunCard = FormParts::named<QRadioButton>(groupBox_ProductSelect, "radioButton_MultiFunCard");
    label = FormParts::named<QLabel>(groupBox_ProductSelect, "label");
    comboBox_NetworkCardSelect = FormParts::named<QComboBox>(groupBox_ProductSelect, "comboBox_NetworkCardSelect");
    label_8 = FormParts::named<QLabel>(groupBox_ProductSelect, "label_8");
    label_NetworkSpeed = FormParts::named<QLabel>(groupBox_ProductSelect, "label_NetworkSpeed");
    product->addWidget(radioButton_FrameWireHub, 0, 0);
    product->addWidget(radioButton_sendcard, 0, 1);
    product->addWidget(radioButton_PlayerBox, 0, 2);
    product->addWidget(radioButton_MultiFunCard, 0, 3);
    // The card list on a row of its own: the reason none is listed can be long.
    product->addWidget(label, 1, 0, 1, 4);
    product->addWidget(comboBox_NetworkCardSelect, 2, 0, 1, 4);
    product->addWidget(label_8, 3, 0);
    product->addWidget(label_NetworkSpeed, 3, 1, 1, 3);
    // The outer grid has three columns; a box that spans 1 row and 3 columns takes the full width,
    // as do the file and progress boxes further down.
    gridLayout->addWidget(groupBox_ProductSelect, 0, 0, 1, 3);

    groupBox_CardInformation = FormParts::named<QGroupBox>(window, "groupBox_CardInformation");
    auto* cards = new QGridLayout(groupBox_CardInformation);
    label_CardList = FormParts::named<QLabel>(groupBox_CardInformation, "label_CardList");
    // Keeps a short list at the top left; a label would otherwise centre its text vertically in
    // the tall space it gets here.
    label_CardList->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_2 = FormParts::named<QLabel>(groupBox_CardInformation, "label_2");
    label_CardCount = FormParts::named<QLabel>(groupBox_CardInformation, "label_CardCount");
    cards->addWidget(label_CardList, 0, 0, 1, 2);
    cards->addWidget(label_2, 1, 0);
    cards->addWidget(label_CardCount, 1, 1);
    // Only row 0 stretches, so spare height goes to the card list and the count stays on one line
    // at the bottom.
    cards->setRowStretch(0, 1);
    // Covers rows 1 to 3 of columns 0 and 1. Column 2 beside it holds the card kinds in row 1 and
    // the find button in row 3, so moving either means checking this span too.
    gridLayout->addWidget(groupBox_CardInformation, 1, 0, 3, 2);

    groupBox_3 = FormParts::named<QGroupBox>(window, "groupBox_3");
    auto* kinds = new QVBoxLayout(groupBox_3);
    // Radio buttons exclude each other among those with the same parent. With this box as parent,
    // the card kind is chosen independently of the product line above.
    radioButton_RecvCard_Select = FormParts::named<QRadioButton>(groupBox_3, "radioButton_RecvCard_Select");
    radioButton_SendCard_Select = FormParts::named<QRadioButton>(groupBox_3, "radioButton_SendCard_Select");
    radioButton_MultiFunCardUpdate = FormParts::named<QRadioButton>(groupBox_3, "radioButton_MultiFunCardUpdate");
    kinds->addWidget(radioButton_RecvCard_Select);
    kinds->addWidget(radioButton_SendCard_Select);
    kinds->addWidget(radioButton_MultiFunCardUpdate);
    gridLayout->addWidget(groupBox_3, 1, 2);

    pushButton_FindCard = FormParts::named<QPushButton>(window, "pushButton_FindCard");
    pushButton_FindCard->setMinimumSize(80, 60);
    pushButton_FindCard->setMaximumWidth(100);
    gridLayout->addWidget(pushButton_FindCard, 3, 2);

    groupBox = FormParts::named<QGroupBox>(window, "groupBox");
    auto* file = new QHBoxLayout(groupBox);
    label_3 = FormParts::named<QLabel>(groupBox, "label_3");
    lineEdit_FilePath = FormParts::named<QLineEdit>(groupBox, "lineEdit_FilePath");
    pushButton_SelectFile = FormParts::named<QPushButton>(groupBox, "pushButton_SelectFile");
    pushButton_SelectFile->setMinimumSize(80, 25);
    file->addWidget(label_3);
    file->addWidget(lineEdit_FilePath);
    file->addWidget(pushButton_SelectFile);
    gridLayout->addWidget(groupBox, 4, 0, 1, 3);

    groupBox_2 = FormParts::named<QGroupBox>(window, "groupBox_2");
    auto* progress = new QGridLayout(groupBox_2);
    label_5 = FormParts::named<QLabel>(groupBox_2, "label_5");
    label_CardNum = FormParts::named<QLabel>(groupBox_2, "label_CardNum");
    label_7 = FormParts::named<QLabel>(groupBox_2, "label_7");
    label_CardMAC = FormParts::named<QLabel>(groupBox_2, "label_CardMAC");
    label_6 = FormParts::named<QLabel>(groupBox_2, "label_6");
    label_CardSoftVersion = FormParts::named<QLabel>(groupBox_2, "label_CardSoftVersion");
    label_9 = FormParts::named<QLabel>(groupBox_2, "label_9");
    label_CardDSTSoftVersion = FormParts::named<QLabel>(groupBox_2, "label_CardDSTSoftVersion");
    label_4 = FormParts::named<QLabel>(groupBox_2, "label_4");
    progressBar_UpdateProgress = FormParts::named<QProgressBar>(groupBox_2, "progressBar_UpdateProgress");
    pushButton_Update = FormParts::named<QPushButton>(groupBox_2, "pushButton_Update");
    pushButton_Update->setFixedWidth(80);
    pushButton_Update->setMinimumHeight(25);
    // The button's cell is three rows tall; the limits hold its height between 25 and 60 however
    // far those rows grow.
    pushButton_Update->setMaximumHeight(60);
    progress->addWidget(label_5, 0, 0);
    progress->addWidget(label_CardNum, 0, 1);
    progress->addWidget(label_7, 0, 2);
    progress->addWidget(label_CardMAC, 0, 3);
    progress->addWidget(label_6, 1, 0);
    progress->addWidget(label_CardSoftVersion, 1, 1);
    progress->addWidget(label_9, 1, 2);
    progress->addWidget(label_CardDSTSoftVersion, 1, 3);
    progress->addWidget(label_4, 2, 0);
    // Spans columns 1 to 3 and so ends just before column 4, which the update button fills over
    // rows 0 to 2.
    progress->addWidget(progressBar_UpdateProgress, 2, 1, 1, 3);
    progress->addWidget(pushButton_Update, 0, 4, 3, 1);
    gridLayout->addWidget(groupBox_2, 5, 0, 1, 3);

    label_Warning = FormParts::named<QLabel>(window, "label_Warning");
    pushButton_Close = FormParts::named<QPushButton>(window, "pushButton_Close");
    gridLayout->addWidget(label_Warning, 6, 1);
    gridLayout->addWidget(pushButton_Close, 6, 2);

    // Has to come last: it writes through nearly all the pointers set above.
    retranslateUi(window);
}

// Besides the fixed captions it resets the card count, the network speed and the warning line to
// their starting texts, so a call while the window is in use overwrites what they show. The card
// list and the number, MAC and version value labels are left untouched.
void FirmwareUpdateForm::retranslateUi(QWidget* window)
{
    window->setWindowTitle(firmwareText("Firmware Update"));
    groupBox_ProductSelect->setTitle(firmwareText("Product Select"));
    radioButton_FrameWireHub->setText(firmwareText("FrameWireHub"));
    radioButton_sendcard->setText(firmwareText("Send Card"));
    radioButton_PlayerBox->setText(firmwareText("Player Box"));
    radioButton_MultiFunCard->setText(firmwareText("MultiFun Card"));
    label->setText(firmwareText("Network Card:"));
    label_8->setText(firmwareText("Network Speed:"));
    // No adapter chosen yet: its speed is not known.
    label_NetworkSpeed->setText(firmwareText("unknown"));
    groupBox_CardInformation->setTitle(firmwareText("Card Information"));
    label_2->setText(firmwareText("Card Count:"));
    // A starting value rather than a caption, which is why it skips the translation.
    label_CardCount->setText(QStringLiteral("0"));
    groupBox_3->setTitle(firmwareText("Card Select"));
    radioButton_RecvCard_Select->setText(firmwareText("Recv Card Update"));
    radioButton_SendCard_Select->setText(firmwareText("Send Card Update"));
    radioButton_MultiFunCardUpdate->setText(firmwareText("MultiFun Card Update"));
    pushButton_FindCard->setText(firmwareText("Find Card"));
    groupBox->setTitle(firmwareText("File Information"));
    label_3->setText(firmwareText("Firmware File:"));
    pushButton_SelectFile->setText(firmwareText("Select File"));
    groupBox_2->setTitle(firmwareText("Update Progerss"));
    label_5->setText(firmwareText("Num:"));
    label_7->setText(firmwareText("Card MAC:"));
    label_6->setText(firmwareText("Card Software Version:"));
    label_9->setText(firmwareText("Card Software DST Version:"));
    label_4->setText(firmwareText("Progress:"));
    pushButton_Update->setText(firmwareText("Update"));
    label_Warning->setText(firmwareText("CONTROL SYSTEM FIRMWARE UPDATE, DO NOT POWER OFF!"));
    pushButton_Close->setText(firmwareText("Close"));
}
