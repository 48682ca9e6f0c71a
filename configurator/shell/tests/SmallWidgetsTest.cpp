/*
 * Drives three small widgets through their public methods and mouse clicks, then reads back what a
 * user would see. The dialog tests cover which buttons a mode shows and what each button returns.
 * The switch test compares the reported states with the final one, and the progress test works on
 * a shared instance that it destroys at the end.
 */
#include "PopupDialog.h"
#include "SwitchButton.h"
#include "WiteProgress.h"

#include <QDialog>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(PopupDialogTest, ButtonModesShowTheNamedButtonsAndOthersLeaveThemAlone)
{
    PopupDialog dialog;
    // isVisible() is true only while the parent is shown as well, so without this every button
    // would read as hidden.
    dialog.show();
    struct Case {
        int mode;
        bool ok;
        bool cancel;
    };
    // The modes act like two bits, 1 for OK and 2 for Cancel, so 3 shows both and 0 shows neither.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        dialog.setButtonMode(c.mode);
        EXPECT_EQ(dialog.okButton()->isVisible(), c.ok) << c.mode;
        EXPECT_EQ(dialog.cancelButton()->isVisible(), c.cancel) << c.mode;
    }
    // Mode 1 gives a known state first: if 5 or -1 were taken as "no buttons", OK would be hidden
    // below.
    dialog.setButtonMode(1);
    dialog.setButtonMode(5);
    dialog.setButtonMode(-1);
    EXPECT_TRUE(dialog.okButton()->isVisible());
    EXPECT_FALSE(dialog.cancelButton()->isVisible());
}

TEST(PopupDialogTest, OkAcceptsAndCancelRejects)
{
    PopupDialog dialog;
    dialog.setContent("Send now?");
    dialog.setTitle("hint");
    EXPECT_EQ(dialog.content(), "Send now?");
    EXPECT_EQ(dialog.windowTitle(), "hint");
    EXPECT_EQ(dialog.size(), QSize(300, 99));
    dialog.show();
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The result is still Accepted from the first click, so Rejected below can only come from
    // Cancel.
    dialog.show();
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(SwitchButtonTest, TwoClicksReportOnThenOffAndEndUnchecked)
{
    SwitchButton button;
    button.show();
    QSignalSpy states(&button, &SwitchButton::m_signalStatusChanged);
    EXPECT_FALSE(button.isChecked());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.isChecked());
    QTest::mouseClick(&button, Qt::LeftButton);
    // An assert, because the at() calls below would read past the list if a signal were lacking.
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states.at(0).at(0).toInt(), 1);
    EXPECT_EQ(states.at(1).at(0).toInt(), 0);
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(button.state(), 0);
}

TEST(WiteProgressTest, TwoShowsAndOneHideLeaveTheDialogHidden)
{
    WiteProgress* wait = WiteProgress::instance();
    EXPECT_EQ(wait, WiteProgress::instance());
    EXPECT_TRUE(wait->movie()->isValid());
    wait->hide(); // without a show: harmless
    wait->show();
    // Shows are not counted: the single hide below must undo both.
    wait->show();
    EXPECT_TRUE(wait->dialog()->isVisible());
    EXPECT_EQ(wait->movie()->state(), QMovie::Running);
    wait->hide();
    EXPECT_FALSE(wait->dialog()->isVisible());
    EXPECT_EQ(wait->movie()->state(), QMovie::NotRunning);
    WiteProgress::destroyInstance();
}
