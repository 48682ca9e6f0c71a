#pragma once

#include <QString>

// Readies the folder that receives a conversion's pictures. It must lie strictly
// inside dataFolder once ".." and symbolic links are resolved, since its files are
// removed: a caller that builds it from a document's name ("../x") never gets
// anything outside emptied or written. An existing folder loses its files but keeps
// its sub-folders; a missing one is created (one level). Gives the folder's
// resolved path, or an empty string when it is refused.
QString prepareOutputFolder(const QString& outDir, const QString& dataFolder);
