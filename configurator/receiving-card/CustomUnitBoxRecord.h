#pragma once

#include <QList>
#include <QPoint>

// A receiving card wired in no preset scan layout: the grid it was traced on, the
// scan mode chosen for it and the traced cells in data order, 1-based (column,
// row). The receiving-card panel keeps one and stores it in its parameter file;
// the custom unit-box dialog edits it in place.
struct CustomUnitBoxRecord {
    bool enableCustomUnitBox = false;
    int row = 64;
    int column = 64;
    int scanModeIndex = 7;
    QList<QPoint> pointList;
};
