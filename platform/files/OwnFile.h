#pragma once

#include <QFile>
#include <QString>

// A file this user reads as its own state (its settings, its data folder's files).
// Another user's file or link, in a folder others can write into, is not the
// user's: it is not opened (SaveTarget's rule, the last part read with O_NOFOLLOW),
// and the log says so, naming the file and its owner. A missing file is no fault.
namespace OwnFile {

// Opens file for reading the file at path; false, with why when given, when it
// cannot or may not be.
bool open(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly, QString* why = nullptr);

} // namespace OwnFile
