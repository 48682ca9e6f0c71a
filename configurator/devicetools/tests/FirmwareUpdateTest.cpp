#include "FirmwareUpdate.h"

#include "CentralHub.h"
#include "Crc16.h"
#include "FakeRawLink.h"
#include "FrameLog.h"
#include "FirmwareUpdateThread.h"
#include "LedScreenManager.h"
#include "MessageBoxScript.h"
#include "MessageLog.h"
#include "MultiFuncCardMonitorWidget.h"
#include "PtyPair.h"
#include "RawEtherLink.h"
#include "RecordingDialogs.h"
#include "SendCardInfo.h"
#include "SendingCardSimulator.h"
#include "SerialLink.h"
#include "TransmitterDeck.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

const int kDeadlineMs = hangDeadlineMs();
// How long the link waits for each of its three writes of a firmware block that a
// card leaves unanswered on purpose.
constexpr int kLostBlockWaitMs = 2000;
const QString kSucceeded = QStringLiteral(
    "Upgrade succeed!\nPlease do not power off, patiently waiting to send cards led lights flashing and then the "
    "next step!");
// The end of a raw-Ethernet update, with its block count.
const QString kRawSent = QStringLiteral("The firmware went out whole to the cards: %1 blocks and the end marker.");
// Its end when the adapter was lost meanwhile: frames in its queue then may have been lost.
const QString kRawSentAdapterLost = QStringLiteral(
    "The firmware went out to the cards: %1 blocks and the end marker, but the network adapter was lost during the "
    "update: the cards may lack blocks sent just before. Update again.");

// The window makes the raw-Ethernet transport, which looks for adapters: the
// process moves into a network namespace of its own first.
class IsolatedNetwork : public ::testing::Environment {
public:
    void SetUp() override { isolated = geteuid() == 0 && unshare(CLONE_NEWNET) == 0; }
    static bool isolated;
};

bool IsolatedNetwork::isolated = false;
const auto* const kNetwork = ::testing::AddGlobalTestEnvironment(new IsolatedNetwork);

// An image of size bytes whose header names the version (bytes 9 to 11) and
// holds its body's check value.
QByteArray firmwareImage(int size, uchar major, uchar minor, uchar patch)
{
    QByteArray image(size, 0);
    for (int i = 20; i < size; ++i)
        image[i] = char(i * 13);
    image[9] = char(major);
    image[10] = char(minor);
    image[11] = char(patch);
    if (size >= 20)
        qToLittleEndian<quint16>(Crc16::GetCRC(image.constData() + 20, size_t(size - 20)), image.data() + 18);
    return image;
}

// The manager sends through a fake raw link while it lives, then through the hub's
// own again, whatever the test's end.
class FakeRawLinkInUse {
public:
    FakeRawLinkInUse() { manager->setupCommunicationInterface(&link); }
    ~FakeRawLinkInUse() { manager->setupCommunicationInterface(CentralHub::instance()->getRawEtherLink()); }
    FakeRawLinkInUse(const FakeRawLinkInUse&) = delete;
    FakeRawLinkInUse& operator=(const FakeRawLinkInUse&) = delete;

    FakeRawLink link;
    LedScreenManager* const manager = CentralHub::instance()->getLedScreenManager();
};

// The window on the hub, whose serial link finds a pty pair as port 1 with
// simulated sending cards on its far end.
class FirmwareUpdateTest : public ::testing::Test {
protected:
    using Card = SendingCardSimulator::Card;

    void SetUp() override
    {
        if (!IsolatedNetwork::isolated)
            GTEST_SKIP() << "needs root for a network namespace of its own";
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
        // The hub's serial link on the pty pair, with the fixture's waits.
        CentralHub::TransportMakers makers;
        makers.serial = [this] {
            return std::make_unique<SerialLink>(SerialPortProvider({{1, line.hostEnd()}}, false),
                                                SupervisorPeriods{}, ackWaits);
        };
        CentralHub::setTransportMakers(makers);
        window = std::make_unique<FirmwareUpdate>();
        window->setDialogs(&chooser);
        window->setEventWait([](int) {});
        window->show();
    }

    void TearDown() override
    {
        window.reset();
        sim.reset();
        CentralHub::destroyInstance();
        CentralHub::setTransportMakers({});
        CentralHub::setDocumentsFolder(QString());
    }

    // The hub's serial link waits for acknowledgements as given.
    explicit FirmwareUpdateTest(const AckWaits& waits = {})
        : ackWaits(waits)
    {
    }

