// A stand-in for the player `Orvexa` in the daemon's end-to-end tests, copied
// under the player's name beside the daemon. It appends "<pid> <event>" lines to
// $ORVEXA_STANDIN_LOG (when set). When $ORVEXA_STANDIN_RECORDS is set it connects
// to "DaemonServer", sends those bytes (hex), logs each frame it receives
// ("frame 100100", plus " tail" when the 125 bytes after the value are not all
// zero) and answers value 1 with a heartbeat, as the player does. SIGUSR1, and the
// daemon's exit request (value 2), close it the way the player closes: record
// 0x18, then exit code 0; the exit request only after $ORVEXA_STANDIN_CLOSE_MS
// milliseconds (when set), as the player saves first.
#include "ExitLog.h"
#include "IpcFrame.h"
#include "LocalSocketPath.h"
#include "PlayerRecords.h"
#include "RecordReader.h"
#include "UnixSignalNotifier.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

void log(const QByteArray& event)
{
    const QString path = qEnvironmentVariable("ORVEXA_STANDIN_LOG");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QByteArray::number(::getpid()) + ' ' + event + '\n');
}

void closeNormally(QLocalSocket& socket)
{
    socket.write(PlayerRecords::shortRecord(IpcFrame::kNormalClose));
    socket.waitForBytesWritten(hangDeadlineMs());
    log("closed");
    QCoreApplication::quit();
}

void onFrame(QLocalSocket& socket, const QByteArray& frame)
{
    const bool zeroTail = frame.mid(3) == QByteArray(frame.size() - 3, '\0');
    log("frame " + frame.left(3).toHex() + (zeroTail ? "" : " tail"));
    if (frame.at(2) != 0)
        return;
    if (frame.at(1) == IpcFrame::kWatching) {
        socket.write(PlayerRecords::shortRecord(IpcFrame::kHeartbeat));
        socket.flush();
    } else if (frame.at(1) == IpcFrame::kExitRequest) {
        QTimer::singleShot(qEnvironmentVariableIntValue("ORVEXA_STANDIN_CLOSE_MS"), &socket,
                           [&socket] { closeNormally(socket); });
    }
}

} // namespace

int main(int argc, char** argv)
{
    // As each of our programs, it holds its ends log in the runtime folder, which
    // makes it one of the session's.
    process::ExitLog::install(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit().constData());
    QCoreApplication app(argc, argv);
    log("started");
    if (!qEnvironmentVariableIsSet("ORVEXA_STANDIN_RECORDS"))
        return QCoreApplication::exec();

    QLocalSocket socket;
    // Ready for SIGUSR1 before the daemon can see the connection.
    UnixSignalNotifier close(SIGUSR1);
    QObject::connect(&close, &UnixSignalNotifier::activated, [&] { closeNormally(socket); });
    socket.connectToServer(localsocket::localSocketPath(QStringLiteral("DaemonServer")));
    if (!socket.waitForConnected(hangDeadlineMs())) {
        log("unconnected");
        return 1;
    }
    auto* reader = new localsocket::RecordReader(&socket, {{IpcFrame::kPlayerFrameCode, IpcFrame::kPlayerFrameSize}});
    QObject::connect(reader, &localsocket::RecordReader::recordReceived, [&](const QByteArray& frame) {
        onFrame(socket, frame);
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, [] { log("disconnected"); });
    socket.write(QByteArray::fromHex(qgetenv("ORVEXA_STANDIN_RECORDS")));
    socket.flush();

    return QCoreApplication::exec();
}
