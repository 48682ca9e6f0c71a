#pragma once

#include <QRect>
#include <QVector>

// One monitor of the desktop. A monitor counts as primary when its top left is
// the desktop's origin, which is how the screen windows place themselves.
struct DisplayInfo {
    QRect geometry;
    bool primary = false;
};

// The monitors, in the order the window system lists them. Screen code asks this
// instead of Qt so tests can hand in any arrangement.
class IDisplayList {
public:
    virtual ~IDisplayList() = default;
    virtual QVector<DisplayInfo> displays() const = 0;
};
