#include "ReplySupervisor.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The waits are far enough apart for a clock to tell them: a silent card costs five waits of 40
// ms, 200 ms in all, an acknowledged save with 10 cards (10 + 2) * 50 = 600 ms, and an
// acknowledged long command 1000 ms.
const SupervisorPeriods fast{40, 1000, 50};

// Qt's coarse timers may fire up to 5 % early.
qint64 atLeast(int ms)
{
    // Leaves 10 %, so a wait of 600 ms passes from 540 ms on, still well above the 200 ms of a
    // frame that is re-sent and given up on.
    return ms * 9 / 10;
}

// Opens the protected quiet mode to the tests and takes the short periods by default; with the
// normal ones each silent answer would cost 20 seconds.
class Supervisor : public ReplySupervisor {
public:
    explicit Supervisor(const SupervisorPeriods& periods = fast)
        : ReplySupervisor(periods)
    {
    }
    using ReplySupervisor::setQuietMode;
};

// Stands in for the port object: writes the frame asked for and reports it.
struct Port {
    // No bytes are kept: the lengths alone place the frames, each starting where the one before it
    // ends.
    struct Frame {
        int cmd;
        int mode;
        int length;
    };

    explicit Port(ReplySupervisor& s, std::vector<Frame> frames)
        : supervisor(s)
        , batch(std::move(frames))
    {
        // The lambda holds this, so a port must stay where it was built and must not be copied.
        connection = QObject::connect(&supervisor, &ReplySupervisor::signalSendPagea,
                                      [this](int start, int mode) { send(start, mode); });
    }
    // Some tests use one supervisor with several ports in turn. Without this, the next request
    // would also reach the port already destroyed.
    ~Port() { QObject::disconnect(connection); }

    void send(int start, int mode)
    {
        // Noted before the frame is looked up, so the request behind the last frame shows in the
        // list too.
        written.push_back(start);
        int offset = 0;
        for (const Frame& f : batch) {
            if (offset == start) {
                // The frame goes out to every card (0x0F), and as no cards are listed here, an
                // answer from any card address counts for it. With mode 0 it is noted as written
                // but not supervised.
                if (mode)
                    supervisor.slotStartTime(start, f.length, 10000, f.cmd, f.mode, 0x0F);
                return;
            }
            offset += f.length;
        }
        // No frame starts at this offset, which is how the batch ends.
        supervisor.slotReceFinish();
    }

    ReplySupervisor& supervisor;
    std::vector<Frame> batch;
    std::vector<int> written;
    QMetaObject::Connection connection;
};

class ReplySupervisorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
    }
};

TEST_F(ReplySupervisorTest, BatchMovesOnOneFramePerAnswerAndFinishes)
{
    Supervisor s;
    Port port(s, {{0x85, 1, 12}, {0x86, 0, 20}, {0x87, 0, 30}});
    QSignalSpy finished(&s, &ReplySupervisor::signalProcessFinished);
    QSignalSpy progress(&s, &ReplySupervisor::signalProcessRatio);
    port.send(0, 1);
    for (const auto& f : port.batch) {
        ASSERT_TRUE(s.isSupervising());
        s.slotReceEnter(f.cmd, 0, 11, 0x03);
    }
    // Each answer asks for the offset behind its frame: 0 + 12 = 12, 12 + 20 = 32, 32 + 30 = 62.
    // Nothing starts at 62, so the batch finishes there.
    EXPECT_EQ(port.written, (std::vector<int>{0, 12, 32, 62}));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(progress.count(), 3);
    EXPECT_FALSE(s.isSupervising());
}

