/*
 * Drives a LedScreenManager by hand through a manual clock, a recording link and a fake desktop.
 * Time is pushed in through frameTick and card answers through recvNetData; what comes out is read
 * from the link's command list, the picture signals and the manager's own state. The fixture's
 * desktop answers nothing at first, so tests that look at desktop pixels switch it on before they
 * tick. Commands and pictures pile up over a test, which is why several tests clear the list or
 * compare counts from before. The last test alone lets the event loop fire the frame timer.
 */
#include "AllocationCounter.h"
#include "DesktopPrintCase.h"
#include "FakeDesktop.h"
#include "FakeRawLink.h"
#include "FrameBlockWriter.h"
#include "FrameTestPatterns.h"
#include "LedScreenManager.h"
#include "ManualClock.h"
#include "MessageLog.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using Command = FakeRawLink::Command;

// The manager is declared after the clock and the link it is handed, so it is destroyed before
// them.
class LedScreenManagerTest : public ::testing::Test {
protected:
    LedScreenManagerTest()
    {
        auto fake = std::make_unique<FakeDesktop>();
        // The raw pointer is taken before the move leaves fake empty. The manager owns the
        // desktop, so the pointer holds only while the manager lives.
        desktop = fake.get();
        desktop->answer = false; // most tests count pictures, not pixels
        manager = std::make_unique<LedScreenManager>(clock, std::move(fake), block);
        manager->setupCommunicationInterface(&link);
        // Sizes are recorded rather than images, so a tick counts even when the desktop answers
        // nothing, and no image data stays shared with the manager.
        QObject::connect(manager.get(), &LedScreenManager::signalSendScreenImage,
            [this](QImage* picture) { pictures.push_back(picture->size()); });
    }

    // The desktop hands out one picture of distinct pixels, as the shared grab does; its size.
    QSize shareDesktop()
    {
        desktop->answer = true;
        desktop->shared = DesktopPrintCase::distinctPixels(QSize(64, 32));
        return desktop->shared.size();
    }

    // Ticks follow each other with no clock time between them, so what is counted here is ticks,
    // not milliseconds.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            manager->frameTick();
    }

    // The reply frame of a card: 0xBB, the card's index, the command answered and the kind.
    static QByteArray reply(int card, uchar command, uchar kind, int length = 1344)
    {
        // Bytes not set below stay zero, and tests rely on that when they expect unset fields to
        // read 0. The length must be over 11 for the header to fit.
        QByteArray frame(length, '\0');
        frame[0] = char(0xBB);
        // The card index goes low byte first: card 300 is 0x012C, so byte 5 holds 0x2C and byte 6
        // holds 1.
        frame[5] = char(card);
        frame[6] = char(card >> 8);
        frame[9] = char(command);
        frame[11] = char(kind);
        return frame;
    }

    // The manager is told only a length and a buffer number, so the link must hold the reply
    // before recvNetData is called.
    void answer(const QByteArray& frame, int buffer = 0)
    {
        link.reply = frame;
        manager->recvNetData(frame.size(), buffer);
    }

    ManualClock clock;
    FakeRawLink link;
    FakeDesktop* desktop;
    std::string block = FrameTestPatterns::blockName();
    std::unique_ptr<LedScreenManager> manager;
    std::vector<QSize> pictures;
};

// The wait is the 40 ms interval less what the tick cost, held to 10 at the least: a cost of 12
// leaves 28, a cost of 35 would leave 5 and gives 10, and a cost of 100 overruns the interval and
// still gives 10.
TEST_F(LedScreenManagerTest, TheTimerIsArmedForTheRestOfTheIntervalButAtLeast10Ms)
{
    EXPECT_EQ(manager->frameTimerWait(), 40);
    int tickCost = 0;
    // The slot runs inside frameTick, so moving the clock here makes the tick itself appear to
    // take that long.
    QObject::connect(manager.get(), &LedScreenManager::signalSendScreenImage, [&] { clock.advance(tickCost); });
    struct Case {
        int costMs, waitMs;
    };
    for (const Case c : {Case{0, 40}, Case{12, 28}, Case{30, 10}, Case{35, 10}, Case{39, 10}, Case{100, 10}}) {
        tickCost = c.costMs;
        manager->frameTick();
        EXPECT_EQ(manager->frameTimerWait(), c.waitMs) << c.costMs;
    }
}

