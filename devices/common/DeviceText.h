#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// 8-bit texts in the devices' wire records, read with one codec for all devices
// (GBK unless set otherwise, since the devices were built for that code page).
namespace DeviceText {

// Selects the codec by name; an unknown name keeps the current one and returns false.
bool setCodecName(const QByteArray& name);
QByteArray codecName();
// A text field: up to its first zero byte or its end.
QString field(const uint8_t* data, int size);
// The same for the fields the devices write in UTF-8.
QString utf8Field(const uint8_t* data, int size);
// Exactly size bytes, zero bytes included.
QString fixed(const uint8_t* data, int size);

// How many bytes text takes in the device codec.
int encodedSize(const QString& text);

// Writes text in the device codec as a field of size bytes: its first size bytes,
// and a zero after a shorter text. Writes at most size bytes.
void putField(const QString& text, uint8_t* out, int size);

} // namespace DeviceText
