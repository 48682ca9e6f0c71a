/*
 * Builds the sizes as strings in rising order, with 72 and 80 between two loops.
 */
#include "FontSizeChoices.h"

QStringList fontSizeChoices()
{
    QStringList sizes;
    for (int size = 8; size <= 70; ++size)
        sizes << QString::number(size);
    sizes << QStringLiteral("72") << QStringLiteral("80");
    for (int size = 90; size <= 200; size += 10)
        sizes << QString::number(size);
    return sizes;
}
