#pragma once

#include "PixelRows.h"

#include <functional>

// A picture its sender reads itself while it sends it, so that the pixels go
// straight from where they lie into the frames that carry them: the player's
// frame block, held still by the block's lock for as long as it is read.
class IPictureRows {
public:
    virtual ~IPictureRows() = default;

    // Calls send once with the picture, which holds still until send returns;
    // false, without calling it, when there is no picture to be had.
    virtual bool read(const std::function<void(const PixelRows&)>& send) = 0;
};
