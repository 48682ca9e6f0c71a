#pragma once

#include <QString>

// The working files of a multi-line text: its rich-text file and the folder of its
// page pictures, named like the file without ".rtf". Both belong to the editor only
// when they lie inside its multi-line text folder; a path from a program file may
// name anything, so nothing else is ever removed.
namespace MultiLineTextFiles {

// The page folder of a rich-text file: its path without the ".rtf" ending.
QString pageFolder(const QString& rtfPath);

// True when path is no link and its canonical form lies inside folder's canonical form.
bool liesInside(const QString& path, const QString& folder);

} // namespace MultiLineTextFiles
