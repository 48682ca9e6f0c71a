#pragma once

#include <QString>

// Copies a folder tree (hidden entries and symbolic links left out). A file
// replaced in the target is swapped for its new copy only once that copy is
// complete, so a failed copy leaves the old file in place.
namespace DirectoryCopy {

// Creates target when missing. With replace false a file already in the target
// fails the copy, as do a symbolic link in the target where a file or folder would
// go and a source entry that is neither file nor folder. False at the first
// failure, which ends the copy.
bool copyDirectoryFiles(const QString& source, const QString& target, bool replace);

} // namespace DirectoryCopy
