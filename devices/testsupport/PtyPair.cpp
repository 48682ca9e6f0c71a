/*
 * Runs one socat process that links two raw ptys at fixed paths, counting them as up only once its
 * log reports the transfer loop.
 */
#include "PtyPair.h"

#include <QDeadlineTimer>

PtyPair::PtyPair()
{
    plugIn();
}

PtyPair::~PtyPair()
{
    unplug();
}

bool PtyPair::plugIn()
{
    const QString pty = QStringLiteral("pty,raw,echo=0,link=%1");
    // socat logs to stderr while readAll() below reads stdout, so without merging the awaited line
    // would not be seen.
    m_socat.setProcessChannelMode(QProcess::MergedChannels);
    m_socat.start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"), pty.arg(hostEnd()), pty.arg(deviceEnd())});
    // socat says so on its log once both ends exist.
    QByteArray log;
    // One 10-second limit covers the whole wait: each further read gets only the time left.
    const QDeadlineTimer deadline(10000);
    while (!log.contains("starting data transfer loop") && !deadline.hasExpired()
           && m_socat.waitForReadyRead(int(deadline.remainingTime())))
        log += m_socat.readAll();
    m_up = log.contains("starting data transfer loop");
    if (!m_up)
        m_error = QStringLiteral("socat did not start: %1 %2").arg(m_socat.errorString(), QString::fromLocal8Bit(log));
    return m_up;
}

void PtyPair::unplug()
{
    m_up = false;
    if (m_socat.state() == QProcess::NotRunning)
        return;
    m_socat.terminate();
    if (!m_socat.waitForFinished(5000)) {
        m_socat.kill();
        m_socat.waitForFinished(5000);
    }
}
