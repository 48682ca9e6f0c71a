/*
 * Checks the testbed itself: that the local namespace is isolated, that UDP broadcasts and answers
 * cross the link, and that raw frames survive the threaded receive path. Each test gets a fresh
 * pair from the fixture. Sockets are opened inside a short NetnsScope and used after it ends,
 * which lets one thread hold both ends of the link.
 */
#include "NetnsScope.h"
#include "PacketSocket.h"
#include "VethFixture.h"
#include "WaitUntil.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

using VethTestbedTest = VethFixture;

TEST_F(VethTestbedTest, LocalNamespaceSeesOnlyLoopbackAndItsVethEnd)
{
    NetnsScope inLocal(bed->localNamespace());
    ASSERT_TRUE(inLocal.entered());
    QStringList names;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces())
        names << nic.name();
    // Interfaces are listed in no order the test relies on; sorted, "lo" comes before the "ovl"
    // name.
    names.sort();
    EXPECT_EQ(names.join(',').toStdString(), ("lo," + bed->localInterface()).toStdString());
}

TEST_F(VethTestbedTest, BroadcastFromLocalReachesPeerAndAnswerComesBack)
{
    QUdpSocket peer;
    {
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
        // QUdpSocket makes its native socket when it binds, not when it is constructed, so it is
        // the bind that has to happen inside the scope.
        ASSERT_TRUE(peer.bind(QHostAddress::AnyIPv4, 40000));
    }
    QUdpSocket local;
    {
        NetnsScope inLocal(bed->localNamespace());
        ASSERT_TRUE(local.bind(QHostAddress::AnyIPv4, 40001));
    }

    QSignalSpy peerGot(&peer, &QUdpSocket::readyRead);
    ASSERT_EQ(local.writeDatagram("ping", bed->broadcastAddress(), 40000), 4);
    ASSERT_TRUE(peerGot.wait(hangDeadlineMs()));
    QHostAddress sender;
    char buffer[16] = {};
    ASSERT_EQ(peer.readDatagram(buffer, sizeof buffer, &sender), 4);
    // The sender's address proves which side the datagram came from, and the answer below goes
    // back to it.
    EXPECT_EQ(sender, bed->localAddress());

    QSignalSpy localGot(&local, &QUdpSocket::readyRead);
    ASSERT_EQ(peer.writeDatagram("pong", sender, 40001), 4);
    ASSERT_TRUE(localGot.wait(hangDeadlineMs()));
    ASSERT_EQ(local.readDatagram(buffer, sizeof buffer), 4);
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("pong"));
}

// With the peer's receive in a kernel thread of its own, raw frames still all
// arrive, whole and in the order they left, as a capture of a picture's rows needs.
TEST_F(VethTestbedTest, FramesSentWithThePeersReceiveApartAllArriveInOrder)
{
    ASSERT_TRUE(bed->receiveApart(bed->localInterface(), bed->peerInterface())) << bed->error().toStdString();
    // PacketSocket opens its socket in the constructor, so it is built inside the scope and held
    // by pointer to outlive it.
    std::unique_ptr<PacketSocket> peer;
    {
        NetnsScope inPeer(bed->peerNamespace());
        peer = std::make_unique<PacketSocket>(bed->peerInterface());
    }
    std::unique_ptr<PacketSocket> local;
    {
        NetnsScope inLocal(bed->localNamespace());
        local = std::make_unique<PacketSocket>(bed->localInterface());
    }
    ASSERT_TRUE(peer->isOpen() && local->isOpen()) << peer->error().toStdString() << local->error().toStdString();
    constexpr int kFrames = 600;
    QByteArray frame(974, '\x5a');
    // Broadcast destination in bytes 0 to 5, and below it EtherType 0x88B5, set aside for local
    // experiments, in bytes 12 and 13 to tell test frames from other traffic.
    frame.replace(0, 6, QByteArray(6, '\xff'));
    frame[12] = '\x88';
    frame[13] = '\xb5';
    for (int i = 0; i < kFrames; ++i) {
        // The frame number goes in low byte first, as 600 frames don't fit one byte: frame 599
        // carries 57 02, read back as 0x57 | 0x02 << 8.
        frame[14] = char(i & 0xff);
        frame[15] = char(i >> 8);
        // All frames leave before the first is read, so the peer's receive buffer must hold about
        // 584 kB of frame data.
        ASSERT_TRUE(local->send(frame)) << i;
    }
    int next = 0;
    while (next < kFrames) {
        const QByteArray got = peer->receive(hangDeadlineMs());
        ASSERT_FALSE(got.isEmpty()) << "frame " << next << " never came";
        if (got.size() != frame.size() || got.mid(12, 2) != frame.mid(12, 2))
            continue; // the kernel's own traffic on the link
        // Comparing with the next expected number catches a lost, repeated or reordered frame at
        // once.
        ASSERT_EQ(uchar(got[14]) | uchar(got[15]) << 8, next);
        ++next;
    }
}

} // namespace
