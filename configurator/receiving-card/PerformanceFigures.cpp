/*
 * Estimates refresh rate, shortest OE pulse and brightness efficiency from the panel's choices.
 * The small converters turn list indexes and texts into the fields of Inputs, and compute does the
 * rest: it gets the sub-field order from GreyTiming, counts how many refreshes fit a frame, then
 * spreads the time left over the fields. Integer widths and the order of the divisions are part of
 * the result, so rearranging a formula can change the figures.
 */
#include "PerformanceFigures.h"

#include "GreyTiming.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace PerformanceFigures {

namespace {

// A sixtieth of a second in the estimate's clock units.
constexpr uint32_t kFrameTime = 16670000;
constexpr uint32_t kLineOverhead = 18;
constexpr uint32_t kFieldOverhead = 144;
constexpr uint32_t kBlankingStep = 25;
constexpr uint32_t kLeastBlanking = 18;
constexpr double kLeastOE = 8;
constexpr int kPhotoGrayModeLimit = 5;
constexpr int kBitCountOfFirstLevel = 7;

const uint32_t kScanCounts[] = {1, 2, 3, 4, 5, 6, 8, 16, 32, 7, 9, 10, 11, 12, 13, 14, 15};
// Indexes 17 to 31, past the end of the table, are their own scan count: 20 means 20.
constexpr int kScanModesCountingThemselves = 31;
constexpr uint32_t kOtherScanCount = 16;

const uint32_t kGreyLevels[] = {256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536};
constexpr uint32_t kOtherGreyLevels = 4096;

// The W1 shift clocks in hertz; the others follow from 150 MHz.
double w1ClockHertz(int index)
{
    // The listed clocks are 150 MHz divided by 7, 10 and 11, that is, by GreyTiming::w1ClockCode
    // plus 5. Index 0 fits the same pattern through the default: 30 MHz.
    switch (index) {
    case 1:
        return 21428571;
    case 2:
        return 15000000;
    case 3:
        return 13636363;
    default:
        return 150000000.0 / (index + 5);
    }
}

uint32_t low16(uint32_t value)
{
    return value & 0xFFFF;
}

int planeOf(const GreyTiming::FieldOrder& order, int entry)
{
    // Drops the divisor number in the upper bits. Past the end it answers 0, because spreadOf
    // looks two entries ahead.
    return entry < int(order.size()) ? order[size_t(entry)] & 0xF : 0;
}

// 3 and up: the entry after the first run of three different planes; 1 without one.
int spreadOf(const GreyTiming::FieldOrder& order, int entries)
{
    for (int i = 0; i < entries; ++i) {
        // Planes 15 15 15 15 14 14 13 12 first match at i = 5, with 14, 13 and 12, and give 8.
        if (planeOf(order, i) != planeOf(order, i + 1) && planeOf(order, i + 1) != planeOf(order, i + 2))
            return i + 3;
    }
    return 1;
}

} // namespace

double clockOf(bool w1, int clockIndex)
{
    if (w1)
        return w1ClockHertz(clockIndex);
    return 32 + 8 * clockIndex;
}

uint32_t scanCountOf(int scanModeIndex)
{
    if (scanModeIndex >= 0 && scanModeIndex < int(std::size(kScanCounts)))
        return kScanCounts[scanModeIndex];
    if (scanModeIndex >= int(std::size(kScanCounts)) && scanModeIndex <= kScanModesCountingThemselves)
        return uint32_t(scanModeIndex);
    return kOtherScanCount;
}

uint32_t greyLevelsOf(int greyLevelIndex)
{
    if (greyLevelIndex >= 0 && greyLevelIndex < int(std::size(kGreyLevels)))
        return kGreyLevels[greyLevelIndex];
    return kOtherGreyLevels;
}

uint32_t blankingOf(const QString& itemText)
{
    // Text that is no number counts as 0 and ends at the lower bound of 18; "1" gives 25.
    return std::max(uint32_t(itemText.toInt()) * kBlankingStep, kLeastBlanking);
}

int effectiveGrayMode(int grayModeIndex, bool photoRefresh)
{
    if (photoRefresh && (grayModeIndex < 0 || grayModeIndex > kPhotoGrayModeLimit))
        return kPhotoGrayModeLimit;
    return grayModeIndex;
}

