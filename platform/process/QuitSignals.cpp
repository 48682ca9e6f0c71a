#include "QuitSignals.h"

#include "ExitLog.h"
#include "UnixSignalNotifier.h"

#include <QCoreApplication>

#include <csignal>
#include <cstring>

namespace process {

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        // One ignored from the start (nohup, a job in the background) stays ignored.
        struct sigaction inherited {};
        if (::sigaction(signalNumber, nullptr, &inherited) == 0 && !(inherited.sa_flags & SA_SIGINFO)
            && inherited.sa_handler == SIG_IGN)
            continue;
        auto* notifier = new UnixSignalNotifier(signalNumber, this);
        notifiers_.push_back(notifier);
        connect(notifier, &UnixSignalNotifier::activated, this, [this, signalNumber](qint64 pid, qint64 uid) {
            onSignal(signalNumber, pid, uid);
        });
    }
}

QuitSignals::~QuitSignals() = default;

int QuitSignals::exec()
{
    // Looping from here: a signal is only ever taken inside the loop below, and one
    // taken in its first pass must be a quit of the program, not of a start-up box.
    stage_ = Stage::Looping;
    if (asked_)
        QMetaObject::invokeMethod(this, [this] { emit quitAsked(); }, Qt::QueuedConnection);
    const int code = QCoreApplication::exec();
    stage_ = Stage::Ended;
    return code;
}

void QuitSignals::onSignal(int signalNumber, qint64 senderPid, qint64 senderUid)
{
    for (UnixSignalNotifier* notifier : notifiers_)
        notifier->restore();
    QString reason = QStringLiteral("signal %1 (SIG%2)").arg(signalNumber).arg(QLatin1String(sigabbrev_np(signalNumber)));
    if (senderPid != 0)
        reason += QStringLiteral(", sent by process %1 of user %2").arg(senderPid).arg(senderUid);
    ExitLog::ending(reason + QStringLiteral(": it quits as its own quit does"));
    asked_ = true;
    if (stage_ == Stage::Looping)
        emit quitAsked();
    else if (stage_ == Stage::Starting)
        // Ends the nested loops running now, and makes each later one before the
        // application's own loop return at once; that loop starts afresh.
        QCoreApplication::exit(0);
}

} // namespace process

#include "moc_QuitSignals.cpp"
