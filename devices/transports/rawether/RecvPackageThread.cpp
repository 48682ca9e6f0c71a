#include "RecvPackageThread.h"

#include "PcapAdapter.h"

RecvPackageThread::RecvPackageThread(PcapAdapter& adapter, QObject* parent)
    : QObject(parent)
    , m_adapter(adapter)
{
    connect(this, &RecvPackageThread::framesWaiting, this, &RecvPackageThread::signalFrames, Qt::QueuedConnection);
}

RecvPackageThread::~RecvPackageThread()
{
    stop();
}

void RecvPackageThread::start()
{
    if (m_running)
        return;
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    m_thread = std::thread(&RecvPackageThread::loop, this);
}

void RecvPackageThread::stop()
{
    m_run = false;
    if (m_thread.joinable())
        m_thread.join();
}

std::vector<QByteArray> RecvPackageThread::takeFrames()
{
    std::lock_guard<std::mutex> locker(m_framesMutex);
    std::vector<QByteArray> frames(std::make_move_iterator(m_frames.begin()), std::make_move_iterator(m_frames.end()));
    m_frames.clear();
    return frames;
}

void RecvPackageThread::loop()
{
    while (m_run) {
        const int length = m_adapter.receive(m_buffer, kBufferSize);
        if (length > 0)
            keep(m_buffer, length);
    }
    m_running = false;
}

// The copy is made under the lock and this thread keeps no reference to it, so
// the owner gets a frame no other thread shares.
void RecvPackageThread::keep(const unsigned char* frame, int length)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> locker(m_framesMutex);
        first = m_frames.empty();
        m_frames.emplace_back(reinterpret_cast<const char*>(frame), length);
    }
    // One notice per batch: the owner takes every waiting frame at once.
    if (first)
        emit framesWaiting();
}

void RecvPackageThread::signalFrames()
{
    // Stored and signalled one after the other: a buffer cannot change before
    // every receiver of its frame has run, and the receive thread never writes it.
    for (const QByteArray& frame : takeFrames()) {
        emit sendFrameSignal(frame.size(), m_buffers.store(frame));
        emit sendFrameAckSignal(0, 0);
    }
}

#include "moc_RecvPackageThread.cpp"
