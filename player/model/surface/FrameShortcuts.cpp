/*
 * Holds one process-wide atomic switch, on at start, readable from any thread.
 */
#include "surface/FrameShortcuts.h"

#include <atomic>

namespace {
std::atomic<bool> on{true};
} // namespace

namespace FrameShortcuts {

bool enabled()
{
    return on;
}

void setEnabled(bool enabled)
{
    on = enabled;
}

} // namespace FrameShortcuts
