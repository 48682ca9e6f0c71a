#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// How many of a picture's pixels have a property within any rectangle of it, in
// constant time: the count over the rectangle from the top left corner to each
// pixel is kept (a summed-area table).
class AreaCounts {
public:
    // picture: in Format_RGB32 or Format_ARGB32; holds(QRgb): whether a pixel has the property.
    template <typename Holds>
    AreaCounts(const QImage& picture, Holds holds);

    // Within rect, which lies in the picture.
    int count(const QRect& rect) const
    {
        const int right = rect.x() + rect.width();
        const int bottom = rect.y() + rect.height();
        return upTo(right, bottom) - upTo(rect.x(), bottom) - upTo(right, rect.y()) + upTo(rect.x(), rect.y());
    }

private:
    // Over the columns before x and the rows before y.
    int upTo(int x, int y) const { return sums_[index(x, y)]; }
    size_t index(int x, int y) const { return size_t(y) * size_t(stride_) + size_t(x); }

    int stride_;
    std::vector<int> sums_;
};

template <typename Holds>
AreaCounts::AreaCounts(const QImage& picture, Holds holds)
    : stride_(picture.width() + 1)
    , sums_(size_t(stride_) * size_t(picture.height() + 1))
{
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int inRow = 0;
        for (int x = 0; x < width; ++x) {
            inRow += holds(row[x]) ? 1 : 0;
            sums_[index(x + 1, y + 1)] = sums_[index(x + 1, y)] + inRow;
        }
    }
}
