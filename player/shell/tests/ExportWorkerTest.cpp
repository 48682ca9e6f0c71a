/*
 * Runs the drive export, folder backup and recording copy of PlayerBkPro on real files and checks
 * what lies on disk afterwards and which state was reported. The fixture builds a small project
 * with three media files in a temporary folder; a test sets target, mode, source and free space,
 * starts the worker's thread and waits for its end. Where a removal has to fail, the job runs in a
 * mount namespace of its own with an entry that cannot be deleted. The last tests check the media
 * list and the progress window without a job.
 */
#include "BackupProgressDialog.h"
#include "FolderRemoval.h"
#include "MediaSources.h"
#include "PlayerBkPro.h"
#include "TempFolder.h"
#include "TemporaryHome.h"
#include "TestApplication.h"
#include "archive/DataFolder.h"
#include "archive/ProjectFolder.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace {

// MD5 sums of the contents abc and hello, which SetUp writes into the media files. A stored media
// file is named by its sum and its suffix, so the expected names are built from these.
const QString kAbcMd5 = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
const QString kHelloMd5 = QStringLiteral("5d41402abc4b2a76b9719d911017c592");
const QString kKeepsALink = QStringLiteral("keeps a link that could not be removed, nothing is exported there!");

// A project with media on disk, a HOME of its own and a folder standing in for a drive.
class ExportWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication<QApplication>();
        QDir().mkpath(path(QStringLiteral("drive")));
        write(QStringLiteral("media/a.jpg"), "abc");
        write(QStringLiteral("media/b.png"), "abc"); // the same sum as a.jpg
        write(QStringLiteral("media/c.mp4"), "hello");
        write(QStringLiteral("proj.kvpro"), projectXml());
    }

    QString path(const QString& relative) const { return folder.path(relative); }
    void write(const QString& relative, const QByteArray& content) const { folder.write(relative, content); }
    QByteArray read(const QString& file) const { return folder.read(file); }
    std::string entries(const QString& relative) const { return folder.entries(relative); }

    // The project names its media by absolute paths into the temporary folder: two pictures with
    // equal content and one video, so three references lead to two stored files. The uid of the
    // act, one, comes back in the name of the exported program, proj.kvpro1_one.
    QByteArray projectXml() const
    {
        const auto image = [this](const char* name) {
            return "<Material_Type>11</Material_Type><ImageData><path>" + path("media/").toUtf8() + name +
                   "</path></ImageData>";
        };
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<LedFile><DisplayDeviceManager><DisplayDevice>"
               "<Act><FragmentData><uid>one</uid></FragmentData><ActContent><WindowData><uid>w1</uid></WindowData>" +
               image("a.jpg") + image("b.png") +
               "<MediaData><widgetdisplaypath>" + path("media/c.mp4").toUtf8() +
               "</widgetdisplaypath></MediaData></ActContent></Act>"
               "</DisplayDevice></DisplayDeviceManager></LedFile>\n";
    }

    // Runs the job to its end; the states it reported.
    QList<int> runJob(PlayerBkPro& worker)
    {
        QSignalSpy finished(&worker, &PlayerBkPro::signalCallBackFinish);
        worker.start();
        EXPECT_TRUE(worker.waitForJob(20000));
        // The list is read only after the job has ended. An empty result has a meaning of its own:
        // a job that refuses its target ends without reporting any state.
        QList<int> states;
        for (const QList<QVariant>& args : finished)
            states << args.at(0).value<BACKUP_STATE>();
        return states;
    }

    struct PinnedRun {
        std::string refusal; // why the mount could not be made; empty when the job ran
        QList<int> states;
        // The last text line the job sent; after a refusal it holds the reason.
        QString lastLine;
    };

    // Runs the job in a thread of a mount namespace of its own, where `pinned` is
    // bind-mounted onto itself (read-only when asked), so that removing it, or
    // anything in it, fails for real, even for root. The rest of the process
    // never sees the mount: the namespace goes with the thread.
    PinnedRun runJobWithPinnedEntry(PlayerBkPro& worker, const QString& pinned, bool readOnly)
    {
        if (geteuid() != 0)
            return {"mounting needs root", {}, {}};
        PinnedRun run;
        QSignalSpy lines(&worker, &PlayerBkPro::signalTextedit);
        // A thread of its own is needed because unshare moves only the calling thread into the new
        // namespace. Threads started from it afterwards, such as the worker's, inherit that
        // namespace. The join lets the code below read the result without a lock.
        std::thread([&] {
            const QByteArray at = pinned.toLocal8Bit();
            const auto refused = [&run](const char* what) { run.refusal = std::string(what) + ": " + std::strerror(errno); };
            if (unshare(CLONE_NEWNS) != 0)
                return refused("unshare refused");
            // Mounts can be shared between namespaces, and on many systems the root is. Without
            // making the whole tree private first, the bind mount below would spread back to the
            // rest of the system.
            if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return refused("the mounts could not be made private");
            // Binding the entry onto itself changes nothing in its content but turns it into a
            // mount point, which the kernel refuses to delete while it is mounted.
            if (mount(at.constData(), at.constData(), nullptr, MS_BIND, nullptr) != 0)
                return refused("bind mount refused");
            // The first bind call ignores the read-only flag, so a remount has to set it. A
            // refusal here does not return from the lambda, so that the unmount below still runs.
            if (readOnly && mount(at.constData(), at.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                refused("read-only remount refused");
            else
                run.states = runJob(worker); // its thread starts from here, in this namespace
            EXPECT_EQ(umount(at.constData()), 0) << std::strerror(errno);
        }).join();
        if (!lines.isEmpty())
            run.lastLine = lines.last().at(0).toString();
        return run;
    }

    // One GB of free space is far more than the few bytes of media, so space never decides the
    // result here.
    void backupToFolder(PlayerBkPro& worker)
    {
        worker.setTargetFolder(path(QStringLiteral("backup")));
        worker.setMode(PlayerBkPro::FolderBackup);
        worker.setProjectFile(path(QStringLiteral("proj.kvpro")));
        worker.setFreeGB(1.0f);
    }

    // The target is a folder inside the drive folder, not the drive itself. The list choice
    // decides that the export writes its list, as the file UpdateProject.
    void exportToDrive(PlayerBkPro& worker, float freeGB)
    {
        worker.setTargetFolder(path(QStringLiteral("drive/KVLEDDataV5")));
        worker.setMode(PlayerBkPro::UsbExport);
        worker.setProjectFile(path(QStringLiteral("proj.kvpro")));
        worker.setFreeGB(freeGB);
        worker.setListChoice(PlayerBkPro::UpdateProject);
    }

    TemporaryHome home;
    TempFolder folder;
};

TEST_F(ExportWorkerTest, UsbExportWritesProgramsMediaAndTheListFile)
{
    // The returned path is used as a plain prefix for file names, so it has to end in a slash.
    const QString backup = getBackupDirPath();
    // Leftovers from earlier runs: the old packed file must be gone after the job while the folder
    // beside it stays, and the stale file on the drive must not survive the new export.
    write(backup + QStringLiteral("backuped.kvpro"), "old");
    QDir().mkpath(backup + QStringLiteral("kept"));
    write(QStringLiteral("drive/KVLEDDataV5/stale.txt"), "old export");

    PlayerBkPro worker;
    exportToDrive(worker, 1.0f);
    EXPECT_EQ(runJob(worker), QList<int>{BackupSucceeded});

    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("backuped.kvpro")));
    EXPECT_TRUE(QFileInfo(backup + QStringLiteral("kept")).isDir());
    EXPECT_EQ(entries(QStringLiteral("drive/KVLEDDataV5")),
              "Program,Resource,UpdateProject");
    EXPECT_EQ(entries(QStringLiteral("drive/KVLEDDataV5/Program")), "proj.kvpro1_one");
    // One copy per sum.
    EXPECT_EQ(entries(QStringLiteral("drive/KVLEDDataV5/Resource")), (kHelloMd5 + ".mp4," + kAbcMd5 + ".jpg").toStdString());
    EXPECT_EQ(read(path("drive/KVLEDDataV5/Resource/" + kHelloMd5 + ".mp4")), "hello");

    const QByteArray list = read(path(QStringLiteral("drive/KVLEDDataV5/UpdateProject")));
    // The list is compared byte for byte, CRLF line ends included. The media stand in the order of
    // their sums, 5d41 before 9001, and not in the order of the project.
    EXPECT_EQ(list.toStdString(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<ProgramList>\r\n    <ProgramName>proj.kvpro1_one</ProgramName>\r\n</ProgramList>\r\n"
                    "<ResourceList>\r\n"
                    "    <ResourceName>" + kHelloMd5.toUtf8() + ".mp4</ResourceName>\r\n"
                    "    <ResourceName>" + kAbcMd5.toUtf8() + ".jpg</ResourceName>\r\n"
                    "</ResourceList>\r\n").toStdString());
}

