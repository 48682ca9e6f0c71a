/*
 * Turns box records into display texts and typed addresses into bytes. parseAddress and
 * addressRefusal share the same splitting and byte test, so they agree on which four-part texts
 * are valid.
 */
#include "PlayerBoxTexts.h"

#include "MediaCrate.h"

#include <QCoreApplication>

#include <algorithm>

namespace PlayerBoxTexts {

QString shownAddress(const PlayerBoxInfo& box)
{
    return MediaCrate::dottedAddress(box.ipType != 0 ? box.ipAddr2 : box.Pip_addr);
}

QString facilityId(const PlayerBoxInfo& box, const QString& defaultName)
{
    constexpr int kGroups = 4;
    constexpr int kGroupSize = 4;
    uint sum = 0;
    for (int group = 0; group < kGroups; ++group)
        sum += box.Pmac_addr.mid(group * kGroupSize, kGroupSize).toUInt(nullptr, 16);
    const QString prefix = box.model.contains(QLatin1String("KV-WX")) ? box.model : defaultName;
    return prefix + QLatin1Char('-') + QString::number(sum & 0xFFFF, 16);
}

namespace {

constexpr int kParts = 4;

QStringList partsOf(const QString& text)
{
    // Empty parts are kept so that "1..3.4" still counts four and addressRefusal can report it.
    return text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
}

// The masked fields show a missing part as an empty one. A part that is no number
// reads 0; one beyond a byte would send the box elsewhere.
bool isByte(const QString& part)
{
    return !part.isEmpty() && part.toUInt() <= 255;
}

} // namespace

bool parseAddress(const QString& text, uint8_t (&block)[4])
{
    const QStringList parts = partsOf(text);
    // All parts are checked before the first byte is written, so a refused text leaves block
    // untouched.
    if (parts.size() != kParts || !std::all_of(parts.cbegin(), parts.cend(), isByte))
        return false;
    for (int i = 0; i < kParts; ++i)
        block[i] = uint8_t(parts.at(i).toUInt());
    return true;
}

QString addressRefusal(const QStringList& texts)
{
    for (const QString& text : texts) {
        const QStringList parts = partsOf(text);
        // Texts without exactly four parts pass unreported here, though parseAddress refuses them.
        if (parts.size() == kParts && !std::all_of(parts.cbegin(), parts.cend(), isByte))
            return QCoreApplication::translate("PlayerBoxTexts", "%1 is not an IP address!").arg(text);
    }
    return {};
}

} // namespace PlayerBoxTexts
