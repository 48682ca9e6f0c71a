/*
 * Drives the box settings dialog against simulated player boxes over real sockets, with the hub in
 * one network namespace and the boxes in the other. A fixture starts the hub, then the boxes, then
 * the dialog, whose own search fills the table. A test types into child widgets or calls slots,
 * then compares the frames a box received with the table, the dialog's records and the hub's list.
 * Modal windows block the call that opens them, so their answer is armed before the action. One
 * test swaps the FTP uploads for a fake to control when an upload ends.
 */
#include "ClusterRelevance.h"
#include "WiFiManage.h"

#include "BoxSettingFrames.h"
#include "CentralHub.h"
#include "HubOnVethFixture.h"
#include "LocalFtpServer.h"
#include "Crc16.h"
#include "MediaCrate.h"
#include "MessageLog.h"
#include "ModalAnswer.h"
#include "NetnsScope.h"
#include "PassWordCheck.h"
#include "RecordingDialogs.h"
#include "FakeFtpUploads.h"
#include "PlayerBoxSimulator.h"
#include "SimulatedPlayerBox.h"
#include "SocketLink.h"
#include "TestFiles.h"
#include "WiteProgress.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTcpSocket>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using boxframes::isSetting;
using boxframes::kDeadlineMs;
using boxframes::kDefaultPassword;
// The identifier's four groups sum to 0x19e24, kept to 16 bits.
const QByteArray kIdentifier = "0123456789ABCDEF";

// A text field of a settings frame: its bytes from the payload's byte 1 on.
QByteArray field(const QByteArray& frame, int at, int size)
{
    // The payload starts at frame byte 9, so its byte 1 is frame byte 10: field(frame, 20, 20)
    // reads bytes 30 to 49. A frame that ends early gives a shorter result, which then fails the
    // comparison instead of being read past its end.
    return frame.mid(10 + at, size);
}

QByteArray padded(const QByteArray& text, int size)
{
    // The last argument cuts text longer than the field, so the result has exactly size bytes:
    // "Hall" in a field of 20 becomes 4 letters and 16 zero bytes.
    return text.leftJustified(size, '\0', true);
}

} // namespace

// The dialog on the hub in one namespace, one simulated box in the other.
class ClusterRelevanceOnTheWire : public HubOnVethFixture {
protected:
    void SetUp() override
    {
        HubOnVethFixture::SetUp();
        // A fatal assertion or a skip in the base SetUp only returns from that function, so its
        // outcome has to be asked for before the hub is started.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(startHub(WorkingPlayerBox));
    }

    void TearDown() override
    {
        // The dialog goes first, while the box and the hub it talks to still exist; the base
        // fixture is torn down last. The log is searched after that, so lines written during the
        // shutdown are covered too.
        relevance.reset();
        box.reset();
        HubOnVethFixture::TearDown();
        for (const QByteArray& secret : secrets)
            EXPECT_FALSE(log.mentions(QString::fromLatin1(secret))) << "logged: " << secret.constData();
    }

