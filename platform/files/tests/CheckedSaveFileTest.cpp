/*
 * Saves byte patterns through CheckedSaveFile and reads back what the folder then holds: the
 * content, the mode, the names left over and the error told. The FullDisk tests run on a small
 * file system whose free space is set by a filler file, and put the same failures to a save made
 * in one call and to one streamed in pieces. The other tests use a temporary folder of their own
 * and step in between open() and commit(), where the new content is still in a hidden temporary.
 * Folder listings include hidden files, as a temporary left behind would go unseen otherwise.
 */
#include "CheckedSaveFile.h"

#include "SmallFileSystem.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {

// Seeds 'a' and 'A' give bytes 32 apart at the same index, so an earlier file overwritten even in
// part no longer compares equal. The values run through 61 steps, 'A' (65) up to '}' (125), and
// hold no line break that QIODevice::Text could change.
QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i % 61);
    return bytes;
}

// Writes through the device in small pieces, as a stream writer does.
bool writeInPieces(const QString& path, const QByteArray& bytes, QString* error)
{
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    // The result of each write is not looked at: a disk that fills up midway has to come out of
    // commit() and errorString(). 12000 bytes go in as 120 pieces; mid() cuts the last one short
    // where the size is no multiple of 100.
    for (int at = 0; at < bytes.size(); at += 100)
        file.device().write(bytes.mid(at, 100));
    const bool written = file.commit();
    *error = file.errorString();
    return written;
}

// Gives the save in one call the same signature as writeInPieces, so that both fit Writer and run
// through the same cases.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    return CheckedSaveFile::write(path, bytes, error);
}

using Writer = bool (*)(const QString&, const QByteArray&, QString*);

// A small file system filled up to `room` free bytes.
class FullDisk : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the tests may use the disk without
    // asking again.
    void SetUp() override
    {
        if (!disk.unavailableReason().isEmpty())
            GTEST_SKIP() << disk.unavailableReason().toStdString();
    }

    QString path(const char* name) const { return disk.filePath(QString::fromLatin1(name)); }
    void fillLeaving(qint64 room) { ASSERT_TRUE(disk.fillLeaving(room, QStringLiteral("filler"))); }
    // Sorted by name, so that a test can compare the list with one written out: "filler" comes
    // before "project".
    QStringList names() const { return QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    SmallFileSystem disk{"256k"};
};

TEST_F(FullDisk, AFailedSaveIsReportedAndLeavesTheEarlierFileAsItWas)
{
    struct Case {
        const char* what;
        int size;  // under and over QSaveFile's 16 KB write buffer
        int room;  // bytes free when the save begins
        bool earlier;
    };
    const Case cases[] = {
        {"under the buffer, no room", 1000, 0, true},
        {"under the buffer, some room", 12000, 4096, true},
        {"over the buffer, no room", 40000, 0, true},
        {"over the buffer, some room", 40000, 8192, true},
        {"under the buffer, no earlier file", 1000, 0, false},
        {"over the buffer, no earlier file", 40000, 8192, false},
    };
    // A stream learns of the full disk at a write or only at the commit, depending on the buffer;
    // both ways have to end in the same error and the same files.
    const std::pair<const char*, Writer> writers[] = {{"whole", writeWhole}, {"in pieces", writeInPieces}};
    for (const Case& c : cases) {
        for (const auto& [how, writer] : writers) {
            const std::string label = std::string(c.what) + ", " + how;
            // The filler goes too, which gives its space back: each case begins on an empty disk.
            for (const QString& name : names())
                ASSERT_TRUE(QFile::remove(disk.filePath(name)));
            const QByteArray earlier = pattern(11345, 'a');
            if (c.earlier) {
                ASSERT_TRUE(writeFileBytes(path("project"), earlier)) << label;
            }
            // Filled only after the earlier file is written, so that the room left is what the
            // save itself meets.
            fillLeaving(c.room);

            QString error;
            EXPECT_FALSE(writer(path("project"), pattern(c.size, 'A'), &error)) << label;
            // The exact text is compared, so a later error, such as one from the clean-up, must
            // not take the place of the first.
            EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC))) << label;
            if (c.earlier) {
                EXPECT_EQ(fileBytes(path("project")), earlier) << label;
                EXPECT_EQ(names(), QStringList({"filler", "project"})) << label << ": no temporary is left";
            } else {
                EXPECT_EQ(names(), QStringList({"filler"})) << label << ": no empty or cut file is left";
            }
        }
    }
}

