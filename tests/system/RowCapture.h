#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <pcap/pcap.h>

// What the sending hardware would receive: a libpcap capture on an interface of a
// network namespace, which rebuilds each picture from its row frames. A picture
// starts with its leading frames and is whole once every row frame of the print
// size came, each in its turn; a picture with a frame the capture lost (a busy
// machine may drop some) is left out, never joined with the next one. Its pixels
// are blue, green and red bytes (PrintPicture); each whole one may be judged as it comes.
// The commands that lead pictures are kept, each once, as the cards take them.
class RowCapture {
public:
    struct Picture {
        int64_t receivedMs; // monotonic, when it was whole
        uint64_t key;
        int64_t firstRowMs; // when its first row frame came
        bool right;         // what the judge said of it; true without one
    };
    // A command the sending hardware got: the first copy that came of its four.
    struct Command {
        uint8_t command;
        uint32_t extra;     // all 32 bits for a firmware block (0x40), else the low byte
        uint8_t firstByte;  // of its 1024-byte block
        int picturesBefore; // pictures begun before it
    };
    // Says whether a whole picture is right; called on the capture's thread.
    using Judge = std::function<bool(const QByteArray& picture)>;

    // The clock of Picture::receivedMs.
    static int64_t nowMs();

    RowCapture(const QString& networkNamespace, const QString& interfaceName, const QSize& print, Judge judge = {});
    ~RowCapture();
    RowCapture(const RowCapture&) = delete;
    RowCapture& operator=(const RowCapture&) = delete;

    // Empty once the capture runs; else why it does not.
    QString error() const;
    // Blocks until the capture runs or failed.
    bool waitUntilCapturing();
    std::vector<Picture> wholePictures() const;
    // Frames of any kind received.
    int framesReceived() const { return frames_; }
    // Frames the kernel dropped before the capture read them (a busy machine may),
    // as last counted: whenever no frame waits, and every thousand frames.
    int framesDropped() const { return dropped_; }
    // Frames the sending hardware takes: leading frames and row frames.
    int transportFrames() const { return transportFrames_; }
    // Pictures whose leading frames came, whole or not: the pictures sent, but for
    // those the capture lost from their first frame to their last.
    int picturesBegun() const { return picturesBegun_; }
    // The commands that came, oldest first.
    std::vector<Command> commands() const;

private:
    void capture(const QString& networkNamespace, const QString& interfaceName);
    void takeFrame(const unsigned char* data, int length, int64_t nowMs);
    void takeCommand(const unsigned char* data);
    void countDrops(pcap_t* handle);

    const QSize print_;
    const Judge judge_;
    std::atomic<bool> stop_{false};
    std::atomic<int> frames_{0};
    std::atomic<int> dropped_{0};
    std::atomic<int> transportFrames_{0};
    std::atomic<int> picturesBegun_{0};
    mutable std::mutex mutex_;
    QString error_;
    bool ready_ = false;
    std::vector<Picture> pictures_;
    std::vector<Command> commands_;
    // The picture being received (capture thread only).
    QByteArray current_;
    // The row frame it takes next, counted from the picture's first; -1 when it
    // waits for a leading frame.
    int nextFrame_ = -1;
    int64_t firstRowMs_ = -1;
    // Whether the last transport frame was a leading one (capture thread only).
    bool afterLeading_ = false;
    std::thread thread_; // last: it starts once everything above is built
};
