/*
 * Drives the score board dialog through its own widgets, found by object name, and checks both the
 * data behind record() and the text the fields show afterwards. The fixture gives the dialog a
 * test host, whose sizes decide how large a screen is, and recording dialogs, whose queues answer
 * the colour and file choosers. An edit or click has taken effect by the time it returns, so a
 * test can check the record on the next line. Tests that depend on the screen therefore change the
 * host's size before they type.
 */
#include "ControlScheduling.h"
#include "DlgScoreManager.h"
#include "RecordingDialogs.h"
#include "ScoreBoardTestHost.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ScoreManager : public ::testing::Test {
protected:
    ScoreManager() : dialog(host, dialogs) {}
    template <typename T>
    T* widget(const QString& name)
    {
        T* found = dialog.findChild<T*>(name);
        // EXPECT is used because ASSERT cannot return from a function with a result. A missing
        // widget is reported by name here before the null goes back to the caller.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* edit(const QString& name) { return widget<QLineEdit>(name); }
    void click(const QString& name) { widget<QPushButton>(name)->click(); }
    // Typing replaces the field's text, as selecting it all and typing would.
    void type(const QString& name, const QString& text) { edit(name)->setText(text); }

    // The order of these members matters: host and dialogs are built before the dialog that
    // receives them and destroyed after it.
    ScoreBoardTestHost host;
    dialogs::RecordingDialogs dialogs;
    DlgScoreManager dialog;
};

TEST_F(ScoreManager, StartsFromTheFormsValues)
{
    const ScoreBoardData& data = dialog.record();
    EXPECT_EQ(data.totalTime, "01:00:00");
    EXPECT_EQ(data.clockTime, "00:00:00");
    EXPECT_EQ(data.timeX, 190);
    EXPECT_EQ(data.symbolX, 126);
    EXPECT_EQ(data.symbolY, 128);
    EXPECT_EQ(data.masterY, 144);
    EXPECT_EQ(data.visitingX, 130);
    EXPECT_EQ(data.masterWidth, 126);
    EXPECT_EQ(data.visitingHeight, 122);
    EXPECT_EQ(data.masterPitch1, 1);
    EXPECT_EQ(data.timeSize, 12);
    EXPECT_EQ(data.screenNumber, 0);
    EXPECT_FALSE(data.showTime);
    // It opens at its form's size, or as large as its texts need where that is more,
    // and cannot be resized.
    dialog.show();
    // expandedTo takes the larger width and the larger height separately, so a hint of 800 x 400
    // would give 800 x 429.
    EXPECT_EQ(dialog.size(), QSize(768, 429).expandedTo(dialog.minimumSizeHint()));
    // Equal minimum and maximum sizes are what fix the window's size.
    EXPECT_EQ(dialog.minimumSize(), dialog.size());
    EXPECT_EQ(dialog.maximumSize(), dialog.size());
    EXPECT_EQ(widget<QComboBox>("comboScreen")->count(), 3);
}

TEST_F(ScoreManager, ScoreButtonsKeepTheirBounds)
{
    struct Case {
        const char* button;
        const char* start;
        int expected;
        const char* shown;
    };
    // The rows cover both ends of the range. Taking 3 from 2 would give -1 and stops at 0, while
    // 997 can still rise to 999. From 999 the field keeps only "100" of 1000, and the record
    // follows the field, so it holds 100 too.
    const Case cases[] = {
        {"btn%1Add1", "999", 100, "100"}, // 1000 does not fit the three-digit field
        {"btn%1Add", "997", 999, "999"},  {"btn%1Reduce", "2", 0, "0"},   {"btn%1Reduce3", "2", 0, "0"},
        {"btn%1Add3", "5", 8, "8"},
    };
    // %1 becomes the team's name in both the button and the field. "Visting" is the spelling the
    // object names use, so it has to stay that way for the lookup to work.
    for (const QString team : {"Master", "Visting"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString(c.button).arg(team).toStdString());
            type(QStringLiteral("edit%1Value").arg(team), c.start);
            click(QString(c.button).arg(team));
            const ScoreBoardData& data = dialog.record();
            EXPECT_EQ(team == "Master" ? data.masterScore : data.visitingScore, c.expected);
            EXPECT_EQ(edit(QStringLiteral("edit%1Value").arg(team))->text(), c.shown);
        }
    }
}

TEST_F(ScoreManager, MasterPlacesStayInTheLeftHalfOfTheScreen)
{
    struct Case {
        int screenWidth;
        const char* typed;
        int masterX;
        const char* visitingField;
    };
    // Both teams are 126 wide here. On a 512 screen the master's limit is 512 / 2 - 126 = 130, so
    // 200 is recorded as 130. The visiting side mirrors the typed value and not the limited one:
    // 512 - 200 - 126 = 186. On a 256 screen the limit is 128 - 126 = 2.
    const Case cases[] = {
        {512, "80", 80, "306"}, {512, "200", 130, "186"}, {256, "10", 2, "120"}, {256, "0", 0, "130"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " on " + std::to_string(c.screenWidth));
        host.sizes[0] = QSize(c.screenWidth, 256);
        type("editMasterStartX", c.typed);
        EXPECT_EQ(dialog.record().masterX, c.masterX);
        // The field keeps what was typed even where the record holds the limit, unlike the fields
        // in the next test, which are rewritten.
        EXPECT_EQ(edit("editMasterStartX")->text(), c.typed);
        EXPECT_EQ(edit("editVistingStartX")->text(), c.visitingField);
        EXPECT_EQ(dialog.record().visitingX, edit("editVistingStartX")->text().toInt());
    }
}

