/*
 * Renders a LineWidget with grab() and reads its pixels: red dotted lines must lie where the page
 * size puts them, and no red may appear when the page height is zero. One test checks geometry
 * instead, because a page is also the lower bound on the widget's size. The pixel tests set the
 * page size first, then the widget's geometry, and sort what they see with two small helpers.
 */
#include "LineWidget.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

class LineWidgetTest : public WidgetTestCase {
};

// A 2-pixel pen covers the line's own row and the one above it.
bool onLine(int coordinate, int line)
{
    return coordinate == line || coordinate == line - 1;
}

TEST_F(LineWidgetTest, DrawsPageEndsTwoPixelsInsideEachPage)
{
    LineWidget lines;
    lines.setPageSize(300, 100);
    lines.setLineGeometry(0, 0, 300, 250);
    ASSERT_EQ(lines.size(), QSize(300, 250));
    const QImage image = lines.grab().toImage();

    std::set<int> redRows;
    std::set<int> redColumns;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isRed(image.pixel(x, y)))
                continue;
            // Lines sit two pixels before a page's end: 100 - 2 = 98 and 200 - 2 = 198 for the
            // rows, 300 - 2 = 298 for the column.
            const bool horizontal = onLine(y, 98) || onLine(y, 198);
            const bool vertical = onLine(x, 298);
            EXPECT_TRUE(horizontal || vertical) << "red at " << x << "," << y;
            // Samples stay clear of the crossings: left of x = 290 the vertical line cannot colour
            // row 98, so a hit there proves the horizontal line itself.
            if (horizontal && x < 290)
                redRows.insert(y);
            if (vertical && y < 90)
                redColumns.insert(x);
        }
    }
    EXPECT_TRUE(redRows.count(98) && redRows.count(198));
    EXPECT_TRUE(redColumns.count(298));
    // The third page's line at y = 298 falls outside and the page column ends at x = 298.
    int dotsOnRow98 = 0;
    for (int x = 0; x < image.width(); ++x)
        dotsOnRow98 += isRed(image.pixel(x, 98));
    // A solid line would colour all 300 pixels of the row, so a count between the two bounds shows
    // that it is drawn and has gaps.
    EXPECT_GT(dotsOnRow98, 50);
    EXPECT_LT(dotsOnRow98, 250) << "the line is dotted";
}

TEST_F(LineWidgetTest, IsNeverSmallerThanOnePage)
{
    LineWidget lines;
    lines.setLineGeometry(0, -1, 100, 50);
    // No page size was set, so the default page of 256 by 128 replaces the smaller 100 by 50,
    // while the position is kept even with a negative y.
    EXPECT_EQ(lines.geometry(), QRect(0, -1, 256, 128));
    lines.setLineGeometry(3, 4, 600, 700);
    EXPECT_EQ(lines.geometry(), QRect(3, 4, 600, 700));
}

TEST_F(LineWidgetTest, DrawsNothingForAPageOfNoHeight)
{
    LineWidget lines;
    lines.setPageSize(300, 0);
    lines.setLineGeometry(0, 0, 300, 250);
    const QImage image = lines.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(isRed(image.pixel(x, y)));
}

} // namespace
