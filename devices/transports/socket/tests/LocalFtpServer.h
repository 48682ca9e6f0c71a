#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QString>

// A real FTP server (pyftpdlib) in a process of its own, standing for a player
// box's: one user whose home folder is the box's "/". Start it inside the
// network namespace it is to serve; port 0 takes a free one. With takesBytesPerSecond
// above 0 it takes uploads no faster than that.
class LocalFtpServer {
public:
    LocalFtpServer(const QHostAddress& address, quint16 port, const QString& user, const QString& password,
                   const QString& home, int takesBytesPerSecond = 0);
    ~LocalFtpServer();

    // Whether it listens; then port() is its port.
    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString error() const { return m_error; }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