    // The box answers the dialog's first search; the table then lists it.
    void openWithBox(SimulatedPlayerBox::Identity identity)
    {
        // The address and identifier given by the caller are overwritten, so a test fills in only
        // what matters to it, such as the password or the model.
        identity.address = bed->peerAddress();
        identity.identifier = kIdentifier;
        {
            // A socket stays in the network namespace it was created in. The box is therefore made
            // inside this scope, and the scope ends before the dialog is built, which leaves the
            // dialog on the hub's side.
            NetnsScope inPeer(bed->peerNamespace());
            ASSERT_TRUE(inPeer.entered());
            box = std::make_unique<SimulatedPlayerBox>(identity);
            ASSERT_TRUE(box->isListening());
        }
        relevance = std::make_unique<ClusterRelevance>();
        relevance->setDialogs(dialogs);
        // The position in this list is the index in the screen combo box: index 1 selects "Side".
        relevance->setScreenList({{"Front", 1, 0, 0}, {"Side", 2, 64, 32}});
        // qWaitFor runs the event loop while it waits, which is what lets the search and its
        // answer be handled at all.
        ASSERT_TRUE(QTest::qWaitFor([this] { return relevance->table()->rowCount() == 1; }, kDeadlineMs));
        // The link to the first box stands before anything is sent over it.
        const auto* link = CentralHub::instance()->getSocketLink()->findChild<QTcpSocket*>();
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [link] { return link->state() == QAbstractSocket::ConnectedState; }, kDeadlineMs));
        EXPECT_EQ(link->peerAddress(), bed->peerAddress());
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return relevance->findChild<Widget*>(QLatin1String(name));
    }

    // Filters the frames received so far anew at each call and keeps their order of arrival, so it
    // can be polled inside a wait and at(0) is the first one sent.
    QList<QByteArray> tcpSettings(int setting) const
    {
        QList<QByteArray> frames;
        for (const QByteArray& frame : box->tcpFrames)
            if (isSetting(frame, setting))
                frames << frame;
        return frames;
    }
    // Returns whole datagrams rather than bytes, because a test also looks at the destination
    // address to tell a direct send from a broadcast.
    QList<QNetworkDatagram> udpSettings(int setting) const
    {
        QList<QNetworkDatagram> out;
        for (const QNetworkDatagram& datagram : box->datagrams)
            if (isSetting(datagram.data(), setting))
                out << datagram;
        return out;
    }
    // Counts the datagrams whose bytes 8 and 9 are 0x80 0x01. A datagram too short to hold both
    // yields a shorter slice and does not count. The dialog's opening search is included, so one
    // reload makes the count 2.
    int searches() const
    {
        int count = 0;
        for (const QNetworkDatagram& datagram : box->datagrams)
            count += datagram.data().mid(8, 2) == QByteArray("\x80\x01", 2) ? 1 : 0;
        return count;
    }

    // Whether the password gate asks during the next action: the answer cancels it.
    std::shared_ptr<bool> watchGate()
    {
        // The flag is shared because the answer may run after this function has returned; both the
        // lambda and the caller keep it alive. It means something only once the action under test
        // has been carried out.
        auto asked = std::make_shared<bool>(false);
        answerNextModal<PassWordCheck>(
            [asked](PassWordCheck* check) {
                *asked = true;
                check->cancelButton()->click();
            },
            200);
        return asked;
    }

    MessageLog log;
    // Texts that must not turn up in the log, checked in TearDown. A test that uses a further
    // password appends it here, otherwise a leak of that one goes unnoticed.
    QList<QByteArray> secrets{kDefaultPassword};
    // Declared ahead of the dialog, so that members destroyed in reverse order leave this recorder
    // alive longer than the dialog that was given it.
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<SimulatedPlayerBox> box;
    std::unique_ptr<ClusterRelevance> relevance;
};

// Row 0 is current and the edit fields are filled without a click. The name ends in the low 16
// bits of the identifier's group sum in hex: 0x19e24 gives 9e24.
TEST_F(ClusterRelevanceOnTheWire, LoadListsTheBoxSelectsItAndLinksToIt)
{
    openWithBox({});

    QTableWidget* table = relevance->table();
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("KV-WX2-9e24"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("192.0.2.2"));
    EXPECT_EQ(table->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(child<QLineEdit>("editID")->text(), QStringLiteral("KV-WX2-9e24"));
    EXPECT_EQ(child<QLineEdit>("editIP")->text(), QStringLiteral("192.0.2.2"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return box->hasConnection(); }, kDeadlineMs)) << "TCP goes to the first box";
}

