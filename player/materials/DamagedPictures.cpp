/*
 * Looks failures up by path in a short queue, and trusts an entry only while the file on disk
 * still matches it.
 */
#include "DamagedPictures.h"

#include <QFileInfo>

#include <algorithm>

DamagedPictures& DamagedPictures::instance()
{
    static DamagedPictures pictures;
    return pictures;
}

QString DamagedPictures::knownFailure(const QString& path)
{
    const QFileInfo file(path);
    std::lock_guard<std::mutex> guard(mutex_);
    const auto entry = std::find_if(entries_.cbegin(), entries_.cend(), [&](const Entry& e) { return e.path == path; });
    // An entry that no longer matches stays in the queue until remember replaces it or it is
    // pushed out.
    if (entry == entries_.cend() || !file.isFile() || file.size() != entry->size || file.lastModified() != entry->changed)
        return QString();
    return entry->failure;
}

void DamagedPictures::remember(const QString& path, const QString& failure)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    std::lock_guard<std::mutex> guard(mutex_);
    // Erasing the path's old entry first keeps one per path, and a full queue then loses no other
    // file.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; }),
                   entries_.end());
    if (entries_.size() >= kMostFiles)
        entries_.pop_front();
    entries_.push_back({path, file.size(), file.lastModified(), failure});
}
