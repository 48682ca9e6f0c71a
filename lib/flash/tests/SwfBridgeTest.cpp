/*
 * Tests the exported slot functions on movie files written to a temporary directory. Most tests
 * use a fixture with scripted controls and a clock moved by hand, so frames change only when a
 * test advances it. The usual path is movie, create, play, advance, then draw or ask for the
 * frame. One test leaves the fixture out and runs the placeholder on the system clock.
 */
#include "ManualClock.h"
#include "ScriptedFlashControl.h"
#include "SwfBridge.h"
#include "SwfTestMovie.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {
// Opaque, as pixel() returns it; the movie file gets only the lower 24 bits.
constexpr QRgb kBackground = 0xff336699;

// clock_ is declared before flash_, which is constructed from it.
class SwfBridgeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The slots outlive a test, and one left filled would shift the numbers the next test
        // expects. A slot the test already released just answers 0.
        for (int slot : slots_)
            dll_flash_release_Instance(slot);
    }

    SWF_INFO movie(int rate, int frames)
    {
        SwfTestMovie file;
        // The rate is 8.8 fixed point, so whole frames go into the high byte.
        file.rate = static_cast<uint16_t>(rate << 8);
        file.frameCount = static_cast<uint16_t>(frames);
        file.background = kBackground & 0xffffff;
        SWF_INFO info;
        info.cbSize = 48;
        // A new number for each file lets one test keep several movies.
        info.path = file.write(dir_.filePath(QString("movie%1.swf").arg(++files_))).toStdWString();
        EXPECT_EQ(dll_flash_get_swf_file_msg(&info), 1);
        return info;
    }

    // Creates and remembers the slot for release at the end.
    int create(SWF_INFO& info, int scaleSelector = 1, int width = 64, int height = 48)
    {
        const int32_t size[2] = {width, height};
        const int slot = dll_flash_create_Instance(&info, size, scaleSelector);
        if (slot >= 0)
            slots_.push_back(slot);
        return slot;
    }

    int draw(int slot)
    {
        // As large as the default movie of create, drawn at 0, 0.
        QImage target(64, 48, QImage::Format_RGB32);
        return dll_flash_direct_draw_frame_to_dc(slot, &target, nullptr);
    }

    QTemporaryDir dir_;
    ManualClock clock_;
    ScopedFlashScript flash_{clock_};
    std::vector<int> slots_;
    int files_ = 0;
};

TEST_F(SwfBridgeTest, CreationWritesBackFrameCountRateAndInterval)
{
    // The expected interval is 1 ms less than the rounded frame time: 1000 / 24 rounds to 42 and
    // gives 41, 1000 / 30 rounds to 33 and gives 32. Rates 0 and 1 are expected to come back as
    // 25.
    struct Case {
        int rate, frames;
        int count, outRate, interval;
    } cases[] = {
        {24, 120, 120, 24, 41}, {25, 100, 100, 25, 39}, {30, 300, 300, 30, 32},
        {0, 100, 100, 25, 39},  {1, 100, 100, 25, 39},  {12, 1, 65535, 12, 82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " fps, " << c.frames << " frames");
        SWF_INFO info = movie(c.rate, c.frames);
        ASSERT_GE(create(info), 0);
        EXPECT_EQ(info.frameCount, c.count);
        EXPECT_EQ(info.frameRate, c.outRate);
        EXPECT_EQ(info.frameInterval, c.interval);
    }
}