TEST_F(ExportWorkerTest, ADrivesFolderThatLinksElsewhereIsNeitherEmptiedNorWritten)
{
    write(QStringLiteral("outside/mine.txt"), "mine");
    write(QStringLiteral("outside/sub/deep.txt"), "deep");
    // The export's own target is the link here, pointing to a folder with foreign files; emptying
    // or filling the target through it would change that folder.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("drive/KVLEDDataV5"))));
    const QString backup = getBackupDirPath();
    write(backup + QStringLiteral("backuped.kvpro"), "old");

    PlayerBkPro worker;
    exportToDrive(worker, 1.0f);
    QSignalSpy lines(&worker, &PlayerBkPro::signalTextedit);
    EXPECT_EQ(runJob(worker), QList<int>{}) << "the window stays open with the reason";
    // The steps before the drive's folder run as in any export: the packer has written.
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("backuped.kvpro")));
    EXPECT_TRUE(QFileInfo::exists(backup + QStringLiteral("proj.kvpro1_one")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().at(0).toString().endsWith(QStringLiteral("is a link, nothing is exported there!")));
    // What the main window does when an export is cancelled.
    EXPECT_FALSE(removeDirKeepingAttrFiles(worker.targetPath(), path(QStringLiteral("keep"))));

    // The nested file is checked as well as the top one, since a recursive removal could have
    // emptied the subfolder and left the rest.
    EXPECT_EQ(entries(QStringLiteral("outside")), "mine.txt,sub");
    EXPECT_EQ(read(path(QStringLiteral("outside/mine.txt"))), "mine");
    EXPECT_EQ(read(path(QStringLiteral("outside/sub/deep.txt"))), "deep");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("drive/KVLEDDataV5"))).isSymLink());
}

