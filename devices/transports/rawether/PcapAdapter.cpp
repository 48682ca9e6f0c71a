#include "PcapAdapter.h"

#include "BurstWriter.h"
#include "PictureBuffer.h"
#include "RawEtherLog.h"
#include "RowSlicer.h"
#include "TransmitRing.h"

#include <pcap/pcap.h>

#include <chrono>
#include <cstring>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

uint64_t addressKey(const uchar* address)
{
    uint64_t key = 0;
    std::memcpy(&key, address, 6);
    return key;
}

pcap_t* openCapture(const QByteArray& name)
{
    char error[PCAP_ERRBUF_SIZE] = {};
    pcap_t* handle = pcap_create(name.constData(), error);
    if (!handle) {
        qCDebug(lcRawEther, "pcap_create %s: %s", name.constData(), error);
        return nullptr;
    }
    pcap_set_snaplen(handle, PcapAdapter::kSnapshotLength);
    pcap_set_promisc(handle, 1);
    pcap_set_timeout(handle, PcapAdapter::kReadTimeoutMs);
    // Replies are small and rare: hand each one over at once instead of per block.
    pcap_set_immediate_mode(handle, 1);
    // Inbound only: the adapter's own transmissions are never captured. Reads do
    // not block: receive() waits with its own time-out.
    if (pcap_activate(handle) < 0 || pcap_setdirection(handle, PCAP_D_IN) != 0
        || pcap_setnonblock(handle, 1, error) != 0 || pcap_get_selectable_fd(handle) < 0) {
        qCDebug(lcRawEther, "pcap open %s: %s", name.constData(), pcap_geterr(handle));
        pcap_close(handle);
        return nullptr;
    }
    // Keep the kernel from copying every frame we send into our own capture ring
    // only for the direction filter to drop it again.
    const int ignore = 1;
    setsockopt(pcap_get_selectable_fd(handle), SOL_PACKET, PACKET_IGNORE_OUTGOING, &ignore, sizeof ignore);
    return handle;
}

// A packet socket that only sends (protocol 0), bound to the named adapter; -1
// where there is none. Unlike the capture's socket it is handed no frames, so a
// link that went down leaves no error on it for the first send once it is back.
// It waits for room inside its sends, each wait bounded (BurstWriter::Wait::InKernel).
int openSendSocket(const QByteArray& name)
{
    const int index = static_cast<int>(if_nametoindex(name.constData()));
    const int fd = index > 0 ? socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0) : -1;
    sockaddr_ll address = {};
    address.sll_family = AF_PACKET;
    address.sll_ifindex = index;
    if (fd >= 0
        && (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !BurstWriter::boundWaits(fd))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

static_assert(PcapAdapter::kMaxFrame <= TransmitRing::kMaxFrame, "every frame fits a slot of the ring");

} // namespace

PcapAdapter::PcapAdapter(Transmit transmit)
    : m_queue(kSendQueueBytes, kFramesPerBurst)
    , m_transmit(transmit)
{
}

PcapAdapter::~PcapAdapter()
{
    close();
}

int PcapAdapter::open(const QString& deviceName)
{
    m_opening = true;
    std::unique_lock<std::shared_mutex> locker(m_handleLock);
    if (m_handle) {
        pcap_close(m_handle);
        m_handle = nullptr;
    }
    m_ring.reset();
    closeSendSocket();
    m_queue.clear();
    if (deviceName.isEmpty())
        return -1;
    m_handle = openCapture(deviceName.toLocal8Bit());
    if (!m_handle)
        return -2;
    openRing(deviceName);
    m_sendSocket = openSendSocket(deviceName.toLocal8Bit());
    m_opening = false;
    locker.unlock();
    m_opened.notify_all();
    return 0;
}

void PcapAdapter::close()
{
    std::unique_lock<std::shared_mutex> locker(m_handleLock);
    if (m_handle)
        pcap_close(m_handle);
    m_handle = nullptr;
    m_ring.reset();
    closeSendSocket();
    m_queue.clear();
}

void PcapAdapter::closeSendSocket()
{
    if (m_sendSocket >= 0)
        ::close(m_sendSocket);
    m_sendSocket = -1;
}

