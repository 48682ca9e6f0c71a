/*
 * Takes the answer wait from settings, keeping the default for a missing, non-numeric, zero or
 * negative value.
 */
#include "SupervisorPeriods.h"

#include <QSettings>

SupervisorPeriods SupervisorPeriods::fromSettings(QSettings& settings, const QString& replyMsKey)
{
    SupervisorPeriods periods;
    bool number = false;
    const int replyMs = settings.value(replyMsKey).toInt(&number);
    if (number && replyMs > 0)
        periods.replyMs = replyMs;
    return periods;
}
