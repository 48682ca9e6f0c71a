/*
 * Drives the PPT window through its buttons against a recording player and a clock moved by hand.
 * Each add or delete has to change the table and the player's list together, since a show is
 * started by row index. Timer requests end in ClockedPPTWidget, where advance() sends the ticks,
 * and each tick makes the window ask the player whether the show goes on. Signal spies watch the
 * requests to pause and resume music.
 */
#include "PlayPPTWidget.h"

#include "RecordingDialogs.h"
#include "archive/DocumentsFolder.h"
#include "overlay/PPTPlayer.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Keeps the list as the real player does and records what it is asked.
class RecordingPlayer : public IPPTPlayer {
public:
    PPTFile* addFile(const QString& path) override
    {
        // Each file has its own allocation, so the pointer returned stays valid when the vector
        // grows or another entry is erased.
        files.push_back(std::make_unique<PPTFile>(PPTFile{path}));
        return files.back().get();
    }
    bool removeFile(PPTFile* file) override
    {
        // Matches by address rather than path, so two entries with the same path stay distinct. A
        // pointer that is not in the list gives false and changes nothing.
        auto it = std::find_if(files.begin(), files.end(), [file](const auto& each) { return each.get() == file; });
        if (it == files.end())
            return false;
        files.erase(it);
        return true;
    }
    int play(int index, const PPTPlaySettings* settings) override
    {
        played.push_back(index);
        // Copied because tests look at the settings after the call has returned; settings must not
        // be null.
        lastSettings = *settings;
        return 1;
    }
    void stop() override { ++stops; }
    // Hands out the prepared answers in order. With none left it says no, so a test that prepares
    // nothing sees its show end at the first tick.
    bool onSlideTimer() override
    {
        ++slideChecks;
        if (slideAnswers.empty())
            return false;
        const bool answer = slideAnswers.front();
        slideAnswers.erase(slideAnswers.begin());
        return answer;
    }

    std::vector<std::unique_ptr<PPTFile>> files;
    std::vector<int> played;
    PPTPlaySettings lastSettings;
    int stops = 0;
    int slideChecks = 0;
    std::vector<bool> slideAnswers;
};

// The window with its slide timer on the test's clock.
class ClockedPPTWidget : public PlayPPTWidget {
public:
    // Moves the clock on, delivering each timer tick that falls due on the way.
    void advance(int milliseconds)
    {
        // With a 5000 ms interval started at 0, advance(4999) sends nothing, advance(1) ticks at
        // 5000, and advance(10000) ticks at 10000 and 15000.
        const qint64 until = now + milliseconds;
        // The id is tested again on each round because the tick's handler may kill the timer,
        // which has to end the loop at once.
        while (timerId != -1 && due <= until) {
            now = due;
            // Moved on before the tick is sent, so a handler that starts a new timer sets its own
            // due time without having it changed afterwards.
            due += interval;
            QTimerEvent tick(timerId);
            // Delivered synchronously, so the handler has finished before the next due time is
            // compared.
            QCoreApplication::sendEvent(this, &tick);
        }
        now = until;
    }

    qint64 now = 0;
    // -1 means that no timer is running.
    int timerId = -1;
    int interval = 0;
    qint64 due = 0;
    int started = 0;
    int killed = 0;

protected:
    int startSlideTimer(int milliseconds) override
    {
        ++started;
        interval = milliseconds;
        due = now + milliseconds;
        // Any value but -1 would do; one id is enough because a single timer is tracked at a time.
        return timerId = 7;
    }
    void killSlideTimer(int id) override
    {
        // Catches a second kill as well: by then timerId is -1 and no longer equals the old id.
        EXPECT_EQ(id, timerId);
        ++killed;
        timerId = -1;
    }
};

class PlayPPTWidgetTest : public ::testing::Test {
protected:
    PlayPPTWidgetTest()
    {
        // The dialogs and the player go in before the list is cleared, because clearing also
        // empties the player's list. It leaves the window as it is when opened, with Add alone
        // enabled.
        window.setDialogs(dialogs);
        window.setPPTPlayer(&player);
        window.clearTempPPTList();
    }