uint32_t shiftWidthOf(uint32_t loadWidth, uint8_t scanLines, int scanTypeCode, int keptOutputMode,
                      uint8_t recordOutputMode)
{
    constexpr uint32_t kMostOutputs = 16;
    uint32_t width = scanTypeCode == 0 || scanTypeCode == 255 ? loadWidth : loadWidth * scanLines;
    if (keptOutputMode >= 2 && keptOutputMode <= 4)
        width /= uint32_t(keptOutputMode);
    // Drops the top bit. The clamp below also keeps the divisor from being 0: width 256 with kept
    // mode 4 and record mode 0x82 gives 64, then 32.
    const uint32_t outputs = recordOutputMode & 0x7F;
    return width / std::clamp<uint32_t>(outputs, 1, kMostOutputs);
}

Figures compute(const Inputs& in)
{
    GreyTiming::FieldOrder order;
    // Level index 0 means last bit 7, so eight planes for 256 grey levels. A grey mode of -1
    // becomes 255 in the cast, which buildFieldOrder treats as repeat index 0.
    const uint32_t n = GreyTiming::buildFieldOrder(uint8_t(in.grayLevelIndex + kBitCountOfFirstLevel),
                                                   uint8_t(in.grayMode), order);
    const uint32_t w16 = low16(in.width);
    const uint32_t b16 = low16(in.blanking);
    // The fraction is cut and the low 16 bits kept, so a W1 clock in hertz enters the integer
    // steps wrapped, while the OE figure below uses the full value.
    const uint32_t k16 = low16(uint32_t(uint64_t(in.clock)));
    const uint32_t s = in.scanCount;
    const uint32_t v = in.refreshMultiplier;

    // Grey mode 4 at level 0 has n = 12; with width 64 and blanking 25 this is 768 + 216 - 144 +
    // 200 = 1040.
    const uint32_t fieldTime = n * w16 + kLineOverhead * n - kFieldOverhead + 8 * b16;
    const uint32_t lineTime = k16 * (w16 + kLineOverhead + s * fieldTime);
    // Also catches k16 being 0, which divides further down.
    if (lineTime == 0)
        return {};
    // Continuing with clock 32 and 16 scans, the line time is 32 * (82 + 16640) = 535104, so 31
    // refreshes fit the frame.
    const uint32_t t = kFrameTime / lineTime;
    const uint32_t spareDivisor = t * s * n + 1;
    if (spareDivisor == 0)
        return {};
    // The bracket is fieldTime in another arrangement; the two must change together.
    const uint32_t used = t * s * ((w16 + kLineOverhead) * n + 8 * b16 - kFieldOverhead);
    // Clocks left in the frame, shared out over all fields: 5015 over 5953 in the example, so 0.
    const uint32_t e = low16((kFrameTime / k16 - used - w16 - kLineOverhead) / spareDivisor);

    Figures figures;
    figures.refreshCount = low16(v * t);
    // The last entry carries the highest divisor number. In the example it is 5, so 64 lit clocks
    // at clock 32 give 2048 / 32 = 64.
    const uint32_t divisorPower = n > 0 ? (order[n - 1] >> 4) & 0xF : 0;
    const uint32_t lit = e + in.width;
    const uint32_t litTime = uint32_t(uint64_t(double(lit) * in.clock));
    figures.minimumOE = std::max(double(litTime) / double(low16(1u << divisorPower)), kLeastOE);

    const float entries = float(n);
    const float a = float(spreadOf(order, int(n)));
    // Of the n entries, v are weighed against the blanking and the others against the line
    // overhead.
    const float share = float(int(n) - int(v)) * float(lit) / float(in.width + kLineOverhead + e)
                        + float(v) * float(lit) / float(in.blanking + lit);
    figures.efficiency = share / entries * (a / entries) * 100.0f;
    return figures;
}

QString figureText(double value)
{
    // Large values switch to exponent form: 1234567 shows as 1.23457e+06.
    return QString::number(value, 'g', 6);
}

} // namespace PerformanceFigures