TEST_F(ExportWorkerTest, ALinkLeftInTheDrivesFolderByAFailedRemovalIsNotWrittenThrough)
{
    write(QStringLiteral("outside/mine.txt"), "mine");
    QDir().mkpath(path(QStringLiteral("drive/KVLEDDataV5")));
    // The link carries the name of a subfolder that the export writes to, so a job that went on
    // would put its programs into the outside folder.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("drive/KVLEDDataV5/Program"))));

    PlayerBkPro worker;
    exportToDrive(worker, 1.0f);
    // With the drive's folder mounted read-only the old content cannot be removed and the link
    // stays. The outside folder is not part of that mount and remains writable, so only the job's
    // own check for a link keeps it from being written through.
    const PinnedRun run = runJobWithPinnedEntry(worker, path(QStringLiteral("drive/KVLEDDataV5")), true);
    if (!run.refusal.empty())
        GTEST_SKIP() << run.refusal;

    EXPECT_EQ(run.states, QList<int>{}) << "the window stays open with the reason";
    EXPECT_TRUE(run.lastLine.endsWith(kKeepsALink)) << run.lastLine.toStdString();
    EXPECT_EQ(entries(QStringLiteral("outside")), "mine.txt");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("drive/KVLEDDataV5/Program"))).isSymLink());
}

TEST_F(ExportWorkerTest, TooLittleSpaceForOneMediaFileReportsTwoAndKeepsWhatWasWritten)
{
    PlayerBkPro worker;
    // With no free space even the smallest media file is too big. The program and the list are
    // written all the same and stay; only Resource ends up with nothing in it.
    exportToDrive(worker, 0.0f);
    EXPECT_EQ(runJob(worker), QList<int>{BackupNoSpace});
    EXPECT_EQ(entries(QStringLiteral("drive/KVLEDDataV5/Program")), "proj.kvpro1_one");
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("drive/KVLEDDataV5/UpdateProject"))));
    EXPECT_EQ(entries(QStringLiteral("drive/KVLEDDataV5/Resource")), "");
}

