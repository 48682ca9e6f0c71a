/*
 * Drives the cluster window on a real hub with boxes made up by the tests. The fixture's open puts
 * the boxes in the manager's list, gives the socket link a fake uploader and hands the screens to
 * the window. A test then starts a send with setupLoadPath, moves it on with pollSending, and
 * reads the table, the buttons and the recorded jobs. Password prompts are answered by a handler
 * set before the click that raises them. The hub is one shared instance, so the fixture destroys
 * it after each test. The last test covers the FTP login settings without the hub.
 */
#include "CentralHub.h"
#include "ClusterManagement.h"

#include "FakeFtpUploads.h"
#include "MediaCrate.h"
#include "ModalAnswer.h"
#include "PassWordCheck.h"
#include "PlayerBoxFtpLogin.h"
#include "RecordingDialogs.h"
#include "SocketLink.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QPointer>
#include <QProgressBar>
#include <QSettings>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// Positions in the window's table, counted from 0; the full row expected in the table test shows
// the address at 2 and the state at 6.
enum { kColumnIp = 2, kColumnState = 6 };

// A box at 127.0.0.lastByte whose name and MAC text carry the same number, so an expectation can
// tell boxes apart by it.
PlayerBoxInfo boxOf(const QString& screen, int lastByte, bool proved = true)
{
    PlayerBoxInfo box;
    box.Pmac_addr = QStringLiteral("MAC-%1").arg(lastByte);
    box.PplayerName = QStringLiteral("box %1").arg(lastByte);
    box.PscreenName = screen;
    const uint8_t wired[4] = {127, 0, 0, uint8_t(lastByte)};
    std::copy(std::begin(wired), std::end(wired), std::begin(box.Pip_addr));
    box.utf8Text = QStringLiteral("linked");
    box.Pscreen_width = 128;
    box.Pscreen_height = 64;
    box.Ppassword = QStringLiteral("90906161");
    // A password counts as proved when the locally kept one equals the box's own; "other" makes
    // the two differ.
    box.PlocalPwd = proved ? box.Ppassword : QStringLiteral("other");
    box.extraText = QStringLiteral("1.3.0");
    return box;
}

// The window as it is when no link to the boxes is there to upload through.
class ClusterManagementWithoutLink : public ClusterManagement {
protected:
    SocketLink* link() const override { return nullptr; }
};

} // namespace

// The dialog on the hub with no box on any network: boxes are put in the
// manager's list as a search would, uploads go to a fake.
class ClusterManagementTest : public ::testing::Test {
protected:
    // The documents folder is set before the hub is first asked for, which keeps the test's files
    // in the temporary folder. The hub starts in the sending-card mode so that the window's switch
    // to player boxes, and the way back, can be seen.
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub::instance()->setDialogs(&dialogs);
        CentralHub::instance()->setWorkingMode(WorkingSendingCard, CommSerialDirect);
    }
    void TearDown() override
    {
        // The window works through the hub, so it has to go while the hub still exists.
        dialog.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    MediaCrate* manager() const { return CentralHub::instance()->getMediaCrateManager(); }

    // A dialog over these boxes and screens, its uploads in uploads.
    template <typename Window = ClusterManagement>
    void open(const QList<PlayerBoxInfo>& boxes, const QStringList& screens)
    {
        dialog = std::make_unique<Window>();
        auto* list = new QList<SendCardInfo*>;
        for (const PlayerBoxInfo& box : boxes) {
            auto* card = new SendCardInfo;
            card->playerBox = box;
            list->append(card);
        }
        manager()->setSendCardList(list, false);
        auto fake = std::make_unique<FakeFtpUploads>();
        // The raw pointer is taken before ownership moves to the link. Another call to open
        // replaces the fake, and this pointer with it, so a reference to an earlier fake's jobs
        // must not be kept.
        uploads = fake.get();
        CentralHub::instance()->getSocketLink()->setFtpUploads(std::move(fake));
        QList<ClusterScreenInfo> infos;
        for (const QString& screen : screens)
            infos.append({screen, 0, 0, 0});
        // Comes last, with the boxes already in the manager's list: the tests read the filled
        // table right after this call.
        dialog->setScreenList(infos);
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return dialog->findChild<Widget*>(QLatin1String(name));
    }
    QList<bool> checks() const
    {
        QList<bool> out;
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>())
            out << box->isChecked();
        return out;
    }
    // The cell must exist: item returns null for a row or column outside the table, and this does
    // not check for it.
    QString cell(int row, int column) const { return dialog->table()->item(row, column)->text(); }
    QStringList states() const
    {
        QStringList out;
        for (int row = 0; row < dialog->table()->rowCount(); ++row)
            out << cell(row, kColumnState);
        return out;
    }
    // No test creates this folder; the tests compare the path as text in the jobs the fake
    // records.
    QString project() const { return documents.path() + "/project"; }

    QTemporaryDir documents;
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<ClusterManagement> dialog;
    FakeFtpUploads* uploads = nullptr;
};

