/*
 * Runs the backup server on a small program in a temporary folder and checks what reaches the
 * backup folder. The fixture builds a display device, an act and its content; the tests add
 * materials that carry only a record, call backup and compare the files by name and content. The
 * server is a single shared instance, so the fixture points it at its own manager and failed list
 * and releases it after each test. The last test needs no program and calls the copy functions
 * directly.
 */
#include "BackupServer.h"

#include "TempFolder.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/MaterialKind.h"
#include "playback/tests/PlaybackFixture.h"
#include "project/ProgramFile.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/TableData.h"
#include "records/WebData.h"
#include "system/DisplayDeviceManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A material of one kind that only carries its record.
template <typename D>
class RecordOnly : public MaterialKind<D> {
public:
    // The base class depends on the template parameter, so data() is found only through this->.
    explicit RecordOnly(int kind) { this->data().itemtype = kind; }
};

class BackupServerTest : public ::testing::Test {
protected:
    // The manager must be initialised before it can create the device. The failed list is moved
    // into the temporary folder, so that a run leaves nothing outside it.
    BackupServerTest() : engine(clock)
    {
        manager.init(&root, &engine);
        window = manager.createDisplayDevice(nullptr)->createAct(false)->createActContent();
        server()->setManager(&manager);
        server()->setFailedListPath(path(QStringLiteral("falidedPath.txt")));
    }
    // The server holds a pointer to the manager, so it is released before the manager is cleared,
    // and the engine is shut down last.
    ~BackupServerTest() override
    {
        BackupServer::release();
        manager.clear();
        engine.shutdown();
    }

    static BackupServer* server() { return BackupServer::instance(); }
    QString path(const QString& relative) const { return folder.path(relative); }
    void write(const QString& relative, const QByteArray& content) const { folder.write(relative, content); }
    QByteArray read(const QString& file) const { return folder.read(file); }

    // The file need not exist: only its path goes into the record, which lets a test name a
    // missing picture.
    void addImage(const QString& file)
    {
        auto* image = new RecordOnly<ImageData>(11);
        image->data().path = file.toStdString();
        window->addMaterial(image);
    }

    void addTable(int kind, const std::vector<std::string>& pictures)
    {
        auto* table = new RecordOnly<TableData>(kind);
        table->data().imgList = pictures;
        window->addMaterial(table);
    }

    std::string backupEntries() const { return folder.entries(QStringLiteral("backup")); }

    TempFolder folder;
    TestRoot root;
    ManualClock clock;
    MessageEngine engine;
    DisplayDeviceManager manager;
    ActContent* window = nullptr;
};

// Prepares sources, files already in the backup and a stale failed list, so that one run shows
// copying, keeping and skipping together.
TEST_F(BackupServerTest, WritesTheProgramAndCopiesEachMediaByName)
{
    write(QStringLiteral("media/a.png"), "picture");
    // Has the same file name as the first image, so both aim at backup/a.png; the first one copied
    // stays and "another picture" never arrives.
    write(QStringLiteral("other/a.png"), "another picture");
    write(QStringLiteral("media/v.mp4"), "new video");
    write(QStringLiteral("media/pics/p1.png"), "p1");
    write(QStringLiteral("media/pics/sub/p2.png"), "p2");
    // Already in the backup under the names of media to be copied; the checks below expect the old
    // contents to survive.
    write(QStringLiteral("backup/v.mp4"), "old video");
    write(QStringLiteral("backup/pics/p1.png"), "old p1");
    write(QStringLiteral("falidedPath.txt"), "stale\n");

    addImage(path(QStringLiteral("media/a.png")));
    addImage(path(QStringLiteral("other/a.png")));
    auto* video = new RecordOnly<MediaData>(21);
    video->data().widgetdisplaypath = path(QStringLiteral("media/v.mp4")).toStdString();
    window->addMaterial(video);
    // The table names only p1.png, yet pics/sub/p2.png is expected too: the picture's whole folder
    // is copied with its subfolders, and files already there are kept.
    addTable(17, {path(QStringLiteral("media/pics/p1.png")).toStdString()});
    // Nothing from these.
    addTable(16, {});
    auto* web = new RecordOnly<WebData>(29);
    web->data().url = path(QStringLiteral("media/a.png")).toStdString();
    window->addMaterial(web);
    window->addMaterial(new RecordOnly<MediaData>(40));
    // No such file exists; the checks expect neither a copy nor an entry among the failed paths.
    addImage(path(QStringLiteral("gone.png")));

    server()->backup(path(QStringLiteral("backup")));

    EXPECT_EQ(backupEntries(), "a.png,backuped.kvpro,pics,v.mp4");
    EXPECT_EQ(read(path(QStringLiteral("backup/a.png"))), "picture");
    EXPECT_EQ(read(path(QStringLiteral("backup/v.mp4"))), "old video");
    EXPECT_EQ(read(path(QStringLiteral("backup/pics/p1.png"))), "old p1");
    EXPECT_EQ(read(path(QStringLiteral("backup/pics/sub/p2.png"))), "p2");
    // The line "stale" from before the run must be gone: the list tells of the latest backup only.
    EXPECT_EQ(read(path(QStringLiteral("falidedPath.txt"))), "");
    EXPECT_TRUE(server()->failedPaths().isEmpty());

    // Saving the unchanged program once more gives the bytes that the archive must equal.
    ASSERT_EQ(ProgramFile(manager, manager.commandTimer(), engine).save(path(QStringLiteral("saved.kvpro"))), 0);
    EXPECT_EQ(read(path(QStringLiteral("backup/backuped.kvpro"))), read(path(QStringLiteral("saved.kvpro"))));
}

