#pragma once

#include "IDisplayList.h"

#include <initializer_list>

// A set arrangement of monitors, for tests and for callers that already know it.
class FixedDisplayList : public IDisplayList {
public:
    FixedDisplayList(std::initializer_list<QRect> geometries);

    QVector<DisplayInfo> displays() const override { return m_displays; }

private:
    QVector<DisplayInfo> m_displays;
};