TEST_F(ClusterManagementTest, WorksOnPlayerBoxesAndShowsOneBoxPerScreen)
{
    // A local window that hides the fixture's member of the same name, which stays empty in this
    // test.
    ClusterManagement dialog;
    EXPECT_EQ(dialog.savedWorkingMode(), WorkingSendingCard);
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingPlayerBox);

    const QList<ClusterScreenInfo> screens{{"Front", 1, 0, 0}, {"Side", 2, 64, 32}};
    dialog.setScreenList(screens);
    // Giving the same screens again must replace the check boxes, not add to them: two are
    // expected below, not four.
    dialog.setScreenList(screens);
    EXPECT_EQ(dialog.screenList(), screens);
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1]->text(), "Side");

    dialog.close();
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingSendingCard);
}

TEST_F(ClusterManagementTest, TheStoredMaskChecksItsScreensOrAllAndTheChoiceIsStored)
{
    // Bit 0 belongs to the first screen: 5 is 1 + 4, so the first and third are checked. A mask of
    // 0 checks all three instead of none.
    const struct {
        int mask;
        QList<bool> checked;
    } cases[] = {{5, {true, false, true}}, {0, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // Stored before the window opens, because the check boxes take their first state from it.
        CentralHub::instance()->getMediaCrateManager()->setPlayerBoxScreens(c.mask);
        open({}, {"S1", "S2", "S3"});
        EXPECT_EQ(checks(), c.checked);
    }
    // The last case left all three checked. Without clearing, checking the third again would
    // change nothing; after clearing, it alone gives 1 << 2 = 4.
    child<QPushButton>("btnClear")->click();
    dialog->findChildren<QCheckBox*>().at(2)->setChecked(true);
    EXPECT_EQ(manager()->getPlayerBoxScreens(), 4);
    EXPECT_EQ(dialog->screenMask(), 4);
}

TEST_F(ClusterManagementTest, TheTableListsTheBoxesOfTheCheckedScreensAtTheAddressTheyAreReachedAt)
{
    PlayerBoxInfo wireless = boxOf("S2", 6);
    wireless.ipType = 1;
    const uint8_t second[4] = {127, 0, 9, 7};
    std::copy(std::begin(second), std::end(second), std::begin(wireless.ipAddr2));
    open({boxOf("S1", 5), wireless, boxOf("S3", 8), boxOf("S1", 9)}, {"S1", "S2", "S3"});

    // The boxes go in as 5, 6, 8, 9 and are listed as 5, 9, 6, 8, because both boxes of S1 come
    // before those of S2 and S3.
    ASSERT_EQ(dialog->table()->rowCount(), 4);
    const QStringList first{"S1", "box 5", "127.0.0.5", "linked", "128", "64", "Wait", "1.3.0"};
    for (int column = 0; column < first.size(); ++column)
        EXPECT_EQ(cell(0, column), first.at(column));
    EXPECT_EQ(cell(1, kColumnIp), "127.0.0.9"); // the screens' order, then the list's
    EXPECT_EQ(cell(2, kColumnIp), "127.0.9.7");

    // Unchecking S1 takes away its two rows and leaves one each for S2 and S3.
    dialog->findChildren<QCheckBox*>().at(0)->setChecked(false);
    ASSERT_EQ(dialog->table()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "S2");
    EXPECT_EQ(cell(1, 0), "S3");
}

TEST_F(ClusterManagementTest, EachStepStartsOneUploadAndTellsItsRowAmongTheRows)
{
    // A single box needs no "1/1", so the count label is hidden then; with four boxes it reads
    // "1/4".
    const struct {
        int rows;
        bool countShown;
    } cases[] = {{1, false}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        QList<PlayerBoxInfo> boxes;
        for (int i = 0; i < c.rows; ++i)
            boxes << boxOf("S1", 10 + i);
        open(boxes, {"S1"});
        dialog->setupLoadPath(project());

        EXPECT_EQ(states().at(0), "Sending");
        EXPECT_TRUE(dialog->isSending());
        // isHidden is used because the window is never shown here: isVisible would be false for
        // its children whatever their own setting.
        EXPECT_FALSE(child<QWidget>("widget_progress")->isHidden());
        EXPECT_FALSE(child<QPushButton>("btnSend")->isEnabled());
        EXPECT_FALSE(child<QPushButton>("btnExport")->isEnabled());
        EXPECT_EQ(!child<QLabel>("labProgress")->isHidden(), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(child<QLabel>("labProgress")->text(), QString("1/%1").arg(c.rows));
        }
        // One job even with four rows: boxes are served one after another, and the later ones wait
        // until a poll finds the current upload over.
        ASSERT_EQ(uploads->jobs.size(), 1);
        const FtpJob& job = uploads->jobs.at(0);
        EXPECT_EQ(job.local, project() + "/S1/KVLEDData_1");
        EXPECT_TRUE(job.folder);
        EXPECT_EQ(job.remoteFolder, "/root/project");
        EXPECT_EQ(job.host, "127.0.0.10");
        EXPECT_EQ(job.user, "root");
    }
}

TEST_F(ClusterManagementTest, AScreenNameLeadingOutOfTheProjectMakesItsRowErrorAndSendsNothing)
{
    // "../x" joined to the project folder would lead to a folder beside it. The row is refused
    // within setupLoadPath, which goes straight on to the next box, so no poll is needed to see
    // "Sending".
    open({boxOf("../x", 5), boxOf("S1", 6)}, {"../x", "S1"});
    dialog->setupLoadPath(project());

    EXPECT_EQ(states(), QStringList({"Error", "Sending"}));
    ASSERT_EQ(uploads->jobs.size(), 1);
    EXPECT_EQ(uploads->jobs.at(0).local, project() + "/S1/KVLEDData_1");
}

TEST_F(ClusterManagementTest, TheSpeedIsTheLastSecondsBytesAndTheBarFitsLargeProjects)
{
    open({boxOf("S1", 5)}, {"S1"});
    dialog->setupLoadPath(project());
    // 6 GiB does not fit in a 32-bit int, which is what QProgressBar counts in, so the window has
    // to scale the values before setting them.
    uploads->totalBytes = 6LL << 30;
    const struct {
        qint64 lastSecond;
        // The part after the dot is the remainder in the next smaller unit, not a decimal
        // fraction: 1572864 bytes are 1 MiB and 512 KiB, shown as 1.512, and 1500 is 1024 + 476,
        // shown as 1.476. No bytes give an empty label.
        const char* shown;
    } cases[] = {{1572864, "1.512MB/S"}, {1500, "1.476KB/S"}, {900, "900B/S"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The fake's total keeps growing, and each poll must show only what was added since the
        // one before.
        uploads->sentBytes += c.lastSecond;
        dialog->pollSending();
        EXPECT_EQ(child<QLabel>("labSpeed")->text(), c.shown);
    }

    uploads->sentBytes = 3LL << 30;
    dialog->pollSending();
    const QProgressBar* bar = child<QProgressBar>("progressBar");
    EXPECT_GT(bar->maximum(), 0);
    // 3 of 6 GiB is exactly half. The test checks the proportion, leaving the window free to
    // choose its maximum.
    EXPECT_EQ(bar->value() * 2, bar->maximum());
}

TEST_F(ClusterManagementTest, AnEmptyProjectFolderIsRefusedWithAWarningAndFreesSendAndExport)
{
    open({boxOf("S1", 5)}, {"S1"});
    // The first call starts a send, so the refused second call has a hidden progress area and two
    // enabled buttons to bring back, and a stored path that it must leave alone.
    dialog->setupLoadPath(project());
    dialog->setupLoadPath("");

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).title, "hint");
    EXPECT_EQ(dialogs.shown.at(0).text, "The contents you sent is null!");
    EXPECT_EQ(dialog->loadPath(), project());
    EXPECT_TRUE(child<QWidget>("widget_progress")->isHidden());
    EXPECT_TRUE(child<QPushButton>("btnSend")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnExport")->isEnabled());
}

TEST_F(ClusterManagementTest, SendAsksForEachUnprovedPasswordAndGoesOnWhenOneBoxIsUsable)
{
    PlayerBoxInfo unproved = boxOf("S1", 6, false);
    unproved.Ppassword = QStringLiteral("hall-box");
    open({boxOf("S1", 5), unproved}, {"S1", "S2"});
    QSignalSpy sent(dialog.get(), &ClusterManagement::signalSendData);

    QStringList shownTexts;
    // The answer is arranged before the click, because the prompt runs inside it and click returns
    // only once the prompt is gone.
    answerNextModal<PassWordCheck>([&shownTexts](PassWordCheck* check) {
        for (const QLabel* label : check->findChildren<QLabel*>())
            shownTexts << label->text();
        check->cancelButton()->click();
    });
    child<QPushButton>("btnSend")->click();
    EXPECT_TRUE(shownTexts.contains("box 6")) << "the box asked for is named";
    ASSERT_EQ(sent.size(), 1) << "the proved box is enough";
    // Matches the mask of both checked screens, 1 + 2, although S2 has no box.
    EXPECT_EQ(sent.at(0).at(0).toInt(), 3);
    // A cancelled prompt leaves the local password as it was, so the next send asks for this box
    // again.
    EXPECT_EQ(manager()->getSendCardList()->at(1)->playerBox.PlocalPwd, QStringLiteral("other"));

    answerNextModal<PassWordCheck>([](PassWordCheck* check) {
        check->passwordEdit()->setText(QStringLiteral("hall-box"));
        check->okButton()->click();
    });
    child<QPushButton>("btnSend")->click();
    EXPECT_EQ(sent.size(), 2);
    // The right password is kept as the local one, which makes the box proved from then on.
    EXPECT_EQ(manager()->getSendCardList()->at(1)->playerBox.PlocalPwd, QStringLiteral("hall-box"));
    dialog->setupLoadPath(project());
    EXPECT_EQ(states().at(1), "Wait") << "proved now: its turn comes after the first";
}

TEST_F(ClusterManagementTest, SendWithOnlyUnprovedBoxesRefusedSendsNothing)
{
    open({boxOf("S1", 5, false)}, {"S1"});
    QSignalSpy sent(dialog.get(), &ClusterManagement::signalSendData);
    answerNextModal<PassWordCheck>([](PassWordCheck* check) { check->cancelButton()->click(); });
    child<QPushButton>("btnSend")->click();
    EXPECT_TRUE(sent.isEmpty());
}

// A new cluster request from the player replaces the window while it still asks for
// a password: the prompt returns first, then the window goes, sending nothing.
TEST_F(ClusterManagementTest, AWindowRetiredDuringAPasswordPromptGoesOnlyAfterThePromptReturns)
{
    open({boxOf("S1", 5, false)}, {"S1"});
    QSignalSpy sent(dialog.get(), &ClusterManagement::signalSendData);
    // retire leads to the window's deletion, so the unique_ptr must give it up first. The QPointer
    // turns null when the window is destroyed, which makes that moment visible.
    const QPointer<ClusterManagement> window = dialog.release();
    answerNextModal<PassWordCheck>([&window](PassWordCheck* check) {
        window->retire();
        // Runs waiting deletions at once: a window that queued its own deletion inside retire
        // would vanish here, under its prompt.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window.isNull()) << "still under its prompt";
        // The right password, so the missing signal below comes from the retirement and not from a
        // refused box.
        check->passwordEdit()->setText(QStringLiteral("90906161"));
        check->okButton()->click();
    });
    window->findChild<QPushButton*>(QStringLiteral("btnSend"))->click();
    EXPECT_TRUE(sent.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// A box whose login is refused, a box whose screen folder is missing, a box whose
// password is not proved: each is marked with its reason, the next box still gets
// its turn, and the send ends with one message naming all three.
TEST_F(ClusterManagementTest, AFailedUploadMarksItsBoxTheSendGoesOnAndItsEndNamesEveryBoxMissed)
{
    open({boxOf("S1", 10), boxOf("S1", 11), boxOf("S1", 12, false)}, {"S1"});
    dialog->setupLoadPath(project());
    ASSERT_EQ(uploads->jobs.size(), 1);
    // A failure reported by the fake. The same poll marks the row, keeps the text as its tooltip
    // and starts the next box.
    uploads->current = {0, 0, 67, QStringLiteral("Login denied (a.bin)")};
    dialog->pollSending();
    // The third box still reads "Wait": its unproved password is looked at only when its turn
    // comes.
    EXPECT_EQ(states(), QStringList({"Error", "Sending", "Wait"}));
    ASSERT_EQ(uploads->jobs.size(), 2);
    EXPECT_EQ(uploads->jobs.at(1).host, "127.0.0.11");
    EXPECT_EQ(dialog->table()->item(0, kColumnState)->toolTip(), "Login denied (a.bin)");

    // After this failure the third box gets its turn and fails without an upload, which is why
    // there are still two jobs and the send ends in the same poll.
    uploads->current = {0, 0, 26, QStringLiteral("no folder /p/S1/KVLEDData_1")};
    dialog->pollSending();
    EXPECT_EQ(states(), QStringList({"Error", "Error", "Error"}));
    EXPECT_EQ(uploads->jobs.size(), 2);
    EXPECT_FALSE(dialog->isSending()) << "the send ends";
    EXPECT_TRUE(child<QPushButton>("btnSend")->isEnabled());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "told after the send's tick, not inside it";

    // The message is queued, so the event loop has to run before it can be read.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1) << "one account";
    const QString account = dialogs.shown.at(0).text;
    for (const char* missed : {"127.0.0.10 (box 10): Login denied (a.bin)",
                               "127.0.0.11 (box 11): no folder /p/S1/KVLEDData_1",
                               "127.0.0.12 (box 12): its password is not proved"})
        EXPECT_TRUE(account.contains(QLatin1String(missed))) << account.toStdString();
    // A second round of events shows that the account is not given twice.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.shown.size(), 1);
}

// No link to upload through: no box can get its project, so each box's step ends
// with the reason at once and the send ends, its account naming every box.
TEST_F(ClusterManagementTest, WithNoLinkToTheBoxesEachBoxIsMissedAndTheSendEndsAtOnce)
{
    open<ClusterManagementWithoutLink>({boxOf("S1", 10), boxOf("S1", 11)}, {"S1"});
    dialog->setupLoadPath(project());

    EXPECT_EQ(states(), QStringList({"Error", "Error"}));
    // The hub's own link still holds the fake, so an upload started past the window's link would
    // be recorded here.
    EXPECT_TRUE(uploads->jobs.isEmpty());
    EXPECT_EQ(dialog->table()->item(1, kColumnState)->toolTip(), "there is no link to the player boxes");
    EXPECT_FALSE(dialog->isSending()) << "nothing is left to follow";
    EXPECT_TRUE(child<QWidget>("widget_progress")->isHidden());
    EXPECT_TRUE(child<QPushButton>("btnSend")->isEnabled());

    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1) << "one account";
    const QString account = dialogs.shown.at(0).text;
    for (const char* missed : {"127.0.0.10 (box 10): there is no link to the player boxes",
                               "127.0.0.11 (box 11): there is no link to the player boxes"})
        EXPECT_TRUE(account.contains(QLatin1String(missed))) << account.toStdString();
}

// However the window goes, the hub returns to the mode it found: closed, escaped, or
// replaced by the player's next cluster request (then the next window finds it too).
TEST_F(ClusterManagementTest, TheWorkingModeFoundComesBackHoweverTheWindowGoes)
{
    const std::function<void(ClusterManagement&)> ways[] = {
        [](ClusterManagement& window) { window.close(); },
        [](ClusterManagement& window) { window.reject(); },
        [](ClusterManagement& window) { window.retire(); },
    };
    for (const auto& leave : ways) {
        // A mode other than the one the window sets; otherwise a window that never restored
        // anything would pass.
        CentralHub::instance()->setWorkingMode(WorkingPlayerBoxW1, CommNetwork);
        auto* window = new ClusterManagement;
        window->show();
        EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingPlayerBox);
        leave(*window);
        EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingPlayerBoxW1);
        // The hub and the crate manager each report a mode, and both have to be back.
        EXPECT_EQ(CentralHub::instance()->getMediaCrateManager()->currWorkingMode(), WorkingPlayerBoxW1);
        ClusterManagement next;
        // Had the first window left its own mode behind, the next one would save WorkingPlayerBox
        // and later restore that.
        EXPECT_EQ(next.savedWorkingMode(), WorkingPlayerBoxW1);
        next.close();
        // Deleting a QObject also drops the events posted to it, so a deletion queued by retire
        // cannot strike a second time.
        delete window;
    }
}

TEST(PlayerBoxFtpLoginTest, TheLoginIsASettingWhosePasswordKeepsTheFileItsOwnersAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + "/QuenmarV5.conf";
    QSettings settings(path, QSettings::IniFormat);
    // Nothing has been stored yet, so both values are the built-in defaults.
    const PlayerBoxFtpLogin defaults = PlayerBoxFtpLogin::fromSettings(settings);
    EXPECT_EQ(defaults.user, "root");
    EXPECT_EQ(defaults.password, "quvrin586");

    settings.setValue("playerBoxFtp/user", "admin");
    settings.setValue("playerBoxFtp/password", "hall-7");
    // sync writes the values to disk, so that chmod has a file to work on.
    settings.sync();
    // Makes the file readable by others on purpose: the 0600 at the end can then only come from
    // fromSettings narrowing it.
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0644), 0);
    const PlayerBoxFtpLogin set = PlayerBoxFtpLogin::fromSettings(settings);
    EXPECT_EQ(set.user, "admin");
    EXPECT_EQ(set.password, "hall-7");
    struct stat info {};
    ASSERT_EQ(stat(path.toLocal8Bit().constData(), &info), 0);
    // The mask 0777 leaves out the file-type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}
