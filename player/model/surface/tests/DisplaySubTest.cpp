#include "surface/DisplaySub.h"
#include "surface/FrameMemory.h"
#include "surface/tests/SurfaceTestImages.h"
#include "transitions/PixelOps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace SurfaceTestImages;

namespace {

struct FreeRecord {
    void operator()(FrameRecord* r) const { std::free(r); }
};
using RecordPtr = std::unique_ptr<FrameRecord, FreeRecord>;

TEST(DisplaySubOpen, EmptyRectangleTakesTheWindowsClientAreaOrFails)
{
    DisplaySub surface;
    EXPECT_EQ(surface.open(nullptr, false, QRect()), -1);

    FrameCatcher empty;
    EXPECT_EQ(surface.open(&empty, false, QRect(5, 5, 0, 10)), -1);

    FrameCatcher window(QRect(0, 0, 32, 16));
    ASSERT_EQ(surface.open(&window, false, QRect()), 0);
    EXPECT_EQ(surface.rect(), QRect(0, 0, 32, 16));
    EXPECT_EQ(surface.imageSize(), 32 * 4 * 16);

    ASSERT_EQ(surface.open(&window, true, QRect(100, 50, 8, 4)), 0);
    EXPECT_EQ(surface.rect(), QRect(100, 50, 8, 4));
    EXPECT_TRUE(surface.isMemoryMode());
    EXPECT_EQ(surface.beginDraw().size(), QSize(8, 4));
    surface.endDraw(false);
}

TEST(DisplaySubPresent, NeverCommittedSurfaceDrawsNothing)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 8, 8)), 0);
    QImage target = solid(8, 8, kGrey);
    EXPECT_EQ(surface.present(&target), 0);
    EXPECT_EQ(target, solid(8, 8, kGrey));

    FrameCatcher sink;
    EXPECT_EQ(surface.present(sink), 0);
    EXPECT_EQ(sink.frames, 0);
}

TEST(DisplaySubPresent, UnchangedBackBufferIsNotCommitted)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
    surface.beginDraw().fill(opaque(kRed));
    surface.endDraw(false);
    EXPECT_FALSE(surface.isPending());
    QImage target = solid(4, 4, kGrey);
    EXPECT_EQ(surface.present(&target), 0);
    EXPECT_FALSE(surface.isReady());
    EXPECT_EQ(target, solid(4, 4, kGrey));
}

TEST(DisplaySubPresent, ReopeningBlanksUntilTheNextCommit)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
    commitPicture(surface, solid(4, 4, opaque(kRed)));
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
    EXPECT_TRUE(surface.isBlank());
    EXPECT_FALSE(surface.isReady());
    QImage target = solid(4, 4, kGrey);
    EXPECT_EQ(surface.present(&target), 0);
    EXPECT_EQ(surface.grabFrame(), nullptr);
}

TEST(DisplaySubGrab, CommitMakesOneFrameReadyAndGrabHandsItOverOnce)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(10, 20, 3, 2)), 0);
    EXPECT_EQ(surface.grabFrame(), nullptr);

    QImage picture(3, 2, DisplaySub::kFormat);
    for (int x = 0; x < 3; ++x) {
        picture.setPixel(x, 0, 0xFF000000u | uint32_t(0x10 + x) << 16 | 0x2000u | uint32_t(0x30 + x));
        picture.setPixel(x, 1, 0xFF000000u | uint32_t(0x40 + x) << 16 | 0x5000u | uint32_t(0x60 + x));
    }
    QPainter(&surface.beginDraw()).drawImage(0, 0, picture);
    surface.endDraw(true);
    EXPECT_TRUE(surface.isPending());
    EXPECT_EQ(surface.grabFrame(), nullptr) << "nothing is ready before the commit";

    EXPECT_EQ(surface.present(nullptr), 0) << "committing without a target draws nothing";
    EXPECT_TRUE(surface.isReady());
    EXPECT_FALSE(surface.isPending());

    RecordPtr frame(surface.grabFrame());
    ASSERT_TRUE(frame);
    EXPECT_FALSE(surface.isReady());
    EXPECT_EQ(surface.grabFrame(), nullptr) << "the same picture is handed over once";

    EXPECT_EQ(frame->type, 0);
    EXPECT_EQ(frame->width, 3);
    EXPECT_EQ(frame->height, 2);
    EXPECT_EQ(frame->bytesPerLine, 12);
    EXPECT_EQ(frame->planes, 1);
    EXPECT_EQ(frame->bitsPerPixel, 32);
    EXPECT_EQ(frame->bitsSlot, 0u);
    // Top row first, B, G, R, A per pixel.
    const uint8_t expected[24] = {0x30, 0x20, 0x10, 0xFF, 0x31, 0x20, 0x11, 0xFF, 0x32, 0x20, 0x12, 0xFF,
                                  0x60, 0x50, 0x40, 0xFF, 0x61, 0x50, 0x41, 0xFF, 0x62, 0x50, 0x42, 0xFF};
    EXPECT_EQ(std::memcmp(frame->pixels(), expected, sizeof expected), 0);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(frame.get()) + 24, frame->pixels());
}