// The interval is 1000 / fps held between 20 and 100 ms: 25 gives 40, 5 would give 200 and gets
// 100, 100 would give 10 and gets 20. A rate of 0 gets 100. The getter returns the rate as it was
// set, not one worked back from the interval.
TEST_F(LedScreenManagerTest, FrameRateGivesTheIntervalAndIsKeptAsGiven)
{
    EXPECT_EQ(manager->getFrameRate(), 25);
    struct Case {
        int fps, intervalMs;
    };
    for (const Case c : {Case{5, 100}, Case{25, 40}, Case{100, 20}, Case{10, 100}, Case{50, 20}, Case{0, 100}}) {
        manager->setFrameRate(c.fps);
        EXPECT_EQ(manager->getFrameRate(), c.fps);
        EXPECT_EQ(manager->frameInterval(), c.intervalMs) << c.fps;
        // The new wait shows at once, before any tick has run at the new rate.
        EXPECT_EQ(manager->frameTimerWait(), c.intervalMs) << c.fps;
        manager->frameTick();
        EXPECT_EQ(manager->frameTimerWait(), c.intervalMs) << "each tick re-arms for the interval";
    }
}

TEST_F(LedScreenManagerTest, AQueryAsksEverySecondTickAndPicturesKeepGoing)
{
    manager->findRecvCard(3);
    EXPECT_EQ(manager->getWorkMode(), LedScreenQueryRunning);
    ticks(6);
    EXPECT_EQ(pictures.size(), 6u);
    // The first value is the command, the second the card asked and the third the extra value that
    // says which data is wanted. Six ticks at one query every second tick make three.
    const Command query{0x28, 0, 1, 1024};
    EXPECT_EQ(link.commands, (std::vector<Command>{query, query, query}));

    link.commands.clear();
    manager->setIsGigoNet(false);
    ticks(2);
    EXPECT_EQ(pictures.size(), 6u) << "no pictures without the gigabit flag";
    EXPECT_EQ(link.commands, std::vector<Command>{query}) << "but the query goes on";

    link.commands.clear();
    manager->setIsGigoNet(true);
    // This also ends the query, which is why enabling the pictures again below does not bring it
    // back.
    manager->disableSendImage();
    ticks(4);
    EXPECT_EQ(pictures.size(), 6u);
    EXPECT_TRUE(link.commands.empty()) << "work mode 6 sends neither";

    manager->enableSendImage();
    // Four ticks would carry two queries if the search were still on, so an empty list proves it
    // is over.
    ticks(4);
    EXPECT_EQ(pictures.size(), 10u);
    EXPECT_TRUE(link.commands.empty()) << "no query after it ended";
}

// The keep-alive goes out on tick 15001, after 15000 quiet ones; at the default 40 ms interval
// that is about ten minutes. Sending it sets the count back, so the next 15000 ticks are quiet
// again.
TEST_F(LedScreenManagerTest, AKeepAliveGoesOutAfter15000Ticks)
{
    ticks(15000);
    EXPECT_TRUE(link.commands.empty());
    manager->frameTick();
    EXPECT_EQ(link.commands, (std::vector<Command>{{0x36, 255, 1, 1024}}));
    ticks(15000);
    EXPECT_EQ(link.commands.size(), 1u) << "the count starts again";

    manager->setIsGigoNet(false);
    // The count has reached 15000 by now, so with the flag on the very next tick would send one.
    ticks(20000);
    EXPECT_EQ(link.commands.size(), 1u) << "no keep-alive without the gigabit flag";
}

// While a card firmware update runs on the link, the program's own keep-alive and
// queries are not even offered to it: nothing of theirs is refused, nor told; the
// keep-alive held back is logged.
TEST_F(LedScreenManagerTest, NoKeepAliveNorQueryIsOfferedWhileAFirmwareUpdateRuns)
{
    link.setFirmwareUpdateRuns(true);
    MessageLog log;
    // Tick 15001 is the one on which the keep-alive falls due, so exactly one is held back and
    // logged.
    ticks(15001);
    manager->findRecvCard(3);
    // Six ticks would carry three queries. They still send pictures, which brings the total to
    // 15001 + 6 = 15007.
    ticks(6);
    EXPECT_TRUE(link.commands.empty());
    EXPECT_EQ(log.lines().filter("keep-alive held back: a card firmware update runs").size(), 1);
    EXPECT_EQ(pictures.size(), 15007u) << "the pictures go on";

    link.setFirmwareUpdateRuns(false);
    // The search was started during the update and needs no restart. The list holds the query
    // alone, so the keep-alive held back earlier is not made up for in these two ticks.
    ticks(2);
    EXPECT_EQ(link.commands, (std::vector<Command>{{0x28, 0, 1, 1024}})) << "the query goes on after the update";
}

