#pragma once

#include "IDesktopGrab.h"

#include <QImage>
#include <QRect>

#include <vector>

// A desktop of one colour that remembers the rectangles asked for.
class FakeDesktop : public IDesktopGrab {
public:
    QImage grab(int x, int y, int width, int height) override
    {
        requests.push_back(QRect(x, y, width, height));
        if (!answer || width < 1 || height < 1)
            return {};
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        return picture;
    }
    bool answer = true;
    std::vector<QRect> requests;
};