TEST(DisplaySubGrab, GivenRecordIsFilledAndAStaleOneIsRefitted)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 2)), 0);
    commitPicture(surface, solid(4, 2, opaque(kBlue)));
    RecordPtr first(surface.grabFrame());
    ASSERT_TRUE(first);

    commitPicture(surface, solid(4, 2, opaque(kRed)));
    FrameRecord* given = first.release();
    RecordPtr second(surface.grabFrame(given));
    ASSERT_EQ(second.get(), given) << "a record of the right size is reused as it is";
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(second->pixels())[7], opaque(kRed));

    surface.resize(false, QRect(0, 0, 6, 5));
    commitPicture(surface, solid(6, 5, opaque(kBlue)));
    RecordPtr third(surface.grabFrame(second.release()));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->width, 6);
    EXPECT_EQ(third->height, 5);
    EXPECT_EQ(third->bytesPerLine, 24);
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(third->pixels())[6 * 5 - 1], opaque(kBlue));
}

// The commit hands the finished buffer over instead of copying it, and the frame
// output reads that same buffer; no buffer is made afresh while the size stays.
TEST(DisplaySubBuffers, CommitExchangesTheBuffersAndReadFrameShowsTheFrontItself)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, true, QRect(0, 0, 4, 2)), 0);
    std::set<const uchar*> buffers;
    for (uint32_t colour : {opaque(kRed), opaque(kBlue), opaque(kRed), opaque(kBlue)}) {
        QImage& back = surface.beginDraw();
        back.fill(colour);
        const uchar* drawn = back.constBits();
        buffers.insert(drawn);
        surface.endDraw(true);
        surface.present(nullptr);
        QImage shown;
        EXPECT_TRUE(surface.readFrame([&](const QImage& picture) {
            EXPECT_EQ(picture.constBits(), drawn) << "the committed buffer is the one drawn, not a copy";
            shown = picture.copy();
        }));
        EXPECT_EQ(shown, solid(4, 2, colour));
        EXPECT_FALSE(surface.readFrame([](const QImage&) {})) << "once per commit";
    }
    EXPECT_EQ(buffers.size(), 2u) << "the two buffers take turns";
}

// A picture shown elsewhere (a view or the merged output keeps it) is never drawn
// over: the surface draws into a spare instead, with no copy, and the spares are
// few however many frames pass.
TEST(DisplaySubBuffers, APictureKeptElsewhereIsNeverDrawnOverAndTheSparesAreFew)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 2)), 0);
    std::set<const uchar*> buffers;
    QImage kept;
    for (int i = 0; i < 12; ++i) {
        QImage& back = surface.beginDraw();
        ASSERT_TRUE(back.isDetached()) << i;
        back.fill(opaque(i % 2 ? kRed : kBlue));
        buffers.insert(back.constBits());
        surface.endDraw(true);
        surface.present(nullptr);
        const QImage shown = surface.shownPicture();
        // Every third picture is kept for a while, as a slow view keeps its last frame.
        if (i % 3 == 0) {
            kept = shown;
            ASSERT_EQ(kept, solid(4, 2, opaque(i % 2 ? kRed : kBlue)));
        }
        EXPECT_EQ(kept.pixel(0, 0), opaque(i / 3 * 3 % 2 ? kRed : kBlue)) << "a kept picture is not drawn over, " << i;
    }
    EXPECT_LE(buffers.size(), 3u) << "the surface draws into a few buffers that take turns";
}

