#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include "TestApplication.h"
#include "WaitUntil.h"

// The application the transport's timers and queued signals need, with the
// transport's per-frame diagnostics switched off.
inline void prepareRawTest()
{
    ensureCoreApplication();
    QLoggingCategory::setFilterRules(QStringLiteral("orvexa.rawether.debug=false"));
}

// Runs the event loop until done() holds or timeoutMs passed; returns done().
template <typename Done>
bool processEventsUntil(Done&& done, int timeoutMs = hangDeadlineMs())
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // bounds each wait for events, so the deadline is checked
    wake.start(5);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// Runs "ip link set dev interfaceName settings..." (up, down, mtu N); true when it
// worked. The child starts in this thread's namespace, where the interface lives.
inline bool setLink(const QString& interfaceName, const QStringList& settings)
{
    return QProcess::execute(QStringLiteral("ip"),
                             QStringList{QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("dev"), interfaceName}
                                 + settings)
        == 0;
}
