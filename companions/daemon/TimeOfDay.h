#pragma once

#include <QString>
#include <QTime>

// Times of day as the daemon compares them, the way the player's settings name them.
namespace TimeOfDay {

constexpr int kDayMs = 24 * 60 * 60 * 1000;

// Milliseconds from `from` to `to`, negative when `to` lies earlier in the day;
// 0 when either time is invalid, so an invalid time never falls inside a window.
int msecsBetween(const QTime& from, const QTime& to);

// Milliseconds from `from` forward to the next `to`, across midnight when `to` lies
// earlier in the day: 0 up to a day less a millisecond; 0 when either is invalid.
int msecsUntilNext(const QTime& from, const QTime& to);

// "hh:mm:ss" or "hh:mm" (ISO 8601 time of day); an invalid time for any other text.
QTime parse(const QString& text);

// "hh:mm:ss" only; an invalid time for any other text.
QTime parseWithSeconds(const QString& text);

} // namespace TimeOfDay