// On a busy machine the pictures of a video lag behind on their way: the screen
// shows one, its view paints an older one and the display server has not yet read
// up to three put before it. The surface keeps enough spares that, once it has
// them, it makes no more buffers however many frames pass (making one costs shared
// memory, page faults and a fill).
TEST(DisplaySubBuffers, ManyPicturesKeptElsewhereMakeNoNewBuffersOnceTheSparesAreMade)
{
    int made = 0;
    FrameMemory::setMaker([&made](const QSize& size, QImage::Format format) {
        ++made;
        return QImage(size, format);
    });
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, true, QRect(0, 0, 4, 2)), 0);
    std::deque<QImage> kept;
    int madeAfterWarmUp = -1;
    for (int i = 0; i < 40; ++i) {
        QImage& back = surface.beginDraw();
        ASSERT_TRUE(back.isDetached()) << i;
        back.fill(opaque(i % 2 ? kRed : kBlue));
        surface.endDraw(true);
        surface.present(nullptr);
        kept.push_back(surface.shownPicture());
        // The newest six: the surface's own and five on their way.
        if (kept.size() > 6)
            kept.pop_front();
        if (i == 9)
            madeAfterWarmUp = made;
    }
    FrameMemory::setMaker(nullptr);
    EXPECT_EQ(made, madeAfterWarmUp) << "the spares take turns once there are enough of them";
}

// Another surface's picture shown as this one's (a window over all of a screen)
// is shown as it is, and a later picture of this surface's own never lands in it.
TEST(DisplaySubBuffers, AnotherSurfacesPictureIsShownSharedAndNeverDrawnIn)
{
    DisplaySub window;
    DisplaySub screen;
    ASSERT_EQ(window.open(nullptr, false, QRect(0, 0, 4, 2)), 0);
    ASSERT_EQ(screen.open(nullptr, false, QRect(0, 0, 4, 2)), 0);
    commitPicture(window, solid(4, 2, opaque(kGreen)));
    const QImage windowPicture = window.shownPicture();

    screen.beginDraw();
    screen.endDrawShowing(windowPicture);
    EXPECT_EQ(screen.shownPicture().constBits(), windowPicture.constBits()) << "shared, not copied";
    EXPECT_TRUE(screen.readFrame([&](const QImage& picture) { EXPECT_EQ(picture, windowPicture); }));

    for (uint32_t colour : {opaque(kRed), opaque(kBlue), opaque(kRed)}) {
        QImage& back = screen.beginDraw();
        EXPECT_NE(back.constBits(), windowPicture.constBits());
        back.fill(colour);
        screen.endDraw(true);
        screen.present(nullptr);
        EXPECT_EQ(screen.shownPicture(), solid(4, 2, colour));
    }
    EXPECT_EQ(window.shownPicture(), solid(4, 2, opaque(kGreen))) << "the window's picture is its own still";

    // Drawn on in place, it starts from a copy of the picture shown.
    screen.showPicture(windowPicture);
    QImage& front = screen.beginDrawFront();
    EXPECT_NE(front.constBits(), windowPicture.constBits());
    EXPECT_EQ(front, windowPicture);
    front.setPixel(0, 0, opaque(kRed));
    screen.endDrawFront(true);
    EXPECT_EQ(window.shownPicture(), solid(4, 2, opaque(kGreen)));
}

