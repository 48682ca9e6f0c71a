/*
 * Builds link settings from the defaults, reading only the reply periods from stored settings.
 */
#include "SocketLinkSettings.h"

#include <QSettings>

SocketLinkSettings SocketLinkSettings::fromSettings(QSettings& settings)
{
    SocketLinkSettings result;
    result.periods = SupervisorPeriods::fromSettings(settings, QStringLiteral("playerBoxLink/replyMs"));
    return result;
}