    // Sending cards of version 1.2.5 that acknowledge what they get, at the
    // addresses given; each leaves out its firmware block unacknowledgedBlock.
    void putCards(int unacknowledgedBlock = -1, const QList<uchar>& addresses = {SendingCardSimulator::kAddress})
    {
        QList<Card> cards;
        for (uchar address : addresses) {
            Card card;
            card.address = address;
            card.version = {1, 2, 5};
            card.reply = SendingCardSimulator::Reply::AcknowledgeJoined;
            card.unacknowledgedFirmwareBlock = unacknowledgedBlock;
            cards << card;
        }
        sim = std::make_unique<SendingCardSimulator>(line.deviceEnd(), cards);
        ASSERT_TRUE(sim->isOpen());
        QObject::connect(sim.get(), &SendingCardSimulator::frameReceived, &cardsGot, &FrameLog::add);
    }

    void chooseSendCards(const char* kind = "radioButton_SendCard_Select")
    {
        widget<QRadioButton>("radioButton_sendcard")->click();
        widget<QRadioButton>(kind)->click();
    }

    // "Find Card", whose first wait lasts until the cards have answered; a
    // search that found fewer ends the test.
    void findCards(int count = 1)
    {
        bool found = false;
        window->setEventWait([this, count, &found](int) {
            found = found || QTest::qWaitFor([&] { return text("label_CardCount") == QString::number(count); },
                                             kDeadlineMs);
        });
        widget<QPushButton>("pushButton_FindCard")->click();
        window->setEventWait([](int) {});
        ASSERT_TRUE(found) << "cards found: " << text("label_CardCount").toStdString();
    }

    QString writeImage(const QByteArray& image, const QString& name = QStringLiteral("card.kvcode"))
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
        return path;
    }

    void selectFile(const QString& path)
    {
        chooser.fileAnswers.enqueue(path);
        widget<QPushButton>("pushButton_SelectFile")->click();
    }

    // "Update", and the notices until count have shown.
    void updateAndWaitForNotices(int count)
    {
        widget<QPushButton>("pushButton_Update")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return notices.shown.size() >= count; }, kDeadlineMs));
    }

    // "Update" of a receiving card's three blocks on raw Ethernet: six commands wait
    // on the link, none gone yet, once the update's thread has queued them.
    void startRawUpdate(FakeRawLinkInUse& raw)
    {
        selectFile(writeImage(firmwareImage(3000, 1, 0x0A, 0x1F)));
        raw.link.waiting = 6;
        widget<QPushButton>("pushButton_Update")->click();
        ASSERT_NE(raw.manager->updateThread(), nullptr);
        ASSERT_TRUE(raw.manager->updateThread()->wait(kDeadlineMs));
    }

    template <typename Widget>
    Widget* widget(const char* name) const
    {
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) const { return widget<QLabel>(name)->text(); }
    QComboBox* adapterChoice() const { return widget<QComboBox>("comboBox_NetworkCardSelect"); }
    int progress() const { return widget<QProgressBar>("progressBar_UpdateProgress")->value(); }
    bool actionsEnabled() const
    {
        return widget<QPushButton>("pushButton_FindCard")->isEnabled()
               && widget<QPushButton>("pushButton_Update")->isEnabled()
               && widget<QPushButton>("pushButton_Close")->isEnabled()
               && widget<QRadioButton>("radioButton_sendcard")->isEnabled();
    }

    PtyPair line;
    // Read when the hub makes its serial link, as it sets up.
    const AckWaits ackWaits;
    QTemporaryDir documents;
    QTemporaryDir files;
    std::unique_ptr<SendingCardSimulator> sim;
    FrameLog cardsGot;
    dialogs::RecordingDialogs chooser;
    MessageBoxScript notices;
    std::unique_ptr<FirmwareUpdate> window;
};

// With cards on the line: the link waits for their answers until a hang shows,
// however busy the machine. Without, the cards' own waits find nothing at once.
class FirmwareUpdateCardsTest : public FirmwareUpdateTest {
protected:
    FirmwareUpdateCardsTest()
        : FirmwareUpdateTest(AckWaits{kDeadlineMs, kDeadlineMs, kDeadlineMs})
    {
    }
};

// A card leaves a firmware block unanswered: each of its writes is given up sooner.
class FirmwareUpdateLostBlockTest : public FirmwareUpdateTest {
protected:
    FirmwareUpdateLostBlockTest()
        : FirmwareUpdateTest(AckWaits{kDeadlineMs, kLostBlockWaitMs, kDeadlineMs})
    {
    }
};