// The capitalised pair returns 1 and sets the state, which is true after power on. The lower-case
// pair sends the same commands but returns 0 and leaves the state alone. Card 255 addresses every
// card, and the extra value is 1 for on and 2 for off.
TEST_F(LedScreenManagerTest, ThePowerCommandsGoToEveryCard)
{
    EXPECT_EQ(manager->PowerOnScreen(), 1);
    EXPECT_TRUE(manager->getShurtDownState());
    EXPECT_EQ(manager->powerOffScreen(), 0);
    EXPECT_TRUE(manager->getShurtDownState()) << "the lower-case pair keeps the state";
    EXPECT_EQ(manager->PowerOffScreen(), 1);
    EXPECT_FALSE(manager->getShurtDownState());
    // The state is false here and was true at the lower-case call above, so the pair is shown to
    // leave either value as it was.
    EXPECT_EQ(manager->powerOnScreen(), 0);
    EXPECT_FALSE(manager->getShurtDownState());
    EXPECT_EQ(link.commands,
        (std::vector<Command>{{0x27, 255, 1, 1024}, {0x27, 255, 2, 1024}, {0x27, 255, 2, 1024}, {0x27, 255, 1, 1024}}));
}

// The hub holds every manager as a LedScreenBase.
TEST_F(LedScreenManagerTest, TheHubDrivesItThroughTheDeviceInterface)
{
    LedScreenBase* device = manager.get();
    EXPECT_EQ(device->PowerOnScreen(), 1);
    EXPECT_TRUE(device->getShurtDownState());
    device->setFrameRate(50);
    EXPECT_EQ(manager->frameInterval(), 20);
    // A file that cannot be found gives -1 and puts no command on the link, as the list at the end
    // shows.
    EXPECT_EQ(device->firmwareUpdate("no such file.bin"), -1);
    device->setBrightness(40);
    EXPECT_EQ(device->getBrightness(), 40);
    EXPECT_EQ(link.commands, (std::vector<Command>{{0x27, 255, 1, 1024}, {0x20, 255, 0, 1024}}));
}

TEST_F(LedScreenManagerTest, ShuttingDownHandsOverThreeBlackPicturesASecondApart)
{
    // The link needs the clock to note when each black picture reaches it.
    link.clock = &clock;
    const int64_t start = clock.tickMs();
    // The shutdown waits on the manual clock, which stands still unless advanced, so a second
    // thread moves it 10 ms at a time until the third picture is counted.
    std::thread time([this] {
        while (link.exitPictureCount.load() < 3) {
            clock.advance(10);
            std::this_thread::yield();
        }
    });
    manager->setShurtDownBack();
    // The thread is joined before the first ASSERT, since a failed ASSERT returns at once and
    // destroying a thread that is still joinable ends the program.
    time.join();
    ASSERT_EQ(link.exitTimes.size(), 3u);
    // The first picture waits its second too, so the three take at least 3000 ms of clock time.
    EXPECT_GE(link.exitTimes[0] - start, 1000);
    EXPECT_GE(link.exitTimes[1] - link.exitTimes[0], 1000);
    EXPECT_GE(link.exitTimes[2] - link.exitTimes[1], 1000);
    EXPECT_TRUE(link.exitSet);
    ASSERT_EQ(link.exitPictures.size(), 3u);
    QImage black(1280, 1024, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (const QImage& picture : link.exitPictures)
        EXPECT_EQ(picture, black);
}

TEST_F(LedScreenManagerTest, ShuttingDownWithThePowerOnOnlyStopsThePictures)
{
    // The state is set directly, so no power command is sent. With it true, the shutdown stops the
    // pictures without the three black ones and needs no clock thread.
    manager->setShurtDownState(true);
    manager->setShurtDownBack();
    EXPECT_TRUE(link.exitSet);
    EXPECT_TRUE(link.exitPictures.empty());
}

TEST_F(LedScreenManagerTest, CardAnswersFillTheListAfterTheTemplate)
{
    QSignalSpy reported(manager.get(), &LedScreenManager::signalFoundRecvCard);
    manager->findRecvCard(3);
    QByteArray card0 = reply(0, 0x28, 1);
    // The answer is read at fixed offsets: version in bytes 24 to 26, box number at 27, x from 37,
    // y from 39, width from 41, height from 43 and module height at 52. For x, low byte first,
    // 0x40 + 1 * 256 = 320.
    card0[24] = 1, card0[25] = 2, card0[26] = 3;
    card0[27] = 7;
    card0[37] = char(0x40), card0[38] = 1; // x 320
    card0[39] = 16;
    // As a signed char this byte is negative, so the width of 128 expected below shows that it is
    // read unsigned.
    card0[41] = char(0x80);
    card0[43] = 64;
    card0[52] = 16;
    answer(card0, 1);
    EXPECT_EQ(link.lastBuffer, 1);
    QList<UnitBoxPara*>* list = manager->getUniboxList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2) << "the template copy, then the card";
    EXPECT_EQ(int(list->at(0)->boxWidth), int(manager->getCurrentUnitboxPara()->boxWidth));
    const UnitBoxPara& found = *list->at(1);
    EXPECT_EQ(found.version[0] + found.version[1] + found.version[2], 6);
    EXPECT_EQ(int(found.boxNum), 7);
    EXPECT_EQ(int(found.boxStartX), 320);
    EXPECT_EQ(int(found.boxStartY), 16);
    EXPECT_EQ(int(found.boxWidth), 128);
    EXPECT_EQ(int(found.boxHeight), 64);
    EXPECT_EQ(found.boxModuleHeight, 16);
    EXPECT_EQ(int(found.boxScanWidth), 0) << "every other field is zero";
    // Card 0 has answered, so card 1 is now the one asked. Only its answer can add to the list.
    EXPECT_EQ(manager->queryCardIndex(), 1);

    // Ignored: another card's answer, an answer to another command, another start byte.
    answer(reply(0, 0x28, 1));
    answer(reply(1, 0x29, 1));
    QByteArray wrongStart = reply(1, 0x28, 1);
    wrongStart[0] = char(0xBA);
    answer(wrongStart);
    // The right card and command with a kind of 9 adds nothing either.
    answer(reply(1, 0x28, 9));
    EXPECT_EQ(list->size(), 2);

    answer(reply(1, 0x28, 1));
    EXPECT_EQ(manager->getUniboxList()->size(), 3);
    ticks(2);
    EXPECT_EQ(link.commands.back(), (Command{0x28, 2, 1, 1024})) << "the next card is asked";

    // An argument of 7 starts no search, so the answer of card 2, which was next in turn, is
    // dropped.
    manager->findRecvCard(7);
    answer(reply(2, 0x28, 1));
    EXPECT_EQ(manager->getUniboxList()->size(), 3) << "outside a query";
    EXPECT_EQ(reported.count(), 0) << "found cards are listed, not reported";

    // Clearing empties the list in place, whereas the new search below drops the list itself. The
    // pointer taken earlier is therefore not used again after that search.
    manager->clearUnitBoxList();
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(manager->getUniboxList(), list) << "clearing keeps the list a caller may hold";
    manager->findRecvCard(3);
    // This is set after the search began but before the list is first asked for. The list is made
    // on that first request, so its template copy has the new width.
    manager->getCurrentUnitboxPara()->boxWidth = 80;
    // The second call would find two entries if each request added a template.
    for (int call = 0; call < 2; ++call) {
        QList<UnitBoxPara*>* fresh = manager->getUniboxList();
        ASSERT_TRUE(fresh) << "a new search drops the cards, and the list is made again on demand";
        ASSERT_EQ(fresh->size(), 1) << "the template alone, however often it is asked for";
        EXPECT_EQ(int(fresh->first()->boxWidth), 80) << "a copy of the current record as it is now";
    }
    answer(reply(0, 0x28, 1));
    EXPECT_EQ(manager->getUniboxList()->size(), 2) << "the first card follows the template";
}

