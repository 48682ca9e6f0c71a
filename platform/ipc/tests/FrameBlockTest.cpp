#include "FrameBlockReader.h"
#include "FrameBlockWriter.h"
#include "FramePattern.h"
#include "LockFile.h"
#include "ProbeProcess.h"
#include "UniqueName.h"

#include <gtest/gtest.h>

#include <cstring>

using ipc::FrameBitmap;
using ipc::FrameBlockLayout;
using ipc::FrameBlockReader;
using ipc::FrameBlockWriter;
using ipc::SharedMemory;

namespace {

FrameBitmap bitmap32(int width, int height)
{
    FrameBitmap b;
    b.width = width;
    b.height = height;
    b.widthBytes = width * 4;
    return b;
}

int32_t intAt(const unsigned char* block, size_t offset)
{
    int32_t v;
    std::memcpy(&v, block + offset, sizeof v);
    return v;
}

uint16_t shortAt(const unsigned char* block, size_t offset)
{
    uint16_t v;
    std::memcpy(&v, block + offset, sizeof v);
    return v;
}

std::string textAt(const unsigned char* block, size_t offset)
{
    return reinterpret_cast<const char*>(block + offset);
}

constexpr size_t Frame1024x128 = 1024 * 128 * 4;

} // namespace

TEST(FrameBlockLayout, BlockHoldsTheHeaderAndOneFrameRoundedTo64)
{
    struct Case {
        size_t frameBytes, blockBytes;
    } cases[] = {{Frame1024x128, 524416}, {1, 128}, {32, 128}, {33, 192}, {1920 * 1080 * 4, 8294528}};
    for (const Case& c : cases)
        EXPECT_EQ(FrameBlockLayout::blockSize(c.frameBytes), c.blockBytes) << c.frameBytes;
}

// The player's side and the sending side in two processes, under the block's real
// name; then a writer killed with SIGKILL must not keep the next one from starting.
TEST(FrameBlock, ReaderProcessSeesLiveFramesAndTheCloseAndAKilledWriterLeavesNoTrace)
{
    FrameBlockWriter writer;
    ASSERT_TRUE(writer.open(Frame1024x128)) << writer.errorString();
    ProbeProcess reader({"read", "SHAREMEM_VIDEO"});
    ASSERT_EQ(reader.readLine(),
        "opened size=524416 state=1 interval=40 event=SHAREMEM_VIDEO_event mutex=SHAREMEM_VIDEO_mutex");

    for (unsigned seed : {7u, 8u}) {
        const auto pixels = framePattern(Frame1024x128, seed);
        ASSERT_TRUE(writer.publish(bitmap32(1024, 128), pixels.data(), pixels.size()));
        EXPECT_EQ(reader.ask("frame " + std::to_string(seed) + " 10000"),
            "frame type=0 w=1024 h=128 bpl=4096 planes=1 bpp=32 bits=0 pattern=ok");
    }
    writer.close();
    EXPECT_EQ(reader.ask("state"), "state=-1");
    EXPECT_TRUE(reader.quit());

    ProbeProcess killed({"write", "SHAREMEM_VIDEO", std::to_string(Frame1024x128).c_str()});
    ASSERT_EQ(killed.readLine(), "writing");
    EXPECT_FALSE(writer.open(Frame1024x128)) << "a live writer keeps the block";
    killed.killHard();
    ASSERT_TRUE(writer.open(Frame1024x128)) << writer.errorString();
    FrameBlockReader again;
    ASSERT_TRUE(again.open()) << again.errorString();
    EXPECT_EQ(again.state(), FrameBlockLayout::StateLive);
    EXPECT_TRUE(again.writerAlive());
    EXPECT_FALSE(again.waitForFrame(0)) << "the dead writer's signal went with its block";
}

