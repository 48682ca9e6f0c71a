/*
 * Joins the three version numbers of a card or a sending card with dots, main number first for the
 * latter: 1, 2, 3 gives "1.2.3".
 */
#include "MulFuncCardTexts.h"

#include "LocalMulFuncCardInfo.h"
#include "SendCardInfo.h"

namespace MulFuncCardTexts {

QString cardVersion(const LocalMulFuncCardInfo& card)
{
    return QStringLiteral("%1.%2.%3").arg(card.info.version[0]).arg(card.info.version[1]).arg(card.info.version[2]);
}

QString sendCardVersion(const SendCardInfo& sendCard)
{
    return QStringLiteral("%1.%2.%3").arg(sendCard.main_version).arg(sendCard.hardware_version).arg(sendCard.firmware_version);
}

} // namespace MulFuncCardTexts