TEST_F(ScoreManager, SizesAndPlacesClampToTheScreen)
{
    host.sizes[0] = QSize(256, 128);
    type("editMasterWidth", "300");
    EXPECT_EQ(dialog.record().masterWidth, 256);
    EXPECT_EQ(edit("editMasterWidth")->text(), "256");
    EXPECT_EQ(dialog.record().visitingWidth, 256);
    // The height goes in before the place because it sets the limit: 128 - 100 = 28, so a typed 50
    // becomes 28 for both teams.
    type("editMasterHeight", "100");
    type("editMasterStartY", "50");
    EXPECT_EQ(dialog.record().masterY, 28);
    EXPECT_EQ(edit("editMasterStartY")->text(), "28");
    EXPECT_EQ(dialog.record().visitingY, 28);

    // Without symmetry the visiting team takes its own values. Its width again comes first: 256 -
    // 100 = 156 is the furthest start that keeps it on the screen.
    widget<QCheckBox>("checkSymmetry")->setChecked(false);
    EXPECT_TRUE(edit("editVistingStartX")->isEnabled());
    type("editVistingWidth", "100");
    type("editVistingStartX", "200");
    EXPECT_EQ(dialog.record().visitingX, 156);
    EXPECT_EQ(edit("editVistingStartX")->text(), "156");

    host.sizes.clear(); // no screen view: everything clamps to 0 or below
    type("editMasterWidth", "50");
    EXPECT_EQ(dialog.record().masterWidth, 0);
    type("editMasterStartX", "5");
    EXPECT_EQ(dialog.record().masterX, 0);
}

TEST_F(ScoreManager, MasterSpacingSetsBothTeams)
{
    type("editMasterPitch2", "7");
    EXPECT_EQ(dialog.record().masterPitch2, 7);
    EXPECT_EQ(dialog.record().visitingPitch2, 7);
    EXPECT_EQ(edit("editVistingPitch2")->text(), "7");
}

TEST_F(ScoreManager, YardInterchangeSwapsTheGroupsAndTheSides)
{
    auto* yard = widget<QCheckBox>("checkInterchangeYard");
    // The group on the left, once the form is laid out; the two side by side.
    const auto leftGroup = [this] {
        // Qt puts off layout changes until events are processed, and none are here. Without
        // activate() the geometry would still be that from before the swap.
        dialog.layout()->activate();
        auto* master = widget<QGroupBox>("groupBox_2");
        auto* visiting = widget<QGroupBox>("groupBox_4");
        // With equal tops and no overlap, comparing x alone tells which group is on the left.
        EXPECT_EQ(master->y(), visiting->y());
        EXPECT_FALSE(master->geometry().intersects(visiting->geometry()));
        return master->x() < visiting->x() ? master->objectName() : visiting->objectName();
    };
    EXPECT_EQ(leftGroup(), "groupBox_2");
    yard->setChecked(true);
    EXPECT_EQ(leftGroup(), "groupBox_4");
    EXPECT_TRUE(dialog.record().yardInterchange);
    yard->setChecked(false);
    EXPECT_EQ(leftGroup(), "groupBox_2");
    EXPECT_FALSE(dialog.record().yardInterchange);
}

TEST_F(ScoreManager, ChoosersStoreWhatIsChosenAndACancelChangesNothing)
{
    // Only one colour is queued, so the first chooser uses it up and the second one ends as a
    // cancel.
    dialogs.colorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
    click("btnMasterColor");
    EXPECT_EQ(dialog.record().masterColor, "#123456");
    click("btnBackColor"); // no answer left: cancelled
    EXPECT_EQ(dialog.record().backColor, "#000000");
    ASSERT_EQ(dialogs.shown.size(), 2);
    // The chooser's start colour is noted with its alpha byte first, so opaque black reads
    // "#ff000000" where the record holds "#000000".
    EXPECT_EQ(dialogs.shown[1].text, "#ff000000") << "the background starts from black";

    dialogs.fileAnswers.enqueue("/pictures/home.png");
    click("btnVistingBackImg");
    EXPECT_EQ(dialog.record().visitingBackImage, "/pictures/home.png");
    EXPECT_EQ(edit("editVistingBackImg")->text(), "/pictures/home.png");
    EXPECT_EQ(dialogs.shown.last().filter, "Image Files (*.jpeg *.jpg *.bmp *.png)");
    // The queue is empty again, so this second choice is cancelled and must keep the path stored
    // by the first.
    click("btnVistingBackImg");
    EXPECT_EQ(dialog.record().visitingBackImage, "/pictures/home.png");
}

TEST_F(ScoreManager, NewScreenNamesKeepTheScreenNumber)
{
    widget<QComboBox>("comboScreen")->setCurrentIndex(2);
    EXPECT_EQ(dialog.record().screenNumber, 2);
    // The new list has no entry for number 2, so the box falls back to "All screens". Refilling it
    // must not count as a choice by the user, or the stored number would be lost.
    dialog.setScreenNames({"LED1"});
    EXPECT_EQ(widget<QComboBox>("comboScreen")->currentText(), "All screens");
    EXPECT_EQ(dialog.record().screenNumber, 2);
    // The scheduler is shared through instance() and outlives this fixture, so it is stopped
    // before the next test.
    ControlScheduling::instance()->stop();
}

} // namespace
