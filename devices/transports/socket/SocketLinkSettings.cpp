#include "SocketLinkSettings.h"

#include <QSettings>

SocketLinkSettings SocketLinkSettings::fromSettings(QSettings& settings)
{
    SocketLinkSettings result;
    bool number = false;
    const int replyMs = settings.value(QStringLiteral("playerBoxLink/replyMs")).toInt(&number);
    if (number && replyMs > 0)
        result.periods.replyMs = replyMs;
    return result;
}
