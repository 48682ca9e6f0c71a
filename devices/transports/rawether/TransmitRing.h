#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <linux/if_packet.h>

// A memory-mapped transmit ring on a packet socket of its own, bound to one
// adapter: each frame is written straight into a slot of the ring, and one
// send() hands a burst of kBurst written slots to the kernel, which sends them
// the ordinary way, seen by a capture on this computer. Bursts are short so that
// the kernel reads the slots while they are still in the processor's cache. Only
// one thread sends.
//
// The kernel may take a burst only in part: the rest waits for room as
// SendStall says and is given up (counted lost) once none leaves; the rest of
// the frames until the next flush are then given up at once. A frame longer than
// the adapter's MTU allows, or one the kernel marks as malformed, is counted
// refused; the frames written behind a malformed one in its burst are given up:
// they are never sent behind the caller's back. A slot is written again only
// once the kernel is done with it; the ring is unmapped only once the kernel is
// done with every slot.
class TransmitRing {
public:
    static constexpr int kSlotBytes = 1536;
    static constexpr int kBlockBytes = 65536;
    // 336 slots: more frames than the socket's send buffer keeps in flight, and
    // few enough that a lap of the ring finds its slots still in the caches.
    static constexpr int kBlocks = 8;
    static constexpr int kSlotsPerBlock = kBlockBytes / kSlotBytes;
    static constexpr int kSlots = kBlocks * kSlotsPerBlock;
    static constexpr int kBurst = 128;
    // A slot: the kernel's header of the slot, a virtio-net header, the frame.
    static constexpr int kHeaderBytes = 32;
    static constexpr int kNetHeaderBytes = 10;
    static constexpr int kMaxFrame = kSlotBytes - kHeaderBytes - kNetHeaderBytes;

    // What became of the frames of a burst that did not leave.
    struct Outcome {
        int refused = 0; // too long for the adapter, or marked malformed by the kernel
        int lost = 0;    // given up: no room came, the device is down, or behind a malformed frame
        bool linkGone = false; // the device was down or gone
        bool complete() const { return refused == 0 && lost == 0; }
    };

    // Sets the ring up on the named adapter; when that fails isOpen() is false
    // and error() says why.
    explicit TransmitRing(const QByteArray& interfaceName);
    // Gives up what was written but not handed over, waits while the kernel
    // still sends from the ring (as long as it keeps finishing frames), then
    // unmaps it.
    ~TransmitRing();
    TransmitRing(const TransmitRing&) = delete;
    TransmitRing& operator=(const TransmitRing&) = delete;

    bool isOpen() const { return m_ring != nullptr; }
    QString error() const { return m_error; }

    // Writes head followed by body (which may be null) into the next slot,
    // handing a whole burst to the kernel. What becomes of it is told by flush().
    void append(const uchar* head, int headLength, const uchar* body, int bodyLength);

    // Hands every written frame to the kernel; what became of the frames
    // appended since the last flush.
    Outcome flush();

private:
    // Where the next frame of length bytes goes, to be handed over with commit()
    // once written; null, without a commit, when the frame is refused or given up.
    uchar* claim(int length);
    void commit();
    // Called for each frame, so defined here to be inlined.
    uchar* slot(int index) const
    {
        // Slots do not straddle blocks: a block's tail shorter than a slot is unused.
        return m_ring + size_t(index / kSlotsPerBlock) * kBlockBytes + size_t(index % kSlotsPerBlock) * kSlotBytes;
    }
    static tpacket2_hdr* headerAt(uchar* slot) { return reinterpret_cast<tpacket2_hdr*>(slot); }
    static unsigned status(uchar* slot)
    {
        // The kernel writes the status after it is done with the slot.
        return __atomic_load_n(&headerAt(slot)->tp_status, __ATOMIC_ACQUIRE)
            & (TP_STATUS_SEND_REQUEST | TP_STATUS_SENDING | TP_STATUS_WRONG_FORMAT);
    }
    static void setStatus(uchar* slot, unsigned status)
    {
        // The frame and its length are written before the kernel may see the slot as ready.
        __atomic_store_n(&headerAt(slot)->tp_status, status, __ATOMIC_RELEASE);
    }
    static int after(int index, int steps = 1) { return (index + steps) % kSlots; }
    int readMaxFrame() const;
    void push();
    bool passTaken();
    void giveUpWritten();
    bool waitUntilFree(uchar* slot);
    void waitUntilKernelIsDone();

    QByteArray m_interface;
    int m_fd = -1;
    uchar* m_ring = nullptr;
    QString m_error;
    int m_maxFrame = kMaxFrame; // the adapter's MTU and its Ethernet header
    int m_head = 0;             // the slot the kernel takes next
    int m_written = 0;          // slots from m_head on that wait for the kernel
    uchar* m_claimed = nullptr; // the slot claimed last, ready once committed
    bool m_stalled = false;     // no room came: the rest until the flush is given up
    Outcome m_outcome;
};
