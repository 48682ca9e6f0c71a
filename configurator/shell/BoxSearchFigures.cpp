/*
 * Works out the names, version limits and count tables for a search of boxes from the lists it is
 * handed, without changing them. Both table builders append through one helper, which carries the
 * running total from row to row.
 */
#include "BoxSearchFigures.h"

#include "SendCardInfo.h"
#include "UnitBoxCountInfo.h"
#include "UnitBoxPara.h"

#include <algorithm>

namespace BoxSearchFigures {

namespace {

constexpr int kGroupLength = 4;
constexpr int kGroups = 4;

// The total continues from the last row: counts of 3 and 5 give totals of 3 and 8.
void addRow(QList<CountRow>& rows, int sendCard, int port, int count)
{
    const int before = rows.isEmpty() ? 0 : rows.last().total;
    rows << CountRow{sendCard, port, count, before + count};
}

} // namespace

// Adds four groups of four hex digits and keeps the low 16 bits: "FFFF000200000000" gives 0x10001,
// hence 1. A group that is missing or not hex counts as 0.
int identifierSum(const QString& identifier)
{
    int sum = 0;
    for (int group = 0; group < kGroups; ++group)
        sum += identifier.mid(group * kGroupLength, kGroupLength).toInt(nullptr, 16);
    return sum & 0xFFFF;
}

QString boxDisplayName(const SendCardInfo& card, const QString& deviceWord)
{
    const QString& model = card.playerBox.model;
    const QString prefix = model.contains(QLatin1String("KV-WX")) ? model : deviceWord;
    return prefix + QLatin1Char('-') + QString::number(identifierSum(card.playerBox.Pmac_addr), 16);
}

int lowestVersion(const QList<SendCardInfo*>& cards)
{
    if (cards.isEmpty())
        return 0;
    int lowest = cards.first()->versionNumber();
    for (const SendCardInfo* card : cards)
        lowest = std::min(lowest, card->versionNumber());
    return lowest;
}

// Later cards override earlier ones, so the last recognised model decides. A model that is filled
// in but matches no name leaves the threshold as it was.
int versionThreshold(const QList<SendCardInfo*>& cards, int threshold)
{
    const auto modelHas = [](const QString& model, std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(),
                           [&model](const char* name) { return model.contains(QLatin1String(name)); });
    };
    for (const SendCardInfo* card : cards) {
        const QString& model = card->playerBox.model;
        if (model.isEmpty())
            threshold = kFirstThreshold;
        else if (modelHas(model, {"KV_WX2", "KV-WX2"}))
            threshold = kWx2Threshold;
        else if (modelHas(model, {"KV_WX0", "KV-WX0", "KV_WXM", "KV-WXM"}))
            threshold = kNoThreshold;
    }
    return threshold;
}

QList<CountRow> rowsFromUnitBoxes(const QList<SendCardInfo*>& cards, const QList<UnitBoxPara*>& unitBoxes)
{
    QList<CountRow> rows;
    for (const SendCardInfo* card : cards) {
        for (int port = 0; port < card->port_Count; ++port) {
            // Ports count from 0 in the boxes and from 1 in the rows. A port without boxes gets no
            // row.
            const int count = int(std::count_if(unitBoxes.begin(), unitBoxes.end(), [&](const UnitBoxPara* box) {
                return box->mSendNum == card->card_addr && box->mPortNum == port;
            }));
            if (count > 0)
                addRow(rows, card->card_addr, port + 1, count);
        }
    }
    return rows;
}

// Keeps the order of the records and, unlike rowsFromUnitBoxes, also lists counts of 0.
QList<CountRow> rowsFromCounts(const QList<UnitBoxCountInfo*>& counts)
{
    QList<CountRow> rows;
    for (const UnitBoxCountInfo* record : counts)
        addRow(rows, record->sendCardAddr, record->port + 1, record->count);
    return rows;
}

} // namespace BoxSearchFigures
