#pragma once

#include "IDesktopGrab.h"

#include <QPixmap>
#include <QRect>

#include <vector>

// A desktop of one colour that remembers the rectangles asked for.
class FakeDesktop : public IDesktopGrab {
public:
    QPixmap grab(int x, int y, int width, int height) override
    {
        requests.push_back(QRect(x, y, width, height));
        if (!answer || width < 1 || height < 1)
            return {};
        QPixmap pixmap(width, height);
        pixmap.fill(Qt::blue);
        return pixmap;
    }
    bool answer = true;
    std::vector<QRect> requests;
};
