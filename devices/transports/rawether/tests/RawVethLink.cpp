/*
 * Builds the link in the constructor, step by step: IPv6 goes off on both ends, the speed file is
 * written, the peer socket opens, and the thread moves into the local namespace. The first step
 * that fails leaves its reason in m_error or m_unavailable and ends the construction, so m_peer
 * may still be null: callers check both reasons before they use peer().
 */
#include "RawVethLink.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>

namespace {

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

RawVethLink::RawVethLink()
    : m_unavailable(VethTestbed::unavailableReason())
{
    if (!m_unavailable.isEmpty())
        return;
    if (!m_bed.isUp()) {
        m_error = m_bed.error();
        return;
    }
    // Comes before the peer socket opens, so that IPv6 frames sent on bringing the link up are not
    // captured.
    if (!silenceIpv6(m_bed.peerNamespace(), m_bed.peerInterface())
        || !silenceIpv6(m_bed.localNamespace(), m_bed.localInterface()) || !prepareSysfs())
        return;
    {
        // A socket keeps the namespace it was created in, so the scope can end right after.
        NetnsScope inPeer(m_bed.peerNamespace());
        m_peer = std::make_unique<PacketSocket>(m_bed.peerInterface());
    }
    if (!m_peer->isOpen()) {
        m_error = QStringLiteral("peer socket: ") + m_peer->error();
        return;
    }
    m_inLocal = std::make_unique<NetnsScope>(m_bed.localNamespace());
    if (!m_inLocal->entered()) {
        m_error = QStringLiteral("cannot enter the local namespace");
        return;
    }
    const QString mac = QNetworkInterface::interfaceFromName(m_bed.localInterface()).hardwareAddress();
    // Twelve hex digits without their colons become the six raw bytes a frame header carries.
    m_localAddress = QByteArray::fromHex(mac.toLatin1().replace(':', ""));
}

bool RawVethLink::receiveApart()
{
    if (m_bed.receiveApart(m_bed.localInterface(), m_bed.peerInterface()))
        return true;
    m_error = m_bed.error();
    return false;
}

bool RawVethLink::silenceIpv6(const QString& namespaceName, const QString& interfaceName)
{
    // /proc/sys/net follows the namespace of the thread that opens it.
    NetnsScope scope(namespaceName);
    const QString base = QStringLiteral("/proc/sys/net/ipv6/conf/");
    // Only looked up once entered, since otherwise the path would show another namespace's
    // settings.
    if (scope.entered() && !QFile::exists(base))
        return true; // no IPv6 in this kernel
    if (scope.entered() && writeFile(base + QStringLiteral("all/disable_ipv6"), "1")
        && writeFile(base + interfaceName + QStringLiteral("/disable_ipv6"), "1"))
        return true;
    m_error = QStringLiteral("cannot switch IPv6 off in ") + namespaceName;
    return false;
}

bool RawVethLink::prepareSysfs()
{
    const QString folder = m_sysfs.path() + QLatin1Char('/') + m_bed.localInterface();
    if (m_sysfs.isValid() && QDir().mkpath(folder) && writeFile(folder + QStringLiteral("/speed"), "10000\n"))
        return true;
    m_error = QStringLiteral("cannot write the speed file");
    return false;
}
