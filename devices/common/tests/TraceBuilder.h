#pragma once

#include <QList>
#include <QPoint>

#include <initializer_list>

// Builds the point list an operator would trace for a list of runs given in the
// table's terms (0-based column, towards lower columns or not, 0-based row, length).
struct TracedRun {
    int column;
    bool towardsLower;
    int row;
    int length;
};

inline QList<QPoint> traceOf(std::initializer_list<TracedRun> runs)
{
    QList<QPoint> points;
    for (const TracedRun& run : runs)
        for (int i = 0; i < run.length; ++i)
            points.append(QPoint(run.column + 1 + (run.towardsLower ? -i : i), run.row + 1));
    return points;
}
