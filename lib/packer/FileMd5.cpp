#include "FileMd5.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

QByteArray fileMd5(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        std::fprintf(stderr, "fopen %s failed\n", path.toUtf8().constData());
        return {};
    }
    return hash.result().toHex();
}
