/*
 * Turns a Gregorian date into lunar text by counting days from the lunar new year. A date on or
 * after it walks forwards through that year's months; an earlier one walks backwards from the end
 * of the previous year's entry. The month found then also tells which lunar year to name.
 */
#include "LunarCalendar.h"

namespace LunarCalendar {
namespace {

// Generated from the Chinese lunisolar calendar, one entry per year from 1901.
const std::uint32_t kYears[kLastYear - kFirstYear + 1] = {
    0x4AE53, 0xA5748, 0x5526BD, 0xD2650, 0xD9544, 0x46AAB9, 0x56A4D, 0x9AD42, 0x24AEB6, 0x4AE4A,
    0x6A4DBE, 0xA4D52, 0xD2546, 0x5D52BA, 0xB544E, 0xD6A43, 0x296D37, 0x95B4B, 0x749BC1, 0x49754,
    0xA4B48, 0x5B25BC, 0x6A550, 0x6D445, 0x4ADAB8, 0x2B64D, 0x95742, 0x2497B7, 0x4974A, 0x664B3E,
    0xD4A51, 0xEA546, 0x56D4BA, 0x5AD4E, 0x2B644, 0x393738, 0x92E4B, 0x7C96BF, 0xC9553, 0xD4A48,
    0x6DA53B, 0xB554F, 0x56A45, 0x4AADB9, 0x25D4D, 0x92D42, 0x2C95B6, 0xA954A, 0x7B4ABD, 0x6CA51,
    0xB5546, 0x555ABB, 0x4DA4E, 0xA5B43, 0x352BB8, 0x52B4C, 0x8A953F, 0xE9552, 0x6AA48, 0x6AD53C,
    0xAB54F, 0x4B645, 0x4A5739, 0xA574D, 0x52642, 0x3E9335, 0xD9549, 0x75AABE, 0x56A51, 0x96D46,
    0x54AEBB, 0x4AD4F, 0xA4D43, 0x4D26B7, 0xD254B, 0x8D52BF, 0xB5452, 0xB6A47, 0x696D3C, 0x95B50,
    0x49B45, 0x4A4BB9, 0xA4B4D, 0xAB25C2, 0x6A554, 0x6D449, 0x6ADA3D, 0xAB651, 0x95746, 0x5497BB,
    0x4974F, 0x64B44, 0x36A537, 0xEA54A, 0x86B2BF, 0x5AC53, 0xAB647, 0x5936BC, 0x92E50, 0xC9645,
    0x4D4AB8, 0xD4A4C, 0xDA541, 0x25AAB6, 0x56A49, 0x7AADBD, 0x25D52, 0x92D47, 0x5C95BA, 0xA954E,
    0xB4A43, 0x4B5537, 0xAD54A, 0x955ABF, 0x4BA53, 0xA5B48, 0x652BBC, 0x52B50, 0xA9345, 0x474AB9,
    0x6AA4C, 0xAD541, 0x24DAB6, 0x4B64A, 0x6A573D, 0xA4E51, 0xD2646, 0x5E933A, 0xD534D, 0x5AA43,
    0x36B537, 0x96D4B, 0xB4AEBF, 0x4AD53, 0xA4D48, 0x6D25BC, 0xD254F, 0xD5244, 0x5DAA38, 0xB5A4C,
    0x56D41, 0x24ADB6, 0x49B4A, 0x7A4BBE, 0xA4B51, 0xAA546, 0x5B52BA, 0x6D24E, 0xADA42, 0x355B37,
    0x9374B, 0x8497C1, 0x49753, 0x64B48, 0x66A53C, 0xEA54F, 0x6B244, 0x4AB638, 0xAAE4C, 0x92E42,
    0x3C9735, 0xC9649, 0x7D4ABD, 0xD4A51, 0xDA545, 0x55AABA, 0x56A4E, 0xA6D43, 0x452EB7, 0x52D4B,
    0x8A95BF, 0xA9553, 0xB4A47, 0x6B553B, 0xAD54F, 0x55A45, 0x4A5D38, 0xA5B4C, 0x52B42, 0x3A93B6,
    0x69349, 0x7729BD, 0x6AA51, 0xAD546, 0x54DABA, 0x4B64E, 0xA5743, 0x452738, 0xD164A, 0x8E933E,
    0xD5252, 0xDAA47, 0x66B53B, 0x56D4F, 0x4AE45, 0x4A4EB9, 0xA2D4C, 0xD1541, 0x2D92B5
};

const char* const kMonthNames[] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "腊"};
const char* const kDayNames[] = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const char* const kAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
const int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// One lunar year's months, walked forwards from the first or backwards from the last.
struct LunarMonths {
    std::uint32_t entry;

