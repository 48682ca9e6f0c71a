/*
 * Translates both ways between RGB sequences and colour positions, or fourth-colour codes and
 * positions, by indexing or searching small tables, and fills a record's colour fields from its
 * chipType.
 */
#include "ColorOrderTable.h"

namespace ColorOrderTable {

namespace {

// The index is the sequence. The rows are the six permutations of 0, 1, 2, so a search by
// positions matches at most one row.
constexpr Positions kPositions[kSequences] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}};
constexpr uint8_t kFourColorCodes[] = {3, 5, 7};
constexpr int32_t kNoFourthColor = 3;

} // namespace

Positions positionsOf(int sequence)
{
    return sequence >= 0 && sequence < kSequences ? kPositions[sequence] : kPositions[0];
}

int sequenceOf(const Step4ColorData& colors)
{
    // The fourth colour takes no part: {0, 2, 1, 3} gives sequence 3.
    const Positions wanted = {colors.color[0], colors.color[1], colors.color[2]};
    for (int sequence = 0; sequence < kSequences; ++sequence)
        if (kPositions[sequence] == wanted)
            return sequence;
    return 0;
}

int32_t fourthPosition(int haveFourColor)
{
    for (int32_t position = 0; position < 3; ++position)
        if (kFourColorCodes[position] == haveFourColor)
            return position;
    return kNoFourthColor;
}

uint8_t fourColorCode(int32_t fourthPosition)
{
    return fourthPosition >= 0 && fourthPosition < 3 ? kFourColorCodes[fourthPosition] : 0;
}

Step4ColorData applyToRecord(UnitBoxPara& record)
{
    // A nibble above 5 is stored as it is, while the positions fall back to those of sequence 0.
    const int sequence = record.chipType >> 4;
    record.mRGBSequence = sequence;
    const Positions positions = positionsOf(sequence);
    record.DisplayColor1 = positions[0];
    record.DisplayColor2 = positions[1];
    record.DisplayColor3 = positions[2];
    record.DisplayColor4 = fourthPosition(record.screen_have_four_color);
    return Step4ColorData{{record.DisplayColor1, record.DisplayColor2, record.DisplayColor3, record.DisplayColor4}};
}

} // namespace ColorOrderTable
