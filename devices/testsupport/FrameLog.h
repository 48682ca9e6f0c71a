#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

// The payloads of the device frames with this command: what lies between the
// command byte and the two-byte checksum.
inline QList<QByteArray> payloadsWith(const QList<QByteArray>& frames, uchar command)
{
    QList<QByteArray> payloads;
    for (const QByteArray& frame : frames)
        if (uchar(frame.at(8)) == command)
            payloads << frame.mid(9, frame.size() - 11);
    return payloads;
}

// Collects frames in the test's thread, whichever thread they come from.
class FrameLog : public QObject {
    Q_OBJECT
public:
    QList<QByteArray> frames;

    // Byte 8 of each frame: the command of a request.
    QList<uchar> commands() const { return bytesAt(8); }
    // Byte 6 of each frame: the code of a reply.
    QList<uchar> codes() const { return bytesAt(6); }

    QList<uchar> bytesAt(int index) const
    {
        QList<uchar> result;
        for (const QByteArray& f : frames)
            result << uchar(f.at(index));
        return result;
    }

public slots:
    void add(const QByteArray& frame)
    {
        frames << frame;
        emit added();
    }

signals:
    void added();
};