TEST_F(ClusterRelevanceOnTheWire, ANameGoesByTcpWithoutAskingWhenThePasswordIsProved)
{
    SimulatedPlayerBox::Identity identity;
    // With the default password on the box the change goes through without the gate; a box with
    // another password makes the gate ask, as a later test shows.
    identity.password = kDefaultPassword;
    openWithBox(identity);
    child<QLineEdit>("editName")->setText(QStringLiteral("Hall"));
    child<QComboBox>("comboxScreen")->setCurrentIndex(1);
    const auto asked = watchGate();

    child<QPushButton>("btnApplyName")->click();

    ASSERT_TRUE(QTest::qWaitFor([this] { return !tcpSettings(ClusterNames).isEmpty(); }, kDeadlineMs));
    EXPECT_FALSE(*asked);
    const QByteArray frame = tcpSettings(ClusterNames).at(0);
    // The three text fields take 20 + 20 + 69 = 109 bytes from byte 10 on, so they end at byte 118
    // and the checksum over bytes 0 to 118 follows, low byte first. Without the uchar casts a byte
    // above 0x7f could be sign-extended and spoil the upper bits.
    EXPECT_EQ(uchar(frame.at(119)) | uchar(frame.at(120)) << 8, Crc16::GetCRC(frame.constData(), 119));
    EXPECT_EQ(field(frame, 0, 20), padded("Hall", 20));
    EXPECT_EQ(field(frame, 20, 20), padded("Side", 20));
    EXPECT_EQ(field(frame, 40, 69), QByteArray(69, '\0'));
    // The new name has to reach three places: the table, the dialog's own record and the hub's
    // list of boxes.
    EXPECT_EQ(relevance->table()->item(0, 1)->text(), QStringLiteral("Hall"));
    EXPECT_EQ(relevance->boxes().at(0).PplayerName, QStringLiteral("Hall"));
    EXPECT_EQ(CentralHub::instance()->getMediaCrateManager()->getSendCardList()->at(0)->playerBox.PscreenName,
              QStringLiteral("Side"));
}

// The box gives up answering: the name sent is not shown as its own once the
// link has given it up, the table shows again what the box has.
class ClusterRelevanceWithQuickReplies : public ClusterRelevanceOnTheWire {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsFolder.isValid());
        // The path must be set before a QSettings object is created, and the value written before
        // the base SetUp starts the hub, so that it is in place when the link comes up. The
        // temporary folder keeps the user's own settings untouched.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings().setValue(QStringLiteral("playerBoxLink/replyMs"), kReplyMs);
        ClusterRelevanceOnTheWire::SetUp();
    }

    // Milliseconds. The link has to give up within kDeadlineMs, or the wait for the old name would
    // run out first.
    static constexpr int kReplyMs = 300;
    QTemporaryDir settingsFolder;
};

TEST_F(ClusterRelevanceWithQuickReplies, ANameTheBoxDidNotTakeIsNotShownAsItsOwn)
{
    SimulatedPlayerBox::Identity identity;
    identity.password = kDefaultPassword;
    openWithBox(identity);
    const QString had = relevance->table()->item(0, 1)->text();
    // Set only after the dialog has listed the box and linked to it, since those steps need a box
    // that answers.
    box->setFault(SimulatedPlayerBox::Fault::Drop);
    child<QLineEdit>("editName")->setText(QStringLiteral("HallQ"));

    child<QPushButton>("btnApplyName")->click();
    // Read straight after the click, with no event loop in between, so the link has had no chance
    // yet to give the name up.
    EXPECT_EQ(relevance->table()->item(0, 1)->text(), QStringLiteral("HallQ")) << "shown while it is on its way";

    ASSERT_TRUE(QTest::qWaitFor([&] { return relevance->table()->item(0, 1)->text() == had; }, kDeadlineMs))
        << "still shows " << relevance->table()->item(0, 1)->text().toStdString();
    // The simulated box records a frame even when it drops it, which tells a name that was sent
    // and not taken from one that never left.
    EXPECT_FALSE(tcpSettings(ClusterNames).isEmpty()) << "it was sent";
    EXPECT_EQ(relevance->boxes().at(0).PplayerName, had);
    EXPECT_EQ(CentralHub::instance()->getMediaCrateManager()->getSendCardList()->at(0)->playerBox.PplayerName, had);
    EXPECT_EQ(child<QLineEdit>("editName")->text(), had) << "the chosen row's fields too";
}

