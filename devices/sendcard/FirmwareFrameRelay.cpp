/*
 * Carries one frame at a time from a worker thread to the relay's own thread and blocks the worker
 * until the result is back. send fills the single frame slot and queues sendPending, which copies
 * the slot, sends without the lock and stores the result.
 */
#include "FirmwareFrameRelay.h"

#include <utility>

FirmwareFrameRelay::FirmwareFrameRelay(Send send, QObject* parent)
    : QObject(parent)
    , m_send(std::move(send))
{
}

int FirmwareFrameRelay::send(uchar command, const uchar* payload, int length, int cardAddress)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_cancelled)
        return -1;
    m_frame = {command, QByteArray(reinterpret_cast<const char*>(payload), length), cardAddress, -1, true};
    QMetaObject::invokeMethod(this, "sendPending", Qt::QueuedConnection);
    // Waiting releases the lock for sendPending. The relay's thread must run its event loop, so a
    // call from that thread would block itself.
    m_sent.wait(lock, [this] { return !m_frame.pending || m_cancelled; });
    m_frame.pending = false;
    return m_cancelled ? -1 : m_frame.result;
}

void FirmwareFrameRelay::cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
    }
    m_sent.notify_all();
}

void FirmwareFrameRelay::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = false;
}

void FirmwareFrameRelay::sendPending()
{
    Frame frame;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A frame given up by a cancel is not sent late.
        if (!m_frame.pending || m_cancelled)
            return;
        frame = m_frame;
    }
    // Sent unlocked, so cancel can wake the worker meanwhile.
    const int result = m_send(frame.command, reinterpret_cast<const uchar*>(frame.payload.constData()),
                              frame.payload.size(), frame.cardAddress);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frame.result = result;
        m_frame.pending = false;
    }
    m_sent.notify_all();
}

#include "moc_FirmwareFrameRelay.cpp"
