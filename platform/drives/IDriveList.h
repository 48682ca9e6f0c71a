#pragma once

#include "RemovableDrive.h"

// The removable drives that hold a medium now, in a stable order. Code that
// offers drives asks this, so tests hand in folders of their own.
class IDriveList {
public:
    virtual ~IDriveList() = default;
    virtual RemovableDriveList removableDrives() const = 0;
};
