#pragma once

#include <array>

// The counters of the moving colour modes. One set serves every single-line text of
// the process, so a second text in a moving mode goes on where the first left it, and
// two texts in the same mode at the same time advance it once each per step. They
// start at 0 and are never reset; only the engine thread, which runs every text's
// step, changes them.
struct ColourCounters {
    struct Slide {
        int offset = 0;
        bool setUp = false;
    };

    int fadePosition = 0;         // modes 21 to 25: index into the fade list
    int jumpSteps = 0;            // modes 26 to 30: steps shown in the current colour
    int jumpColour = 0;           // modes 26 to 30: index of the current colour
    std::array<Slide, 4> slides;  // modes 31 to 34: where the sliding gradient begins

    static ColourCounters& shared();
};