// A read-back asks in two steps, extra 2 for the register block and extra 3 for the row table. The
// answer to the first moves the query on to the second, and the answer to the second ends the
// query and signals the finish.
TEST_F(LedScreenManagerTest, AReadBackAsksForTheBlockThenTheRowTableAndFinishesOnce)
{
    QSignalSpy finished(manager.get(), &LedScreenManager::readbackParaFinish);
    SendSelectMode select;
    select.recvCardIndex = 4;
    manager->setSendSelectmode(select);
    manager->readScreenParaBack(2);
    EXPECT_EQ(link.findStarts, 1);
    ticks(2);
    EXPECT_EQ(link.commands.back(), (Command{0x28, 4, 2, 1024}));

    QByteArray block = reply(4, 0x28, 2);
    // The data starts at byte 14 of the reply, so 104 is an offset within the block. Low byte
    // first, 0x34 and 0x12 give 0x1234.
    block[14 + 104] = 0x34, block[14 + 105] = 0x12;
    block[14 + 106] = 0x02;
    answer(block);
    EXPECT_EQ(manager->readback().readback_rgb_height, 0x1234);
    EXPECT_EQ(manager->readback().readback_trun_back, 2);
    EXPECT_EQ(finished.count(), 0);
    ticks(2);
    EXPECT_EQ(link.commands.back(), (Command{0x28, 4, 3, 1024})) << "then the row table";

    QByteArray table = reply(4, 0x28, 3);
    table[14] = 0x21, table[15] = 0x43;
    // The table has 512 entries of two bytes. The last, 511, starts at 511 * 2 = 1022, and with
    // its high byte zero it reads 0x11.
    table[14 + 1022] = 0x11;
    answer(table);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(link.findStops, 1);
    EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages);
    EXPECT_TRUE(manager->readback().useReadbackRowPythonTab);
    EXPECT_EQ(manager->readback().mReadbackRowPythonTable[0], 0x4321);
    EXPECT_EQ(manager->readback().mReadbackRowPythonTable[511], 0x11);

    // Starting at 3 skips the register block. The same table answer is taken, but the finish
    // signal belongs to a read-back that began at 2.
    manager->readScreenParaBack(3);
    answer(table);
    EXPECT_EQ(finished.count(), 1) << "a row table asked for alone finishes nothing";
}

