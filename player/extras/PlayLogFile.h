#pragma once

#include "PlayLogItem.h"

#include <QDate>
#include <QStringList>
#include <QXmlStreamReader>

#include <functional>

// Finds a day's play-log files and reads their records. A day's files are the
// plain files directly in the log folder whose name holds the day as "yyyyMMdd";
// the writer names its files by the moment it starts them, so that covers every
// file started that day. Reading looks only at the record's own element names,
// wherever they stand, and stops silently at the first XML error.
//
// The reader is reused for every file; use one object per thread.
class PlayLogFile {
public:
    using ItemSink = std::function<void(const PlayLogItem&)>;

    // Full paths of the day's files in name order (case ignored); empty when the folder is missing.
    static QStringList findLogFiles(const QString& folder, const QDate& day);
    // The files of every day from the earlier to the later date, day by day; a
    // file whose name holds two of the days is listed for each of them.
    static QStringList findRangeLogFiles(const QString& folder, const QDate& first, const QDate& last);

    // Hands each completed record of the file to sink. A record lacking an element
    // keeps that field from the record before it; a file's first record reads 0 for
    // a missing number and empty for a missing text. An unreadable file gives nothing.
    void loadLogFile(const QString& path, const ItemSink& sink);

private:
    QXmlStreamReader reader_;
    QString fieldText_; // kept between fields so its buffer is reused
};
