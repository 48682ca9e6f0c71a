#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>

inline QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline uint32_t u32At(const QByteArray& bytes, int offset)
{
    uint32_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

inline uint16_t u16At(const QByteArray& bytes, int offset)
{
    uint16_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

inline int64_t i64At(const QByteArray& bytes, int offset)
{
    int64_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}
