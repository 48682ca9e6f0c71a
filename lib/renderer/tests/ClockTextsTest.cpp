/*
 * Checks the clock's text functions and the lunar calendar against fixed dates and times, so
 * nothing here depends on the current day. The lunar side is tested twice: through finished texts
 * for chosen days, and through the packed year entries the texts rest on, whose month lengths must
 * add up to the distance between two new years.
 */
#include "ClockTexts.h"
#include "LunarCalendar.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace ClockTexts;

TEST(ClockTextsTest, DateFormats)
{
    // The index is the format number. Format 7 lies past the last known one, and the loop turns
    // index 8 into -1, so both ends of the range must give an empty text.
    const char* const expected[] = {"2017-04-07", "07-04-2017", "04-07-2017", "17-04-07",
                                    "07-04-17", "04-07-17", "04-07", "", ""};
    for (int format = 0; format < 9; ++format)
        EXPECT_EQ(dateText(format == 8 ? -1 : format, 2017, 4, 7), QString::fromUtf8(expected[format])) << format;
}

TEST(ClockTextsTest, TimeFormats)
{
    struct Case {
        int format, hour, minute, second;
        const char* text;
    };
    // In format 0 the hour is taken modulo 12, so 23 becomes 11 and both 0 and 12 become 00; only
    // AM or PM then tells midnight from noon.
    const Case cases[] = {
        {1, 13, 5, 9, "13:05:09"},
        {1, 0, 0, 0, "00:00:00"},
        {0, 12, 5, 9, "PM 00:05:09"},  // a 12-hour clock counts the hour after noon as 00
        {0, 0, 5, 9, "AM 00:05:09"},
        {0, 12, 0, 0, "PM 00:00:00"},
        {0, 0, 0, 0, "AM 00:00:00"},
        {0, 11, 59, 59, "AM 11:59:59"},
        {0, 23, 59, 59, "PM 11:59:59"},
        {2, 9, 30, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeText(c.format, c.hour, c.minute, c.second), QString::fromUtf8(c.text)) << c.text;
}

TEST(ClockTextsTest, WeekdaysAndLunarDates)
{
    struct Case {
        int year, month, day;
        const char* weekday;
        const char* lunar;
    };
    // The year name changes at the lunar new year, not on 1 January: 1 January 2000 still has the
    // name of the year that began on 16 February 1999, which is also in the list.
    const Case cases[] = {
        {2000, 1, 1, "周六", "兔(己卯)年十一月廿五"},
        {2017, 4, 7, "周五", "鸡(丁酉)年三月十一"},
        {2017, 1, 27, "周五", "猴(丙申)年腊月三十"},   // the eve of the new year
        {2017, 1, 28, "周六", "鸡(丁酉)年正月初一"},
        {2017, 7, 23, "周日", "鸡(丁酉)年闰六月初一"},  // first day of a leap month
        {2017, 8, 21, "周一", "鸡(丁酉)年闰六月三十"},  // last day of that leap month
        {2017, 8, 22, "周二", "鸡(丁酉)年七月初一"},
        {2020, 5, 23, "周六", "鼠(庚子)年闰四月初一"},
        {2034, 1, 5, "周四", "牛(癸丑)年闰十一月十五"},  // before the new year, inside a leap month
        {2034, 1, 20, "周五", "牛(癸丑)年腊月初一"},
        {1901, 2, 19, "周二", "牛(辛丑)年正月初一"},
        {2099, 12, 31, "周四", "羊(己未)年十一月二十"},
        {2024, 2, 29, "周四", "龙(甲辰)年正月二十"},
        {2024, 3, 1, "周五", "龙(甲辰)年正月廿一"},
        {1999, 1, 16, "周六", "虎(戊寅)年十一月廿九"},  // the eleventh month of 1998 has 29 days
        {1999, 1, 17, "周日", "虎(戊寅)年腊月初一"},
        {1999, 2, 15, "周一", "虎(戊寅)年腊月三十"},
        {1999, 2, 16, "周二", "兔(己卯)年正月初一"},
        {2029, 2, 13, "周二", "鸡(己酉)年正月初一"},
        {2030, 2, 2, "周六", "鸡(己酉)年腊月三十"},  // the twelfth month of 2029 has 30 days
        {2030, 2, 3, "周日", "狗(庚戌)年正月初一"},
        {2030, 3, 3, "周日", "狗(庚戌)年正月廿九"},
        {2030, 3, 4, "周一", "狗(庚戌)年二月初一"},
        {2031, 1, 22, "周三", "狗(庚戌)年腊月廿九"},
        {2031, 1, 23, "周四", "猪(辛亥)年正月初一"},
        // Months that begin close to midnight, Beijing time, and the leap months they move.
        {1917, 3, 23, "周五", "蛇(丁巳)年闰二月初一"},
        {1922, 6, 25, "周日", "狗(壬戌)年闰五月初一"},
        {1954, 2, 3, "周三", "马(甲午)年正月初一"},
        {1955, 2, 22, "周二", "羊(乙未)年二月初一"},
        {1987, 7, 26, "周日", "兔(丁卯)年闰六月初一"},
        {2012, 8, 17, "周五", "龙(壬辰)年七月初一"},
        {2018, 11, 7, "周三", "狗(戊戌)年九月三十"},
        {2027, 2, 6, "周六", "羊(丁未)年正月初一"},
        {2070, 3, 12, "周三", "虎(庚寅)年二月初一"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekdayText(c.year, c.month, c.day), QString::fromUtf8(c.weekday)) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(LunarCalendar::lunarDateText(c.year, c.month, c.day), QString::fromUtf8(c.lunar))
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(ClockTextsTest, LunarTableMatchesKnownYearsAndEndsCleanly)
{
    EXPECT_EQ(LunarCalendar::yearEntry(1901), 0x4AE53u);
    EXPECT_EQ(LunarCalendar::yearEntry(2017), 0x652BBCu);
    EXPECT_EQ(LunarCalendar::yearEntry(2099), 0x2D92B5u);
    // The entry for 1901 ends in 0x53, month 2 and day 19, so 18 February falls before the first
    // lunar year covered and has no text.
    EXPECT_TRUE(LunarCalendar::lunarDateText(1901, 2, 18).isEmpty());
    EXPECT_TRUE(LunarCalendar::lunarDateText(1900, 6, 1).isEmpty());
    EXPECT_TRUE(LunarCalendar::lunarDateText(2100, 1, 1).isEmpty());
}

// Each lunar year must end the day before the next one begins.
TEST(ClockTextsTest, LunarYearsFollowEachOtherWithoutGapOrOverlap)
{
    // The low five bits hold the day of the new year and the two above them its month: 0x652BBC
    // for 2017 ends in 0xBC, which gives month 1, day 28.
    const auto newYear = [](int year) {
        const std::uint32_t entry = LunarCalendar::yearEntry(year);
        return QDate(year, static_cast<int>((entry >> 5) & 3), static_cast<int>(entry & 0x1F));
    };
    // Stops one year short of the last, because each year is measured against the entry of the
    // next.
    for (int year = LunarCalendar::kFirstYear; year < LunarCalendar::kLastYear; ++year) {
        const std::uint32_t entry = LunarCalendar::yearEntry(year);
        // A nonzero top digit is the number of the leap month and adds a thirteenth month; 2017
        // has 6 there.
        const int months = (entry >> 20) & 0xF ? 13 : 12;
        qint64 days = 0;
        // Month lengths run down from bit 19, a set bit meaning 30 days. For 2017 seven of the 13
        // bits are set, so 13 * 29 + 7 = 384 days, from 28 January 2017 to 16 February 2018.
        for (int index = 0; index < months; ++index)
            days += (entry >> (19 - index)) & 1 ? 30 : 29;
        EXPECT_EQ(newYear(year).daysTo(newYear(year + 1)), days) << year;
    }
}

TEST(ClockTextsTest, TimeDifference)
{
    EXPECT_EQ(timeOffsetSeconds(1, "08:00:00", true), 115200);
    EXPECT_EQ(timeOffsetSeconds(1, "08:00:00", false), -115200);
    EXPECT_EQ(timeOffsetSeconds(5, "8:30", true), 0);  // two pieces: the days count for nothing either
    // An empty middle piece counts as zero minutes: 3600 + 5.
    EXPECT_EQ(timeOffsetSeconds(0, "1::5", true), 3605);
    EXPECT_EQ(timeOffsetSeconds(0, "1:2:3:", true), 3723);
    // The minus belongs to the hours alone and the unreadable minutes count as zero: -3600 + 0 +
    // 30.
    EXPECT_EQ(timeOffsetSeconds(0, "-1:x:30", true), -3570);
    EXPECT_EQ(timeOffsetSeconds(2, "", true), 0);
    EXPECT_EQ(timeOffsetSeconds(0, "1:2:3::", true), 0);
}
