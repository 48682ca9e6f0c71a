#pragma once

#include <Qt>

// F1 to F8 move a test window onto monitor 1 to 8; the screen-test windows pass
// them on instead of handling them.
inline bool isMonitorKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F8;
}
