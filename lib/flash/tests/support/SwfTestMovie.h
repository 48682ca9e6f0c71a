#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// A small movie file as a test needs it: the head, the frame rectangle in twips,
// rate and count, an optional background tag and an end tag.
struct SwfTestMovie {
    bool compressed = false;
    int32_t xMin = 0;
    int32_t xMax = 11000;
    int32_t yMin = 0;
    int32_t yMax = 8000;
    // 8.8 fixed point, as stored: whole frames in the high byte.
    uint16_t rate = 24 << 8;
    uint16_t frameCount = 120;
    // 0xRRGGBB, or -1 for no background tag.
    int64_t background = -1;

    QByteArray bytes() const;
    // Writes the file; the path, or an empty string when it could not be written.
    QString write(const QString& path) const;
};
