/*
 * Runs the real link over a local socket, with the test in the player's place: it listens as
 * LedScreenServer, the link connects, and records written on the player's end come out as calls on
 * a RecordingTarget, while replies return over the same socket. The link is a single instance for
 * the whole process and its command target is static, so each test that makes a link also destroys
 * it and clears the target. Two tests need no player: one for a link never connected, one for the
 * command and reply tables.
 */
#include "InterprocessCommunication.h"
#include "LocalServer.h"
#include "PlayerLinkFrame.h"

#include "TestApplication.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Notes each command as text, e.g. "theme 1".
class RecordingTarget : public PlayerCommandTarget {
public:
    QStringList calls;
    // What workingMode() answers; it comes back in byte 1 of the working mode reply and byte 42 of
    // the version reply.
    int mode = 13;

    void readScreenSize(int left, int top) override { note("print", left, top); }
    void readLanguage(int language) override { note("language", language); }
    void readTheme(int theme) override { note("theme", theme); }
    void readSavePath(const QString& path) override { calls << "save " + path; }
    void readOpenUI(int request) override { note("ui", request); }
    void readLoadPath(const QString& path) override { calls << "load " + path; }
    void readLoadArrPath(const QString& path) override { calls << "arrangement " + path; }
    void readClusterManage(const QList<ClusterScreenInfo>& screens) override { note("cluster", screens.size()); }
    void readClusterManagePath(const QString& folder) override { calls << "project " + folder; }
    void readOpenDevice(int value) override { note("open", value); }
    void readCloseDevice(int value) override { note("close", value); }
    void readBrightness(int value) override { note("brightness", value); }
    void readRaveradPlayMode(int mode, const QRect& area) override
    {
        note("raw", mode, area.x(), area.y(), area.width(), area.height());
    }
    void readScreenTest(int kind, const QList<QRect>& rects) override { note("test", kind, rects.size()); }
    int workingMode() const override { return mode; }

private:
    // Appends each value as a decimal number and joins all with spaces: note("print", 10, 32)
    // records "print 10 32".
    template <typename... Values>
    void note(const QString& what, Values... values)
    {
        QStringList parts{what};
        (parts << ... << QString::number(values));
        calls << parts.join(' ');
    }
};

namespace {

// Payload bytes go in from byte 1 in the order given, so a two-byte value is written as low, high;
// the rest stays zero.
QByteArray frame(quint8 code, std::initializer_list<quint8> payload = {})
{
    QByteArray bytes(PlayerLinkFrame::kSize, '\0');
    bytes[0] = static_cast<char>(code);
    int at = 1;
    for (quint8 b : payload)
        bytes[at++] = static_cast<char>(b);
    return bytes;
}

// Overwrites as many bytes as the path has, so the record keeps its size as long as the path fits
// after the code. The zeros left behind it end the path.
QByteArray pathFrame(quint8 code, const QByteArray& path)
{
    QByteArray bytes = frame(code);
    bytes.replace(1, path.size(), path);
    return bytes;
}

} // namespace

// Gives each test a connected pair: link is the program's end, player the test's end of the same
// connection.
class PlayerLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(runtime.isValid());
        // Must come before listenOn and waitForServer: the socket's place follows from this
        // folder, and a fresh one keeps the test apart from a server already running for the user.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        ASSERT_TRUE(server.listenOn("LedScreenServer"));
        // Set before the link exists, so that no command can arrive without a receiver.
        InterprocessCommunication::setCommandTarget(&target);
        link = InterprocessCommunication::instance();
        link->waitForServer();
        ASSERT_TRUE(waitUntil([this] { return server.hasPendingConnections(); }));
        player = server.nextPendingConnection();
    }
    void TearDown() override
    {
        // The link goes before its target is cleared, and the target, a member of the fixture,
        // outlives both steps. This also runs after a test in which the link has already ended by
        // itself.
        InterprocessCommunication::destroyInstance();
        InterprocessCommunication::setCommandTarget(nullptr);
    }

    // Sends bytes as the player and waits until the target has n calls.
    bool play(const QByteArray& bytes, int calls)
    {
        // The count is the total since the test began, not the number of new calls.
        player->write(bytes);
        player->flush();
        return waitUntil([this, calls] { return target.calls.size() >= calls; });
    }

    // Takes exactly one record and leaves later bytes for the next call; empty when no full record
    // came in time.
    QByteArray reply()
    {
        if (!waitUntil([this] { return player->bytesAvailable() >= PlayerLinkFrame::kSize; }))
            return {};
        return player->read(PlayerLinkFrame::kSize);
    }

    QTemporaryDir runtime;
    localsocket::LocalServer server;
    RecordingTarget target;
    // Turns null when the link object is deleted, which is how a test sees that the link has ended
    // by itself.
    QPointer<InterprocessCommunication> link;
    QLocalSocket* player = nullptr;
};

