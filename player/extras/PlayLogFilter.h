#pragma once

#include "PlayLogItem.h"

#include <QDate>
#include <QString>
#include <QTime>

// The filters of the play-log tabs: a material key word (case-sensitive part of
// the name) and a window of times of day, both bounds inclusive and compared
// without dates. The statistics add a range of days, tested only with the time
// window on: the play must stop on or after the first day and start on or before
// the last.
class PlayLogFilter {
public:
    // The key word counts only with "Specific Media" chosen and a word given;
    // the time window only when "Whole Day" is off.
    PlayLogFilter(bool specificMedia, const QString& keyWord, bool wholeDay, const QTime& from, const QTime& to);

    // Days for the date test; in either order.
    void setDays(const QDate& first, const QDate& last);

    bool passes(const PlayLogItem& item) const;

private:
    bool passesTime(const PlayLogItem& item) const;

    QString keyWord_;
    bool timeOn_;
    QTime from_;
    QTime to_;
    QDate firstDay_;
    QDate lastDay_;
};