// What present would draw is known beforehand: a version that moves with every new
// picture and with nothing else, and whether the picture may be drawn in parts; a
// part drawn alone is what drawing all of it gives there.
TEST(DisplaySubPrepare, AVersionThatMovesWithEachNewPictureAndPartsAsTheWholeDrawsThem)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(2, 1, 6, 4)), 0);
    EXPECT_FALSE(surface.prepare().drawn) << "nothing committed yet";
    commitPicture(surface, coordinates(6, 4));
    const DisplaySub::Prepared first = surface.prepare();
    EXPECT_TRUE(first.drawn);
    EXPECT_EQ(surface.prepare().version, first.version) << "nothing new";
    EXPECT_TRUE(first.opaque);
    EXPECT_TRUE(first.pixelByPixel);
    commitPicture(surface, coordinates(6, 4));
    EXPECT_NE(surface.prepare().version, first.version) << "a new picture, even of the same pixels";

    struct Case {
        const char* what;
        std::function<void(DisplaySub&)> steps;
        bool opaque;
        bool pixelByPixel;
    };
    const int32_t halfSeen = 128;
    DisplaySub seeThrough(&halfSeen);
    ASSERT_EQ(seeThrough.open(nullptr, false, QRect(2, 1, 6, 4)), 0);
    for (const Case& c : std::vector<Case>{
             {"plain copy", [](DisplaySub& s) { s.setDrawStep(DrawStep::PlainCopy); }, true, true},
             {"black as the transparent colour", [](DisplaySub& s) { s.setDrawStep(DrawStep::Transparent); }, false,
              true},
             {"see-through", [](DisplaySub& s) { s.setDrawStep(DrawStep::AlphaBlend); }, false, false},
             {"turned", [](DisplaySub& s) { s.setDrawStep(DrawStep::Rotate); }, false, false},
         }) {
        SCOPED_TRACE(c.what);
        c.steps(seeThrough);
        const uint64_t before = seeThrough.prepare().version;
        QImage picture = coordinates(6, 4);
        picture.setPixel(3, 2, 0xFF000000u);
        commitPicture(seeThrough, picture);
        const DisplaySub::Prepared prepared = seeThrough.prepare();
        EXPECT_NE(prepared.version, before);
        EXPECT_EQ(prepared.opaque, c.opaque);
        EXPECT_EQ(prepared.pixelByPixel, c.pixelByPixel);
        QImage whole = solid(10, 6, kGrey);
        QImage parts = whole;
        seeThrough.drawPrepared(whole, prepared.rect, QRect(0, 0, 10, 6));
        if (prepared.pixelByPixel) {
            for (const QRect& part : {QRect(0, 0, 5, 3), QRect(5, 0, 5, 3), QRect(0, 3, 10, 3)})
                seeThrough.drawPrepared(parts, prepared.rect, part);
            EXPECT_EQ(parts, whole);
        }
    }
}

// A drawn surface starts black in both buffers on every layout: an owner that
// draws only part of its picture shows black around it, never an older picture.
TEST(DisplaySubBuffers, ALayoutBlackensBothBuffersOfADrawnSurface)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
    commitPicture(surface, solid(4, 4, opaque(kRed)));
    commitPicture(surface, solid(4, 4, opaque(kBlue)));
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
    for (int i = 0; i < 2; ++i) {
        QImage& back = surface.beginDraw();
        EXPECT_EQ(back, solid(4, 4, PixelOps::kBlack)) << "draw " << i;
        back.setPixel(0, 0, opaque(kRed));
        surface.endDraw(true);
        QImage target = solid(4, 4, kGrey);
        EXPECT_EQ(surface.present(&target), 1);
        EXPECT_EQ(target.pixel(3, 3), PixelOps::kBlack);
    }
}