TEST_F(ReplySupervisorTest, SilentCardGetsFourResendsThenTheErrorAndTheBatchEnds)
{
    Supervisor s;
    Port port(s, {{0x85, 1, 12}});
    // Two spies would give the counts but not which signal came first, so both handlers write to
    // one list.
    QStringList order;
    QObject::connect(&s, &ReplySupervisor::signalSendErr, [&order] { order << "error"; });
    QObject::connect(&s, &ReplySupervisor::signalProcessFinished, [&order] { order << "finished"; });
    QSignalSpy error(&s, &ReplySupervisor::signalSendErr);
    QSignalSpy told(&s, &ReplySupervisor::signalInformation);
    port.send(0, 1);
    // The wait returns only when control is back in its event loop, so what the supervisor emits
    // right after the error has arrived by then.
    ASSERT_TRUE(error.wait(hangDeadlineMs()));
    // The first sending and kMaxResends = 4 repeats make five entries.
    EXPECT_EQ(port.written, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(error.at(0).at(0).toInt(), 0x85);
    EXPECT_EQ(order, QStringList({"error", "finished"})) << "whoever shows the progress stops waiting";
    EXPECT_EQ(told.count(), 0) << "only a failed send is told here";
    EXPECT_FALSE(s.isSupervising());
}

TEST_F(ReplySupervisorTest, AbandonedBatchEndsAsFailedAtOnceWithoutAMessage)
{
    Supervisor s;
    Port port(s, {{0x8E, 1, 12}});
    QSignalSpy error(&s, &ReplySupervisor::signalSendErr);
    QSignalSpy finished(&s, &ReplySupervisor::signalProcessFinished);
    QSignalSpy told(&s, &ReplySupervisor::signalInformation);
    // With no batch out, the reason comes back unchanged and no signal follows.
    EXPECT_EQ(s.abandon("gone"), "gone") << "the link tells why";
    EXPECT_EQ(error.count() + finished.count(), 0) << "nothing supervised, nothing to end";
    port.send(0, 1);
    s.abandon("gone");
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toInt(), 0x8E);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(told.count(), 0) << "the link tells why";
    EXPECT_FALSE(s.isSupervising());
    EXPECT_EQ(port.written, (std::vector<int>{0}));
}

TEST_F(ReplySupervisorTest, AcknowledgedSaveWaitsPerCardAndIsNotResent)
{
    Supervisor s;
    s.setUnitBoxCount(10);
    Port port(s, {{0x8F, 0, 12}});
    QSignalSpy error(&s, &ReplySupervisor::signalSendErr);
    port.send(0, 1);
    QElapsedTimer clock;
    clock.start();
    // From here the wait is (10 + 2) * 50 = 600 ms in place of 40 ms. When it runs out the batch
    // is given up on at once, so the offset list keeps its single entry.
    s.slotReceEnter(0x98, 0x8F, 11, 0x00);
    ASSERT_TRUE(error.wait(hangDeadlineMs()));
    EXPECT_GE(clock.elapsed(), atLeast((10 + 2) * fast.perCardMs));
    EXPECT_EQ(port.written, (std::vector<int>{0}));
}

TEST_F(ReplySupervisorTest, AcknowledgedLongCommandWaitsLonger)
{
    Supervisor s;
    Port port(s, {{0x8E, 0, 12}});
    QSignalSpy error(&s, &ReplySupervisor::signalSendErr);
    QSignalSpy told(&s, &ReplySupervisor::signalInformation);
    QSignalSpy handed(&s, &ReplySupervisor::signalBatchFailed);
    s.setQuietMode(true);
    port.send(0, 1);
    QElapsedTimer clock;
    clock.start();
    s.slotReceEnter(0x98, 0x8E, 11, 0x00);
    ASSERT_TRUE(error.wait(hangDeadlineMs()));
    EXPECT_GE(clock.elapsed(), atLeast(fast.longWaitMs));
    EXPECT_EQ(told.count(), 0) << "a quiet batch's caller hears of it";
    ASSERT_EQ(handed.count(), 1);
    // This is the whole account: the frame went to every card and no cards are listed, so there is
    // no silent card to name.
    EXPECT_EQ(handed.at(0).at(0).toString(), "Send Error!");
}

