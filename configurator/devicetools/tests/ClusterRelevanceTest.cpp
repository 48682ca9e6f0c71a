/*
 * Exercises the dialog that sets up player boxes, with no real box answering: the network file it
 * puts on a stick, its password button, closing, layout and the image upgrade. The fixtures keep
 * the hub in a temporary documents folder and record the dialog's messages, so a test reads what
 * the user would have been told. For the upgrade, a fake replaces the link's uploads: listBox
 * fills the table, the upgrade button adds a job to the fake, and pollUpgrade turns the fake's
 * state into the bar and the label. The hub is shared by the whole process, so tear-down destroys
 * it.
 */
#include "ClusterRelevance.h"
#include "NetExternaldisk.h"
#include "NetworkConfigFile.h"

#include "CentralHub.h"
#include "FakeFtpUploads.h"
#include "FolderDrives.h"
#include "MediaCrate.h"
#include "MessageLog.h"
#include "ModalAnswer.h"
#include "RecordingDialogs.h"
#include "SocketLink.h"
#include "TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The file the dialog writes without a selected box, byte for byte.
const QByteArray kStartValues = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<!DOCTYPE led>\r\n"
                                "<led version=\"1.0\">\r\n"
                                "    <NetWorkConfig>\r\n"
                                "        <WiredState>0</WiredState>\r\n"
                                "        <LocalIp>192.168.1.4</LocalIp>\r\n"
                                "        <LocalBroad>255.255.255.0</LocalBroad>\r\n"
                                "        <LocalMask>0.0.0.0</LocalMask>\r\n"
                                "        <WiredlessState>1</WiredlessState>\r\n"
                                "        <WifiState>1</WifiState>\r\n"
                                "        <RouteConnect>0</RouteConnect>\r\n"
                                "        <PlayerboxSSID>KV-WX0</PlayerboxSSID>\r\n"
                                "        <playerboxPWD></playerboxPWD>\r\n"
                                "        <RouteSSID></RouteSSID>\r\n"
                                "        <RoutePWD></RoutePWD>\r\n"
                                "        <RouteKeyType>0</RouteKeyType>\r\n"
                                "        <AutoGetIp>0</AutoGetIp>\r\n"
                                "        <RouteIp>192.168.1.100</RouteIp>\r\n"
                                "        <RouteBroad>255.255.255.0</RouteBroad>\r\n"
                                "        <RouteMask>192.168.1.1</RouteMask>\r\n"
                                "    </NetWorkConfig>\r\n"
                                "</led>\r\n";

// Keeps files written by this process below a size while it lives; writing past it fails (EFBIG).
class FileSizeLimit {
public:
    // SIGXFSZ ends a process by default, so it is ignored first; only then does a write past the
    // limit come back as EFBIG. The signal stays ignored after the object is gone.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        // Only the soft limit is lowered: a process without privileges may raise it again up to
        // the hard limit, which the destructor relies on.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

} // namespace

// The dialog on the hub with no box answering: what does not need one.
class ClusterRelevanceWithoutBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        ASSERT_TRUE(stick.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        relevance = std::make_unique<ClusterRelevance>();
        relevance->setDialogs(dialogs);
        relevance->setDriveList(drives);
        // Inserted after the list was handed over, and removed again in one test: the dialog has
        // to see the list as it is at the moment of writing, not as it was when set.
        drives.insert(stick.path());
    }
    void TearDown() override
    {
        // The dialog goes before the hub it uses. Destroying the hub and clearing the folder gives
        // the next test a fresh start, as both are shared by the process.
        relevance.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    // "U Disk Change Network" and "Ok" in its dialog.
    void writeToStick()
    {
        // Armed before the call, because slotUSBChangeNet does not return until its modal dialog
        // is closed.
        answerNextModal<NetExternaldisk>([](NetExternaldisk* disk) { disk->slotBtnOkClicked(); });
        relevance->slotUSBChangeNet();
    }
    QString configPath() const { return stick.path() + QStringLiteral("/KVNetwork.config"); }
    // The texts of everything shown so far, oldest first; comparing the whole list also proves
    // that nothing else was said.
    QStringList texts() const
    {
        QStringList out;
        for (const auto& shown : dialogs.shown)
            out << shown.text;
        return out;
    }

    QTemporaryDir documents;
    QTemporaryDir stick;
    FolderDrives drives;
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<ClusterRelevance> relevance;
};

