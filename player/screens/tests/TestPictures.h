#pragma once

#include "playback/IPickPixmap.h"
#include "surface/DisplaySub.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <ostream>
#include <utility>

// Draws one fixed picture into a screen's surface every frame, in place of its acts.
// Safe on the engine's thread: the picture never changes.
class FixedPicture : public IPickPixmap {
public:
    explicit FixedPicture(QImage picture) : picture_(std::move(picture)) {}
    int pick(DisplaySub* target) override
    {
        QImage& back = target->beginDraw();
        QPainter(&back).drawImage(back.rect(), picture_);
        target->endDraw(true);
        return 0;
    }

private:
    const QImage picture_;
};

// A picture whose turns and mirrors all differ: four quadrants of distinct colours.
const QRgb kTopLeft = qRgb(255, 0, 0);
const QRgb kTopRight = qRgb(0, 255, 0);
const QRgb kBottomLeft = qRgb(0, 0, 255);
const QRgb kBottomRight = qRgb(255, 255, 255);
// A plain colour for a second screen.
const QRgb kYellow = qRgb(255, 255, 0);

inline QImage quadrantPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    QPainter painter(&picture);
    painter.fillRect(0, 0, w, h, QColor(kTopLeft));
    painter.fillRect(w, 0, size.width() - w, h, QColor(kTopRight));
    painter.fillRect(0, h, w, size.height() - h, QColor(kBottomLeft));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(kBottomRight));
    return picture;
}

inline QImage plainPicture(const QSize& size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The colours at the centres of a picture's quadrants: top left, top right, bottom left, bottom right.
struct Quadrants {
    QRgb topLeft, topRight, bottomLeft, bottomRight;
    bool operator==(const Quadrants& o) const
    {
        return topLeft == o.topLeft && topRight == o.topRight && bottomLeft == o.bottomLeft
            && bottomRight == o.bottomRight;
    }
};

inline Quadrants quadrantsOf(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    auto at = [&](int col, int row) { return image.pixel((2 * col + 1) * w / 4, (2 * row + 1) * h / 4) | 0xFF000000u; };
    return {at(0, 0), at(1, 0), at(0, 1), at(1, 1)};
}

// The quadrant picture as it must look after a clockwise turn.
const Quadrants kUnturned{kTopLeft, kTopRight, kBottomLeft, kBottomRight};
const Quadrants kTurned90{kBottomLeft, kTopLeft, kBottomRight, kTopRight};
const Quadrants kTurned270{kTopRight, kBottomRight, kTopLeft, kBottomLeft};
const Quadrants kAllYellow{kYellow, kYellow, kYellow, kYellow};

inline std::ostream& operator<<(std::ostream& out, const Quadrants& q)
{
    return out << std::hex << q.topLeft << ' ' << q.topRight << ' ' << q.bottomLeft << ' ' << q.bottomRight
               << std::dec;
}