// A layout of the same size keeps the picture on show: whoever reads it between
// the layout and the next commit (the merge, the recorder, the frame output) gets
// the committed picture, never a black one.
TEST(DisplaySubBuffers, ASameSizeLayoutKeepsThePictureOnShow)
{
    const std::vector<std::pair<const char*, std::function<QImage(DisplaySub&)>>> readers = {
        {"grabFrame",
         [](DisplaySub& surface) {
             RecordPtr frame(surface.grabFrame());
             if (!frame)
                 return QImage();
             return QImage(frame->pixels(), frame->width, frame->height, frame->bytesPerLine, DisplaySub::kFormat)
                 .copy();
         }},
        {"readFrame",
         [](DisplaySub& surface) {
             QImage shown;
             surface.readFrame([&shown](const QImage& picture) { shown = picture.copy(); });
             return shown;
         }},
        {"present",
         [](DisplaySub& surface) {
             QImage target = solid(4, 4, kGrey);
             surface.present(&target);
             return target;
         }},
    };
    for (const auto& [name, read] : readers) {
        DisplaySub surface;
        ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
        commitPicture(surface, solid(4, 4, opaque(kRed)));
        commitPicture(surface, solid(4, 4, opaque(kBlue)));
        surface.resize(false, QRect(0, 0, 4, 4));
        EXPECT_EQ(read(surface), solid(4, 4, opaque(kBlue))) << name;

        commitPicture(surface, solid(4, 4, opaque(kRed)));
        EXPECT_EQ(surface.beginDraw(), solid(4, 4, PixelOps::kBlack))
            << name << ": the picture from before the layout does not come back as the back buffer";
        surface.endDraw(false);
    }
}

// In place, a drawing after a layout starts on black, as a drawing into the back
// buffer does; the old picture stays on show until a new one is made.
TEST(DisplaySubBuffers, DrawingTheFrontAfterASameSizeLayoutStartsBlack)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 1)), 0);
    commitPicture(surface, solid(4, 1, opaque(kBlue)));
    surface.resize(false, QRect(0, 0, 4, 1));

    EXPECT_EQ(surface.beginDrawFront(), solid(4, 1, PixelOps::kBlack));
    surface.endDrawFront(false);
    QImage shown;
    EXPECT_TRUE(surface.readFrame([&shown](const QImage& picture) { shown = picture.copy(); }));
    EXPECT_EQ(shown, solid(4, 1, opaque(kBlue))) << "nothing new was drawn";

    QImage& front = surface.beginDrawFront();
    EXPECT_EQ(front, solid(4, 1, PixelOps::kBlack));
    front.setPixel(0, 0, opaque(kRed));
    surface.endDrawFront(true);
    QImage expected = solid(4, 1, PixelOps::kBlack);
    expected.setPixel(0, 0, opaque(kRed));
    EXPECT_TRUE(surface.readFrame([&shown](const QImage& picture) { shown = picture.copy(); }));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(surface.beginDrawFront(), expected) << "composed in place from then on";
    surface.endDrawFront(false);

    EXPECT_EQ(surface.beginDraw(), solid(4, 1, PixelOps::kBlack))
        << "the picture from before the layout is not kept as the back buffer";
    surface.endDraw(false);
}

// In-place drawing composes on the newest picture and makes it ready, with no
// commit of its own.
TEST(DisplaySubBuffers, DrawingTheFrontKeepsWhatIsNotDrawnAndMakesItReady)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 1)), 0);
    surface.beginDraw().fill(opaque(kRed));
    surface.endDraw(true);
    EXPECT_EQ(surface.beginDrawFront(), solid(4, 1, opaque(kRed))) << "the waiting picture is committed first";
    surface.endDrawFront(true);
    EXPECT_TRUE(surface.isReady());
    EXPECT_FALSE(surface.isBlank());
    EXPECT_FALSE(surface.isPending());
    EXPECT_TRUE(surface.readFrame([](const QImage&) {}));

    surface.beginDrawFront().setPixel(0, 0, opaque(kBlue));
    surface.endDrawFront(false);
    EXPECT_FALSE(surface.isReady()) << "nothing new";
    surface.beginDrawFront().setPixel(1, 0, opaque(kBlue));
    surface.endDrawFront(true);
    RecordPtr frame(surface.grabFrame());
    ASSERT_TRUE(frame);
    const auto* pixels = reinterpret_cast<const uint32_t*>(frame->pixels());
    EXPECT_EQ(pixels[0], opaque(kBlue));
    EXPECT_EQ(pixels[1], opaque(kBlue));
    EXPECT_EQ(pixels[2], opaque(kRed));
}

