#pragma once

#include "MediaTool.h"
#include "NearColour.h"

#include <QFile>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <utility>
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

// Where each frame's image data (its code size to its terminating block, after the
// frame's descriptor and colours) lies in the bytes of a GIF file; empty when the
// bytes are not laid out as a GIF.
inline std::vector<std::pair<int, int>> gifFrameSpans(const QByteArray& bytes)
{
    const auto byteAt = [&](int at) { return at < bytes.size() ? int(uchar(bytes[at])) : -1; };
    const auto tableSize = [](int flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
    const auto skipBlocks = [&](int at) {
        while (byteAt(at) > 0)
            at += byteAt(at) + 1;
        return byteAt(at) == 0 ? at + 1 : -1;
    };
    std::vector<std::pair<int, int>> spans;
    int at = 13 + tableSize(byteAt(10));
    while (at > 0 && byteAt(at) != 0x3B && byteAt(at) >= 0) {
        if (byteAt(at) == 0x21) {
            at = skipBlocks(at + 2);
        } else if (byteAt(at) == 0x2C) {
            const int data = at + 10 + tableSize(byteAt(at + 9));
            at = skipBlocks(data + 1);
            if (at > 0)
                spans.emplace_back(data, at);
        } else {
            return {};
        }
    }
    return spans;
}

// Cuts a GIF file off halfway through the image data of one of its frames, as a
// copy that stopped early leaves it.
inline bool cutGifInFrame(const QString& path, size_t frame)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::vector<std::pair<int, int>> spans = gifFrameSpans(file.readAll());
    file.close();
    if (frame >= spans.size())
        return false;
    return file.resize((spans[frame].first + spans[frame].second) / 2);
}
