/*
 * Checks how device frames are queued end to end in a batch and found again by their byte offset.
 * The tests build real packages, append them and look up offsets, so that the queued length
 * decides where a batch ends, whatever was queued before.
 */
#include "FrameBatch.h"

#include "CmdPackage.h"

#include <gtest/gtest.h>

namespace {

struct Frame {
    explicit Frame(uchar command, int payloadLength = 1)
    {
        const uchar payload[CmdPackage::kMaxPayload] = {};
        package.build(command, payload, payloadLength, 0x0F, 0);
    }
    CmdPackage package;
};

TEST(FrameBatch, FramesFollowEachOtherAndTheBatchEndsWithTheQueuedBytes)
{
    FrameBatch batch;
    Frame first(0x85), second(0x86, 20);
    ASSERT_EQ(batch.append(first.package.data(), first.package.length()), 0);
    ASSERT_EQ(batch.append(second.package.data(), second.package.length()), 0);

    int length = 0;
    const uchar* at = batch.frameAt(0, &length);
    ASSERT_TRUE(at);
    EXPECT_EQ(length, 12);
    EXPECT_EQ(at[8], 0x85);
    at = batch.frameAt(12, &length);
    ASSERT_TRUE(at);
    EXPECT_EQ(at[8], 0x86);
    // The first frame takes 12 bytes, so 12 + length is the end of the queue; offset 5 lies inside
    // the first frame.
    EXPECT_FALSE(batch.frameAt(12 + length, &length));
    EXPECT_FALSE(batch.frameAt(5, &length));
}

TEST(FrameBatch, NewShorterBatchDoesNotRunIntoTheOldOne)
{
    FrameBatch batch;
    Frame frame(0x85);
    for (int i = 0; i < 3; ++i)
        batch.append(frame.package.data(), frame.package.length());
    // Offset 12 held a frame before this reset; with one new frame queued it must count as the
    // end.
    batch.setLength(0);
    batch.append(frame.package.data(), frame.package.length());
    int length = 0;
    EXPECT_TRUE(batch.frameAt(0, &length));
    EXPECT_FALSE(batch.frameAt(length, &length));
}

TEST(FrameBatch, FrameThatDoesNotFitIsRefused)
{
    FrameBatch batch;
    Frame big(0x90, CmdPackage::kMaxPayload);
    const int fits = FrameBatch::kCapacity / big.package.length();
    for (int i = 0; i < fits; ++i)
        ASSERT_EQ(batch.append(big.package.data(), big.package.length()), 0);
    const int before = batch.length();
    EXPECT_EQ(batch.append(big.package.data(), big.package.length()), -1);
    EXPECT_EQ(batch.length(), before);
    // A length beyond the buffer is cut to the capacity.
    batch.setLength(FrameBatch::kCapacity + 100);
    EXPECT_EQ(batch.length(), FrameBatch::kCapacity);
}

} // namespace
