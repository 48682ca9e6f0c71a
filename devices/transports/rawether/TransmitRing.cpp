#include "TransmitRing.h"

#include "RawEtherLog.h"
#include "SendStall.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

static_assert(TransmitRing::kHeaderBytes == TPACKET2_HDRLEN - sizeof(sockaddr_ll),
              "a slot's data starts behind the kernel's header");
static_assert(TransmitRing::kSlotBytes % TPACKET_ALIGNMENT == 0, "slots are aligned as the kernel wants");

constexpr size_t kRingBytes = size_t(TransmitRing::kBlockBytes) * TransmitRing::kBlocks;
constexpr int kEthernetHeader = 14;
constexpr int kCacheLine = 64;
constexpr int kSlotsAhead = 2;

QString failed(const char* step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

// The slot a frame is claimed in was last read by the kernel a lap of the ring
// ago, and its header last written from the processor that completed the frame:
// its lines are fetched a few frames ahead, rather than missed one by one as the
// frame is written.
void prefetchSlot(const uchar* slot, int length)
{
    const int bytes = TransmitRing::kHeaderBytes + TransmitRing::kNetHeaderBytes + length;
    for (int line = 0; line < bytes; line += kCacheLine)
        __builtin_prefetch(slot + line, 1);
}

} // namespace

TransmitRing::TransmitRing(const QByteArray& interfaceName)
    : m_interface(interfaceName)
{
    const int index = static_cast<int>(if_nametoindex(interfaceName.constData()));
    if (index == 0) {
        m_error = failed("no such adapter");
        return;
    }
    // Protocol 0: the socket only sends and is handed no frames.
    m_fd = socket(AF_PACKET, SOCK_RAW, 0);
    if (m_fd < 0) {
        m_error = failed("packet socket");
        return;
    }
    // With a virtio-net header that names the whole frame as its header, the
    // kernel copies each frame into the buffer it sends. Without it the buffer
    // points into the ring, and a device that hands the frame on (a veth) has
    // the kernel copy it once more into a page of its own.
    const int netHeader = 1;
    const int version = TPACKET_V2;
    tpacket_req request = {kBlockBytes, kBlocks, kSlotBytes, kSlots};
    sockaddr_ll address = {};
    address.sll_family = AF_PACKET;
    address.sll_ifindex = index;
    if (setsockopt(m_fd, SOL_PACKET, PACKET_VNET_HDR, &netHeader, sizeof netHeader) != 0) {
        m_error = failed("virtio-net header");
    } else if (setsockopt(m_fd, SOL_PACKET, PACKET_VERSION, &version, sizeof version) != 0) {
        m_error = failed("ring version");
    } else if (setsockopt(m_fd, SOL_PACKET, PACKET_TX_RING, &request, sizeof request) != 0) {
        m_error = failed("transmit ring");
    } else if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        m_error = failed("bind");
    } else {
        void* ring = mmap(nullptr, kRingBytes, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
        if (ring == MAP_FAILED)
            m_error = failed("map the ring");
        else
            m_ring = static_cast<uchar*>(ring);
    }
    if (!m_ring)
        return;
    m_maxFrame = readMaxFrame();
}

TransmitRing::~TransmitRing()
{
    if (m_ring) {
        giveUpWritten();
        waitUntilKernelIsDone();
        munmap(m_ring, kRingBytes);
    }
    if (m_fd >= 0)
        close(m_fd);
}

void TransmitRing::append(const uchar* head, int headLength, const uchar* body, int bodyLength)
{
    uchar* frame = claim(headLength + (body ? bodyLength : 0));
    if (!frame)
        return;
    std::memcpy(frame, head, static_cast<size_t>(headLength));
    if (body && bodyLength > 0)
        std::memcpy(frame + headLength, body, static_cast<size_t>(bodyLength));
    commit();
}

