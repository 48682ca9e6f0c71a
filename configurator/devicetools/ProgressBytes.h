#pragma once

#include <QProgressBar>
#include <QtGlobal>

#include <climits>

// Shows a byte count of a transfer on a bar, whose values are ints: transfers
// beyond their range are shown in coarser units.
inline void showProgressBytes(QProgressBar& bar, qint64 sent, qint64 total)
{
    int shift = 0;
    while ((total >> shift) > INT_MAX)
        ++shift;
    bar.setMaximum(int(total >> shift));
    bar.setValue(int(qBound<qint64>(0, sent, total) >> shift));
}
