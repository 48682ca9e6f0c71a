#pragma once

#include <QImage>

#include <optional>

// Where a scroll bar's handle shows on a row of pixels across the bar, as the
// programs' style draws it: a run of light pixels between two of the bar's grey
// borders, with the darker groove beyond one of them (the arrows at the ends hold
// their dark arrow on that row, and plain backgrounds have no border).
namespace ScrollBarHandle {

struct Shown {
    // The handle's first and last column on the row.
    int first = 0;
    int last = 0;
    // Whether the groove goes on before and after it: where the bar has room to move.
    bool roomBefore = false;
    bool roomAfter = false;
};

// The first handle shown on the row.
std::optional<Shown> find(const QImage& row);

} // namespace ScrollBarHandle
