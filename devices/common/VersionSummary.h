#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

struct SendCardInfo;
struct UnitBoxPara;

// The configuration summary's counting of cards by firmware version: versions
// are three numbers joined by points, and counted versions are listed in
// ascending order of that text (so 1.10.0 comes before 1.9.0).
namespace VersionSummary {

QString versionText(uint8_t main, uint8_t hardware, uint8_t firmware);

// Cards per version text.
using Counts = QMap<QString, int>;
Counts countSendCards(const QList<SendCardInfo*>& cards);
Counts countUnitBoxes(const QList<UnitBoxPara*>& cards);

// One line per counted version: the first starts with firstPrefix, the others
// with furtherPrefix, then the count, a comma and the version.
QList<QString> lines(const Counts& counts, const QString& firstPrefix, const QString& furtherPrefix);

// The prefix of every line after the first: " , ,".
QString furtherPrefix();

} // namespace VersionSummary
