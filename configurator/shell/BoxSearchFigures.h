#pragma once

#include <QList>
#include <QString>

struct SendCardInfo;
struct UnitBoxCountInfo;
struct UnitBoxPara;

// The figures the sending-card search window shows about what a search found:
// box names, the version threshold that picks the cards' reply scheme, and the
// receiving cards counted per sending card and port.
namespace BoxSearchFigures {

// The threshold before any box is seen, and for a box that names no model.
constexpr int kFirstThreshold = 20299;
constexpr int kWx2Threshold = 20229;
constexpr int kNoThreshold = 999999;

// model + "-" + the identifier's sum for a "KV-WX" box, else deviceWord + "-" + the sum.
QString boxDisplayName(const SendCardInfo& card, const QString& deviceWord);
// The four 4-character groups of an identifier read as hexadecimal, summed to 16 bits.
int identifierSum(const QString& identifier);
// The lowest versionNumber() of the cards; 0 for none.
int lowestVersion(const QList<SendCardInfo*>& cards);
// The threshold after looking at the cards' models in order, starting from threshold.
int versionThreshold(const QList<SendCardInfo*>& cards, int threshold);

struct CountRow {
    int sendCard;
    int port; // from 1
    int count;
    int total; // running total over the rows so far
};

// Older reply scheme: the receiving cards of the list counted per port of each
// sending card; ports without cards give no row.
QList<CountRow> rowsFromUnitBoxes(const QList<SendCardInfo*>& cards, const QList<UnitBoxPara*>& unitBoxes);
// Newer scheme: one row per count record the manager keeps.
QList<CountRow> rowsFromCounts(const QList<UnitBoxCountInfo*>& counts);

} // namespace BoxSearchFigures
