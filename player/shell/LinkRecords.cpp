/*
 * Lays out the player's outgoing records byte by byte and takes the version reply apart. Most
 * builders start from withValue, which makes a blank record with a number at offset 1, and add
 * further fields from offset 3 on. Offsets are fixed by hand and must match what the peers read,
 * so a field cannot be moved or widened here alone.
 */
#include "LinkRecords.h"

#include "IpcFrameCodec.h"
#include "records/LEDGlobalData.h"

#include <QDebug>

namespace LinkRecords {

namespace {

constexpr int kSettingsTextSize = 50;
constexpr int kTestRectSize = 8;
constexpr int kWorkingModeAt = 42;

// Takes 8 bytes, four 16-bit numbers. A negative position is passed on as its 16-bit pattern, -10
// as 65526.
void putRect(QByteArray& record, int offset, const QRect& rect)
{
    IpcFrame::putValue(record, offset, static_cast<quint16>(rect.x()));
    IpcFrame::putValue(record, offset + 2, static_cast<quint16>(rect.y()));
    IpcFrame::putValue(record, offset + 4, static_cast<quint16>(rect.width()));
    IpcFrame::putValue(record, offset + 6, static_cast<quint16>(rect.height()));
}

void putFlag(QByteArray& record, int offset, bool on)
{
    IpcFrame::putValue(record, offset, on ? 1 : 0);
}

void putSettingText(QByteArray& record, int offset, const std::string& text)
{
    IpcFrame::putText(record, offset, kSettingsTextSize, QString::fromStdString(text));
}

} // namespace

QHash<quint8, int> everyCodeAs(int size)
{
    QHash<quint8, int> sizes;
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
    // end.
    for (int code = 0; code <= 0xFF; ++code)
        sizes.insert(static_cast<quint8>(code), size);
    return sizes;
}

QByteArray withValue(quint8 code, quint16 value, int size)
{
    QByteArray record = IpcFrame::blank(code, size);
    IpcFrame::putValue(record, 1, value);
    return record;
}

QByteArray screenSize(quint16 width, quint16 height)
{
    if (width > IpcFrame::kValueMask || height > IpcFrame::kValueMask)
        qWarning() << "Screen size" << width << "x" << height << "exceeds what the configuration program reads";
    QByteArray record = withValue(kScreenSize, width);
    IpcFrame::putValue(record, 3, height);
    return record;
}

QByteArray devicePower(quint16 value)
{
    return withValue(value == 1 ? kOpenDevice : kCloseDevice, value);
}

QByteArray playModeGeometry(quint16 mode, const QRect& view)
{
    QByteArray record = withValue(kPlayMode, mode);
    putRect(record, 3, view);
    return record;
}

QByteArray screenTest(quint16 testValue, const QList<QRect>& views)
{
    QByteArray record = withValue(kScreenTest, testValue);
    IpcFrame::putValue(record, 3, static_cast<quint16>(views.size()));
    // The last of 15 rectangles starts at 5 + 8 * 14 = 117 and ends before 125, inside the 128
    // bytes; a 16th would not fit. The count above is not cut: 20 views are announced as 20.
    for (int i = 0; i < qMin(views.size(), kMaxTestViews); ++i)
        putRect(record, 5 + kTestRectSize * i, views.at(i));
    return record;
}

QByteArray startSettings(const LEDGlobalData& settings)
{
    QByteArray record = IpcFrame::blank(kStartSettings, kDaemonSettingsSize);
    // Flags lie two bytes apart and each text takes 50, hence 7 + 50 = 57 for the flag after
    // copyPath and 63, 113, 163, 213 around the three times.
    putFlag(record, 1, settings.AutoStart);
    putFlag(record, 3, settings.USBPlay);
    putFlag(record, 5, settings.copyAct);
    putSettingText(record, 7, settings.copyPath);
    putFlag(record, 57, settings.OnTimeReStart);
    putFlag(record, 59, settings.OnTimeStart);
    putFlag(record, 61, settings.OnTimeExit);
    putSettingText(record, 63, settings.RestartTime);
    putSettingText(record, 113, settings.StartTime);
    putSettingText(record, 163, settings.ExitTime);
    putFlag(record, 213, settings.CrashAutoStart);
    return record;
}

QByteArray checkerLanguage(quint16 languageId)
{
    return withValue(kCheckerLanguage, languageId, kCheckerSize);
}

VersionReply versionReply(const QByteArray& record)
{
    // The text covers bytes 1 to 40. The cast makes the mode signed: a byte of 255 gives -1.
    return {IpcFrame::text(record, 1, kVersionTextSize),
            static_cast<qint8>(IpcFrame::byteAt(record, kWorkingModeAt))};
}

} // namespace LinkRecords
