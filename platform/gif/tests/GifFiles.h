#pragma once

#include "MediaTool.h"
#include "NearColour.h"

#include <QFile>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <vector>

// An animated GIF of one solid colour per frame, 100 ms each: Qt writes the frames
// as pictures and ffmpeg joins them.
inline bool makeSolidGif(const QString& path, const std::vector<QRgb>& colours, int size = 16)
{
    const QString pattern = path + "-frame%1.png";
    for (size_t i = 0; i < colours.size(); ++i) {
        QImage frame(size, size, QImage::Format_RGB32);
        frame.fill(colours[i]);
        if (!frame.save(pattern.arg(i + 1)))
            return false;
    }
    return runFfmpeg({"-framerate", "10", "-start_number", "1", "-i", path + "-frame%d.png", "-loop", "0", path});
}

// Sets every frame's stored delay of a GIF file to 0.
inline bool zeroGifDelays(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray control("\x21\xF9\x04", 3); // graphic control extension: flags, delay (2 bytes), ...
    int found = 0;
    for (int at = bytes.indexOf(control); at >= 0 && at + 6 <= bytes.size(); at = bytes.indexOf(control, at + 1)) {
        bytes[at + 4] = 0;
        bytes[at + 5] = 0;
        ++found;
    }
    file.seek(0);
    return found > 0 && file.write(bytes) == bytes.size();
}