    // 0 means the year has no leap month. The entry 0x5526BD gives 5, so that year has 13 months
    // and its sixth is the leap fifth.
    int leapMonth() const { return static_cast<int>((entry >> 20) & 0xF); }
    int count() const { return leapMonth() ? 13 : 12; }
    // Index 0 reads bit 19 and index 12 reads bit 7. The index counts months in order, the leap
    // month included, so after a leap month it runs one ahead of the month number.
    int length(int index) const { return (entry >> (19 - index)) & 1 ? 30 : 29; }
};

struct LunarDate {
    int month = 1;
    bool leap = false;
    int day = 1;
};

// dayInYear is 0 on the new year itself. Each month passed takes its length off, and what remains
// is the day within the month reached.
LunarDate walkForward(const LunarMonths& year, int dayInYear)
{
    LunarDate date;
    int index = 0;
    while (index < year.count() - 1 && dayInYear >= year.length(index)) {
        dayInYear -= year.length(index++);
        // The leap month repeats its predecessor's number: with leap month 5, leaving the ordinary
        // fifth sets leap and keeps 5, and leaving the leap one moves on to 6.
        if (!date.leap && date.month == year.leapMonth()) {
            date.leap = true;
        } else {
            ++date.month;
            date.leap = false;
        }
    }
    date.day = dayInYear + 1;
    return date;
}

// daysBeforeNewYear is at least 1, and 1 gives the last day of the last month: in a month of 30
// days, 30 - 1 + 1 = 30.
LunarDate walkBackward(const LunarMonths& year, int daysBeforeNewYear)
{
    LunarDate date;
    date.month = 12;
    int index = year.count() - 1;
    while (index > 0 && daysBeforeNewYear > year.length(index)) {
        daysBeforeNewYear -= year.length(index--);
        // Going back, the leap month comes before the ordinary one: with leap month 5, leaving 6
        // lands on leap 5, and leaving that clears leap but keeps 5.
        if (!date.leap)
            --date.month;
        if (date.month == year.leapMonth())
            date.leap = !date.leap;
    }
    date.day = year.length(index) - daysBeforeNewYear + 1;
    return date;
}

}  // namespace

std::uint32_t yearEntry(int year)
{
    // There is no range check here, so the caller must keep the year between kFirstYear and
    // kLastYear.
    return kYears[year - kFirstYear];
}

QString lunarDateText(int year, int month, int day)
{
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12)
        return {};
    const std::uint32_t entry = yearEntry(year);
    const int newYearDay = static_cast<int>(entry & 0x1F);
    // Both this and dayOfYear count from 0 at 1 January. A new year on 19 February gives 19 + 30 =
    // 49.
    const int newYear = ((entry >> 5) & 3) == 1 ? newYearDay - 1 : newYearDay + 30;
    // Dividing by 4 is enough to find leap years here: 2000 is the only century year in the table,
    // and it is one.
    const int dayOfYear = day - 1 + kDaysBeforeMonth[month - 1] + (year % 4 == 0 && month > 2 ? 1 : 0);

    LunarDate date;
    if (dayOfYear >= newYear) {
        date = walkForward(LunarMonths{entry}, dayOfYear - newYear);
    } else {
        // These days belong to the lunar year 1900, which has no entry.
        if (year == kFirstYear)
            return {};
        date = walkBackward(LunarMonths{yearEntry(year - 1)}, newYear - dayOfYear);
    }

    // Before the new year the lunar month is a late one while the Gregorian month is 1 or 2, as in
    // 12 - 1 = 11; later in the year the lunar number does not run ahead like this.
    const bool previousYear = date.month - month > 3;
    // For 2017, 117 % 12 = 9 and 123 % 10 = 3 give 鸡 and 丁酉. Before that new year, the larger
    // offsets give 8 and 2, 猴 and 丙申.
    const int branch = (year - (previousYear ? 1901 : 1900)) % 12;
    const int stem = (year - (previousYear ? 1895 : 1894)) % 10;
    return QString::fromUtf8(kAnimals[branch]) + QLatin1Char('(') + QString::fromUtf8(kStems[stem])
        + QString::fromUtf8(kBranches[branch]) + QStringLiteral(")年")
        + (date.leap ? QStringLiteral("闰") : QString()) + QString::fromUtf8(kMonthNames[date.month - 1])
        + QStringLiteral("月") + QString::fromUtf8(kDayNames[date.day - 1]);
}

}  // namespace LunarCalendar
