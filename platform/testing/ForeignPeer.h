#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// A peer of another user on a local socket, for the tests of the user check (they
// run as root; the child drops to uid). The child connects to socketPath, sends
// bytes and waits for an answer; its exit code tells what the server did.
namespace ForeignPeer {

enum Outcome { kClosed = 0, kAnswered = 1, kNotConnected = 2, kNoUserChange = 3, kNoOutcome = 4 };

inline pid_t connectAs(uid_t uid, const QString& socketPath, const QByteArray& bytes)
{
    const QByteArray encoded = QFile::encodeName(socketPath);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
        ::_exit(kNoUserChange);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        ::_exit(kNotConnected);
    timeval limit{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    // The server may have closed already: no SIGPIPE for the late write.
    [[maybe_unused]] const ssize_t sent = ::send(fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
    char answer = 0;
    const ssize_t got = ::read(fd, &answer, 1);
    ::_exit(got == 0 || (got < 0 && errno == ECONNRESET) ? kClosed : kAnswered);
}

// A server of another user at socketPath: a socket bound there that listens with the
// credentials of uid (a child drops to uid for the listen and ends). Its connections
// are never accepted. The socket's descriptor, to close; -1 when it failed.
inline int listenAs(uid_t uid, const QString& socketPath)
{
    const QByteArray encoded = QFile::encodeName(socketPath);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
            ::_exit(kNoUserChange);
        ::_exit(::listen(fd, SOMAXCONN) == 0 ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits for the child of connectAs and returns its outcome.
inline int outcome(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return kNoOutcome;
    return WEXITSTATUS(status);
}

} // namespace ForeignPeer
