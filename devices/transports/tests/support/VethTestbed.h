#pragma once

#include <QHostAddress>
#include <QString>

// Two network namespaces joined by a veth pair, made for one test and removed
// with it: "local" is where the code under test runs, "peer" where a simulated
// device answers. Both ends carry an IPv4 address of one /24 network, so
// broadcasts and unicasts stay between the two namespaces and never reach a
// real network. Needs root (CAP_NET_ADMIN) and the ip tool.
class VethTestbed {
public:
    // Why the testbed cannot be made here (empty when it can): not root, no ip tool.
    static QString unavailableReason();

    VethTestbed();
    ~VethTestbed();
    VethTestbed(const VethTestbed&) = delete;
    VethTestbed& operator=(const VethTestbed&) = delete;

    // False when a setup step failed; error() tells which.
    bool isUp() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QString localNamespace() const { return m_localNs; }
    QString peerNamespace() const { return m_peerNs; }
    QString localInterface() const { return m_localIf; }
    QString peerInterface() const { return m_peerIf; }
    QHostAddress localAddress() const { return QHostAddress(QStringLiteral("192.0.2.1")); }
    QHostAddress peerAddress() const { return QHostAddress(QStringLiteral("192.0.2.2")); }
    QHostAddress broadcastAddress() const { return QHostAddress(QStringLiteral("192.0.2.255")); }
    // Gives the peer's interface one more address of the network, for a second device there.
    bool addPeerAddress(const QHostAddress& address);

    // One more veth pair between the two namespaces, without addresses: a second
    // adapter in the local namespace, made after (and so listed after) the first.
    // Its local end's name, its peer end's in peerInterface; empty when it failed.
    QString addPair(QString* peerInterface);
    // Has the kernel deliver what a local end sends to its peer end in a kernel
    // thread of the peer's, as a real adapter's receive runs apart from the
    // sender: by default a veth delivers it, the far end's capture included, in
    // the sender's own send(). Turns GRO on at the peer end, whose NAPI then
    // takes the frames, runs that NAPI threaded, and turns TSO off at the local
    // end, which veth asks of a packet socket's frames before it hands them over.
    bool receiveApart(const QString& localInterface, const QString& peerInterface);
    // Sets an interface of the local namespace up or down: its link lost or back.
    bool setLocalLink(const QString& interfaceName, bool up);
    // Removes an interface of the local namespace, and with it its peer end.
    bool removeLocalLink(const QString& interfaceName);

private:
    bool run(const QStringList& arguments, QByteArray* output = nullptr);
    bool setFeature(const QString& ns, const QString& interfaceName, quint32 command, bool on);
    bool waitUntilRunning(const QString& ns, const QString& interfaceName);

    QString m_localNs;
    QString m_peerNs;
    QString m_localIf;
    QString m_peerIf;
    QString m_error;
    int m_pairs = 1;
};
