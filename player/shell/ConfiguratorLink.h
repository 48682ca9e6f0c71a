#pragma once

#include "ProcessHandle.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QLocalSocket;
namespace localsocket {
class LocalServer;
}

// The player's end of the link to the configuration program: the server
// "LedScreenServer", the one connection the configuration program holds to it,
// and the start of that program. Commands go out only while it is connected;
// nothing is queued. Only records from that connection come out of it.
class ConfiguratorLink : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Whether the configuration program holds its presence key.
        std::function<bool()> isRunning;
        // Starts the configuration program without waiting for it.
        std::function<void()> start;
        // Whether the process of a new connection is the configuration program
        // running as the player's service.
        std::function<bool(const process::ProcessHandle&)> isService;
    };
    // Hooks left empty take the presence lock "QuenmarV5" and the program
    // "QuenmarV5.exe" with the argument "start".
    explicit ConfiguratorLink(Hooks hooks = {}, QObject* parent = nullptr);
    ~ConfiguratorLink() override;

    static constexpr const char* kServerName = "LedScreenServer";

    // Listens (making the server when there is none) and starts the program.
    void startConfigurator();
    // When the program has gone: drops the server and the connection and starts
    // again. A running program is left alone.
    void ensureConfigurator();

    bool isConnected() const;
    // One write of the whole record, flushed; lost without a connection.
    void send(const QByteArray& record);

    // The process of the latest connection that is the player's service, held
    // since it connected (its peer's process id, SO_PEERCRED); its /proc entries
    // may be closed to the player (a program given a capability). Another process
    // of the user that connects later leaves it held. Not valid before the
    // service's connection. Once it has connected, a connection of another process
    // is closed; a reconnect of the service replaces its earlier link.
    const process::ProcessHandle& service() const { return m_service; }
    // The same, handed over: the player ends its service after the link is gone.
    process::ProcessHandle takeService() { return std::move(m_service); }

signals:
    // A whole 128-byte record from the configuration program.
    void recordReceived(const QByteArray& record);

private:
    bool startLocalServer();
    void dropServer();
    void serverNewConnectionHandler();
    void refuseIntruder(QLocalSocket* socket);
    void take(QLocalSocket* socket);

    Hooks m_hooks;
    localsocket::LocalServer* m_server = nullptr;
    QPointer<QLocalSocket> m_socket;
    process::ProcessHandle m_service;
    // Once the service has connected, only it becomes the target again.
    bool m_serviceConnected = false;
    bool m_intruderLogged = false;
};
