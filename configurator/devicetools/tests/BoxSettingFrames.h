#pragma once

#include "WaitUntil.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QTime>

// What the cluster dialogs' wire tests read of the settings frames (0xF1) a
// simulated player box receives.
namespace boxframes {

const int kDeadlineMs = hangDeadlineMs();
constexpr uchar kBoxSettings = 0xF1;
constexpr int kFtpStateLength = 31;
inline const QByteArray kDefaultPassword = "90906161";

inline bool isSetting(const QByteArray& frame, int setting)
{
    return frame.size() == 121 && uchar(frame.at(8)) == kBoxSettings && frame.at(9) == setting;
}

// The frames telling the box of a file transfer (sub-code 5) with this state.
inline QList<QByteArray> ftpStates(const QList<QByteArray>& frames, int state)
{
    QList<QByteArray> out;
    for (const QByteArray& frame : frames)
        if (frame.size() == kFtpStateLength && uchar(frame.at(8)) == kBoxSettings && frame.at(9) == 5
            && uchar(frame.at(10)) == state)
            out << frame;
    return out;
}

// The date and time a transfer-state frame carries.
inline QDate ftpStateDate(const QByteArray& frame)
{
    return QDate(uchar(frame.at(11)) | uchar(frame.at(12)) << 8, uchar(frame.at(13)), uchar(frame.at(14)));
}
inline QTime ftpStateTime(const QByteArray& frame)
{
    return QTime(uchar(frame.at(15)), uchar(frame.at(16)), uchar(frame.at(17)));
}

} // namespace boxframes
