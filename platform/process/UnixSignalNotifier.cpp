#include "UnixSignalNotifier.h"

#include <QSocketNotifier>

#include <array>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Write ends by signal number, read by the handler.
std::array<volatile sig_atomic_t, NSIG> writeEnds{};

// What the handler writes: one record per signal, in one write.
struct Arrival {
    qint64 senderPid;
    qint64 senderUid;
};

void onSignal(int signalNumber, siginfo_t* info, void*)
{
    const bool sentByAProcess
        = info && (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL);
    const Arrival arrival{sentByAProcess ? info->si_pid : 0, sentByAProcess ? info->si_uid : 0};
    [[maybe_unused]] const ssize_t written = ::write(writeEnds[signalNumber], &arrival, sizeof arrival);
}

} // namespace

UnixSignalNotifier::UnixSignalNotifier(int signalNumber, QObject* parent)
    : QObject(parent), signalNumber_(signalNumber)
{
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0)
        return;
    writeEnds[signalNumber] = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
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
    if (sockets_[0] < 0)
        return;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void UnixSignalNotifier::restore()
{
    if (taken_)
        ::sigaction(signalNumber_, &before_, nullptr);
    taken_ = false;
}

void UnixSignalNotifier::readPending()
{
    // Records, not a byte stream: each arrival is read whole.
    Arrival arrival{};
    bool arrived = false;
    for (Arrival next{}; ::read(sockets_[1], &next, sizeof next) == static_cast<ssize_t>(sizeof next);) {
        arrival = next;
        arrived = true;
    }
    if (arrived)
        emit activated(arrival.senderPid, arrival.senderUid);
}

#include "moc_UnixSignalNotifier.cpp"