TEST_F(FirmwareUpdateTest, StartsOnRawEthernetWithReceivingCardImagesChosen)
{
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingRawEthernet);
    EXPECT_TRUE(widget<QRadioButton>("radioButton_FrameWireHub")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("radioButton_RecvCard_Select")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("radioButton_PlayerBox")->isHidden());
    EXPECT_TRUE(widget<QRadioButton>("radioButton_MultiFunCard")->isHidden());
    EXPECT_FALSE(widget<QPushButton>("pushButton_FindCard")->isEnabled());
    EXPECT_TRUE(widget<QComboBox>("comboBox_NetworkCardSelect")->isEnabled());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    chooseSendCards();
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingSendingCard);
    EXPECT_TRUE(widget<QPushButton>("pushButton_FindCard")->isEnabled());
    EXPECT_FALSE(widget<QComboBox>("comboBox_NetworkCardSelect")->isEnabled());

    QSignalSpy closed(window.get(), &FirmwareUpdate::signalClosed);
    widget<QPushButton>("pushButton_Close")->click();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(FirmwareUpdateCardsTest, SendCardImageIsWrittenAndTheSuccessTold)
{
    putCards();
    chooseSendCards();
    ASSERT_NO_FATAL_FAILURE(findCards());
    EXPECT_EQ(text("label_CardCount"), "1");
    EXPECT_EQ(text("label_CardList"), "Card: 0, Com = 1, Card Addr = 3, Ver: 1.2.5\n");
    EXPECT_EQ(widget<QPushButton>("pushButton_FindCard")->text(), "Find Card");
    EXPECT_TRUE(actionsEnabled());
    EXPECT_EQ(progress(), 0);

    const QByteArray image = firmwareImage(3000, 1, 2, 0x1F);
    const QString path = writeImage(image);
    selectFile(path);
    EXPECT_EQ(widget<QLineEdit>("lineEdit_FilePath")->text(), path);
    QSignalSpy steps(widget<QProgressBar>("progressBar_UpdateProgress"), &QProgressBar::valueChanged);

    widget<QPushButton>("pushButton_Update")->click();
    EXPECT_FALSE(widget<QPushButton>("pushButton_Close")->isEnabled()) << "locked while the image goes out";
    EXPECT_TRUE(widget<QPushButton>("pushButton_SelectFile")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.shown.isEmpty(); }, kDeadlineMs));

    const MessageBoxScript::Shown& told = notices.shown.first();
    EXPECT_EQ(told.text, kSucceeded);
    EXPECT_EQ(told.title, "Zerur");
    EXPECT_EQ(told.buttons, QStringList{"Yes"});
    EXPECT_EQ(told.icon, QMessageBox::Warning);
    EXPECT_EQ(told.modality, Qt::WindowModal);
    EXPECT_EQ(told.parent, window.get());
    QList<int> values;
    for (const QList<QVariant>& step : steps)
        values << step.at(0).toInt();
    EXPECT_EQ(values, (QList<int>{1, 2, 3, 0})) << "one step per block, then back to 0";
    EXPECT_EQ(text("label_CardNum"), "1");
    EXPECT_EQ(text("label_CardMAC"), "3");
    EXPECT_EQ(text("label_CardSoftVersion"), "1.2.5");
    EXPECT_EQ(text("label_CardDSTSoftVersion"), "1.2.1f");
    EXPECT_TRUE(actionsEnabled());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), image) << "the header's CRC is mended in what is sent, never in the file";

    // The thread is kept for the next update: still one notice per update.
    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(2));
    QThread* update = CentralHub::instance()->getTransmitterDeck()->firmwareThread();
    ASSERT_NE(update, nullptr) << notices.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(update->wait(kDeadlineMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.texts(), (QStringList{kSucceeded, kSucceeded}));
    EXPECT_FALSE(CentralHub::instance()->getSerialLink()->firmwareUpdateRuns()) << "the line is free again";
}

TEST_F(FirmwareUpdateCardsTest, RefusedStartsAreToldAndLeaveTheWindowIdle)
{
    putCards();
    chooseSendCards();
    widget<QPushButton>("pushButton_Update")->click();
    EXPECT_EQ(notices.texts(), QStringList{"Select a new file please before upgrade!"});

    chooser.fileAnswers.enqueue(QString());
    widget<QPushButton>("pushButton_SelectFile")->click();
    EXPECT_TRUE(widget<QLineEdit>("lineEdit_FilePath")->text().isEmpty()) << "a cancelled choice empties the path";

    selectFile(writeImage(firmwareImage(3000, 1, 2, 0)));
    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(2));
    EXPECT_EQ(notices.texts().last(), "There are none send card!") << "no search has found a card";

    ASSERT_NO_FATAL_FAILURE(findCards());
    selectFile(writeImage(firmwareImage(3000, 2, 0, 0)));
    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(3));
    EXPECT_EQ(notices.texts().last(), "Sending card's version is wrong!");
    EXPECT_TRUE(actionsEnabled());
    EXPECT_EQ(CentralHub::instance()->getTransmitterDeck()->firmwareThread(), nullptr) << "nothing started";
}

