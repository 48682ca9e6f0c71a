/*
 * Runs the project-sending dialog against a simulated player box in another network namespace, and
 * checks both the state column of its table and the transfer-state frames the box receives. The
 * fixture makes the box first, then the dialog, whose first search fills the table. Three tests
 * put a fake in place of the uploads and step the sending with pollSending; the last two upload to
 * a real FTP server. In the frames, 2 tells of a large transfer under way, 1 of an arrived project
 * and 0 of a transfer given up.
 */
#include "ClusterManagement.h"

#include "BoxSettingFrames.h"
#include "CentralHub.h"
#include "FakeFtpUploads.h"
#include "HubOnVethFixture.h"
#include "LocalFtpServer.h"
#include "MediaCrate.h"
#include "MessageLog.h"
#include "NetnsScope.h"
#include "SimulatedPlayerBox.h"
#include "SocketLink.h"
#include "TestFiles.h"
#include "WaitUntil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using boxframes::ftpStates;
using boxframes::kDeadlineMs;
using boxframes::kDefaultPassword;

// Long enough for a few ticks of the send timer on a loaded machine.
const int kSendingDeadlineMs = hangDeadlineMs();
const QString kFtpPassword = QStringLiteral("quvrin586");

} // namespace

// The dialog on the hub in one namespace; in the other a simulated box and,
// where a test needs one, the box's FTP server on its own address.
class ClusterManagementOnTheWire : public HubOnVethFixture {
protected:
    void SetUp() override
    {
        // ASSERT and skip return only from the function they stand in, so the base's outcome has
        // to be asked for before going on.
        HubOnVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ftpHome.isValid());
        ASSERT_NO_FATAL_FAILURE(enterHub());
    }

    void TearDown() override
    {
        // Left to the members' own destruction, these would go only after the base's TearDown. The
        // dialog goes first, while the box and server it talks to still stand.
        dialog.reset();
        box.reset();
        server.reset();
        HubOnVethFixture::TearDown();
    }

    // The box of screen "S1" answers the dialog's first search; the table then lists it.
    void openWithBox()
    {
        SimulatedPlayerBox::Identity identity;
        identity.address = bed->peerAddress();
        identity.identifier = "0123456789ABCDEF";
        identity.password = kDefaultPassword;
        identity.screenName = "S1";
        {
            // A socket belongs to the namespace its thread is in when it is made, so the box is
            // built inside this block and the dialog after it.
            NetnsScope inPeer(bed->peerNamespace());
            ASSERT_TRUE(inPeer.entered());
            box = std::make_unique<SimulatedPlayerBox>(identity);
            ASSERT_TRUE(box->isListening());
        }
        dialog = std::make_unique<ClusterManagement>();
        dialog->setScreenList({{"S1", 0, 0, 0}, {"S2", 0, 0, 0}, {"S3", 0, 0, 0}});
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->table()->rowCount() == 1; }, kDeadlineMs));
    }
    void startFtpServer(const QString& password)
    {
        // Entered before the server is made, so that it listens on the box's address and not on
        // the hub's side. A password other than the one the dialog uses makes the server refuse
        // the login.
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
        server = std::make_unique<LocalFtpServer>(bed->peerAddress(), 21, QStringLiteral("root"), password,
                                                  ftpHome.path());
        ASSERT_TRUE(server->isListening()) << server->error().toStdString();
    }
    FakeFtpUploads* fakeUploads()
    {
        auto fake = std::make_unique<FakeFtpUploads>();
        // Taken before the move: the link owns the fake from then on, and the tests steer it
        // through this pointer.
        FakeFtpUploads* raw = fake.get();
        link()->setFtpUploads(std::move(fake));
        return raw;
    }
    // A send started, its upload to the box under way with total bytes to go, followed once.
    void sendUnderway(FakeFtpUploads& uploads, qint64 total)
    {
        dialog->setupLoadPath(project());
        ASSERT_TRUE(linkedToBox());
        uploads.sentBytes = 1;
        uploads.totalBytes = total;
        dialog->pollSending();
    }
    SocketLink* link() const { return CentralHub::instance()->getSocketLink(); }
    QStringList states() const
    {
        QStringList out;
        for (int row = 0; row < dialog->table()->rowCount(); ++row)
            out << dialog->table()->item(row, 6)->text();
        return out;
    }
    // Waits until the box has this many transfer-state frames of state.
    bool boxGets(int state, int count) const
    {
        // The count must match exactly, but the wait ends as soon as it does: a surplus frame that
        // comes later goes unseen here, so tests for "once" count again at the end.
        return QTest::qWaitFor([&] { return ftpStates(box->tcpFrames, state).size() == count; }, kDeadlineMs);
    }
    // The upload's start links to the box; a fake upload ends before the link stands.
    bool linkedToBox() const
    {
        return QTest::qWaitFor(
            [this] { return link()->getTcpCnectStatus() == QAbstractSocket::ConnectedState; }, kDeadlineMs);
    }
    bool linkIdle() const
    {
        return QTest::qWaitFor([this] { return link()->getPlayerBoxSendState() == 0; }, kDeadlineMs);
    }
    QString project() const { return documents.path() + "/project"; }
    // A file of the project, its folders made.
    static bool writeBytes(const QString& path, const QByteArray& bytes)
    {
        return QDir().mkpath(QFileInfo(path).path()) && writeFileBytes(path, bytes);
    }

    QTemporaryDir ftpHome;
    std::unique_ptr<SimulatedPlayerBox> box;
    std::unique_ptr<LocalFtpServer> server;
    std::unique_ptr<ClusterManagement> dialog;
};

