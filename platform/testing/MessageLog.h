#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps every Qt debug, warning and error line written while it lives (and still
// passes each on), so a test can check what the program logged. One at a time.
class MessageLog {
public:
    MessageLog()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&MessageLog::note);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // Whether any line holds text.
    bool mentions(const QString& text) const { return !lines().filter(text).isEmpty(); }

private:
    static MessageLog*& current()
    {
        static MessageLog* log = nullptr;
        return log;
    }
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        MessageLog* log = current();
        if (!log)
            return;
        {
            QMutexLocker lock(&log->m_mutex);
            log->m_lines << message;
        }
        if (log->m_previous)
            log->m_previous(type, context, message);
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