TEST_F(PlayerLinkTest, EachCommandReachesItsOperation)
{
    // Values are low byte first: {10, 0, 0x20, 0} gives 10 and 32. The theme's 0x0801 arrives as
    // 1, since values keep eleven bits. For "cluster" and "test" the number of screens or
    // rectangles is noted, not their contents.
    const struct {
        QByteArray bytes;
        QString call;
    } cases[] = {
        {frame(0x11, {10, 0, 0x20, 0}), "print 10 32"},
        {frame(0x12, {2, 0}), "language 2"},
        {frame(0x13, {0x01, 0x08}), "theme 1"},
        {pathFrame(0x14, "/home/u/save"), "save /home/u/save"},
        {frame(0x15, {4, 0}), "ui 4"},
        {pathFrame(0x16, "/home/u/ledconfig.kvprj"), "load /home/u/ledconfig.kvprj"},
        {pathFrame(0x17, "/home/u/arr"), "arrangement /home/u/arr"},
        {frame(0x18, {1, 'A'}), "cluster 1"},
        {pathFrame(0x19, "/home/u/project"), "project /home/u/project"},
        {frame(0x1C, {1, 0}), "open 1"},
        {frame(0x1D, {0, 0}), "close 0"},
        {frame(0x1E, {200, 0}), "brightness 200"},
        {frame(0x1F, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0}), "raw 1 2 3 4 5"},
        {frame(0x20, {3, 0, 2, 0}), "test 3 2"},
    };
    for (const auto& c : cases) {
        // Calls add up over the cases, so each one waits for one more than before and checks the
        // last.
        const int before = target.calls.size();
        ASSERT_TRUE(play(c.bytes, before + 1)) << c.call.toStdString();
        EXPECT_EQ(target.calls.last(), c.call);
    }
}

TEST_F(PlayerLinkTest, UnknownCodesAreDroppedAndTheRecordsAfterThemHandled)
{
    QByteArray bytes;
    for (quint8 code : {0x1A, 0x1B, 0x24, 0x00})
        bytes += frame(code, {1, 0});
    // A request for the working mode, sent last: records are handled in order, so its answer shows
    // that the four before it have been passed over, and the empty call list can be checked
    // without a further wait.
    bytes += frame(0x21);
    player->write(bytes);
    const QByteArray answer = reply();
    ASSERT_EQ(answer, PlayerLinkFrame::workingModeReply(13));
    EXPECT_TRUE(target.calls.isEmpty());
}

TEST_F(PlayerLinkTest, ARecordSplitInTwoWritesIsHandledOnce)
{
    const QByteArray bytes = frame(0x12, {1, 0});
    player->write(bytes.left(60));
    player->flush();
    // Lets the link meet the first 60 bytes alone; it has to keep them until the other 68 arrive.
    QCoreApplication::processEvents();
    ASSERT_TRUE(play(bytes.mid(60), 1));
    // A whole record afterwards shows that the link is still in step: bytes left over or lost
    // would shift its code.
    ASSERT_TRUE(play(frame(0x13, {2, 0}), 2));
    EXPECT_EQ(target.calls, (QStringList{"language 1", "theme 2"}));
}

TEST_F(PlayerLinkTest, VersionRequestIsAnswered)
{
    // Changed after the link was made, so the reply has to carry the target's present mode, not
    // the earlier 13.
    target.mode = 2;
    player->write(frame(0x22));
    const QByteArray answer = reply();
    ASSERT_EQ(answer.size(), 128);
    EXPECT_EQ(answer.mid(1, 9), "5.01.10T1");
    EXPECT_EQ(answer[10], 0);
    EXPECT_EQ(answer[42], 2);
}

TEST_F(PlayerLinkTest, RelativeOrClimbingPathsAreRefused)
{
    // The acceptable language command comes last, so once it is noted both paths have been dealt
    // with, and it must be the sole call.
    player->write(pathFrame(0x16, "ledconfig.kvprj") + pathFrame(0x19, "/home/u/../../etc") +
                  frame(0x12, {0, 0}));
    ASSERT_TRUE(waitUntil([this] { return !target.calls.isEmpty(); }));
    EXPECT_EQ(target.calls, QStringList{"language 0"});
}

TEST_F(PlayerLinkTest, AfterThePlayerLeavesTheLinkEndsAndSendersSendNothing)
{
    player->disconnectFromServer();
    ASSERT_TRUE(waitUntil([this] { return link.isNull(); }));
    EXPECT_FALSE(InterprocessCommunication::exists());
    // These are static and now have no instance to write to; the test passes if they simply
    // return.
    InterprocessCommunication::sendWorkingMode();
    InterprocessCommunication::sendTestFinished();
    InterprocessCommunication::sendVersion();
}

namespace {
// At namespace scope because Qt takes a plain function as message handler, which cannot capture a
// local list.
QStringList warnings;
void noteWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << text;
}
} // namespace

// The windowed program makes the link but never connects it: what its senders
// write reaches no one and is not reported either.
TEST(PlayerLinkUnlinkedTest, SendersOfALinkNeverConnectedStayQuiet)
{
    ensureApplication();
    RecordingTarget target;
    InterprocessCommunication::setCommandTarget(&target);
    // Makes the link without waitForServer, so it has no connection when the senders run.
    InterprocessCommunication::instance();
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(noteWarning);
    InterprocessCommunication::sendWorkingMode();
    InterprocessCommunication::sendVersion();
    InterprocessCommunication::sendTestFinished();
    // Put back before the clean-up and the check, so that messages from there on are not
    // collected.
    qInstallMessageHandler(previous);
    InterprocessCommunication::destroyInstance();
    InterprocessCommunication::setCommandTarget(nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST(PlayerLinkTableTest, TablesHoldTheirEntriesAndEndWithAnEmptyOne)
{
    int count = 0;
    const InterprocessCommunication::Command* entry = InterprocessCommunication::commandTable();
    // The entry without a handler ends the table. The loop stops on it, so the checks after the
    // count look at that closing entry.
    for (; entry->handler; ++entry, ++count)
        EXPECT_EQ(entry->reserved, 0);
    EXPECT_EQ(count, 17);
    EXPECT_TRUE(entry->name.isEmpty());
    EXPECT_EQ(entry->code, 0);
    // The same codes that open the working mode and version replies, in this order.
    EXPECT_EQ(InterprocessCommunication::replyTable()[0].code, 0xA0);
    EXPECT_EQ(InterprocessCommunication::replyTable()[1].code, 0xAA);
}
