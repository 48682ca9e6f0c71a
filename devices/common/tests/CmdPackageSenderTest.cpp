/*
 * Checks how the sender turns a send mode into transport calls. The fake link and the start hook
 * append text to one shared log, so a test can compare the whole sequence: an optional reset of
 * the start position, the queued or immediate send, and an optional start signal. Tests that need
 * a transport set it themselves, which leaves the state without one to a test of its own.
 */
#include "CmdPackageSender.h"
#include "ICommunication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every call in one log, shared with the manager's start-batch hook, so a
// test sees the order of transport calls and batch starts together.
class RecordingLink : public ICommunication {
public:
    explicit RecordingLink(std::vector<std::string>& log) : log_(log) {}

    int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra) override
    {
        // Copied, so a frame can still be checked after later sends.
        frames.emplace_back(data, data + length);
        log_.push_back("send cmd=" + std::to_string(command) + " len=" + std::to_string(length) +
                       " sync=" + std::to_string(selector) + " extra=" + std::to_string(extra));
        return result;
    }
    void startSendPkg(int, int) override { log_.push_back("startSendPkg"); }
    void pauseSending() override { log_.push_back("pauseSending"); }
    void resumeSending() override { log_.push_back("resumeSending"); }
    void stopSending(int) override { log_.push_back("stopSending"); }
    void setStartPos(int position) override { log_.push_back("setStartPos " + std::to_string(position)); }

    std::vector<std::vector<uint8_t>> frames;
    // What sendPackage() returns; the sender is expected to hand it on unchanged.
    int result = 0;

private:
    std::vector<std::string>& log_;
};

class CmdPackageSenderTest : public ::testing::Test {
protected:
    // Declared before link and sender because both write to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> log;
    RecordingLink link{log};
    CmdPackageSender sender{[this](int start, int mode) {
        log.push_back("signalSendPagea " + std::to_string(start) + "," + std::to_string(mode));
    }};
    const uint8_t payload[1] = {0x01};

    int send(ComSendMode mode, uint8_t command = 0x80)
    {
        // One payload byte makes a 12-byte frame, the len=12 of the expected logs: 9 bytes in
        // front of it and 2 CRC bytes behind.
        return sender.sendCmdPackage(command, payload, 1, mode, 0x0F, 0, 0);
    }
};

TEST_F(CmdPackageSenderTest, EachModeMakesItsCallsInOrder)
{
    struct Case {
        ComSendMode mode;
        std::vector<std::string> calls;
    };
    // The log prints decimal numbers, so command 0x80 reads 128. Queued sends carry selector 0,
    // immediate ones 1.
    const std::string queued = "send cmd=128 len=12 sync=0 extra=0";
    // Mode 7 is none of the named modes and is sent at once, like ComSendNow.
    const Case cases[] = {
        {ComSendNewBatch, {"setStartPos 0", queued}},
        {ComSendAppend, {queued}},
        {ComSendAppendAndStart, {queued, "signalSendPagea 0,1"}},
        {ComSendNewBatchAndStart, {"setStartPos 0", queued, "signalSendPagea 0,1"}},
        {ComSendNow, {"send cmd=128 len=12 sync=1 extra=0"}},
        {static_cast<ComSendMode>(7), {"send cmd=128 len=12 sync=1 extra=0"}},
    };
    sender.setCommunication(&link);
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(send(c.mode), 0) << "mode " << c.mode;
        EXPECT_EQ(log, c.calls) << "mode " << c.mode;
    }
}

TEST_F(CmdPackageSenderTest, ReturnsWhatTheTransportReturned)
{
    sender.setCommunication(&link);
    link.result = 0x98;
    EXPECT_EQ(send(ComSendNow), 0x98);
    link.result = -1;
    EXPECT_EQ(send(ComSendAppend), -1);
}

TEST_F(CmdPackageSenderTest, BatchGoesOutInAppendOrderWithOneStart)
{
    sender.setCommunication(&link);
    send(ComSendNewBatch, 0x90);
    send(ComSendAppend, 0x91);
    send(ComSendAppend, 0x92);
    send(ComSendAppendAndStart, 0x93);

    const std::vector<std::string> expected = {
        "setStartPos 0",
        "send cmd=144 len=12 sync=0 extra=0",
        "send cmd=145 len=12 sync=0 extra=0",
        "send cmd=146 len=12 sync=0 extra=0",
        "send cmd=147 len=12 sync=0 extra=0",
        "signalSendPagea 0,1",
    };
    EXPECT_EQ(log, expected);
    ASSERT_EQ(link.frames.size(), 4u);
    // Byte 8 of a frame is its command, so the stored frames must show the same order as the log.
    for (size_t i = 0; i < link.frames.size(); ++i)
        EXPECT_EQ(link.frames[i][8], 0x90 + i);
}

TEST_F(CmdPackageSenderTest, WithoutATransportEverySendFailsAndNothingReachesIt)
{
    // Counting through the modes like this needs their values to be consecutive.
    for (int mode = ComSendNewBatch; mode <= ComSendNow; ++mode)
        EXPECT_EQ(send(static_cast<ComSendMode>(mode)), -1) << "mode " << mode;
    EXPECT_EQ(sender.sendPackage(payload, 1, 0x80, 0, 0), -1);
    // Only the start signal remains, which nothing is connected to without a transport.
    for (const auto& call : log)
        EXPECT_EQ(call.rfind("signalSendPagea", 0), 0u) << call;
}

TEST_F(CmdPackageSenderTest, TooLongPayloadSendsNothing)
{
    sender.setCommunication(&link);
    std::vector<uint8_t> big(CmdPackage::kMaxPayload + 1);
    EXPECT_EQ(sender.sendCmdPackage(0x80, big.data(), static_cast<int>(big.size()), ComSendNewBatchAndStart,
                                    0, 0, 0),
              -1);
    // The start position is not reset and no batch is started, so the length has to be checked
    // before either.
    EXPECT_TRUE(log.empty());
}

TEST_F(CmdPackageSenderTest, SendPackageForwardsItsArgumentsUnchanged)
{
    sender.setCommunication(&link);
    const uint8_t frame[3] = {1, 2, 3};
    sender.sendPackage(frame, 3, 0x42, 1, 9);
    // 0x42 is logged as 66, and the length stays 3 because this path adds no header or CRC.
    EXPECT_EQ(log, std::vector<std::string>{"send cmd=66 len=3 sync=1 extra=9"});
    EXPECT_EQ(link.frames.front(), (std::vector<uint8_t>{1, 2, 3}));
}

} // namespace
