/*
 * Turns a six-byte MAC into text by joining its bytes in hexadecimal, and matches text to a MAC by
 * formatting that MAC again, because the short text cannot be parsed back unambiguously.
 */
#include "CardMacText.h"

#include <QRegularExpression>

namespace CardMacText {
namespace {

constexpr int kMacBytes = 6;

QString hexOf(const uchar* mac, int width)
{
    QString text;
    // Width 0 leaves 0x0A as "a", width 2 makes it "0a".
    for (int i = 0; i < kMacBytes; ++i)
        text += QStringLiteral("%1").arg(uint(mac[i]), width, 16, QLatin1Char('0'));
    return text;
}

} // namespace

QString of(const uchar* mac)
{
    return hexOf(mac, 0);
}

QString full(const uchar* mac)
{
    return hexOf(mac, 2);
}

bool names(const QString& text, const uchar* mac)
{
    return text == of(mac) || text == full(mac);
}

bool isFileName(const QString& text)
{
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{1,12}$"));
    return hexDigits.match(text).hasMatch();
}

} // namespace CardMacText
