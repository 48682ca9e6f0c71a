/*
 * Builds request frames and passes them to the bound transport, either at once or through its
 * batch. sendCmdPackage goes through sendFrame, which turns the mode into reset, queue and start
 * steps, while sendCmdPackageTo bypasses batching.
 */
#include "CmdPackageSender.h"

#include "ICommunication.h"

#include <utility>

CmdPackageSender::CmdPackageSender(StartBatch startBatch)
    : startBatch_(std::move(startBatch))
{
}

int CmdPackageSender::sendPackage(const uint8_t* data, unsigned length, uint8_t command, uint8_t sync,
                                  unsigned extra)
{
    if (!link_)
        return -1;
    return link_->sendPackage(data, length, command, sync, extra);
}

int CmdPackageSender::sendCmdPackage(uint8_t command, const uint8_t* payload, int payloadLength,
                                     ComSendMode mode, int sendCard, int port, int recvCardIndex)
{
    // Builds before the transport is checked, so the previous frame is overwritten even if sending
    // then returns -1.
    const int built = frame_.build(command, payload, payloadLength, CmdPackage::address(sendCard, port),
                                   static_cast<uint8_t>(recvCardIndex));
    if (built < 0)
        return -1;
    return sendFrame(frame_, mode);
}

int CmdPackageSender::sendCmdPackageTo(const QString& host, uint8_t command, const uint8_t* payload,
                                       int payloadLength, int sendCard, int port, int recvCardIndex)
{
    // The transport is tested first, so without one frame_ keeps its contents.
    if (!link_ || frame_.build(command, payload, payloadLength, CmdPackage::address(sendCard, port),
                               static_cast<uint8_t>(recvCardIndex)) < 0)
        return -1;
    return link_->sendPackageTo(frame_.data(), static_cast<unsigned>(frame_.length()), host);
}

void CmdPackageSender::newBatch()
{
    if (link_)
        link_->setStartPos(0);
}

void CmdPackageSender::newBatchUnlessRunning()
{
    if (link_ && !link_->isBatchRunning())
        link_->setStartPos(0);
}

int CmdPackageSender::sendFrame(const CmdPackage& frame, ComSendMode mode)
{
    // A CmdPackage that was never built has length 0 and is refused here; an empty payload already
    // gives 11 bytes.
    if (frame.length() < CmdPackage::kOverhead)
        return -1;
    const uint8_t command = frame.data()[CmdPackage::kHeaderLength - 1];
    const auto length = static_cast<unsigned>(frame.length());
    if (mode >= ComSendNow)
        return sendPackage(frame.data(), length, command, kSendAndWait, 0);

    const bool opensBatch = mode == ComSendNewBatch || mode == ComSendNewBatchAndStart;
    const bool start = mode == ComSendAppendAndStart || mode == ComSendNewBatchAndStart;
    // The reset has to come before queueing, or it would discard this frame too.
    if (opensBatch)
        newBatch();
    const int result = sendPackage(frame.data(), length, command, kQueue, 0);
    // Starting last lets the batch include this frame; the caller still gets the queueing result.
    if (start && startBatch_)
        startBatch_(0, 1);
    return result;
}