TEST_F(ClusterRelevanceOnTheWire, TheGateAsksForAnUnprovedPasswordOnceUntilTheNextLoad)
{
    SimulatedPlayerBox::Identity identity;
    identity.password = "s3cret-box";
    // Registers this password for the log check, as it is about to be typed into the gate.
    secrets << identity.password;
    openWithBox(identity);
    child<QLineEdit>("editName")->setText(QStringLiteral("Refused"));
    const auto cancelled = watchGate();
    child<QPushButton>("btnApplyName")->click();
    // The gate is modal, so the click returns only after it has been closed and the flag can be
    // read at once.
    EXPECT_TRUE(*cancelled);

    child<QLineEdit>("editName")->setText(QStringLiteral("Taken"));
    answerNextModal<PassWordCheck>([](PassWordCheck* check) {
        check->passwordEdit()->setText(QStringLiteral("s3cret-box"));
        check->okButton()->click();
    });
    child<QPushButton>("btnApplyName")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tcpSettings(ClusterNames).isEmpty(); }, kDeadlineMs));
    // Had the cancelled attempt been sent, "Refused" would be in the first frame instead of
    // "Taken".
    EXPECT_EQ(field(tcpSettings(ClusterNames).at(0), 0, 20), padded("Taken", 20)) << "the cancelled one never went";
    EXPECT_EQ(relevance->boxes().at(0).PlocalPwd, QStringLiteral("s3cret-box"));

    child<QLineEdit>("editName")->setText(QStringLiteral("Again"));
    const auto askedAgain = watchGate();
    child<QPushButton>("btnApplyName")->click();
    // The second frame proves that the change went out, so the flag read next is not merely unset
    // because nothing has happened yet.
    ASSERT_TRUE(QTest::qWaitFor([this] { return tcpSettings(ClusterNames).size() == 2; }, kDeadlineMs));
    EXPECT_FALSE(*askedAgain);
}

// An address with an empty part or a part beyond a byte is no address: the operator
// is told, nothing is sent and the row keeps the box's address.
TEST_F(ClusterRelevanceOnTheWire, AnAddressWithAnEmptyOrTooLargePartIsRefusedAndNothingIsSent)
{
    SimulatedPlayerBox::Identity identity;
    identity.password = kDefaultPassword;
    openWithBox(identity);
    const QString boxAddress = relevance->table()->item(0, 2)->text();
    const struct {
        const char* field;
        const char* typed;
    } refused[] = {
        {"editIP", "10.0.0.300"},
        {"editIP", "10.0.0."},
        {"editGateway", "192.0.2.256"},
        {"editSubnet", "255.255..0"},
    };
    for (const auto& c : refused) {
        // Puts a valid address in all three fields at each pass, so that only the field under test
        // can be the cause of the refusal.
        for (const char* name : {"editIP", "editGateway", "editSubnet"})
            child<QLineEdit>(name)->setText(QStringLiteral("192.0.2.2"));
        auto* edit = child<QLineEdit>(c.field);
        edit->setText(QString::fromLatin1(c.typed));
        // The recorder keeps the messages of earlier passes, so the check is for exactly one more
        // than before.
        const int told = dialogs.shown.size();
        relevance->slotBtnApplyIPClicked();
        ASSERT_EQ(dialogs.shown.size(), told + 1) << c.typed;
        // Compares with what the field holds and not with the typed text, because an input mask
        // may change how the text is kept.
        EXPECT_EQ(dialogs.shown.last().text, QStringLiteral("%1 is not an IP address!").arg(edit->text())) << c.typed;
        EXPECT_EQ(relevance->table()->item(0, 2)->text(), boxAddress) << c.typed;
        EXPECT_FALSE(WiteProgress::instance()->dialog()->isVisible()) << c.typed;
    }

    // The last pass left "255.255..0" in this field, which would have the valid address below
    // refused as well.
    child<QLineEdit>("editSubnet")->setText(QStringLiteral("255.255.255.0"));
    auto* address = child<QLineEdit>("editIP");
    address->setText(QStringLiteral("192.0.2.9"));
    relevance->slotBtnApplyIPClicked();
    // A count of exactly one also covers the four refused attempts: a datagram from any of them
    // would push it higher.
    ASSERT_TRUE(QTest::qWaitFor([&] { return udpSettings(ClusterAddresses).size() == 1; }, kDeadlineMs))
        << "the refused ones never went";
    const QByteArray frame = udpSettings(ClusterAddresses).last().data();
    EXPECT_EQ(field(frame, 0, 4), QByteArray("\xC0\x00\x02\x09", 4));
    EXPECT_EQ(field(frame, 12, 20), padded(kIdentifier, 20));
    EXPECT_EQ(relevance->table()->item(0, 2)->text(), QStringLiteral("192.0.2.9"));
}