TEST_F(ClusterRelevanceWithoutBoxes, TheNetworkFileHoldsTheStartValuesAndReplacesAnOldOneOwnerOnly)
{
    ASSERT_TRUE(writeFileBytes(configPath(), "an older file, longer than the new one would ever be......."));
    writeToStick();

    EXPECT_EQ(fileBytes(configPath()), kStartValues);
    // The file has fields for network passwords, so nobody but its owner may read it. The mask
    // drops the file type bits from st_mode and leaves the permissions.
    struct stat info {};
    ASSERT_EQ(stat(configPath().toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("NetWorkConfig has saved to the U disk!")});
    EXPECT_EQ(QDir(stick.path()).entryList(QDir::Files), QStringList{QStringLiteral("KVNetwork.config")});
}

TEST_F(ClusterRelevanceWithoutBoxes, AFailedWriteKeepsTheOldFileAndClaimsNothing)
{
    const QByteArray old = "the file the box read last time";
    ASSERT_TRUE(writeFileBytes(configPath(), old));
    MessageLog log;
    {
        // The file's first two lines take 40 and 16 bytes, so a limit of 64 falls in the third and
        // the write cannot complete. The block lifts the limit before the checks, since it holds
        // for the whole process.
        FileSizeLimit limit(64);
        writeToStick();
    }

    EXPECT_EQ(fileBytes(configPath()), old);
    // No word of success to the user; the failure goes to the log with the file's name.
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(log.mentions(QStringLiteral("KVNetwork.config")));
    EXPECT_EQ(QDir(stick.path()).entryList(QDir::Files), QStringList{QStringLiteral("KVNetwork.config")});
}

// A stick may carry the file as a link to one of the user's files, or to nothing: the
// link itself is replaced by the file, and what it named stays as it was.
TEST_F(ClusterRelevanceWithoutBoxes, AFileThatIsALinkIsReplacedAndNotWrittenThrough)
{
    const QString users = documents.filePath(QStringLiteral(".bashrc"));
    const QByteArray mine = "the user's own file";
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to nothing" : "a link to the user's file");
        // QFile::remove takes away the link and not its target, and QFile::link does not replace
        // an existing file, so both places are emptied for each round.
        QFile::remove(configPath());
        QFile::remove(users);
        dialogs.shown.clear();
        if (!dangling) {
            ASSERT_TRUE(writeFileBytes(users, mine));
        }
        // The link leads from the stick to the user's file; in the dangling round that file was
        // not written, so it leads to nothing.
        ASSERT_TRUE(QFile::link(users, configPath()));

        writeToStick();

        // Writing through a dangling link would create the file it names, so that file has to be
        // still absent in that round.
        EXPECT_EQ(QFile::exists(users), !dangling);
        if (!dangling) {
            EXPECT_EQ(fileBytes(users), mine);
        }
        const QFileInfo written(configPath());
        // Both checks are needed: isFile follows links and would be true for a link to a file as
        // well.
        EXPECT_FALSE(written.isSymLink());
        EXPECT_TRUE(written.isFile());
        EXPECT_EQ(fileBytes(configPath()), kStartValues);
        EXPECT_EQ(texts(), QStringList{QStringLiteral("NetWorkConfig has saved to the U disk!")});
    }
}

TEST_F(ClusterRelevanceWithoutBoxes, NoDriveAsksForOneAndWritesNothing)
{
    drives.remove(stick.path());
    // Ok without a drive must leave the dialog open; Cancel then closes it, or slotUSBChangeNet
    // would never return.
    answerNextModal<NetExternaldisk>([](NetExternaldisk* disk) {
        disk->slotBtnOkClicked();
        EXPECT_TRUE(disk->isVisible()) << "the dialog stays";
        disk->slotBtnCancelClicked();
    });
    relevance->slotUSBChangeNet();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Please insert the usb flash drive!")});
    EXPECT_FALSE(QFile::exists(configPath()));
}

