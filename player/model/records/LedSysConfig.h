#pragma once

#include "records/LEDGlobalData.h"

#include <QString>

// The system configuration: the global settings, the user's own. Users (and
// desktop sessions) sharing one installation each keep theirs in their own
// configuration folder; a file beside the program, where one exists, only gives a
// first start its defaults.
struct LedSysConfig : LEDGlobalData {
    int serialize(ILedFile& archive, bool save);

    // "<executable file name>.cfg" in the user's configuration folder for the
    // program (QStandardPaths::AppConfigLocation).
    static QString filePath();
    // The running executable's full path followed by ".cfg".
    static QString defaultsFilePath();

    // Reads the user's file at path. When there is none yet, the defaults file
    // gives the settings instead, but not its folders and files (the load folder,
    // the play-log folder, the recording file and the copy and play paths), which
    // lead into whoever wrote it: they keep this user's. False when neither gave
    // settings; they are then left as they were.
    bool loadOrDefaults(const QString& path, const QString& defaultsPath, QString* openError = nullptr);

    // Reads the file. False when it cannot be read or holds no configuration; the
    // settings are then left as they were. openError, when given, says why a file
    // could not be opened or read; it stays empty for one that did not parse.
    bool load(const QString& path, QString* openError = nullptr);
    // Writes the file whole or not at all; false when it could not be saved, error,
    // when given, saying why.
    bool save(const QString& path, QString* error = nullptr);
};
