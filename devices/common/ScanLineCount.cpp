/*
 * Counts the rows of a record by gathering its run rows in a list of 16 places, unless a single
 * group lets it return the run count directly.
 */
#include "ScanLineCount.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kRowPlaces = 16;
constexpr uint8_t kNoRow = 0xFF;

} // namespace

uint8_t countScanLines(const scanPoint_para& record)
{
    if (record.groupCount == 1)
        return record.runsPerGroup;
    const int groups = std::min<int>(record.groupCount, scanPoint_para::kGroups);
    const int runs = std::min<int>(record.runsPerGroup, scanPoint_para::kRuns);
    std::array<uint8_t, kRowPlaces> places;
    places.fill(kNoRow);
    // The first group's rows seed the list, and the loop below adds those not there yet. At most 8
    // runs are copied, so they fit the 16 places.
    std::copy(record.runRow[0], record.runRow[0] + runs, places.begin());
    int used = runs;
    for (int g = 0; g < groups; ++g) {
        for (int e = 0; e < runs; ++e) {
            const uint8_t row = record.runRow[g][e];
            if (std::find(places.begin(), places.begin() + used, row) != places.begin() + used)
                continue;
            // A new row with no place left counts like sixteen new rows: as one.
            if (used == kRowPlaces)
                return 1;
            places[size_t(used++)] = row;
        }
    }
    return uint8_t(std::count_if(places.begin(), places.end(), [](uint8_t v) { return v != kNoRow; }));
}