TEST_F(ClusterRelevanceWithoutBoxes, ChangingThePasswordOfNoBoxSaysTheListIsEmpty)
{
    relevance->slotBtnPwdClicked();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("The list is empty!")});
    EXPECT_EQ(relevance->passwordWindow(), nullptr);
}

TEST_F(ClusterRelevanceWithoutBoxes, AReloadThatFindsNoBoxLeavesNoPasswordToChange)
{
    MediaCrate* manager = CentralHub::instance()->getMediaCrateManager();
    manager->setSendCardList(new QList<SendCardInfo*>{new SendCardInfo});
    relevance->slotLoadSendCard();
    ASSERT_EQ(relevance->table()->rowCount(), 1);

    // The box answers no more.
    relevance->slotBtnLoadClicked();
    // Called by hand in place of the end of the search, with no answer come in since the load
    // began.
    relevance->slotLoadSendCard();
    bool windowOpened = false;
    // Ready in case a window does open, as its modal loop would hold up the test. QPointer turns
    // null if the timer has been deleted by then, and deleting null does nothing.
    const QPointer<QTimer> answer = answerNextModal<QDialog>(
        [&windowOpened](QDialog* window) {
            windowOpened = true;
            window->reject();
        },
        500);
    relevance->slotBtnPwdClicked();
    // Unused, it would close the next test's dialog.
    delete answer;

    EXPECT_EQ(relevance->table()->rowCount(), 0);
    EXPECT_FALSE(windowOpened);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("The list is empty!")});
}

TEST_F(ClusterRelevanceWithoutBoxes, EscapeLeavesAsClosingDoesAndTheClusterWindowLoadsAgain)
{
    for (const bool escape : {true, false}) {
        relevance->show();
        // A new spy for each round, so the count starts at zero; exactly one means the signal is
        // neither lost nor sent twice.
        QSignalSpy over(relevance.get(), &ClusterRelevance::signalRelevanceEditOver);
        if (escape)
            QTest::keyClick(relevance.get(), Qt::Key_Escape);
        else
            relevance->close();
        EXPECT_FALSE(relevance->isVisible()) << escape;
        EXPECT_EQ(over.count(), 1) << (escape ? "escape" : "close");
    }
}

// The "Wired network" group under "Advance" shows its three fields and its
// button whole, above the other advanced buttons.
TEST_F(ClusterRelevanceWithoutBoxes, TheWiredNetworkGroupHasRoomForItsFieldsAndButton)
{
    // The font decides how much room the fields need, so it is set before the dialog is made. It
    // stays set for the tests that follow.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ClusterRelevance dialog;
    dialog.setDialogs(dialogs);
    dialog.show();
    dialog.slotAdvancedClicked(QStringLiteral("Advance"));
    auto* panel = dialog.findChild<QWidget*>(QStringLiteral("widgetIP"));
    auto* group = panel->findChild<QGroupBox*>(QStringLiteral("groupBox"));
    ASSERT_TRUE(group->isVisible());
    // rect() and the children's geometry() are both in the panel's own coordinates, so they can be
    // compared directly.
    const QRect panelRect = panel->rect();
    EXPECT_TRUE(panelRect.contains(group->geometry())) << "the group inside its panel";
    for (const char* name : {"editIP", "editSubnet", "editGateway", "btnApplyIP"}) {
        auto* control = group->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        // A layout short of room squeezes a control below its size hint or pushes it over the
        // group's edge; the two checks catch one each.
        EXPECT_GE(control->height(), control->sizeHint().height()) << name << " is squashed";
        EXPECT_TRUE(group->contentsRect().contains(control->geometry())) << name << " outside its group";
    }
    // Carries the lower edge of the item last checked: each button must begin beneath the one
    // before, so the names stand in order from top to bottom.
    int below = group->geometry().bottom();
    for (const char* name : {"btnWifiManage", "btnUChangeNet", "btnupPlayerbox", "btnPw"}) {
        auto* button = panel->findChild<QWidget*>(QLatin1String(name));
        EXPECT_GE(button->height(), button->sizeHint().height()) << name;
        EXPECT_GT(button->geometry().top(), below) << name << " overlaps what is above it";
        EXPECT_TRUE(panelRect.contains(button->geometry())) << name;
        below = button->geometry().bottom();
    }
    // The link, moved below the panel, covers none of it.
    auto* link = dialog.findChild<QLabel*>(QStringLiteral("labelAdvanced"));
    EXPECT_FALSE(link->geometry().intersects(panel->geometry()));
}