TEST_F(FirmwareUpdateLostBlockTest, CardFallingSilentMidImageEndsTheUpdateAsAFailure)
{
    putCards(2);
    chooseSendCards();
    ASSERT_NO_FATAL_FAILURE(findCards());
    selectFile(writeImage(firmwareImage(5000, 1, 2, 0)));

    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(1));

    EXPECT_EQ(notices.texts(), QStringList{"Upgrade failed! Count: 1\nSending cards that failed: 3"});
    EXPECT_TRUE(actionsEnabled());
    EXPECT_EQ(progress(), 0);
}

// The first of three cards falls silent mid-image: the others are not started,
// and the notice names each card's fate. The cards are taken in the order they
// answered the search.
TEST_F(FirmwareUpdateLostBlockTest, AFailureOnTheFirstOfSeveralCardsNamesTheCardsNotTried)
{
    putCards(1, {1, 2, 4});
    chooseSendCards();
    ASSERT_NO_FATAL_FAILURE(findCards(3));
    QList<uchar> listed;
    for (const SendCardInfo* card : *CentralHub::instance()->getTransmitterDeck()->getSendCardList())
        listed << card->card_addr;
    ASSERT_EQ(listed.size(), 3);
    selectFile(writeImage(firmwareImage(5000, 1, 2, 0)));

    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(1));

    EXPECT_EQ(notices.texts(), QStringList{QStringLiteral("Upgrade failed! Count: 1\nSending cards that failed: %1\n"
                                                          "Sending cards not tried: %2, %3")
                                               .arg(listed.at(0))
                                               .arg(listed.at(1))
                                               .arg(listed.at(2))});
    QList<uchar> started;
    QCoreApplication::processEvents();
    for (const QByteArray& frame : cardsGot.frames) {
        if (uchar(frame.at(8)) == 0xA0)
            started << (uchar(frame.at(4)) & 0x0F);
    }
    EXPECT_EQ(started, QList<uchar>{listed.first()});
}

// A header check value that does not match the image: the operator is asked,
// No being the default; nothing goes out unless they say Yes.
TEST_F(FirmwareUpdateCardsTest, AnImageWhoseCheckValueDoesNotMatchIsSentOnlyWhenTheOperatorSaysYes)
{
    putCards();
    chooseSendCards();
    ASSERT_NO_FATAL_FAILURE(findCards());
    QByteArray image = firmwareImage(3000, 1, 2, 0);
    const quint16 body = qFromLittleEndian<quint16>(image.constData() + 18);
    qToLittleEndian<quint16>(0x1234, image.data() + 18);
    const QString path = writeImage(image);
    selectFile(path);
    TransmitterDeck* deck = CentralHub::instance()->getTransmitterDeck();

    // No, then the question closed without an answer.
    for (int answer : {1, -1}) {
        chooser.shown.clear();
        if (answer >= 0)
            chooser.choiceAnswers.enqueue(answer);
        widget<QPushButton>("pushButton_Update")->click();
        ASSERT_EQ(chooser.shown.size(), 1) << answer;
        const dialogs::RecordingDialogs::Shown& asked = chooser.shown.first();
        EXPECT_EQ(asked.kind, dialogs::RecordingDialogs::Kind::Choice);
        EXPECT_EQ(asked.buttons, (QStringList{"Yes", "No"}));
        EXPECT_EQ(asked.defaultButton, 1) << "No is the default";
        EXPECT_TRUE(asked.text.contains("0x1234")) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.contains(QStringLiteral("0x%1").arg(body, 4, 16, QLatin1Char('0'))))
            << asked.text.toStdString();
        EXPECT_EQ(deck->firmwareThread(), nullptr) << "nothing started";
        EXPECT_TRUE(actionsEnabled());
        EXPECT_TRUE(notices.shown.isEmpty());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(payloadsWith(cardsGot.frames, 0xA0).isEmpty()) << "nothing sent";

    chooser.choiceAnswers.enqueue(0);
    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(1));
    EXPECT_EQ(notices.texts(), QStringList{kSucceeded});

    // A matching image goes without a question.
    chooser.shown.clear();
    selectFile(writeImage(firmwareImage(3000, 1, 2, 0), QStringLiteral("good.kvcode")));
    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(2));
    EXPECT_EQ(notices.texts().last(), kSucceeded);
    EXPECT_EQ(chooser.shown.size(), 1) << "only the file choice";
}

