#include "surface/DisplaySub.h"
#include "surface/FrameComposer.h"
#include "surface/FrameShortcuts.h"
#include "surface/tests/SurfaceTestImages.h"
#include "transitions/PixelOps.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

using namespace SurfaceTestImages;

namespace {

// Layers that fill their rectangle with their look's colour and note where they
// were asked to draw; a layer that draws only whole may be asked only whole.
class NotedLayers {
public:
    // Where each layer drew, by its number, since the last clear.
    std::vector<QRegion> drawn;

    void add(const QRect& rect, uint32_t rgb, bool opaque = true, bool pixelByPixel = true, bool everyTime = false)
    {
        FrameLayer layer;
        layer.owner = &owners_[layers.size()];
        layer.look = rgb;
        layer.rect = rect;
        layer.opaque = opaque;
        layer.pixelByPixel = pixelByPixel;
        layer.everyTime = everyTime;
        const size_t number = layers.size();
        layer.draw = [this, number](const FrameLayer& self, QImage& picture, const QRect& clip) {
            EXPECT_TRUE(self.pixelByPixel || clip == self.rect) << "layer " << number << " drawn in part";
            drawn[number] += clip & self.rect;
            // Not opaque: only every other pixel, so what lies below shows.
            const QRect area = clip & self.rect;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (self.opaque || (x + y) % 2 == 0)
                        picture.setPixel(x, y, PixelOps::kBlack | uint32_t(self.look));
                }
            }
        };
        layers.push_back(layer);
        drawn.emplace_back();
    }
    void clearDrawn() { drawn.assign(layers.size(), QRegion()); }
    // The picture with every layer drawn whole, bottom first.
    QImage whole(const QSize& size) const
    {
        QImage picture = solid(size.width(), size.height(), 0xFF123456u);
        for (const FrameLayer& layer : layers)
            layer.draw(layer, picture, layer.rect);
        return picture;
    }

    FrameComposer::Layers layers;

private:
    char owners_[16] = {};
};

class FrameComposerTest : public ::testing::Test {
protected:
    ~FrameComposerTest() override { FrameShortcuts::setEnabled(true); }

    // A background all over, an opaque picture all over, a box, and a see-through strip.
    void addProgram()
    {
        noted.add(QRect(0, 0, 100, 50), 0x000040);
        noted.add(QRect(0, 0, 100, 50), 0x804020);
        noted.add(QRect(10, 10, 20, 10), 0x00FF00);
        noted.add(QRect(0, 40, 100, 10), 0xFF00FF, false);
    }

    NotedLayers noted;
    FrameComposer composer;
    QImage picture = solid(100, 50, 0xFF000000u);
};

// Only where a layer changed is drawn again, and under an opaque layer that covers
// a changed part whole nothing is drawn: the background fill under the picture never is.
TEST_F(FrameComposerTest, OnlyWhereALayerChangedIsDrawnAndNothingUnderAnOpaqueLayerThatCoversIt)
{
    addProgram();
    composer.compose(picture, noted.layers);
    EXPECT_TRUE(noted.drawn[0].isEmpty()) << "the background lies under the picture";
    EXPECT_EQ(noted.drawn[1], QRegion(0, 0, 100, 50)) << "a picture it never made is drawn whole";
    EXPECT_EQ(picture, noted.whole(picture.size()));
    EXPECT_TRUE(composer.shows(picture, noted.layers));

    noted.layers[2].look = 0x0000FF;
    EXPECT_FALSE(composer.shows(picture, noted.layers));
    noted.clearDrawn();
    composer.compose(picture, noted.layers);
    EXPECT_TRUE(noted.drawn[0].isEmpty());
    EXPECT_TRUE(noted.drawn[1].isEmpty()) << "the box covers all it changed";
    EXPECT_EQ(noted.drawn[2], QRegion(10, 10, 20, 10));
    EXPECT_TRUE(noted.drawn[3].isEmpty());
    EXPECT_EQ(picture, noted.whole(picture.size()));

    // Moved: where it was, from the picture under it, and where it is.
    noted.layers[2].rect = QRect(60, 5, 10, 10);
    noted.clearDrawn();
    composer.compose(picture, noted.layers);
    EXPECT_EQ(noted.drawn[1], QRegion(10, 10, 20, 10));
    EXPECT_EQ(noted.drawn[2], QRegion(60, 5, 10, 10));
    EXPECT_EQ(picture, noted.whole(picture.size()));
}

