// Counting a property over rectangles of a picture: every rectangle, those at its
// edges too, holds as many as a pixel-by-pixel count finds.
#include "AreaCounts.h"

#include <gtest/gtest.h>

namespace {

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

TEST(AreaCountsTest, CountsWhatEveryRectangleHolds)
{
    // An irregular scatter of dark pixels, and a picture wider than high.
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x * 3 + y * y) % 4 == 0 ? qRgb(20, 20, 20) : qRgb(240, 240, 240));
    const AreaCounts counts(picture, dark);
    for (int top = 0; top < picture.height(); ++top) {
        for (int left = 0; left < picture.width(); ++left) {
            for (int bottom = top; bottom < picture.height(); ++bottom) {
                for (int right = left; right < picture.width(); ++right) {
                    const QRect rect(QPoint(left, top), QPoint(right, bottom));
                    int expected = 0;
                    for (int y = top; y <= bottom; ++y)
                        for (int x = left; x <= right; ++x)
                            expected += dark(picture.pixel(x, y)) ? 1 : 0;
                    ASSERT_EQ(counts.count(rect), expected) << left << "," << top << " to " << right << "," << bottom;
                }
            }
        }
    }
}

} // namespace