TEST(FrameRecordLayout, LinesArePaddedToFourBytes)
{
    EXPECT_EQ(FrameRecord::bytesPerLineFor(3, 24), 12);
    EXPECT_EQ(FrameRecord::bytesPerLineFor(5, 24), 16);
    EXPECT_EQ(FrameRecord::bytesPerLineFor(5, 32), 20);
}

TEST(DisplaySubFill, FillAndClearReplaceTheFrontPicture)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
    commitPicture(surface, solid(4, 4, opaque(kRed)));
    surface.beginDraw().fill(opaque(kBlue));
    surface.endDraw(true);
    surface.fill(0x00FF00);
    EXPECT_FALSE(surface.isPending()) << "the fill wins over a waiting picture";
    QImage target = solid(4, 4, kGrey);
    EXPECT_EQ(surface.present(&target), 1);
    EXPECT_EQ(target, solid(4, 4, 0xFF00FF00u));

    surface.clear();
    EXPECT_TRUE(surface.isBlank());
    EXPECT_FALSE(surface.isReady());
    target = solid(4, 4, kGrey);
    EXPECT_EQ(surface.present(&target), 0);
    EXPECT_EQ(target, solid(4, 4, kGrey));
}

// A cleared surface is black in both buffers, so an owner that has drawn nothing
// new since shows black rather than an older picture.
TEST(DisplaySubFill, AClearedSurfaceCommitsBlackForAnOwnerWithNothingNew)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, 4, 4)), 0);
    commitPicture(surface, solid(4, 4, opaque(kRed)));
    commitPicture(surface, solid(4, 4, opaque(kBlue)));
    surface.clear();
    surface.beginDraw();
    surface.endDrawIfNew(false);
    EXPECT_TRUE(surface.isPending()) << "a blank surface takes what the owner has";
    QImage target = solid(4, 4, kGrey);
    EXPECT_EQ(surface.present(&target), 1);
    EXPECT_EQ(target, solid(4, 4, PixelOps::kBlack));
}

TEST(DisplaySubSink, SinkReceivesTheSurfaceSizedPicture)
{
    const int32_t transparency = 255;
    DisplaySub surface(&transparency);
    FrameCatcher window(QRect(0, 0, 640, 480));
    ASSERT_EQ(surface.open(&window, false, QRect(100, 50, 6, 4)), 0);
    commitPicture(surface, solid(6, 4, opaque(kRed)));
    EXPECT_EQ(surface.present(window), 1);
    EXPECT_EQ(window.last, solid(6, 4, opaque(kRed)));

    MaterialLook look;
    look.windowTransparent = true;
    surface.setMaterial(look);
    EXPECT_EQ(surface.present(window), 1);
    EXPECT_EQ(window.last, solid(6, 4, PixelOps::kBlack)) << "fully transparent over black";
}

// Memory the program sets for the buffers (such as memory the display server
// shares): every buffer a picture is drawn in comes from it, and is kept in use.
TEST(DisplaySubBuffers, ThePicturesAreDrawnInTheMemoryTheProgramSets)
{
    std::set<const uchar*> made;
    FrameMemory::setMaker([&made](const QSize& size, QImage::Format format) {
        QImage image(size, format);
        made.insert(image.constBits());
        return image;
    });
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, true, QRect(0, 0, 4, 2)), 0);
    std::vector<QImage> shown;
    for (int i = 0; i < 6; ++i) {
        surface.beginDraw().fill(opaque(i % 2 ? kRed : kBlue));
        surface.endDraw(true);
        surface.present(nullptr);
        shown.push_back(surface.shownPicture());
        EXPECT_EQ(made.count(shown.back().constBits()), 1u) << i;
        EXPECT_EQ(shown.back(), solid(4, 2, opaque(i % 2 ? kRed : kBlue))) << i;
    }
    FrameMemory::setMaker(nullptr);
}

} // namespace
