#pragma once

#include <QByteArray>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>

// Hands the firmware worker's frames to the thread this object lives on (the
// transport's, which is not made for two threads) and their results back. The
// frame and the result cross under the relay's own lock.
class FirmwareFrameRelay : public QObject {
    Q_OBJECT
public:
    // Sends one frame and waits for the card; runs on this object's thread.
    using Send = std::function<int(uchar command, const uchar* payload, int length, int cardAddress)>;

    explicit FirmwareFrameRelay(Send send, QObject* parent = nullptr);

    // From another thread: the result of sending the frame on this object's
    // thread, or -1 once cancelled.
    int send(uchar command, const uchar* payload, int length, int cardAddress);
    // Wakes a waiting worker with -1; every frame fails at once until reset.
    void cancel();
    void reset();

private:
    Q_INVOKABLE void sendPending();

    struct Frame {
        uchar command = 0;
        QByteArray payload;
        int cardAddress = 0;
        int result = -1;
        bool pending = false;
    };

    Send m_send;
    std::mutex m_mutex;
    std::condition_variable m_sent;
    Frame m_frame;
    bool m_cancelled = false;
};
