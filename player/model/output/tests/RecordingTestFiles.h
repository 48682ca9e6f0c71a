#pragma once

#include "Crc16.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <string>

inline QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The part files a recording to path writes until it is finished, one for each
// recording under way.
inline QStringList partFilesOf(const QString& path)
{
    const QFileInfo info(path);
    QStringList parts;
    for (const QString& name : info.dir().entryList({info.fileName() + QStringLiteral(".*.part")}, QDir::Files))
        parts << info.dir().filePath(name);
    return parts;
}

// The one part file of a recording to path; empty when there is none or more.
inline QString partFileOf(const QString& path)
{
    const QStringList parts = partFilesOf(path);
    return parts.size() == 1 ? parts.front() : QString();
}

inline uint32_t u32At(const QByteArray& bytes, int offset)
{
    uint32_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

inline uint16_t u16At(const QByteArray& bytes, int offset)
{
    uint16_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

inline int64_t i64At(const QByteArray& bytes, int offset)
{
    int64_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

// What a player of recordings checks before it plays one: the magic, the header's
// CRC and sizes, and that the file holds every frame the header counts. Frames
// after those the header counts (written after its last update) are ignored.
struct RecordingCheck {
    bool accepted = false;
    uint32_t frames = 0;
    uint32_t frameBytes = 0;
    std::string fault;
};

inline RecordingCheck checkRecording(const QByteArray& file)
{
    RecordingCheck check;
    auto refuse = [&check](const char* fault) {
        check.fault = fault;
        return check;
    };
    if (file.size() < 1024)
        return refuse("shorter than the head block");
    const uint8_t magic[] = {0xBB, 0xAA, 0x01, 0x02, 0x01};
    if (std::memcmp(file.constData(), magic, sizeof magic) != 0 || u16At(file, 13) != 77 || uint8_t(file[15]) != 2)
        return refuse("not a recording header");
    if (u16At(file, 75) != Crc16::GetCRC(file.constData(), 75))
        return refuse("header CRC");
    check.frames = u32At(file, 16);
    check.frameBytes = u32At(file, 54);
    if (check.frames > 0 && u16At(file, 48) != 24)
        return refuse("not 24 bits a pixel");
    const uint64_t frameData = uint64_t(check.frames) * check.frameBytes;
    if (u32At(file, 22) != uint32_t(77 + frameData))
        return refuse("file size field");
    if (uint64_t(file.size()) < 1024 + frameData)
        return refuse("fewer frames than counted");
    check.accepted = true;
    return check;
}
