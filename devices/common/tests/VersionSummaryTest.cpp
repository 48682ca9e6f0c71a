/*
 * Checks how cards are counted by version and printed as text, with one prefix for the first line
 * and another for the rest.
 */
#include "VersionSummary.h"

#include "UnitBoxPara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

TEST(VersionSummary, CountsCardsByVersionInTextOrder)
{
    std::vector<std::unique_ptr<UnitBoxPara>> owned;
    QList<UnitBoxPara*> cards;
    for (const auto& version : {std::array<uint8_t, 3>{1, 9, 0}, {1, 10, 0}, {1, 9, 0}, {2, 0, 1}}) {
        owned.push_back(std::make_unique<UnitBoxPara>());
        std::copy(version.begin(), version.end(), owned.back()->version);
        cards.append(owned.back().get());
    }
    // Versions sort as text: 1.10.0 comes before 1.9.0 because '1' is below '9', so the single
    // 1.10.0 card takes the first prefix.
    EXPECT_EQ(VersionSummary::lines(VersionSummary::countUnitBoxes(cards), QStringLiteral("eth0,ReceiveCard,"),
                                    VersionSummary::furtherPrefix()),
              (QList<QString>{QStringLiteral("eth0,ReceiveCard,1,1.10.0"), QStringLiteral(" , ,2,1.9.0"),
                              QStringLiteral(" , ,1,2.0.1")}));
    EXPECT_TRUE(VersionSummary::lines({}, QStringLiteral("a"), QStringLiteral("b")).isEmpty());
}

} // namespace
