/*
 * Decodes the player's fixed-length records into settings and builds the frames sent back to it.
 * The sizes handed to the record reader cover every offset read here; the furthest, the two-byte
 * crash flag at 213, ends well inside 256 bytes. Nothing is kept between calls.
 */
#include "IpcFrame.h"

#include "IpcFrameCodec.h"
#include "TimeOfDay.h"

namespace IpcFrame {

namespace {

constexpr int kShortRecordSize = 128;
constexpr int kLongRecordSize = 256;
constexpr int kTimeTextSize = 50;

// Offsets in record 0x19.
constexpr int kAutoStartAt = 1;
constexpr int kUsbPlayAt = 3;
constexpr int kOnTimeReStartAt = 57;
constexpr int kOnTimeStartAt = 59;
constexpr int kOnTimeExitAt = 61;
// The three 50-byte texts lie end to end: 63 + 50 = 113, 113 + 50 = 163, and 163 + 50 = 213, where
// the crash flag begins.
constexpr int kRestartTimeAt = 63;
constexpr int kStartTimeAt = 113;
constexpr int kExitTimeAt = 163;
constexpr int kCrashAutoStartAt = 213;

// Offset in record 0x21.
constexpr int kUsbRecordPlayAt = 1;

// Offsets in record 0x20; keys 12 and 13 carry a 4-byte text, the others 50 bytes.
constexpr int kKeyAt = 1;
constexpr int kOnAt = 3;
constexpr int kValueTextAt = 6;
constexpr int kShortValueTextSize = 4;
constexpr quint16 kLastShortTextKey = 13;

// Only exactly 1 is on; a value such as 2 reads as off.
bool flag(const QByteArray& record, int offset)
{
    return value(record, offset) == 1;
}

QTime time(const QByteArray& record, int offset)
{
    return TimeOfDay::parse(text(record, offset, kTimeTextSize));
}

} // namespace

QHash<quint8, int> recordSizes()
{
    return {
        {kPlayerStarted, kShortRecordSize},
        {kHeartbeat, kShortRecordSize},
        {kNormalClose, kShortRecordSize},
        {kAllStartSettings, kLongRecordSize},
        {kOneSetting, kLongRecordSize},
        {kUsbPlaySettings, kLongRecordSize},
    };
}

// Sets every field from the record, AutoStart included, so the caller can replace its settings
// whole.
StartSettings readAllStartSettings(const QByteArray& record)
{
    StartSettings settings;
    settings.AutoStart = flag(record, kAutoStartAt);
    settings.USBPlay = flag(record, kUsbPlayAt);
    settings.OnTimeReStart = flag(record, kOnTimeReStartAt);
    settings.OnTimeStart = flag(record, kOnTimeStartAt);
    settings.OnTimeExit = flag(record, kOnTimeExitAt);
    settings.RestartTime = time(record, kRestartTimeAt);
    settings.StartTime = time(record, kStartTimeAt);
    settings.ExitTime = time(record, kExitTimeAt);
    settings.CrashAutoStart = flag(record, kCrashAutoStartAt);
    return settings;
}

OneSetting readOneSetting(const QByteArray& record)
{
    OneSetting setting;
    setting.key = static_cast<quint16>(value(record, kKeyAt));
    setting.on = static_cast<quint16>(value(record, kOnAt));
    // The width depends on the key, so the key is read first: key 14 takes up to 50 bytes from
    // offset 6, key 13 only 4.
    const int textSize = setting.key <= kLastShortTextKey ? kShortValueTextSize : kTimeTextSize;
    setting.text = text(record, kValueTextAt, textSize);
    return setting;
}

bool readUsbPlay(const QByteArray& record)
{
    return flag(record, kUsbRecordPlayAt);
}

QByteArray playerFrame(quint16 frameValue)
{
    QByteArray frame = blank(kPlayerFrameCode, kPlayerFrameSize);
    putValue(frame, 1, frameValue);
    return frame;
}

} // namespace IpcFrame
