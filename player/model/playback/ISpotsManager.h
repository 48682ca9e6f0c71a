#pragma once

#include <QString>

// The main window's queue of files the operator asked to insert over the program.
class ISpotsManager {
public:
    virtual ~ISpotsManager() = default;
    // 0 when the queue is empty (path untouched); otherwise fills in the next file's
    // path and returns its material type, chosen from the file's suffix.
    virtual int nextInsertedFile(QString& path) = 0;
};
