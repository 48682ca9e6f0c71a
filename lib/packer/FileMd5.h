#pragma once

#include <QByteArray>
#include <QString>

// MD5 of a file's content as 32 lower-case hex digits; empty when it cannot be read.
QByteArray fileMd5(const QString& path);
