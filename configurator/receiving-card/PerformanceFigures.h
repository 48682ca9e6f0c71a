#pragma once

#include <QString>

#include <cstdint>

// The arithmetic behind the panel's performance group ("Brightness Efficient",
// "Minimum width of OE", "Refresh rate"), apart from any widget: the panel reads
// its choices, this works out the figures. Integer steps are unsigned 32-bit and
// wrap, as the cards' own estimate does; 16-bit values are taken modulo 65536.
namespace PerformanceFigures {

// The shift clock figure: 32 + 8 x the clock index, or for the W1 boxes (w1) the
// clock in hertz of the W1 clock index.
double clockOf(bool w1, int clockIndex);
// The scan count of a scan-mode index of the full-colour list (16 outside it).
uint32_t scanCountOf(int scanModeIndex);
// The grey levels of a grey-level index (4096 outside the list).
uint32_t greyLevelsOf(int greyLevelIndex);
// The blanking of a blanking item text: its number x 25, at least 18.
uint32_t blankingOf(const QString& itemText);
// The grey mode the figures count with: the photo refresh modes go no higher
// than 5, and -1 counts as above.
int effectiveGrayMode(int grayModeIndex, bool photoRefresh);

// The load width the card shifts per line: the load width times the scan lines of
// the scan type (scan types 0 and 255 keep it), divided by the kept output mode
// when it is 2, 3 or 4, and by the record's output mode (low 7 bits, 0 as 1,
// above 16 as 16).
uint32_t shiftWidthOf(uint32_t loadWidth, uint8_t scanLines, int scanTypeCode, int keptOutputMode,
                      uint8_t recordOutputMode);

struct Inputs {
    uint32_t width = 0;             // from shiftWidthOf
    double clock = 0;               // from clockOf
    uint32_t scanCount = 0;         // from scanCountOf
    uint32_t refreshMultiplier = 1; // 1 for "Normal", 8 for the photo modes
    int grayMode = 0;               // from effectiveGrayMode
    int grayLevelIndex = 0;
    uint32_t blanking = 0;          // from blankingOf
};

struct Figures {
    uint32_t refreshCount = 0; // refreshes per 1/60 s; the rate is 60 times it
    double minimumOE = 0;      // nanoseconds, at least 8
    float efficiency = 0;      // percent
};

// All three figures are 0 when a divisor of the estimate wraps to 0.
Figures compute(const Inputs& in);

// A figure as the panel shows it: up to 6 significant digits.
QString figureText(double value);

} // namespace PerformanceFigures
