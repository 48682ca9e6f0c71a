#pragma once

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class PcapAdapter;

// Receives frames in a thread of its own while its run flag is set and keeps a
// copy of each kept frame until the owner takes them, so no receiver ever reads
// a buffer this thread is writing.
class RecvPackageThread : public QObject {
    Q_OBJECT
public:
    static constexpr int kBufferSize = 2048;

    explicit RecvPackageThread(PcapAdapter& adapter, QObject* parent = nullptr);
    ~RecvPackageThread() override;

    // Starts the receive loop unless it is running.
    void start();
    // Clears the run flag and waits for the loop to end.
    void stop();
    bool isRunning() const { return m_running; }
    // The loop ends once the flag is cleared.
    void setRunFlag(bool run) { m_run = run; }

    // The frames received since the last call, oldest first.
    std::vector<QByteArray> takeFrames();

signals:
    // Frames wait to be taken (emitted from the receive thread).
    void framesWaiting();

private:
    void loop();
    void keep(const unsigned char* frame, int length);

    PcapAdapter& m_adapter;
    std::atomic<bool> m_run{true};
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    std::mutex m_framesMutex;
    std::deque<QByteArray> m_frames;
    uchar m_buffer[kBufferSize] = {};
};
