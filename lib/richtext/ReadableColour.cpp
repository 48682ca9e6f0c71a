/*
 * Measures colour distance as the sum of the channel differences, from 0 to 765.
 */
#include "ReadableColour.h"

#include <QColor>

#include <cstdlib>

std::optional<quint32> readableTextColour(quint32 textColour, quint32 backColour, int distance)
{
    const QRgb text = textColour;
    const QRgb back = backColour;
    const int apart = std::abs(qRed(text) - qRed(back)) + std::abs(qGreen(text) - qGreen(back))
        + std::abs(qBlue(text) - qBlue(back));
    if (apart > distance)
        return std::nullopt;
    // Background 0x101010 and text 0x000000 are 48 apart; with a distance of 48 the result is
    // 0xEFEFEF.
    return qRgb(255 - qRed(back), 255 - qGreen(back), 255 - qBlue(back)) & 0xFFFFFFu;
}