    template <typename T>
    T* child(const char* name)
    {
        auto* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QTableWidget* table() { return child<QTableWidget>("tableWidget"); }

    void add(const QString& path)
    {
        // Queued before the click, which asks for the path while it runs. The paths in these tests
        // are plain text; no such files are created.
        dialogs.fileAnswers.enqueue(path);
        button("pBtn_add")->click();
    }
    // Add, Delete, Play, Stop.
    std::vector<bool> pushButtons()
    {
        return {button("pBtn_add")->isEnabled(), button("pBtn_delete")->isEnabled(),
                button("pBtn_play")->isEnabled(), button("pBtn_stop")->isEnabled()};
    }

    // Declared before the window so that they are destroyed after it; the window is given both and
    // must not outlive them.
    dialogs::RecordingDialogs dialogs;
    RecordingPlayer player;
    ClockedPPTWidget window;
    const std::vector<bool> onlyAdd{true, false, false, false};
};

TEST_F(PlayPPTWidgetTest, ReopeningEmptiesBothListsAndLeavesOnlyAdd)
{
    add(QStringLiteral("/shows/a.pptx"));
    add(QStringLiteral("/shows/b.pptx"));
    add(QStringLiteral("/shows/c.pptx"));
    ASSERT_EQ(player.files.size(), 3u);
    EXPECT_EQ(pushButtons(), (std::vector<bool>{true, true, true, false}));

    window.clearTempPPTList();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(player.files.empty());
    EXPECT_EQ(pushButtons(), onlyAdd);
    EXPECT_TRUE(child<QRadioButton>("radioBtn_autoPlay")->isChecked());
    EXPECT_TRUE(child<QSpinBox>("spinBox_slideTime")->isEnabled());
}

TEST_F(PlayPPTWidgetTest, TheChooserStartsInDocumentsThenWhereTheLastFileWas)
{
    add(QStringLiteral("/shows/spring/a.pptx"));
    // The empty answer must neither add a row nor reach the player, which is why one entry is
    // expected in each list below.
    dialogs.fileAnswers.enqueue(QString()); // cancelled: nothing added
    button("pBtn_add")->click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("PPT (*.ppt *.pptx *.pptm)"));
    EXPECT_EQ(dialogs.shown[0].text, getDocumentsPath());
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("/shows/spring"));
    EXPECT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(player.files.size(), 1u);
}

