#include "CardMacText.h"

#include <QRegularExpression>

namespace CardMacText {

QString of(const uchar* mac)
{
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QString::number(mac[i], 16);
    return text;
}

bool isFileName(const QString& text)
{
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{1,12}$"));
    return hexDigits.match(text).hasMatch();
}

} // namespace CardMacText
