/*
 * Builds the widgets of the hot-key pop-up and gives them their texts. setupUi creates the labels,
 * lays them out in two grids, one above the other, and ends with retranslateUi, which writes
 * through the member pointers and so must not run before setupUi. The three value labels get no
 * text here, and a later retranslateUi leaves whatever they show untouched. The widgets belong to
 * box through Qt's parent-child ownership, so the struct's pointers are good only while box lives.
 */
#include "HotkeysMessageForm.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Set on each label itself, these colours win over the one the group box's own style sheet passes
// down to its children.
const char* const kKeyColour = "color:cyan;";
const char* const kValueColour = "color:yellow;";

QLabel* label(QWidget* parent, const char* name, const char* colour)
{
    auto* made = new QLabel(parent);
    made->setObjectName(QLatin1String(name));
    made->setStyleSheet(QLatin1String(colour));
    return made;
}

// The form is a plain struct without a tr() of its own. Texts are looked up under the context
// "HotkeysMessage", which translation files must use; without a match the English text comes back.
QString tr(const char* text)
{
    return QCoreApplication::translate("HotkeysMessage", text);
}

} // namespace

void HotkeysMessageForm::setupUi(QWidget* box)
{
    box->setObjectName(QStringLiteral("HotkeyBox"));
    // What plays: each caption beside its value, the values as wide as the names
    // they usually show and wider as the pop-up's texts allow.
    auto* playing = new QGridLayout;
    curplayingFraglab = label(box, "curplayingFraglab", kKeyColour);
    curplayingFraglab_name = label(box, "curplayingFraglab_name", kValueColour);
    curplayingWinlab = label(box, "curplayingWinlab", kKeyColour);
    curplayingWinlab_name = label(box, "curplayingWinlab_name", kValueColour);
    curplayingFilelab = label(box, "curplayingFilelab", kKeyColour);
    curplayingFilelab_name = label(box, "curplayingFilelab_name", kValueColour);
    playing->addWidget(curplayingFraglab, 0, 0);
    playing->addWidget(curplayingFraglab_name, 0, 1);
    playing->addWidget(curplayingWinlab, 0, 2);
    playing->addWidget(curplayingWinlab_name, 0, 3);
    playing->addWidget(curplayingFilelab, 1, 0);
    // The file name spans columns 1 to 3, so a long name has the room of both name columns and of
    // the caption between them.
    playing->addWidget(curplayingFilelab_name, 1, 1, 1, 3);
    playing->setColumnStretch(1, 1);
    playing->setColumnStretch(3, 1);
    constexpr int kNameLetters = 16;
    // The names come from the program file: shown as they stand, never read as markup.
    for (QLabel* name : {curplayingFraglab_name, curplayingWinlab_name, curplayingFilelab_name}) {
        name->setTextFormat(Qt::PlainText);
        // A minimum taken once from the label's font at this moment: with an average letter of 7
        // pixels, 16 letters give 112.
        name->setMinimumWidth(name->fontMetrics().averageCharWidth() * kNameLetters);
    }

    hotkeys_groupBox = new QGroupBox(box);
    hotkeys_groupBox->setObjectName(QStringLiteral("hotkeys_groupBox"));
    hotkeys_groupBox->setStyleSheet(QStringLiteral("color:rgb(248, 188, 5);"));
    gridLayout = new QGridLayout(hotkeys_groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // The pointers are taken by reference, so creating a label here also fills the member. The
    // group box and gridLayout must exist before the first call. The left pair takes two columns
    // for each label (0-1 and 2-3), the right pair one each (4 and 5).
    const auto row = [this](int rowIndex, QLabel*& key, const char* keyName, QLabel*& use, const char* useName,
                            QLabel*& key2, const char* key2Name, QLabel*& use2, const char* use2Name) {
        key = label(hotkeys_groupBox, keyName, kKeyColour);
        use = label(hotkeys_groupBox, useName, kValueColour);
        key2 = label(hotkeys_groupBox, key2Name, kKeyColour);
        use2 = label(hotkeys_groupBox, use2Name, kValueColour);
        gridLayout->addWidget(key, rowIndex, 0, 1, 2);
        gridLayout->addWidget(use, rowIndex, 2, 1, 2);
        gridLayout->addWidget(key2, rowIndex, 4);
        gridLayout->addWidget(use2, rowIndex, 5);
    };
    row(0, F12_label, "F12_label", F12Use_label, "F12Use_label", UpDwn_label, "UpDwn_label", UpDwnUse_label,
        "UpDwnUse_label");
    row(1, PageUpDwn_label, "PageUpDwn_label", PageUpDwnUse_label, "PageUpDwnUse_label", Space_label, "Space_label",
        SpaceUse_label, "SpaceUse_label");
    row(2, num_label, "num_label", numUse_label, "numUse_label", label_f1, "label_f1", label_f1showtext,
        "label_f1showtext");

    // The playing grid was made without a parent; addLayout hands it over to this layout.
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 10, 3, 5);
    layout->addLayout(playing);
    layout->addWidget(hotkeys_groupBox);
    retranslateUi(box);
}

void HotkeysMessageForm::retranslateUi(QWidget* box)
{
    box->setWindowTitle(tr("HotkeysMessage"));
    curplayingFraglab->setText(tr("CurrentFragment:"));
    curplayingWinlab->setText(tr("FileWindow:"));
    curplayingFilelab->setText(tr("File:"));
    hotkeys_groupBox->setTitle(tr("HotKeys: Global play time effect!"));
    F12_label->setText(tr("Ctr+F12:"));
    F12Use_label->setText(tr("Show/Hide this message box"));
    UpDwn_label->setText(tr("Ctr+Up/Down:"));
    UpDwnUse_label->setText(tr("Switch item in same window"));
    PageUpDwn_label->setText(tr("Ctr+PageUp/Down:"));
    PageUpDwnUse_label->setText(tr("Switch to the previous/next fragment"));
    Space_label->setText(tr("Pause: "));
    SpaceUse_label->setText(tr("Pause/Play"));
    num_label->setText(tr("Ctr+1~9:"));
    numUse_label->setText(tr("Switch to the appropriate fragment"));
    label_f1->setText(tr("Ctr+F1~F8"));
    label_f1showtext->setText(tr("Display extended screen(1~8)"));
}