// A card that acknowledges names some command in the sub-code; whichever it names,
// the card has taken the frame and works on it: sending it again would start it anew.
TEST_F(ReplySupervisorTest, AnyAcknowledgementStopsTheResendsAndWaitsAsLongAsTheCommandNeeds)
{
    // The long wait is cut to 400 ms because the loop sits through it four times. It must stay
    // well above the 200 ms of an unacknowledged frame, or the check could not tell the two apart.
    const SupervisorPeriods periods{40, 400, 50};
    for (int subCode : {0x8E, 0x00, 0x81, 0xFF}) {
        SCOPED_TRACE(subCode);
        Supervisor s(periods);
        Port port(s, {{0x8E, 0, 12}});
        QSignalSpy error(&s, &ReplySupervisor::signalSendErr);
        port.send(0, 1);
        QElapsedTimer clock;
        clock.start();
        s.slotReceEnter(0x98, subCode, 11, 0x00);
        ASSERT_TRUE(error.wait(hangDeadlineMs()));
        EXPECT_GE(clock.elapsed(), atLeast(periods.longWaitMs));
        EXPECT_EQ(port.written, (std::vector<int>{0})) << "never sent again";
    }
}

TEST_F(ReplySupervisorTest, OnlyTheAnswerToTheSupervisedCommandAndCardMovesOn)
{
    Supervisor s;
    Port port(s, {{0x85, 0, 12}, {0x86, 0, 12}});
    port.send(0, 1);
    // Reports the same frame again, with the address of one card in place of the port's 0x0F,
    // under which answers from other cards would count as well.
    port.supervisor.slotStartTime(0, 12, 10000, 0x85, 0, 0x02); // addressed to card 2
    s.slotReceEnter(0x86, 0, 11, 0x02);                         // another command
    s.slotReceEnter(0x85, 0, 11, 0x03);                         // another card
    s.slotReceEnter(0x98, 0x86, 11, 0x02);                      // acknowledges another command
    EXPECT_EQ(port.written, (std::vector<int>{0}));
    // Only the low nibble names the card, so 0xF2 and 0x02 are the same sender here.
    s.slotReceEnter(0x85, 0, 11, 0xF2); // card 2 on port 15
    EXPECT_EQ(port.written, (std::vector<int>{0, 12}));
}

TEST_F(ReplySupervisorTest, WhileIdleOnlyAnAnswerToTheLastCommandAsksForTheFrameBehindIt)
{
    {
        Supervisor s;
        Port port(s, {{0x85, 0, 12}});
        // The last command starts out as 0, so comparing it with the answer's command alone would
        // take this one for a match.
        s.slotReceEnter(0x00, 0, 11, 0);
        EXPECT_TRUE(port.written.empty()) << "before any batch there is no last command";
        port.send(0, 1);
        s.slotReceEnter(0x85, 0, 11, 0);
        ASSERT_EQ(port.written, (std::vector<int>{0, 12}));
        ASSERT_FALSE(s.isSupervising());

        s.slotReceEnter(0x86, 0, 11, 0);
        s.slotReceEnter(0x98, 0x85, 11, 0);
        EXPECT_EQ(port.written, (std::vector<int>{0, 12}));
        EXPECT_FALSE(s.isSupervising()) << "an acknowledgement while idle starts no wait";
        s.slotReceEnter(0x85, 0, 11, 0);
        // The late answer asks for offset 12 a second time: the supervisor keeps the start and
        // length of the last frame after its batch has ended.
        EXPECT_EQ(port.written, (std::vector<int>{0, 12, 12}));
    }
    {
        Supervisor s;
        Port port(s, {{0x87, 0, 20}});
        QSignalSpy error(&s, &ReplySupervisor::signalSendErr);
        port.send(0, 1);
        ASSERT_TRUE(error.wait(hangDeadlineMs()));
        // The offset asked for is 0 + 20, as if the answer had come in time.
        s.slotReceEnter(0x87, 0, 11, 0);
        EXPECT_EQ(port.written.back(), 20) << "after a give-up as well";
    }
    {
        Supervisor s;
        Port port(s, {{0x8E, 0, 12}});
        port.send(0, 1);
        s.slotReceEnter(0x8E, 0, 11, 0);
        ASSERT_EQ(port.written, (std::vector<int>{0, 12}));
        s.slotReceEnter(0x8E, 0, 11, 0);
        // Checks that a forgotten command is not mistaken for command 0.
        s.slotReceEnter(0x00, 0, 11, 0);
        EXPECT_EQ(port.written, (std::vector<int>{0, 12})) << "a reported send batch leaves no last command";
    }
}

