#pragma once

#include <QDateTime>
#include <QString>

#include <deque>
#include <mutex>

// The picture files found damaged, with why, as long as they stay as they were
// (same size, same time of change). A picture read again at every play of its
// material would make the image library write its complaint to standard error each
// time (libpng does so itself, past Qt); the program says the failure once, and a
// file known damaged is not read again until it changes. Thread-safe: the picture
// readers' threads and the engine's ask it. It keeps the latest kMostFiles.
class DamagedPictures {
public:
    static constexpr size_t kMostFiles = 256;

    static DamagedPictures& instance();

    // Why the file was found damaged, when it still is as it was then; else empty.
    QString knownFailure(const QString& path);
    void remember(const QString& path, const QString& failure);

private:
    struct Entry {
        QString path;
        qint64 size;
        QDateTime changed;
        QString failure;
    };

    std::mutex mutex_;
    std::deque<Entry> entries_;
};
