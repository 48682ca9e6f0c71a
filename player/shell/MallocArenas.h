#pragma once

// How many heaps (arenas) glibc's allocator may keep in this process. Without a
// word it opens one per thread up to eight per core and keeps what each freed: the
// decoder threads a looping video starts again at each pass leave their frames'
// memory spread over many arenas, and the player's memory climbs for its first
// loops and swings by a hundred megabytes from one moment to the next. Two arenas
// keep it flat at the cost of a little contention between threads that allocate
// at the same time.
namespace MallocArenas {

constexpr int kPlayerArenas = 2;

// Limits the process to kPlayerArenas unless the user chose a number
// (MALLOC_ARENA_MAX, which glibc reads itself). Call it before any thread starts:
// a thread keeps the arena it was given.
void limit();

}  // namespace MallocArenas
