#include "NetnsScope.h"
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
    names.sort();
    EXPECT_EQ(names.join(',').toStdString(), ("lo," + bed->localInterface()).toStdString());
}

TEST_F(VethTestbedTest, BroadcastFromLocalReachesPeerAndAnswerComesBack)
{
    QUdpSocket peer;
    {
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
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
    EXPECT_EQ(sender, bed->localAddress());

    QSignalSpy localGot(&local, &QUdpSocket::readyRead);
    ASSERT_EQ(peer.writeDatagram("pong", sender, 40001), 4);
    ASSERT_TRUE(localGot.wait(hangDeadlineMs()));
    ASSERT_EQ(local.readDatagram(buffer, sizeof buffer), 4);
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("pong"));
}

} // namespace
