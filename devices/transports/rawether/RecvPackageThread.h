#pragma once

#include "ReceiveBuffers.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class PcapAdapter;

// Receives frames in a thread of its own while its run flag is set and keeps a
// copy of each kept frame. The owner's thread then lays them, one after the
// other, into the receive buffers A and B and signals each, so no receiver ever
// reads a buffer this thread is writing.
class RecvPackageThread : public QObject {
    Q_OBJECT
public:
    static constexpr int kBufferSize = 2048;

    // Lives in the thread that makes it; frames are signalled there.
    explicit RecvPackageThread(PcapAdapter& adapter, QObject* parent = nullptr);
    ~RecvPackageThread() override;

    // Starts the receive loop unless it is running.
    void start();
    // Clears the run flag and waits for the loop to end.
    void stop();
    bool isRunning() const { return m_running; }
    // The loop ends once the flag is cleared.
    void setRunFlag(bool run) { m_run = run; }

    // Where signalled frames wait to be copied out.
    ReceiveBuffers& buffers() { return m_buffers; }

signals:
    // A frame of length bytes waits in buffer A (buffer 0) or B (1).
    void sendFrameSignal(int length, int buffer);
    // Follows every sendFrameSignal, always with (0, 0).
    void sendFrameAckSignal(int, int);
    // Frames wait to be signalled (emitted from the receive thread).
    void framesWaiting();

private:
    void loop();
    void keep(const unsigned char* frame, int length);
    std::vector<QByteArray> takeFrames();
    void signalFrames();

    PcapAdapter& m_adapter;
    ReceiveBuffers m_buffers;
    std::atomic<bool> m_run{true};
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    std::mutex m_framesMutex;
    std::deque<QByteArray> m_frames;
    uchar m_buffer[kBufferSize] = {};
};
