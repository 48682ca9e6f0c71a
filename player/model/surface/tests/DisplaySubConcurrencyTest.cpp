#include "surface/DisplaySub.h"
#include "surface/tests/SurfaceTestImages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

using namespace SurfaceTestImages;

namespace {

bool uniform(const uint32_t* pixels, size_t count)
{
    for (size_t i = 1; i < count; ++i)
        if (pixels[i] != pixels[0])
            return false;
    return true;
}

// A material thread draws whole pictures of one colour each, the engine thread
// presents them onto the screen and the frame output grabs them: no thread may ever
// see half of one picture and half of another.
TEST(DisplaySubConcurrency, DrawPresentAndGrabNeverTearAPicture)
{
    constexpr int kW = 64;
    constexpr int kH = 48;
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, true, QRect(0, 0, kW, kH)), 0);
    std::atomic<bool> drawing{true};
    std::atomic<int> torn{0};

    std::thread material([&] {
        for (uint32_t i = 1; i <= 2000; ++i) {
            QImage& back = surface.beginDraw();
            auto* bits = reinterpret_cast<uint32_t*>(back.bits());
            std::fill(bits, bits + kW * kH, 0xFF000000u | i);
            surface.endDraw(true);
        }
        drawing = false;
    });
    std::thread output([&] {
        FrameRecord* record = nullptr;
        while (drawing) {
            if (FrameRecord* grabbed = surface.grabFrame(record)) {
                record = grabbed;
                torn += uniform(reinterpret_cast<const uint32_t*>(record->pixels()), kW * kH) ? 0 : 1;
            }
        }
        std::free(record);
    });
    QImage screen = solid(kW, kH, 0xFF808080u);
    while (drawing) {
        surface.present(&screen);
        torn += uniform(reinterpret_cast<const uint32_t*>(screen.constBits()), kW * kH) ? 0 : 1;
    }
    material.join();
    output.join();
    EXPECT_EQ(torn, 0);
}

// The merged output composes in place, one part after the other, while the frame
// output reads the front picture: a read never sees one part of a picture new and
// another part old.
TEST(DisplaySubConcurrency, ComposingInPlaceNeverTearsAReadPicture)
{
    constexpr int kW = 64;
    constexpr int kH = 48;
    constexpr int kPart = kW * kH / 2;
    DisplaySub surface;
    ASSERT_EQ(surface.open(nullptr, false, QRect(0, 0, kW, kH)), 0);
    std::atomic<bool> composing{true};

    std::thread merge([&] {
        for (uint32_t i = 1; i <= 2000; ++i) {
            auto* bits = reinterpret_cast<uint32_t*>(surface.beginDrawFront().bits());
            std::fill(bits, bits + kPart, 0xFF000000u | i);
            std::fill(bits + kPart, bits + 2 * kPart, 0xFF000000u | i);
            surface.endDrawFront(true);
        }
        composing = false;
    });
    int read = 0;
    int torn = 0;
    while (composing) {
        surface.readFrame([&](const QImage& picture) {
            ++read;
            torn += uniform(reinterpret_cast<const uint32_t*>(picture.constBits()), kW * kH) ? 0 : 1;
        });
    }
    merge.join();
    surface.readFrame([&](const QImage&) { ++read; });
    EXPECT_GT(read, 0);
    EXPECT_EQ(torn, 0);
}

} // namespace
