#include "IpcFrame.h"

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

quint16 value(const QByteArray& record, int offset)
{
    const auto low = static_cast<quint8>(record.at(offset));
    const auto high = static_cast<quint8>(record.at(offset + 1));
    return static_cast<quint16>((low | (high << 8)) & 0x7FF);
}

bool flag(const QByteArray& record, int offset)
{
    return value(record, offset) == 1;
}

QString text(const QByteArray& record, int offset, int size)
{
    const QByteArray field = record.mid(offset, size);
    const int end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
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
    setting.key = value(record, kKeyAt);
    setting.on = value(record, kOnAt);
    const int textSize = setting.key <= kLastShortTextKey ? kShortValueTextSize : kTimeTextSize;
    setting.text = text(record, kValueTextAt, textSize);
    return setting;
}

bool readUsbPlay(const QByteArray& record)
{
    return flag(record, kUsbRecordPlayAt);
}

QByteArray playerFrame(quint16 value)
{
    QByteArray frame(kPlayerFrameSize, '\0');
    frame[0] = static_cast<char>(kPlayerFrameCode);
    frame[1] = static_cast<char>(value & 0xFF);
    frame[2] = static_cast<char>(value >> 8);
    return frame;
}

} // namespace IpcFrame
