/*
 * Formats six bytes as text and parses text back, checking the field count against the capacity
 * before writing any byte.
 */
#include "MacText.h"

#include <QStringList>

namespace MacText {

QString format(const uchar* address)
{
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", address[0], address[1], address[2], address[3],
                             address[4], address[5]);
}

int parse(const QString& text, uchar* out, int capacity)
{
    if (text.isEmpty())
        return 0;
    const QStringList fields = text.split(QLatin1Char(':'));
    if (fields.size() > capacity)
        return 0;
    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        const uint value = fields[i].toUInt(&ok, 16);
        // For 0A:1FF this returns 0 with 0A already in out, so only the count tells whether out is
        // valid.
        if (!ok || value > 0xFF)
            return 0;
        out[i] = static_cast<uchar>(value);
    }
    return fields.size();
}

} // namespace MacText
