#pragma once

#include <QByteArray>
#include <QString>

// MD5 of a plain file's content as 32 lower-case hex digits; empty when it cannot
// be read or is no plain file.
QByteArray fileMd5(const QString& path);
