/*
 * Checks which maker the factory runs as makers are installed, offered as default, removed and put
 * back. Each maker counts its calls, so the counters tell which one ran where the returned pointer
 * only tells that one did.
 */
#include "FlashControlFactory.h"

#include <gtest/gtest.h>

namespace {
// A control that is only ever told apart by its address.
class NullControl final : public IFlashControl {
public:
    bool host(int, int) override { return true; }
    bool loadMovie(int, const std::wstring&) override { return false; }
    int readyState() override { return 0; }
    bool totalFrames(int&) override { return false; }
    bool currentFrame(int&) override { return false; }
    bool gotoFrame(int) override { return false; }
    bool play() override { return false; }
    bool stop() override { return false; }
    bool stopPlay() override { return false; }
    bool setScaleMode(int) override { return false; }
    bool queryView() override { return false; }
    bool draw(QPainter&, const QRect&) override { return false; }
    void pumpMessages() override {}
};

TEST(FlashControlFactoryTest, InstalledMakerWinsOverTheDefaultUntilReplaced)
{
    // Holds only while nothing in the process has installed a maker, as the registry is static.
    EXPECT_EQ(createFlashControl(), nullptr);
    int installedMade = 0;
    int defaultMade = 0;
    setFlashControlMaker([&] { ++installedMade; return std::make_unique<NullControl>(); });
    setDefaultFlashControlMaker([&] { ++defaultMade; return std::make_unique<NullControl>(); });
    EXPECT_NE(createFlashControl(), nullptr);
    EXPECT_EQ(installedMade, 1);
    EXPECT_EQ(defaultMade, 0);

    // Installing null empties the registry, so the default offered next is taken. previous holds
    // the first lambda, which is why installedMade reaches 2.
    FlashControlMaker previous = setFlashControlMaker(nullptr);
    EXPECT_EQ(createFlashControl(), nullptr);
    setDefaultFlashControlMaker(std::move(previous));
    EXPECT_NE(createFlashControl(), nullptr);
    EXPECT_EQ(installedMade, 2);
}
} // namespace