// A surface deleted and another made in its place the same way, as a window or a
// screen deleted and made again: the new one has the old one's address, but its
// picture is another, and the composer draws it.
TEST_F(FrameComposerTest, ASurfaceMadeWhereADeletedOneLayIsDrawn)
{
    alignas(DisplaySub) unsigned char place[sizeof(DisplaySub)];
    for (const uint32_t colour : {0xFFC00000u, 0xFF0000C0u}) {
        auto* surface = new (place) DisplaySub();
        ASSERT_EQ(surface->open(nullptr, false, QRect(0, 0, 100, 50)), 0);
        commitPicture(*surface, solid(100, 50, colour));
        FrameComposer::Layers layers(1);
        ASSERT_TRUE(FrameLayer::ofSurface(*surface, nullptr, 0, layers[0]));
        composer.compose(picture, layers);
        EXPECT_EQ(picture, solid(100, 50, colour));
        surface->~DisplaySub();
    }
}

// A picture it did not make, one drawn on by anybody since, and any picture while
// the shortcuts are off, are drawn whole, every layer, in order.
TEST_F(FrameComposerTest, APictureItDidNotMakeOrThatWasDrawnOnSinceIsDrawnWhole)
{
    addProgram();
    composer.compose(picture, noted.layers);
    picture.setPixel(50, 25, 0xFFFFFFFFu);
    noted.clearDrawn();
    composer.compose(picture, noted.layers);
    EXPECT_EQ(noted.drawn[1], QRegion(0, 0, 100, 50));
    EXPECT_EQ(picture, noted.whole(picture.size()));

    FrameShortcuts::setEnabled(false);
    noted.clearDrawn();
    composer.compose(picture, noted.layers);
    for (size_t i = 0; i < noted.layers.size(); ++i)
        EXPECT_EQ(noted.drawn[i], QRegion(noted.layers[i].rect)) << "layer " << i;
    EXPECT_FALSE(composer.shows(picture, noted.layers));
    EXPECT_EQ(composer.changedBetween(picture.cacheKey(), picture), QRegion(picture.rect()));
}

// A layer that draws only whole (turned, see-through) is drawn whole wherever a
// change touches it, over what lies below it drawn again all over it; one that
// moves on with each drawing is drawn into every picture.
TEST_F(FrameComposerTest, ALayerDrawnOnlyWholeIsDrawnWholeWhereTouchedAndOneThatMovesOnEveryTime)
{
    noted.add(QRect(0, 0, 100, 50), 0x000040);
    noted.add(QRect(40, 0, 20, 50), 0xC0C000, false, false);
    noted.add(QRect(50, 20, 30, 5), 0x00FF00);
    noted.add(QRect(0, 0, 5, 5), 0xFFFFFF, false, false, true);
    composer.compose(picture, noted.layers);
    EXPECT_FALSE(composer.shows(picture, noted.layers)) << "a layer that moves on is never shown as it was";

    noted.layers[2].look = 0xFF0000;
    noted.clearDrawn();
    composer.compose(picture, noted.layers);
    EXPECT_EQ(noted.drawn[1], QRegion(40, 0, 20, 50));
    EXPECT_EQ(noted.drawn[0], QRegion(40, 0, 20, 50) + QRegion(50, 20, 30, 5) + QRegion(0, 0, 5, 5));
    EXPECT_EQ(noted.drawn[3], QRegion(0, 0, 5, 5));
    EXPECT_EQ(picture, noted.whole(picture.size()));
}

// Where two pictures it made differ, as a view needs to paint it.
TEST_F(FrameComposerTest, TellsWhereTwoPicturesItMadeDiffer)
{
    addProgram();
    QImage before = picture;
    composer.compose(before, noted.layers);
    noted.layers[3].look = 0x00FFFF;
    QImage after = solid(100, 50, 0xFF000000u);
    composer.compose(after, noted.layers);
    EXPECT_EQ(composer.changedBetween(before.cacheKey(), after), QRegion(0, 40, 100, 10));
    EXPECT_EQ(composer.changedBetween(after.cacheKey(), after), QRegion()) << "the same picture";
    EXPECT_EQ(composer.changedBetween(0, after), QRegion(after.rect())) << "one it did not make";
}

} // namespace