// Both answers carry the same command and sub-code and differ only in total length: one of 20
// bytes leaves the frame waiting, one of 18 bytes moves the batch on.
TEST_F(ReplySupervisorTest, ReceivingCardSearchCountsOnlyWholeAnswers)
{
    Supervisor s;
    Port port(s, {{0x81, 2, 12}});
    port.send(0, 1);
    s.slotReceEnter(0x81, 1, 20, 0);
    EXPECT_EQ(port.written.size(), 1u);
    s.slotReceEnter(0x81, 1, 18, 0);
    EXPECT_EQ(port.written.size(), 2u);
}

TEST_F(ReplySupervisorTest, FinishOfSendAndSaveIsSignalledWhenQuietAndToldOtherwise)
{
    for (bool quiet : {true, false}) {
        Supervisor s;
        s.setQuietMode(quiet);
        QSignalSpy sent(&s, &ReplySupervisor::signalSendOK);
        QSignalSpy saved(&s, &ReplySupervisor::signalSaveOK);
        QSignalSpy told(&s, &ReplySupervisor::signalInformation);
        for (int cmd : {0x8E, 0x8F}) {
            // Each command gets a port of its own on the same supervisor, so the second batch also
            // shows that the first left nothing behind: one signal of each kind when quiet, two
            // messages otherwise.
            Port port(s, {{cmd, 0, 12}});
            port.send(0, 1);
            s.slotReceEnter(cmd, 0, 11, 0);
        }
        EXPECT_EQ(sent.count(), quiet ? 1 : 0);
        EXPECT_EQ(saved.count(), quiet ? 1 : 0);
        ASSERT_EQ(told.count(), quiet ? 0 : 2);
        if (!quiet) {
            EXPECT_EQ(told.at(0).at(0).toString(), "Zerur");
            EXPECT_EQ(told.at(0).at(1).toString(), "Send Succeed!");
            EXPECT_EQ(told.at(1).at(1).toString(), "Save Succeed!");
        }
    }
}

// A card passed over on a command that does not count (a search) still missed what
// followed for it that counts: the batch's close is no success then, whoever waits
// on it, and the account names only what counts. A card that missed nothing that
// counts leaves the batch a success.
TEST_F(ReplySupervisorTest, ABatchInWhichACardMissedCommandsThatCountIsNoSuccessThoughItsCloseWasAnswered)
{
    const struct {
        const char* what;
        QList<int> missed;
        bool success;
    } rows[] = {{"a search and the send", {0x80, 0x8E}, false}, {"a search alone", {0x80}, true}};
    for (const auto& row : rows) {
        for (bool quiet : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.what << (quiet ? ", quiet" : ", the operator's"));
            Supervisor s;
            s.setQuietMode(quiet);
            QSignalSpy sent(&s, &ReplySupervisor::signalSendOK);
            QSignalSpy failed(&s, &ReplySupervisor::signalBatchFailed);
            QSignalSpy told(&s, &ReplySupervisor::signalInformation);
            Port port(s, {{0x8E, 1, 12}});
            port.send(0, 1);
            // Has to come while the batch is out and before its closing answer, since the account
            // is made up when the batch ends.
            s.missed(3, row.missed);
            s.slotReceEnter(0x8E, 0, 11, 0);
            // One batch gives exactly one report, whether as a message, a failure handed over or a
            // success signal.
            EXPECT_EQ(told.count() + failed.count() + sent.count(), 1);
            if (row.success) {
                EXPECT_TRUE(failed.isEmpty());
                EXPECT_EQ(sent.count(), quiet ? 1 : 0);
                if (!quiet)
                    EXPECT_EQ(told.value(0).value(1).toString(), "Send Succeed!");
                continue;
            }
            EXPECT_EQ(sent.count(), 0);
            const QString account = quiet ? (failed.isEmpty() ? QString() : failed.at(0).at(0).toString())
                                          : (told.isEmpty() ? QString() : told.at(0).at(1).toString());
            // The text behind the colon has to be 0x8E alone: a 0x80 listed with it would break
            // the match, which shows that the search was left out.
            EXPECT_TRUE(account.endsWith("\nNot sent to sending card 3: 0x8E")) << account.toStdString();
            EXPECT_FALSE(account.contains("Succeed")) << account.toStdString();
        }
    }
}