TEST_F(ClusterRelevanceOnTheWire, WiFiSettingsGoToTheBoxAloneAndTheListIsLoadedAgain)
{
    SimulatedPlayerBox::Identity identity;
    identity.password = kDefaultPassword;
    identity.model = "KV-WX0";
    // Connected to no router, WiFi off, key type 9, automatic address.
    identity.netFlags = QByteArray("\x00\x00\x00\x00\x09\x01", 6);
    openWithBox(identity);

    // Cancels the first window. Its effect is checked further down, where a single wireless
    // datagram in total shows that it sent nothing.
    answerNextModal<WiFiManage>([](WiFiManage* wifi) { wifi->slotBtnCancelClicked(); });
    relevance->slotBtnWifiManage();

    bool locked = true;
    bool shownOn = true;
    int keyType = -1;
    // Capturing locals by reference works here because the slot returns only after the modal
    // window has been answered. The values are read before OK, as the window shows them.
    answerNextModal<WiFiManage>([&](WiFiManage* wifi) {
        locked = !wifi->wifi().checkBox_enabled->isEnabled();
        shownOn = wifi->wifi().wifiEnabled();
        keyType = wifi->wifi().keyType();
        wifi->slotBtnOkClicked();
    });
    relevance->slotBtnWifiManage();
    EXPECT_TRUE(locked);
    EXPECT_FALSE(shownOn) << "the record's flag, though the model locks the box";
    // The record carries key type 9, which the window shows as 2; that 2 is also what goes out in
    // the frame.
    EXPECT_EQ(keyType, 2);

    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.shown.isEmpty(); }, kDeadlineMs));
    EXPECT_EQ(dialogs.shown.at(0).text, QStringLiteral("Modify the SSID is completed, will reload the list!"));
    // The opening search is the first, the reload the second. The row count is checked as well,
    // since the box has to answer again before it is back in the table.
    ASSERT_TRUE(QTest::qWaitFor([this] { return searches() == 2 && relevance->table()->rowCount() == 1; },
                                kDeadlineMs));
    const QList<QNetworkDatagram> sent = udpSettings(ClusterWireless);
    ASSERT_EQ(sent.size(), 1) << "Cancel sent nothing";
    EXPECT_EQ(sent.at(0).destinationAddress(), bed->peerAddress()) << "to the box, not broadcast";
    const QByteArray frame = sent.at(0).data();
    // Payload offsets as in field(): offset 71 is frame byte 81.
    EXPECT_EQ(uchar(frame.at(10 + 71)), 0) << "WiFi enabled";
    EXPECT_EQ(uchar(frame.at(10 + 72)), 2) << "key type";
    EXPECT_EQ(uchar(frame.at(10 + 73)), 1) << "automatic address";
    EXPECT_EQ(dialogs.shown.size(), 1);
}

