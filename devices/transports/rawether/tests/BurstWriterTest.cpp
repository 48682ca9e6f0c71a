#include "BurstWriter.h"
#include "SendQueue.h"

#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <vector>

namespace {

using Frame = std::vector<uchar>;

constexpr int kFrameBytes = 974; // a row frame of 320 pixels

Frame numberedFrame(int number, int length = kFrameBytes)
{
    Frame frame(static_cast<size_t>(length), static_cast<uchar>(number * 7));
    std::memcpy(frame.data(), &number, sizeof number);
    return frame;
}

int numberOf(const Frame& frame)
{
    int number = -1;
    if (frame.size() >= sizeof number)
        std::memcpy(&number, frame.data(), sizeof number);
    return number;
}

// Up to count datagrams from fd, waiting for each at most waitMs.
std::vector<Frame> readFrames(int fd, int count, int waitMs = hangDeadlineMs())
{
    std::vector<Frame> got;
    Frame buffer(65536);
    while (static_cast<int>(got.size()) < count) {
        pollfd readable = {fd, POLLIN, 0};
        if (poll(&readable, 1, waitMs) <= 0)
            break;
        const ssize_t length = recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (length >= 0)
            got.emplace_back(buffer.begin(), buffer.begin() + length);
    }
    return got;
}

// A datagram socket pair whose sending end buffers only a few frames: the kernel
// takes a long run from it only in parts, as a packet socket does when its send
// buffer is full. The writer waits for room in either of its ways.
class BurstWriterTest : public ::testing::TestWithParam<BurstWriter::Wait> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM, 0, ends), 0);
        if (GetParam() == BurstWriter::Wait::InKernel) {
            ASSERT_TRUE(BurstWriter::boundWaits(ends[0]));
        }
        const int smallest = 1; // the kernel rounds it up to its minimum
        ASSERT_EQ(setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &smallest, sizeof smallest), 0);
        socklen_t length = sizeof sendBuffer;
        ASSERT_EQ(getsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &sendBuffer, &length), 0);
    }
    void TearDown() override
    {
        close(ends[0]);
        close(ends[1]);
    }

    // Queues the frames and sends them as the adapter does; how many left.
    int transmit(const std::vector<Frame>& frames)
    {
        SendQueue queue(1 << 16, static_cast<int>(frames.size()));
        for (const Frame& frame : frames) {
            // A row's way: a short head copied, the rest sent from where it lies.
            EXPECT_TRUE(queue.fits(8));
            queue.append(frame.data(), 8, frame.data() + 8, static_cast<int>(frame.size()) - 8);
        }
        int left = 0;
        queue.transmit([&](mmsghdr* messages, int count) {
            return left = BurstWriter::send(ends[0], messages, count, GetParam());
        });
        return left;
    }

    int ends[2] = {-1, -1};
    int sendBuffer = 0;
};

TEST_P(BurstWriterTest, ARunCutShortByAFullSendBufferStillDeliversEveryFrameInOrder)
{
    constexpr int kFrames = 3000;
    ASSERT_LT(sendBuffer, 10 * kFrameBytes) << "the run must not fit the send buffer";
    std::vector<Frame> frames;
    for (int i = 0; i < kFrames; ++i)
        frames.push_back(numberedFrame(i));
    auto reader = std::async(std::launch::async, [this] { return readFrames(ends[1], kFrames); });
    // A reader held off the processor past the writer's stall limit ends a run early,
    // as it should; the rest then goes as a run of its own.
    int sent = 0;
    while (sent < kFrames && reader.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        sent += transmit(std::vector<Frame>(frames.begin() + sent, frames.end()));
    EXPECT_EQ(sent, kFrames);
    const std::vector<Frame> got = reader.get();
    ASSERT_EQ(got.size(), frames.size());
    for (int i = 0; i < kFrames; ++i)
        ASSERT_EQ(got[static_cast<size_t>(i)], frames[static_cast<size_t>(i)]) << "frame " << i;
}

TEST_P(BurstWriterTest, ARunNobodyTakesIsGivenUpAndTellsHowManyOfItsFirstFramesLeft)
{
    std::vector<Frame> frames;
    for (int i = 0; i < 200; ++i)
        frames.push_back(numberedFrame(i));
    const int left = transmit(frames);
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 200);
    const std::vector<Frame> got = readFrames(ends[1], 200, 0);
    ASSERT_EQ(static_cast<int>(got.size()), left);
    for (int i = 0; i < left; ++i)
        EXPECT_EQ(numberOf(got[static_cast<size_t>(i)]), i);
}

TEST_P(BurstWriterTest, AFrameTheSocketRefusesIsSkippedAndTheOthersFollowInOrder)
{
    std::vector<Frame> frames;
    for (int i = 0; i < 50; ++i)
        frames.push_back(numberedFrame(i, i == 20 ? 2 * sendBuffer : kFrameBytes));
    auto reader = std::async(std::launch::async, [this] { return readFrames(ends[1], 49); });
    EXPECT_EQ(transmit(frames), 49);
    std::vector<int> numbers;
    for (const Frame& frame : reader.get())
        numbers.push_back(numberOf(frame));
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) {
        if (i != 20)
            expected.push_back(i);
    }
    EXPECT_EQ(numbers, expected);
}

TEST_P(BurstWriterTest, ASocketThatCannotSendEndsTheRunAtOnce)
{
    std::vector<Frame> frames{numberedFrame(0), numberedFrame(1)};
    close(ends[0]);
    ends[0] = -1; // EBADF, as the frames of a device that went away
    EXPECT_EQ(transmit(frames), 0);
}

INSTANTIATE_TEST_SUITE_P(Waits, BurstWriterTest,
                         ::testing::Values(BurstWriter::Wait::Poll, BurstWriter::Wait::InKernel),
                         [](const ::testing::TestParamInfo<BurstWriter::Wait>& wait) {
                             return wait.param == BurstWriter::Wait::Poll ? "Polling" : "InTheKernel";
                         });

} // namespace
