/*
 * Checks which files CurlFtpUploads delivers and what it reports on the way. The tests write files
 * below one temporary folder, start a job, poll its state until it has arrived or failed, and
 * compare what lies in the other temporary folder, the server's home. Waiting goes through
 * QTest::qWaitFor, which keeps events running meanwhile and relies on the application object that
 * SetUp ensures.
 */
#include "CurlFtpUploads.h"
#include "LocalFtpServer.h"
#include "MessageLog.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

const int kUploadDeadlineMs = hangDeadlineMs();
const QString kUser = QStringLiteral("root");
const QString kPassword = QStringLiteral("box-secret-7");

// A file that cannot be opened reads as a marker text, so a missing file does not pass for an
// empty one in a comparison.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A folder that could not be made shows up as a failed open, so the result of mkpath needs no
// check of its own.
bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Neighbouring bytes differ by 7 modulo 256, so seed 3 gives 3, 10, 17 and so on, repeating after
// 256 bytes. Content that is cut or shifted by less than that no longer matches.
QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Through the raw pointer: an index per byte checks for sharing each time, which
    // made the slow box's 32 MB take most of a run under ThreadSanitizer.
    char* data = bytes.data();
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i * 7);
    return bytes;
}

} // namespace

// Uploads over loopback to a real FTP server whose home stands for the box's "/".
class FtpUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(box.isValid() && local.isValid());
        // Port 0 leaves the choice of a free port to the system, so the client can be made only
        // once the server listens and its port is known.
        server = std::make_unique<LocalFtpServer>(QHostAddress::LocalHost, 0, kUser, kPassword, box.path());
        ASSERT_TRUE(server->isListening()) << server->error().toStdString();
        uploads = std::make_unique<CurlFtpUploads>(server->port());
    }

    FtpJob job(const QString& path, bool folder, const QString& remote, const QString& password = kPassword) const
    {
        return {path, folder, remote, QStringLiteral("127.0.0.1"), kUser, password};
    }
    // Waits until the job has ended one way or the other.
    FtpConnectState waitForEnd() const
    {
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        // After a timeout the caller still gets the last state to compare.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                const FtpConnectState state = uploads->state();
                return state.uploading == 2 || state.error != 0;
            },
            kUploadDeadlineMs));
        return uploads->state();
    }

    // Members are destroyed in reverse order: the client ends first, then the server, and the
    // folders are removed last, when neither uses them.
    QTemporaryDir box;
    QTemporaryDir local;
    std::unique_ptr<LocalFtpServer> server;
    std::unique_ptr<CurlFtpUploads> uploads;
};

TEST_F(FtpUploadTest, AFolderArrivesWholeWithItsSubfoldersAndNothingThatIsNoRegularFile)
{
    const QString project = local.path() + "/S1/KVLEDData_1";
    const QByteArray big = pattern(300 * 1024, 3);
    ASSERT_TRUE(write(project + "/program.xml", "<program/>"));
    ASSERT_TRUE(write(project + "/media/clip one.mp4", big));
    ASSERT_TRUE(write(project + "/.hidden", "h"));
    ASSERT_TRUE(write(local.path() + "/outside/secret.txt", "not part of the project"));
    // Both links lead outside the project, one to a file and one to a folder, so following either
    // would bring foreign content to the box.
    ASSERT_TRUE(QFile::link(local.path() + "/outside/secret.txt", project + "/linked.txt"));
    ASSERT_TRUE(QFile::link(local.path() + "/outside", project + "/linkedFolder"));
    // Opening a pipe for reading normally blocks until someone writes to it, so an uploader that
    // tried would hang instead of merely sending too much.
    ASSERT_EQ(mkfifo((project + "/pipe").toLocal8Bit().constData(), 0600), 0);

    uploads->start(job(project, true, "/root/project"));
    const FtpConnectState state = waitForEnd();

    EXPECT_EQ(state.connected, 1);
    EXPECT_EQ(state.uploading, 2);
    EXPECT_EQ(state.error, 0);
    // The folder itself is recreated below the remote folder, under its own name, rather than only
    // its contents.
    const QString arrived = box.path() + "/root/project/KVLEDData_1";
    EXPECT_EQ(bytesOf(arrived + "/program.xml"), "<program/>");
    EXPECT_EQ(bytesOf(arrived + "/media/clip one.mp4"), big);
    EXPECT_EQ(bytesOf(arrived + "/.hidden"), "h");
    EXPECT_FALSE(QFileInfo::exists(arrived + "/linked.txt"));
    EXPECT_FALSE(QFileInfo::exists(arrived + "/linkedFolder"));
    EXPECT_FALSE(QFileInfo::exists(arrived + "/pipe"));
    // Starting at -1 keeps a count that was never written from passing for a real one.
    qint64 sent = -1;
    qint64 total = -1;
    uploads->progress(&sent, &total);
    // The program file's 10 bytes, the clip's 307200 and the hidden file's 1 make 307211; the
    // links and the pipe add nothing to the total.
    EXPECT_EQ(total, 10 + big.size() + 1);
    EXPECT_EQ(sent, total);

    // Finished stays until the next job or an abort.
    EXPECT_EQ(uploads->state().uploading, 2);
    uploads->abortAll();
    EXPECT_EQ(uploads->state().connected, 0);
    EXPECT_EQ(uploads->state().uploading, 0);
    uploads->progress(&sent, &total);
    EXPECT_EQ(total, 0);
}

