#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QThread>

#include <condition_variable>
#include <mutex>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for tests, on a thread of its own so that a
// client blocking its caller (and that caller's event loop) still gets answers.
// It answers a GET of a known request target (path and query) with its canned body,
// anything else with 404, and keeps every target it was asked for. Silent, it takes
// connections and never answers, like a service that has hung. It makes the
// process's application object when there is none yet.
class LocalHttpServer : public QThread {
public:
    LocalHttpServer();
    ~LocalHttpServer() override;

    // The port once the server listens (0 when it could not).
    quint16 port() const { return port_; }

    void setAnswer(const QString& target, const QByteArray& body, const QByteArray& contentType = "application/json");
    void setSilent(bool silent);
    QStringList targets() const;

protected:
    void run() override;

private:
    void serve(QTcpSocket* socket);
    QByteArray answerFor(const QString& target);

    mutable std::mutex mutex_;
    std::condition_variable listening_;
    bool started_ = false;
    quint16 port_ = 0;
    bool silent_ = false;
    QHash<QString, QPair<QByteArray, QByteArray>> answers_; // body and content type
    QStringList targets_;
};
