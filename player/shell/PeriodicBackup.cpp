#include "PeriodicBackup.h"

#include <QThread>

PeriodicBackup::PeriodicBackup(Save save, Backup backup, QObject* parent)
    : QObject(parent)
    , m_save(std::move(save))
    , m_backup(std::move(backup))
{
}

bool PeriodicBackup::run(const QString& folder)
{
    if (QThread::currentThread() == thread()) {
        m_save();
    } else {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_closed)
            return false;
        const unsigned ticket = ++m_savesAsked;
        // Dropped with this object when it goes before the event is handled. Asked by
        // name, so nothing of ours is built here and read on the other thread.
        QMetaObject::invokeMethod(this, "saveAsked", Qt::QueuedConnection);
        m_changed.wait(lock, [this, ticket] { return m_closed || m_savesDone >= ticket; });
        if (m_closed)
            return false;
    }
    m_backup(folder);
    return true;
}

void PeriodicBackup::saveAsked()
{
    m_save();
    std::lock_guard<std::mutex> guard(m_mutex);
    ++m_savesDone;
    m_changed.notify_all();
}

void PeriodicBackup::close()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

#include "moc_PeriodicBackup.cpp"