// When the box cannot be reached alone the manager sends nothing and says so: the
// dialog then neither waits nor claims the change is done.
TEST_F(ClusterRelevanceOnTheWire, WiFiSettingsThatCannotGoToTheBoxAreNotReportedAsDone)
{
    SimulatedPlayerBox::Identity identity;
    identity.password = kDefaultPassword;
    openWithBox(identity);
    // The box is now known at an address off our networks.
    SendCardInfo* listed = CentralHub::instance()->getMediaCrateManager()->getSendCardList()->at(0);
    const uint8_t elsewhere[4] = {203, 0, 113, 5};
    std::copy(elsewhere, elsewhere + 4, listed->netBytes);

    answerNextModal<WiFiManage>([](WiFiManage* wifi) {
        wifi->wifi().setRouteSsid(QStringLiteral("Other router"));
        wifi->slotBtnOkClicked();
    });
    relevance->slotBtnWifiManage();

    EXPECT_FALSE(WiteProgress::instance()->dialog()->isVisible()) << "nothing to wait for";
    // Neither the dialog's record nor the hub's entry may take over a router name that was not
    // sent.
    EXPECT_NE(relevance->boxes().at(0).netText2, QStringLiteral("Other router"));
    EXPECT_NE(listed->playerBox.netText2, QStringLiteral("Other router"));
    // The manager's message opens after the step that said it.
    QCoreApplication::sendPostedEvents();
    // The manager's message arrives in the fixture's recorder and the dialog's own in another one.
    // Checking both shows that the failure is told once and that the dialog adds no report of
    // success.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).text,
              QStringLiteral("The WiFi settings could not be sent to the player box, nothing was sent!"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(udpSettings(ClusterWireless).isEmpty());
}

TEST_F(ClusterRelevanceOnTheWire, APasswordChangeNeedsTheOldPasswordAndANewOne)
{
    SimulatedPlayerBox::Identity identity;
    identity.password = kDefaultPassword;
    openWithBox(identity);
    // The mistyped and the new password must stay out of the log just like the default one.
    secrets << "n3w-pass" << "wr0ng";
    QStringList messagesWhileOpen;
    bool stayedOpen = true;
    // Three clicks on OK in one window: right old password with an empty new one, wrong old
    // password with a new one, then both right. The messages are copied before the third click, so
    // they belong to the two refusals.
    answerNextModal<QDialog>([&](QDialog* window) {
        const PassWordChangeForm& form = relevance->passwordForm();
        form.editOldPwd->setText(QString::fromLatin1(kDefaultPassword));
        form.btnOK->click();
        stayedOpen = stayedOpen && window->isVisible();
        form.editOldPwd->setText(QStringLiteral("wr0ng"));
        form.editPwd->setText(QStringLiteral("n3w-pass"));
        form.btnOK->click();
        stayedOpen = stayedOpen && window->isVisible();
        for (const auto& shown : dialogs.shown)
            messagesWhileOpen << shown.text;
        form.editOldPwd->setText(QString::fromLatin1(kDefaultPassword));
        form.btnOK->click();
    });
    relevance->slotBtnPwdClicked();

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(messagesWhileOpen,
              (QStringList{QStringLiteral("Password cannot be empty!"), QStringLiteral("Password mistake!")}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tcpSettings(ClusterPassword).isEmpty(); }, kDeadlineMs));
    EXPECT_EQ(field(tcpSettings(ClusterPassword).at(0), 0, 20), padded("n3w-pass", 20));
    EXPECT_EQ(relevance->boxes().at(0).Ppassword, QStringLiteral("n3w-pass"));
    EXPECT_EQ(relevance->boxes().at(0).PlocalPwd, QStringLiteral("n3w-pass"));
    // Still two messages, so the accepted change shows none.
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(ClusterRelevanceOnTheWire, AnImageGoesToItsFolderOnTheBoxWhichIsToldItsKindWhenItHasArrived)
{
    QTemporaryDir boxRoot;
    ASSERT_TRUE(boxRoot.isValid());
    std::unique_ptr<LocalFtpServer> server;
    {
        // The server has to listen on the box's side, hence it is created inside the peer
        // namespace like the box itself.
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
        server = std::make_unique<LocalFtpServer>(bed->peerAddress(), 21, QStringLiteral("root"),
                                                  QStringLiteral("quvrin586"), boxRoot.path());
    }
    ASSERT_TRUE(server->isListening()) << server->error().toStdString();
    SimulatedPlayerBox::Identity identity;
    identity.password = kDefaultPassword;
    openWithBox(identity);
    // 3 MiB. The term i / 4096 shifts the pattern from one 4096-byte block to the next: byte 0 is
    // 0 and byte 4096 is 1. Neighbouring blocks that were swapped or repeated on the way would
    // thus show in the comparison.
    QByteArray image(3 << 20, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 31 + i / 4096);
    const QString path = documents.path() + QStringLiteral("/KV-W1-PARA.tar");
    ASSERT_TRUE(writeFileBytes(path, image));
    dialogs.fileAnswers.enqueue(path);
    // A second's margin here and at the upper bound keeps a time told in whole seconds from
    // falling just outside the range.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    relevance->slotBtnUpPlayerboxClicked();

    auto* done = child<QLabel>("labelUpPlayerbox");
    // isHidden() reads the label's own state, so this works whether or not the dialog's window is
    // on screen. The transfer gets the longer deadline.
    ASSERT_TRUE(QTest::qWaitFor([done] { return !done->isHidden(); }, hangDeadlineMs()));
    EXPECT_TRUE(child<QProgressBar>("progressBarUpPlayerbox")->isHidden());
    EXPECT_FALSE(relevance->isFollowingUpgrade());
    EXPECT_EQ(fileBytes(boxRoot.path() + QStringLiteral("/home/KV-W1-PARA.tar")), image);
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxframes::ftpStates(box->tcpFrames, 51).size() == 1; },
                                kDeadlineMs));
    const QByteArray told = boxframes::ftpStates(box->tcpFrames, 51).at(0);
    const QDateTime at(boxframes::ftpStateDate(told), boxframes::ftpStateTime(told));
    EXPECT_GE(at, before);
    EXPECT_LE(at, QDateTime::currentDateTime().addSecs(1));
}