// The dialog within the desktop at any font, the column beside the list whole in
// its width: with room, the advanced view shows without scrolling; on a desktop too
// low for it, the column scrolls up and down. Opening the advanced view keeps the
// dialog's size.
TEST_F(ClusterRelevanceWithoutBoxes, TheColumnBesideTheListScrollsOnlyWhereTheDesktopIsTooLow)
{
    // At 20 points the column is too tall for the test's desktop, at 9 it fits. Both rely on the
    // size of the screen the tests run on.
    const struct {
        int points;
        bool scrolls;
    } cases[] = {{20, true}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), c.points));
        ClusterRelevance dialog;
        dialog.setDialogs(dialogs);
        dialog.show();
        // Lets the layout settle before the size is taken; the same is done after opening the
        // advanced view, so the comparison is of two settled sizes.
        QApplication::processEvents();
        const QSize shown = dialog.size();
        EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(dialog.frameGeometry()));
        dialog.slotAdvancedClicked(QStringLiteral("Advance"));
        QApplication::processEvents();
        EXPECT_EQ(dialog.size(), shown);
        auto* side = dialog.findChild<QScrollArea*>();
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->verticalScrollBar()->isVisible(), c.scrolls);
        EXPECT_GE(side->viewport()->width(), side->widget()->minimumSizeHint().width()) << "the column cut";
    }
}

TEST_F(ClusterRelevanceWithoutBoxes, TheScreenListFillsTheSelector)
{
    relevance->setScreenList({{"Front", 1, 0, 0}, {"Side", 2, 64, 32}});
    // The second list replaces the first: one entry is left, not three.
    relevance->setScreenList({{"Hall", 1, 0, 0}});
    auto* screens = relevance->findChild<QComboBox*>(QStringLiteral("comboxScreen"));
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->count(), 1);
    EXPECT_EQ(screens->itemText(0), QStringLiteral("Hall"));
}

// The image upgrade of one box, its uploads going to a fake.
class ClusterRelevanceUpgrade : public ::testing::Test {
protected:
    void SetUp() override { prepare(true); }
    // On a hub with the link to the boxes and its uploads in a fake, or with no link at all.
    void prepare(bool linked)
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        // This gives the hub its link to the boxes; without it getSocketLink returns null, which
        // the test without a link relies on.
        if (linked)
            CentralHub::instance()->setWorkingMode(WorkingPlayerBox, CommNetwork);
        relevance = std::make_unique<ClusterRelevance>();
        relevance->setDialogs(dialogs);
        if (!linked)
            return;
        auto fake = std::make_unique<FakeFtpUploads>();
        uploads = fake.get();
        CentralHub::instance()->getSocketLink()->setFtpUploads(std::move(fake));
    }
    void TearDown() override
    {
        relevance.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    // One proved box of this version, loaded and selected.
    void listBox(const QString& version)
    {
        // Begins a load, which also ends the following of an earlier upgrade, so a test may call
        // this for box after box.
        relevance->slotLoadPlayer();
        auto* card = new SendCardInfo;
        card->playerBox.Pmac_addr = QStringLiteral("0123456789ABCDEF");
        card->playerBox.Pip_addr[0] = 127;
        card->playerBox.Pip_addr[3] = 3;
        card->playerBox.Ppassword = card->playerBox.PlocalPwd = QStringLiteral("90906161");
        card->playerBox.extraText = version;
        // Put in place as if the box had answered; slotLoadSendCard then makes the row from it.
        CentralHub::instance()->getMediaCrateManager()->setSendCardList(new QList<SendCardInfo*>{card}, false);
        relevance->slotLoadSendCard();
    }

    QTemporaryDir documents;
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<ClusterRelevance> relevance;
    FakeFtpUploads* uploads = nullptr;
};