uchar* TransmitRing::claim(int length)
{
    if (length > m_maxFrame) {
        ++m_outcome.refused;
        return nullptr;
    }
    const int at = after(m_head, m_written);
    uchar* claimed = slot(at);
    if (m_stalled || !waitUntilFree(claimed)) {
        ++m_outcome.lost;
        return nullptr;
    }
    prefetchSlot(slot(after(at, kSlotsAhead)), length);
    // The virtio-net header: flags, kind of segmentation, header length (LE),
    // segment size, checksum start and offset; all but the length are 0.
    uchar* netHeader = claimed + kHeaderBytes;
    std::memset(netHeader, 0, kNetHeaderBytes);
    netHeader[2] = static_cast<uchar>(length);
    netHeader[3] = static_cast<uchar>(length >> 8);
    headerAt(claimed)->tp_len = static_cast<unsigned>(kNetHeaderBytes + length);
    m_claimed = claimed;
    return netHeader + kNetHeaderBytes;
}

void TransmitRing::commit()
{
    setStatus(m_claimed, TP_STATUS_SEND_REQUEST);
    if (++m_written == kBurst)
        push();
}

TransmitRing::Outcome TransmitRing::flush()
{
    push();
    m_stalled = false;
    // The kernel's own length check stands aside for frames with a virtio-net
    // header: the ring keeps the adapter's, as it is now, instead.
    m_maxFrame = readMaxFrame();
    const Outcome outcome = m_outcome;
    m_outcome = {};
    return outcome;
}

int TransmitRing::readMaxFrame() const
{
    ifreq request = {};
    std::strncpy(request.ifr_name, m_interface.constData(), IFNAMSIZ - 1);
    if (ioctl(m_fd, SIOCGIFMTU, &request) != 0)
        return kMaxFrame;
    return std::min(kMaxFrame, request.ifr_mtu + kEthernetHeader);
}

void TransmitRing::push()
{
    // The kernel sends the ready slots in order from its head inside send(): it
    // stops where the send buffer or the device's queue is full, and at a
    // malformed frame.
    SendStall stall;
    while (m_written > 0 && !m_stalled) {
        const int error = ::send(m_fd, nullptr, 0, MSG_DONTWAIT) < 0 ? errno : 0;
        if (passTaken()) {
            stall.progressed();
            continue;
        }
        if (status(slot(m_head)) == TP_STATUS_WRONG_FORMAT) {
            // The kernel's head stays at the refused slot, so what was written
            // behind it cannot go in its order: it is given up below, and the
            // refused frame is counted refused, not lost.
            ++m_outcome.refused;
            --m_outcome.lost;
            break;
        }
        if (error == EINTR)
            continue;
        if ((error == EAGAIN || error == EWOULDBLOCK || error == ENOBUFS) && stall.waitForRoom(m_fd, error))
            continue;
        m_outcome.linkGone = m_outcome.linkGone || SendStall::linkGone(error);
        // No room came, or the device is down or gone: the rest would fare no better.
        m_stalled = true;
    }
    giveUpWritten();
}

bool TransmitRing::passTaken()
{
    const int before = m_written;
    while (m_written > 0) {
        const unsigned now = status(slot(m_head));
        if (now == TP_STATUS_SEND_REQUEST || now == TP_STATUS_WRONG_FORMAT)
            break;
        m_head = after(m_head);
        --m_written;
    }
    return m_written != before;
}

void TransmitRing::giveUpWritten()
{
    // Outside send() the kernel does not look at ready slots: they are the
    // ring's own again. The kernel's head stays where it is, so the next frame
    // is written there.
    m_outcome.lost += m_written;
    for (; m_written > 0; --m_written)
        setStatus(slot(after(m_head, m_written - 1)), TP_STATUS_AVAILABLE);
}

bool TransmitRing::waitUntilFree(uchar* slot)
{
    // Nearly always free: the stall's clock is read only for a slot still sending.
    if (status(slot) != TP_STATUS_SENDING)
        return true;
    // The device has not finished sending the frame of a lap ago.
    SendStall stall;
    while (status(slot) == TP_STATUS_SENDING) {
        if (!stall.waitForRoom(m_fd, ENOBUFS)) {
            m_stalled = true;
            return false;
        }
    }
    return true;
}

void TransmitRing::waitUntilKernelIsDone()
{
    SendStall stall;
    for (int index = 0; index < kSlots; ++index) {
        while (status(slot(index)) == TP_STATUS_SENDING) {
            if (!stall.waitForRoom(m_fd, ENOBUFS)) {
                // The kernel holds its own references to the pages it still sends from.
                qCWarning(lcRawEther, "the adapter still sends from its transmit ring as it closes");
                return;
            }
        }
        stall.progressed();
    }
}
