/*
 * Describes each given rectangle as ScreenDisplayList would, keeping their order.
 */
#include "FixedDisplayList.h"

#include "ScreenDisplayList.h"

FixedDisplayList::FixedDisplayList(std::initializer_list<QRect> geometries)
{
    for (const QRect& geometry : geometries)
        m_displays.append(ScreenDisplayList::describe(geometry));
}