TEST_F(ClusterRelevanceUpgrade, TheFileNameTellsTheKindAndTheVersionWhichFilesAndQuestionsComeFirst)
{
    const QString oldFilter = QStringLiteral("Image Files (*.tar *.so.*)");
    const QString newFilter = QStringLiteral("Image Files (*.tar)");
    // Version 1.2.34 gets the wide filter and, for an APP image, the question about libpcap;
    // 1.2.35 and 1.3.0 do not, and 1.2, with its third part missing, counts as old. Kind 0 means
    // refused or cancelled, and a null folder means no job is queued. A question answered No sends
    // nothing but still leaves kind 1. Two paths have APP or .so in a folder name only, which must
    // not decide the kind.
    const struct {
        const char* version;
        const char* file;
        const char* filter;
        bool asked;
        bool yes;
        int kind;
        const char* folder;
    } cases[] = {
        {"1.2.34", "/images/KV-W1-APP.tar", "old", true, false, 1, nullptr},
        {"1.2.34", "/images/KV-W1-APP.tar", "old", true, true, 1, "/root"},
        {"1.3.0", "/images/KV-W1-APP.tar", "new", false, false, 1, "/root"},
        {"1.2.35", "/images/KV-W1-APP.tar", "new", false, false, 1, "/root"},
        {"1.2", "/images/KV-W1-APP.tar", "old", true, true, 1, "/root"},
        {"1.3.0", "/images/KV-WX-FIRMWAER.tar", "new", false, false, 17, "/root"},
        {"1.3.0", "/images/KV-W1-PARA.tar", "new", false, false, 51, "/home"},
        {"1.3.0", "/images/KV-WX-PARA.tar", "new", false, false, 0, nullptr},
        {"1.2.34", "/images/libpcap.so.1", "old", false, false, 34, "/usr/lib"},
        {"1.3.0", "/images/other.tar", "new", false, false, 0, nullptr},
        {"1.3.0", "/images/KV-W-APP/update.tar", "new", false, false, 0, nullptr},
        {"1.3.0", "/images/my.sources/update.tar", "new", false, false, 0, nullptr},
        {"1.3.0", "", "new", false, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.file + (c.yes ? " yes" : ""));
        listBox(QString::fromLatin1(c.version));
        dialogs.shown.clear();
        uploads->jobs.clear();
        dialogs.fileAnswers.enqueue(QString::fromLatin1(c.file));
        // Queued even where no question is due, so the leftover is cleared below before it could
        // answer the next case's question.
        dialogs.questionAnswers.enqueue(c.yes);

        relevance->slotBtnUpPlayerboxClicked();

        ASSERT_FALSE(dialogs.shown.isEmpty());
        EXPECT_EQ(dialogs.shown.at(0).title, QStringLiteral("Select Image"));
        EXPECT_EQ(dialogs.shown.at(0).filter, QByteArray(c.filter) == "old" ? oldFilter : newFilter);
        // A file of no kind a box installs is refused with a word; a cancelled choice is not.
        const bool refused = c.kind == 0 && *c.file;
        EXPECT_EQ(dialogs.shown.size() == 2, c.asked || refused);
        if (c.asked) {
            EXPECT_EQ(dialogs.shown.at(1).text,
                      QStringLiteral("To upgrade the APP before must upgrade libpcap, ever has escalated libpcap?"));
        }
        if (refused && dialogs.shown.size() == 2) {
            const QString name = QFileInfo(QString::fromLatin1(c.file)).fileName();
            EXPECT_EQ(dialogs.shown.at(1).text, name + " is no image a player box installs: nothing is sent.");
        }
        dialogs.questionAnswers.clear();
        EXPECT_EQ(relevance->upgradeKind(), c.kind);
        ASSERT_EQ(uploads->jobs.size(), c.folder ? 1 : 0);
        EXPECT_EQ(relevance->isFollowingUpgrade(), c.folder != nullptr);
        if (c.folder) {
            const FtpJob& job = uploads->jobs.at(0);
            EXPECT_EQ(job.local, QString::fromLatin1(c.file));
            EXPECT_FALSE(job.folder);
            EXPECT_EQ(job.remoteFolder, QString::fromLatin1(c.folder));
            EXPECT_EQ(job.host, QStringLiteral("127.0.0.3"));
            EXPECT_EQ(job.user, QStringLiteral("root"));
        }
    }
}

