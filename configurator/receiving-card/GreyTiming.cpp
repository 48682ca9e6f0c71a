/*
 * Turns clock, grey and load choices into the codes, width classes and repeat counts of the W1
 * timing. The table lookups stand alone, while checkTimingW1 builds on startRepeatCount: it takes
 * that count as its upper end and searches downwards. Both derive their clock divider from
 * clockStep, so a change there moves the start and the check together. No state is kept between
 * calls.
 */
#include "GreyTiming.h"

#include "W1FieldTables.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace GreyTiming {

namespace {

// The slowest W1 clock has a timing of its own: only its repeat count decides.
constexpr int kSlowestClockStep = 9;

// The timing formulas divide by the step plus one, so indexes 0 to 3 give dividers 4, 6, 8 and 10.
// Another index serves as its own step.
int clockStep(int clockIndex)
{
    static const int kSteps[] = {3, 5, 7, kSlowestClockStep};
    return clockIndex >= 0 && clockIndex < int(std::size(kSteps)) ? kSteps[clockIndex] : clockIndex;
}

// Truncation toward zero into [0, limit]; NaN and negative values give 0.
uint32_t truncatedWithin(double value, uint32_t limit)
{
    // Written as a negation so that NaN is caught too. Both bounds are settled before the cast,
    // since converting an out-of-range double to an integer is undefined.
    if (!(value > 0))
        return 0;
    if (value >= double(limit))
        return limit;
    return uint32_t(value);
}

const int kW1ClockCodes[] = {0, 2, 5, 6};

} // namespace

int w1ClockCode(int clockIndex)
{
    return clockIndex >= 0 && clockIndex < int(std::size(kW1ClockCodes)) ? kW1ClockCodes[clockIndex] : clockIndex;
}

int w1ClockListIndex(int clockCode, bool scan32)
{
    // Code 0 stands for no clock of its own here: it shows the list's first entry.
    for (int clockIndex = 1; clockIndex < int(std::size(kW1ClockCodes)); ++clockIndex) {
        // At 1/32 scan the list starts one clock later: code 5 is clock index 2, shown at position
        // 2 normally and at position 1 there.
        if (kW1ClockCodes[clockIndex] == clockCode)
            return clockIndex - (scan32 ? 1 : 0);
    }
    return 0;
}

int w1GreyLevelCount(int clockIndex, bool scan32)
{
    switch (clockIndex) {
    case 0:
    case 3:
        return kW1GreyLevels;
    case 1:
        return scan32 ? 4 : kW1GreyLevels;
    case 2:
        return scan32 ? 3 : kW1GreyLevels;
    default:
        return -1;
    }
}

uint16_t grayFieldCode(int grayMode, int grayLevel)
{
    // Each first code equals the number of entries buildFieldOrder writes for eight planes at base
    // 2, 4, 8 and 16. A further grey level adds one plane, hence one entry: mode 1 at level 2
    // gives 14.
    static const uint16_t kFirstCodes[] = {9, 12, 19, 34};
    if (grayLevel < 0 || grayLevel >= kW1GreyLevels)
        return kNoFieldCode;
    const int row = grayMode >= 0 && grayMode < 3 ? grayMode : 3;
    return uint16_t(kFirstCodes[row] + grayLevel);
}

uint8_t buildFieldOrder(uint8_t lastBit, uint8_t repeatIndex, FieldOrder& order)
{
    constexpr int kLargestBase = 64;
    // A repeat index above 6 counts as 0, which also keeps the shift small.
    const int base = repeatIndex <= 6 ? kLargestBase >> repeatIndex : kLargestBase;
    // The cap keeps the entries within the array and the plane number from going negative.
    const int last = std::min<int>(lastBit, kHighestBit);
    order.fill(0);
    int count = 0;
    int divided = 0;
    for (int bit = 0; bit <= last; ++bit) {
        const uint16_t plane = uint16_t(kHighestBit - bit);
        const int repeats = base >> bit;
        if (repeats >= 1) {
            for (int i = 0; i < repeats; ++i)
                order[count++] = plane;
        } else {
            // With base 4 and last bit 7, plane 15 is written four times, 14 twice and 13 once.
            // Planes 12 to 8 follow with the numbers 1 to 5 in their upper bits, which makes 12
            // entries. The running number reaches 15 at most, so it fits four bits.
            ++divided;
            order[count++] = uint16_t(plane | (divided << 4));
        }
    }
    return uint8_t(count);
}

uint16_t widthClass(uint16_t width)
{
    for (uint16_t widthClass : {96, 160, 320})
        if (width <= widthClass)
            return widthClass;
    return 640;
}

uint16_t sendWidthClassW1(uint16_t width)
{
    for (uint16_t widthClass : {96, 160, 192, 320, 512})
        if (width <= widthClass)
            return widthClass;
    return 640;
}

