/*
 * Checks the figures derived from a box search with hand-made records and no device: display
 * names, version thresholds, the lowest version and the per-port count rows. The functions take
 * lists of raw pointers, so Kept owns the records while a test runs.
 */
#include "BoxSearchFigures.h"

#include "SendCardInfo.h"
#include "UnitBoxCountInfo.h"
#include "UnitBoxPara.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace BoxSearchFigures;

namespace {

// Records the test keeps alive, handed out as the managers' pointer lists.
template <typename Record>
class Kept {
public:
    Record* add()
    {
        m_records.push_back(std::make_unique<Record>());
        m_list << m_records.back().get();
        return m_list.last();
    }
    const QList<Record*>& list() const { return m_list; }

private:
    // Held by unique_ptr, so a record keeps its address when the vector grows and the pointers in
    // m_list stay valid.
    std::vector<std::unique_ptr<Record>> m_records;
    QList<Record*> m_list;
};

SendCardInfo box(const QString& identifier, const QString& model)
{
    SendCardInfo card;
    card.playerBox.Pmac_addr = identifier;
    card.playerBox.model = model;
    return card;
}

TEST(BoxSearchFiguresTest, ABoxIsNamedByItsModelOrTheDeviceWordAndItsIdentifierSum)
{
    struct Case {
        QString identifier;
        QString model;
        QString deviceWord;
        QString name;
    };
    // The suffix is the sum of the identifier's four-digit hex groups, in hex and cut to 16 bits:
    // 1+2+3+F gives 15, and FFFF+FFFF+2 gives 20000, which leaves 0. A group that is not hex
    // counts as 0, so 1+A gives b.
    const Case cases[] = {
        {"000100020003000F", "", "PlayerBox", "PlayerBox-15"},
        {"000100020003000F", "KV-WX2 pro", "PlayerBox", "KV-WX2 pro-15"},
        {"000100020003000F", "KV-W1", "W1", "W1-15"},
        {"00010002", "", "PlayerBox", "PlayerBox-3"},
        {"FFFFFFFF00020000", "", "PlayerBox", "PlayerBox-0"},
        {"zzzz0001000A0000", "", "PlayerBox", "PlayerBox-b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxDisplayName(box(c.identifier, c.model), c.deviceWord), c.name) << c.identifier.toStdString();
}

TEST(BoxSearchFiguresTest, TheThresholdFollowsTheModelsInListOrder)
{
    struct Case {
        QStringList models;
        int threshold;
    };
    // The last model that has a threshold decides, so swapping KV-WX2 and KV-WXM changes the
    // result. KV-A8 has none: it leaves the earlier choice standing, or the 12345 passed in when
    // it is alone.
    const Case cases[] = {
        {{"KV-WX2", "KV-WXM"}, kNoThreshold},
        {{"KV-WXM", "KV-WX2"}, kWx2Threshold},
        {{"KV_WX0", "KV-A8"}, kNoThreshold},
        {{"KV-WX2", ""}, kFirstThreshold},
        {{"KV-A8"}, 12345},
    };
    for (const Case& c : cases) {
        Kept<SendCardInfo> cards;
        for (const QString& model : c.models)
            cards.add()->playerBox.model = model;
        EXPECT_EQ(versionThreshold(cards.list(), 12345), c.threshold) << c.models.join(',').toStdString();
    }
}

TEST(BoxSearchFiguresTest, TheLowestVersionOfTwoBoxesAtTheThresholdTakesTheNewerScheme)
{
    Kept<SendCardInfo> cards;
    SendCardInfo* older = cards.add();
    older->main_version = 2;
    older->hardware_version = 2;
    older->firmware_version = 99;
    SendCardInfo* newer = cards.add();
    newer->main_version = 2;
    newer->hardware_version = 3;
    // Main version times 10000, hardware times 100, plus firmware: 2, 2 and 99 give 20299, below
    // the other box's 20300 or more.
    EXPECT_EQ(lowestVersion(cards.list()), 20299);
    EXPECT_FALSE(lowestVersion(cards.list()) < versionThreshold(cards.list(), kFirstThreshold));
    EXPECT_EQ(lowestVersion({}), 0);
}

TEST(BoxSearchFiguresTest, CountRecordsGiveOneRowEachWithARunningTotal)
{
    Kept<UnitBoxCountInfo> counts;
    for (int count : {4, 0, 7}) {
        UnitBoxCountInfo* record = counts.add();
        record->sendCardAddr = 2;
        // The record is already in the list, so size minus one numbers the ports 0, 1, 2; the rows
        // show them from 1, hence port 3 for the last.
        record->port = uint8_t(counts.list().size() - 1);
        record->count = uint8_t(count);
    }
    const QList<CountRow> rows = rowsFromCounts(counts.list());
    ASSERT_EQ(rows.size(), 3);
    // A count of 0 still gets its row and repeats the total: 4, 4+0, 4+7.
    EXPECT_EQ((QList<int>{rows[0].total, rows[1].total, rows[2].total}), (QList<int>{4, 4, 11}));
    EXPECT_EQ((QList<int>{rows[2].sendCard, rows[2].port, rows[2].count}), (QList<int>{2, 3, 7}));
}

TEST(BoxSearchFiguresTest, UnitBoxesAreCountedPerPortOfEachCardSkippingEmptyPorts)
{
    Kept<SendCardInfo> cards;
    for (int address : {1, 4}) {
        SendCardInfo* card = cards.add();
        card->card_addr = uint8_t(address);
        card->port_Count = 3;
    }
    Kept<UnitBoxPara> boxes;
    const std::pair<int, int> places[] = {{1, 0}, {1, 0}, {1, 2}, {4, 1}, {4, 3}, {9, 0}};
    for (const auto& place : places) {
        UnitBoxPara* record = boxes.add();
        // Zeroed before the two fields are set, so the place is all that differs between records.
        std::memset(static_cast<void*>(record), 0, sizeof *record);
        record->mSendNum = uint8_t(place.first);
        record->mPortNum = uint8_t(place.second);
    }
    const QList<CountRow> rows = rowsFromUnitBoxes(cards.list(), boxes.list());
    ASSERT_EQ(rows.size(), 3) << "port 4 of card 4 is beyond its port count, card 9 is not in the list";
    // Send card, port from 1, count, running total. The total runs on across cards: 2, then 3 on
    // card 1, then 4 on card 4.
    const int expected[3][4] = {{1, 1, 2, 2}, {1, 3, 1, 3}, {4, 2, 1, 4}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((QList<int>{rows[i].sendCard, rows[i].port, rows[i].count, rows[i].total}),
                  (QList<int>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}));
}

} // namespace
