/*
 * Checks a combo box that offers no picture, a file chooser and, once a picture is set, that
 * picture as a third item. Each case starts from a picture path, scripts the chooser's answer,
 * imitates the user's pick and then compares items, current index, path and emitted signals.
 * Setting the path from code goes through the same slot as the start state and must emit nothing.
 */
#include "RecordingDialogs.h"
#include "SelectComboBox.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using dialogs::RecordingDialogs;

const QString kOldPicture = QStringLiteral("/pictures/old.png");
const QString kNewPicture = QStringLiteral("/pictures/new.jpg");

class SelectComboBoxTest : public WidgetTestCase {
};

// What the combo does when the user picks item index: the view sets the index first,
// then activated fires.
void choose(SelectComboBox& combo, int index)
{
    // The order matters: by the time activated arrives the index already points at the picked
    // item, so the combo has to restore the right one after a cancelled chooser.
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

std::vector<bool> emitted(const QSignalSpy& spy)
{
    std::vector<bool> values;
    // Each emission becomes one flag, true for no picture, so comparing whole vectors checks the
    // number of signals as well as their values.
    for (const QList<QVariant>& arguments : spy)
        values.push_back(arguments.at(0).toBool());
    return values;
}

TEST_F(SelectComboBoxTest, UserChoicesMoveBetweenNoPictureAndPicture)
{
    struct Case {
        const char* name;
        QString startPicture;
        int chosenItem;
        std::optional<QString> chooserAnswer; // none: the chooser is cancelled
        int items;
        int current;
        QString path;
        std::vector<bool> none;
    };
    // In "cancel keeps the picture" the combo starts with three items at index 2, the pick moves
    // it to 1, and the cancelled chooser brings it back to 2 with the old path and one signal
    // carrying false. Even a cancelled choice therefore reports the state once.
    const std::vector<Case> cases = {
        {"choose a first picture", {}, 1, kNewPicture, 3, 2, kNewPicture, {false}},
        {"cancel without a picture", {}, 1, std::nullopt, 2, 0, {}, {true}},
        {"cancel keeps the picture", kOldPicture, 1, std::nullopt, 3, 2, kOldPicture, {false}},
        {"a new picture replaces the old", kOldPicture, 1, kNewPicture, 3, 2, kNewPicture, {false}},
        {"no picture removes it", kOldPicture, 0, std::nullopt, 2, 0, {}, {true}},
        {"picking the picture item", kOldPicture, 2, std::nullopt, 3, 2, kOldPicture, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        // With no answer queued the scripted chooser behaves as cancelled.
        if (c.chooserAnswer)
            dialogs.fileAnswers.enqueue(*c.chooserAnswer);
        SelectComboBox combo;
        combo.setDialogs(dialogs);
        combo.slotBackImagePathChanged(c.startPicture);
        // The spy is attached after the start picture is set, so it records the user's choice
        // alone.
        QSignalSpy none(&combo, &SelectComboBox::signalNoneBackgroundImage);

        choose(combo, c.chosenItem);

        EXPECT_EQ(combo.count(), c.items);
        EXPECT_EQ(combo.currentIndex(), c.current);
        EXPECT_EQ(combo.backImagePath(), c.path);
        if (c.items == 3) {
            EXPECT_EQ(combo.itemText(2), c.path);
        }
        EXPECT_EQ(emitted(none), c.none);
        // Item 1 is the only one that may open the chooser; picking the current picture again must
        // not.
        EXPECT_EQ(dialogs.shown.size(), c.chosenItem == 1 ? 1 : 0);
    }
}

TEST_F(SelectComboBoxTest, ChooserStartsInThePicturesFolderWithTheImageFilter)
{
    RecordingDialogs dialogs;
    SelectComboBox combo;
    combo.setDialogs(dialogs);
    choose(combo, 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Select Image"));
    // For a file chooser the recorded text is the folder it starts in.
    EXPECT_EQ(dialogs.shown[0].text, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Image Files (*.jpeg *.jpg *.bmp *.png)"));
    EXPECT_EQ(combo.itemText(0), QStringLiteral("No Background Picture"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Select Background Picture ..."));
}

TEST_F(SelectComboBoxTest, SettingThePictureFromCodeIsSilent)
{
    SelectComboBox combo;
    QSignalSpy none(&combo, &SelectComboBox::signalNoneBackgroundImage);

    combo.slotBackImagePathChanged(QString());
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), 0);

    combo.slotBackImagePathChanged(kOldPicture);
    // The second path takes the place of the first in item 2, so the count stays at 3 instead of
    // growing to 4.
    combo.slotBackImagePathChanged(kNewPicture);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.itemText(2), kNewPicture);
    EXPECT_EQ(combo.backImagePath(), kNewPicture);

    combo.slotBackImagePathChanged(QString());
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(combo.backImagePath().isEmpty());
    // The spy has watched since before the first call, so zero covers setting, replacing and
    // removing the picture.
    EXPECT_EQ(none.count(), 0);
}

} // namespace
