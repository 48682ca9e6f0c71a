/*
 * Exercises a shared-memory frame reader against a real writer, with the frames and the expected
 * pictures both computed from one pixel formula. A test opens the block, publishes a frame through
 * the writer and compares what the reader of the same name returns, either as a picture from
 * take() or as rows handed to a callback by readRows(). The failure tests close the block, kill
 * its writing process, hold its mutex or truncate its memory, and then check that the reader
 * yields an empty picture or no whole rows and recovers on a later call. Writer and reader share
 * nothing but the block's name, so the block must be opened and published before a picture can be
 * expected.
 */
#include "FrameBlockPicture.h"
#include "FrameBlockWriter.h"
#include "FrameTestPatterns.h"
#include "NamedMutex.h"
#include "PictureBuffer.h"
#include "ProbeProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace FrameTestPatterns;

namespace {

// A writer and a reader of one freshly named block. The name is declared first because members are
// initialised in declaration order and both others are built from it.
struct Block {
    std::string name = blockName();
    ipc::FrameBlockWriter writer{name};
    FrameBlockPicture reader{name};

    // Room for 1920 x 1080 pixels of 4 bytes, 8294400 bytes, which is the largest frame published
    // here, so one block serves every size without being reopened.
    bool open() { return writer.open(size_t(1920) * 1080 * 4); }
    bool publish(int width, int height, unsigned seed)
    {
        const std::vector<uint32_t> pixels = frame(width, height, seed);
        // At 32 bits a row needs no padding, so the packed vector has exactly the layout bitmap()
        // describes: 800 pixels give 3200 bytes per row.
        return writer.publish(bitmap(width, height), pixels.data(), pixels.size() * 4);
    }
};

} // namespace

TEST(FrameBlockPicture, TakesTheTopLeftOfTheFrameOnBlackAtThePrintSize)
{
    struct Case {
        int width, height;
    };
    // Against a print of 1024 x 512 these are a frame cropped on both sides, one with black to the
    // right and below, an exact fit, and a single pixel on black.
    for (const Case c : {Case{1920, 1080}, Case{800, 400}, Case{1024, 512}, Case{1, 1}}) {
        Block block;
        ASSERT_TRUE(block.open()) << block.writer.errorString();
        ASSERT_TRUE(block.publish(c.width, c.height, 3));
        const QImage picture = block.reader.take(1024, 512);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture, expectedPicture(c.width, c.height, 3, 1024, 512)) << c.width << "x" << c.height;
    }
}

TEST(FrameBlockPicture, FollowsTheFrameSizeTheBlockGives)
{
    // One reader is kept through all the frames, so a size remembered from an earlier take would
    // show up as a wrong picture.
    Block block;
    ASSERT_TRUE(block.open());
    ASSERT_TRUE(block.publish(800, 400, 1));
    ASSERT_EQ(block.reader.take(1024, 512), expectedPicture(800, 400, 1, 1024, 512));
    ASSERT_TRUE(block.publish(800, 300, 2));
    EXPECT_EQ(block.reader.take(1024, 512), expectedPicture(800, 300, 2, 1024, 512)) << "the new height";
    ASSERT_TRUE(block.publish(1200, 300, 4));
    EXPECT_EQ(block.reader.take(640, 480), expectedPicture(1200, 300, 4, 640, 480)) << "another print size";
}

TEST(FrameBlockPicture, TakesTheDepthFromTheBlock)
{
    Block block;
    ASSERT_TRUE(block.open());
    // Two pixels of 24 bits (blue, green, red) and two of 16 bits (5-6-5).
    const uint8_t rgb24[8] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0, 0};
    // Two 24-bit pixels take 6 bytes and the row is rounded up to 8, hence the two zero bytes at
    // the end. Bytes 10 20 30 are blue, green, red and so come out as 0xFF302010.
    ASSERT_TRUE(block.writer.publish(bitmap(2, 1, 24), rgb24, sizeof rgb24));
    QImage picture = block.reader.take(2, 1);
    EXPECT_EQ(picture.pixel(0, 0), 0xFF302010u);
    EXPECT_EQ(picture.pixel(1, 0), 0xFF605040u);

    const uint16_t rgb16[2] = {0xF800, 0x07E0};
    ASSERT_TRUE(block.writer.publish(bitmap(2, 1, 16), rgb16, sizeof rgb16));
    picture = block.reader.take(2, 1);
    // 0xF800 has all five red bits set and 0x07E0 all six green ones; full bits must widen to
    // 0xFF, not to 0xF8 or 0xFC.
    EXPECT_EQ(picture.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(1, 0), 0xFF00FF00u);
}

