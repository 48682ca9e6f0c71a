#include "UnixSignalNotifier.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket pair of each signal number, made by its first notifier and kept for
// the process's life: a handler that lands on another thread while a notifier goes
// still writes to the descriptor it read, never to a closed or reused one. The
// write end is read by the handler on whichever thread the signal lands.
struct Pairs {
    Pairs()
    {
        for (std::atomic<int>& end : writeEnds)
            end.store(-1);
        readEnds.fill(-1);
    }
    std::array<std::atomic<int>, NSIG> writeEnds;
    std::array<int, NSIG> readEnds;
} pairs;
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

// What the handler writes: one record per signal, in one write.
using Arrival = UnixSignalNotifier::Arrival;

void onSignal(int signalNumber, siginfo_t* info, void*)
{
    const bool sentByAProcess
        = info && (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL);
    const Arrival arrival{sentByAProcess ? info->si_pid : 0, sentByAProcess ? info->si_uid : 0};
    // The code it interrupted may be about to read errno: a full socket must not change it.
    const int savedErrno = errno;
    const int end = pairs.writeEnds[signalNumber].load();
    if (end >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(end, &arrival, sizeof arrival);
    }
    errno = savedErrno;
}

} // namespace

UnixSignalNotifier::UnixSignalNotifier(int signalNumber, QObject* parent)
    : QObject(parent), signalNumber_(signalNumber)
{
    if (pairs.readEnds[signalNumber] < 0) {
        int sockets[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0)
            return;
        pairs.readEnds[signalNumber] = sockets[1];
        pairs.writeEnds[signalNumber].store(sockets[0]);
    }
    readEnd_ = pairs.readEnds[signalNumber];
    // What an earlier notifier of the signal left unread is not this one's.
    for (Arrival stale{}; ::read(readEnd_, &stale, sizeof stale) > 0;) {
    }
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UnixSignalNotifier::readPending);
    struct sigaction action {};
    action.sa_sigaction = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    taken_ = ::sigaction(signalNumber, &action, &before_) == 0;
}

UnixSignalNotifier::~UnixSignalNotifier()
{
    restore();
}

void UnixSignalNotifier::restore()
{
    if (taken_)
        ::sigaction(signalNumber_, &before_, nullptr);
    taken_ = false;
}

std::optional<Arrival> UnixSignalNotifier::takeArrival()
{
    // Records, not a byte stream: each arrival is read whole.
    std::optional<Arrival> latest;
    for (Arrival next{}; readEnd_ >= 0 && ::read(readEnd_, &next, sizeof next) == static_cast<ssize_t>(sizeof next);)
        latest = next;
    return latest;
}

void UnixSignalNotifier::readPending()
{
    if (const std::optional<Arrival> arrival = takeArrival())
        emit activated(arrival->senderPid, arrival->senderUid);
}

#include "moc_UnixSignalNotifier.cpp"
