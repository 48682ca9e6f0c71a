#include "ConfiguratorLink.h"

#include "LinkRecords.h"
#include "LocalClient.h"
#include "LocalServer.h"
#include "LockFile.h"
#include "PeerUid.h"
#include "ProcessFunctions.h"
#include "RecordReader.h"

#include <QDebug>
#include <QLocalSocket>

ConfiguratorLink::ConfiguratorLink(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks))
{
    if (!m_hooks.isRunning)
        m_hooks.isRunning = [] { return ipc::LockFile::isHeld("QuenmarV5"); };
    if (!m_hooks.start)
        m_hooks.start = [] { process::startDetached(QStringLiteral("QuenmarV5.exe"), {process::serviceArgument()}); };
    if (!m_hooks.isService)
        m_hooks.isService = [](const process::ProcessHandle& peer) {
            return process::linkedProgram(peer, QStringLiteral("QuenmarV5.exe"), &process::runsAsService,
                                          QStringLiteral("not taken for the player's service"))
                .has_value();
        };
}

ConfiguratorLink::~ConfiguratorLink() = default;

bool ConfiguratorLink::startLocalServer()
{
    qDebug() << "Run Server ok";
    const bool listening = m_server->listenOn(QString::fromLatin1(kServerName));
    qDebug() << (listening ? "Calibrex server was Started!" : "Calibrex server was UnStarted!");
    return listening;
}

void ConfiguratorLink::startConfigurator()
{
    if (!m_server) {
        m_server = new localsocket::LocalServer(this);
        connect(m_server, &QLocalServer::newConnection, this, &ConfiguratorLink::serverNewConnectionHandler);
        startLocalServer();
    }
    m_hooks.start();
}

void ConfiguratorLink::ensureConfigurator()
{
    if (m_hooks.isRunning())
        return;
    dropServer();
    startConfigurator();
}

void ConfiguratorLink::dropServer()
{
    // Dropped by the player, not closed by the program: cleared first, so that its
    // close is not taken for the program's.
    QLocalSocket* dropped = m_socket;
    m_socket.clear();
    if (dropped)
        dropped->abort();
    if (!m_server)
        return;
    // A record of the dropped connection may be in hand further up this stack:
    // the name is freed now, the server and its connections go later.
    m_server->close();
    m_server->disconnect(this);
    m_server->deleteLater();
    m_server = nullptr;
}

bool ConfiguratorLink::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

void ConfiguratorLink::send(const QByteArray& record)
{
    if (m_socket)
        localsocket::sendRecord(*m_socket, record);
}

void ConfiguratorLink::serverNewConnectionHandler()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Held at once, while its peer is connected, so that the pid cannot yet name another process.
        process::ProcessHandle peer(localsocket::peerPid(socket->socketDescriptor()));
        const bool isService = m_hooks.isService(peer);
        if (!isService && m_serviceConnected) {
            refuseIntruder(socket);
            continue;
        }
        if (isService) {
            m_service = std::move(peer);
            m_serviceConnected = true;
        }
        take(socket);
    }
}

// Another process of the user, once the service has connected: the records are the
// service's, so it gets none and the service's link stays the target.
void ConfiguratorLink::refuseIntruder(QLocalSocket* socket)
{
    if (!m_intruderLogged)
        qWarning() << "A process that is not the configuration program connected to the player's server: closed";
    m_intruderLogged = true;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->abort();
}

void ConfiguratorLink::take(QLocalSocket* socket)
{
    m_socket = socket;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Its own log says why it ended, unless nothing could (a SIGKILL): this says when.
    // A command that finds it gone starts it again.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        if (socket == m_socket)
            qWarning() << "The configuration program closed its link";
    });
    auto* reader = new localsocket::RecordReader(socket, LinkRecords::everyCodeAs(LinkRecords::kConfiguratorSize));
    connect(reader, &localsocket::RecordReader::recordReceived, this, [this, socket](const QByteArray& record) {
        // A replaced connection may still deliver; only the current one counts.
        if (socket == m_socket)
            emit recordReceived(record);
    });
    send(LinkRecords::withValue(LinkRecords::kVersionRequest, 1));
}

#include "moc_ConfiguratorLink.cpp"
