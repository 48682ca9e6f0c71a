#include "DaemonExitReason.h"

#include "records/LEDGlobalData.h"

namespace {

constexpr int kDayMs = 24 * 60 * 60 * 1000;
// The daemon asks within the five seconds before the exit time and within a
// second after the restart time; the request may wait a little in a busy player.
constexpr int kLatestBeforeMs = 5000;
constexpr int kLatestAfterMs = 10000;

// Whether the setting's time of day lies close around now, across midnight.
bool fallsDueNow(bool on, const std::string& setting, const QTime& now)
{
    const QTime time = QTime::fromString(QString::fromStdString(setting), QStringLiteral("HH:mm:ss"));
    if (!on || !time.isValid())
        return false;
    // From now to the setting's time, between half a day before and half a day after.
    const int toTime = (now.msecsTo(time) + kDayMs + kDayMs / 2) % kDayMs - kDayMs / 2;
    return toTime <= kLatestBeforeMs && toTime >= -kLatestAfterMs;
}

} // namespace

namespace DaemonExitReason {

QString of(const LEDGlobalData& settings, const QTime& now)
{
    if (fallsDueNow(settings.OnTimeExit, settings.ExitTime, now))
        return QStringLiteral("the daemon's timed exit at %1: it quits as its own quit does")
            .arg(QString::fromStdString(settings.ExitTime));
    if (fallsDueNow(settings.OnTimeReStart, settings.RestartTime, now))
        return QStringLiteral("the daemon's daily restart at %1: it quits as its own quit does, to be started again")
            .arg(QString::fromStdString(settings.RestartTime));
    return QStringLiteral("the daemon asked it to exit: it quits as its own quit does");
}

} // namespace DaemonExitReason