// An update has the line to itself: the multi-function card monitor's auto
// refresh asks nothing while the image goes out, and asks again once it is over.
TEST_F(FirmwareUpdateCardsTest, TheCardMonitorsAutoRefreshPausesWhileAnUpdateRuns)
{
    CentralHub* hub = CentralHub::instance();
    hub->initFuncCardManager();
    MultiFuncCardMonitorWidget monitor;
    putCards();
    chooseSendCards();
    ASSERT_NO_FATAL_FAILURE(findCards());
    selectFile(writeImage(firmwareImage(40 * 1024, 1, 2, 0)));
    int ticksWhileUpdating = 0;
    QObject::connect(monitor.refreshTimer(), &QTimer::timeout, &monitor, [&] {
        const QThread* update = hub->getTransmitterDeck()->firmwareThread();
        ticksWhileUpdating += update && update->isRunning();
    });
    monitor.setSecondLength(1);
    monitor.findChild<QCheckBox*>("checkBox_autoRefresh")->setChecked(true);
    monitor.findChild<QPushButton*>("pBtn_ok")->click();

    ASSERT_NO_FATAL_FAILURE(updateAndWaitForNotices(1));
    EXPECT_EQ(notices.texts(), QStringList{kSucceeded});
    ASSERT_GT(ticksWhileUpdating, 0) << "the refresh had its turns during the update";
    const auto isSensorRequest = [](const QByteArray& frame) {
        return uchar(frame.at(8)) == 0xF2 && frame.size() > 11 && uchar(frame.at(11)) == 0xC9;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::any_of(cardsGot.frames.cbegin(), cardsGot.frames.cend(), isSensorRequest); },
                                kDeadlineMs))
        << "asked again after the update";
    const QList<uchar> commands = cardsGot.commands();
    const int firstStart = commands.indexOf(0xA0);
    const int lastBlock = commands.lastIndexOf(0xA1);
    ASSERT_GE(firstStart, 0);
    ASSERT_GT(lastBlock, firstStart);
    for (int i = firstStart; i <= lastBlock; ++i)
        EXPECT_FALSE(isSensorRequest(cardsGot.frames.at(i))) << "a sensor request between the blocks, frame " << i;
    monitor.stopAutoRefresh();
}

// On raw Ethernet the blocks leave between pictures long after they were queued:
// the bar follows them as the transport sends them, the window stays locked and
// the link busy until the end marker went out, and then the end is told once.
TEST_F(FirmwareUpdateTest, RawEthernetUpdateEndsWhenItsLastCommandWentOutAndSaysSo)
{
    FakeRawLinkInUse raw;
    FakeRawLink& link = raw.link;
    ASSERT_NO_FATAL_FAILURE(startRawUpdate(raw));
    EXPECT_TRUE(link.firmwareUpdateRuns()) << "the link carries the update: its other senders wait";
    EXPECT_EQ(raw.manager->getWorkMode(), LedScreenSendingImages) << "the pictures carry the blocks";
    link.waiting = 3;
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress() == 1; }, kDeadlineMs)) << "the bar follows the blocks gone";
    EXPECT_EQ(widget<QProgressBar>("progressBar_UpdateProgress")->maximum(), 3);
    EXPECT_FALSE(widget<QPushButton>("pushButton_Close")->isEnabled()) << "the update still runs";
    EXPECT_FALSE(adapterChoice()->isEnabled()) << "the rest of the blocks go where the start went";
    EXPECT_TRUE(link.firmwareUpdateRuns());
    EXPECT_TRUE(notices.shown.isEmpty()) << "no end told before the last command went out";

    link.waiting = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QPushButton>("pushButton_Close")->isEnabled(); }, kDeadlineMs));
    EXPECT_FALSE(link.firmwareUpdateRuns()) << "and no longer once it ended";
    EXPECT_EQ(notices.texts(), QStringList{kRawSent.arg(3)});
    EXPECT_TRUE(adapterChoice()->isEnabled());
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(text("label_CardNum"), "0");
    EXPECT_EQ(text("label_CardSoftVersion"), "1.a.1f");
    EXPECT_EQ(text("label_CardDSTSoftVersion"), "1.a.1f");
}