TEST_F(ExportWorkerTest, BackupIntoAFolderHoldsTheProgramDocumentAndResource)
{
    // A link left in the old target must not take the folder it points to with it.
    write(QStringLiteral("outside/keep.txt"), "mine");
    QDir().mkpath(path(QStringLiteral("backup")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("backup/link"))));

    PlayerBkPro worker;
    backupToFolder(worker);
    EXPECT_EQ(runJob(worker), QList<int>{BackupSucceeded});

    // A folder backup uses the digit 0 and no uid after the underscore, where the drive export
    // wrote proj.kvpro1_one.
    EXPECT_EQ(entries(QStringLiteral("backup")), "Resource,proj.kvpro0_,proj.kvpro0_source");
    EXPECT_EQ(entries(QStringLiteral("backup/Resource")), (kHelloMd5 + ".mp4," + kAbcMd5 + ".jpg").toStdString());
    EXPECT_EQ(read(path(QStringLiteral("outside/keep.txt"))), "mine");
}

// The backup is taken elsewhere and the project's own media are gone: every media
// path of its document still names its file, and the picture reads as before.
TEST_F(ExportWorkerTest, ABackupOpenedElsewherePlaysItsMedia)
{
    // The new picture no longer equals b.png, so this backup stores three media files. Its size of
    // 4 by 2 is the mark by which it is recognised at the end.
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path(QStringLiteral("media/a.jpg")), "PNG"));
    PlayerBkPro worker;
    backupToFolder(worker);
    ASSERT_EQ(runJob(worker), QList<int>{BackupSucceeded});
    // After the rename and the removal, an absolute path into either the old backup folder or the
    // media folder leads nowhere, so only paths resolved against the new place can work.
    ASSERT_TRUE(QDir().rename(path(QStringLiteral("backup")), path(QStringLiteral("elsewhere"))));
    ASSERT_TRUE(QDir(path(QStringLiteral("media"))).removeRecursively());

    const QByteArray document = read(QStringLiteral("elsewhere/proj.kvpro0_"));
    QXmlStreamReader xml(document);
    QStringList stored;
    while (!xml.atEnd()) {
        xml.readNext();
        // The name is looked at before readElementText, which moves the reader on to the end of
        // the element and may only be called on a start element.
        const bool media = xml.name() == QLatin1String("path") || xml.name() == QLatin1String("widgetdisplaypath");
        if (xml.isStartElement() && media)
            stored << xml.readElementText();
    }
    // Two path elements and one widgetdisplaypath are expected. Without this count an empty list
    // would let the loop below pass without checking anything.
    ASSERT_EQ(stored.size(), 3) << document.toStdString();
    // Stored paths are resolved against this folder. It is a setting outside the fixture, so it is
    // cleared at the end and later tests do not inherit it.
    setProjectFolder(path(QStringLiteral("elsewhere")));
    for (const QString& media : stored)
        EXPECT_TRUE(QFileInfo(resolveMediaPath(media)).isFile()) << media.toStdString();
    // The first stored path belongs to a.jpg. The data is PNG under a jpg name, which works
    // because the reader can tell the format from the content.
    EXPECT_EQ(QImageReader(resolveMediaPath(stored.first())).read().size(), QSize(4, 2));
    setProjectFolder(QString());
}

