#include "BackupTimer.h"
#include "ManualClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

constexpr int kBackupPeriodMs = 60000;

// Backups are counted where they run; the clock moves only when told.
class BackupTimerTest : public ::testing::Test {
protected:
    BackupTimerTest()
    {
        QObject::connect(&timer, &BackupTimer::timeout, &timer, [this] {
            ranInBackupThread = QThread::currentThread() != application_.thread();
            ++backups;
            if (rearm)
                timer.arm(kBackupPeriodMs);
        }, Qt::DirectConnection);
    }
    // Moves the clock and lets the timer look at it. The first look waits for an
    // arming still on its way to the backup thread, so that it counts from now.
    void pass(int ms)
    {
        timer.checkDue();
        clock.advance(ms);
        timer.checkDue();
    }

    int argc_ = 1;
    char name_[24] = "backup_timer_tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
    ManualClock clock;
    BackupTimer timer{clock};
    std::atomic<int> backups{0};
    std::atomic<bool> ranInBackupThread{false};
    bool rearm = false;
};

TEST_F(BackupTimerTest, TheFirstBackupComesOneIntervalAfterArmingInTheBackupThread)
{
    EXPECT_FALSE(timer.threadRunning());
    timer.arm(kBackupPeriodMs);
    EXPECT_TRUE(timer.threadRunning());
    pass(kBackupPeriodMs - 1);
    EXPECT_EQ(backups, 0);
    pass(1);
    EXPECT_EQ(backups, 1);
    EXPECT_TRUE(ranInBackupThread);
    // Single shot: nothing more without a new arming.
    pass(kBackupPeriodMs);
    EXPECT_EQ(backups, 1);
}

TEST_F(BackupTimerTest, ArmingAgainGivesOneBackupPerInterval)
{
    rearm = true;
    timer.arm(kBackupPeriodMs);
    timer.arm(kBackupPeriodMs);
    for (int minute = 1; minute <= 3; ++minute) {
        pass(kBackupPeriodMs);
        EXPECT_EQ(backups, minute);
    }
}

TEST_F(BackupTimerTest, AStoppedTimerGivesNoBackup)
{
    timer.arm(kBackupPeriodMs);
    timer.stop();
    pass(kBackupPeriodMs);
    EXPECT_EQ(backups, 0);
}

} // namespace