// The product choice is locked with the rest while the blocks go out: a click on
// the raw-Ethernet product, already checked, unlocks no adapter list and changes
// no working mode.
TEST_F(FirmwareUpdateTest, AProductClickDuringARawEthernetUpdateChangesNothing)
{
    FakeRawLinkInUse raw;
    ASSERT_NO_FATAL_FAILURE(startRawUpdate(raw));
    for (const char* product :
         {"radioButton_FrameWireHub", "radioButton_sendcard", "radioButton_PlayerBox", "radioButton_MultiFunCard"}) {
        SCOPED_TRACE(product);
        auto* radio = widget<QRadioButton>(product);
        EXPECT_FALSE(radio->isEnabled());
        QTest::mouseClick(radio, Qt::LeftButton);
    }
    EXPECT_FALSE(adapterChoice()->isEnabled()) << "the rest of the blocks go where the start went";
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingRawEthernet);
    EXPECT_TRUE(raw.link.firmwareUpdateRuns());

    raw.link.waiting = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return actionsEnabled(); }, kDeadlineMs));
    EXPECT_TRUE(widget<QRadioButton>("radioButton_FrameWireHub")->isEnabled()) << "unlocked with the rest";
}

// A second Update while the first update's blocks still go out, as from the window
// opened again, is refused as such, and the first one's pictures go on carrying
// its blocks.
TEST_F(FirmwareUpdateTest, RawEthernetUpdateWhileOneGoesOutIsRefusedAndTheFirstGoesOn)
{
    FakeRawLinkInUse raw;
    FakeRawLink& link = raw.link;
    ASSERT_NO_FATAL_FAILURE(startRawUpdate(raw));

    widget<QPushButton>("pushButton_Update")->setEnabled(true);
    widget<QPushButton>("pushButton_Update")->click();
    EXPECT_EQ(notices.texts(), QStringList{"A firmware update is still going out to the cards."});
    EXPECT_EQ(raw.manager->getWorkMode(), LedScreenSendingImages) << "the pictures still carry the first one's blocks";
    EXPECT_TRUE(link.firmwareUpdateRuns());

    link.waiting = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link.firmwareUpdateRuns(); }, kDeadlineMs)) << "the first one ends";
}

// The adapter lost in the middle of a raw-Ethernet update, as the transport tells
// it: the warning line names it, and Close alone is unlocked.
class FirmwareUpdateLostAdapterTest : public FirmwareUpdateTest {
protected:
    static constexpr const char* kNoLink = "The network adapter veth-led has no link: nothing is sent until its link is back.";

    void tellAdapter(FakeRawLink& link, const QString& problem)
    {
        link.problem = problem;
        emit CentralHub::instance()->getRawEtherLink()->adapterProblemChanged(problem);
    }

    void loseAdapter(FakeRawLinkInUse& raw)
    {
        ASSERT_NO_FATAL_FAILURE(startRawUpdate(raw));
        warning = text("label_Warning");
        ASSERT_FALSE(widget<QPushButton>("pushButton_Close")->isEnabled());
        tellAdapter(raw.link, kNoLink);
        EXPECT_EQ(text("label_Warning"), kNoLink);
        EXPECT_TRUE(widget<QPushButton>("pushButton_Close")->isEnabled()) << "the operator may give it up";
        EXPECT_FALSE(widget<QPushButton>("pushButton_Update")->isEnabled());
        EXPECT_FALSE(widget<QPushButton>("pushButton_FindCard")->isEnabled());
        EXPECT_FALSE(adapterChoice()->isEnabled()) << "the update waits for its own adapter";
        EXPECT_TRUE(notices.shown.isEmpty()) << "no box waits for an answer";
    }

    QString warning;
};

// The adapter back, the update goes on: the warning line as it was, Close locked
// until the update's end; its end does not claim the cards got every block. A
// loss the window hears of only once the adapter is back counts as well.
TEST_F(FirmwareUpdateLostAdapterTest, TheUpdateGoesOnOnceTheAdapterIsBackAndItsEndSaysBlocksMayLack)
{
    for (const bool heardWhileLost : {true, false}) {
        SCOPED_TRACE(heardWhileLost ? "heard while lost" : "heard once back");
        FakeRawLinkInUse raw;
        if (heardWhileLost) {
            ASSERT_NO_FATAL_FAILURE(loseAdapter(raw));
        } else {
            ASSERT_NO_FATAL_FAILURE(startRawUpdate(raw));
            warning = text("label_Warning");
            emit CentralHub::instance()->getRawEtherLink()->adapterProblemChanged(QString::fromLatin1(kNoLink));
        }
        tellAdapter(raw.link, QString());
        EXPECT_EQ(text("label_Warning"), warning);
        EXPECT_FALSE(widget<QPushButton>("pushButton_Close")->isEnabled()) << "the update runs again";
        EXPECT_FALSE(adapterChoice()->isEnabled());
        EXPECT_TRUE(raw.link.firmwareUpdateRuns());

        raw.link.waiting = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return actionsEnabled(); }, kDeadlineMs));
        EXPECT_EQ(notices.texts(), QStringList{kRawSentAdapterLost.arg(3)});
        EXPECT_TRUE(adapterChoice()->isEnabled());
        EXPECT_TRUE(raw.link.keptFirst.empty());
        notices.shown.clear();
    }
}

