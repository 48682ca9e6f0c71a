/*
 * Sends frames of known lengths from the peer end to a running receive thread, records its two
 * signals in one list to check their order, then compares a buffer's content with the last frame.
 */
#include "AdapterOnVethTest.h"
#include "RecvPackageThread.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The receive thread on a veth pair in a namespace of the test's own.
class RecvPackageThreadTest : public AdapterOnVethTest {
protected:
    // The length counts the 14 header bytes, destination address first, so 200 leaves 186 bytes of
    // fill; it must be at least 14.
    QByteArray frameFromPeer(int length, char fill)
    {
        QByteArray frame = link.localAddress() + link.peer().hardwareAddress() + QByteArray::fromHex("88b5");
        return frame.append(QByteArray(length - frame.size(), fill));
    }
};

TEST_F(RecvPackageThreadTest, EveryFrameIsSignalledWithItsBufferThenAcknowledged)
{
    RecvPackageThread thread(adapter);
    std::vector<QList<int>> signalled; // {0 frame / 1 ack, first argument, second argument}
    QObject::connect(&thread, &RecvPackageThread::sendFrameSignal,
                     [&](int length, int buffer) { signalled.push_back({0, length, buffer}); });
    QObject::connect(&thread, &RecvPackageThread::sendFrameAckSignal,
                     [&](int a, int b) { signalled.push_back({1, a, b}); });
    thread.start();
    for (int length : {200, 300, 400})
        ASSERT_TRUE(link.peer().send(frameFromPeer(length, 'f')));
    ASSERT_TRUE(processEventsUntil([&] { return signalled.size() >= 6; }));
    thread.stop();
    // The buffer number alternates 0, 1, 0, so the third frame replaces the first, and the copy
    // below must hold its 400 bytes.
    const std::vector<QList<int>> expected{{0, 200, 0}, {1, 0, 0}, {0, 300, 1}, {1, 0, 0}, {0, 400, 0}, {1, 0, 0}};
    EXPECT_EQ(signalled, expected);
    QByteArray copied(400, '\0');
    thread.buffers().copyA(reinterpret_cast<uchar*>(copied.data()), 400, true);
    EXPECT_EQ(copied, frameFromPeer(400, 'f'));
}

} // namespace
