#pragma once

#include "ClusterScreenInfo.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

// The 128-byte records exchanged with the player on "LedScreenServer". Byte 0 is
// the code. A value is 16-bit little-endian of which the low 11 bits count; a path
// is a 100-byte field in the local 8-bit code page up to its first zero byte.
// Readers take packet offsets and never read past the record.
namespace PlayerLinkFrame {

constexpr int kSize = 128;
constexpr int kPathSize = 100;
constexpr int kMaxScreens = 8;
constexpr int kMaxTestRects = 15;
constexpr const char* kVersionText = "5.01.10T1";

constexpr quint8 kWorkingModeReply = 0xA0;
constexpr quint8 kVersionReply = 0xAA;
constexpr quint8 kTestFinished = 0x20;

int value(const QByteArray& frame, int offset);
QString path(const QByteArray& frame, int offset);
// Paths the player hands over are used only when absolute and without "..".
bool isAcceptablePath(const QString& path);

// Command 0x18: count at byte 1, 15-byte screen records from byte 2; a count
// larger than the record holds reads the records that fit.
QList<ClusterScreenInfo> screens(const QByteArray& frame);
// Command 0x20: count at bytes 3-4, rectangles of four values from byte 5.
QList<QRect> testRects(const QByteArray& frame);

QByteArray workingModeReply(int workingMode);
QByteArray versionReply(int workingMode);
QByteArray testFinished();

} // namespace PlayerLinkFrame
