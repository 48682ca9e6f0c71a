/*
 * Checks the order in which a FrameQueue returns its ready and free frames, and how many free ones
 * it keeps.
 */
#include "output/FrameQueue.h"
#include "output/tests/FramePictures.h"

#include <gtest/gtest.h>

TEST(FrameQueue, ReadyFramesComeOutOldestFirstAndFreeFramesNewestFirst)
{
    FrameQueue queue;
    FrameRecord* a = FrameRecord::allocate(1, 1, 32);
    FrameRecord* b = FrameRecord::allocate(1, 1, 32);
    queue.putReady(a);
    queue.putReady(b);
    EXPECT_EQ(queue.takeReady(), a);
    EXPECT_EQ(queue.takeReady(), b);
    EXPECT_EQ(queue.takeReady(), nullptr);
    queue.putFree(a);
    queue.putFree(b);
    EXPECT_EQ(queue.takeFree(), b);
    EXPECT_EQ(queue.takeFree(), a);
    EXPECT_EQ(queue.takeFree(), nullptr);
    queue.putFree(a);
    queue.putReady(b);
    queue.clear(); // frees both; ASan catches a leak or a double free
    EXPECT_EQ(queue.freeCount() + queue.readyCount(), 0u);
}

TEST(FrameQueue, KeepsAtMost129FreeFrames)
{
    FrameQueue queue;
    // No pointer is kept, so the 200 frames are the queue's to release. The count settles at one
    // above MaxFree, not at MaxFree itself.
    for (int i = 0; i < 200; ++i)
        queue.putFree(FrameRecord::allocate(2, 2, 32));
    EXPECT_EQ(queue.freeCount(), FrameQueue::MaxFree + 1);
}