// The name holds a space and a '#'. In a URL an unescaped '#' starts the fragment, which would cut
// the remote name short, so the arrival under the full name shows that it was escaped.
TEST_F(FtpUploadTest, AFileLandsInItsFolderUnderItsOwnName)
{
    const QByteArray image = pattern(4096, 11);
    ASSERT_TRUE(write(local.path() + "/dir with space/KV-W1-APP #2.tar", image));
    uploads->start(job(local.path() + "/dir with space/KV-W1-APP #2.tar", false, "/root"));
    EXPECT_EQ(waitForEnd().uploading, 2);
    EXPECT_EQ(bytesOf(box.path() + "/root/KV-W1-APP #2.tar"), image);
}

TEST_F(FtpUploadTest, FailuresSetTheErrorAndNeverFinish)
{
    ASSERT_TRUE(write(local.path() + "/S1/KVLEDData_1/a.bin", "abc"));
    struct Case {
        const char* what;
        FtpJob job;
        // What the reason says, for the operator.
        QString reason;
    };
    // The last case is spelled out field by field because job() fixes the host to the loopback
    // address.
    const Case cases[] = {
        {"wrong password", job(local.path() + "/S1/KVLEDData_1", true, "/root/project", "wrong-pass-9"),
         QStringLiteral("Login denied")},
        {"missing folder", job(local.path() + "/S2/KVLEDData_1", true, "/root/project"),
         QStringLiteral("no folder ") + local.path() + "/S2/KVLEDData_1"},
        {"a host that is no address",
         {local.path() + "/S1/KVLEDData_1", true, "/root/project", "box.local", kUser, kPassword},
         QStringLiteral("\"box.local\" is no IPv4 address")},
    };
    MessageLog log;
    // One client runs all the cases in turn, so each start must also clear the error before it;
    // otherwise waitForEnd would return at once with the previous reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uploads->start(c.job);
        const FtpConnectState state = waitForEnd();
        EXPECT_NE(state.error, 0);
        EXPECT_NE(state.uploading, 2);
        EXPECT_TRUE(state.reason.contains(c.reason)) << state.reason.toStdString();
        EXPECT_FALSE(state.reason.contains(kPassword));
    }
    EXPECT_FALSE(QFileInfo::exists(box.path() + "/root/project/KVLEDData_1/a.bin"));
    // The first job carries the wrong password and the others the right one, so the log is
    // searched for both.
    EXPECT_FALSE(log.mentions("wrong-pass-9"));
    EXPECT_FALSE(log.mentions(kPassword));
}

// A box that takes an upload a few kilobytes a second: fast enough for the client
// never to give it up, far too slow for this project to arrive before a hang is
// caught. Ending the job, by an abort, a new job or the end of the uploads, must not
// wait for the upload: a wait would hang here, whatever the machine's pace.
TEST_F(FtpUploadTest, AJobOnASlowBoxEndsWithoutWaitingForTheUpload)
{
    const QString project = local.path() + "/S1/KVLEDData_1";
    ASSERT_TRUE(write(project + "/media/clip.mp4", pattern(32 << 20, 5)));
    ASSERT_TRUE(write(local.path() + "/S2/small.bin", "abc"));
    // At 4096 bytes a second the 33554432 bytes of the clip would take 8192 seconds, more than two
    // hours.
    const int kSlowBytesPerSecond = 4096;
    LocalFtpServer slow(QHostAddress::LocalHost, 0, kUser, kPassword, box.path(), kSlowBytesPerSecond);
    ASSERT_TRUE(slow.isListening()) << slow.error().toStdString();
    const auto uploading = [&] {
        auto uploads = std::make_unique<CurlFtpUploads>(slow.port());
        uploads->start(job(project, true, "/root/project"));
        // Bytes must have been sent before the client is handed out, so that the job is ended in
        // mid-transfer and not before it began.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                qint64 sent = 0;
                uploads->progress(&sent, nullptr);
                return sent > 0;
            },
            kUploadDeadlineMs))
            << "the upload did not start";
        return uploads;
    };

    std::unique_ptr<CurlFtpUploads> stuck = uploading();
    stuck->abortAll();
    EXPECT_EQ(stuck->state().uploading, 0);
    // The aborted client must take a new job; its 3 bytes arrive quickly even at this pace.
    stuck->start(job(local.path() + "/S2/small.bin", false, "/root"));
    // waitForEnd polls the fixture's own client, so this one needs its own condition.
    const auto ended = [&] {
        const FtpConnectState state = stuck->state();
        return state.uploading == 2 || state.error != 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(ended, kUploadDeadlineMs));
    EXPECT_EQ(stuck->state().uploading, 2) << "the new job did not arrive, error " << stuck->state().error;
    EXPECT_EQ(bytesOf(box.path() + "/root/small.bin"), "abc");

    stuck = uploading();
    // Destroys the client while its upload is still running; the test passes this point only if
    // the destructor returns.
    stuck.reset();
}
