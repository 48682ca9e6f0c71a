#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <functional>

// A picture of 32-bit pixels that lies elsewhere, sent from where it lies: width x
// height pixels, of which the top-left shown part is read from pixels (rows of
// bytesPerLine bytes, top first) and the rest is black. whole() turns false once
// the memory the pixels lie in was cut short: what is read from then on is not
// the picture.
struct PixelRows {
    int width = 0;
    int height = 0;
    const uchar* pixels = nullptr;
    int bytesPerLine = 0;
    QSize shown;
    std::function<bool()> whole = [] { return true; };

    // All of a 32-bit picture, which must outlive the rows.
    static PixelRows of(const QImage& picture)
    {
        PixelRows rows;
        rows.width = picture.width();
        rows.height = picture.height();
        rows.pixels = picture.constBits();
        rows.bytesPerLine = static_cast<int>(picture.bytesPerLine());
        rows.shown = picture.size();
        return rows;
    }
};