TEST(FrameBlockPicture, GivesAnEmptyPictureWhenThereIsNoFrameToShow)
{
    Block block;
    EXPECT_TRUE(block.reader.take(1024, 512).isNull()) << "no block";
    ASSERT_TRUE(block.open());
    EXPECT_TRUE(block.reader.take(1024, 512).isNull()) << "nothing published";
    // A missing frame is no reason to let the block go: the reader stays attached and waits for
    // the first one.
    EXPECT_TRUE(block.reader.isOpen());

    const std::vector<uint32_t> row = frame(10, 1, 0);
    ipc::FrameBitmap noWidth = bitmap(10, 1);
    // Only the width is changed after bitmap() filled in the rest, so the row length of 40 bytes
    // and the pixel data remain valid.
    noWidth.width = 0;
    ASSERT_TRUE(block.writer.publish(noWidth, row.data(), row.size() * 4));
    EXPECT_TRUE(block.reader.take(1024, 512).isNull()) << "zero width";

    ipc::FrameBitmap tooWide = bitmap(10, 1);
    // 11 pixels need 44 bytes but a row has 40, so reading by the width would run past the row's
    // end.
    tooWide.width = 11;
    ASSERT_TRUE(block.writer.publish(tooWide, row.data(), row.size() * 4));
    EXPECT_TRUE(block.reader.take(1024, 512).isNull()) << "rows shorter than the width";

    ipc::FrameBitmap depth = bitmap(10, 1);
    // Ten pixels of 8 bits fit easily in the 40-byte row, which leaves the depth as the only
    // ground for refusal.
    depth.bitsPixel = 8;
    ASSERT_TRUE(block.writer.publish(depth, row.data(), row.size() * 4));
    EXPECT_TRUE(block.reader.take(1024, 512).isNull()) << "a depth without a format";
}

TEST(FrameBlockPicture, AClosedBlockIsLetGoAndALaterOneOpened)
{
    Block block;
    ASSERT_TRUE(block.open());
    ASSERT_TRUE(block.publish(64, 32, 1));
    ASSERT_FALSE(block.reader.take(64, 32).isNull());
    block.writer.close();
    EXPECT_TRUE(block.reader.take(64, 32).isNull());
    EXPECT_FALSE(block.reader.isOpen()) << "state -1 closes the reader";

    // The second writer reuses the name, and the reader, closed by the take before, has to find
    // the new block by that name on its next take.
    ipc::FrameBlockWriter next(block.name);
    ASSERT_TRUE(next.open(64 * 32 * 4));
    const std::vector<uint32_t> pixels = frame(64, 32, 9);
    ASSERT_TRUE(next.publish(bitmap(64, 32), pixels.data(), pixels.size() * 4));
    EXPECT_EQ(block.reader.take(64, 32), expectedPicture(64, 32, 9, 64, 32)) << "the new block";
}

TEST(FrameBlockPicture, AMutexThatStaysHeldCostsOnePictureNotAHang)
{
    Block block;
    ASSERT_TRUE(block.open());
    ASSERT_TRUE(block.publish(64, 32, 1));
    ASSERT_FALSE(block.reader.take(64, 32).isNull());

    std::mutex m;
    std::condition_variable changed;
    bool locked = false;
    bool release = false;
    // The holder keeps the block's mutex from the moment locked is set until release is set.
    // Waiting on the condition gives up m but not the named mutex, so the main thread can set
    // release while the block is still locked.
    std::thread holder([&] {
        ipc::NamedMutex mutex;
        ASSERT_TRUE(mutex.open(block.writer.mutexName()));
        ASSERT_TRUE(mutex.lock());
        std::unique_lock<std::mutex> lock(m);
        locked = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        mutex.unlock();
    });
    {
        std::unique_lock<std::mutex> lock(m);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return locked; }));
    }
    // This call has to return on its own: the holder is released only further down, so a reader
    // that waited without limit would never get there.
    EXPECT_TRUE(block.reader.take(64, 32).isNull());
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    changed.notify_all();
    holder.join();
    // Nothing was published in between, so the frame from before the hold must still be there.
    EXPECT_EQ(block.reader.take(64, 32), expectedPicture(64, 32, 1, 64, 32)) << "the next tick reads again";
}

