#include "LocalHttpServer.h"

#include "TestApplication.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer()
{
    ensureApplication();
    start();
    std::unique_lock<std::mutex> lock(mutex_);
    listening_.wait(lock, [this] { return started_; });
}

LocalHttpServer::~LocalHttpServer()
{
    quit();
    wait();
    // The thread is gone; taking its lock once more orders its last writes before
    // the members go, in a way ThreadSanitizer sees (it cannot see into QThread).
    std::lock_guard<std::mutex> guard(mutex_);
}

void LocalHttpServer::setAnswer(const QString& target, const QByteArray& body, const QByteArray& contentType)
{
    std::lock_guard<std::mutex> guard(mutex_);
    answers_.insert(target, {body, contentType});
}

void LocalHttpServer::setSilent(bool silent)
{
    std::lock_guard<std::mutex> guard(mutex_);
    silent_ = silent;
}

QStringList LocalHttpServer::targets() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return targets_;
}

void LocalHttpServer::run()
{
    QTcpServer server;
    const bool ok = server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            serve(socket);
    });
    {
        // Told under the lock, so the constructor cannot return (and the server be
        // destroyed) while this thread still uses the condition.
        std::lock_guard<std::mutex> guard(mutex_);
        port_ = ok ? server.serverPort() : 0;
        started_ = true;
        listening_.notify_all();
    }
    exec();
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine())
            return;
        const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
        const QString target = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
        const QByteArray reply = answerFor(target);
        if (reply.isEmpty())
            return; // silent: the connection stays open, unanswered
        socket->write(reply);
        socket->disconnectFromHost();
    });
}

QByteArray LocalHttpServer::answerFor(const QString& target)
{
    std::lock_guard<std::mutex> guard(mutex_);
    targets_ << target;
    if (silent_)
        return {};
    const auto it = answers_.constFind(target);
    const QByteArray status = it == answers_.constEnd() ? "404 Not Found" : "200 OK";
    const QByteArray body = it == answers_.constEnd() ? QByteArray() : it->first;
    const QByteArray type = it == answers_.constEnd() ? QByteArray("application/json") : it->second;
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
