#pragma once

// One monitor as the global player window found it at start.
struct MonitorInfo {
    int index = 0;        // the position at which the monitor was listed
    bool primary = false; // its desktop position is (0, 0)
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