// The dialog on the hub, two simulated boxes on the far side (192.0.2.2 and
// 192.0.2.3) whose passwords are proved, with 192.0.2.23 free for a box to move to.
class ClusterRelevanceWithTwoBoxes : public HubOnVethFixture {
protected:
    void SetUp() override
    {
        HubOnVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both extra addresses must exist on the far side before use: one box listens at the first
        // straight away, and another test moves a box to the second.
        ASSERT_TRUE(bed->addPeerAddress(second));
        ASSERT_TRUE(bed->addPeerAddress(moved));
        ASSERT_NO_FATAL_FAILURE(startHub(WorkingPlayerBox));
        QList<PlayerBoxSimulator::Box> made = PlayerBoxSimulator::twoBoxesAt(bed->peerAddress(), second);
        // Changed before the simulator is made from these descriptions, and by reference so that
        // the list itself is altered.
        for (PlayerBoxSimulator::Box& box : made)
            box.record.password = kDefaultPassword;
        boxes = PlayerBoxSimulator::madeIn(bed->peerNamespace(), made);
        ASSERT_NE(boxes, nullptr);
        relevance = std::make_unique<ClusterRelevance>();
        relevance->setDialogs(dialogs);
        relevance->setScreenList({{"Front", 1, 0, 0}, {"Side", 2, 64, 32}});
        ASSERT_TRUE(QTest::qWaitFor([this] { return relevance->table()->rowCount() == 2; }, kDeadlineMs));
        // Without a choice by the operator the link goes to the first row's box; a test that picks
        // row 1 starts from this state.
        ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->isLinked(0); }, kDeadlineMs));
    }

    void TearDown() override
    {
        relevance.reset();
        boxes.reset();
        HubOnVethFixture::TearDown();
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return relevance->findChild<Widget*>(QLatin1String(name));
    }
    // Looks at what one box received by TCP and by datagram, with the TCP frames first, so the
    // order is not that of arrival. Two recognisers are tried on each frame, so the same call
    // serves the cluster settings and the state frames told after an upload.
    QList<QByteArray> settingsTaken(int box, int setting) const
    {
        QList<QByteArray> frames;
        for (const QByteArray& frame : boxes->tcpFrames(box) + boxes->datagrams(box))
            if (isSetting(frame, setting) || boxframes::ftpStates({frame}, setting).size() == 1)
                frames << frame;
        return frames;
    }
    // Chooses the row, as a click does.
    void choose(int row) { relevance->table()->selectRow(row); }

    const QHostAddress second{QStringLiteral("192.0.2.3")};
    const QHostAddress moved{QStringLiteral("192.0.2.23")};
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<PlayerBoxSimulator> boxes;
    std::unique_ptr<ClusterRelevance> relevance;
};