// A loss too short for the link watch to tell, seen only as sends that found the
// adapter gone, counts as well; one before the update does not.
TEST_F(FirmwareUpdateTest, ARawEthernetUpdateEndsSayingBlocksMayLackWhereSendsFoundTheAdapterGone)
{
    const struct {
        const char* what;
        int lossesBefore;
        int lossesDuring;
        QString end;
    } cases[] = {
        {"none", 0, 0, kRawSent.arg(3)},
        {"before the update only", 2, 0, kRawSent.arg(3)},
        {"during the update", 2, 1, kRawSentAdapterLost.arg(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRawLinkInUse raw;
        raw.link.linkLossCount = c.lossesBefore;
        ASSERT_NO_FATAL_FAILURE(startRawUpdate(raw));
        raw.link.linkLossCount += c.lossesDuring;
        raw.link.waiting = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return actionsEnabled(); }, kDeadlineMs));
        EXPECT_EQ(notices.texts(), QStringList{c.end});
        notices.shown.clear();
    }
}

// Closed meanwhile: the update is cut short and its end marker kept to go out
// first once the adapter can carry it; the window closes at once.
TEST_F(FirmwareUpdateLostAdapterTest, ClosingTheWindowCutsTheUpdateShort)
{
    FakeRawLinkInUse raw;
    ASSERT_NO_FATAL_FAILURE(loseAdapter(raw));
    raw.link.cannotSendNow = kNoLink;
    QSignalSpy closed(window.get(), &FirmwareUpdate::signalClosed);
    widget<QPushButton>("pushButton_Close")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(raw.link.firmwareUpdateRuns()) << "the update is over";
    EXPECT_EQ(raw.link.keptFirst, (std::vector<FakeRawLink::Command>{{0x43, 255, 1, 1024}})) << "its end marker";
    EXPECT_TRUE(notices.shown.isEmpty());
}

// The last command went out just as the window closes: the update's end, posted
// by the close itself, reaches a closed window, which shows nothing; the log tells.
TEST_F(FirmwareUpdateLostAdapterTest, AnEndPostedAsTheWindowClosesShowsNothing)
{
    FakeRawLinkInUse raw;
    ASSERT_NO_FATAL_FAILURE(loseAdapter(raw));
    raw.link.waiting = 0;
    MessageLog log;
    widget<QPushButton>("pushButton_Close")->click();
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(window.get());
    EXPECT_TRUE(notices.shown.isEmpty()) << notices.texts().join('\n').toStdString();
    EXPECT_TRUE(log.mentions("its end came after its window closed")) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(raw.link.keptFirst.empty()) << "nothing was cut";
}

// In the namespace no adapter is listed, so none is chosen: "Find Card" on raw
// Ethernet is refused with the reason, each time, and sends nothing.
TEST_F(FirmwareUpdateTest, RawEthernetFindCardWithoutAChosenAdapterIsRefused)
{
    FakeRawLinkInUse raw;
    FakeRawLink& link = raw.link;
    ASSERT_EQ(widget<QComboBox>("comboBox_NetworkCardSelect")->currentIndex(), -1);
    EXPECT_EQ(widget<QLabel>("label_NetworkSpeed")->text(), "unknown") << "no adapter, no speed";
    int waits = 0;
    window->setEventWait([&](int) { ++waits; });
    for (int gesture = 1; gesture <= 2; ++gesture) {
        widget<QPushButton>("pushButton_FindCard")->setEnabled(true);
        widget<QPushButton>("pushButton_FindCard")->click();
        ASSERT_EQ(chooser.shown.size(), gesture);
        EXPECT_EQ(chooser.shown.last().kind, dialogs::RecordingDialogs::Kind::Information);
        EXPECT_EQ(chooser.shown.last().text, "Choose the adapter of the LED hardware");
    }
    EXPECT_EQ(waits, 0) << "no search";
    EXPECT_EQ(link.findStarts, 0);
    EXPECT_TRUE(link.commands.empty());
    EXPECT_TRUE(link.opened.empty()) << "no adapter opened";
}

