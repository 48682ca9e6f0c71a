/*
 * Turns a grey level and mode into the two per-row areas of the register block. The grey table's
 * entries are dealt into a grid of rows, the rows are reordered and their cells staggered, and
 * each row is then compressed and written. Between these steps the filled cells of a row stay
 * contiguous from column 0; the search for a row's end and the repeat count rely on that.
 */
#include "GreyDistribution.h"

#include "GreyTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace GreyDistribution {

namespace {

using Row = std::vector<uint8_t>;
using Grid = std::vector<Row>;

// Zero can mark a free cell because no table entry is zero: even the lowest plane, code 0, comes
// as an extended entry with a nonzero high nibble.
constexpr uint8_t kEmpty = 0;
constexpr uint16_t kEndOfRow = 0x8000;

int lowNibble(int value) { return value & 0x0F; }

// A plain plane weighs a full 15 wherever it sits; an extended one only its plane code.
int cellWeight(uint8_t cell)
{
    if (cell == kEmpty)
        return 0;
    return cell < 16 ? 15 : lowNibble(cell);
}

int rowWeight(const Row& row)
{
    int weight = 0;
    for (uint8_t cell : row)
        weight += cellWeight(cell);
    // With 8 rows a row has at most 17 cells (136 / 8), so its weight is at most 17 * 15 = 255 and
    // the remainder changes nothing. Longer rows can wrap.
    return weight % 256;
}

std::vector<uint8_t> entryList(int grayLevel, int grayMode)
{
    std::array<uint16_t, GreyTable::kEntries> table{};
    // Both values are clamped before they are narrowed to a byte; a mode of 257 would otherwise
    // become mode 1. At least one plane remains, so the list is never empty.
    const int level = std::max(0, std::min(grayLevel, int(GreyTable::kHighestGrayLevel)));
    const int count = GreyTable::create_gray_table(uint8_t(level), uint8_t(std::max(0, std::min(grayMode, 255))), table.data());
    return std::vector<uint8_t>(table.begin(), table.begin() + count);
}

int lightestOpenRow(const Grid& grid)
{
    int best = -1;
    int bestWeight = 0;
    for (int r = 0; r < int(grid.size()); ++r) {
        const Row& row = grid[size_t(r)];
        if (std::find(row.begin(), row.end(), kEmpty) == row.end())
            continue;
        const int weight = rowWeight(row);
        // The strict comparison gives ties to the lower row. The result is -1 only when every row
        // is full.
        if (best < 0 || weight < bestWeight) {
            best = r;
            bestWeight = weight;
        }
    }
    return best;
}

// The unplaced entry with the largest plane code, the earliest on ties.
size_t heaviestUnplaced(const std::vector<uint8_t>& entries, const std::vector<bool>& placed)
{
    size_t best = entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (placed[i])
            continue;
        if (best == entries.size() || lowNibble(entries[i]) > lowNibble(entries[best]))
            best = i;
    }
    return best;
}

Grid placeEntries(const std::vector<uint8_t>& entries, int rows)
{
    // Rounded up, so the grid has a cell for every entry and lightestOpenRow always finds a row
    // here: 136 entries in 8 rows give 17 columns.
    const int columns = (int(entries.size()) + rows - 1) / rows;
    Grid grid(size_t(rows), Row(size_t(columns), kEmpty));
    std::vector<bool> placed(entries.size(), false);
    for (size_t n = 0; n < entries.size(); ++n) {
        Row& row = grid[size_t(lightestOpenRow(grid))];
        const size_t entry = heaviestUnplaced(entries, placed);
        *std::find(row.begin(), row.end(), kEmpty) = entries[entry];
        placed[entry] = true;
    }
    return grid;
}

// Rotates every second run of filled cells by one toward higher columns, from
// column first on, until an empty cell.
void staggerRow(Row& row, int first)
{
    const int columns = int(row.size());
    for (int d = first; d < columns; d += 2) {
        if (row[size_t(d)] == kEmpty)
            return;
        // Each rotation brings the last filled cell to column d, which mixes light planes between
        // heavy ones: 15 14 13 12 11 from column 1 becomes 15 11 14 13 12, then 15 11 14 12 13.
        const auto runStart = row.begin() + d;
        const auto runEnd = std::find(runStart, row.end(), kEmpty);
        std::rotate(runStart, runEnd - 1, runEnd);
    }
}

