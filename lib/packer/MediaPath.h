#pragma once

#include <QString>

// Texts of a program file that name media files.
namespace MediaPath {

// An absolute path of this system, or a text holding a separator and a colon as
// projects made with drive letters (and web addresses) do.
bool isMediaPath(const QString& text);

// What follows the last separator of either kind.
QString fileName(const QString& path);

// The file name's extension from its last "." on, dot included; empty without one.
QString extension(const QString& path);

} // namespace MediaPath
