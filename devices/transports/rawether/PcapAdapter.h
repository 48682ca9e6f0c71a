#pragma once

#include "PackedFrames.h"
#include "SendQueue.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>

class PictureBuffer;
class TransmitRing;
struct PixelRows;

typedef struct pcap pcap_t;
struct pcap_pkthdr;

// The open capture device of the transport: receives inbound frames and sends
// frames in bursts, through a transmit ring of its own on the device or, where
// a ring cannot be set up (said once in the log), through a send queue on the
// capture's socket; a picture's rows go packed, from where they lie, through a
// socket of their own that only sends (the capture's where there is none). Opening may happen while the receive and image
// threads use it: an open excludes them, and until an open succeeds (the opening
// mark) they refuse to receive or send.
class PcapAdapter {
public:
    static constexpr int kMaxFrame = 1492;
    static constexpr int kSendQueueBytes = 3145728;
    static constexpr int kFramesPerBurst = 10000;
    // Frames of a picture's rows packed and sent at a time: few enough to stay in
    // the processor's caches until the kernel has copied them.
    static constexpr int kBandFrames = 128;
    static constexpr int kMinReceived = 128;
    static constexpr int kMaxReceived = 1488;
    static constexpr int kReadTimeoutMs = 100;
    static constexpr int kSnapshotLength = 65536;

    // sendFrame results. Refused: the kernel refused a frame as malformed.
    enum SendResult { Sent = 0, NoData = -1, TooLong = -2, ShortBurst = -3, NotOpen = -4, Opening = -5, Refused = -6 };

    // How frames go to the kernel: Bursts only where the ring is to be left aside.
    enum class Transmit { Ring, Bursts };

    explicit PcapAdapter(Transmit transmit = Transmit::Ring);
    ~PcapAdapter();
    PcapAdapter(const PcapAdapter&) = delete;
    PcapAdapter& operator=(const PcapAdapter&) = delete;

    // Closes the previous device and opens deviceName for promiscuous capture of
    // inbound frames: 0; -1 without a name (no such device), -2 when the open
    // fails. A failed open leaves the opening mark set.
    int open(const QString& deviceName);
    void close();

    // Frames whose source address (bytes 6 to 11) equals this are dropped on receipt.
    void setOwnAddress(const uchar* address);

    // Waits up to the read time-out for one inbound frame of 128 to 1488 bytes
    // not sent from the own address and copies it to buffer; its length, or 0.
    int receive(uchar* buffer, int capacity);

    // Queues head + body as one frame (body may be null); the frames go out when
    // flush is set, when the ring or the queue is full (the queue: 10000 frames, or
    // the next head would not fit). Head is copied; body may be sent from where it
    // lies, so it must stay as it is until the frames went out (a flush, or an open
    // or close, which drops what was not flushed).
    int sendFrame(const uchar* head, int headLength, const uchar* body, int bodyLength, bool flush);
    int sendFrame(const uchar* data, int length, bool flush) { return sendFrame(data, length, nullptr, 0, flush); }
    // Sends the row frames of a packed picture (see RowSlicer) behind what was
    // queued, holding the adapter once for them all: 0, or the first negative
    // SendResult. The frames go from where the pixels lie, without a copy, many a
    // call; their headers are built once for pictures of the same place and size.
    int sendRows(const uchar* pixels, int width, int height);
    // The same for a picture that lies elsewhere (rows, as much as
    // PictureBuffer::fitting keeps): a band of rows at a time packed into packed,
    // a frame at a time, and sent from there. Once rows are no longer whole, or a
    // band did not leave whole, the rest of the picture is given up.
    int sendRows(const PixelRows& rows, PictureBuffer& packed);
    // A device is open and no open is under way: frames can go out.
    bool isOpen();
    // How many sends found the device down or gone, however briefly: frames it had
    // taken before may be lost on the way as well. A full queue does not count.
    int linkLosses() const { return m_linkLosses; }

private:
    // One inbound frame: 1, 0 when none came within the read time-out, -1 when the device failed.
    int nextFrame(pcap_pkthdr** header, const unsigned char** data);
    // Queues one frame, sending what is queued where it is full: 0, or a negative SendResult.
    int queueLocked(const uchar* head, int headLength, const uchar* body, int bodyLength);
    // The frames of a packed picture, behind what was queued: 0, or the first
    // negative SendResult.
    int sendPackedLocked(const uchar* pixels, int width, int height);
    // Packs count rows of rows from row first on into band, a frame at a time while
    // they are whole and no open waits: how many frames it packed.
    int packBandLocked(const PixelRows& rows, int first, int count, uchar* band);
    // Hands count messages to the kernel, many a call: Sent, or ShortBurst.
    int sendFramesLocked(mmsghdr* messages, int count);
    int transmitLocked();
    // Counts a send that found the device down or gone.
    void noteLinkGone(bool gone);
    void openRing(const QString& deviceName);
    void closeSendSocket();
    int refusalLocked() const;
    bool fromOwnAddress(const uchar* frame) const;
    void waitForOpen();

    // Exclusive for open and close, shared for sending and receiving. Readers back
    // off while the opening mark is set, so an open never waits on them for long.
    std::shared_mutex m_handleLock;
    pcap_t* m_handle = nullptr;
    std::atomic<bool> m_opening{false};
    std::atomic<uint64_t> m_ownAddress{0};
    SendQueue m_queue;
    PackedFrames m_packedFrames; // the image thread's
    const Transmit m_transmit;
    std::unique_ptr<TransmitRing> m_ring; // null: the queue carries the frames
    int m_sendSocket = -1; // the rows' way out; -1: the capture's socket
    bool m_saidNoRing = false;
    std::atomic<int> m_linkLosses{0};
    std::mutex m_openWaitMutex;
    std::condition_variable m_opened;
};