// A card that stops answering a read-back: the queries stop after a bounded number,
// whichever answer it stopped at, and the read-back ends as failed, once.
TEST_F(LedScreenManagerTest, AReadBackWhoseCardFallsSilentIsGivenUpAndReported)
{
    constexpr int kLimit = LedScreenManager::kReadbackQueriesUnanswered;
    // Both rounds use one manager, so the second also shows that a read-back can start after one
    // that was given up.
    for (const bool answersTheBlock : {false, true}) {
        SCOPED_TRACE(answersTheBlock ? "silent after the register block" : "silent from the start");
        QSignalSpy finished(manager.get(), &LedScreenManager::readbackParaFinish);
        QSignalSpy failed(manager.get(), &LedScreenManager::readbackParaFailed);
        SendSelectMode select;
        select.recvCardIndex = 4;
        manager->setSendSelectmode(select);
        manager->readScreenParaBack(2);
        if (answersTheBlock) {
            // Two ticks send one query before the block arrives. The full limit is still allowed
            // afterwards, so an answer sets the count of unanswered queries back to zero.
            ticks(2);
            answer(reply(4, 0x28, 2));
        }
        // The spies are new in each round, but the link's stop count carries over and is compared
        // with its value here.
        const int stopsBefore = link.findStops;
        link.commands.clear();
        // One query every second tick makes exactly kLimit queries. Giving up comes when the next
        // one would be due, two ticks later, and takes its place, so the command count does not
        // grow.
        ticks(2 * kLimit);
        EXPECT_EQ(failed.count(), 0) << "still asking";
        ticks(2);
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(link.commands.size(), size_t(kLimit));
        EXPECT_EQ(link.commands.back().extra, answersTheBlock ? 3u : 2u);
        EXPECT_EQ(link.findStops, stopsBefore + 1);
        EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages);

        ticks(4 * kLimit);
        EXPECT_EQ(link.commands.size(), size_t(kLimit)) << "no more queries";
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(finished.count(), 0);
    }
}

// A search started while a read-back waits for its card runs until it is ended: it
// is not given up as the read-back would be.
TEST_F(LedScreenManagerTest, ASearchStartedDuringAReadBackIsNotGivenUp)
{
    QSignalSpy failed(manager.get(), &LedScreenManager::readbackParaFailed);
    manager->readScreenParaBack(2);
    ticks(2);
    manager->startFindRecvCard();
    link.commands.clear();
    // These ticks send twice as many queries as a read-back may leave unanswered, so a limit left
    // over from it would have ended the search.
    ticks(4 * LedScreenManager::kReadbackQueriesUnanswered);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(manager->getWorkMode(), LedScreenQueryRunning);
    EXPECT_EQ(link.commands.size(), size_t(2 * LedScreenManager::kReadbackQueriesUnanswered)) << "still asking";
}

// The search the configuration program starts asks every card from the first for
// its data, whatever query ran before it.
TEST_F(LedScreenManagerTest, ASearchAsksEveryCardFromTheFirstWhateverRanBefore)
{
    // Each entry leaves the manager with another starting point: the read-back with card 4 and the
    // row table as the last data asked for, the search with three cards listed and a later card
    // next in turn.
    const struct {
        const char* before;
        std::function<void()> run;
    } befores[] = {
        {"a read-back",
         [this] {
             SendSelectMode select;
             select.recvCardIndex = 4;
             manager->setSendSelectmode(select);
             manager->readScreenParaBack(2);
             // Both answers are needed for the read-back to finish. Only then is the row table
             // flag set, which the search must leave as it is.
             answer(reply(4, 0x28, 2));
             answer(reply(4, 0x28, 3));
         }},
        {"a search of three cards",
         [this] {
             manager->startFindRecvCard();
             for (int card = 0; card < 3; ++card)
                 answer(reply(card, 0x28, 1));
             manager->stopFindRecvCard(0);
         }},
    };
    for (const auto& before : befores) {
        before.run();
        const bool readBack = manager->readback().useReadbackRowPythonTab;
        // The width is changed before the search so that a template copied for an earlier list
        // would show up as a wrong value.
        manager->getCurrentUnitboxPara()->boxWidth = 96;
        link.commands.clear();

        manager->startFindRecvCard();
        ASSERT_TRUE(manager->getUniboxList()) << before.before;
        EXPECT_EQ(manager->getUniboxList()->size(), 1) << before.before << ": the cards found before are gone";
        ticks(2);
        ASSERT_FALSE(link.commands.empty()) << before.before;
        EXPECT_EQ(link.commands.back(), (Command{0x28, 0, 1, 1024})) << before.before;
        answer(reply(0, 0x28, 1));
        answer(reply(1, 0x28, 1));
        QList<UnitBoxPara*>* list = manager->getUniboxList();
        ASSERT_TRUE(list) << before.before;
        ASSERT_EQ(list->size(), 3) << before.before;
        EXPECT_EQ(int(list->at(0)->boxWidth), 96) << before.before << ": the template first";
        EXPECT_EQ(manager->getWorkMode(), LedScreenQueryRunning) << before.before;
        EXPECT_EQ(manager->readback().useReadbackRowPythonTab, readBack) << before.before;
        // The search runs until it is ended, so it is stopped here before the next entry starts
        // from its own state.
        manager->stopFindRecvCard(0);
    }
}

