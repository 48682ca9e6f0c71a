#include "ScoreBoardData.h"
#include "SportScoreView.h"
#include "surface/DisplaySub.h"

#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <thread>

namespace {

// A screen's frame step picks on its own thread while the GUI thread edits the
// record and the clock steps.
TEST(ScoreBoardThreads, PickRunsBesideEditsAndClockSteps)
{
    ScoreBoardData data;
    data.showScore = true;
    data.showTime = true;
    data.symbolX = data.symbolY = -1;
    data.totalTime = QStringLiteral("00:00:00");
    SportScoreView view(nullptr, &data, QSize(96, 48));
    view.showContent();
    DisplaySub surface;
    surface.open(nullptr, true, QRect(0, 0, 96, 48));

    std::atomic<bool> done{false};
    std::atomic<int> picks{0};
    std::thread screen([&] {
        while (!done) {
            EXPECT_EQ(view.pick(&surface), SportScoreView::kPicked);
            ++picks;
        }
    });
    for (int i = 0; i < 200; ++i) {
        data.masterScore = i;
        data.visitingText1 = QString::number(i);
        view.refresh();
        view.stepTiming();
        while (picks.load() < i / 4) // let the screen keep up a little
            std::this_thread::yield();
    }
    done = true;
    screen.join();
    EXPECT_GT(picks.load(), 0);
    EXPECT_EQ(data.clockTime, "00:03:20");
    view.waitForPicture();
    EXPECT_TRUE(QFile::exists(SportScoreView::pictureFilePath()));
    view.stop();
    EXPECT_FALSE(QFile::exists(SportScoreView::pictureFilePath()));
}

} // namespace