TEST_F(ClusterManagementOnTheWire, RowsGoSendingThenFinishAndAnUnprovedBoxIsSkippedInTheSamePass)
{
    openWithBox();
    // Two more boxes behind the same address, for screens 2 and 3; the first of them unproved.
    QList<SendCardInfo*>* list = CentralHub::instance()->getMediaCrateManager()->getSendCardList();
    for (const char* screen : {"S2", "S3"}) {
        auto* card = new SendCardInfo(*list->at(0));
        card->playerBox.PscreenName = QString::fromLatin1(screen);
        card->playerBox.Pmac_addr += QString::fromLatin1(screen);
        // The copied card's password was the right one; another makes the box of S2 unproved, the
        // case the sending has to step over.
        if (QByteArray(screen) == "S2")
            card->playerBox.PlocalPwd = QStringLiteral("not proved");
        list->append(card);
    }
    dialog->slotScreenCheckBoxChange();
    ASSERT_EQ(dialog->table()->rowCount(), 3);
    FakeFtpUploads* uploads = fakeUploads();

    dialog->setupLoadPath(project());
    EXPECT_EQ(states(), QStringList({"Sending", "Wait", "Wait"}));
    ASSERT_TRUE(linkedToBox());

    uploads->finish();
    ASSERT_TRUE(linkIdle());
    // This poll closes the first row and sends the box state 1; it starts no other upload, so the
    // rest still wait.
    dialog->pollSending();
    EXPECT_EQ(states(), QStringList({"Finish", "Wait", "Wait"}));
    ASSERT_TRUE(boxGets(1, 1));

    ASSERT_TRUE(linkIdle());
    // One pass deals with two rows: S2 fails on its password without a job, and S3 starts at once.
    // Hence two jobs for three rows.
    dialog->pollSending();
    EXPECT_EQ(states(), QStringList({"Finish", "Error", "Sending"}));
    ASSERT_EQ(uploads->jobs.size(), 2);
    EXPECT_EQ(uploads->jobs.at(1).local, project() + "/S3/KVLEDData_1");
    ASSERT_TRUE(linkedToBox());

    uploads->finish();
    ASSERT_TRUE(linkIdle());
    dialog->pollSending();
    // Two, because both finished rows stand for the one simulated box.
    ASSERT_TRUE(boxGets(1, 2));
    ASSERT_TRUE(linkIdle());
    // The poll before noticed the end of the last row; this one finds no row left and closes the
    // sending.
    dialog->pollSending();
    EXPECT_EQ(states(), QStringList({"Finish", "Error", "Finish"}));
    EXPECT_FALSE(dialog->isSending());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("btnSend")->isEnabled());
    EXPECT_EQ(uploads->current.uploading, 0) << "the uploads are closed when the sending ends";
}

TEST_F(ClusterManagementOnTheWire, ALargeProjectIsToldToTheBoxOncePerStepAndCancelTellsItsEnd)
{
    openWithBox();
    FakeFtpUploads* uploads = fakeUploads();

    // Not large: Cancel tells the box nothing.
    dialog->setupLoadPath(project());
    ASSERT_TRUE(linkedToBox());
    uploads->sentBytes = 1;
    // 10 << 20 is 10485760 bytes and still not large; the 11 << 20 used below, 11534336 bytes, is.
    uploads->totalBytes = 10LL << 20;
    dialog->pollSending();
    dialog->slotBtnCancelClicked();
    EXPECT_EQ(states(), QStringList({"Wait"}));

    dialog->setupLoadPath(project());
    ASSERT_TRUE(linkedToBox());
    uploads->totalBytes = 11LL << 20;
    dialog->pollSending();
    // A second poll with unchanged figures must not send state 2 again.
    dialog->pollSending();
    ASSERT_TRUE(boxGets(2, 1));
    ASSERT_TRUE(linkIdle());
    dialog->slotBtnCancelClicked();
    ASSERT_TRUE(boxGets(0, 1));
    // Counted after state 0 has come in: frames keep their order on the link, so a repeated state
    // 2 would be here by now.
    EXPECT_EQ(ftpStates(box->tcpFrames, 2).size(), 1);
    EXPECT_EQ(ftpStates(box->tcpFrames, 0).size(), 1) << "only the cancel after a large project tells the box";
}

