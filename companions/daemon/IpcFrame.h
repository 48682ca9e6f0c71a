#pragma once

#include "StartSettings.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The records the player sends on "DaemonServer" and the frames the daemon
// answers with. A value is 16-bit little-endian of which the low 11 bits count; a
// flag is on when that value is 1; texts are UTF-8 up to their first zero byte or
// the end of their field.
namespace IpcFrame {

constexpr quint8 kPlayerStarted = 0x10;
constexpr quint8 kHeartbeat = 0x17;
constexpr quint8 kNormalClose = 0x18;
constexpr quint8 kAllStartSettings = 0x19;
constexpr quint8 kOneSetting = 0x20;
constexpr quint8 kUsbPlaySettings = 0x21;

// The frame the daemon sends: code 0x10 with one value, 128 bytes.
constexpr quint8 kPlayerFrameCode = 0x10;
constexpr int kPlayerFrameSize = 128;

// Values of the frames to the player.
enum PlayerFrameValue : quint16 {
    kWatching = 1,
    kExitRequest = 2,
    kDaemonQuits = 3,
    kUsbPlayOn = 4,
};

// Keys of record 0x20 that the daemon acts on.
enum OneSettingKey : quint16 {
    kRestartTimeKey = 14,
    kStartTimeKey = 15,
    kExitTimeKey = 16,
};

struct OneSetting {
    quint16 key = 0;
    quint16 on = 0;
    QString text;
};

// The length of each record by its code, as both ends frame them: the short
// records are 128 bytes, the settings records 256.
QHash<quint8, int> recordSizes();

StartSettings readAllStartSettings(const QByteArray& record);
OneSetting readOneSetting(const QByteArray& record);
bool readUsbPlay(const QByteArray& record);

QByteArray playerFrame(quint16 value);

} // namespace IpcFrame