TEST_F(LedScreenManagerTest, AReplyIsReadOnlyAsFarAsItGoesAndTheCopyArea)
{
    manager->findRecvCard(3);
    // A reply longer than the copy area is still accepted, and card 0 is listed from the part that
    // was copied.
    answer(reply(0, 0x28, 1, 4000));
    EXPECT_EQ(manager->getUniboxList()->size(), 2) << "cut to the copy area";

    QByteArray block = reply(0, 0x28, 2);
    block[14 + 104] = 0x34;
    answer(block);
    EXPECT_EQ(manager->readback().readback_rgb_height, 0x34);
    // The height is read at byte 14 + 104 = 118, beyond the 100 bytes of this reply. It must come
    // out as 0, not as the 0x34 that the previous, longer reply left there.
    answer(reply(0, 0x28, 2, 100));
    EXPECT_EQ(manager->readback().readback_rgb_height, 0) << "nothing of the last reply is read again";
}

// Text without NPF is kept whole. Otherwise the word with NPF is taken and Device removed from it:
// \Device\NPF_{1234} becomes \\NPF_{1234}, the two backslashes now side by side. With two such
// words the first one counts.
TEST_F(LedScreenManagerTest, TheAdapterNameIsTheDevicePartOfTheText)
{
    struct Case {
        QString text, name;
    };
    for (const Case& c : {Case{"Intel   \\Device\\NPF_{1234}", "\\\\NPF_{1234}"}, Case{"enp3s0 (wired)", "enp3s0 (wired)"},
             Case{"a NPFDeviceX NPF2", "NPFX"}}) {
        manager->setNetDevName(c.text);
        EXPECT_EQ(manager->getNetDevName(), c.name) << c.text.toStdString();
    }
    manager->refreshNetDevice();
    manager->updateNetDeviceList();
    EXPECT_EQ(link.refreshes, 1);
    EXPECT_EQ(link.listUpdates, 1);
}

// The manager works without setupCommunicationInterface: the tick emits nothing, a package is
// refused with -1, yet PowerOnScreen still returns 1.
TEST_F(LedScreenManagerTest, WithoutATransportNothingIsSentOrEmitted)
{
    LedScreenManager alone(clock, std::make_unique<FakeDesktop>(), block);
    int emitted = 0;
    QObject::connect(&alone, &LedScreenManager::signalSendScreenImage, [&] { ++emitted; });
    alone.frameTick();
    EXPECT_EQ(emitted, 0);
    EXPECT_EQ(alone.PowerOnScreen(), 1);
    const uchar payload[1] = {1};
    EXPECT_EQ(alone.sendPackage(payload, 1, 0x10, 255, 0), -1);
    // Nothing is checked after this call. It only has to return with no link to fetch the bytes
    // from.
    alone.recvNetData(10, 0);
}

TEST_F(LedScreenManagerTest, DesktopPicturesAreTheRectangleScaledOrThePrintArea)
{
    desktop->answer = true;
    std::vector<QImage> images;
    QObject::connect(manager.get(), &LedScreenManager::signalSendScreenImage,
        [&](QImage* picture) { images.push_back(*picture); });
    // The values are the mode, then x, y, width and height. Mode 1 grabs that rectangle and scales
    // it to the print size, while mode 0 grabs the print area itself and uses none of the four.
    manager->setPlayWinMode({1, 10, 20, 640, 480});
    manager->frameTick();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(desktop->requests.back(), QRect(10, 20, 640, 480));
    EXPECT_EQ(images.back().size(), QSize(1024, 512));
    EXPECT_EQ(images.back().format(), QImage::Format_RGB32);
    EXPECT_EQ(images.back().pixel(1023, 511), 0xFF0000FFu);

    manager->setPlayWinMode({0, 0, 0, 0, 0});
    manager->setScreenPrintX(5);
    // 5 + 20000 passes 16384, so the whole area goes back to 0, 0, 1024, 512. The stored width is
    // changed too, not just the one grab.
    manager->setScreenPrintWidth(20000);
    manager->frameTick();
    EXPECT_EQ(desktop->requests.back(), QRect(0, 0, 1024, 512)) << "an area beyond 16384 starts again from 0, 0";
    EXPECT_EQ(manager->getScreenPrintWidth(), 1024);
    manager->setScreenPrintX(100);
    manager->setScreenPrintWidth(300);
    manager->setScreenPrintHeight(200);
    manager->frameTick();
    EXPECT_EQ(desktop->requests.back(), QRect(100, 0, 300, 200));
    EXPECT_EQ(images.back().size(), QSize(300, 200));
}

