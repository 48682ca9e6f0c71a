#pragma once

#include <QByteArray>
#include <QList>

// The brightness window's timing, table columns and device frames as its tests read them.
namespace brighmanage_test {

constexpr int kStepMs = 3000;
constexpr int kLoadMs = 300;
enum { ColumnCheck, ColumnAddress = 3, ColumnBrightness = 4, ColumnState = 5 };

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

} // namespace brighmanage_test
