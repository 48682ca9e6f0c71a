/*
 * Drives the pane through its public slots and checks what the window then shows. The pane gives
 * no access to its widgets, so the fixture finds the window by object name and tells the two
 * labels apart by whether they carry a movie. Each test gets a new pane: the fixture builds it and
 * TearDown destroys it.
 */
#include "ProgressPane.h"

#include "RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace {

class ProgressPaneTest : public testing::Test {
protected:
    // The pane is a singleton, so without this the flag, the dialogs and the visible window of one
    // test would carry over into the next.
    void TearDown() override { ProgressPane::destroyInstance(); }

    // Null when no pane exists. The label helpers call through the result unchecked, so they need
    // a living pane.
    static QDialog* window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("CommProcessDialog"))
                return qobject_cast<QDialog*>(widget);
        }
        return nullptr;
    }

    // The percentage label: the one without a movie.
    static QLabel* textLabel()
    {
        for (QLabel* label : window()->findChildren<QLabel*>()) {
            if (!label->movie())
                return label;
        }
        return nullptr;
    }

    static QLabel* pictureLabel()
    {
        for (QLabel* label : window()->findChildren<QLabel*>()) {
            if (label->movie())
                return label;
        }
        return nullptr;
    }

    // Initialised anew for each test, because a fixture object is built per test.
    ProgressPane* pane = ProgressPane::instance();
};

TEST_F(ProgressPaneTest, BuildsOneFramelessModalWindowWithTheAnimation)
{
    EXPECT_EQ(ProgressPane::instance(), pane);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isModal());
    EXPECT_TRUE(window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window()->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(pictureLabel(), nullptr);
    EXPECT_TRUE(pictureLabel()->movie()->isValid()) << "the wait picture is compiled into the library";
    EXPECT_EQ(pictureLabel()->movie()->scaledSize(), QSize(100, 100));
    EXPECT_GT(pictureLabel()->movie()->frameCount(), 1);
}

TEST_F(ProgressPaneTest, ReportShowsThePercentage)
{
    // 50 * 100 / 200 = 25.
    pane->slotProcessRatio(200, 50);

    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(pictureLabel()->movie()->state(), QMovie::Running);
    EXPECT_TRUE(textLabel()->isVisible());
    EXPECT_EQ(textLabel()->text(), "25%");

    // What the window draws: the text label's pixels are not all transparent.
    const QImage drawn = window()->grab().toImage();
    // Both loops stop at the first pixel that is not fully transparent.
    bool anyInk = false;
    for (int y = 0; y < drawn.height() && !anyInk; ++y) {
        for (int x = 0; x < drawn.width() && !anyInk; ++x)
            anyInk = qAlpha(drawn.pixel(x, y)) > 0;
    }
    EXPECT_TRUE(anyInk);
}

TEST_F(ProgressPaneTest, ZeroMaximumShowsTheAnimationWithoutPercentageUntilAMaximumComes)
{
    // The count of 5 has no total to be measured against, so the text label stays hidden.
    pane->slotProcessRatio(0, 5);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(pictureLabel()->isVisible());
    EXPECT_FALSE(textLabel()->isVisible());

    pane->slotProcessRatio(10, 3);
    EXPECT_TRUE(textLabel()->isVisible());
    EXPECT_EQ(textLabel()->text(), "30%");
}

TEST_F(ProgressPaneTest, LargeCountsDoNotOverflowThePercentage)
{
    // 30000000 * 100 is 3000000000, above the largest 32-bit int, 2147483647; the 64-bit product
    // divided by 40000000 gives 75.
    pane->slotProcessRatio(40000000, 30000000);
    EXPECT_EQ(textLabel()->text(), "75%");
}

TEST_F(ProgressPaneTest, ReportWhileShowingIsOffHidesTheWindow)
{
    pane->slotProcessRatio(10, 1);
    ASSERT_TRUE(window()->isVisible());

    // Switching off alone changes nothing on screen; the report after it does the hiding.
    pane->setIsShowProcessBar(false);
    pane->slotProcessRatio(10, 1);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_NE(pictureLabel()->movie()->state(), QMovie::Running);

    pane->setIsShowProcessBar(true);
    pane->slotProcessRatio(10, 2);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(ProgressPaneTest, FinishedHidesTheWindowAndStopsTheAnimation)
{
    // Finishing before any report came must be harmless.
    pane->slotProcessFinished();
    EXPECT_FALSE(window()->isVisible());

    pane->slotProcessRatio(4, 1);
    pane->slotProcessFinished();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(pictureLabel()->isVisible());
    EXPECT_EQ(pictureLabel()->movie()->state(), QMovie::NotRunning);
}

TEST_F(ProgressPaneTest, MessageIsAnInformationBoxTitledZerur)
{
    // Lives shorter than the pane, which TearDown destroys later; that is fine because the pane's
    // destructor does not use its dialogs pointer.
    dialogs::RecordingDialogs recording;
    pane->setDialogs(&recording);

    pane->slotAwokeMessage(QStringLiteral("Send Succeed!"));

    ASSERT_EQ(recording.shown.size(), 1);
    EXPECT_EQ(recording.shown[0].kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(recording.shown[0].title, "Zerur");
    EXPECT_EQ(recording.shown[0].text, "Send Succeed!");
}

TEST_F(ProgressPaneTest, DestroyInstanceRemovesTheWindow)
{
    ProgressPane::destroyInstance();
    EXPECT_EQ(window(), nullptr);
    // The fixture's pointer dangles after the destroy, so it is renewed along with the window.
    pane = ProgressPane::instance();
    EXPECT_NE(window(), nullptr);
}

} // namespace
