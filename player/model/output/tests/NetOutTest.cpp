/*
 * Checks that a NetOut publishes queued frames into a named shared block, which a FrameBlockReader
 * in the same process opens and reads back. No engine is passed to open, so a kick does its work
 * in the caller's thread and the results can be checked on the next line. Each Output has a queue
 * and a block name of its own, and two outputs meet in one block just where a test passes the same
 * name.
 */
#include "FrameBlockReader.h"
#include "output/FrameQueue.h"
#include "output/NetOut.h"
#include "output/tests/FramePictures.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

namespace {

QString blockName()
{
    static int counter = 0;
    // The process id keeps test processes running side by side apart, the counter the outputs
    // within one process.
    return QString("NO%1_%2").arg(::getpid()).arg(counter++);
}

struct Output {
    Output() : out(new NetOut) { out->addRef(); }
    // Released in the destructor's body, while the queue that out was opened with still exists.
    ~Output() { out->release(); }

    FrameQueue queue;
    NetOut* out;
    QString name = blockName();
};

constexpr int64_t Frame1024x128 = 1024 * 128 * 4;

} // namespace

TEST(NetOut, PublishesEveryReadyFrameAndRecyclesIt)
{
    Output o;
    ASSERT_EQ(o.out->open(nullptr, &o.queue, o.name, Frame1024x128), 0);
    ipc::FrameBlockReader reader(o.name.toStdString());
    ASSERT_TRUE(reader.open());
    // 1024 * 128 * 4 = 524288 bytes of picture, and 128 more in the block.
    EXPECT_EQ(reader.blockSize(), 524416u);
    EXPECT_EQ(o.out->interval(), 40);

    o.queue.putReady(patternFrame(1024, 128, 1));
    o.queue.putReady(patternFrame(1024, 128, 2));
    o.out->kick();
    EXPECT_EQ(o.queue.readyCount(), 0u);
    EXPECT_EQ(o.queue.freeCount(), 2u);

    ASSERT_TRUE(reader.waitForFrame(0));
    ipc::FrameBitmap bitmap;
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(reader.readFrame(bitmap, pixels, hangDeadlineMs()));
    EXPECT_EQ(bitmap.width, 1024);
    EXPECT_EQ(bitmap.widthBytes, 4096);
    // This copy is for comparison and enters no queue, so FramePtr has to free it.
    FramePtr last(patternFrame(1024, 128, 2));
    EXPECT_EQ(std::memcmp(pixels.data(), last->pixels(), pixels.size()), 0) << "the block holds the last frame";

    o.out->setInterval(0);
    EXPECT_EQ(reader.interval(), 0);
    o.out->close();
    EXPECT_EQ(reader.state(), -1);
    EXPECT_EQ(o.queue.freeCount(), 0u) << "closing clears the queue";
}

TEST(NetOut, ReopeningForANewFrameSizeMakesANewBlockAndNoFrameOverrunsIt)
{
    Output o;
    ASSERT_EQ(o.out->open(nullptr, &o.queue, o.name, Frame1024x128), 0);
    ASSERT_EQ(o.out->open(nullptr, &o.queue, o.name, Frame1024x128), 0) << "same size: kept";
    EXPECT_EQ(o.out->blockSize(), 524416u);
    // Twice the width needs a larger block: 1048576 + 128 = 1048704.
    ASSERT_EQ(o.out->open(nullptr, &o.queue, o.name, 2048 * 128 * 4), 0);
    EXPECT_EQ(o.out->blockSize(), 1048704u);

    ipc::FrameBlockReader reader(o.name.toStdString());
    ASSERT_TRUE(reader.open());
    o.queue.putReady(patternFrame(4096, 128, 3)); // larger than the block
    o.out->kick();
    EXPECT_FALSE(reader.waitForFrame(0)) << "refused, not copied past the block";
    // The refused frame, 2097152 bytes against room for 1048576, is still recycled and not lost.
    EXPECT_EQ(o.queue.freeCount(), 1u);
}

TEST(NetOut, AFailedOpenIsReportedAndItsCloseTouchesNoOtherBlock)
{
    Output first;
    ASSERT_EQ(first.out->open(nullptr, &first.queue, first.name, 4096), 0);
    Output second;
    EXPECT_EQ(second.out->open(nullptr, &second.queue, first.name, 4096), -1) << "the block has a live writer";
    EXPECT_FALSE(second.out->isOpen());
    EXPECT_EQ(second.out->interval(), 0);
    // Closing the output whose open failed must not mark the first writer's block closed; the
    // state read below is still 1.
    second.out->close();

    ipc::FrameBlockReader reader(first.name.toStdString());
    ASSERT_TRUE(reader.open()) << "the first writer's block is still there";
    EXPECT_EQ(reader.state(), 1);
}
