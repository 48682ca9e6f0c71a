#pragma once

#include <QByteArray>
#include <QThread>

#include <array>
#include <optional>

class ICommunication;

// Queues a firmware image to every card on raw Ethernet: a start command with
// the image's identity, size and block count (0x42), a begin marker (0x43 with
// byte 0 = 1), the image in 1024-byte blocks (0x40, extra = the block's offset)
// and an end marker (0x43 with byte 0 = 0). There is no handshake: the transport
// sends one queued command between pictures, so the blocks reach the cards long
// after they were queued and updateProgress reports queued blocks.
//
// run() calls the transport's locked queue from this thread; the signals reach
// the GUI thread queued. The image and the transport are set while the thread is
// not running; an interruption request ends the run between two blocks. The
// receive slots run on the thread that owns this object, never in run().
class FirmwareUpdateThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kBlockSize = 1024;
    static constexpr uchar kEveryCard = 255;
    static constexpr uchar kStartCommand = 0x42;
    static constexpr uchar kMarkerCommand = 0x43;
    static constexpr uchar kBlockCommand = 0x40;

    explicit FirmwareUpdateThread(QObject* parent = nullptr);

    static constexpr int kReceiveSize = 2048;
    static constexpr int kAnswerSize = 281;
    static constexpr int kAddressOffset = 6;
    static constexpr int kAddressSize = 6;

    // The transport (not owned) and the whole file, header CRC already mended.
    void setUpdate(ICommunication* link, const QByteArray& image);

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
    void updateProgress(int block, int blocks);
    // (1, 1) once every command was queued; (0, 1) when the run was stopped first.
    void updateFinished(int done, int total);

protected:
    void run() override;

private:
    int queue(uchar command, uint extra);
    void queueMarker(uchar value);
    bool fromCard() const;

    ICommunication* m_link = nullptr;
    QByteArray m_image;
    std::array<uchar, kBlockSize> m_block{};
    std::optional<std::array<uchar, kAddressSize>> m_cardAddress;
    std::array<uchar, kReceiveSize> m_receive{};
    bool m_received = false;
};
