#include "PortDataGroups.h"

#include <QStringList>

#include <cstring>

namespace PortDataGroups {

void parse(const QString& text, uint8_t (&table)[kTableSize])
{
    std::memset(table, 0, sizeof table);
    // Two blanks in a row give an empty piece, which counts.
    const QStringList pieces = text.trimmed().split(QLatin1Char(' '));
    if (pieces.size() < kGroups)
        return;
    for (int i = 0; i < kGroups; ++i)
        table[i] = uint8_t(pieces[i].toInt() - 1);
}

} // namespace PortDataGroups
