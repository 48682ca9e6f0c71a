#pragma once

// How a PowerPoint show over the screens is played, as the operator chose it.
struct PPTPlaySettings {
    bool autoPlay = false;
    int slideSeconds = 0;
    bool loopUntilEsc = false;
    // Kept for the host; playback does not read it.
    bool fitToWindow = false;
};
