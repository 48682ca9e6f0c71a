#pragma once

#include <QString>

#include <cstdint>

// The Chinese lunar date of a Gregorian date, from a table of the years 1901 to
// 2099. Each entry: bits 0-4 the day and bits 5-6 the month (1 or 2) of the lunar
// new year; bits 19 down to 7 the lengths of the year's months in order (1: 30
// days, 0: 29); bits 20-23 the month that a leap month of the same number follows.
namespace LunarCalendar {

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2099;

// The table entry of a Gregorian year within the table's years.
std::uint32_t yearEntry(int year);

// "鸡(丁酉)年闰六月初一"; empty outside the table (before the lunar new year of
// 1901 or after 2099).
QString lunarDateText(int year, int month, int day);

}  // namespace LunarCalendar
