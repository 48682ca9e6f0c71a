#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// What the sending hardware would receive: a libpcap capture on an interface of a
// network namespace, which rebuilds each picture from its row frames. A picture
// starts with the first of its four leading frames and is whole once every row of
// the print size came; its pixels are blue, green and red bytes (PrintPicture).
class RowCapture {
public:
    struct Picture {
        int64_t receivedMs; // monotonic, when it was whole
        uint64_t key;
        int64_t firstRowMs; // when its first row frame came
    };

    // The clock of Picture::receivedMs.
    static int64_t nowMs();

    RowCapture(const QString& networkNamespace, const QString& interfaceName, const QSize& print);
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

private:
    void capture(const QString& networkNamespace, const QString& interfaceName);
    void takeFrame(const unsigned char* data, int length, int64_t nowMs);

    const QSize print_;
    std::atomic<bool> stop_{false};
    std::atomic<int> frames_{0};
    mutable std::mutex mutex_;
    QString error_;
    bool ready_ = false;
    std::vector<Picture> pictures_;
    // The picture being received (capture thread only).
    QByteArray current_;
    std::vector<bool> rowsSeen_;
    int rowsMissing_ = -1;
    int64_t firstRowMs_ = -1;
    std::thread thread_; // last: it starts once everything above is built
};
