/*
 * Drives the start settings panel through its real controls and compares them with the
 * LEDGlobalData record it is bound to. Binding fills the controls from the record. From then on
 * ticks, the spin box and the time editors write to the record at once, while the log path is
 * written only when the panel closes. Closing copies the controls once more and emits
 * sendStartStruct, provided a record is bound. Controls are found by object name, so renaming one
 * in the form breaks these tests.
 */
#include "RecordingDialogs.h"
#include "StartSettingPanel.h"
#include "TemporaryHome.h"
#include "records/LEDGlobalData.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Pairs a box's object name with a pointer to the bool member it stands for, so one loop can read
// and write any setting as settings.*flag.member.
struct FlagCase {
    const char* box;
    bool LEDGlobalData::*member;
};

// Every tick box and the setting it writes.
const FlagCase kFlags[] = {
    {"checkBox_runBySystem", &LEDGlobalData::AutoStart},
    {"checkBox_autoPlayByStart", &LEDGlobalData::AutoPlay},
    {"checkBox_minByStart", &LEDGlobalData::AutoMin},
    {"checkBox_saveOnExit", &LEDGlobalData::NeedToSavePro},
    {"checkBox_usbPlay", &LEDGlobalData::USBPlay},
    {"checkBox_copyUSB", &LEDGlobalData::copyAct},
    {"checkBox_recordLog", &LEDGlobalData::mEnblelayerlog},
    {"checkBox_topMost", &LEDGlobalData::topMost},
    {"checkBox_hideOnStart", &LEDGlobalData::hideScreen},
    {"checkBox_beyondScreen", &LEDGlobalData::beyondScreen},
    {"checkBox_allowDrag", &LEDGlobalData::AllowDrag},
    {"checkBox_rememberPos", &LEDGlobalData::SavePosition},
    {"checkBox_dragChangeSize", &LEDGlobalData::changeSize},
    {"checkBox_restartOnTime", &LEDGlobalData::OnTimeReStart},
    {"checkBox_backup", &LEDGlobalData::backup},
    {"checkBox_startOnTime", &LEDGlobalData::OnTimeStart},
    {"checkBox_exitOnTime", &LEDGlobalData::OnTimeExit},
    {"checkBox_crashRestart", &LEDGlobalData::CrashAutoStart},
    {"checkBox_hideMouse", &LEDGlobalData::hideMouse},
};

// Member order is part of the set-up. The application must exist before the panel, as Qt allows no
// widget without it, and the panel comes last so that it is destroyed while the record and the
// dialogs it points to are still there.
class StartSettingPanelFixture : public ::testing::Test {
protected:
    // Folder choosers are answered by the recording dialogs, so a test never waits for a user.
    void SetUp() override { panel.setDialogs(dialogs); }

