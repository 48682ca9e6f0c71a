#include "BoundedChild.h"
#include "FrameBlockReader.h"
#include "FrameBlockWriter.h"
#include "FramePattern.h"
#include "LockFile.h"
#include "OtherUser.h"
#include "ProbeProcess.h"
#include "UniqueName.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using ipc::FrameBitmap;
using ipc::FrameBlockLayout;
using ipc::FrameBlockReader;
using ipc::FrameBlockWriter;
using ipc::SharedMemory;

namespace {

// A block's state as a writer marks it.
void setState(unsigned char* block, int32_t state)
{
    std::memcpy(block + ipc::FrameBlockLayout::StateOffset, &state, sizeof state);
}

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

// The player's side and the sending side in two processes; then a writer killed
// with SIGKILL must not keep the next one from starting.
TEST(FrameBlock, ReaderProcessSeesLiveFramesAndTheCloseAndAKilledWriterLeavesNoTrace)
{
    const std::string name = uniqueName("FBLIVE");
    const QString qname = QString::fromStdString(name);
    FrameBlockWriter writer(name);
    ASSERT_TRUE(writer.open(Frame1024x128)) << writer.errorString();
    ProbeProcess reader({"read", qname});
    ASSERT_EQ(reader.readLine(),
        "opened size=524416 state=1 interval=40 event=" + name + "_event mutex=" + name + "_mutex");

    for (unsigned seed : {7u, 8u}) {
        const auto pixels = framePattern(Frame1024x128, seed);
        ASSERT_TRUE(writer.publish(bitmap32(1024, 128), pixels.data(), pixels.size()));
        EXPECT_EQ(reader.ask("frame " + std::to_string(seed) + " 10000"),
            "frame type=0 w=1024 h=128 bpl=4096 planes=1 bpp=32 bits=0 pattern=ok");
    }
    writer.close();
    EXPECT_EQ(reader.ask("state"), "state=-1");
    EXPECT_TRUE(reader.quit());

    ProbeProcess killed({"write", qname, QString::number(Frame1024x128)});
    ASSERT_EQ(killed.readLine(), "writing");
    EXPECT_FALSE(writer.open(Frame1024x128)) << "a live writer keeps the block";
    killed.killHard();
    ASSERT_TRUE(writer.open(Frame1024x128)) << writer.errorString();
    FrameBlockReader again(name);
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
    ASSERT_TRUE(reader.readFrame(got, read, hangDeadlineMs()));
    EXPECT_EQ(got.width, 1920);
    EXPECT_TRUE(matchesFramePattern(read, 5));

    std::vector<unsigned char> firstRows;
    ASSERT_TRUE(reader.readFrame(got, hangDeadlineMs(), [&](const FrameBitmap& frame, const FrameBlockReader::PixelReader& pixels) {
        EXPECT_EQ(frame.height, 1080);
        firstRows.resize(2 * size_t(frame.widthBytes));
        EXPECT_TRUE(pixels(0, firstRows.data(), firstRows.size()));
        unsigned char past = 0;
        EXPECT_FALSE(pixels(frame.pixelBytes(), &past, 1)) << "nothing is read past the frame";
    }));
    EXPECT_EQ(std::vector<unsigned char>(read.begin(), read.begin() + 2 * 1920 * 4), firstRows);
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

// A frame that changed in a few rows is published by those rows alone, while the
// block holds the frame before it whole; a block made again, or a frame of another
// description, gets the whole frame.
TEST(FrameBlock, AFrameChangedInSomeRowsIsPublishedByThoseRowsWhereTheBlockHoldsTheOneBefore)
{
    const std::string name = uniqueName("FB");
    FrameBlockWriter writer(name);
    ASSERT_TRUE(writer.open(64 * 32 * 4));
    FrameBlockReader reader(name);
    ASSERT_TRUE(reader.open());
    const auto readBack = [&reader] {
        FrameBitmap got;
        std::vector<unsigned char> read;
        EXPECT_TRUE(reader.readFrame(got, read, hangDeadlineMs()));
        return read;
    };
    const FrameBlockWriter::Rows rows{{3, 2}, {30, 5}};
    const auto first = framePattern(64 * 32 * 4, 1);
    EXPECT_TRUE(writer.publishRows(bitmap32(64, 32), first.data(), first.size(), rows));
    EXPECT_EQ(readBack(), first) << "a fresh block takes the whole frame";

    // Only the rows given are copied: the rest keeps the frame before.
    const auto second = framePattern(64 * 32 * 4, 2);
    EXPECT_TRUE(writer.publishRows(bitmap32(64, 32), second.data(), second.size(), rows));
    std::vector<unsigned char> expected = first;
    const size_t line = 64 * 4;
    std::copy(second.begin() + 3 * line, second.begin() + 5 * line, expected.begin() + 3 * line);
    std::copy(second.begin() + 30 * line, second.end(), expected.begin() + 30 * line);
    EXPECT_EQ(readBack(), expected) << "rows past the frame's end are left out";

    const auto narrower = framePattern(32 * 32 * 4, 3);
    EXPECT_TRUE(writer.publishRows(bitmap32(32, 32), narrower.data(), narrower.size(), rows));
    EXPECT_EQ(readBack(), narrower) << "a frame of another description goes in whole";

    writer.close();
    ASSERT_TRUE(writer.open(64 * 32 * 4));
    FrameBlockReader again(name);
    ASSERT_TRUE(again.open());
    EXPECT_TRUE(writer.publishRows(bitmap32(64, 32), second.data(), second.size(), rows));
    FrameBitmap got;
    std::vector<unsigned char> read;
    ASSERT_TRUE(again.readFrame(got, read, hangDeadlineMs()));
    EXPECT_EQ(read, second) << "a block made again takes the whole frame";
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
        setState(b, 1);
        std::strcpy(reinterpret_cast<char*>(b + 8), (n + "_event").c_str());
        std::strcpy(reinterpret_cast<char*>(b + 40), (n + "_mutex").c_str());
    };
    const Case cases[] = {
        {"smaller than the header", 64, [](unsigned char*, const std::string&) {}, false},
        {"not live", 256, [&](unsigned char* b, const std::string& n) { header(b, n); setState(b, -1); }, false},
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

namespace {

enum class Part { Block, Mutex, Event };
constexpr Part kParts[] = {Part::Block, Part::Mutex, Part::Event};

// The three named objects of a block, removed at the end whoever made them.
struct BlockNames {
    std::string block = uniqueName("FBU");
    std::string mutex = block + "_mutex";
    std::string event = block + "_event";

    ~BlockNames()
    {
        ::shm_unlink(("/" + block).c_str());
        ::shm_unlink(("/" + mutex).c_str());
        ::sem_unlink(("/" + event).c_str());
    }

    const std::string& name(Part part) const { return part == Part::Block ? block : part == Part::Mutex ? mutex : event; }
    std::string path(Part part) const { return SharedMemory::folder() + (part == Part::Event ? "sem." : "") + name(part); }
    static const char* kind(Part part) { return part == Part::Block ? "block" : part == Part::Mutex ? "mutex" : "event"; }

    // Makes, as this user, every object but the one left out, with a live header.
    void createAllBut(Part left, SharedMemory& memory, ipc::NamedMutex& namedMutex, ipc::NamedEvent& namedEvent) const
    {
        if (left != Part::Block) {
            ASSERT_TRUE(memory.create(block, 4096));
            std::strcpy(reinterpret_cast<char*>(memory.data() + 8), event.c_str());
            std::strcpy(reinterpret_cast<char*>(memory.data() + 40), mutex.c_str());
            setState(memory.data(), 1);
        }
        if (left != Part::Mutex) {
            ASSERT_TRUE(namedMutex.create(mutex));
        }
        if (left != Part::Event) {
            ASSERT_TRUE(namedEvent.create(event));
        }
    }
};

} // namespace

// Another local user makes one of the block's objects before the player: the
// writer must neither use nor remove it, and a reader must not trust it.
TEST(FrameBlock, ObjectsOfAnotherUserAreRefusedNamingTheirOwner)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "making objects as another user needs root";
    for (Part foreign : kParts) {
        SCOPED_TRACE(BlockNames::kind(foreign));
        BlockNames names;
        ASSERT_TRUE(createAsNobody(BlockNames::kind(foreign), names.name(foreign)));

        FrameBlockWriter writer(names.block);
        EXPECT_FALSE(writer.open(4096));
        EXPECT_NE(writer.errorString().find("belongs to user nobody"), std::string::npos) << writer.errorString();
        struct stat st {};
        EXPECT_EQ(::lstat(names.path(foreign).c_str(), &st), 0) << "the other user's object stays";

        SharedMemory memory;
        ipc::NamedMutex mutex;
        ipc::NamedEvent event;
        names.createAllBut(foreign, memory, mutex, event);
        FrameBlockReader reader(names.block);
        EXPECT_FALSE(reader.open());
        EXPECT_NE(reader.errorString().find("belongs to user nobody"), std::string::npos) << reader.errorString();
    }
}

TEST(FrameBlockReader, RefusesObjectsOthersMayOpen)
{
    for (Part opened : kParts) {
        SCOPED_TRACE(BlockNames::kind(opened));
        BlockNames names;
        FrameBlockWriter writer(names.block);
        ASSERT_TRUE(writer.open(4096)) << writer.errorString();
        ASSERT_EQ(::chmod(names.path(opened).c_str(), 0644), 0);
        FrameBlockReader reader(names.block);
        EXPECT_FALSE(reader.open());
        EXPECT_NE(reader.errorString().find("has mode 0644"), std::string::npos) << reader.errorString();
    }
}

namespace {

// A block with a 64 x 64 frame, an open writer and reader, and a way in for another
// process of the same user to cut it short.
struct CutShortBlock {
    void open()
    {
        ASSERT_TRUE(writer.open(64 * 64 * 4));
        ASSERT_TRUE(writer.publish(bitmap32(64, 64), pixels.data(), pixels.size()));
        ASSERT_TRUE(reader.open()) << reader.errorString();
        fd = ::shm_open(("/" + names.block).c_str(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
    }
    ~CutShortBlock()
    {
        if (fd >= 0)
            ::close(fd);
        writer.close();
    }

    BlockNames names;
    FrameBlockWriter writer{names.block};
    FrameBlockReader reader{names.block};
    const std::vector<unsigned char> pixels = framePattern(64 * 64 * 4, 4);
    int fd = -1;
};

} // namespace

// A block cut short under an open reader and writer: touching pages past its end
// would end either with SIGBUS; both check the size first.
TEST(FrameBlockReader, ABlockCutShortIsNoLongerRead)
{
    CutShortBlock block;
    ASSERT_NO_FATAL_FAILURE(block.open());
    ASSERT_EQ(::ftruncate(block.fd, 0), 0);
    FrameBitmap bitmap;
    std::vector<unsigned char> read;
    EXPECT_FALSE(block.reader.readFrame(bitmap, read, 1000));
    EXPECT_NE(block.reader.errorString().find("cut shorter"), std::string::npos) << block.reader.errorString();
    EXPECT_EQ(block.reader.state(), 0);
    EXPECT_EQ(block.reader.interval(), 0);
    EXPECT_FALSE(block.writer.publish(bitmap32(64, 64), block.pixels.data(), block.pixels.size()));
    block.writer.setInterval(0);
    EXPECT_EQ(block.writer.interval(), 0);
}

// A process of the same user cuts the block short while a frame is copied out: the
// copy comes out of the block itself, so the read fails instead of ending the
// reader with SIGBUS.
TEST(FrameBlockReader, ABlockCutShortWhileAFrameIsCopiedFailsTheRead)
{
    CutShortBlock block;
    ASSERT_NO_FATAL_FAILURE(block.open());
    std::vector<unsigned char> rows(2 * 64 * 4);
    bool copied = true;
    FrameBitmap bitmap;
    EXPECT_FALSE(block.reader.readFrame(bitmap, 1000, [&](const FrameBitmap&, const FrameBlockReader::PixelReader& read) {
        ASSERT_EQ(::ftruncate(block.fd, FrameBlockLayout::PixelOffset + 64 * 4), 0);
        copied = read(0, rows.data(), rows.size());
    }));
    EXPECT_FALSE(copied);
    EXPECT_NE(block.reader.errorString().find("cut shorter"), std::string::npos) << block.reader.errorString();
}

namespace {

// Whether the process sleeps, waiting on something (its state in /proc is "S").
bool isAsleep(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && line.compare(nameEnd, 3, ") S") == 0;
}

} // namespace

// A process of the same user cuts the block short after the writer looked at its
// size and before it copies a frame in, here while the writer waits for the mutex:
// a copy into the mapping then ended the player with SIGBUS. The frame goes into
// the block itself now, and the writer goes on.
TEST(FrameBlockWriter, ABlockCutShortBeforeAFrameIsCopiedInNeverEndsTheWriter)
{
    BlockNames names;
    FrameBlockWriter writer(names.block);
    const std::vector<unsigned char> pixels = framePattern(64 * 64 * 4, 4);
    ASSERT_TRUE(writer.open(pixels.size())) << writer.errorString();
    ipc::NamedMutex held;
    ASSERT_TRUE(held.open(writer.mutexName())) << held.errorString();
    ASSERT_TRUE(held.lock());
    BoundedChild child(
        [&] {
            writer.publish(bitmap32(64, 64), pixels.data(), pixels.size());
            writer.setInterval(20);
            writer.interval();
            return true;
        },
        {20, 512});
    ASSERT_TRUE(waitUntil([&] { return isAsleep(child.pid()) || child.hasEnded(); }));
    const int fd = ::shm_open(("/" + names.block).c_str(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    held.unlock();
    EXPECT_TRUE(child.wait().succeeded()) << child.describe();
    ::close(fd);
}

// A process of the same user cuts the block short, to nothing, past the header or
// within its last page, and grows it back to its size: what was cut holds zeros, the
// header's state among them when it went too. The next publish of a few changed
// rows makes the block whole again, its header and the whole frame, whether or not
// a publish came while it was cut.
TEST(FrameBlockWriter, ABlockCutShortAndGrownBackTakesItsHeaderAndTheWholeFrameAgain)
{
    const size_t line = 64 * 4;
    for (const bool publishedWhileCut : {false, true}) {
        CutShortBlock sizing;
        ASSERT_NO_FATAL_FAILURE(sizing.open());
        const size_t size = sizing.writer.blockSize();
        const std::pair<const char*, size_t> cuts[] = {
            {"to nothing", 0},
            {"past the header", FrameBlockLayout::PixelOffset + 10 * line},
            {"within the last page", size - 100},
        };
        for (const auto& [where, cutSize] : cuts) {
            SCOPED_TRACE(std::string("cut ") + where + (publishedWhileCut ? ", published while cut" : ""));
            CutShortBlock block;
            ASSERT_NO_FATAL_FAILURE(block.open());
            block.writer.setInterval(25);
            ASSERT_EQ(::ftruncate(block.fd, off_t(cutSize)), 0);
            EXPECT_EQ(block.writer.interval(), 25) << "a cut block reads as paused, which ends the output";
            const auto changed = framePattern(64 * 64 * 4, 5);
            const FrameBlockWriter::Rows rows{{2, 2}, {40, 2}};
            if (publishedWhileCut) {
                EXPECT_FALSE(block.writer.publishRows(bitmap32(64, 64), changed.data(), changed.size(), rows));
            }
            ASSERT_EQ(::ftruncate(block.fd, off_t(size)), 0);

            ASSERT_TRUE(block.writer.publishRows(bitmap32(64, 64), changed.data(), changed.size(), rows))
                << block.writer.errorString();
            EXPECT_EQ(block.reader.state(), FrameBlockLayout::StateLive);
            EXPECT_EQ(block.reader.interval(), 25);
            FrameBitmap bitmap;
            std::vector<unsigned char> read;
            ASSERT_TRUE(block.reader.readFrame(bitmap, read, hangDeadlineMs())) << block.reader.errorString();
            EXPECT_EQ(bitmap.width, 64);
            EXPECT_TRUE(read == changed) << "rows of the frame left as zeros";
            FrameBlockReader fresh(block.names.block);
            EXPECT_TRUE(fresh.open()) << fresh.errorString();
        }
    }
}

// A process of the same user cuts the block past the rows a publish copies in while
// the writer waits for the mutex: the rows go in, but the block no longer holds the
// frame, so the publish fails; grown back, the next publish of a few rows brings
// the whole frame.
TEST(FrameBlockWriter, ABlockCutShortWhileRowsGoInFailsThePublishAndTheNextBringsTheWholeFrame)
{
    CutShortBlock block;
    ASSERT_NO_FATAL_FAILURE(block.open());
    const size_t size = block.writer.blockSize();
    ipc::NamedMutex held;
    ASSERT_TRUE(held.open(block.writer.mutexName())) << held.errorString();
    ASSERT_TRUE(held.lock());
    const auto changed = framePattern(64 * 64 * 4, 6);
    const FrameBlockWriter::Rows rows{{2, 2}};
    BoundedChild child(
        [&] {
            if (block.writer.publishRows(bitmap32(64, 64), changed.data(), changed.size(), rows))
                return false;
            if (::ftruncate(block.fd, off_t(size)) != 0
                || !block.writer.publishRows(bitmap32(64, 64), changed.data(), changed.size(), rows))
                return false;
            FrameBitmap bitmap;
            std::vector<unsigned char> read;
            return block.reader.readFrame(bitmap, read, hangDeadlineMs()) && read == changed;
        },
        {20, 512});
    ASSERT_TRUE(waitUntil([&] { return isAsleep(child.pid()) || child.hasEnded(); }));
    ASSERT_EQ(::ftruncate(block.fd, off_t(FrameBlockLayout::PixelOffset + 32 * 64 * 4)), 0);
    held.unlock();
    EXPECT_TRUE(child.wait().succeeded()) << child.describe();
}

// A process of the same user cuts the block's mutex short: locking it through its
// mapping ended the player's writer and the configurator's reader with SIGBUS. Each
// looks at the mutex's size first, and the copy fails instead.
TEST(FrameBlock, AMutexCutShortFailsTheCopyInsteadOfEndingEitherSide)
{
    CutShortBlock block;
    ASSERT_NO_FATAL_FAILURE(block.open());
    const int mutexFd = ::shm_open(("/" + block.writer.mutexName()).c_str(), O_RDWR, 0);
    ASSERT_GE(mutexFd, 0);
    ASSERT_EQ(::ftruncate(mutexFd, 0), 0);
    BoundedChild child(
        [&block] {
            FrameBitmap bitmap;
            std::vector<unsigned char> read;
            return !block.writer.publish(bitmap32(64, 64), block.pixels.data(), block.pixels.size())
                && block.writer.errorString().find("cut short") != std::string::npos
                && !block.reader.readFrame(bitmap, read, 1000)
                && block.reader.errorString().find("cut short") != std::string::npos;
        },
        {20, 512});
    EXPECT_TRUE(child.wait().succeeded()) << child.describe();
    ::close(mutexFd);
}
