#include "PlayerLinkFrame.h"

#include <QDir>

namespace PlayerLinkFrame {

namespace {

constexpr int kScreenRecordSize = 15;
constexpr int kScreenNameSize = 10;
constexpr int kTestRectSize = 8;

quint8 byteAt(const QByteArray& frame, int offset)
{
    return offset >= 0 && offset < frame.size() ? static_cast<quint8>(frame.at(offset)) : 0;
}

QString localText(const QByteArray& frame, int offset, int size)
{
    const QByteArray field = frame.mid(offset, size);
    const int end = field.indexOf('\0');
    return QString::fromLocal8Bit(end < 0 ? field : field.left(end));
}

QByteArray reply(quint8 code)
{
    QByteArray frame(kSize, '\0');
    frame[0] = static_cast<char>(code);
    return frame;
}

} // namespace

int value(const QByteArray& frame, int offset)
{
    return (byteAt(frame, offset) | byteAt(frame, offset + 1) << 8) & 0x7FF;
}

QString path(const QByteArray& frame, int offset)
{
    return localText(frame, offset, kPathSize);
}

bool isAcceptablePath(const QString& path)
{
    return QDir::isAbsolutePath(path) && !path.split('/').contains("..");
}

QList<ClusterScreenInfo> screens(const QByteArray& frame)
{
    QList<ClusterScreenInfo> list;
    const int count = qMin<int>(byteAt(frame, 1), kMaxScreens);
    for (int i = 0; i < count; ++i) {
        const int at = 2 + i * kScreenRecordSize;
        list.append({localText(frame, at, kScreenNameSize), byteAt(frame, at + 10), value(frame, at + 11),
                     value(frame, at + 13)});
    }
    return list;
}

QList<QRect> testRects(const QByteArray& frame)
{
    QList<QRect> list;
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