TEST(FrameBlock, HeaderBytesStandAtTheirOffsets)
{
    const std::string name = uniqueName("FB");
    FrameBlockWriter writer(name);
    ASSERT_TRUE(writer.open(101 * 4 * 3));
    SharedMemory raw;
    ASSERT_TRUE(raw.open(name));
    const unsigned char* block = raw.data();
    EXPECT_EQ(raw.size(), 1344u);
    EXPECT_EQ(intAt(block, 0), 1);
    EXPECT_EQ(intAt(block, 4), 40);
    EXPECT_EQ(textAt(block, 8), name + "_event");
    EXPECT_EQ(textAt(block, 40), name + "_mutex");
    EXPECT_EQ(intAt(block, 76), 0) << "no frame yet";

    FrameBitmap bitmap = bitmap32(101, 3);
    bitmap.bits = 0xdeadbeef; // a pointer of the writer's, never passed on
    const auto pixels = framePattern(bitmap.pixelBytes(), 3);
    ASSERT_TRUE(writer.publish(bitmap, pixels.data(), pixels.size()));
    EXPECT_EQ(intAt(block, 72), 0);
    EXPECT_EQ(intAt(block, 76), 101);
    EXPECT_EQ(intAt(block, 80), 3);
    EXPECT_EQ(intAt(block, 84), 404);
    EXPECT_EQ(shortAt(block, 88), 1);
    EXPECT_EQ(shortAt(block, 90), 32);
    EXPECT_EQ(intAt(block, 92), 0);
    EXPECT_EQ(std::memcmp(block + 96, pixels.data(), pixels.size()), 0);

    writer.setInterval(0);
    EXPECT_EQ(intAt(block, 4), 0);
    EXPECT_EQ(writer.interval(), 0);
    writer.close();
    EXPECT_EQ(intAt(block, 0), -1) << "a mapping that outlives the writer sees it closed";
}

TEST(FrameBlock, ASecondWriterFailsAndItsCloseLeavesTheFirstAlone)
{
    const std::string name = uniqueName("FB");
    FrameBlockWriter first(name);
    ASSERT_TRUE(first.open(4096));
    FrameBlockWriter second(name);
    EXPECT_FALSE(second.open(4096));
    EXPECT_FALSE(second.isOpen());
    EXPECT_FALSE(second.errorString().empty());
    second.close();

    FrameBlockReader reader(name);
    ASSERT_TRUE(reader.open()) << reader.errorString();
    EXPECT_EQ(reader.state(), FrameBlockLayout::StateLive);
    const auto pixels = framePattern(4096, 1);
    EXPECT_TRUE(first.publish(bitmap32(32, 32), pixels.data(), pixels.size()));
    EXPECT_TRUE(reader.waitForFrame(0));

    first.close();
    EXPECT_TRUE(second.open(4096)) << "free again once the first writer closed";
}

TEST(FrameBlock, ReopeningForAnotherFrameSizeMakesTheBlockAgain)
{
    const std::string name = uniqueName("FB");
    FrameBlockWriter writer(name);
    ASSERT_TRUE(writer.open(Frame1024x128));
    ASSERT_TRUE(writer.open(Frame1024x128));
    EXPECT_EQ(writer.blockSize(), 524416u);

    FrameBlockReader oldReader(name);
    ASSERT_TRUE(oldReader.open());
    const size_t bigger = 1920 * 1080 * 4;
    ASSERT_TRUE(writer.open(bigger)) << writer.errorString();
    EXPECT_EQ(writer.blockSize(), FrameBlockLayout::blockSize(bigger));
    EXPECT_EQ(oldReader.state(), FrameBlockLayout::StateClosed) << "readers of the old block learn it closed";

    const auto pixels = framePattern(bigger, 5);
    EXPECT_TRUE(writer.publish(bitmap32(1920, 1080), pixels.data(), pixels.size()));
    FrameBlockReader reader(name);
    ASSERT_TRUE(reader.open());
    FrameBitmap got;
    std::vector<unsigned char> read;
    ASSERT_TRUE(reader.readFrame(got, read, 1000));
    EXPECT_EQ(got.width, 1920);
    EXPECT_TRUE(matchesFramePattern(read, 5));
}

