/*
 * Builds and removes the two joined namespaces by running the ip tool as a child process, and
 * falls back on ioctls and /sys for what that tool isn't used for here. The constructor chains the
 * setup commands, and the helpers that fail record the reason in m_error, which isUp reads.
 * Nothing clears m_error, so a failure in a later call turns isUp false as well. Calls block until
 * the tool ends or the hang deadline passes.
 */
#include "VethTestbed.h"
#include "NetnsScope.h"
#include "WaitUntil.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// Tells apart the testbeds of one process; the process id in the tag tells apart processes running
// at the same time.
QAtomicInt testbedCounter;

QString ipTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("ip"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

} // namespace

QString VethTestbed::unavailableReason()
{
    if (geteuid() != 0)
        return QStringLiteral("network namespaces need root");
    if (ipTool().isEmpty())
        return QStringLiteral("the ip tool (iproute2) is missing");
    return {};
}

VethTestbed::VethTestbed()
{
    // Unique per process and testbed, short enough for interface names (15 chars).
    const QString tag = QStringLiteral("%1x%2").arg(getpid()).arg(testbedCounter.fetchAndAddRelaxed(1));
    m_localNs = QStringLiteral("orvexa-%1-local").arg(tag);
    m_peerNs = QStringLiteral("orvexa-%1-peer").arg(tag);
    // The tag has to leave room for the suffix addPair appends: process 12345 with counter 0 gives
    // ovl12345x0, and its first extra pair ovl12345x0b1, 12 characters.
    m_localIf = QStringLiteral("ovl%1").arg(tag);
    m_peerIf = QStringLiteral("ovp%1").arg(tag);

    const QString reason = unavailableReason();
    if (!reason.isEmpty()) {
        m_error = reason;
        return;
    }
    const QString net = QStringLiteral("/24");
    // The chain stops at the first step that fails, and its value can be dropped because that step
    // has already set m_error. Namespaces come first since the link command places an end in each.
    // Both ends are set up before either is waited for, as a veth end has no carrier while its
    // partner is down. "brd +" derives the broadcast address from the prefix, here 192.0.2.255.
    run({"netns", "add", m_localNs}) && run({"netns", "add", m_peerNs})
        && run({"link", "add", m_localIf, "netns", m_localNs, "type", "veth", "peer", "name", m_peerIf,
                "netns", m_peerNs})
        && run({"-n", m_localNs, "addr", "add", localAddress().toString() + net, "brd", "+", "dev", m_localIf})
        && run({"-n", m_peerNs, "addr", "add", peerAddress().toString() + net, "brd", "+", "dev", m_peerIf})
        && run({"-n", m_localNs, "link", "set", "lo", "up"}) && run({"-n", m_peerNs, "link", "set", "lo", "up"})
        && run({"-n", m_localNs, "link", "set", m_localIf, "up"})
        && run({"-n", m_peerNs, "link", "set", m_peerIf, "up"}) && waitUntilRunning(m_localNs, m_localIf)
        && waitUntilRunning(m_peerNs, m_peerIf);
}

VethTestbed::~VethTestbed()
{
    // Under the same condition the constructor returned before making anything. After a setup that
    // failed halfway, deleting a namespace that was never made just fails, and the result is
    // ignored.
    if (!unavailableReason().isEmpty())
        return;
    // Deleting a namespace removes its end of the veth pair, and with it the other end.
    for (const QString& ns : {m_localNs, m_peerNs})
        QProcess::execute(ipTool(), {QStringLiteral("netns"), QStringLiteral("del"), ns});
}

bool VethTestbed::addPeerAddress(const QHostAddress& address)
{
    return run({"-n", m_peerNs, "addr", "add", address.toString() + QStringLiteral("/24"), "dev", m_peerIf});
}

QString VethTestbed::addPair(QString* peerInterface)
{
    // Counts up even when the pair fails, so a half-made pair's names are not tried again. The
    // first extra pair gets b1, the next b2.
    const QString suffix = QStringLiteral("b%1").arg(m_pairs++);
    const QString local = m_localIf + suffix;
    const QString peer = m_peerIf + suffix;
    const bool made = run({"link", "add", local, "netns", m_localNs, "type", "veth", "peer", "name", peer, "netns",
                           m_peerNs})
        && run({"-n", m_localNs, "link", "set", local, "up"}) && run({"-n", m_peerNs, "link", "set", peer, "up"})
        && waitUntilRunning(m_localNs, local) && waitUntilRunning(m_peerNs, peer);
    if (!made)
        return {};
    // Callers that don't need the peer end's name may pass null.
    if (peerInterface)
        *peerInterface = peer;
    return local;
}

