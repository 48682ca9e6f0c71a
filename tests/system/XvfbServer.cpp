/*
 * Runs Xvfb as a child process, reads the display number it prints and keeps either the display's
 * name or an error. A failed start thus leaves an object with an empty display, and the destructor
 * stops whatever still runs.
 */
#include "XvfbServer.h"
#include "WaitUntil.h"

#include <QDeadlineTimer>

namespace {

const int kStartWaitMs = hangDeadlineMs();

} // namespace

XvfbServer::XvfbServer(int width, int height, const QStringList& extra)
{
    // The display number comes on standard output once the server is ready.
    server_.start(QStringLiteral("Xvfb"), QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                      QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                      QStringLiteral("-screen"), QStringLiteral("0"),
                                                      QStringLiteral("%1x%2x24").arg(width).arg(height)}
                                              + extra);
    if (!server_.waitForStarted(kStartWaitMs)) {
        error_ = QStringLiteral("Xvfb does not start: ") + server_.errorString();
        return;
    }
    QByteArray number;
    const QDeadlineTimer deadline(kStartWaitMs);
    // The number may come in pieces, so only the newline shows it is whole: "9" could still become
    // "99". A server that ends early leaves the loop before the deadline.
    while (!number.endsWith('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
        if (server_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            number += server_.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        error_ = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(server_.readAllStandardError());
        return;
    }
    // "99\n" becomes ":99".
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

XvfbServer::~XvfbServer()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    // A server that outlasts the polite request is killed, then waited for again so that it has
    // ended before its QProcess goes.
    if (!server_.waitForFinished(5000))
        server_.kill();
    server_.waitForFinished(5000);
}

QProcessEnvironment XvfbServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces a DISPLAY inherited from the test's own environment.
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}
