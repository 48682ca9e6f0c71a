#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>

// One play as the play-log viewer reads it back from a log file; copied by value.
// Times are seconds since 1970-01-01 00:00:00 UTC, shown in local time.
struct PlayLogItem {
    QString screenName;
    QString actName;
    QString windowName;
    QString materialName;
    QString region;
    int32_t duration = 0;
    int32_t playResult = 0; // 0 success, anything else failure
    int32_t startTime = 0;
    int32_t stopTime = 0;

    bool succeeded() const { return playResult == 0; }
    // The duration added to 00:00:00, so it wraps at 24 hours.
    QTime durationTime() const { return QTime(0, 0).addSecs(duration); }
    QDateTime localStart() const { return toLocal(startTime); }
    QDateTime localStop() const { return toLocal(stopTime); }

    static QDateTime toLocal(int32_t seconds)
    {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, localOffset(seconds));
    }
    // Seconds the local zone is ahead of UTC at that moment. Asking the zone is slow
    // and the plays of a file lie close together, so each thread keeps the offset
    // of the last quarter hour.
    static int localOffset(int32_t seconds);
};

// Lists of plays grow by the hundred thousand: move them as plain memory.
Q_DECLARE_TYPEINFO(PlayLogItem, Q_MOVABLE_TYPE);
