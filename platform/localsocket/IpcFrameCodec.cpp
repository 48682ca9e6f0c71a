/*
 * Writes and reads single fields of a record at byte offsets the caller gives. The writers need a
 * record already made large enough, as blank() does, while the readers go through byteAt() or a
 * check of their own and give zero or empty text past the end.
 */
#include "IpcFrameCodec.h"

namespace IpcFrame {

QByteArray blank(quint8 code, int size)
{
    QByteArray record(size, '\0');
    record[0] = static_cast<char>(code);
    return record;
}

void putValue(QByteArray& record, int offset, quint16 value)
{
    record[offset] = static_cast<char>(value & 0xFF);
    record[offset + 1] = static_cast<char>(value >> 8);
}

void putByte(QByteArray& record, int offset, quint8 value)
{
    record[offset] = static_cast<char>(value);
}

void putText(QByteArray& record, int offset, int size, const QString& text)
{
    const QByteArray bytes = text.toUtf8().left(size);
    // Replaces only as many bytes as the text has, so the zeros behind it are those already in the
    // record.
    record.replace(offset, bytes.size(), bytes);
}

quint8 byteAt(const QByteArray& record, int offset)
{
    return offset >= 0 && offset < record.size() ? static_cast<quint8>(record.at(offset)) : 0;
}

int value(const QByteArray& record, int offset)
{
    return (byteAt(record, offset) | byteAt(record, offset + 1) << 8) & kValueMask;
}

QString text(const QByteArray& record, int offset, int size)
{
    const QByteArray field = offset < record.size() ? record.mid(offset, size) : QByteArray();
    const int end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

} // namespace IpcFrame