void PcapAdapter::openRing(const QString& deviceName)
{
    if (m_transmit != Transmit::Ring)
        return;
    m_ring = std::make_unique<TransmitRing>(deviceName.toLocal8Bit());
    if (m_ring->isOpen())
        return;
    if (!m_saidNoRing) {
        m_saidNoRing = true;
        qCWarning(lcRawEther, "no transmit ring on %s (%s): frames go in bursts through the capture's socket",
                  qPrintable(deviceName), qPrintable(m_ring->error()));
    }
    m_ring.reset();
}

void PcapAdapter::setOwnAddress(const uchar* address)
{
    m_ownAddress = addressKey(address);
}

int PcapAdapter::receive(uchar* buffer, int capacity)
{
    std::shared_lock<std::shared_mutex> locker(m_handleLock);
    pcap_pkthdr* header = nullptr;
    const unsigned char* data = nullptr;
    const int got = m_handle && !m_opening && buffer ? nextFrame(&header, &data) : -1;
    if (got < 0) {
        // Nothing open, or the device failed: wait for an open instead of spinning.
        locker.unlock();
        waitForOpen();
        return 0;
    }
    const int length = got > 0 ? static_cast<int>(header->caplen) : 0;
    if (length == 0 || header->len < kMinReceived || header->len > kMaxReceived || length > capacity
        || fromOwnAddress(data))
        return 0;
    std::memcpy(buffer, data, static_cast<size_t>(length));
    return length;
}

int PcapAdapter::nextFrame(pcap_pkthdr** header, const unsigned char** data)
{
    int result = pcap_next_ex(m_handle, header, data);
    if (result == 0) {
        pollfd readable = {pcap_get_selectable_fd(m_handle), POLLIN, 0};
        if (poll(&readable, 1, kReadTimeoutMs) <= 0)
            return 0;
        result = pcap_next_ex(m_handle, header, data);
    }
    return result >= 0 ? result : -1;
}

int PcapAdapter::sendFrame(const uchar* head, int headLength, const uchar* body, int bodyLength, bool flush)
{
    const int length = headLength + (body ? bodyLength : 0);
    if (!head || headLength <= 0 || bodyLength < 0)
        return NoData;
    if (length > kMaxFrame)
        return TooLong;
    std::shared_lock<std::shared_mutex> locker(m_handleLock);
    if (const int refusal = refusalLocked())
        return refusal;
    int result = queueLocked(head, headLength, body, body ? bodyLength : 0);
    if (flush) {
        const int burst = transmitLocked();
        if (burst != Sent)
            result = burst;
    }
    return result;
}

int PcapAdapter::sendRows(const uchar* pixels, int width, int height)
{
    std::shared_lock<std::shared_mutex> locker(m_handleLock);
    if (const int refusal = refusalLocked())
        return refusal;
    return sendPackedLocked(pixels, width, height);
}

int PcapAdapter::sendRows(const PixelRows& rows, PictureBuffer& packed)
{
    std::shared_lock<std::shared_mutex> locker(m_handleLock);
    if (const int refusal = refusalLocked())
        return refusal;
    // A band of rows at a time is packed into the start of the picture buffer and
    // sent from there before the next: the band is still in the caches when the
    // kernel copies it, and there is no slot of a ring to keep besides the packing.
    const PixelRows kept = PictureBuffer::fitting(rows);
    const int perRow = RowSlicer::framesPerRow(kept.width);
    const int bandRows = qMax(1, kBandFrames / qMax(1, perRow));
    uchar* band = packed.resize(kept.width, qMin(bandRows, kept.height));
    if (!band)
        return Sent;
    // What was queued goes first, in its order.
    const int queued = transmitLocked();
    int result = Sent;
    m_packedFrames.prepare(band, packed.width(), packed.height());
    for (int first = 0; first < kept.height && result == Sent; first += bandRows) {
        const int whole = packBandLocked(kept, first, qMin(bandRows, kept.height - first), band);
        m_packedFrames.numberRowsFrom(first);
        result = sendFramesLocked(m_packedFrames.messages(), whole);
        // Zeros stand in for what was cut: they are not the picture, and neither is
        // anything read after it. An open waiting for the adapter ends the picture
        // rather than wait for it.
        if (whole < perRow * qMin(bandRows, kept.height - first))
            break;
    }
    if (queued != Sent)
        return queued;
    return result == Sent && m_opening ? int(Opening) : result;
}

