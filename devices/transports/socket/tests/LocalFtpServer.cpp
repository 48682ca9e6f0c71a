/*
 * Runs the FTP server script as a child process and takes its port from the first line it prints.
 * Construction blocks until that line arrives or the wait gives up, and destruction kills the
 * process.
 */
#include "LocalFtpServer.h"

#include "WaitUntil.h"

LocalFtpServer::LocalFtpServer(const QHostAddress& address, quint16 port, const QString& user,
                               const QString& password, const QString& home, int takesBytesPerSecond)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments{QStringLiteral(ORVEXA_FTP_SERVER_SCRIPT), address.toString(), QString::number(port), user,
                          password, home};
    if (takesBytesPerSecond > 0)
        arguments << QString::number(takesBytesPerSecond);
    m_process.start(QStringLiteral(ORVEXA_SYSTEM_PYTHON), arguments);
    if (!m_process.waitForStarted(hangDeadlineMs())) {
        m_error = m_process.errorString();
        return;
    }
    while (!m_process.canReadLine() && m_process.waitForReadyRead(hangDeadlineMs())) {
    }
    const QByteArray line = m_process.readLine().trimmed();
    // Text that is no number, like the empty line left by a failed wait, gives 0, which stands for
    // not listening.
    m_port = quint16(line.toUInt());
    if (m_port == 0)
        m_error = QString::fromLocal8Bit(line + m_process.readAllStandardError());
}

LocalFtpServer::~LocalFtpServer()
{
    m_process.kill();
    m_process.waitForFinished();
}
