#pragma once

#include <QString>

// "kvcolorled.kvpth": the interface language and the last program path, root
// "led" version "1.0".
namespace PathConfigFile {

constexpr const char* kFileName = "kvcolorled.kvpth";

// A failure is logged and returns false, error, when given, saying why.
bool save(const QString& path, int language, const QString& programPath, QString* error = nullptr);

struct Contents {
    enum class Status { Missing, Unreadable, Read };
    Status status = Status::Missing;
    // Why an existing file could not be opened.
    QString error;
    // The last "Language"; -1 when the file has none.
    int language = -1;
    // The last accepted "LoadPath" that is not empty; empty when none. A path that
    // names no ".kvpro" file is logged and passed over.
    QString programPath;
};

// Another root or version, or broken XML, read as a file without values.
Contents load(const QString& path);

} // namespace PathConfigFile
