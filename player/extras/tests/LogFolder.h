#pragma once

#include "archive/ILedFile.h"
#include "archive/RecordStream.h"
#include "records/LOG_RECORD.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

// Seconds since the epoch of a local date and time (tests set TZ).
inline int64_t localSeconds(const QDate& day, const QTime& time)
{
    return QDateTime(day, time, Qt::LocalTime).toSecsSinceEpoch();
}

// A play as the player's log writer keeps it.
inline LOG_RECORD play(const std::string& name, int64_t start, int64_t stop, int result = 0, int duration = -1)
{
    LOG_RECORD record;
    record.screenName = "LED1";
    record.actName = "Act";
    record.windowName = "Window";
    record.materialName = name;
    record.startTime = start;
    record.endTime = stop;
    record.duration = duration < 0 ? int32_t(stop - start) : duration;
    record.playResult = int16_t(result);
    return record;
}

// Writes records into a log file the way the player's log writer does: a new
// archive, its "LOG_INFO" element, then one "LOG_RECORD" element per play.
inline bool writeLogFile(const QString& path, const std::vector<LOG_RECORD>& records)
{
    const std::unique_ptr<ILedFile> archive = createArchive();
    if (archive->open(path, ILedFile::ModeWrite) != 0)
        return false;
    {
        RecordStream info(*archive, true);
        info.begin("LOG_INFO");
        info.end();
    }
    for (LOG_RECORD record : records)
        record.serialize(*archive);
    return archive->close() == 0;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
