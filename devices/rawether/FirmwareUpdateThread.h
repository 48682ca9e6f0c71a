#pragma once

#include <QByteArray>
#include <QThread>

#include <array>
#include <atomic>
#include <optional>

class ICommunication;

// Queues a firmware image to every card on raw Ethernet: a start command with
// the image's identity, size and block count (0x42), a begin marker (0x43 with
// byte 0 = 1), the image in 1024-byte blocks (0x40, extra = the block's offset)
// and an end marker (0x43 with byte 0 = 0). There is no handshake: the transport
// sends one queued command between pictures, so the blocks reach the cards long
// after they were queued. The progress and the end are told as the commands
// leave: the manager hands takeWaiting what the transport still holds.
//
// run() calls the transport's locked queue from this thread. The image and the
// transport are set while the thread is not running; an interruption request
// ends the run between two blocks. takeWaiting and the receive slots run on the
// thread that owns this object, never in run().
class FirmwareUpdateThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kBlockSize = 1024;
    static constexpr uchar kEveryCard = 255;
    static constexpr uchar kStartCommand = 0x42;
    static constexpr uchar kMarkerCommand = 0x43;
    static constexpr uchar kBlockCommand = 0x40;
    // The start and the two markers around the blocks.
    static constexpr int kCommandsBesideBlocks = 3;
    // Byte 0 of the markers' blocks.
    static constexpr uchar kBeginMarker = 1;
    static constexpr uchar kEndMarker = 0;
    // The extra value of the start and the markers.
    static constexpr uint kMarkerExtra = 1;

    explicit FirmwareUpdateThread(QObject* parent = nullptr);

    static constexpr int kReceiveSize = 2048;
    static constexpr int kAnswerSize = 281;
    static constexpr int kAddressOffset = 6;
    static constexpr int kAddressSize = 6;

    // The transport (not owned) and the whole file, header CRC already mended.
    void setUpdate(ICommunication* link, const QByteArray& image);
    int blocks() const { return m_blocks; }
    // Every command the update queues.
    int commands() const { return m_blocks + kCommandsBesideBlocks; }
    // Once the run has ended: how many commands wait in the transport. The blocks
    // gone out of those the run queued are reported as they change, and once the
    // end marker went out the end, (blocks, blocks). Whether it went out.
    bool takeWaiting(int waiting);
    // The blocks reported gone out.
    int blocksGone() const { return m_blocksGone; }
    // A marker's block: value in byte 0, the rest zero.
    static std::array<uchar, kBlockSize> markerBlock(uchar value);

    // The card whose answers the receive slots take: bytes 6 to 11 of an answer.
    // Without one no answer is taken. The update itself waits for no answer.
    void setCardAddress(const std::array<uchar, kAddressSize>& address) { m_cardAddress = address; }
    bool received() const { return m_received; }
    const std::array<uchar, kReceiveSize>& receiveBuffer() const { return m_receive; }

public slots:
    void slotStartUpdate() { start(QThread::InheritPriority); }
    // A frame waits in the transport's buffer A (ab 0) or B: the whole buffer is
    // copied, and taken when it comes from the card.
    void recvNetData(int lenth, int ab);
    // An answer of kAnswerSize bytes: copied, and taken only when it comes from the card.
    void slotRecvData(unsigned char* answer);

signals:
    // Blocks gone out to the cards, of blocks.
    void updateProgress(int block, int blocks);
    // (blocks, blocks) once the end marker went out; (0, 1) when the run was stopped
    // before everything was queued.
    void updateFinished(int done, int total);

protected:
    void run() override;

private:
    int queue(uchar command, uint extra);
    void queueMarker(uchar value);
    bool fromCard() const;

    ICommunication* m_link = nullptr;
    QByteArray m_image;
    int m_blocks = 0;
    int m_blocksGone = 0;
    std::atomic<int> m_queued{0}; // commands the run queued
    std::array<uchar, kBlockSize> m_block{};
    std::optional<std::array<uchar, kAddressSize>> m_cardAddress;
    std::array<uchar, kReceiveSize> m_receive{};
    bool m_received = false;
};