TEST_F(SwfBridgeTest, HundredSlotsThenTheLowestFreedOne)
{
    SWF_INFO info = movie(25, 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(create(info), i);
    // All 100 slots are taken, so this one fails and is not remembered for release.
    EXPECT_EQ(create(info), -1);
    EXPECT_EQ(dll_flash_release_Instance(7), 1);
    EXPECT_EQ(dll_flash_release_Instance(7), 0);
    // Slot 7 is the only empty one, so the search from 0 must stop there.
    EXPECT_EQ(create(info), 7);
}

TEST_F(SwfBridgeTest, FailedCreationLeavesTheRecordAndTheSlot)
{
    SWF_INFO info = movie(25, 100);
    const SWF_INFO before = info;
    // Each creation below fails at a different point: the ready state, the move to a frame, and
    // the file itself.
    flash_.script().readyState = 3;
    EXPECT_EQ(create(info), -1);
    flash_.script().readyState = 4;
    flash_.script().failGotoFrame = true;
    EXPECT_EQ(create(info), -1);
    flash_.script().failGotoFrame = false;
    SWF_INFO missing = info;
    missing.path = dir_.filePath("missing.swf").toStdWString();
    EXPECT_EQ(create(missing), -1);
    EXPECT_EQ(info.frameCount, before.frameCount);
    EXPECT_EQ(info.frameRate, before.frameRate);
    EXPECT_EQ(info.frameInterval, before.frameInterval);
    // Slot 0 shows that none of the failed creations kept a slot.
    EXPECT_EQ(create(info), 0);
}

TEST_F(SwfBridgeTest, ScaleSelectorChoosesTheControlsMode)
{
    SWF_INFO info = movie(25, 100);
    for (int selector : {0, 1, 2, 3})
        ASSERT_GE(create(info, selector), 0);
    // Four creations leave three modes: selectors 0, 1 and 2 set 1, 2 and 0, and selector 3 sets
    // none.
    EXPECT_EQ(flash_.script().scaleModes(), (std::vector<int>{1, 2, 0}));
}

TEST_F(SwfBridgeTest, BadSlotsAndFrames)
{
    SWF_INFO info = movie(25, 100);
    const int slot = create(info);
    EXPECT_EQ(dll_flash_GetCurFrameNO(-5), -1);
    EXPECT_EQ(dll_flash_GetCurFrameNO(100), -2);
    EXPECT_EQ(dll_flash_GetCurFrameNO(slot + 1), -3);
    EXPECT_EQ(dll_flash_play(slot, -1), 0);
    // Frames run from 0 to 99, so 100 is the first one outside.
    EXPECT_EQ(dll_flash_play(slot, 100), 0);
    EXPECT_EQ(dll_flash_play(slot + 1, 0), 0);
    EXPECT_EQ(dll_flash_stop(slot + 1), 0);
    EXPECT_EQ(dll_flash_pause(-1), 0);
    EXPECT_EQ(dll_flash_release_Instance(100), 0);
    EXPECT_EQ(dll_flash_direct_draw_frame_to_dc(slot, nullptr, nullptr), 0);
    EXPECT_TRUE(dll_flash_get_frame_hbitmap(slot, 100).isNull());
    EXPECT_TRUE(dll_flash_get_frame_hbitmap(slot + 1, 0).isNull());
    // None of the refused calls may have moved the movie from frame 0.
    EXPECT_EQ(dll_flash_GetCurFrameNO(slot), 0);
}

// Each frame is drawn once: a second request before the movie moves draws nothing.
TEST_F(SwfBridgeTest, DrawsEachNewFrameOnce)
{
    SWF_INFO info = movie(25, 100);
    const int slot = create(info);
    ASSERT_EQ(dll_flash_play(slot, 0), 1);
    EXPECT_EQ(draw(slot), 1);
    EXPECT_EQ(draw(slot), 0);
    // A refused play neither moves the movie nor lets the drawn frame be drawn again.
    clock_.advance(20);
    EXPECT_EQ(dll_flash_play(slot, -1), 0);
    EXPECT_EQ(dll_flash_play(slot, 100), 0);
    EXPECT_EQ(draw(slot), 0);
    // Together with the 20 ms before the refused plays this makes one 40 ms frame. Had a refused
    // play restarted the timeline, the movie would still be at frame 0.
    clock_.advance(20);
    EXPECT_EQ(dll_flash_GetCurFrameNO(slot), 1);
    EXPECT_EQ(draw(slot), 1);
    EXPECT_EQ(draw(slot), 0);
    ASSERT_EQ(dll_flash_stop(slot), 1);
    // Ten frame times pass, but a stopped movie stays at frame 1.
    clock_.advance(400);
    EXPECT_EQ(dll_flash_GetCurFrameNO(slot), 1);
}

TEST_F(SwfBridgeTest, AMovieThatLoopsByItselfIsNotDrawnUntilPlayedAgain)
{
    SWF_INFO info = movie(25, 30);
    const int slot = create(info);
    ASSERT_EQ(dll_flash_play(slot, 0), 1);
    // 29 periods lead to frame 29, the last of 30; the next 40 ms wrap round to 0.
    clock_.advance(29 * 40);
    EXPECT_EQ(draw(slot), 1);
    clock_.advance(40);
    EXPECT_EQ(dll_flash_GetCurFrameNO(slot), 0);
    EXPECT_EQ(draw(slot), 0);
    // Now at frame 1, a different frame but still one behind those already drawn, so nothing is
    // drawn.
    clock_.advance(40);
    EXPECT_EQ(draw(slot), 0);
    ASSERT_EQ(dll_flash_play(slot, 0), 1);
    EXPECT_EQ(draw(slot), 1);
}

TEST_F(SwfBridgeTest, AMovieShorterThanItsRateIsDrawnOnEveryRequest)
{
    SWF_INFO info = movie(12, 1);
    const int slot = create(info);
    ASSERT_EQ(dll_flash_play(slot, 0), 1);
    // The clock stands still here, yet each request must draw, unlike with the longer movies
    // above.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(draw(slot), 1);
}

TEST_F(SwfBridgeTest, DrawsThePictureAtTheOffset)
{
    SWF_INFO info = movie(25, 100);
    const int slot = create(info, 1, 10, 8);
    ASSERT_EQ(dll_flash_play(slot, 0), 1);
    QImage target(30, 20, QImage::Format_RGB32);
    target.fill(Qt::black);
    const int32_t offset[2] = {5, 4};
    ASSERT_EQ(dll_flash_direct_draw_frame_to_dc(slot, &target, offset), 1);
    // The 10 x 8 picture at 5, 4 covers x 5 to 14 and y 4 to 11. The first two checks are its
    // opposite corners, the next two lie just outside.
    EXPECT_EQ(target.pixel(5, 4), kBackground);
    EXPECT_EQ(target.pixel(14, 11), kBackground);
    EXPECT_EQ(target.pixel(4, 4), 0xff000000);
    EXPECT_EQ(target.pixel(15, 11), 0xff000000);

    // Without a new frame the second draw would return 0.
    clock_.advance(40);
    target.fill(Qt::black);
    ASSERT_EQ(dll_flash_direct_draw_frame_to_dc(slot, &target, nullptr), 1);
    EXPECT_EQ(target.pixel(0, 0), kBackground);
    EXPECT_EQ(target.pixel(10, 0), 0xff000000);
}

// Without a test's own controls the library hosts its placeholder, on the machine's clock.
TEST(SwfBridgeDefault, HostsThePlaceholderOnceLoaded)
{
    QTemporaryDir dir;
    SwfTestMovie file;
    file.background = kBackground & 0xffffff;
    SWF_INFO info;
    info.path = file.write(dir.filePath("movie.swf")).toStdWString();
    ASSERT_EQ(dll_flash_get_swf_file_msg(&info), 1);
    const int32_t size[2] = {8, 8};
    const int slot = dll_flash_create_Instance(&info, size, 1);
    ASSERT_GE(slot, 0);
    // The test movie's own rate is 24, which gives 41 as in the table of intervals.
    EXPECT_EQ(info.frameInterval, 41);
    ASSERT_EQ(dll_flash_play(slot, 0), 1);
    QImage target(8, 8, QImage::Format_RGB32);
    EXPECT_EQ(dll_flash_direct_draw_frame_to_dc(slot, &target, nullptr), 1);
    EXPECT_EQ(target.pixel(7, 7), kBackground);
    // Released by hand, as there is no fixture to do it.
    EXPECT_EQ(dll_flash_release_Instance(slot), 1);
}

TEST_F(SwfBridgeTest, FrameCopyIsTheMoviesPicture)
{
    SWF_INFO info = movie(25, 100);
    const int slot = create(info, 1, 10, 8);
    const QImage copy = dll_flash_get_frame_hbitmap(slot, 5);
    ASSERT_EQ(copy.size(), QSize(10, 8));
    EXPECT_EQ(copy.pixel(9, 7), kBackground);
    // Taking a copy moves the movie itself, even though it was never played.
    EXPECT_EQ(dll_flash_GetCurFrameNO(slot), 5);
}
} // namespace
