#pragma once

#include "NetnsScope.h"
#include "PacketSocket.h"
#include "VethTestbed.h"

#include <QTemporaryDir>

#include <memory>

// A quiet raw-Ethernet link for one test: the code under test runs in the local
// namespace (the calling thread stays there until the link is destroyed) and
// the peer socket listens on the other end of the veth pair. IPv6 is switched
// off on both ends so that only the test's own frames cross the link.
class RawVethLink {
public:
    RawVethLink();

    // Empty when the link is up, else why not (a non-root run is a reason to skip).
    QString unavailableReason() const { return m_unavailable; }
    QString error() const { return m_error; }

    QString localInterface() const { return m_bed.localInterface(); }
    PacketSocket& peer() { return *m_peer; }
    QByteArray localAddress() const { return m_localAddress; }
    // Has the peer end receive in a kernel thread of its own, as a real adapter
    // completes its frames apart from the sender; false, with error(), when not.
    bool receiveApart();
    // A sysfs-like folder that gives the local interface a 10 Gbit/s link.
    QString sysfsRoot() const { return m_sysfs.path(); }

private:
    bool silenceIpv6(const QString& namespaceName, const QString& interfaceName);
    bool prepareSysfs();

    QString m_unavailable;
    QString m_error;
    VethTestbed m_bed;
    QTemporaryDir m_sysfs;
    std::unique_ptr<PacketSocket> m_peer;
    std::unique_ptr<NetnsScope> m_inLocal;
    QByteArray m_localAddress;
};