TEST_F(FullDisk, ASaveWithRoomReplacesTheFileWhole)
{
    ASSERT_TRUE(writeFileBytes(path("project"), pattern(20000, 'a')));
    // The earlier file stays until the rename, so the temporary needs room beside it: 40000 bytes
    // fit in the 65536 left free.
    fillLeaving(64 * 1024);
    for (const int size : {1000, 40000}) {
        const QByteArray bytes = pattern(size, 'A');
        QString error;
        EXPECT_TRUE(CheckedSaveFile::write(path("project"), bytes, &error)) << size;
        EXPECT_TRUE(error.isEmpty()) << size;
        EXPECT_EQ(fileBytes(path("project")), bytes) << size;
    }
}

TEST(CheckedSaveFileTest, AFileThatCannotBeMadeIsReportedWithWhy)
{
    QTemporaryDir folder;
    QString error;
    // The folder of the file is missing, and the last check shows that the save does not make it.
    EXPECT_FALSE(CheckedSaveFile::write(folder.filePath("missing/file"), "bytes", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
}

TEST(CheckedSaveFileTest, ACancelledSaveLeavesTheFileAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
    ASSERT_TRUE(writeFileBytes(path, "earlier"));
    CheckedSaveFile file(path);
    ASSERT_TRUE(file.open());
    file.device().write("later");
    file.cancel();
    // A commit after cancel() has to report failure, or a caller would take the dropped content
    // for saved.
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(fileBytes(path), "earlier");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"file"}));
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100600
    // becomes 0600. After a failed stat the zeroed struct gives 0.
    return status.st_mode & 07777;
}

// Read from the kernel, as a test that set it would change it for the save.
mode_t umaskNow()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The text after the six characters of "Umask:" begins with white space, which stoul
        // skips; base 8 reads 0022 as octal 022.
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    ADD_FAILURE() << "no Umask line";
    return 0;
}

// Settings may hold passwords: until the rename no other user can read them,
// and after it the file has the mode it should keep or be given.
TEST(CheckedSaveFileTest, TheTemporaryIsTheOwnersAloneAndTheSavedFileGetsItsMode)
{
    struct Case {
        const char* what;
        int earlierMode;  // of the file replaced; 0: none
        bool setPrivate;  // 0600 set through setPermissions
        mode_t expected;
    };
    // With a umask of 022 this is 0666 & ~022 = 0644.
    const mode_t newFileMode = 0666 & ~umaskNow();
    const Case cases[] = {
        {"a new file", 0, false, newFileMode},
        {"a replaced file", 0664, false, 0664},
        {"a replaced private file", 0600, false, 0600},
        {"a new file set private", 0, true, 0600},
        {"a replaced file set private", 0644, true, 0600},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath("settings.xml");
        if (c.earlierMode) {
            ASSERT_TRUE(writeFileBytes(path, "earlier")) << c.what;
            // Set by chmod, since the umask may have taken bits from the mode the file was made
            // with.
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.earlierMode), 0) << c.what;
        }
        CheckedSaveFile file(path);
        ASSERT_TRUE(file.open()) << c.what;
        if (c.setPrivate) {
            EXPECT_TRUE(file.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) << c.what;
        }
        file.device().write("password=secret");
        // Looked for before the commit, while the temporary still has its own name; that name
        // begins with a dot, so QDir::Hidden is needed to find it.
        const QStringList temporaries =
            QDir(folder.path()).entryList({QStringLiteral(".settings.xml.*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(temporaries.size(), 1) << c.what;
        EXPECT_EQ(modeOf(folder.filePath(temporaries.first())), 0600u) << c.what << ": while it is written";
        ASSERT_TRUE(file.commit()) << c.what;
        // 0664 under a umask of 022 shows that the mode comes from the replaced file: a file newly
        // made with 0666 would get 0644.
        EXPECT_EQ(modeOf(path), c.expected) << c.what;
        EXPECT_EQ(fileBytes(path), "password=secret") << c.what;
    }
}

// A file put at a name that was free when the save began is not replaced: the save
// fails naming it, and its temporary, holding what was to be saved, is removed as
// on any failure. The caller has the error and still holds the content.
TEST(CheckedSaveFileTest, AFileMadeAtAFreeNameMeanwhileIsNotReplaced)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
    CheckedSaveFile file(path);
    ASSERT_TRUE(file.open());
    file.device().write("later");
    // Made after open() and before commit(), so the name was free when the save began and is taken
    // when it ends.
    ASSERT_TRUE(writeFileBytes(path, "put there meanwhile"));
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(file.errorString().contains(path)) << file.errorString().toStdString();
    EXPECT_EQ(fileBytes(path), "put there meanwhile");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"file"}));
}

} // namespace
