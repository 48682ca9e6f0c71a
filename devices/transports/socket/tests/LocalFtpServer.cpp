#include "LocalFtpServer.h"

namespace {

constexpr int kStartMs = 15000;

} // namespace

LocalFtpServer::LocalFtpServer(const QHostAddress& address, quint16 port, const QString& user,
                               const QString& password, const QString& home)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral(ORVEXA_SYSTEM_PYTHON), {QStringLiteral(ORVEXA_FTP_SERVER_SCRIPT), address.toString(),
                                                QString::number(port), user, password, home});
    if (!m_process.waitForStarted(kStartMs)) {
        m_error = m_process.errorString();
        return;
    }
    while (!m_process.canReadLine() && m_process.waitForReadyRead(kStartMs)) {
    }
    const QByteArray line = m_process.readLine().trimmed();
    m_port = quint16(line.toUInt());
    if (m_port == 0)
        m_error = QString::fromLocal8Bit(line + m_process.readAllStandardError());
}

LocalFtpServer::~LocalFtpServer()
{
    m_process.kill();
    m_process.waitForFinished();
}
