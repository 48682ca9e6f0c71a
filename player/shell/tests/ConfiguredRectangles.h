#pragma once

#include "ColorLedScreen.h"

#include <QList>
#include <QRect>

#include <memory>
#include <vector>

// Screen rectangles as the screen configuration hands them over; it keeps them
// alive, the lists it gives own none of them.
class ConfiguredRectangles {
public:
    QList<ColorLedScreen*> operator()(const std::vector<QRect>& rects)
    {
        QList<ColorLedScreen*> list;
        for (const QRect& rect : rects) {
            screens_.push_back(std::make_unique<ColorLedScreen>());
            ColorLedScreen& screen = *screens_.back();
            screen.setScreenStartX(rect.x());
            screen.setScreenStartY(rect.y());
            screen.setScreenWidth(rect.width());
            screen.setScreenHeight(rect.height());
            list << &screen;
        }
        return list;
    }

private:
    std::vector<std::unique_ptr<ColorLedScreen>> screens_;
};