TEST_F(ExportWorkerTest, ABackupFolderKeepingALinkItsRemovalCouldNotTakeIsNotWrittenThrough)
{
    // The first entry cannot be deleted while something is mounted on it; the
    // removal stops there and the "Resource" link after it stays.
    write(QStringLiteral("outside/mine.txt"), "mine");
    write(QStringLiteral("backup/A-pinned.txt"), "pinned");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("backup/Resource"))));

    PlayerBkPro worker;
    backupToFolder(worker);
    // Read-only is not asked for: just the one file is pinned, and the backup folder itself stays
    // writable. That nothing is packed there is therefore the job's decision and not a failed
    // write.
    const PinnedRun run = runJobWithPinnedEntry(worker, path(QStringLiteral("backup/A-pinned.txt")), false);
    if (!run.refusal.empty())
        GTEST_SKIP() << run.refusal;

    EXPECT_EQ(run.states, QList<int>{});
    EXPECT_TRUE(run.lastLine.endsWith(kKeepsALink)) << run.lastLine.toStdString();
    EXPECT_EQ(entries(QStringLiteral("outside")), "mine.txt");
    EXPECT_EQ(entries(QStringLiteral("backup")), "A-pinned.txt,Resource") << "nothing packed there either";
}

TEST_F(ExportWorkerTest, CancelDuringACopyStopsItAndLeavesNoTemporaryFile)
{
    write(QStringLiteral("rec.bp"), QByteArray(3 * 4096, 'r'));
    PlayerBkPro worker;
    worker.setMode(PlayerBkPro::RecordingCopy);
    worker.setSourcePath(path(QStringLiteral("rec.bp")));
    worker.setTargetFile(path(QStringLiteral("drive/KV_P7.bp")));

    // The copy announces itself, then waits until the GUI thread has cancelled.
    std::promise<void> entered;
    // Two promises make the order certain: the first tells this thread that the copy has begun,
    // the second holds the worker until the cancel is in place. The future is shared because the
    // lambda captures it by value and so needs a copyable one.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    QObject::connect(
        &worker, &PlayerBkPro::signalTextedit, &worker,
        [&entered, released](const QString& line) {
            // Other lines pass without stopping. A promise can be set only once, so just one line
            // with this ending may arrive in the whole job.
            if (!line.endsWith(QStringLiteral("please wait!")))
                return;
            entered.set_value();
            released.wait();
        },
        Qt::DirectConnection);
    // Created before the start, so that no state can be missed.
    QSignalSpy finished(&worker, &PlayerBkPro::signalCallBackFinish);
    worker.start();
    // The cancel must come after the copy has announced itself and before the worker is released;
    // any other order would cancel too early or let the copy run to its end.
    entered.get_future().wait();
    worker.BackUpCancel();
    release.set_value();
    ASSERT_TRUE(worker.waitForJob(20000));

    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<BACKUP_STATE>(), BackupCancelled);
    EXPECT_EQ(entries(QStringLiteral("drive")), "");
    // Looks at the top of the temporary folder, beside the source, where a half-written temporary
    // copy must not be left.
    EXPECT_EQ(entries(QString()).find("_temp."), std::string::npos);
}

TEST_F(ExportWorkerTest, AWorkerDestroyedBeforeItsJobBeginsStopsTheJob)
{
    write(QStringLiteral("rec.bp"), QByteArray(3 * 4096, 'r'));
    auto worker = std::make_unique<PlayerBkPro>();
    worker->setMode(PlayerBkPro::RecordingCopy);
    worker->setSourcePath(path(QStringLiteral("rec.bp")));
    worker->setTargetFile(path(QStringLiteral("drive/KV_P7.bp")));
    // The job is held before it begins until the destructor has asked it to stop.
    PlayerBkPro* raw = worker.get();
    // The direct connection runs the lambda in the worker's own thread, inside the emit, so the
    // job stands still there. A queued one would not hold it at all.
    QObject::connect(
        raw, &PlayerBkPro::signalUiShow, raw,
        [raw] {
            // The deadline keeps the test from hanging for ever if the stop request does not come.
            const QDeadlineTimer limit(hangDeadlineMs());
            while (!raw->isInterruptionRequested() && !limit.hasExpired())
                QThread::yieldCurrentThread();
        },
        Qt::DirectConnection);
    worker->start();
    // The destructor runs here while the job is still being held; it has to request the stop and
    // wait for the thread, since destroying a running QThread ends the program.
    worker.reset();
    EXPECT_EQ(entries(QStringLiteral("drive")), "");
}

