#pragma once

#include <QPoint>

// The window that holds every screen view, as the layout reader places it.
class IScreenContainer {
public:
    virtual ~IScreenContainer() = default;
    // Moves the window there and makes it the drag origin.
    virtual void placeAt(const QPoint& position) = 0;
};
