/*
 * Turns date and time numbers into the clock's display strings, and a time difference text into
 * seconds. The functions share no state, and an unknown format yields an empty string rather than
 * an error.
 */
#include "ClockTexts.h"

#include <QStringList>

#include <cstdlib>

namespace ClockTexts {

QString dateText(int format, int year, int month, int day)
{
    const int yy = year % 100;
    const auto three = [](int a, int b, int c) {
        return QString::asprintf("%02d-%02d-%02d", a, b, c);
    };
    switch (format) {
    case 0: return three(year, month, day);
    case 1: return three(day, month, year);
    case 2: return three(month, day, year);
    case 3: return three(yy, month, day);
    case 4: return three(day, month, yy);
    case 5: return three(month, day, yy);
    case 6: return QString::asprintf("%02d-%02d", month, day);
    default: return {};
    }
}

QString timeText(int format, int hour, int minute, int second)
{
    if (format == 1)
        return QString::asprintf("%02d:%02d:%02d", hour, minute, second);
    if (format != 0)
        return {};
    if (hour < 12)
        return QString::asprintf("AM %02d:%02d:%02d", hour, minute, second);
    return QString::asprintf("PM %02d:%02d:%02d", hour - 12, minute, second);
}

int weekdayNumber(int year, int month, int day)
{
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (month <= 2) {
        month += 12;
        --year;
    }
    const int c = year / 100;
    const int y = year % 100;
    // For 2017-04-07, c is 20 and y is 17: 7 + 13 + 5 + 17 + 4 - 40 - 1 = 5, a Friday.
    const int w = day + (month * 26 + 26) / 10 + c / 4 + y + y / 4 - 2 * c - 1;
    // The century term can make w negative and % keeps the sign, hence the second step into 0 to
    // 6.
    const int r = ((w % 7) + 7) % 7;
    return r == 0 ? 7 : r;
}

QString weekdayText(int year, int month, int day)
{
    static const char* const kNames[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    return QString::fromUtf8(kNames[weekdayNumber(year, month, day) - 1]);
}

std::int64_t timeOffsetSeconds(int days, const std::string& hms, bool forward)
{
    QStringList pieces = QString::fromStdString(hms).split(QLatin1Char(':'));
    // One trailing colon is forgiven: "1:2:3:" still counts as three pieces.
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    if (pieces.size() != 3)
        return 0;
    // Like the C library's reading: a sign and digits, anything else stops it (0).
    const auto number = [](const QString& piece) {
        return static_cast<std::int64_t>(std::strtol(piece.toLatin1().constData(), nullptr, 10));
    };
    // One day and "01:30:00" give 86400 + 5400 = 91800.
    const std::int64_t offset = static_cast<std::int64_t>(days) * 86400
        + (number(pieces[0]) * 60 + number(pieces[1])) * 60 + number(pieces[2]);
    return forward ? offset : -offset;
}

}  // namespace ClockTexts