bool VethTestbed::receiveApart(const QString& localInterface, const QString& peerInterface)
{
    // GRO goes on before the threaded switch below, because that switch acts on the NAPI which GRO
    // brings into use at the peer end.
    if (!setFeature(m_localNs, localInterface, ETHTOOL_STSO, false)
        || !setFeature(m_peerNs, peerInterface, ETHTOOL_SGRO, true))
        return false;
    // The peer's /sys, which "ip netns exec" mounts for the command it runs.
    QProcess threaded;
    threaded.setProcessChannelMode(QProcess::MergedChannels);
    // "ip netns exec" starts a program without a shell, so there is no redirection to write the
    // file with; tee copies its standard input there instead, from inside the peer's namespace.
    threaded.start(ipTool(), {QStringLiteral("netns"), QStringLiteral("exec"), m_peerNs, QStringLiteral("tee"),
                              QStringLiteral("/sys/class/net/%1/threaded").arg(peerInterface)});
    threaded.write("1\n");
    // tee runs until its input ends. Without this it would sit there until the wait below gave up.
    threaded.closeWriteChannel();
    if (threaded.waitForFinished(hangDeadlineMs()) && threaded.exitStatus() == QProcess::NormalExit
        && threaded.exitCode() == 0)
        return true;
    m_error = QStringLiteral("threaded NAPI on %1: %2")
                  .arg(peerInterface, QString::fromLocal8Bit(threaded.readAll()).trimmed());
    return false;
}

bool VethTestbed::setFeature(const QString& ns, const QString& interfaceName, quint32 command, bool on)
{
    // A socket belongs to the namespace it is made in, and the ioctl looks the interface name up
    // there, so the thread has to be inside before the socket is opened. The socket is merely a
    // handle for the ioctl and carries no traffic.
    const NetnsScope inside(ns);
    const int fd = inside.entered() ? socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) : -1;
    ethtool_value value = {command, on ? 1u : 0u};
    ifreq request = {};
    std::strncpy(request.ifr_name, interfaceName.toLocal8Bit().constData(), IFNAMSIZ - 1);
    // The kernel reads the command and its value through this pointer, so value must outlive the
    // ioctl.
    request.ifr_data = reinterpret_cast<char*>(&value);
    const bool set = fd >= 0 && ioctl(fd, SIOCETHTOOL, &request) == 0;
    if (!set)
        m_error = QStringLiteral("ethtool command %1 on %2 in %3: %4")
                      .arg(command)
                      .arg(interfaceName, ns, QString::fromLocal8Bit(std::strerror(errno)));
    if (fd >= 0)
        close(fd);
    return set;
}

bool VethTestbed::setLocalLink(const QString& interfaceName, bool up)
{
    // Going up counts as done once the carrier is back, so a test can send right afterwards; going
    // down isn't waited for.
    return run({"-n", m_localNs, "link", "set", interfaceName, up ? "up" : "down"})
        && (!up || waitUntilRunning(m_localNs, interfaceName));
}

bool VethTestbed::removeLocalLink(const QString& interfaceName)
{
    return run({"-n", m_localNs, "link", "del", interfaceName});
}

bool VethTestbed::run(const QStringList& arguments, QByteArray* output)
{
    QProcess ip;
    ip.setProcessChannelMode(QProcess::MergedChannels);
    ip.start(ipTool(), arguments);
    // waitForFinished is also false when the tool could not be started, so that case, a time-out,
    // a crash and a non-zero exit code all end as a failure.
    const bool ok = ip.waitForFinished(hangDeadlineMs()) && ip.exitStatus() == QProcess::NormalExit && ip.exitCode() == 0;
    const QByteArray text = ip.readAll();
    if (!ok)
        m_error = QStringLiteral("ip %1: %2").arg(arguments.join(' '), QString::fromLocal8Bit(text).trimmed());
    // Filled on failure too, then with the tool's error text, since both channels are merged.
    if (output)
        *output = text;
    return ok;
}

bool VethTestbed::waitUntilRunning(const QString& ns, const QString& interfaceName)
{
    // The carrier of a veth end comes up a moment after "link set up"; until
    // then the interface is up but not running.
    const QDeadlineTimer deadline(hangDeadlineMs());
    QByteArray state;
    // Asks again without a pause, as starting the tool spaces out the attempts. The state is
    // looked at before the deadline, so a link gets at least one check. When the command itself
    // fails, run has set m_error and the loop ends.
    while (run({"-n", ns, "-o", "link", "show", "dev", interfaceName}, &state)) {
        if (state.contains("LOWER_UP"))
            return true;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("%1 never got its carrier").arg(interfaceName);
            return false;
        }
    }
    return false;
}
