#include "PlayerBoxTexts.h"

#include "MediaCrate.h"

#include <QStringList>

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

bool parseAddress(const QString& text, uint8_t (&block)[4])
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    uint8_t parsed[4] = {};
    for (int i = 0; i < 4; ++i) {
        // The masked fields show a missing part as an empty one. A part that is no
        // number reads 0; one beyond a byte would have sent the box elsewhere.
        const uint value = parts.at(i).toUInt();
        if (parts.at(i).isEmpty() || value > 255)
            return false;
        parsed[i] = uint8_t(value);
    }
    std::copy(std::begin(parsed), std::end(parsed), std::begin(block));
    return true;
}

} // namespace PlayerBoxTexts
