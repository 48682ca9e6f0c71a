#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

struct LEDGlobalData;

// The records the player sends on its three local-socket links and the replies it
// reads: to the configuration program ("LedScreenServer", 128 bytes both ways),
// to the daemon ("DaemonServer", 128 bytes, the settings record 256) and to the
// checker ("ToolsCheckServer", 4 bytes).
namespace LinkRecords {

constexpr int kConfiguratorSize = 128;
constexpr int kDaemonShortSize = 128;
constexpr int kDaemonSettingsSize = 256;
constexpr int kCheckerSize = 4;
constexpr int kMaxTestViews = 15;
constexpr int kVersionTextSize = 40;

// Codes to the configuration program.
constexpr quint8 kScreenSize = 0x11;
constexpr quint8 kLanguage = 0x12;
constexpr quint8 kOpenUI = 0x15;
constexpr quint8 kOpenDevice = 0x1C;
constexpr quint8 kCloseDevice = 0x1D;
constexpr quint8 kBrightness = 0x1E;
constexpr quint8 kPlayMode = 0x1F;
constexpr quint8 kScreenTest = 0x20;
constexpr quint8 kVersionRequest = 0x22;

// Codes from the configuration program and the daemon.
constexpr quint8 kDaemonCommand = 0x10;
constexpr quint8 kOpenUsbSending = 0x1A;
constexpr quint8 kScreenTestEnded = 0x20;
constexpr quint8 kWorkingModeReply = 0xA0;
constexpr quint8 kVersionReply = 0xAA;

// Codes to the daemon.
constexpr quint8 kPlayerStarted = 0x10;
constexpr quint8 kHeartbeat = 0x17;
constexpr quint8 kNormalClose = 0x18;
constexpr quint8 kStartSettings = 0x19;

// Code to the checker.
constexpr quint8 kCheckerLanguage = 0x12;

// Values of the open-panel command.
enum OpenUIValue : quint16 { kHardwarePanel = 1, kBrightnessPanel = 2, kQuit = 3, kOutputAreaEditor = 4 };
// Values of the daemon's command.
enum DaemonCommandValue { kDaemonHeartbeat = 1, kDaemonOrdersExit = 2, kDaemonGoingAway = 3 };

// The player reads every record of its peers at one size, whatever its code.
QHash<quint8, int> everyCodeAs(int size);

// A record of one code with one number at offset 1, as most commands are.
QByteArray withValue(quint8 code, quint16 value, int size = kConfiguratorSize);
// 0x11: a width or height above 2047 is written in full, and a warning logged,
// since the reader keeps only 11 bits.
QByteArray screenSize(quint16 width, quint16 height);
// 0x1C for value 1, 0x1D for any other value; the value goes to offset 1 in both.
QByteArray devicePower(quint16 value);
// 0x1F: mode, then the view's position in its parent and its size.
QByteArray playModeGeometry(quint16 mode, const QRect& view);
// 0x20: the number of views, then the first 15 rectangles.
QByteArray screenTest(quint16 testValue, const QList<QRect>& views);
// 0x19, the daemon's start-settings record.
QByteArray startSettings(const LEDGlobalData& settings);
// The checker's 4-byte language record.
QByteArray checkerLanguage(quint16 languageId);

struct VersionReply {
    QString version;
    int workingMode = 0;
};
// 0xAA: the version text (40 bytes, up to the first zero) and the working mode
// at byte 42, a signed byte.
VersionReply versionReply(const QByteArray& record);

} // namespace LinkRecords
