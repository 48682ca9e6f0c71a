/*
 * Opens a raw packet socket on one interface and hands whole Ethernet frames, headers included, in
 * and out. The constructor does the setup and on failure leaves the descriptor at -1 with a reason
 * in m_error, so callers check isOpen before send or receive.
 */
#include "PacketSocket.h"

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Large enough to hold every frame of a test picture until the test reads them.
constexpr int kReceiveBufferBytes = 64 * 1024 * 1024;

} // namespace

PacketSocket::PacketSocket(const QString& interfaceName)
{
    const QByteArray name = interfaceName.toLocal8Bit();
    m_ifindex = static_cast<int>(if_nametoindex(name.constData()));
    if (m_ifindex == 0) {
        m_error = QStringLiteral("no interface %1").arg(interfaceName);
        return;
    }
    m_fd = socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(ETH_P_ALL));
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        return;
    }
    // The forced variant may exceed the system's receive buffer limit but needs CAP_NET_ADMIN. Its
    // result is ignored: without the right, the socket still works with its default buffer.
    setsockopt(m_fd, SOL_SOCKET, SO_RCVBUFFORCE, &kReceiveBufferBytes, sizeof kReceiveBufferBytes);
    sockaddr_ll address = {};
    address.sll_family = AF_PACKET;
    address.sll_protocol = htons(ETH_P_ALL);
    address.sll_ifindex = m_ifindex;
    ifreq request = {};
    // The request is zeroed and the last byte left alone, so the name stays terminated.
    std::strncpy(request.ifr_name, name.constData(), IFNAMSIZ - 1);
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ioctl(m_fd, SIOCGIFHWADDR, &request) != 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        close(m_fd);
        m_fd = -1;
        return;
    }
    m_address = QByteArray(request.ifr_hwaddr.sa_data, 6);
}

PacketSocket::~PacketSocket()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool PacketSocket::send(const void* frame, int length)
{
    return ::send(m_fd, frame, static_cast<size_t>(length), 0) == length;
}

QByteArray PacketSocket::receive(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    char buffer[65536];
    // Frames that are skipped use up the same deadline, since each poll waits for the remaining
    // time only. A poll that fails ends like a time-out.
    for (;;) {
        pollfd wanted = {m_fd, POLLIN, 0};
        if (poll(&wanted, 1, static_cast<int>(deadline.remainingTime())) <= 0)
            return {};
        sockaddr_ll from = {};
        socklen_t fromLength = sizeof from;
        const ssize_t length = recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        // A packet socket is also shown what its own host sends; those frames are dropped here.
        if (length >= 0 && from.sll_pkttype != PACKET_OUTGOING)
            return QByteArray(buffer, static_cast<int>(length));
        if (deadline.hasExpired())
            return {};
    }
}