int PcapAdapter::packBandLocked(const PixelRows& rows, int first, int count, uchar* band)
{
    int whole = 0;
    bool stopped = false;
    RowSlicer::cut(rows.width, count, [&](const uchar*, int row, int x, int pixels) {
        stopped = stopped || !rows.whole() || m_opening;
        if (stopped)
            return -1;
        PictureBuffer::packSpan(rows, first + row, x, pixels, RowSlicer::packedAt(band, rows.width, row, x));
        ++whole;
        return 0;
    });
    return whole;
}

int PcapAdapter::sendPackedLocked(const uchar* pixels, int width, int height)
{
    // What was queued goes first, in its order. A ring would copy every frame into
    // a slot: the packed picture goes from where it lies instead, so a picture sent
    // again costs the kernel's send alone.
    const int queued = transmitLocked();
    m_packedFrames.prepare(pixels, width, height);
    const int frames = sendFramesLocked(m_packedFrames.messages(), m_packedFrames.count());
    return queued != Sent ? queued : frames;
}

int PcapAdapter::sendFramesLocked(mmsghdr* messages, int count)
{
    // Only the image thread sends, and the read lock keeps an open from closing the
    // handle underneath. The socket that only sends, where there is one.
    bool linkGone = false;
    const int sent = m_sendSocket >= 0
                         ? BurstWriter::send(m_sendSocket, messages, count, BurstWriter::Wait::InKernel, &linkGone)
                         : BurstWriter::send(pcap_fileno(m_handle), messages, count, BurstWriter::Wait::Poll, &linkGone);
    noteLinkGone(linkGone);
    return sent == count ? Sent : ShortBurst;
}

void PcapAdapter::noteLinkGone(bool gone)
{
    if (gone)
        ++m_linkLosses;
}

int PcapAdapter::queueLocked(const uchar* head, int headLength, const uchar* body, int bodyLength)
{
    if (m_ring) {
        // What becomes of the frame is told when the frames are flushed.
        m_ring->append(head, headLength, body, bodyLength);
        return Sent;
    }
    int result = Sent;
    // A picture is larger than the queue: send what is queued rather than drop frames.
    if (!m_queue.fits(headLength))
        result = transmitLocked();
    m_queue.append(head, headLength, body, bodyLength);
    if (m_queue.frameCount() >= kFramesPerBurst) {
        const int burst = transmitLocked();
        if (burst != Sent)
            result = burst;
    }
    return result;
}

int PcapAdapter::transmitLocked()
{
    if (m_ring) {
        const TransmitRing::Outcome outcome = m_ring->flush();
        noteLinkGone(outcome.linkGone);
        if (outcome.refused > 0)
            return Refused;
        return outcome.lost > 0 ? ShortBurst : Sent;
    }
    // Only the image thread sends, so the queue needs no lock of its own; the read
    // lock keeps an open from closing the handle underneath. The capture's packet
    // socket sends too, many frames per call instead of one per pcap_inject.
    const int fd = pcap_fileno(m_handle);
    bool linkGone = false;
    const bool complete = m_queue.transmit([fd, &linkGone](mmsghdr* messages, int count) {
        return BurstWriter::send(fd, messages, count, BurstWriter::Wait::Poll, &linkGone);
    });
    noteLinkGone(linkGone);
    return complete ? Sent : ShortBurst;
}

bool PcapAdapter::isOpen()
{
    std::shared_lock<std::shared_mutex> locker(m_handleLock);
    return refusalLocked() == Sent;
}

int PcapAdapter::refusalLocked() const
{
    if (!m_handle)
        return NotOpen;
    if (m_opening)
        return Opening;
    return Sent;
}

bool PcapAdapter::fromOwnAddress(const uchar* frame) const
{
    return addressKey(frame + 6) == m_ownAddress;
}

void PcapAdapter::waitForOpen()
{
    // With nothing open the receive thread waits here, up to its read time-out,
    // instead of spinning.
    std::unique_lock<std::mutex> locker(m_openWaitMutex);
    m_opened.wait_for(locker, std::chrono::milliseconds(kReadTimeoutMs));
}