TEST_F(LedScreenManagerTest, LeavingTheFrameBlockClosesItAndComingBackOpensItAgain)
{
    ipc::FrameBlockWriter writer(block);
    ASSERT_TRUE(writer.open(64 * 32 * 4));
    // The frame is published once and read in both visits to the block, so coming back must find
    // it without a new publish.
    const std::vector<uint32_t> pixels = FrameTestPatterns::frame(64, 32, 5);
    ASSERT_TRUE(writer.publish(FrameTestPatterns::bitmap(64, 32), pixels.data(), pixels.size() * 4));
    std::vector<QImage> images;
    QObject::connect(manager.get(), &LedScreenManager::signalSendScreenImage,
        [&](QImage* picture) { images.push_back(*picture); });

    manager->setPlayWinMode({2, 0, 0, 0, 0});
    manager->setScreenPrintWidth(64);
    manager->setScreenPrintHeight(32);
    manager->frameTick();
    EXPECT_TRUE(manager->frameBlockOpen());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.back(), FrameTestPatterns::expectedPicture(64, 32, 5, 64, 32));

    // Leaving mode 2 closes the block at once, with no tick in between; coming back opens it only
    // at the next tick.
    manager->setPlayWinMode({0, 0, 0, 0, 0});
    EXPECT_FALSE(manager->frameBlockOpen());
    manager->setPlayWinMode({2, 0, 0, 0, 0});
    manager->frameTick();
    EXPECT_TRUE(manager->frameBlockOpen());
    EXPECT_EQ(images.back(), FrameTestPatterns::expectedPicture(64, 32, 5, 64, 32));

    writer.close();
    manager->frameTick();
    EXPECT_TRUE(images.back().isNull()) << "an empty picture is sent too";
    EXPECT_EQ(images.size(), 3u);
}

// With colour maxima below full, the frame block's pictures are scaled in the
// reader's own buffer: every tick hands out that same buffer, never a copy of it.
TEST_F(LedScreenManagerTest, ColourScaledFrameBlockPicturesKeepOneBuffer)
{
    ipc::FrameBlockWriter writer(block);
    ASSERT_TRUE(writer.open(64 * 32 * 4));
    const std::vector<uint32_t> pixels = FrameTestPatterns::frame(64, 32, 9);
    ASSERT_TRUE(writer.publish(FrameTestPatterns::bitmap(64, 32), pixels.data(), pixels.size() * 4));
    QImage expected = FrameTestPatterns::expectedPicture(64, 32, 9, 80, 40);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb pixel = expected.pixel(x, y);
            // Each channel is value * maximum / 255 in whole numbers: a red of 100 with a maximum
            // of 200 gives 20000 / 255 = 78. Green has the full maximum and stays as it is.
            expected.setPixel(x, y, qRgb(200 * qRed(pixel) / 255, qGreen(pixel), 64 * qBlue(pixel) / 255));
        }
    }
    std::vector<QImage> images;
    std::set<const uchar*> buffers;
    QObject::connect(manager.get(), &LedScreenManager::signalSendScreenImage, [&](QImage* picture) {
        // A QImage that is not detached shares its pixels with another one, here the reader's.
        EXPECT_FALSE(picture->isDetached()) << "the reader's own picture, not a copy of it";
        buffers.insert(picture->constBits());
        // A deep copy is kept because a plain assignment would add another share of the buffer
        // this test is watching.
        images.push_back(picture->copy());
    });

    manager->setColorTemp(200, 255, 64);
    manager->setPlayWinMode({2, 0, 0, 0, 0});
    manager->setScreenPrintWidth(80);
    manager->setScreenPrintHeight(40);
    ticks(3);
    ASSERT_EQ(images.size(), 3u);
    for (const QImage& image : images)
        EXPECT_EQ(image, expected) << "scaled once per tick";
    EXPECT_EQ(buffers.size(), 1u);
}

