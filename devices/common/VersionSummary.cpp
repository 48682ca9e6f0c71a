/*
 * Counts cards in a sorted map keyed by version text and turns that map into summary lines.
 */
#include "VersionSummary.h"

#include "SendCardInfo.h"
#include "UnitBoxPara.h"

namespace VersionSummary {

QString versionText(uint8_t main, uint8_t hardware, uint8_t firmware)
{
    // The uint8_t values promote to int, so arg() prints numbers, not characters.
    return QStringLiteral("%1.%2.%3").arg(main).arg(hardware).arg(firmware);
}

Counts countSendCards(const QList<SendCardInfo*>& cards)
{
    Counts counts;
    // operator[] starts a new version at 0, so its first card makes 1.
    for (const SendCardInfo* card : cards)
        ++counts[versionText(card->main_version, card->hardware_version, card->firmware_version)];
    return counts;
}

Counts countUnitBoxes(const QList<UnitBoxPara*>& cards)
{
    Counts counts;
    for (const UnitBoxPara* card : cards)
        ++counts[versionText(card->version[0], card->version[1], card->version[2])];
    return counts;
}

QList<QString> lines(const Counts& counts, const QString& firstPrefix, const QString& furtherPrefix)
{
    QList<QString> result;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QString& prefix = result.isEmpty() ? firstPrefix : furtherPrefix;
        // With 1.10.0 counted twice and 1.9.0 once: firstPrefix + "2,1.10.0", then furtherPrefix +
        // "1,1.9.0".
        result.append(prefix + QString::number(it.value()) + QLatin1Char(',') + it.key());
    }
    return result;
}

QString furtherPrefix()
{
    return QStringLiteral(" , ,");
}

} // namespace VersionSummary