TEST_F(BackupServerTest, AReadOnlyArchiveIsReplaced)
{
    write(QStringLiteral("backup/backuped.kvpro"), "old");
    // Without the write permission an ordinary user cannot simply open the old archive for
    // writing, so the backup has to get past the mode to replace it.
    QFile::setPermissions(path(QStringLiteral("backup/backuped.kvpro")), QFile::ReadOwner);
    server()->backup(path(QStringLiteral("backup")));
    EXPECT_NE(read(path(QStringLiteral("backup/backuped.kvpro"))).toStdString(), "old");
}

// Another user's link at the archive's name leads to a read-only file of the
// user's: the backup neither writes nor changes its mode through the link.
TEST_F(BackupServerTest, AnotherUsersLinkAtTheArchiveIsNotWrittenNorChangedThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link of another user";
    constexpr uid_t kOtherUser = 65534;
    write(QStringLiteral("victim.kvpro"), "old");
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("victim.kvpro")), QFile::ReadOwner));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("backup"))));
    const QString archive = path(QStringLiteral("backup/backuped.kvpro"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("victim.kvpro")), archive));
    // lchown changes the owner of the link itself; chown would follow it and give away the victim
    // file instead.
    ASSERT_EQ(::lchown(QFile::encodeName(archive).constData(), kOtherUser, kOtherUser), 0);

    server()->backup(path(QStringLiteral("backup")));
    EXPECT_EQ(read(path(QStringLiteral("victim.kvpro"))), "old");
    // The mode is checked as well as the content, since making a read-only archive writable
    // through the link would change the victim's permissions even if no byte were written.
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("victim.kvpro"))) & QFile::WriteOwner, 0);
    EXPECT_TRUE(QFileInfo(archive).isSymLink());
}

TEST_F(BackupServerTest, NothingWithoutAManagerOrAFolder)
{
    // First a manager without a folder, then a folder without a manager; either lack must end the
    // backup before it creates the folder or the failed list.
    server()->backup(QString());
    server()->setManager(nullptr);
    server()->backup(path(QStringLiteral("backup")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("backup"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("falidedPath.txt"))));
}

TEST(BackupCopyTest, CopyFileKeepsAnExistingTargetAndLeavesNoTemporaryFileOnFailure)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("t.bin"));
    EXPECT_FALSE(BackupServer::copyFile(QString(), target));
    EXPECT_FALSE(BackupServer::copyFile(dir.filePath(QStringLiteral("missing")), target));
    // Neither failed copy may leave a file behind, be it the target or a partial one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QFile source(dir.filePath(QStringLiteral("s.bin")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(QByteArray(5000, 's'));
    source.close();
    // The source is read-only but the copy must be writable by its owner, so the source's mode is
    // not simply carried over.
    QFile::setPermissions(source.fileName(), QFile::ReadOwner);
    ASSERT_TRUE(BackupServer::copyFile(source.fileName(), target));
    EXPECT_EQ(QFileInfo(target).size(), 5000);
    EXPECT_TRUE(QFile::permissions(target) & QFile::WriteOwner);
    // The same missing source failed above. Now it succeeds because the target exists, so an
    // existing target counts as done whatever the source.
    EXPECT_TRUE(BackupServer::copyFile(dir.filePath(QStringLiteral("missing")), target));
    EXPECT_FALSE(BackupServer::copyDir(dir.filePath(QStringLiteral("missing")), target, true));
}

} // namespace
