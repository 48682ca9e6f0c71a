#include "QuitSignals.h"

#include "ExitLog.h"
#include "UnixSignalNotifier.h"

#include <QCoreApplication>

#include <csignal>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace process {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The one object that runs the loop, from the loop's return until it goes.
QuitSignals* exiting = nullptr;
std::optional<std::chrono::steady_clock::time_point> exitCut;

sigset_t quitSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : kQuitSignals)
        sigaddset(&set, signalNumber);
    return set;
}

bool isIgnored(int signalNumber)
{
    struct sigaction action {};
    return ::sigaction(signalNumber, nullptr, &action) == 0 && !(action.sa_flags & SA_SIGINFO)
        && action.sa_handler == SIG_IGN;
}

QString signalReason(int signalNumber, qint64 senderPid, qint64 senderUid)
{
    QString reason = QStringLiteral("signal %1 (SIG%2)").arg(signalNumber).arg(QLatin1String(sigabbrev_np(signalNumber)));
    if (senderPid != 0)
        reason += QStringLiteral(", sent by process %1 of user %2").arg(senderPid).arg(senderUid);
    return reason;
}

} // namespace

void QuitSignals::holdFromStart()
{
    const sigset_t set = quitSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool QuitSignals::waitForHeld(int waitMs)
{
    // A signal the program ignores is held too, and dropped once let through: it waits for nothing.
    sigset_t watched;
    sigemptyset(&watched);
    for (const int signalNumber : kQuitSignals) {
        if (!isIgnored(signalNumber))
            sigaddset(&watched, signalNumber);
    }
    // A signalfd only tells that one waits: polling it leaves the signal held.
    const int descriptor = ::signalfd(-1, &watched, SFD_CLOEXEC | SFD_NONBLOCK);
    if (descriptor < 0) {
        ::usleep(static_cast<useconds_t>(waitMs) * 1000);
        return false;
    }
    pollfd held{descriptor, POLLIN, 0};
    const bool waits = ::poll(&held, 1, waitMs) > 0;
    ::close(descriptor);
    return waits;
}

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    for (const int signalNumber : kQuitSignals) {
        // One ignored from the start (nohup, a job in the background) stays ignored.
        if (isIgnored(signalNumber))
            continue;
        auto* notifier = new UnixSignalNotifier(signalNumber, this);
        notifiers_.push_back(notifier);
        connect(notifier, &UnixSignalNotifier::activated, this, [this, signalNumber](qint64 pid, qint64 uid) {
            onSignal(signalNumber, pid, uid);
        });
    }
    // Held back since the start: one that came meanwhile lands now, and is taken
    // as the loops of the start or the program's own loop run.
    const sigset_t set = quitSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

QuitSignals::~QuitSignals()
{
    if (exiting == this)
        exiting = nullptr;
}

int QuitSignals::exec()
{
    // Looping from here: a signal is only ever taken inside the loop below, and one
    // taken in its first pass must be a quit of the program, not of a start-up box.
    stage_ = Stage::Looping;
    if (asked_)
        QMetaObject::invokeMethod(this, [this] { emit quitAsked(); }, Qt::QueuedConnection);
    const int code = QCoreApplication::exec();
    stage_ = Stage::Ended;
    exiting = this;
    return code;
}

std::vector<int> QuitSignals::exitDescriptors()
{
    std::vector<int> descriptors;
    if (!exiting || exitCut)
        return descriptors;
    for (const UnixSignalNotifier* notifier : exiting->notifiers_) {
        if (notifier->isTaken() && notifier->descriptor() >= 0)
            descriptors.push_back(notifier->descriptor());
    }
    return descriptors;
}

void QuitSignals::takeExitSignals()
{
    if (!exiting)
        return;
    for (UnixSignalNotifier* notifier : exiting->notifiers_) {
        if (const std::optional<UnixSignalNotifier::Arrival> arrival = notifier->takeArrival())
            cutExitWaits(signalReason(notifier->signalNumber(), arrival->senderPid, arrival->senderUid));
    }
}

void QuitSignals::cutExitWaits(const QString& reason)
{
    if (exitCut)
        return;
    exitCut = std::chrono::steady_clock::now() + std::chrono::milliseconds(kExitCutMs);
    ExitLog::ending(reason + QStringLiteral(" during its exit: it waits no longer for the programs it ends"));
}

std::optional<std::chrono::steady_clock::time_point> QuitSignals::exitWaitsEndBy()
{
    return exitCut;
}

void QuitSignals::onSignal(int signalNumber, qint64 senderPid, qint64 senderUid)
{
    // Taken by an event loop of the exit: the quit is made already.
    if (stage_ == Stage::Ended) {
        cutExitWaits(signalReason(signalNumber, senderPid, senderUid));
        return;
    }
    for (UnixSignalNotifier* notifier : notifiers_)
        notifier->restore();
    ExitLog::ending(signalReason(signalNumber, senderPid, senderUid) + QStringLiteral(": it quits as its own quit does"));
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