TEST(FrameBlockPicture, AWriterThatDiedIsLetGoAndItsSuccessorRead)
{
    // The successor may also start before the next picture, while the dead
    // writer's block still reads as live.
    for (const bool successorFirst : {false, true}) {
        Block block;
        ProbeProcess writer({"write", QString::fromStdString(block.name), "4096"});
        ASSERT_EQ(writer.readLine(), "writing");
        EXPECT_TRUE(block.reader.take(32, 32).isNull()) << "no frame yet";
        ASSERT_TRUE(block.reader.isOpen());
        writer.killHard(); // the block stays live: nobody marked it closed
        // The asserts in here return from the lambda only; the test goes on after a failure.
        const auto succeed = [&] {
            ASSERT_TRUE(block.writer.open(32 * 32 * 4)) << block.writer.errorString();
            ASSERT_TRUE(block.publish(32, 32, 6));
        };
        if (successorFirst)
            succeed();

        // Empty in both orders: the reader is still attached to the dead writer's block, and this
        // take is the one that drops it. Only the next take opens the block by name again and
        // finds the successor.
        EXPECT_TRUE(block.reader.take(32, 32).isNull()) << successorFirst;
        EXPECT_FALSE(block.reader.isOpen()) << "a block without its writer is let go";
        if (!successorFirst)
            succeed();
        EXPECT_EQ(block.reader.take(32, 32), expectedPicture(32, 32, 6, 32, 32)) << "the successor's block";
    }
}

TEST(FrameBlockPicture, AWriterThatDiedHoldingTheMutexDoesNotStopTheReader)
{
    Block block;
    ASSERT_TRUE(block.open());
    ASSERT_TRUE(block.publish(32, 32, 2));
    ProbeProcess holder({"holdlock", QString::fromStdString(block.writer.mutexName())});
    ASSERT_EQ(holder.readLine(), "locked");
    EXPECT_TRUE(block.reader.take(32, 32).isNull()) << "held: this tick gives up";
    // Killed, the process never unlocks the mutex, yet the next take must get it and read the
    // frame published before.
    holder.killHard();
    EXPECT_EQ(block.reader.take(32, 32), expectedPicture(32, 32, 2, 32, 32));
}

