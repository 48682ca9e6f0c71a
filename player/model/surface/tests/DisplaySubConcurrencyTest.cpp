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

} // namespace
