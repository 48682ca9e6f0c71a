#pragma once

#include <QString>
#include <QTime>

struct LEDGlobalData;

// Why the daemon asks the player to exit, as the player's ends log says it. The
// daemon's request is one and the same for its timed exit and its daily restart:
// the player's own start settings tell which of them falls due at this time of
// day, measured across midnight.
namespace DaemonExitReason {

QString of(const LEDGlobalData& settings, const QTime& now);

} // namespace DaemonExitReason