// The same desktop, not read again, through other colour maxima, stretched to
// another play window or print size, or as it is: each tick's picture is made of
// what the manager is set to now.
TEST_F(LedScreenManagerTest, TheSameDesktopIsSentAsTheManagerIsSetEachTick)
{
    const QSize grabbed = shareDesktop();
    // Neighbouring cases often differ in one value only, a blue maximum of 64 or 65 or a width of
    // 80 or 81, so a picture wrongly kept from the case before is caught. The last case repeats
    // the first after others have come between.
    const DesktopPrintCase cases[] = {
        {"colours scaled", {0, 0, 0, 0, 0}, grabbed, 200, 255, 64},
        {"colours scaled otherwise", {0, 0, 0, 0, 0}, grabbed, 200, 255, 65},
        {"stretched", {1, 0, 0, 64, 32}, QSize(80, 45), 200, 255, 65},
        {"stretched further", {1, 0, 0, 64, 32}, QSize(81, 45), 200, 255, 65},
        {"stretched, full colours", {1, 0, 0, 64, 32}, QSize(81, 45), 255, 255, 255},
        {"as it is", {0, 0, 0, 0, 0}, grabbed, 255, 255, 255},
        {"colours scaled again", {0, 0, 0, 0, 0}, grabbed, 200, 255, 64},
    };
    QImage sent;
    QObject::connect(manager.get(), &LedScreenManager::signalSendScreenImage,
                     [&](QImage* picture) { sent = picture->copy(); });
    for (const DesktopPrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(*manager);
        manager->sendScreenImage();
        EXPECT_EQ(sent, c.expected(desktop->shared, *manager));
    }
}

// A desktop picture that is stretched to the print area or whose colours are
// scaled is made in one picture of the manager's own, tick after tick: once the
// first is made, a picture costs no allocation at all. It is the picture Qt's fast
// scaling makes, through the colour tables. A picture kept by the transport stays
// as it was and the next one is made elsewhere; a desktop not read again gives the
// same picture.
TEST_F(LedScreenManagerTest, StretchedOrColourScaledDesktopPicturesReuseOnePictureWithoutAllocating)
{
    const QSize grabbed = shareDesktop();
    const DesktopPrintCase cases[] = {
        {"colours scaled", {0, 0, 0, 0, 0}, grabbed, 200, 255, 64},
        {"stretched", {1, 0, 0, 64, 32}, QSize(80, 45), 255, 255, 255},
        {"stretched, colours scaled", {1, 0, 0, 64, 32}, QSize(50, 71), 10, 128, 255},
    };
    for (const DesktopPrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(*manager);
        // This is worked out before anything is counted, as making the expected picture allocates
        // too.
        const QImage expected = c.expected(desktop->shared, *manager);
        int wrong = 0;
        const uchar* first = nullptr;
        int elsewhere = 0;
        QImage kept;
        bool keep = false;
        const auto connection = QObject::connect(manager.get(), &LedScreenManager::signalSendScreenImage,
            [&](QImage* picture) {
                if (*picture != expected)
                    ++wrong;
                if (!first)
                    first = picture->constBits();
                else if (picture->constBits() != first)
                    ++elsewhere;
                // The assignment shares the buffer instead of copying it, so the manager can no
                // longer write there without changing the kept picture.
                if (keep)
                    kept = *picture;
            });
        {
            const AllocationCounter first;
            manager->sendScreenImage();
            // At four bytes a pixel, the 50 by 71 case needs at least 50 * 71 * 4 = 14200 bytes in
            // one piece.
            EXPECT_GE(first.largest(), size_t(c.print.width() * c.print.height() * 4)) << "the first picture is made";
        }
        constexpr int kPictures = 5;
        // The fake's and the fixture's own notes of each grab and picture.
        desktop->requests.reserve(desktop->requests.size() + kPictures);
        // Room is made before the counter starts, or the growth of these vectors would be counted
        // as the manager's allocations.
        pictures.reserve(pictures.size() + kPictures);
        const AllocationCounter allocations;
        for (int i = 0; i < kPictures; ++i)
            manager->sendScreenImage();
        EXPECT_EQ(allocations.count(), 0) << "largest " << allocations.largest() << " bytes";
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(elsewhere, 0);

        keep = true;
        manager->sendScreenImage();
        keep = false;
        manager->sendScreenImage();
        EXPECT_EQ(elsewhere, 0) << "the desktop unchanged: the same picture, not made again";
        // The desktop read anew, though it shows the same.
        desktop->shared.bits();
        // Calling bits() on a non-const QImage changes its cache key though not its pixels, so the
        // desktop counts as new and the picture is made again. The old buffer is still shared with
        // kept, so the new picture lands at another address.
        manager->sendScreenImage();
        EXPECT_EQ(elsewhere, 1) << "the picture after a kept one";
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(wrong, 0);
        // The slot refers to variables of this round of the loop, so it must be gone before they
        // are.
        QObject::disconnect(connection);
    }
}

TEST_F(LedScreenManagerTest, TheFrameTimerTicksOnItsOwn)
{
    // The deadline bounds the wait, so a timer that never fires fails the check below instead of
    // hanging the test.
    QDeadlineTimer deadline(hangDeadlineMs());
    while (pictures.size() < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // More than three may arrive, since one round of event processing can deliver several ticks.
    EXPECT_GE(pictures.size(), 3u);
    EXPECT_EQ(manager->frameTimerWait(), 40) << "no clock time passed in the ticks";
}

} // namespace
