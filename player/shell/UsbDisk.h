#pragma once

#include <QString>

// One removable drive as the export windows list it: its mount point and its
// sizes in GiB, measured once when it arrived.
struct UsbDisk {
    QString path;
    float totalGB = 0;
    float freeGB = 0;

    // Bytes in GiB, the unit every space check compares in.
    static float gib(qint64 bytes) { return static_cast<float>(bytes) / 1024 / 1024 / 1024; }
};
