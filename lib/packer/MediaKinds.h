#pragma once

#include <QString>

#include <string>

// Which files a record of a program file plays, by the element of the record that
// names them ("ImageData" holds a picture's path, "MediaData" a video's, and so
// on): the file name extensions the editor offers for that kind of material.
// Records that play no files have none.
namespace MediaKinds {

// Whether a file with extension (from its last ".", dot included; compared
// without regard to case) can be a file the record element plays.
bool plays(const std::string& recordElement, const QString& extension);

} // namespace MediaKinds