TEST_F(ExportWorkerTest, ACancelledJobCopiesNotEvenAnEmptyFile)
{
    write(QStringLiteral("empty.txt"), QByteArray());
    PlayerBkPro worker;
    // The cancel comes before the copy, which is called directly on this thread. An empty file has
    // no data to loop over, so a cancel noticed only between pieces of data would be missed and an
    // empty file created.
    worker.BackUpCancel();
    EXPECT_FALSE(worker.copyFileWithProgress(path(QStringLiteral("empty.txt")), path(QStringLiteral("drive/empty.txt"))));
    EXPECT_EQ(worker.state(), BackupCancelled);
    EXPECT_EQ(entries(QStringLiteral("drive")), "");
}

TEST_F(ExportWorkerTest, RecordingCopyReplacesTheDrivesCopy)
{
    write(QStringLiteral("rec.bp"), "new recording");
    write(QStringLiteral("drive/KV_P7.bp"), "old");
    PlayerBkPro worker;
    worker.setMode(PlayerBkPro::RecordingCopy);
    worker.setSourcePath(path(QStringLiteral("rec.bp")));
    worker.setTargetFile(path(QStringLiteral("drive/KV_P7.bp")));
    EXPECT_EQ(runJob(worker), QList<int>{BackupSucceeded});
    EXPECT_EQ(read(path(QStringLiteral("drive/KV_P7.bp"))), "new recording");
}

TEST_F(ExportWorkerTest, ACopyThatCannotBeDeletedCountsAsCopied)
{
    // Something under the name that no file removal takes away, even for root.
    write(QStringLiteral("rec.bp"), "new recording");
    // This makes KV_P7.bp a folder with a file in it, which removing a file by that name does not
    // delete.
    write(QStringLiteral("drive/KV_P7.bp/inside"), "old");
    PlayerBkPro worker;
    worker.setMode(PlayerBkPro::RecordingCopy);
    worker.setSourcePath(path(QStringLiteral("rec.bp")));
    worker.setTargetFile(path(QStringLiteral("drive/KV_P7.bp")));
    // Since something still lies under the target name, the copy is taken as done, the same rule
    // that CopyEdgeCases checks for an existing target.
    EXPECT_EQ(runJob(worker), QList<int>{BackupSucceeded});
    EXPECT_EQ(read(path(QStringLiteral("drive/KV_P7.bp/inside"))), "old");
}

TEST_F(ExportWorkerTest, ProgressIsSentOncePerWholePercent)
{
    // 4,096,000 bytes make 40,960 bytes for each percent, so every whole percent from 1 to 100 is
    // reached.
    write(QStringLiteral("big.bin"), QByteArray(1000 * 4096, 'b'));
    PlayerBkPro worker;
    QList<int> percents;
    QObject::connect(&worker, &PlayerBkPro::signalProgropbarValue, [&percents](int p) { percents << p; });
    ASSERT_TRUE(worker.copyFileWithProgress(path(QStringLiteral("big.bin")), path(QStringLiteral("drive/big.bin"))));
    // Exactly 100 signals, the first 1 and the last 100: a copy that sent a value for every piece
    // it wrote, or a leading 0, would not match.
    ASSERT_EQ(percents.size(), 100);
    EXPECT_EQ(percents.first(), 1);
    EXPECT_EQ(percents.last(), 100);
    EXPECT_EQ(worker.state(), BackupSucceeded);
    EXPECT_EQ(read(path(QStringLiteral("drive/big.bin"))).size(), 1000 * 4096);
}

TEST_F(ExportWorkerTest, CopyEdgeCases)
{
    PlayerBkPro worker;
    // An empty source name and a missing source both fail with the same state, and neither may
    // leave an empty target behind.
    EXPECT_FALSE(worker.copyFileWithProgress(QString(), path(QStringLiteral("drive/x"))));
    EXPECT_EQ(worker.state(), BackupCopyFailed);
    EXPECT_FALSE(worker.copyFileWithProgress(path(QStringLiteral("missing")), path(QStringLiteral("drive/x"))));
    EXPECT_EQ(worker.state(), BackupCopyFailed);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("drive/x"))));
    write(QStringLiteral("drive/there"), "kept");
    // An existing target counts as success and is left untouched, so a caller that wants it
    // replaced has to remove it first, as the recording copy does.
    EXPECT_TRUE(worker.copyFileWithProgress(path(QStringLiteral("media/a.jpg")), path(QStringLiteral("drive/there"))));
    EXPECT_EQ(worker.state(), BackupSucceeded);
    EXPECT_EQ(read(path(QStringLiteral("drive/there"))), "kept");
}