TEST_F(ClusterRelevanceWithTwoBoxes, EverySettingGoesToTheBoxOfTheChosenRow)
{
    choose(1);
    // Waits for the link to move before anything is applied, as the name goes over that link.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->isLinked(1); }, kDeadlineMs)) << "the link follows the row";
    child<QLineEdit>("editName")->setText(QStringLiteral("Lobby"));
    child<QPushButton>("btnApplyName")->click();
    // Looks at the simulated box's record, which shows that the setting was taken over and not
    // just received.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->box(1).record.playerName == "Lobby"; }, kDeadlineMs));

    answerNextModal<QDialog>([this](QDialog*) {
        relevance->passwordForm().editOldPwd->setText(QString::fromLatin1(kDefaultPassword));
        relevance->passwordForm().editPwd->setText(QStringLiteral("n3w-pass"));
        relevance->slotChangePassWordOK();
    });
    relevance->slotBtnPwdClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->box(1).record.password == "n3w-pass"; }, kDeadlineMs));

    // Checked after box 1 has taken both settings, so a copy sent to box 0 has had the same time
    // to arrive.
    EXPECT_TRUE(settingsTaken(0, ClusterNames).isEmpty());
    EXPECT_TRUE(settingsTaken(0, ClusterPassword).isEmpty());
    EXPECT_EQ(boxes->box(0).record.playerName, QByteArray("Player 1"));
}

// The mask of the address field invites leading zeros; the box gets the address
// and the link follows it there, read in decimal.
TEST_F(ClusterRelevanceWithTwoBoxes, AWiredAddressTypedWithTheMasksZerosIsTheAddressTheLinkFollows)
{
    choose(1);
    auto* address = child<QLineEdit>("editIP");
    address->setText(QStringLiteral("192.000.002.023"));
    relevance->slotBtnApplyIPClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->box(1).record.address == moved; }, kDeadlineMs));
    EXPECT_EQ(relevance->table()->item(1, 2)->text(), QStringLiteral("192.0.2.23"));
    EXPECT_EQ(address->text(), QStringLiteral("192.0.2.23"));

    // After its wait the dialog links the box at its new address.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->isLinked(1); }, kDeadlineMs));
    EXPECT_EQ(CentralHub::instance()->getSocketLink()->currentBoxAddress(), QStringLiteral("192.0.2.23"));
    child<QLineEdit>("editName")->setText(QStringLiteral("Moved"));
    child<QPushButton>("btnApplyName")->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return boxes->box(1).record.playerName == "Moved"; }, kDeadlineMs));
}

// The upload goes to the chosen box; the package's kind is told to that box, also
// when another row is chosen before the upload has arrived.
TEST_F(ClusterRelevanceWithTwoBoxes, TheKindOfAnUploadedImageIsToldToTheBoxThatGotIt)
{
    // The link takes ownership through the unique_ptr; the raw pointer is kept to inspect the jobs
    // and end the upload, and is valid only as long as the link holds the object.
    auto* uploads = new FakeFtpUploads;
    CentralHub::instance()->getSocketLink()->setFtpUploads(std::unique_ptr<IFtpUploads>(uploads));
    const QString path = documents.path() + QStringLiteral("/KV-W1-PARA.tar");
    ASSERT_TRUE(writeFileBytes(path, "image"));
    dialogs.fileAnswers.enqueue(path);
    choose(1);
    relevance->slotBtnUpPlayerboxClicked();
    ASSERT_EQ(uploads->jobs.size(), 1);
    // The target is fixed when the upload starts, from the row chosen at that moment.
    EXPECT_EQ(uploads->jobs.at(0).host, second.toString());

    // The row changes while the upload is still open. Finishing it and polling by hand then makes
    // the order certain: the kind is told after the switch, yet has to reach box 1.
    choose(0);
    uploads->finish();
    relevance->pollUpgrade();
    ASSERT_TRUE(QTest::qWaitFor([this] { return settingsTaken(1, 51).size() == 1; }, kDeadlineMs));
    EXPECT_TRUE(settingsTaken(0, 51).isEmpty());
}
