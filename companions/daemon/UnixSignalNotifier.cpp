/*
 * The handler finds its socket through writeEnds, a table shared by the whole process; a
 * QSocketNotifier on the other end leads to readPending, which emits activated().
 */
#include "UnixSignalNotifier.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Write ends by signal number, read by the handler.
std::array<volatile sig_atomic_t, NSIG> writeEnds{};

void onSignal(int signalNumber)
{
    const char byte = 1;
    // The socket does not block: when it is full the byte is dropped, but the bytes already
    // waiting wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(writeEnds[signalNumber], &byte, 1);
}

} // namespace

UnixSignalNotifier::UnixSignalNotifier(int signalNumber, QObject* parent)
    : QObject(parent), signalNumber_(signalNumber)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0)
        return;
    // Set before sigaction(), or an early signal would write to descriptor 0.
    writeEnds[signalNumber] = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UnixSignalNotifier::readPending);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

UnixSignalNotifier::~UnixSignalNotifier()
{
    // Still -1 when socketpair() failed and no handler was installed. Otherwise the default action
    // comes back before the sockets close, so no later signal writes to a closed descriptor.
    if (sockets_[0] < 0)
        return;
    ::signal(signalNumber_, SIG_DFL);
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void UnixSignalNotifier::readPending()
{
    char bytes[16];
    // Reads until the non-blocking socket is empty, so signals close together may give one
    // activated().
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
    }
    emit activated();
}

#include "moc_UnixSignalNotifier.cpp"