uint16_t fittingWidthClassW1(uint16_t widthClass, unsigned groups)
{
    constexpr unsigned kWidthBudget = 1280;
    if (widthClass * groups <= kWidthBudget)
        return widthClass;
    // Widest first, so the first hit is the answer: class 640 with 3 groups needs 1920, 512 still
    // needs 1536, and 320 fits with 960. From 14 groups on even 96 is too wide.
    for (uint16_t smaller : {640, 512, 320, 192, 160, 96})
        if (smaller * groups <= kWidthBudget)
            return smaller;
    return 0;
}

int lineHeightIdOfLines(int lines)
{
    switch (lines) {
    case 4:
        return 36;
    case 6:
        return 40;
    case 16:
        return 48;
    case 32:
        return 121;
    default:
        return 44;
    }
}

int refreshRateW1(int clockIndex, uint16_t grey, uint16_t widthClass, uint8_t lineHeight)
{
    // These starting values give a rate of 0, without a division by zero, when the lookup leaves
    // them untouched.
    uint16_t oneFld = 0;
    uint16_t fld = 1;
    W1FieldTables::getFieldCount(clockIndex, grey, widthClass, lineHeight, oneFld, fld);
    // The quotient is truncated before the multiplication, so the rate is a multiple of 60: 130
    // over 34 gives 180, not 229.
    return 60 * (oneFld / fld);
}

uint32_t startRepeatCount(int clockIndex, uint16_t widthClass, uint8_t groups, uint16_t fieldCode, int lines)
{
    // All three are divisors below.
    if (groups == 0 || lines <= 0 || fieldCode == 0)
        return 0;
    const int step = clockStep(clockIndex);
    const uint32_t divider = uint32_t(step + 1);
    // Clock index 0, width class 96, one group, field code 9 and 16 lines leave room for about
    // 33.2; half of that, truncated, starts the check at 16 repeats.
    const float room = (2072500.0f - float(80u * widthClass)) / float(lines) / float(groups)
                       / float(widthClass * divider + 48u) / float(fieldCode);
    const double repeats = step == kSlowestClockStep ? double(room) : double(room) * 0.5;
    return truncatedWithin(repeats, UINT32_MAX);
}

// Lowers the repeat count from its start until the line time fits between the
// shift time and the line period with the margins the boxes need.
bool checkTimingW1(int clockIndex, uint16_t widthClass, uint8_t groups, uint16_t fieldCode, int lines)
{
    const int step = clockStep(clockIndex);
    // Capped so that the count fits the signed type the countdown uses.
    int32_t repeats = int32_t(std::min<uint32_t>(startRepeatCount(clockIndex, widthClass, groups, fieldCode, lines),
                                                 INT32_MAX));
    // Below two repeats no pass can succeed; a count of 0 would also divide by zero.
    if (step == kSlowestClockStep || repeats < 2)
        return repeats >= 2;

    const uint32_t width = widthClass;
    const uint32_t divider = uint32_t(step + 1);
    const uint32_t shiftTime = width * divider; // T104
    const uint32_t lineSpan = width * groups * divider + 48u; // X
    const uint32_t linePeriod = 9u * width + 7u; // V105
    const uint32_t shiftLoad = width * groups * 8u * divider * 3u; // A
    const float clockBudget = 8250000.0f; // C
    for (;;) {
        const uint32_t fieldProduct = uint32_t(repeats) * fieldCode;
        const auto lineLoad = int32_t(8u * uint32_t(repeats) * fieldCode * lineSpan * uint32_t(lines)); // B
        // In the example of startRepeatCount, 16 repeats give a line load of 7962624 and a spare
        // of 15, so the line time is 384 + 15 = 399 against a period of 871. All three checks pass
        // at once.
        const float spare = (clockBudget - float(shiftLoad) - float(lineLoad)) / float(lines) / float(groups)
                            / float(fieldProduct) * 0.125f;
        // Anything from the line period up fails every check below alike.
        const uint32_t lineTime = shiftTime + truncatedWithin(spare, linePeriod); // T105
        // A load beyond the budget makes the spare negative, which truncates to 0. The line time
        // then equals the shift time and the pass fails.
        const bool insidePeriod = lineTime > shiftTime && lineTime < linePeriod;
        const bool longEnough = 2u * lineTime + 102u > linePeriod;
        const bool leavesMargin = lineTime + 60u < linePeriod;
        if (insidePeriod && longEnough && leavesMargin)
            return true;
        // Fewer repeats mean a smaller line load and more spare time, so the next pass tries a
        // longer line time.
        if (--repeats < 2)
            return false;
    }
}

} // namespace GreyTiming
