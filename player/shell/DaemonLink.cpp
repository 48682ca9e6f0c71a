/*
 * Keeps the player connected to the watchdog daemon over one local socket and exchanges small
 * records with it. linkDaemonWithStartSettings loads or creates the settings file and begins a
 * chain of connection tries; a failed try schedules the next through the singleShot hook, and a
 * successful one sends the settings. Records from the daemon reach handleRecord, which answers
 * heartbeats, passes on an exit order, or begins the polling that links again. m_connecting keeps
 * a single chain of tries going, and m_linked keeps a poll from linking twice.
 */
#include "DaemonLink.h"

#include "IpcFrameCodec.h"
#include "LinkRecords.h"
#include "LocalClient.h"
#include "LockFile.h"
#include "ProcessFunctions.h"
#include "RecordReader.h"
#include "StartSettingsFile.h"
#include "records/LEDGlobalData.h"

#include <QDebug>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

DaemonLink::DaemonLink(LEDGlobalData& settings, QString settingsPath, Hooks hooks, QObject* parent)
    : QObject(parent), m_settings(settings), m_settingsPath(std::move(settingsPath)), m_hooks(std::move(hooks)),
      m_socket(new QLocalSocket(this))
{
    if (!m_hooks.isRunning)
        m_hooks.isRunning = [] { return ipc::LockFile::isHeld("OrvexaDeamonV5"); };
    if (!m_hooks.start)
        m_hooks.start = [] { process::startDetached(QStringLiteral("OrvexaDeamonV5.exe"), {}); };
    if (!m_hooks.singleShot)
        m_hooks.singleShot = [this](int delayMs, std::function<void()> callback) {
            // With this as the timer's context, a pending callback is dropped when the link is
            // destroyed.
            QTimer::singleShot(delayMs, this, std::move(callback));
        };
    // The same socket object serves every reconnect, so the reader is attached once, here.
    auto* reader = new localsocket::RecordReader(m_socket, LinkRecords::everyCodeAs(LinkRecords::kDaemonShortSize));
    connect(reader, &localsocket::RecordReader::recordReceived, this, &DaemonLink::handleRecord);
}

void DaemonLink::startDaemon()
{
    if (!m_hooks.isRunning())
        m_hooks.start();
}

DaemonLink::FileProblem DaemonLink::linkDaemonWithStartSettings()
{
    FileProblem problem;
    // Tells the caller which operation an error belongs to: true for loading an existing file,
    // false for writing a missing one.
    problem.reading = QFile::exists(m_settingsPath);
    if (problem.reading)
        problem.error = StartSettingsFile::load(m_settingsPath, m_settings);
    else
        StartSettingsFile::save(m_settingsPath, m_settings, &problem.error);
    // A call during the retries only handles the file again; the running chain sends the live
    // settings as they stand once it connects.
    if (!m_connecting) {
        // Set before the first try, because that try may succeed at once and clear it.
        m_connecting = true;
        m_failedTries = 0;
        m_otherUsersServerTold = false;
        tryToConnect();
    }
    return problem;
}

// The daemon holds its lock before its server listens: a refused connection is
// tried again after a short pause, and past a bounded number of tries after a long one.
void DaemonLink::tryToConnect()
{
    const QString name = QString::fromLatin1(kServerName);
    const localsocket::Connection connection = localsocket::connectToOwnServer(*m_socket, name, kConnectWaitMs);
    if (connection == localsocket::Connection::Made) {
        m_connecting = false;
        m_linked = true;
        sendStartSettings();
        if (m_settings.CrashAutoStart)
            sendShort(LinkRecords::kPlayerStarted);
        return;
    }
    // Another user's server in the way is told once, not at every try.
    if (connection == localsocket::Connection::OtherUsersServer && !m_otherUsersServerTold) {
        m_otherUsersServerTold = true;
        localsocket::logOtherUsersServer(name);
    }
    if (++m_failedTries == 1)
        qInfo().noquote() << "the daemon does not listen on" << kServerName << "yet: tried again every"
                          << kConnectRetryMs << "ms";
    // Past the bound a daemon started later (by hand, by its autostart) is still
    // linked: tried at a slow pace for as long as the player runs.
    if (m_failedTries == kConnectTries)
        qWarning().noquote() << "the daemon did not listen on" << kServerName << "in" << kConnectTries
                             << "tries: the player runs without its watch until the daemon listens, tried every"
                             << kSlowRetryMs << "ms";
    // Failures 1 to 59 are each followed by 500 ms, 29.5 s of pauses in all; from the 60th on the
    // pause is 3000 ms.
    m_hooks.singleShot(m_failedTries < kConnectTries ? kConnectRetryMs : kSlowRetryMs, [this] { tryToConnect(); });
}

bool DaemonLink::isConnected() const
{
    return m_socket->state() == QLocalSocket::ConnectedState;
}

void DaemonLink::sendStartSettings()
{
    localsocket::sendRecord(*m_socket, LinkRecords::startSettings(m_settings));
}

void DaemonLink::sendStartSettingsIfRunning()
{
    if (m_hooks.isRunning())
        sendStartSettings();
}

void DaemonLink::sendDaemonClose()
{
    sendShort(LinkRecords::kNormalClose);
}

void DaemonLink::closeSocket()
{
    m_socket->close();
}

void DaemonLink::sendShort(quint8 code)
{
    localsocket::sendRecord(*m_socket, LinkRecords::withValue(code, 1, LinkRecords::kDaemonShortSize));
}

void DaemonLink::checkingDeamonProcess()
{
    if (!m_hooks.isRunning()) {
        // The poll renews itself only while the daemon is absent; once it runs, connection retries
        // take over.
        m_hooks.singleShot(kRecheckMs, [this] { checkingDeamonProcess(); });
        return;
    }
    if (!m_linked)
        linkDaemonWithStartSettings();
}

void DaemonLink::handleRecord(const QByteArray& record)
{
    if (IpcFrame::byteAt(record, 0) != LinkRecords::kDaemonCommand)
        return;
    switch (IpcFrame::value(record, 1)) {
    case LinkRecords::kDaemonHeartbeat:
        sendShort(LinkRecords::kHeartbeat);
        break;
    case LinkRecords::kDaemonOrdersExit:
        emit exitOrdered();
        break;
    case LinkRecords::kDaemonGoingAway:
        // Must be cleared before the poll, which otherwise takes the link as still up and does
        // nothing. The delay gives the leaving daemon time to release its lock.
        m_linked = false;
        m_hooks.singleShot(kRecheckMs, [this] { checkingDeamonProcess(); });
        break;
    default:
        break;
    }
}

#include "moc_DaemonLink.cpp"
