/*
 * Drives the device search dialog through its real buttons and tick timer and checks what the
 * operator would see. A search begins with slotStartFindDevice or the find button, advances one
 * step per timer tick while events are processed, and ends at the last step, by the same button,
 * by closing or by Escape. Each test gets a fresh dialog from the fixture.
 */
#include "FindUpdateDialog.h"
#include "WaitUntil.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class FindUpdateDialogTest : public ::testing::Test {
protected:
    // Short ticks let a whole search pass in a fraction of a second.
    FindUpdateDialogTest() { dialog.tickTimer()->setInterval(5); }

    // The lookups go by object name: findChild returns null once a name no longer matches the
    // dialog's, and the callers dereference the result.
    QPushButton* findButton() { return dialog.findChild<QPushButton*>("pBtnReatch"); }
    int bar() { return dialog.findChild<QProgressBar*>("cardUpdateProgressBar")->value(); }
    QString log() { return dialog.findChild<QTextEdit*>("textEdit")->toPlainText(); }
    // Keeps the event loop running, without which the timer could not tick; false means the
    // deadline passed first.
    bool waitForStep(int step) { return QTest::qWaitFor([&] { return dialog.step() == step; }, hangDeadlineMs()); }

    FindUpdateDialog dialog;
};

TEST_F(FindUpdateDialogTest, ASearchShowsFiveStepsAndThenOffersFind)
{
    QSignalSpy started(&dialog, &FindUpdateDialog::signalStartFindDevice);
    QList<int> seen;
    // Connected before the start, since the reset to 0 is part of the expected sequence.
    QObject::connect(dialog.findChild<QProgressBar*>("cardUpdateProgressBar"), &QProgressBar::valueChanged,
                     [&](int value) { seen << value; });
    dialog.slotStartFindDevice();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(findButton()->text(), "Stop");
    ASSERT_TRUE(waitForStep(FindUpdateDialog::kSteps));
    EXPECT_EQ(findButton()->text(), "Find");
    EXPECT_FALSE(dialog.tickTimer()->isActive()) << "no tick after step 5";
    EXPECT_EQ(seen, (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(FindUpdateDialogTest, StopAtStepTwoThenFindRestartsAtStepOne)
{
    QSignalSpy started(&dialog, &FindUpdateDialog::signalStartFindDevice);
    QSignalSpy stopped(&dialog, &FindUpdateDialog::signalStopFindDevice);
    dialog.setFindType(3);
    dialog.slotStartFindDevice();
    ASSERT_TRUE(waitForStep(2));
    findButton()->click();
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(findButton()->text(), "Find");
    // Called directly, as a tick arriving after the stop would.
    dialog.slotUpdateProgress();
    EXPECT_EQ(dialog.step(), 2) << "a stopped search does not move";

    // Gives the log something to lose, so that the empty log below proves a clearing.
    dialog.appendInfo("Num:1 Mac:1b  Version:1.0.0");
    findButton()->click();
    EXPECT_EQ(started.count(), 2);
    // click() returns with no event loop run in between, so step 1 comes from the start itself,
    // not from a tick.
    EXPECT_EQ(dialog.step(), 1);
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(log(), "") << "a new search starts with an empty log";
    EXPECT_EQ(dialog.getFindType(), 3);
    ASSERT_TRUE(waitForStep(FindUpdateDialog::kSteps));
}

// "Close" and Escape alike: the search ends once, no step follows, and the next
// search shows the dialog again.
TEST_F(FindUpdateDialogTest, CloseOrEscapeStopsTheSearchAndTheNextSearchShowsTheDialogAgain)
{
    const struct {
        const char* name;
        std::function<void(FindUpdateDialog&)> close;
    } ways[] = {
        {"Close", [](FindUpdateDialog& shown) { shown.findChild<QPushButton*>("pBtnClose")->click(); }},
        {"Escape", [](FindUpdateDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A new spy per pass, so each way of closing counts from zero.
        QSignalSpy stopped(&dialog, &FindUpdateDialog::signalStopFindDevice);
        dialog.slotStartFindDevice();
        dialog.appendInfo("Num:1 Mac:1b  Version:1.0.0");
        way.close(dialog);
        EXPECT_EQ(stopped.count(), 1);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.tickTimer()->isActive()) << "no step after the search ended";
        dialog.slotStartFindDevice();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(log(), "");
        dialog.hide();
    }
}

} // namespace