// Short commands queued behind the closing frame of a send go out after it: the
// batch is still the send the operator waits for. A batch that starts anew is not.
TEST_F(ReplySupervisorTest, ASendOrSaveIsReportedAlsoWithShortCommandsBehindItsClosingFrame)
{
    for (int closing : {0x8E, 0x8F}) {
        Supervisor s;
        Port port(s, {{0x8C, 0, 20}, {closing, 1, 12}, {0x91, 0, 13}, {0x92, 0, 13}});
        QSignalSpy told(&s, &ReplySupervisor::signalInformation);
        port.send(0, 1);
        for (const auto& f : port.batch)
            s.slotReceEnter(f.cmd, 0, 11, 0x03);
        // The offsets are running sums: 20, 20 + 12 = 32, 32 + 13 = 45, 45 + 13 = 58. The closing
        // frame is answered when 32 is asked for, yet the one message has to outlast two more
        // frames.
        EXPECT_EQ(port.written, (std::vector<int>{0, 20, 32, 45, 58}));
        ASSERT_EQ(told.count(), 1) << std::hex << closing;
        EXPECT_EQ(told.at(0).at(1).toString(), closing == 0x8E ? "Send Succeed!" : "Save Succeed!");
    }
    Supervisor s;
    QSignalSpy told(&s, &ReplySupervisor::signalInformation);
    {
        // This send is never answered, and its port goes while the supervisor still waits. The
        // batch that follows on the same supervisor must not inherit its closing command.
        Port send(s, {{0x8E, 1, 12}});
        send.send(0, 1);
    }
    Port brightness(s, {{0x91, 0, 13}});
    brightness.send(0, 1);
    s.slotReceEnter(0x91, 0, 11, 0x03);
    EXPECT_EQ(told.count(), 0) << "a batch begun anew is not the send it replaced";
}

TEST_F(ReplySupervisorTest, ProgressStartsOnlyForTheCommandsThatShowIt)
{
    struct Row {
        int cmd, mode;
        bool quiet, shown;
    };
    // Quiet mode hides the progress of 0x85 but not that of 0x95 in mode 1 or 0x81 in modes 2 and
    // 6. In other modes these two show none even when not quiet, and neither do 0x80 and 0x97.
    const Row rows[] = {
        {0x80, 1, false, false}, {0x97, 0, false, false}, {0x95, 1, true, true},  {0x95, 3, false, false},
        {0x81, 2, true, true},   {0x81, 6, true, true},   {0x81, 0, false, false}, {0x85, 0, false, true},
        {0x85, 0, true, false},
    };
    for (const Row& row : rows) {
        Supervisor s;
        s.setQuietMode(row.quiet);
        QSignalSpy progress(&s, &ReplySupervisor::signalProcessRatio);
        // Called without a port, as the first ratio is emitted within this call and no answer is
        // needed.
        s.slotStartTime(0, 12, 10000, row.cmd, row.mode, 0x0F);
        EXPECT_EQ(progress.count(), row.shown ? 1 : 0) << std::hex << row.cmd << " mode " << row.mode;
    }
}

} // namespace