// A process of the same user cuts the block short and makes it whole again, over and
// over, while pictures are taken: each picture is whole or empty, and the reader
// never ends with SIGBUS for touching what was cut off.
TEST(FrameBlockPicture, ABlockCutShortWhileAPictureIsTakenCostsThatPicture)
{
    Block block;
    ASSERT_TRUE(block.open());
    ASSERT_TRUE(block.publish(1920, 1080, 5));
    const QImage whole = expectedPicture(1920, 1080, 5, 1920, 1080);
    ASSERT_EQ(block.reader.take(1920, 1080), whole);

    // A second descriptor on the same shared memory, writable because ftruncate requires it, lets
    // the test change the size behind the reader's back.
    const int fd = ::shm_open(("/" + block.name).c_str(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    std::atomic<bool> done{false};
    std::atomic<int> cuts{0};
    std::thread cutter([&] {
        while (!done) {
            // Only the pixels are cut: the header stays, so the reader keeps the block open.
            if (::ftruncate(fd, ipc::FrameBlockLayout::PixelOffset + 4096) == 0 && ::ftruncate(fd, st.st_size) == 0)
                ++cuts;
        }
    });
    // Until the block was cut many times under the reader, or so many pictures were taken.
    int taken = 0;
    int empty = 0;
    // Bounded both ways: 100 cuts are enough, and 2000 pictures end the loop if the cutter rarely
    // gets to run.
    for (; taken < 2000 && cuts < 100; ++taken) {
        const QImage picture = block.reader.take(1920, 1080);
        if (picture.isNull())
            ++empty;
        else
            EXPECT_EQ(picture.size(), QSize(1920, 1080));
    }
    done = true;
    cutter.join();
    ::close(fd);
    EXPECT_GT(cuts, 0);
    // Only the size is compared, since the bytes cut off come back as zeros when the block grows
    // again and the frame's pixels are lost.
    EXPECT_EQ(block.reader.take(1920, 1080).size(), QSize(1920, 1080)) << "whole again, the block is read again";
    std::cout << "[          ] " << empty << " of " << taken << " pictures empty over " << cuts << " cuts\n";
}

namespace {

// What goes out of rows: their pixels packed, as of the picture take() gives.
std::vector<uchar> packed(const PixelRows& rows)
{
    PictureBuffer buffer;
    buffer.copyFrom(rows);
    return std::vector<uchar>(buffer.pixels(), buffer.pixels() + size_t(buffer.width()) * size_t(buffer.height()) * 3);
}

std::vector<uchar> packed(const QImage& picture)
{
    // A null picture becomes an empty vector, the same result readPacked() gives when no rows were
    // handed on, so the two can be compared directly.
    return picture.isNull() ? std::vector<uchar>() : packed(PixelRows::of(picture));
}

// The rows readRows hands on, packed; empty when it handed on none.
std::vector<uchar> readPacked(FrameBlockPicture& reader, int width, int height,
                              const std::function<void(QImage&)>& adjust = nullptr)
{
    std::vector<uchar> sent;
    int calls = 0;
    const bool read = reader.readRows(width, height, adjust, [&](const PixelRows& rows) {
        ++calls;
        EXPECT_TRUE(rows.whole());
        sent = packed(rows);
    });
    // Ties the return value to the callback: true means it ran exactly once, false that it did
    // not.
    EXPECT_EQ(read, calls == 1);
    return sent;
}

} // namespace

// The rows a sender reads from where they lie are the picture take() makes, byte
// for byte as they go out, whatever the frame's size and depth; none where take()
// makes none.
TEST(FrameBlockPicture, RowsReadAsTheyAreSentAreThePictureTakeMakes)
{
    const auto invert = [](QImage& picture) { picture.invertPixels(); };
    const uint16_t rgb16[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    struct Case {
        const char* what;
        ipc::FrameBitmap frame;
        int printWidth, printHeight;
        std::function<void(QImage&)> adjust;
    };
    const Case cases[] = {
        {"larger than the print", bitmap(1920, 1080), 1024, 512, nullptr},
        {"smaller than the print", bitmap(801, 401), 1024, 512, nullptr},
        {"wider, lower", bitmap(1300, 20), 1024, 512, nullptr},
        {"colours changed", bitmap(800, 400), 640, 480, invert},
        {"16 bits", bitmap(2, 2, 16), 3, 3, nullptr},
        {"zero width", [] { auto b = bitmap(10, 1); b.width = 0; return b; }(), 64, 64, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block block;
        ASSERT_TRUE(block.open());
        // One spare column makes the data longer than the rows published from it. It also shifts
        // the pattern by a pixel per row, which does no harm here because two readers of the same
        // block are compared, not a reader with the formula.
        const std::vector<uint32_t> pixels = frame(c.frame.widthBytes / 4 + 1, c.frame.height, 6);
        if (c.frame.bitsPixel == 16)
            ASSERT_TRUE(block.writer.publish(c.frame, rgb16, sizeof rgb16));
        else
            ASSERT_TRUE(block.writer.publish(c.frame, pixels.data(), c.frame.pixelBytes()));
        // A reader of its own, so that rows and picture come from separate attachments to the
        // block.
        FrameBlockPicture sender(block.name);
        const std::vector<uchar> sent = readPacked(sender, c.printWidth, c.printHeight, c.adjust);
        EXPECT_EQ(sent, packed(block.reader.take(c.printWidth, c.printHeight, c.adjust)));
        EXPECT_EQ(sent.empty(), c.frame.width == 0);
    }
    Block none;
    EXPECT_TRUE(readPacked(none.reader, 64, 64).empty()) << "no block";
}

// A process of the same user cuts the block short while its rows are read: the
// reader survives it, the rows say they are no longer whole, and once the block is
// whole again it is read again.
TEST(FrameBlockPicture, RowsOfABlockCutShortWhileTheyAreReadAreNoLongerWhole)
{
    Block block;
    ASSERT_TRUE(block.open());
    ASSERT_TRUE(block.publish(1920, 1080, 8));
    const int fd = ::shm_open(("/" + block.name).c_str(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    // Both flags start at the opposite of what is expected, so a callback that never runs fails
    // the test.
    bool wholeBefore = false;
    bool wholeAfter = true;
    block.reader.readRows(1920, 1080, nullptr, [&](const PixelRows& rows) {
        wholeBefore = rows.whole();
        // Cutting inside the callback puts the cut between two reads every time. What stays is
        // 4096 bytes of pixels, less than one row of 7680.
        ASSERT_EQ(::ftruncate(fd, ipc::FrameBlockLayout::PixelOffset + 4096), 0);
        // A row past the cut, as a sender reads it.
        EXPECT_EQ(packed(rows).size(), size_t(1920) * 1080 * 3);
        // Packing still yields the full number of bytes, so the size does not reveal the cut;
        // whole() has to be asked again after the rows were read.
        wholeAfter = rows.whole();
    });
    ASSERT_EQ(::ftruncate(fd, st.st_size), 0);
    ::close(fd);
    EXPECT_TRUE(wholeBefore);
    EXPECT_FALSE(wholeAfter);
    // Growing the block back brings zeros, not the old pixels, so a new frame is needed before
    // contents can be compared.
    ASSERT_TRUE(block.publish(1920, 1080, 9));
    EXPECT_EQ(readPacked(block.reader, 1920, 1080), packed(expectedPicture(1920, 1080, 9, 1920, 1080)));
}
