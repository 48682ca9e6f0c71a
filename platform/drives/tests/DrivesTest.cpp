/*
 * Checks which devices count as removable and how DriveWatch reports changes. The device checks
 * run against a sysfs tree built from files and links in a temporary folder. The watch tests feed
 * DriveWatch from FolderDrives: one calls rescan by hand, the other mounts a real tmpfs so that
 * the mount table notifier has to do it.
 */
#include "DriveWatch.h"
#include "FolderDrives.h"
#include "MountedDrives.h"

#include "TestApplication.h"
#include "TestFiles.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A sysfs block tree: sdb a removable disk with partition sdb1, sda a fixed disk with sda1.
class FakeSysfs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        disk("sda", "0");
        disk("sdb", "1");
    }

    // Only the disk's folder gets a removable file; the partition's folder lies inside it, and
    // class/block holds flat links to both. For sdb1 the lookup therefore has to follow the link
    // and go one folder up to find the 1.
    void disk(const QString& name, const QByteArray& removable)
    {
        const QString folder = root.path() + "/devices/usb/" + name;
        ASSERT_TRUE(QDir().mkpath(folder + "/" + name + "1"));
        ASSERT_TRUE(writeFileBytes(folder + "/removable", removable + "\n"));
        ASSERT_TRUE(writeFileBytes(folder + "/" + name + "1/partition", "1\n"));
        ASSERT_TRUE(QDir().mkpath(classBlock()));
        ASSERT_TRUE(QFile::link(folder, classBlock() + "/" + name));
        ASSERT_TRUE(QFile::link(folder + "/" + name + "1", classBlock() + "/" + name + "1"));
    }

    QString classBlock() const { return root.path() + "/class/block"; }

    QTemporaryDir root;
};

TEST_F(FakeSysfs, ADiskOrPartitionIsRemovableByTheDisksFlag)
{
    // sdc1 has no entry in the tree, and tmpfs and the empty name do not start with /dev/, so all
    // three come out false.
    const struct {
        QByteArray device;
        bool removable;
    } cases[] = {
        {"/dev/sdb", true},  {"/dev/sdb1", true}, {"/dev/sda", false}, {"/dev/sda1", false},
        {"/dev/sdc1", false}, {"tmpfs", false},   {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MountedDrives::isRemovableDevice(c.device, classBlock()), c.removable) << c.device.constData();
}

// Where no removable volume is mounted the loop has nothing to check and the test passes.
TEST(MountedDrivesTest, ListsOnlyReadyRemovableVolumes)
{
    // Whatever this machine has mounted: nothing from a fixed disk or a pseudo file system.
    for (const RemovableDrive& drive : MountedDrives().removableDrives()) {
        EXPECT_FALSE(drive.path.isEmpty());
        EXPECT_NE(drive.path, QStringLiteral("/"));
        EXPECT_GT(drive.totalBytes, 0);
    }
}

TEST(DriveWatchTest, ReportsArrivalAndRemovalAndKeepsTheFirstSizes)
{
    ensureApplication();
    QTemporaryDir a;
    QTemporaryDir b;
    FolderDrives folders;
    folders.insert(a.path());
    // The empty mount table path means no notifier, so signals come only from the rescan calls
    // below.
    DriveWatch watch(folders, QString());
    ASSERT_EQ(watch.drives().size(), 1) << "listed at construction";
    EXPECT_EQ(watch.drives().at(0).path, a.path());
    EXPECT_GT(watch.drives().at(0).totalBytes, 0);
    QSignalSpy arrived(&watch, &DriveWatch::driveArrived);
    QSignalSpy removed(&watch, &DriveWatch::driveRemoved);

    folders.insert(b.path());
    watch.rescan();
    // The second pass finds b known already; the count of one below shows that it sends nothing
    // more.
    watch.rescan();
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_EQ(arrived.at(0).at(0).value<RemovableDrive>().path, b.path());

    const qint64 firstFree = watch.drives().at(1).freeBytes;
    // Writes 1 MiB (1 << 20 bytes) to use up space on the volume; the stored figure has to remain
    // the one from b's arrival.
    ASSERT_TRUE(writeFileBytes(b.path() + "/fill", QByteArray(1 << 20, 'x')));
    watch.rescan();
    EXPECT_EQ(watch.drives().at(1).freeBytes, firstFree);

    folders.remove(a.path());
    watch.rescan();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).toString(), a.path());
    // With a gone, b moves from index 1 to index 0.
    ASSERT_EQ(watch.drives().size(), 1);
    EXPECT_EQ(watch.drives().at(0).path, b.path());
}

TEST(DriveWatchTest, AMountLooksAgain)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    ensureApplication();
    // A mount namespace of this test process's own, so the mount is seen nowhere else.
    ASSERT_EQ(unshare(CLONE_NEWNS), 0);
    // A new namespace can still pass mount events on to its parent; marking everything from the
    // root down as private stops that.
    ASSERT_EQ(mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    QTemporaryDir stick;
    FolderDrives folders;
    DriveWatch watch(folders);
    QSignalSpy arrived(&watch, &DriveWatch::driveArrived);
    // Added after construction and without a rescan, so the arrival can come only through the
    // mount below.
    folders.insert(stick.path());

    ASSERT_EQ(mount("stick", stick.path().toLocal8Bit().constData(), "tmpfs", 0, "size=1m"), 0);
    // The mount has already happened when wait starts running the event loop; the change stays
    // pending on the open table until the notifier is served.
    EXPECT_TRUE(arrived.wait(hangDeadlineMs()));
    // Unmounted before stick is destroyed, because a folder in use as a mount point cannot be
    // removed.
    umount(stick.path().toLocal8Bit().constData());
}
