#pragma once

#include "playback/ISpotsManager.h"

#include <QString>
#include <QStringList>

#include <mutex>

// The files the operator inserts over the screens, in the order they play, and
// the position of the one now shown. The GUI thread replaces the list while the
// inserted content asks for the next file from the program model's side, so every
// part of it is read and written under one lock.
class InsertedFileList : public ISpotsManager {
public:
    // The list replaced from its first file, which it returns (empty for no files);
    // a repeated file plays no more.
    QString start(const QStringList& files);
    // The file repeats instead of the list advancing; a file of the list becomes
    // the current position.
    void repeat(const QString& path);
    // No files, no repetition, back to the first position.
    void clear();

    // 0 with no files (path untouched); else the next file, or the same one while
    // repeating, and its kind by suffix.
    int nextInsertedFile(QString& path) override;

    QStringList files() const;
    bool repeating() const;
    int index() const;

private:
    mutable std::mutex lock_;
    QStringList files_;
    bool single_ = false;
    int index_ = 0;
};
