/*
 * Turns Qt's screens into display records, with describe deciding primary from position alone, not
 * from Qt's own primary screen.
 */
#include "ScreenDisplayList.h"

#include <QGuiApplication>
#include <QScreen>

QVector<DisplayInfo> ScreenDisplayList::displays() const
{
    QVector<DisplayInfo> result;
    for (const QScreen* screen : QGuiApplication::screens())
        result.append(describe(screen->geometry()));
    return result;
}

DisplayInfo ScreenDisplayList::describe(const QRect& geometry)
{
    return DisplayInfo{geometry, geometry.topLeft() == QPoint(0, 0)};
}
