#pragma once

#include "records/LEDGlobalData.h"

#include <QString>

// The system configuration: the global settings, kept in "<executable path>.cfg".
struct LedSysConfig : LEDGlobalData {
    int serialize(ILedFile& archive, bool save);

    // The running executable's full path followed by ".cfg".
    static QString filePath();

    // Reads the file through the shared archive. False when it cannot be read or
    // holds no configuration; the settings are then left as they were.
    bool load(const QString& path);
    // Writes the file through the shared archive; false when it could not be saved.
    bool save(const QString& path);
};
