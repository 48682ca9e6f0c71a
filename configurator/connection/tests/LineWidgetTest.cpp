/*
 * Renders the line widget into an image and checks single pixels, which pins down where lines,
 * arrow heads and end discs land and in what colours. The image starts out transparent, so a pixel
 * with alpha 0 was not drawn on. A chain is begun with addLine and extended with addPoint, which
 * takes the chain's index as findLine gives it.
 */
#include "LineWidget.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage paint(LineWidget& widget)
{
    widget.resize(120, 40);
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which could otherwise fill the image
    // and hide which pixels the widget painted itself.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Blending a half-transparent colour rounds its channels, so the arrow head is compared with some
// slack. Alpha counts as well as the three colours.
bool near(const QColor& got, const QColor& want, int tolerance = 3)
{
    return std::abs(got.red() - want.red()) <= tolerance && std::abs(got.green() - want.green()) <= tolerance
           && std::abs(got.blue() - want.blue()) <= tolerance && std::abs(got.alpha() - want.alpha()) <= tolerance;
}

// Whether some pixel of the rectangle has the colour, opaque.
bool anyPixel(const QImage& image, const QRect& area, const QColor& colour)
{
    // The bottom and right of a QRect are inclusive, hence <=: QRect(0, 0, 5, 7) covers x 0 to 4
    // and y 0 to 6.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

bool onlyTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

const QColor kHead(255, 0, 0, 127);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

} // namespace

TEST(LineWidgetTest, ChainShowsItsLineArrowAndStartAndEndDiscs)
{
    LineWidget widget(nullptr);
    widget.addLine(4, 1, 0, 0);
    widget.addPoint(90, 0, widget.findLine(4, 1));
    const QImage image = paint(widget);

    // Port 1: dark blue, 3 pixels wide around y = 0.
    EXPECT_EQ(image.pixelColor(70, 0), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(70, 1), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(70, 2).alpha(), 0);
    // The head: tip at the middle (45, 0), its back 10 pixels before it, so it points right.
    EXPECT_TRUE(near(image.pixelColor(38, 2), kHead));
    EXPECT_TRUE(near(image.pixelColor(40, 2), kHead));
    EXPECT_EQ(image.pixelColor(36, 4).red(), 255) << "the back corner, 4 pixels off the line";
    // Just past the tip at x 45 and below the line, so nothing may be drawn here.
    EXPECT_EQ(image.pixelColor(47, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(52, 3).alpha(), 0);
    EXPECT_EQ(image.pixelColor(33, 3).alpha(), 0);
    // Green start disc with a red "S" at (0, 0); red end disc with a green "E" at (90, 0).
    EXPECT_EQ(image.pixelColor(2, 8), kGreen);
    // A letter's exact pixels depend on the font, so one pixel of its colour anywhere in the area
    // is enough.
    EXPECT_TRUE(anyPixel(image, QRect(0, 0, 5, 7), kRed));
    EXPECT_EQ(image.pixelColor(92, 8), kRed);
    EXPECT_TRUE(anyPixel(image, QRect(90, 0, 6, 7), kGreen));
    EXPECT_EQ(image.pixelColor(110, 5).alpha(), 0);
}

TEST(LineWidgetTest, PortChoosesTheLineColourAndUnknownPortsDrawDarkGreen)
{
    const struct {
        int port;
        QColor line;
    } cases[] = {{0, QColor(0, 128, 0)}, {2, QColor(128, 0, 0)}, {3, QColor(128, 128, 128)},
                 {7, QColor(0, 128, 0)}, {-1, QColor(0, 128, 0)}};
    for (const auto& c : cases) {
        // A new widget for each case keeps the line of the case before out of the image.
        LineWidget widget(nullptr);
        widget.addLine(0, c.port, 0, 0);
        widget.addPoint(90, 0, 0);
        EXPECT_EQ(paint(widget).pixelColor(70, 0), c.line) << "port " << c.port;
    }
}

TEST(LineWidgetTest, ChainsOfOnePointAndClearedListsDrawNothing)
{
    LineWidget single(nullptr);
    // One point makes no segment, and the start and end discs must stay away too.
    single.addLine(0, 1, 30, 20);
    EXPECT_TRUE(onlyTransparent(paint(single)));

    LineWidget cleared(nullptr);
    cleared.addLine(0, 1, 0, 0);
    cleared.addPoint(90, 0, 0);
    // Shows that the chain was drawn before the clearing; otherwise the last check would also pass
    // for a widget that never draws.
    ASSERT_FALSE(onlyTransparent(paint(cleared)));
    cleared.clearLines();
    EXPECT_TRUE(onlyTransparent(paint(cleared)));
}

TEST(LineWidgetTest, FindLineGivesTheFirstChainOfTheKey)
{
    LineWidget widget(nullptr);
    EXPECT_EQ(widget.findLine(0, 0), -1);
    widget.addLine(1, 2, 0, 0);
    widget.addLine(3, 0, 0, 0);
    widget.addLine(1, 2, 90, 90); // the same key again: appended, never found
    EXPECT_EQ(widget.findLine(3, 0), 1);
    // The order within the key matters: (2, 1) is not the chain added as (1, 2).
    EXPECT_EQ(widget.findLine(2, 1), -1);
    EXPECT_EQ(widget.findLine(1, 2), 0);
}
