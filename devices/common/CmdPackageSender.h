#pragma once

#include "CmdPackage.h"
#include "ComSendMode.h"

#include <QString>

#include <cstdint>
#include <functional>

class ICommunication;

// A manager's send path: builds request frames and hands them to the bound
// transport by ComSendMode. The manager supplies how it starts a batch (its
// signalSendPagea, emitted with (0, 1)); the transport is not owned.
class CmdPackageSender {
public:
    using StartBatch = std::function<void(int start, int mode)>;

    explicit CmdPackageSender(StartBatch startBatch);

    void setCommunication(ICommunication* link) { link_ = link; }
    ICommunication* communication() const { return link_; }

    // Forwards a finished frame unchanged to the transport; -1 without one.
    int sendPackage(const uint8_t* data, unsigned length, uint8_t command, uint8_t sync, unsigned extra);

    // Builds one frame into the reused buffer and sends it by mode; returns what
    // the transport returned, -1 without a transport or when the payload is too long.
    int sendCmdPackage(uint8_t command, const uint8_t* payload, int payloadLength, ComSendMode mode,
                       int sendCard, int port, int recvCardIndex);

    // Builds one frame into the reused buffer and sends it by UDP to host alone;
    // -1 without a transport, when the payload is too long or the transport cannot.
    int sendCmdPackageTo(const QString& host, uint8_t command, const uint8_t* payload, int payloadLength,
                         int sendCard, int port, int recvCardIndex);

    // Sends an already built frame by mode, for builders that address several cards.
    int sendFrame(const CmdPackage& frame, ComSendMode mode);

    CmdPackage& frame() { return frame_; }

    // Empties the transport's batch so that what follows starts a new one.
    void newBatch();
    // The same unless the transport is still writing a batch: what follows is
    // then queued behind it and goes out after it, never in its place.
    void newBatchUnlessRunning();

    // Asks the manager to start writing the queued batch.
    void startBatch()
    {
        if (startBatch_)
            startBatch_(0, 1);
    }

private:
    static constexpr uint8_t kQueue = 0;
    static constexpr uint8_t kSendAndWait = 1;

    StartBatch startBatch_;
    ICommunication* link_ = nullptr;
    CmdPackage frame_;
};
