#pragma once

#include <QString>

// The user's standard folders as the platform's standard locations report them, in
// native separators.

QString getDocumentsDirPath(); // trailing separator, made when missing
QString getPicturesDirPath();  // trailing separator, made when missing
QString getMusicDirPath();     // trailing separator, made when missing
QString getDesktopDirPath();   // trailing separator, named only
