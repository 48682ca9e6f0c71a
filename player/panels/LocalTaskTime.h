#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>

constexpr int kSecondsPerDay = 24 * 3600;

// The times of timed tasks: seconds since 1970 made from a local date and time of
// day, the daylight-saving decision left to the C library.
int64_t localTaskSeconds(const QDate& date, const QTime& time);
QDateTime localTaskDateTime(int64_t seconds);
