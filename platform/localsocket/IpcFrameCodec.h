#pragma once

#include <QByteArray>
#include <QString>

// The fields of the fixed-size records every local-socket link of the suite
// speaks. A record is cleared before it is filled, so unlisted bytes are zero. A
// number is 16-bit little-endian: written in full, read as its low 11 bits. A
// text is UTF-8 cut at its field's size, zero after it, and read up to its first
// zero byte. Readers never look past the record: missing bytes read as zero.
namespace IpcFrame {

constexpr int kValueMask = 0x7FF;

QByteArray blank(quint8 code, int size);
void putValue(QByteArray& record, int offset, quint16 value);
void putByte(QByteArray& record, int offset, quint8 value);
void putText(QByteArray& record, int offset, int size, const QString& text);

quint8 byteAt(const QByteArray& record, int offset);
int value(const QByteArray& record, int offset);
QString text(const QByteArray& record, int offset, int size);

} // namespace IpcFrame