void interleave(Grid& grid)
{
    const int rows = int(grid.size());
    for (int g = 0; g < rows; ++g) {
        // At each odd position the last row is moved in, so 8 rows end up in the order 0 7 1 6 2 5
        // 3 4. Later rotations start behind g, so the row at g is final and is staggered once.
        if (g % 2 == 1 && g + 1 < rows)
            std::rotate(grid.begin() + g, grid.end() - 1, grid.end());
        Row& row = grid[size_t(g)];
        const int filled = int(std::count_if(row.begin(), row.end(), [](uint8_t c) { return c != kEmpty; }));
        const int columns = int(row.size());
        staggerRow(row, filled > kSlotsPerRow ? columns - 15 : 1);
    }
}

// Equal plain planes in a row collapse into one entry with a repeat count; the
// entry before an empty cell or at the row's end carries the end-of-row flag.
std::vector<uint16_t> rowEntries(const Row& row)
{
    const int columns = int(row.size());
    std::vector<uint16_t> out;
    for (int h = 0; h < columns;) {
        const uint8_t value = row[size_t(h)];
        int repeats = 0;
        // The look-ahead also protects an extended entry of plane code 0, such as 0x90: its low
        // nibble equals kEmpty, and without the check the empty cells behind it would count as
        // repeats.
        if (h + 2 < columns - 1 && row[size_t(h + 2)] != kEmpty)
            while (h + 1 + repeats < columns && row[size_t(h + 1 + repeats)] == lowNibble(value))
                ++repeats;
        if (repeats > 0) {
            // The cells 15 15 15 14 13 start with the entry 0x020F, plane 15 and two repeats. The
            // mask keeps the count out of the end-of-row bit.
            out.push_back(uint16_t(value | (repeats & 0x7F) << 8));
            h += repeats + 1;
        } else {
            const bool last = h == columns - 1 || row[size_t(h + 1)] == kEmpty;
            out.push_back(uint16_t(value | (last ? kEndOfRow : 0)));
            h += 1;
        }
    }
    return out;
}

void writeRow(recv_g_para_t& block, int g, const Row& row)
{
    // Counts cells before repeats collapse, not entries. The cap at 16 makes cnt - 1 fit the high
    // nibble.
    const int cnt = std::min(int(std::find(row.begin(), row.end(), kEmpty) - row.begin()), kSlotsPerRow);
    std::vector<uint16_t> entries = rowEntries(row);
    entries.resize(kSlotsPerRow, 0);
    for (int i = 0; i < kSlotsPerRow; ++i) {
        const uint16_t entry = entries[size_t(i)];
        block.setWord(recv_g_para_t::kGrayAreaA + 2 * (kSlotsPerRow * g + i), entry);
        const int plane = lowNibble(entry);
        // With 16 cells and plane 8 the byte is 15 * 16 | 7 = 0xF7. Padding entries get distance
        // 0.
        const int distance = plane != 0 ? 15 - plane : 0;
        block.setByte(recv_g_para_t::kGrayAreaB + kSlotsPerRow * g + i, uint8_t((cnt - 1) * 16 | distance));
    }
}

} // namespace

void createNewGrayTable(recv_g_para_t& block, int grayLevel, int grayMode, int rows)
{
    // At least one row, because placeEntries divides by the number.
    rows = std::max(1, std::min(rows, kMaxRows));
    Grid grid = placeEntries(entryList(grayLevel, grayMode), rows);
    interleave(grid);
    // Both areas are cleared whole, so rows beyond the requested number do not keep old entries.
    block.clear(recv_g_para_t::kGrayAreaA, recv_g_para_t::kGrayAreaSize);
    block.clear(recv_g_para_t::kGrayAreaB, recv_g_para_t::kGrayAreaSize);
    for (int g = 0; g < rows; ++g)
        writeRow(block, g, grid[size_t(g)]);
}

} // namespace GreyDistribution
