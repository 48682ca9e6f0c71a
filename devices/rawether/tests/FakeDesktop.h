#pragma once

#include "IDesktopGrab.h"

#include <QImage>
#include <QRect>

#include <vector>

// A desktop of one colour, or showing pattern at its top left when one is given,
// that remembers the rectangles asked for. With shared set, every grab hands out
// that picture itself, as the grab into shared memory hands out its one image.
class FakeDesktop : public IDesktopGrab {
public:
    QImage grab(int x, int y, int width, int height) override
    {
        requests.push_back(QRect(x, y, width, height));
        if (!answer || width < 1 || height < 1)
            return {};
        if (!shared.isNull())
            return shared;
        if (!pattern.isNull())
            return pattern.copy(x, y, width, height);
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        return picture;
    }
    bool answer = true;
    QImage pattern;
    QImage shared;
    std::vector<QRect> requests;
};