// A failed upload ends the box's large transfer as Cancel does: the box is told the
// transfer is over without its project; a small one's failure tells it nothing.
TEST_F(ClusterManagementOnTheWire, AFailedLargeUploadTellsTheBoxItsTransferIsOverUnfinished)
{
    openWithBox();
    FakeFtpUploads* uploads = fakeUploads();
    // An upload that has ended in failure, as the poll sees it: a non-zero error with its reason.
    const FtpConnectState failed{0, 0, 55, QStringLiteral("Failed sending data to the peer")};

    ASSERT_NO_FATAL_FAILURE(sendUnderway(*uploads, 10LL << 20));
    uploads->current = failed;
    dialog->pollSending();
    EXPECT_EQ(states(), QStringList({"Error"}));

    ASSERT_NO_FATAL_FAILURE(sendUnderway(*uploads, 11LL << 20));
    ASSERT_TRUE(boxGets(2, 1));
    ASSERT_TRUE(linkIdle());
    uploads->current = failed;
    dialog->pollSending();
    EXPECT_EQ(states(), QStringList({"Error"}));
    EXPECT_FALSE(dialog->isSending());
    ASSERT_TRUE(boxGets(0, 1));
    EXPECT_EQ(ftpStates(box->tcpFrames, 0).size(), 1) << "only the large project's failure tells the box";
    EXPECT_TRUE(ftpStates(box->tcpFrames, 1).isEmpty()) << "never told it arrived";
}

TEST_F(ClusterManagementOnTheWire, AProjectArrivesAtTheBoxWholeAndTheBoxIsToldWhen)
{
    startFtpServer(kFtpPassword);
    openWithBox();
    // 262144 bytes of filler and three of tail, 262147 in all: a file cut short or missing its
    // last block would differ.
    const QByteArray media = QByteArray(256 * 1024, 'm') + "end";
    ASSERT_TRUE(writeBytes(project() + "/S1/KVLEDData_1/program.xml", "<program/>"));
    ASSERT_TRUE(writeBytes(project() + "/S1/KVLEDData_1/media/clip.bin", media));
    ASSERT_TRUE(writeBytes(project() + "/S2/KVLEDData_1/other.xml", "not for this box"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    // Nobody calls pollSending here: the dialog's own timer has to carry the upload to its end.
    dialog->setupLoadPath(project());
    ASSERT_TRUE(QTest::qWaitFor([this] { return states() == QStringList({"Finish"}); }, kSendingDeadlineMs));
    ASSERT_TRUE(boxGets(1, 1));
    const QByteArray told = ftpStates(box->tcpFrames, 1).at(0);
    const QDateTime at(boxframes::ftpStateDate(told), boxframes::ftpStateTime(told));
    EXPECT_GE(at, before);
    EXPECT_LE(at, QDateTime::currentDateTime().addSecs(1));

    // The screen's folder is dropped on the way: project/S1/KVLEDData_1 arrives as
    // project/KVLEDData_1 in the home of user root.
    const QString arrived = ftpHome.path() + "/root/project/KVLEDData_1";
    EXPECT_EQ(fileBytes(arrived + "/program.xml"), "<program/>");
    EXPECT_EQ(fileBytes(arrived + "/media/clip.bin"), media);
    EXPECT_FALSE(QFileInfo::exists(arrived + "/other.xml"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->isSending(); }, kSendingDeadlineMs));
}

// The box's FTP refuses the login: the box's step ends with the reason, said once,
// and the send ends; the password is never logged.
TEST_F(ClusterManagementOnTheWire, AWrongFtpPasswordEndsTheBoxsStepWithItsReasonAndIsNeverLogged)
{
    startFtpServer(QStringLiteral("the-box-changed-it"));
    MessageLog log;
    openWithBox();
    ASSERT_TRUE(writeBytes(project() + "/S1/KVLEDData_1/program.xml", "<program/>"));

    dialog->setupLoadPath(project());
    ASSERT_TRUE(QTest::qWaitFor([this] { return link()->getFtpState().error != 0; }, kSendingDeadlineMs));
    // The timer may have polled already; either way the refusal may be logged only once.
    dialog->pollSending();
    EXPECT_EQ(states(), QStringList({"Error"}));
    EXPECT_FALSE(dialog->isSending());
    EXPECT_TRUE(ftpStates(box->tcpFrames, 1).isEmpty());
    EXPECT_EQ(log.lines().filter("Login denied").size(), 1) << log.lines().join("\n").toStdString();
    // Neither the password tried nor the one the server holds may appear.
    EXPECT_FALSE(log.mentions(kFtpPassword));
    EXPECT_FALSE(log.mentions("the-box-changed-it"));
}
