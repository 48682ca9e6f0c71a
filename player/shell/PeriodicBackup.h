#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

// One periodic backup as the backup thread runs it: the project is saved first,
// on the thread this object lives in (the GUI thread, whose state the save
// changes), and then backed up in the calling thread, so that the backup holds
// the saved project. Once closed, no save is waited for and no backup runs.
class PeriodicBackup : public QObject {
    Q_OBJECT
public:
    using Save = std::function<void()>;
    using Backup = std::function<void(const QString& folder)>;

    PeriodicBackup(Save save, Backup backup, QObject* parent = nullptr);

    // Any thread; false, without a backup, when closed before the save was done.
    bool run(const QString& folder);
    // Owner's thread, before the backup thread is ended: a run waiting for the
    // save returns at once.
    void close();

private slots:
    // Queued from the backup thread: the save it waits for.
    void saveAsked();

private:
    Save m_save;
    Backup m_backup;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    unsigned m_savesAsked = 0;
    unsigned m_savesDone = 0;
};
