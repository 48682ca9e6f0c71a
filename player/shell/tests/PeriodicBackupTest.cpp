/*
 * Checks which thread runs each half of a periodic backup, and in which order. The save and the
 * copy are handed in as callbacks, the run takes place in a QThread, and the GUI thread has to
 * keep taking events so that the save can happen there. The result stays -1 until the run returns,
 * then becomes 1 or 0. Closing the backup must release a run that still waits for its save.
 */
#include "PeriodicBackup.h"

#include "TestApplication.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

// Runs one periodic backup in a thread of its own, as the backup timer does.
class BackupThread : public QThread {
public:
    explicit BackupThread(PeriodicBackup& backup) : m_backup(backup) {}
    std::atomic<int> result{-1};

protected:
    void run() override { result = m_backup.run(QStringLiteral("/backup/")) ? 1 : 0; }

private:
    PeriodicBackup& m_backup;
};

TEST(PeriodicBackupTest, TheSaveRunsOnTheGuiThreadBeforeTheBackupInItsOwn)
{
    ensureApplication();
    std::mutex mutex;
    QStringList steps;
    QThread* gui = QThread::currentThread();
    QThread* backupThread = nullptr;
    PeriodicBackup backup(
        [&] {
            std::lock_guard<std::mutex> guard(mutex);
            steps << (QThread::currentThread() == gui ? "save on GUI" : "save elsewhere");
        },
        [&](const QString& folder) {
            std::lock_guard<std::mutex> guard(mutex);
            backupThread = QThread::currentThread();
            steps << "backup " + folder;
        });
    BackupThread thread(backup);
    thread.start();
    // A plain thread.wait() here would block the GUI thread, the very one the save has to run on.
    ASSERT_TRUE(waitUntil([&] { return thread.result != -1; }));
    thread.wait();
    EXPECT_EQ(thread.result, 1);
    EXPECT_EQ(steps, QStringList({"save on GUI", "backup /backup/"}));
    EXPECT_EQ(backupThread, &thread);
}

TEST(PeriodicBackupTest, AfterCloseNoSaveIsWaitedForAndNothingIsBackedUp)
{
    ensureApplication();
    std::atomic<int> saves{0};
    std::atomic<int> backups{0};
    auto backup = std::make_unique<PeriodicBackup>([&] { ++saves; }, [&](const QString&) { ++backups; });
    BackupThread thread(*backup);
    thread.start();
    // The GUI thread does not take the save's event before it closes.
    backup->close();
    ASSERT_TRUE(thread.wait(hangDeadlineMs()));
    EXPECT_EQ(thread.result, 0);
    // The backup goes before the events are processed, so a save event still queued must neither
    // run nor reach the destroyed object.
    backup.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(backups, 0);

    PeriodicBackup closed([&] { ++saves; }, [&](const QString&) { ++backups; });
    closed.close();
    BackupThread later(closed);
    later.start();
    ASSERT_TRUE(later.wait(10000));
    EXPECT_EQ(later.result, 0);
}

} // namespace
