/*
 * Reads the fields of the player's records and builds the replies sent to it. Single fields go
 * through IpcFrame, while screens and testRects walk arrays of fixed-size entries whose counts are
 * capped before the loop. Each reply starts as a blank record with its code, and the builder then
 * overwrites a few bytes.
 */
#include "PlayerLinkFrame.h"

#include "IpcFrameCodec.h"

#include <QDir>

namespace PlayerLinkFrame {

namespace {

constexpr int kScreenRecordSize = 15;
constexpr int kScreenNameSize = 10;
constexpr int kTestRectSize = 8;

QByteArray reply(quint8 code)
{
    return IpcFrame::blank(code, kSize);
}

} // namespace

int value(const QByteArray& frame, int offset)
{
    return IpcFrame::value(frame, offset);
}

QString path(const QByteArray& frame, int offset)
{
    return IpcFrame::text(frame, offset, kPathSize);
}

bool isAcceptablePath(const QString& path)
{
    return QDir::isAbsolutePath(path) && !path.split('/').contains("..");
}

QList<ClusterScreenInfo> screens(const QByteArray& frame)
{
    QList<ClusterScreenInfo> list;
    // With the cap of 8 the last record ends at 2 + 8 * 15 = 122, inside the 128 bytes, whatever
    // count the player sent.
    const int count = qMin<int>(IpcFrame::byteAt(frame, 1), kMaxScreens);
    for (int i = 0; i < count; ++i) {
        // Within a record the name takes bytes 0 to 9, a single byte follows at 10 and two values
        // at 11 and 13. Record 1 starts at 17.
        const int at = 2 + i * kScreenRecordSize;
        list.append({IpcFrame::text(frame, at, kScreenNameSize), IpcFrame::byteAt(frame, at + 10), value(frame, at + 11),
                     value(frame, at + 13)});
    }
    return list;
}

QList<QRect> testRects(const QByteArray& frame)
{
    QList<QRect> list;
    // Fifteen rectangles end at 5 + 15 * 8 = 125, still inside the record.
    const int count = qMin(value(frame, 3), kMaxTestRects);
    for (int i = 0; i < count; ++i) {
        const int at = 5 + i * kTestRectSize;
        list.append(QRect(value(frame, at), value(frame, at + 2), value(frame, at + 4), value(frame, at + 6)));
    }
    return list;
}

QByteArray workingModeReply(int workingMode)
{
    QByteArray frame = reply(kWorkingModeReply);
    frame[1] = static_cast<char>(workingMode);
    return frame;
}

QByteArray versionReply(int workingMode)
{
    QByteArray frame = reply(kVersionReply);
    const QByteArray version = QString(kVersionText).toLocal8Bit();
    // Replacing as many bytes as are inserted keeps the record at 128. The nine characters of
    // kVersionText fill bytes 1 to 9, well before the mode at 42.
    frame.replace(1, version.size(), version);
    frame[42] = static_cast<char>(workingMode);
    return frame;
}

QByteArray testFinished()
{
    QByteArray frame = reply(kTestFinished);
    frame[1] = static_cast<char>(0xFF);
    return frame;
}

} // namespace PlayerLinkFrame
