#pragma once

#include <QByteArray>

// The records the player sends to the daemon, built byte by byte as the player
// lays them out, for the tests and the stand-in player.
namespace PlayerRecords {

inline void putValue(QByteArray& record, int offset, quint16 value)
{
    record[offset] = static_cast<char>(value & 0xFF);
    record[offset + 1] = static_cast<char>(value >> 8);
}

inline void putText(QByteArray& record, int offset, const QByteArray& text)
{
    record.replace(offset, text.size(), text);
}

// 0x10 player started, 0x17 heartbeat, 0x18 normal close: 128 bytes, value 1.
inline QByteArray shortRecord(quint8 code)
{
    QByteArray record(128, '\0');
    record[0] = static_cast<char>(code);
    putValue(record, 1, 1);
    return record;
}

struct AllStartSettings {
    bool AutoStart = false;
    bool USBPlay = false;
    bool OnTimeReStart = false;
    bool OnTimeStart = false;
    bool OnTimeExit = false;
    QByteArray RestartTime = "00:00:00";
    QByteArray StartTime = "02:00:00";
    QByteArray ExitTime = "00:00:00";
    bool CrashAutoStart = false;
};

inline QByteArray allStartSettings(const AllStartSettings& s)
{
    QByteArray record(256, '\0');
    record[0] = 0x19;
    putValue(record, 1, s.AutoStart);
    putValue(record, 3, s.USBPlay);
    putValue(record, 57, s.OnTimeReStart);
    putValue(record, 59, s.OnTimeStart);
    putValue(record, 61, s.OnTimeExit);
    putText(record, 63, s.RestartTime);
    putText(record, 113, s.StartTime);
    putText(record, 163, s.ExitTime);
    putValue(record, 213, s.CrashAutoStart);
    return record;
}

inline QByteArray oneSetting(quint16 key, quint16 on, const QByteArray& text)
{
    QByteArray record(256, '\0');
    record[0] = 0x20;
    putValue(record, 1, key);
    putValue(record, 3, on);
    putText(record, 6, text);
    return record;
}

inline QByteArray usbPlay(bool on)
{
    QByteArray record(256, '\0');
    record[0] = 0x21;
    putValue(record, 1, on);
    return record;
}

} // namespace PlayerRecords