// The bar follows an upload until it has arrived, or failed: then the reason shows
// beside the box instead, once. A load stops following.
TEST_F(ClusterRelevanceUpgrade, TheBarFollowsTheUploadUntilItHasArrivedOrFailedAndALoadStopsFollowing)
{
    listBox(QStringLiteral("1.3.0"));
    const auto upgrade = [this] {
        dialogs.fileAnswers.enqueue(QStringLiteral("/images/KV-W1-PARA.tar"));
        relevance->slotBtnUpPlayerboxClicked();
    };
    upgrade();
    auto* bar = relevance->findChild<QProgressBar*>(QStringLiteral("progressBarUpPlayerbox"));
    auto* told = relevance->findChild<QLabel*>(QStringLiteral("labelUpPlayerbox"));
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(told->isHidden());

    // A third of the upload: 1048576 of 3145728 bytes. The check multiplies the value by three, so
    // it needs no knowledge of the bar's scale.
    uploads->sentBytes = 1LL << 20;
    uploads->totalBytes = 3LL << 20;
    relevance->pollUpgrade();
    EXPECT_EQ(bar->value() * 3, bar->maximum());
    uploads->finish();
    relevance->pollUpgrade();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(told->isHidden());
    EXPECT_EQ(told->text(), QStringLiteral("Upgrade is complete, please restart!"));
    EXPECT_FALSE(relevance->isFollowingUpgrade());

    upgrade();
    // A failure is a non-zero error with its reason; the dialog puts the box's address before that
    // text. The same dialog has just completed an upgrade, so its old text must give way.
    uploads->current = {0, 0, 67, QStringLiteral("Login denied (KV-W1-PARA.tar)")};
    relevance->pollUpgrade();
    EXPECT_FALSE(relevance->isFollowingUpgrade());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(told->isHidden());
    EXPECT_EQ(told->text(), QStringLiteral("The image did not reach 127.0.0.3: Login denied (KV-W1-PARA.tar)"));

    upgrade();
    ASSERT_TRUE(relevance->isFollowingUpgrade());
    // No poll comes between, so it is the load alone that stops the following.
    relevance->slotLoadPlayer();
    EXPECT_FALSE(relevance->isFollowingUpgrade());
}

class ClusterRelevanceUpgradeWithoutLink : public ClusterRelevanceUpgrade {
protected:
    // Does the same set-up but gives the hub no link, so uploads stays null and must not be used
    // here.
    void SetUp() override { prepare(false); }
};

// With no link to the box the image cannot be sent: the upgrade says so beside the
// box at once, with the reason, once, and follows nothing.
TEST_F(ClusterRelevanceUpgradeWithoutLink, AnUpgradeThatCannotStartSaysItFailedAndFollowsNothing)
{
    ASSERT_EQ(CentralHub::instance()->getSocketLink(), nullptr);
    listBox(QStringLiteral("1.3.0"));
    dialogs.fileAnswers.enqueue(QStringLiteral("/images/KV-W1-PARA.tar"));
    MessageLog log;

    relevance->slotBtnUpPlayerboxClicked();

    EXPECT_FALSE(relevance->isFollowingUpgrade());
    EXPECT_TRUE(relevance->findChild<QProgressBar*>(QStringLiteral("progressBarUpPlayerbox"))->isHidden());
    const auto* told = relevance->findChild<QLabel*>(QStringLiteral("labelUpPlayerbox"));
    EXPECT_FALSE(told->isHidden());
    EXPECT_EQ(told->text(), QStringLiteral("The image did not reach 127.0.0.3: there is no link to the player boxes"));
    EXPECT_EQ(log.lines().filter("does not reach").size(), 1) << log.lines().join("\n").toStdString();
}