    // Finds a control by type and object name anywhere below the panel. A miss is reported with
    // the name; it has to be EXPECT, since ASSERT cannot be used in a function that returns a
    // value.
    template <class Widget>
    Widget* control(const char* name) const
    {
        auto* widget = panel.findChild<Widget*>(QLatin1String(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QCheckBox* box(const char* name) const { return control<QCheckBox>(name); }
    QTimeEdit* timeEdit(const char* name) const { return control<QTimeEdit>(name); }

    // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // members declared before it. The name's 11 characters and the terminator fill the 12 bytes.
    int argc_ = 1;
    char name_[12] = "shell_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication application_{argc_, argv_};
    // The folder choosers start in folders the player makes under the documents.
    TemporaryHome home_;
    dialogs::RecordingDialogs dialogs;
    LEDGlobalData settings;
    StartSettingPanel panel;
};


TEST_F(StartSettingPanelFixture, IsAFixedModalWindowWithFiveSections)
{
    // At least the size its form gives it, fixed.
    EXPECT_GE(panel.width(), 600);
    EXPECT_GE(panel.height(), 400);
    // Equal minimum and maximum sizes are what makes the window fixed.
    EXPECT_EQ(panel.minimumSize(), panel.maximumSize());
    EXPECT_EQ(panel.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(panel.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Start Setting"));
    auto* tree = control<QTreeWidget>("treeWidget");
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    const char* titles[] = {"  Startup Settings", "  Play Setting", "  Led Play Screen", "  Timing Setting",
                            "  Other Setting"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tree->topLevelItem(i)->text(0), QLatin1String(titles[i]));
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_EQ(control<QSpinBox>("spinBox_backup")->maximum(), 9999);
    EXPECT_EQ(timeEdit("timeEdit_restart")->displayFormat(), QStringLiteral("h:mm:ss"));
}

// Filling the controls could set off the signals that write to the record. The copy taken before
// binding shows whether one of them did.
TEST_F(StartSettingPanelFixture, BindingShowsTheRecordAndWritesNothingBack)
{
    // Every flag is set to the opposite of a fresh record's, so a value that fell back to its
    // default would be noticed.
    for (const FlagCase& flag : kFlags)
        settings.*flag.member = !(LEDGlobalData().*flag.member);
    settings.copyPath = "/media/copy";
    settings.mplayerlogpath = QStringLiteral("/var/log/play");
    settings.backupInterval = 25;
    settings.normalMinimize = false;
    settings.RestartTime = "23:05:09";
    // Not a time the panel writes: the editor keeps its own.
    settings.StartTime = "2, 0, 0, 0";
    const LEDGlobalData before = settings;

    panel.setStartSetting(&settings);

    for (const FlagCase& flag : kFlags) {
        EXPECT_EQ(box(flag.box)->isChecked(), settings.*flag.member) << flag.box;
        EXPECT_EQ(settings.*flag.member, before.*flag.member) << flag.box;
    }
    EXPECT_EQ(control<QLineEdit>("edit_usbBackupDir")->text(), QStringLiteral("/media/copy"));
    EXPECT_EQ(control<QLineEdit>("edit_logPath")->text(), QStringLiteral("/var/log/play"));
    EXPECT_EQ(control<QSpinBox>("spinBox_backup")->value(), 25);
    // One bool drives two radio buttons: normalMinimize false selects the tray button and clears
    // the normal one.
    EXPECT_TRUE(control<QRadioButton>("radioButton_minTray")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("radioButton_minNormal")->isChecked());
    EXPECT_EQ(timeEdit("timeEdit_restart")->time(), QTime(23, 5, 9));
    // The unreadable text leaves the editor at midnight, and the record keeps "2, 0, 0, 0" because
    // binding must not write.
    EXPECT_EQ(timeEdit("timeEdit_startOnTime")->time(), QTime(0, 0));
    EXPECT_EQ(settings.copyPath, before.copyPath);
    EXPECT_EQ(settings.RestartTime, before.RestartTime);
    EXPECT_EQ(settings.StartTime, before.StartTime);
    EXPECT_EQ(settings.backupInterval, 25);
}

// Each box is switched away from its value and back, so both directions are checked and the record
// is as before when the next box has its turn.
TEST_F(StartSettingPanelFixture, EachTickWritesItsSettingAtOnce)
{
    panel.setStartSetting(&settings);
    for (const FlagCase& flag : kFlags) {
        const bool was = settings.*flag.member;
        box(flag.box)->setChecked(!was);
        EXPECT_EQ(settings.*flag.member, !was) << flag.box;
        box(flag.box)->setChecked(was);
        EXPECT_EQ(settings.*flag.member, was) << flag.box;
    }
    // A partly checked box counts as on.
    box("checkBox_hideMouse")->setTristate(true);
    box("checkBox_hideMouse")->setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(settings.hideMouse);

    control<QSpinBox>("spinBox_backup")->setValue(90);
    EXPECT_EQ(settings.backupInterval, 90);
    // The record gets two digits for the hour, "07:08:09", although the restart editor shows its
    // time as h:mm:ss.
    timeEdit("timeEdit_exitOnTime")->setTime(QTime(7, 8, 9));
    EXPECT_EQ(settings.ExitTime, "07:08:09");
}

// A control must be enabled exactly while its box is ticked. Boxes are left switched after their
// row, and the state is read anew each time: checkBox_copyUSB starts off, is turned on by its
// first row and off again by its second. USB play comes first and stays on for the two copy rows.
TEST_F(StartSettingPanelFixture, DependentControlsFollowTheirTicks)
{
    struct Dependent {
        const char* box;
        const char* widget;
    };
    const Dependent dependents[] = {
        {"checkBox_usbPlay", "widget_backupUSB"},       {"checkBox_copyUSB", "edit_usbBackupDir"},
        {"checkBox_copyUSB", "pBtn_usbTempDir"},        {"checkBox_recordLog", "widget_logPath"},
        {"checkBox_restartOnTime", "timeEdit_restart"}, {"checkBox_startOnTime", "timeEdit_startOnTime"},
        {"checkBox_exitOnTime", "timeEdit_exitOnTime"}, {"checkBox_backup", "widget_backup"},
    };
    panel.setStartSetting(&settings);
    for (const Dependent& dependent : dependents) {
        auto* widget = control<QWidget>(dependent.widget);
        const bool on = box(dependent.box)->isChecked();
        // isEnabledTo also counts the parents between the control and the panel, but not whether
        // the panel itself is enabled.
        EXPECT_EQ(widget->isEnabledTo(&panel), on) << dependent.widget;
        box(dependent.box)->setChecked(!on);
        EXPECT_EQ(widget->isEnabledTo(&panel), !on) << dependent.widget;
    }
}

// The copy path reaches the record only while both USB play and copying are ticked; losing either
// one empties it. The editor keeps its text meanwhile, so ticking USB play again brings
// "/media/stick" back.
TEST_F(StartSettingPanelFixture, CopyPathFollowsTheUsbTicks)
{
    panel.setStartSetting(&settings);
    panel.show();
    control<QLineEdit>("edit_usbBackupDir")->setText(QStringLiteral("/media/stick"));
    box("checkBox_usbPlay")->click();
    EXPECT_EQ(settings.copyPath, "") << "not copying yet";
    box("checkBox_copyUSB")->click();
    EXPECT_EQ(settings.copyPath, "/media/stick");
    box("checkBox_usbPlay")->click();
    EXPECT_EQ(settings.copyPath, "") << "no USB play, no copy path";
    box("checkBox_usbPlay")->click();
    EXPECT_EQ(settings.copyPath, "/media/stick");
    // USB play is off again and the recorded path thus empty, so the path found after closing can
    // only come from the closing itself.
    box("checkBox_usbPlay")->click();

    // Closing takes the editor's text whatever the boxes show.
    QSignalSpy applied(&panel, &StartSettingPanel::sendStartStruct);
    panel.close();
    EXPECT_EQ(settings.copyPath, "/media/stick");
    EXPECT_EQ(applied.count(), 1);
}

TEST_F(StartSettingPanelFixture, FolderChoosersFillTheirEditors)
{
    settings.USBPlay = settings.copyAct = settings.mEnblelayerlog = true; // the choosers are enabled
    panel.setStartSetting(&settings);
    // Each click takes one queued answer. The third click finds the queue empty, which counts as a
    // cancelled dialog.
    dialogs.fileAnswers.enqueue(QStringLiteral("/srv/usb/copy"));
    control<QPushButton>("pBtn_usbTempDir")->click();
    dialogs.fileAnswers.enqueue(QStringLiteral("/srv/logs"));
    control<QPushButton>("pBtn_selectLogPath")->click();
    control<QPushButton>("pBtn_selectLogPath")->click(); // cancelled: keeps the folder

    // The cancelled chooser is recorded too, hence three entries. The text of an entry is the
    // folder the chooser started in.
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Select the copy USB file path:"));
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("KVLEDDataV5/"))) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Select play log path:"));
    EXPECT_TRUE(dialogs.shown[1].text.endsWith(QStringLiteral("Log/PlayLog/"))) << dialogs.shown[1].text.toStdString();
    EXPECT_EQ(control<QLineEdit>("edit_usbBackupDir")->text(), QStringLiteral("/srv/usb/copy"));
    // The chosen copy folder is in the record at once, as both USB boxes are ticked, while the log
    // folder so far shows only in its editor.
    EXPECT_EQ(settings.copyPath, "/srv/usb/copy");
    EXPECT_EQ(control<QLineEdit>("edit_logPath")->text(), QStringLiteral("/srv/logs"));
    EXPECT_EQ(settings.mplayerlogpath, LEDGlobalData().mplayerlogpath) << "written when the panel closes";
}

TEST_F(StartSettingPanelFixture, ClosingCopiesEveryControl)
{
    panel.setStartSetting(&settings);
    QSignalSpy applied(&panel, &StartSettingPanel::sendStartStruct);
    // Edited without their signals, as if a write had been lost: closing takes them all.
    for (const FlagCase& flag : kFlags) {
        // The blocker lasts for one pass of the loop: the box changes without telling the panel,
        // so the record still holds the old value until closing.
        QSignalBlocker blocker(box(flag.box));
        box(flag.box)->setChecked(!box(flag.box)->isChecked());
    }
    {
        // The braces end both blockers, so the edits below send their signals again.
        QSignalBlocker blockTime(timeEdit("timeEdit_startOnTime"));
        QSignalBlocker blockSpin(control<QSpinBox>("spinBox_backup"));
        timeEdit("timeEdit_startOnTime")->setTime(QTime(6, 30));
        control<QSpinBox>("spinBox_backup")->setValue(15);
    }
    control<QLineEdit>("edit_logPath")->setText(QStringLiteral("/tmp/playlog"));
    control<QRadioButton>("radioButton_minTray")->setChecked(true);

    panel.show();
    panel.close();

    ASSERT_EQ(applied.count(), 1);
    for (const FlagCase& flag : kFlags)
        EXPECT_EQ(settings.*flag.member, !(LEDGlobalData().*flag.member)) << flag.box;
    EXPECT_EQ(settings.StartTime, "06:30:00");
    // The test never touches the restart editor. A fresh record holds "0, 0, 0, 0", which the
    // editor shows as midnight, and closing writes that midnight in the panel's own format.
    EXPECT_EQ(settings.RestartTime, "00:00:00") << "a time the panel could not read is written as it shows";
    EXPECT_EQ(settings.backupInterval, 15);
    EXPECT_EQ(settings.mplayerlogpath, QStringLiteral("/tmp/playlog"));
    EXPECT_FALSE(settings.normalMinimize);
}

// A desktop without a window manager gives the window no close button: Escape
// closes it, from whichever control has the focus, and applies it.
TEST_F(StartSettingPanelFixture, EscapeClosesAndApplies)
{
    panel.setStartSetting(&settings);
    QSignalSpy applied(&panel, &StartSettingPanel::sendStartStruct);
    // The casts give the list a single element type, which the loop needs. Text and time editors
    // handle keys themselves, so they are tried next to a plain box.
    for (QWidget* focus : {static_cast<QWidget*>(box("checkBox_topMost")),
                           static_cast<QWidget*>(control<QLineEdit>("edit_logPath")),
                           static_cast<QWidget*>(timeEdit("timeEdit_startOnTime"))}) {
        panel.show();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(panel.isVisible()) << focus->objectName().toStdString();
    }
    // One signal for each of the three closings; the panel is shown again and stays bound in
    // between.
    EXPECT_EQ(applied.count(), 3);
}

// Without setStartSetting there is no record to write to: the click must do no harm, closing sends
// nothing, and the fixture's record keeps its default.
TEST_F(StartSettingPanelFixture, AnUnboundPanelClosesWithoutApplying)
{
    QSignalSpy applied(&panel, &StartSettingPanel::sendStartStruct);
    box("checkBox_topMost")->click();
    panel.show();
    panel.close();
    EXPECT_EQ(applied.count(), 0);
    EXPECT_FALSE(settings.topMost);
}

TEST_F(StartSettingPanelFixture, TreeAndScrollAreaFollowEachOther)
{
    // The window has to be shown for the layout to give the scroll bar its range.
    panel.show();
    auto* tree = control<QTreeWidget>("treeWidget");
    QScrollBar* bar = control<QScrollArea>("mScrollArea")->verticalScrollBar();
    // A bar limits values to its maximum, so a range above 5 makes sure that the 3 set below is
    // really reached.
    ASSERT_GT(bar->maximum(), 5) << "the sections do not fit: the area scrolls";

    // Three pixels down, the first section's top is out of view and the tree already moves on to
    // the second row.
    bar->setValue(3);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("  Play Setting"));
    bar->setValue(0);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("  Startup Settings"));

    // Clicking a section scrolls to it (as far as the bar goes).
    auto* timing = control<QWidget>("widget_timingSetting");
    emit tree->itemClicked(tree->topLevelItem(3), 0);
    // If the bar ends before the section's top, it stops at its maximum. A later section may then
    // be the current one, so the row is only required to be 3 or more.
    EXPECT_EQ(bar->value(), std::min(timing->y(), bar->maximum()));
    EXPECT_GE(tree->indexOfTopLevelItem(tree->currentItem()), 3);
}

} // namespace