TEST_F(FirmwareUpdateTest, EveryFinishIsToldByItsResultAndEndsWithTheBarAtZero)
{
    struct Case {
        bool sendCards;
        int first;
        int second;
        QStringList told;
    };
    const Case cases[] = {
        {true, 4, -2, {"Upgrade failed! Card version mismatching: 2"}},
        {true, -3, 0, {"Upgrade failed! Count: 3"}},
        {true, 0, 0, {"Upgrade failed!"}},
        {true, 96, 96, {kSucceeded}},
        {false, 96, 96, {kRawSent.arg(96)}},
        {false, 0, 0, {"Upgrade failed!"}},
    };
    for (const Case& c : cases) {
        widget<QRadioButton>(c.sendCards ? "radioButton_sendcard" : "radioButton_FrameWireHub")->click();
        notices.shown.clear();
        widget<QProgressBar>("progressBar_UpdateProgress")->setValue(50);
        widget<QPushButton>("pushButton_FindCard")->setEnabled(false);

        window->slotUpdateFinished(c.first, c.second);

        EXPECT_EQ(notices.texts(), c.told) << c.first << ", " << c.second;
        EXPECT_EQ(progress(), 0);
        EXPECT_TRUE(widget<QPushButton>("pushButton_FindCard")->isEnabled());
    }
}

TEST_F(FirmwareUpdateTest, CardFoundSignalsStepTheBarByTenAndWrapAfterAHundred)
{
    // Chosen twice, listened to once.
    chooseSendCards();
    chooseSendCards();
    TransmitterDeck* deck = CentralHub::instance()->getTransmitterDeck();
    QList<int> values;
    for (int i = 0; i < 7; ++i) {
        emit deck->signalFoundSendCard(i + 1);
        values << progress();
    }
    EXPECT_EQ(values, (QList<int>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(text("label_CardCount"), "7");
    for (int i = 0; i < 3; ++i)
        emit deck->signalFoundSendCard(1);
    EXPECT_EQ(progress(), 100);
    emit deck->signalFoundSendCard(1);
    EXPECT_EQ(progress(), 0);

    // After an update of a few blocks the next search still steps the bar.
    window->slotSetProcessMaxValue(3);
    window->slotUpdateFinished(3, 3);
    QList<int> searched;
    window->setEventWait([&](int) {
        emit deck->signalFoundSendCard(1);
        searched << progress();
    });
    widget<QPushButton>("pushButton_FindCard")->click();
    EXPECT_EQ(searched, (QList<int>{10, 20}));
    EXPECT_EQ(progress(), 0);
}

TEST(FirmwareUpdateTexts, TargetVersionAndLinkStateTexts)
{
    QTemporaryDir dir;
    const struct {
        QByteArray bytes;
        QString version;
    } images[] = {
        {firmwareImage(40, 0x01, 0x0A, 0x1F), "1.a.1f"},
        {firmwareImage(20, 0x10, 0x00, 0xFF), "10.0.ff"},
        {QByteArray(19, 1), ""},
    };
    for (const auto& image : images) {
        const QString path = dir.filePath("image");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(image.bytes);
        file.close();
        EXPECT_EQ(FirmwareUpdate::targetVersionOf(path), image.version) << image.bytes.size();
    }
    EXPECT_EQ(FirmwareUpdate::targetVersionOf(dir.filePath("missing")), "");

    const QStringList states{"OFF", "1G", "100M", "unknown", ""};
    for (int status = 0; status < states.size(); ++status)
        EXPECT_EQ(FirmwareUpdate::linkStateText(status), states.at(status)) << status;
}

// Notes that a close event reached the window, whether it took it or not.
class CloseWatch : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen = seen || event->type() == QEvent::Close;
        return false;
    }
};

// The window manager closes the window during "Find Card"; the opener deletes a
// closed window. The window lives through its search and closes after it.
TEST_F(FirmwareUpdateTest, ACloseDuringTheCardSearchWaitsForTheSearchToEnd)
{
    chooseSendCards();
    QPushButton* findCard = widget<QPushButton>("pushButton_FindCard");
    FirmwareUpdate* opened = window.release();
    QObject::connect(opened, &FirmwareUpdate::signalClosed, opened, &QObject::deleteLater); // as the main window does
    const QPointer<FirmwareUpdate> alive(opened);
    CloseWatch closes;
    opened->installEventFilter(&closes);
    int waits = 0;
    bool aliveAfterEachWait = true;
    opened->setEventWait([&](int) {
        if (waits++ == 0)
            QCoreApplication::postEvent(opened, new QCloseEvent);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closes.seen; }, kDeadlineMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterEachWait = aliveAfterEachWait && !alive.isNull();
    });

    findCard->click();
    EXPECT_EQ(waits, 2);
    EXPECT_TRUE(aliveAfterEachWait);
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(opened->isVisible()) << "the close was put off";
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, kDeadlineMs)) << "closed, and so deleted, after it";
}

} // namespace
