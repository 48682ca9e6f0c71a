#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

// A transport that carries finished device frames. Transports are QObjects first
// and ICommunication second; managers hold the pointer without owning it.
class ICommunication {
public:
    virtual ~ICommunication() = default;

    // Sends one finished frame. What selector and extra mean depends on the
    // transport: serial nonzero = send and wait for the reply, zero = queue;
    // socket nonzero = UDP, zero = TCP; raw Ethernet: target card (255 = all)
    // and a sub-kind passed on.
    virtual int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra) = 0;
    virtual void startSendPkg(int start, int mode) = 0;
    virtual void pauseSending() = 0;
    virtual void resumeSending() = 0;
    virtual void stopSending(int reason) = 0;
    // Position in the transport's batch from which the next frame is queued.
    virtual void setStartPos(int position) = 0;
    // Whether the transport is still writing a supervised batch from the buffer
    // frames are queued in: frames queued now go out behind it, and emptying the
    // buffer would lose it. False where a send writes at once, or where a batch
    // runs from a copy of its own and the buffer is free for the next one.
    virtual bool isBatchRunning() const { return false; }
    // Sends one finished frame by UDP to host alone, for frames that must not be
    // broadcast; -1 where the transport has no such path.
    virtual int sendPackageTo(const uchar* data, uint length, const QString& host)
    {
        Q_UNUSED(data)
        Q_UNUSED(length)
        Q_UNUSED(host)
        return -1;
    }
    // Whether a frame handed over has not yet left the process: one still in a
    // socket's buffer or waiting for its connection. False where a send writes at once.
    virtual bool hasUnwrittenFrames() const { return false; }

    // While a card firmware update runs on the transport nothing else may be sent on
    // it: an answer would reach the wrong reader. The updating manager marks it.
    virtual void setFirmwareUpdateRuns(bool runs)
    {
        if (runs)
            m_refusalTold = false;
        m_firmwareUpdateRuns = runs;
    }
    bool firmwareUpdateRuns() const { return m_firmwareUpdateRuns; }

protected:
    // Whether a send refused during an update is that update's first: the operator
    // is told then, and once only.
    bool firstRefusalOfUpdate() { return !m_refusalTold.exchange(true); }

private:
    std::atomic<bool> m_firmwareUpdateRuns{false};
    // Sends are refused from any thread, the update's own among them.
    std::atomic<bool> m_refusalTold{false};
};
