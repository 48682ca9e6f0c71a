#pragma once

#include <QByteArray>
#include <QThread>

#include <array>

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
// not running; an interruption request ends the run between two blocks.
class FirmwareUpdateThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kBlockSize = 1024;
    static constexpr uchar kEveryCard = 255;
    static constexpr uchar kStartCommand = 0x42;
    static constexpr uchar kMarkerCommand = 0x43;
    static constexpr uchar kBlockCommand = 0x40;

    explicit FirmwareUpdateThread(QObject* parent = nullptr);

    // The transport (not owned) and the whole file, header CRC already mended.
    void setUpdate(ICommunication* link, const QByteArray& image);

public slots:
    void slotStartUpdate() { start(QThread::InheritPriority); }

signals:
    void updateProgress(int block, int blocks);
    // (1, 1) once every command was queued; (0, 1) when the run was stopped first.
    void updateFinished(int done, int total);

protected:
    void run() override;

private:
    int queue(uchar command, uint extra);
    void queueMarker(uchar value);

    ICommunication* m_link = nullptr;
    QByteArray m_image;
    std::array<uchar, kBlockSize> m_block{};
};
