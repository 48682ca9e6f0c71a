#pragma once

#include <cstddef>

namespace ipc {

// Copies bytes that another process reads next, not this one. Streaming stores write
// them past this core's caches without reading first each line they overwrite, and
// leave the caches to this process's own work.
void streamingCopy(void* to, const void* from, size_t bytes);

} // namespace ipc