TEST(MediaSourcesTest, OnlySafeSumsAndSuffixesBecomeNames)
{
    // The sum has to be 32 lowercase hex digits: capitals, 31 digits or path parts are refused.
    // The suffix is what follows the dot in the last part of the path, so in /m/a./../../x that
    // part is x and has none, which is accepted, and in /m/a.j/g it is g. A suffix with a space,
    // as in /m/a.b c, is refused.
    struct Case {
        const char* md5;
        const char* path;
        bool accepted;
    };
    const Case cases[] = {
        {"900150983cd24fb0d6963f7d28e17f72", "/m/a.jpg", true},
        {"900150983cd24fb0d6963f7d28e17f72", "/m/noext", true},
        {"900150983cd24fb0d6963f7d28e17f72", "/m.d/noext", true},
        {"../../x", "/m/a.jpg", false},
        {"900150983CD24FB0D6963F7D28E17F72", "/m/a.jpg", false},
        {"900150983cd24fb0d6963f7d28e17f7", "/m/a.jpg", false},
        {"900150983cd24fb0d6963f7d28e17f72", "/m/a./../../x", true},
        {"900150983cd24fb0d6963f7d28e17f72", "/m/a.b c", false},
        {"900150983cd24fb0d6963f7d28e17f72", "/m/a.", true},
        {"900150983cd24fb0d6963f7d28e17f72", "/m/a.j/g", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MediaSources::isAcceptedEntry(c.md5, c.path), c.accepted) << c.md5 << " " << c.path;
    // Without a suffix the stored name still ends in a dot, and the dot in the folder name m.d is
    // not mistaken for one.
    EXPECT_EQ(MediaSources::storedName(kAbcMd5, QStringLiteral("/m.d/noext")), kAbcMd5 + ".");
}

TEST(MediaSourcesTest, ABadEntryIsSkippedAndALaterSumReplacesThePath)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("p0_source")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second entry has a bad sum and is dropped without ending the read. The third repeats the
    // first one's sum, with an unknown element ahead of it, and its path takes the place of the
    // earlier one. The md5 and path elements come in either order.
    file.write("<sources><source><path>/m/a.jpg</path><md5>" + kAbcMd5.toUtf8() + "</md5></source>"
               "<source><md5>../../x</md5><path>/m/b.jpg</path></source>"
               "<source><other>1</other><path>/m/c.png</path><md5>" + kAbcMd5.toUtf8() + "</md5></source></sources>");
    file.close();
    MediaSources sources;
    ASSERT_TRUE(sources.read(file.fileName()));
    EXPECT_EQ(sources.paths(), (QMap<QString, QString>{{kAbcMd5, QStringLiteral("/m/c.png")}}));
}

// A percent for the file on the last line rewrites that line, so 7 turns into 8 and no line is
// added. After an ordinary line, as the one telling that a.mp4 is complete, the next percent
// starts a line of its own.
TEST(BackupProgressDialogTest, TheLastProgressLineTakesTheNewPercent)
{
    ensureApplication<QApplication>();
    BackupProgressDialog dialog;
    dialog.slotTextedit(QStringLiteral("a.mp4 is a backup, please wait!"));
    dialog.slotSetTextedit(QStringLiteral("a.mp4"), 7);
    dialog.slotSetTextedit(QStringLiteral("a.mp4"), 8);
    EXPECT_EQ(dialog.textEdit()->toPlainText(), "a.mp4 is a backup, please wait!\na.mp4 is backuping 8%");
    dialog.slotTextedit(QStringLiteral("a.mp4 backup to complete!"));
    dialog.slotSetTextedit(QStringLiteral("b.mp4"), 1);
    EXPECT_TRUE(dialog.textEdit()->toPlainText().endsWith("complete!\nb.mp4 is backuping 1%"));
}

} // namespace
