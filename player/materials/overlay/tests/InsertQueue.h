/*
 * A first-in, first-out queue of paths and types, locked so that files can be added on one thread
 * and taken on another.
 */
#pragma once

#include "playback/ISpotsManager.h"

#include <QString>

#include <deque>
#include <mutex>
#include <utility>

// The main window's queue of files to insert.
class InsertQueue : public ISpotsManager {
public:
    void add(const QString& path, int type)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        files_.emplace_back(path, type);
    }
    int nextInsertedFile(QString& path) override
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // An empty queue answers 0 and leaves the path untouched.
        if (files_.empty())
            return 0;
        path = files_.front().first;
        const int type = files_.front().second;
        files_.pop_front();
        return type;
    }

private:
    std::mutex mutex_;
    std::deque<std::pair<QString, int>> files_;
};