TEST(FrameBlock, PublishRefusesFramesThatDoNotFitOrDoNotMatch)
{
    const std::string name = uniqueName("FB");
    FrameBlockWriter writer(name);
    EXPECT_FALSE(writer.publish(bitmap32(4, 4), framePattern(64, 0).data(), 64)) << "not open";
    ASSERT_TRUE(writer.open(64 * 64 * 4));
    const auto big = framePattern(128 * 64 * 4, 2);
    EXPECT_FALSE(writer.publish(bitmap32(128, 64), big.data(), big.size())) << "larger than the block";
    EXPECT_FALSE(writer.publish(bitmap32(64, 64), big.data(), 100)) << "fewer pixels than described";
    EXPECT_FALSE(writer.publish(bitmap32(0, 64), big.data(), 0));

    FrameBlockReader reader(name);
    ASSERT_TRUE(reader.open());
    EXPECT_FALSE(reader.waitForFrame(0)) << "nothing was published";
}

TEST(FrameBlock, WriterRefusesNamesThatDoNotFitTheNameFields)
{
    const std::string longest(25, 'N');
    FrameBlockWriter fits(longest);
    EXPECT_TRUE(fits.open(64)) << fits.errorString();
    for (const std::string& name : {std::string(26, 'N'), std::string("a/b"), std::string()}) {
        FrameBlockWriter writer(name);
        EXPECT_FALSE(writer.open(64)) << name;
    }
}

// A block made by hand, as a broken or hostile writer might leave it.
TEST(FrameBlockReader, TrustsNothingInTheBlock)
{
    struct Case {
        const char* what;
        size_t blockBytes;
        std::function<void(unsigned char*, const std::string&)> fill;
        bool opens;
    };
    auto header = [](unsigned char* b, const std::string& n) {
        FrameBlockLayout::storeInt(b, 0, 1);
        std::strcpy(reinterpret_cast<char*>(b + 8), (n + "_event").c_str());
        std::strcpy(reinterpret_cast<char*>(b + 40), (n + "_mutex").c_str());
    };
    const Case cases[] = {
        {"smaller than the header", 64, [](unsigned char*, const std::string&) {}, false},
        {"not live", 256, [&](unsigned char* b, const std::string& n) { header(b, n); FrameBlockLayout::storeInt(b, 0, -1); }, false},
        {"unterminated name", 256, [&](unsigned char* b, const std::string& n) { header(b, n); std::memset(b + 8, 'A', 32); }, false},
        {"name with a path", 256, [&](unsigned char* b, const std::string& n) { header(b, n); std::strcpy(reinterpret_cast<char*>(b + 40), "../x"); }, false},
        {"frame larger than the mapping", 256, [&](unsigned char* b, const std::string& n) {
             header(b, n);
             const FrameBitmap big = bitmap32(1024, 1024);
             std::memcpy(b + 72, &big, sizeof big);
         }, true},
    };
    for (const Case& c : cases) {
        const std::string name = uniqueName("FBR");
        SharedMemory block;
        ipc::NamedMutex mutex;
        ipc::NamedEvent event;
        ASSERT_TRUE(block.create(name, c.blockBytes));
        ASSERT_TRUE(mutex.create(name + "_mutex"));
        ASSERT_TRUE(event.create(name + "_event"));
        c.fill(block.data(), name);

        FrameBlockReader reader(name);
        EXPECT_EQ(reader.open(), c.opens) << c.what;
        FrameBitmap bitmap;
        std::vector<unsigned char> pixels;
        EXPECT_FALSE(reader.readFrame(bitmap, pixels, 100)) << c.what;
        EXPECT_TRUE(pixels.empty()) << c.what;

        SharedMemory::remove(name);
        ipc::NamedMutex::remove(name + "_mutex");
        ipc::NamedEvent::remove(name + "_event");
    }
}
