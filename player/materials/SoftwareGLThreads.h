#pragma once

// How many raster threads a software GL (Mesa's llvmpipe) may start in this process.
// Without a word it starts one per core, and every frame it draws wakes them all,
// though the player's GL draws only small areas (a clock, a text) a few times a
// second. The pictures do not depend on the number: each thread draws its own tiles
// with the same code. A GPU driver reads nothing of this.
namespace SoftwareGLThreads {

// The raster threads the player leaves the software GL: two still share a
// full-screen text effect.
constexpr int kPlayerThreads = 2;

// Limits the process to kPlayerThreads unless the user chose a number
// (LP_NUM_THREADS). Call it before any thread or GL context exists: the GL reads
// the number once, when it first opens the display.
void limit();

}  // namespace SoftwareGLThreads