TEST_F(PlayPPTWidgetTest, TheSecondOfTwoEqualRowsPlaysIndexOne)
{
    add(QStringLiteral("/shows/same.pptx"));
    add(QStringLiteral("/shows/same.pptx"));
    ASSERT_EQ(table()->rowCount(), 2);
    // Adding makes the new row current. Both rows hold the same path, so a lookup by text would
    // find row 0 and play the wrong entry.
    EXPECT_EQ(table()->currentRow(), 1);
    QSignalSpy pause(&window, &PlayPPTWidget::signalPauseMusic);

    button("pBtn_play")->click();
    EXPECT_EQ(player.played, std::vector<int>{1});
    EXPECT_EQ(pause.count(), 1);
    EXPECT_TRUE(player.lastSettings.autoPlay);
    // Nothing was set by hand, so these are the window's initial choices: automatic play with two
    // seconds a slide.
    EXPECT_EQ(player.lastSettings.slideSeconds, 2);
    EXPECT_EQ(pushButtons(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(child<QRadioButton>("radioBtn_manualPlay")->isEnabled());
    EXPECT_FALSE(child<QSpinBox>("spinBox_slideTime")->isEnabled());
}

TEST_F(PlayPPTWidgetTest, ManualPlayStartsNoTimerAndStopResumesTheMusic)
{
    add(QStringLiteral("/shows/a.pptx"));
    child<QRadioButton>("radioBtn_manualPlay")->click();
    EXPECT_FALSE(child<QSpinBox>("spinBox_slideTime")->isEnabled());
    QSignalSpy resume(&window, &PlayPPTWidget::signalContinueMusic);

    button("pBtn_play")->click();
    EXPECT_FALSE(player.lastSettings.autoPlay);
    EXPECT_EQ(window.started, 0);
    button("pBtn_stop")->click();
    EXPECT_EQ(player.stops, 1);
    EXPECT_EQ(resume.count(), 1);
    // No timer was started, so stopping must not try to kill one.
    EXPECT_EQ(window.killed, 0);
    EXPECT_EQ(pushButtons(), (std::vector<bool>{true, true, true, false}));
    // Stop enables the list buttons again, but the slide time stays disabled while manual play is
    // selected.
    EXPECT_FALSE(child<QSpinBox>("spinBox_slideTime")->isEnabled());
}

TEST_F(PlayPPTWidgetTest, AutoPlayChecksEverySlideTimeUntilThePlayerSaysNo)
{
    add(QStringLiteral("/shows/a.pptx"));
    child<QSpinBox>("spinBox_slideTime")->setValue(5);
    // One answer for each expected tick; the third ends the slide checks.
    player.slideAnswers = {true, true, false};

    button("pBtn_play")->click();
    // The five seconds in the spin box reach the timer as milliseconds.
    EXPECT_EQ(window.interval, 5000);
    window.advance(4999);
    EXPECT_EQ(player.slideChecks, 0);
    window.advance(1);
    EXPECT_EQ(player.slideChecks, 1);
    // From 5000 to 15000 two ticks fall due. The second of them gets the final no, which kills the
    // timer.
    window.advance(10000);
    EXPECT_EQ(player.slideChecks, 3);
    EXPECT_EQ(window.killed, 1);
    window.advance(20000);
    EXPECT_EQ(player.slideChecks, 3);

    // The timer is already gone, so Stop must not kill it again, yet it still has to reach the
    // player.
    button("pBtn_stop")->click();
    EXPECT_EQ(window.killed, 1);
    EXPECT_EQ(player.stops, 1);
}

TEST_F(PlayPPTWidgetTest, DeletingTheLastRowKeepsDeleteUntilTheListIsEmpty)
{
    add(QStringLiteral("/shows/a.pptx"));
    button("pBtn_delete")->click();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(player.files.empty());
    // Removing the last row does not yet refresh the buttons. Only the next Delete, pressed on an
    // empty table, leaves Add alone.
    EXPECT_EQ(pushButtons(), (std::vector<bool>{true, true, true, false}));

    button("pBtn_delete")->click();
    EXPECT_EQ(pushButtons(), onlyAdd);
}

TEST_F(PlayPPTWidgetTest, DeletingKeepsRowsAndPlayerEntriesInStep)
{
    add(QStringLiteral("/shows/a.pptx"));
    add(QStringLiteral("/shows/b.pptx"));
    add(QStringLiteral("/shows/c.pptx"));
    // The middle row is picked so that removing the wrong end of either list would be noticed.
    table()->setCurrentCell(1, 0);
    button("pBtn_delete")->click();
    ASSERT_EQ(player.files.size(), 2u);
    EXPECT_EQ(player.files[0]->path, table()->item(0, 0)->text());
    EXPECT_EQ(player.files[1]->path, QStringLiteral("/shows/c.pptx"));
    EXPECT_EQ(table()->item(1, 0)->text(), QStringLiteral("/shows/c.pptx"));
    // The row above the deleted one is now current, ready for the next Play or Delete.
    EXPECT_EQ(table()->currentRow(), 0);
}

TEST_F(PlayPPTWidgetTest, ClosingDuringAShowOnlyAsksToStopIt)
{
    add(QStringLiteral("/shows/a.pptx"));
    button("pBtn_play")->click();
    // The spies are attached after Play, so they count just what closing emits.
    QSignalSpy stopShow(&window, &PlayPPTWidget::signalStopTempPPT);
    QSignalSpy resume(&window, &PlayPPTWidget::signalContinueMusic);
    window.show();
    window.close();
    EXPECT_EQ(stopShow.count(), 1);
    EXPECT_EQ(resume.count(), 0);
    // The show is still on: closing emits a request to stop it, and the music is not resumed by
    // closing itself.
    EXPECT_TRUE(button("pBtn_stop")->isEnabled());
}

} // namespace
