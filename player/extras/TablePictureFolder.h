#pragma once

#include <QString>

// Where a table's pictures go: a folder of the temporary document folder named after
// the table file, with "Common" for the page pictures and "MoveUpConnect" for the strips.

// tempDocFolder ends with a separator. The folder is the file's base name (up to its
// first dot; "table" when there is none) followed by a short digest of the file's
// absolute path, so tables of the same name in different folders keep their own pictures.
QString tablePictureFolder(const QString& tempDocFolder, const QString& tablePath);

// Deletes the plain files of the folder's "Common" and "MoveUpConnect"; a missing one
// is skipped, and one that is a symbolic link is not followed.
void clearPictureFolders(const QString& pictureFolder);
