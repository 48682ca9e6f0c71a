/*
 * Drives the production test panel by clicks and keys while two simulated sending cards answer on
 * the line, then compares the panel's messages, lamp and buttons with the frames the cards got.
 * SetUp prepares the folder, the line and the hub; a test writes the parameter file if it needs
 * one and only then opens the panel. silenceFrom turns cards mute at a chosen frame to bring about
 * failures or exact reply counts. Several panel actions run an event loop of their own inside the
 * click, so whatever must happen during them is set up beforehand as a timer or a connection.
 */
#include "ProductTest.h"

#include "CentralHub.h"
#include "HubSendingCardLine.h"
#include "RecordingDialogs.h"
#include "SerialLink.h"
#include "TestWidget.h"
#include "TransmitterDeck.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// An upper limit for waits on something that should happen; such a wait ends as soon as its
// condition holds.
const int kDeadlineMs = hangDeadlineMs();
// The position of the command byte within a frame, whereas the constants after it are values found
// at that position.
constexpr uchar kCommand = 8;
constexpr uchar kSendCardParameters = 0x82;
constexpr uchar kApply = 0x8E;
constexpr uchar kSave = 0x8F;
constexpr uchar kLinkTest = 0x9F;
const QString kGreen = QStringLiteral("image: url(:/images/green.png);");
const QString kRed = QStringLiteral("image: url(:/images/red.png);");

// Finds the pattern window among the application's top-level widgets and returns null while none
// exists. Tests that use the result unchecked do so only after a colour test has opened the
// window.
TestWidget* testWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TestWidget*>(widget))
            return window;
    return nullptr;
}

// The patterns the test window shows, one entry per change, sampled often.
class PatternWatch : public QObject {
public:
    PatternWatch()
    {
        // Mode 0 stands for no window or no pattern and is skipped. Equal neighbours are merged,
        // so bars, diagonals, bars gives three entries however often each was sampled, and a gap
        // without a window between two equal patterns adds nothing.
        connect(&m_sample, &QTimer::timeout, this, [this] {
            TestWidget* window = testWindow();
            const int mode = window ? window->mode() : 0;
            if (mode && (modes.isEmpty() || modes.last() != mode))
                modes << mode;
        });
        m_sample.start(2);
    }
    QList<int> modes;

private:
    QTimer m_sample;
};

SendingCardSimulator::Card cardAt(uchar address)
{
    SendingCardSimulator::Card card;
    card.address = address;
    return card;
}

} // namespace

// The panel on the hub, whose serial link reaches two simulated sending cards
// (addresses 1 and 2) over a pty pair; periods shortened.
class ProductTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The line gives a reason where it cannot be set up, and the test is then skipped rather
        // than failed. TearDown still runs after a skip, so it must not use hub or deck, which are
        // null then.
        if (!line.unavailableReason().isEmpty())
            GTEST_SKIP() << line.unavailableReason().toStdString();
        ASSERT_TRUE(documents.isValid());
        // Set before the hub is reached, so that its parameter file goes into this test's
        // temporary folder.
        CentralHub::setDocumentsFolder(documents.path());
        ASSERT_TRUE(line.connectHub({cardAt(1), cardAt(2)}));
        hub = CentralHub::instance();
        // Recorded message boxes and file dialogs return at once; a real modal one would hold the
        // test up.
        hub->setDialogs(&boxes);
        hub->setWorkingMode(WorkingSendingCard, CommSerialDirect);
        deck = hub->getTransmitterDeck();
    }

    void TearDown() override
    {
        // The panel works on the hub, so it goes first. Clearing the folder last keeps the next
        // test from inheriting a path that is deleted with this fixture.
        ProductTest::destroyInstance();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    QString defaultFile() const { return QDir(hub->getRootPath()).filePath("ledconfig.kvprj"); }

    // Call it before open(): a new panel takes the default file if it exists, and starts with an
    // empty path if it does not.
    void writeParameterFile() { hub->saveConfig(defaultFile()); }

    // Creates the panel, or returns the one that is open, and shortens its periods. Calling it
    // again on an open panel puts these periods back in place of what a test has set.
    ProductTest* open()
    {
        ProductTest* panel = ProductTest::instance();
        ProductTest::Periods periods;
        periods.search = 400;
        periods.patternStep = 400;
        periods.searchRefresh = 50;
        periods.frameInterval = 10;
        periods.perSendCard = 100;
        periods.replyPerCard = 1500;
        // With patternStep at 400 this spans four steps, room for the three patterns that the
        // one-key test expects.
        periods.oneKeyPause = 1600; // well after the last pattern step and the link report
        periods.longTimeStart = 20;
        periods.closePortDelay = 20;
        panel->setPeriods(periods);
        return panel;
    }

    const ProductTestForm& form() const { return ProductTest::instance()->form(); }
    QString log() const { return form().msg_plainTextEdit->toPlainText(); }

    bool waitForLog(const QString& text)
    {
        return QTest::qWaitFor([&] { return log().contains(text); }, kDeadlineMs);
    }

    // Takes the one-key buttons of both tabs as the sign that the panel is unlocked. It says
    // nothing about the line, where frames or answers may still be on their way.
    bool idle() const { return form().sendcard.oneKey->isEnabled() && form().receive.oneKey->isEnabled(); }

    // The frames with this command the cards got, by the card address each went to.
    QList<int> addressesOf(uchar command) const
    {
        QList<int> addresses;
        // The low four bits of byte 4 hold the card address. Frames stay in order of arrival and
        // repeats are kept, so {1, 2} means exactly one frame to each card, card 1 first.
        for (const QByteArray& frame : line.got.frames)
            if (uchar(frame.at(kCommand)) == command)
                addresses << (uchar(frame.at(4)) & 0x0F);
        return addresses;
    }

    // The cards (or the card at index) stop answering from the count-th frame
    // of this command on; the search still gets its answer.
    void silenceFrom(uchar command, int count = 1, int index = -1)
    {
        // The count starts at this call and is shared with the handler, which outlives the
        // function. Only frames with the given command are counted: a count of 29 lets 28 be
        // answered and silences the cards at the 29th. The index is a position from 0, so 1 is the
        // card at address 2. The connection lasts until the simulator goes or a test disconnects
        // it.
        auto seen = std::make_shared<int>(0);
        QObject::connect(
            line.cards(), &SendingCardSimulator::frameReceived, line.cards(),
            [this, command, count, index, seen](const QByteArray& frame) {
                if (uchar(frame.at(kCommand)) != command || ++*seen < count)
                    return;
                if (index < 0)
                    line.cards()->setReply(SendingCardSimulator::Reply::Silent);
                else
                    line.cards()->setReply(index, SendingCardSimulator::Reply::Silent);
            },
            Qt::DirectConnection); // before the cards answer the frame
    }

    HubSendingCardLine line;
    QTemporaryDir documents;
    // The hub keeps a pointer to this recorder, so TearDown has to destroy the hub while the
    // fixture's members still exist.
    dialogs::RecordingDialogs boxes;
    // Borrowed pointers: the hub owns itself as a single instance, and both are dangling once
    // TearDown has destroyed it.
    CentralHub* hub = nullptr;
    TransmitterDeck* deck = nullptr;
};

TEST_F(ProductTestTest, FindAndApplyWritesEveryCardAtItsOwnAddressAndSavesThem)
{
    writeParameterFile();
    ProductTest* panel = open();
    ASSERT_EQ(panel->parameterFile(), defaultFile());
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);

    ASSERT_TRUE(waitForLog("Saved to sending card succeed!")) << log().toStdString();
    const QString text = log();
    // Each message is looked for from the place of the one before, which checks the order as well
    // as the presence.
    int at = 0;
    for (const char* step : {"Start finding sending card...", "Found: 2 sending card.", "Finding Sending card complete.",
                             "Set send card parameter...", "Set send card parameter complete!",
                             "Set screen parameters(receive card parameters).......",
                             "Set screen parameters(receive card parameters) succeed!", "save to sending card...",
                             "Saved to sending card succeed!"}) {
        const int next = text.indexOf(step, at);
        EXPECT_GE(next, at) << step << " in order in\n" << text.toStdString();
        // A missing message gives -1; keeping the larger value leaves the search position where it
        // was, so one missing step does not make the later ones fail too.
        at = std::max(at, next);
    }
    EXPECT_TRUE(panel->cardFound());
    EXPECT_EQ(addressesOf(kSendCardParameters), QList<int>({1, 2}));
    EXPECT_EQ(addressesOf(kApply), QList<int>({1, 2}));
    EXPECT_FALSE(addressesOf(kSave).isEmpty());
    const QList<SendCardInfo*>& cards = *deck->getSendCardList();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->card_addr, 1);
    EXPECT_EQ(cards[1]->card_addr, 2) << "each card keeps its own address";
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));
}

TEST_F(ProductTestTest, AReplyThatNeverComesFailsTheApply)
{
    struct Case {
        uchar silentFrom;
        const char* closing;
        bool saveSent;
    };
    // Without an answer to the apply, no save may follow. Without an answer to the save, the save
    // frame has gone out but the panel must still not count the card as found.
    for (const Case& c : {Case{kApply, "Send to sending card failed!", false},
                          Case{kSave, "Saved to sending card failed!", true}}) {
        SCOPED_TRACE(int(c.silentFrom));
        // The round before left the cards silent and its frames recorded, so both are reset before
        // the new panel opens.
        line.cards()->setReply(SendingCardSimulator::Reply::Answer);
        line.got.frames.clear();
        writeParameterFile();
        open();
        silenceFrom(c.silentFrom);
        QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
        ASSERT_TRUE(waitForLog(c.closing)) << log().toStdString();
        EXPECT_FALSE(log().contains("Saved to sending card succeed!"));
        EXPECT_FALSE(ProductTest::instance()->cardFound());
        EXPECT_EQ(!addressesOf(kSave).isEmpty(), c.saveSent);
        ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));
        ProductTest::destroyInstance();
        // Removes the handlers that silenceFrom attached, recognisable by the simulator being both
        // sender and receiver. Left in place, the one for the apply would silence the cards in the
        // next round, which needs the apply answered.
        QObject::disconnect(line.cards(), &SendingCardSimulator::frameReceived, line.cards(), nullptr);
    }
}

// The panel's send is a quiet batch: a card that does not answer it fails the
// send as soon as the card is given up on, not when the panel's wait runs out,
// and what went through and what the card missed go into the panel's messages,
// not into a box.
TEST_F(ProductTestTest, ACardSilentToTheSendFailsItWithItsAccountInTheMessages)
{
    writeParameterFile();
    ProductTest* panel = open();
    // A fresh set, not a change to the one from open(): fields not named here have the type's own
    // defaults.
    ProductTest::Periods periods;
    periods.search = 400;
    periods.perSendCard = 100;
    periods.replyPerCard = 3600 * 1000; // the failure, not this, ends the wait
    panel->setPeriods(periods);
    silenceFrom(kApply, 1, 1);
    // The panel waits in its own loop inside the click: each wait on card 2 is run
    // out from there as soon as the card has the frame.
    ReplySupervisor* supervisor = hub->getSerialLink()->comSend()->supervisor();
    // Queued, so the wait is run out only after the simulator has finished with the frame and
    // control is back in the event loop that the panel runs inside the click. The filter leaves
    // card 1's wait alone, so its part of the send succeeds.
    QObject::connect(
        line.cards(), &SendingCardSimulator::frameReceived, supervisor,
        [supervisor](const QByteArray& frame) {
            if (uchar(frame.at(kCommand)) == kApply && (uchar(frame.at(4)) & 0x0F) == 2)
                supervisor->runOutWait();
        },
        Qt::QueuedConnection);
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Send to sending card failed!")) << log().toStdString();
    const QString text = log();
    EXPECT_TRUE(text.contains("Sent in full to sending card 1.\nSend Error! (sending card 2)\n"
                              "Not sent to sending card 2: 0x8E"))
        << text.toStdString();
    // The account of what was missed has to stand before the closing line, so that the operator
    // reads the reason first.
    EXPECT_LT(text.indexOf("Not sent to sending card 2"), text.indexOf("Send to sending card failed!"));
    EXPECT_FALSE(text.contains("succeed!")) << text.toStdString();
    EXPECT_FALSE(panel->cardFound());
    EXPECT_TRUE(addressesOf(kSave).isEmpty()) << "nothing saved after a failed send";
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));
}

TEST_F(ProductTestTest, FindWithoutAFileOrWithTheManagerBusyAppliesNothing)
{
    open();
    // Without a file the panel refuses within the click itself, so the message and the unlocked
    // state are checked without waiting.
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    EXPECT_TRUE(log().contains("The file path is null!"));
    EXPECT_TRUE(idle());
    // The file is taken up when a panel is created, so the open panel is replaced after the file
    // has been written.
    ProductTest::destroyInstance();

    writeParameterFile();
    open();
    deck->setWorkMode(LedScreenFirmwareBusy);
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    EXPECT_TRUE(log().contains("Finding stopped."));
    // The refused find also takes the manager out of its busy mode, and that is what lets the next
    // click go through.
    EXPECT_EQ(deck->getWorkMode(), LedScreenSendingImages);
    EXPECT_TRUE(addressesOf(kApply).isEmpty());
    EXPECT_TRUE(idle());

    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    EXPECT_TRUE(waitForLog("Saved to sending card succeed!")) << "the next find searches: " << log().toStdString();
}

TEST_F(ProductTestTest, OneKeyTestShowsItsPatternsAndTheLinkResult)
{
    struct Case {
        int answered; // link-test frames answered before the card falls silent; -1 all
        const char* lost;
        QString lamp;
    };
    // The test sends 30 link frames. With 28 answered, 2 are lost and the lamp turns red; with -1
    // all 30 are answered and it turns green.
    for (const Case& c : {Case{-1, "lost packegs:0", kGreen}, Case{28, "lost packegs:2", kRed}}) {
        SCOPED_TRACE(c.answered);
        line.cards()->setReply(SendingCardSimulator::Reply::Answer);
        line.got.frames.clear();
        writeParameterFile();
        open();
        // Every card answers the link test; one card gives the count the test plans for.
        silenceFrom(kLinkTest, 1, 1);
        // Counts the same frames as the handler before it: card 2 falls silent at the first and
        // card 1 at the 29th, which leaves 28 answers.
        if (c.answered > 0)
            silenceFrom(kLinkTest, c.answered + 1);
        PatternWatch patterns;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        // Queued before the first Enter is sent. A timer fires only from an event loop, so the
        // second Enter arrives when the first has already been taken and the test is under way.
        QTimer::singleShot(0, [&] {
            // A second Enter while the test runs is ignored.
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
            QApplication::sendEvent(ProductTest::instance(), &again);
        });
        QApplication::sendEvent(ProductTest::instance(), &enter);

        ASSERT_TRUE(waitForLog("One key test stopped.")) << log().toStdString();
        const QString text = log();
        EXPECT_TRUE(text.contains("send packegs:30\nreceive packegs:")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.lost)) << text.toStdString();
        EXPECT_TRUE(text.contains("Stopped screen test."));
        EXPECT_EQ(addressesOf(kSendCardParameters), QList<int>({1, 2})) << "the second Enter started nothing";
        EXPECT_EQ(form().lab_result->styleSheet(), c.lamp);
        // The patterns end where they began, so the third entry proves that the last step ran and
        // that the window did not simply stay on the second pattern.
        EXPECT_EQ(patterns.modes, QList<int>({TestColorBars, TestColorDiagonals, TestColorBars}));
        EXPECT_TRUE(idle());
        ProductTest::destroyInstance();
        QObject::disconnect(line.cards(), &SendingCardSimulator::frameReceived, line.cards(), nullptr);
    }
}

TEST_F(ProductTestTest, QuickLinkTestOnCtrlBShowsTheCountsAndUnlocks)
{
    writeParameterFile();
    ProductTest* panel = open();
    // The find comes first because the link test needs listed cards; without them no test frame is
    // sent and the panel stays locked.
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Saved to sending card succeed!"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));
    silenceFrom(kLinkTest, 1, 1); // one card's answers make the count the test plans for

    QTest::keyClick(panel, Qt::Key_B, Qt::ControlModifier);
    // The lock must be in place when the key press returns, before any answer has come.
    EXPECT_FALSE(form().sendcard.oneKey->isEnabled());
    ASSERT_TRUE(waitForLog("Communication test finish!")) << log().toStdString();
    // Matching from the very start shows that the quick test empties the messages first, since the
    // find has just filled them.
    EXPECT_TRUE(log().startsWith("\nStart communication testing......\nsend packegs:30\nreceive packegs:30\nlost packegs:0"))
        << log().toStdString();
    EXPECT_EQ(form().lab_result->styleSheet(), kGreen);
    EXPECT_TRUE(idle());
}

TEST_F(ProductTestTest, LongTimeTestCountsInPlaceUntilStopped)
{
    writeParameterFile();
    ProductTest* panel = open();
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Saved to sending card succeed!"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));

    QKeyEvent ctrlG(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
    QApplication::sendEvent(panel, &ctrlG);
    // The button that started the test has to stay usable, as it is now the one that stops it.
    EXPECT_TRUE(form().sendcard.longTime->isEnabled());
    EXPECT_EQ(form().sendcard.longTime->text(), "Stop\nCtrl+G");
    for (QPushButton* locked : {form().sendcard.oneKey, form().sendcard.findOrApply, form().sendcard.quick,
                                form().sendcard.colourTest})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_FALSE(form().tabWidget->isTabEnabled(1));
    // A change of language keeps the captions telling what runs.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(panel, &languageChange);
    for (const ProductTestCardTab* tab : {&form().sendcard, &form().receive})
        EXPECT_EQ(tab->longTime->text().toStdString(), "Stop\nCtrl+G") << tab->tab->objectName().toStdString();

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The log begins with a line break, so index 0 is empty, 1 is the start message, 2 the
            // sent count and 3 the received count. A size that stays at 4 while the counts grow
            // shows that they are rewritten in place. 14 and 17 are the lengths of the two
            // captions before the numbers.
            const QStringList lines = log().split('\n');
            return lines.size() == 4 && lines[2].startsWith("Send packages:") && lines[2].mid(14).toInt() >= 5
                   && lines[3].startsWith("receive packages:") && lines[3].mid(17).toInt() >= 5;
        },
        kDeadlineMs))
        << log().toStdString();
    EXPECT_EQ(log().split('\n').value(1), "Start long time communication testing......");

    // The stop takes effect within the click: the closing line, the caption and the unlocked state
    // are checked straight after it.
    QTest::mouseClick(form().sendcard.longTime, Qt::LeftButton);
    EXPECT_TRUE(log().endsWith("\nLong time test finish!")) << log().toStdString();
    EXPECT_EQ(form().sendcard.longTime->text(), "Long Time Test\nCtrl+G");
    EXPECT_TRUE(idle());
    EXPECT_TRUE(form().tabWidget->isTabEnabled(1));
}

TEST_F(ProductTestTest, LongTimeTestStoppedBeforeItsFirstFrameSendsNone)
{
    writeParameterFile();
    open();
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Saved to sending card succeed!"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));

    // "Stop" comes while the test waits before its first frame.
    QTimer::singleShot(0, [&] { QTest::mouseClick(form().sendcard.longTime, Qt::LeftButton); });
    QTest::mouseClick(form().sendcard.longTime, Qt::LeftButton);

    // Compared as soon as the outer click returns, so the start, the nested stop and the closing
    // message must all have happened inside it. Both counts are written even though they are 0.
    EXPECT_EQ(log(), "\nStart long time communication testing......\nSend packages:0\nreceive packages:0\n"
                     "Long time test finish!");
    EXPECT_EQ(form().sendcard.longTime->text(), "Long Time Test\nCtrl+G");
    EXPECT_TRUE(idle());
}

TEST_F(ProductTestTest, AQuickTestRightAfterALongTimeTestKeepsThePortOpen)
{
    writeParameterFile();
    ProductTest* panel = open();
    ProductTest::Periods periods;
    periods.frameInterval = 10;
    // Thirty frames at 10 ms take about 300 ms, so a port closing 150 ms after the long-time test
    // would cut the quick test off halfway and show up as lost packages.
    periods.closePortDelay = 150; // in the middle of the quick test's frames
    periods.longTimeStart = 20;
    panel->setPeriods(periods);
    // Searches through the manager instead of the panel's find, so the cards are listed without
    // any parameters being sent or saved.
    deck->findSendCard(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deck->getSendCardList() && deck->getSendCardList()->size() == 2; },
                                kDeadlineMs));
    deck->stopFindSendCard();
    QTest::mouseClick(form().sendcard.longTime, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Send packages:3"));
    QTest::mouseClick(form().sendcard.longTime, Qt::LeftButton);
    // Every frame of the long-time test answered by both cards, so none is left on the line.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The finish message makes the fifth line. Both cards answer each frame, so 4 sent
            // must become 8 received; answers that come in after the stop are still counted, which
            // is why this waits.
            const QStringList lines = log().split('\n');
            return lines.size() == 5 && lines[3].mid(17).toInt() == 2 * lines[2].mid(14).toInt();
        },
        kDeadlineMs))
        << log().toStdString();

    silenceFrom(kLinkTest, 1, 1); // one card's answers make the count the test plans for
    QTest::keyClick(panel, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(waitForLog("Communication test finish!")) << log().toStdString();
    EXPECT_TRUE(log().contains("lost packegs:0")) << log().toStdString();
}

TEST_F(ProductTestTest, ClosingDuringALongTimeTestEndsItsFrames)
{
    writeParameterFile();
    QPointer<ProductTest> panel(open());
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Saved to sending card succeed!"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));
    QTest::mouseClick(form().sendcard.longTime, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Send packages:3"));

    // From here on only the deck is used. Once the panel is gone, form() would go through
    // instance() and create a new one.
    QTest::mouseClick(form().Close_Btn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, kDeadlineMs));
    // Attached after the panel has gone, so it sees only frames sent without it. A test still
    // running at 10 ms would give about 30 in these 300 ms.
    QSignalSpy frames(deck, &TransmitterDeck::sendPkgNum);
    // At most the frame already due; an endless test would go on every 10 ms.
    EXPECT_FALSE(QTest::qWaitFor([&] { return frames.count() > 1; }, 300)) << frames.count();
}

TEST_F(ProductTestTest, ColourTestAlternatesUntilAColourIsPicked)
{
    // The pattern window takes its size from the unit box, which is why 64 by 32 is expected
    // below.
    deck->getCurrentUnitboxPara()->boxWidth = 64;
    deck->getCurrentUnitboxPara()->boxHeight = 32;
    open();
    PatternWatch patterns;
    QTest::mouseClick(form().sendcard.colourTest, Qt::LeftButton);
    EXPECT_EQ(form().sendcard.colourTest->text(), "Stop Test\nCtrl+T");
    ASSERT_TRUE(QTest::qWaitFor([&] { return patterns.modes.size() >= 3; }, kDeadlineMs));
    EXPECT_EQ(patterns.modes.mid(0, 3), QList<int>({TestColorBars, TestColorDiagonals, TestColorBars}));
    EXPECT_EQ(testWindow()->size(), QSize(64, 32));

    struct Pick {
        ProductTestCardTab::Pattern row;
        ProductTestCardTab::Colour colour;
        TestMode mode;
        QColor shown;
    };
    for (const Pick& pick : {Pick{ProductTestCardTab::Pure, ProductTestCardTab::Green, TestFullColor, Qt::green},
                             Pick{ProductTestCardTab::Dalm, ProductTestCardTab::White, TestGrayRamp, Qt::white}}) {
        // The colour buttons are enabled only while a colour test runs, so the picks have to be
        // made before the test is stopped.
        form().sendcard.patternButtons[pick.row][pick.colour]->click();
        EXPECT_EQ(testWindow()->mode(), pick.mode);
        EXPECT_EQ(testWindow()->currentColour(), pick.shown);
    }
    // Over two pattern steps the picked pattern stays: the alternation has ended.
    EXPECT_FALSE(QTest::qWaitFor([&] { return testWindow()->mode() != TestGrayRamp; }, 1200));

    // Stopping also puts the window back to the bars, so the gray ramp picked last does not stay
    // on.
    QTest::mouseClick(form().sendcard.colourTest, Qt::LeftButton);
    EXPECT_EQ(testWindow()->mode(), TestColorBars);
    EXPECT_TRUE(log().contains("Stopped screen test."));
    EXPECT_TRUE(idle());
}

TEST_F(ProductTestTest, AColourTestStartedAgainKeepsOnePatternStep)
{
    open();
    PatternWatch patterns;
    // Three clicks in a row fit into one pattern step of 400, so the timer of the first start is
    // still due when the third click starts the test again.
    for (int click = 0; click < 3; ++click) // start, stop, start again within the step
        QTest::mouseClick(form().sendcard.colourTest, Qt::LeftButton);
    // The 200 ms watched afterwards are shorter than one step: a single chain cannot reach its
    // third pattern in that time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return patterns.modes.size() >= 2; }, kDeadlineMs));
    EXPECT_EQ(patterns.modes, QList<int>({TestColorBars, TestColorDiagonals}));
    // A second step chain would show pattern 8 again at once.
    EXPECT_FALSE(QTest::qWaitFor([&] { return patterns.modes.size() >= 3; }, 200)) << patterns.modes.size();
}

TEST_F(ProductTestTest, KeyNamesNumberTheColourButtonsByTabRowAndColour)
{
    open();
    using Tab = ProductTestCardTab;
    // Each row has four colours and each tab three rows, with the receiving tab first: key = 12 *
    // tab + 4 * row + colour + 1, all counted from 0. White in the Grid row of the sending tab is
    // 12 + 8 + 3 + 1 = 24.
    const struct {
        const QRadioButton* button;
        int key;
    } cases[] = {{form().receive.patternButtons[Tab::Pure][Tab::Red], 1},
                 {form().receive.patternButtons[Tab::Dalm][Tab::White], 8},
                 {form().receive.patternButtons[Tab::Grid][Tab::Red], 9},
                 {form().sendcard.patternButtons[Tab::Pure][Tab::Red], 13},
                 {form().sendcard.patternButtons[Tab::Pure][Tab::Green], 14},
                 {form().sendcard.patternButtons[Tab::Grid][Tab::White], 24}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.button->property("keyName").toInt(), c.key) << c.button->objectName().toStdString();
        EXPECT_FALSE(c.button->isEnabled()) << "enabled only during a colour test";
    }
    EXPECT_TRUE(form().sendcard.patternButtons[Tab::Pure][Tab::Red]->isChecked());
}

TEST_F(ProductTestTest, ReceivingTabSearchesAppliesAndWarnsWithoutASendingCard)
{
    writeParameterFile();
    open();
    // Turning to the receiving tab starts the search by itself and finishes it before the call
    // returns, so the messages can be read at once.
    form().tabWidget->setCurrentIndex(1);
    EXPECT_TRUE(log().contains("Found: 2 sending card.")) << log().toStdString();
    EXPECT_TRUE(log().contains("Set send card parameters complete!"));
    // What the cards got arrives on their line in its own time.
    EXPECT_TRUE(waitUntil([&] { return addressesOf(kSendCardParameters) == QList<int>({1, 2}); }))
        << addressesOf(kSendCardParameters).size() << " parameter frames";
    EXPECT_TRUE(idle());

    QTest::mouseClick(form().receive.findOrApply, Qt::LeftButton);
    EXPECT_TRUE(log().contains("Send to receiving card succeed!")) << log().toStdString();
    EXPECT_TRUE(waitUntil([&] { return addressesOf(kApply) == QList<int>({1, 2}); }))
        << addressesOf(kApply).size() << " apply frames";
    EXPECT_TRUE(boxes.shown.isEmpty());

    // With the list emptied the apply has nobody to send to. It must warn in one box, drop the
    // found state and leave the panel unlocked.
    deck->clearSendCardList();
    QTest::mouseClick(form().receive.findOrApply, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown.first().title, "Zerur");
    EXPECT_EQ(boxes.shown.first().text,
              "There haven't device list,you must be check your device connect correction!");
    EXPECT_FALSE(ProductTest::instance()->cardFound());
    EXPECT_TRUE(idle());
}

// The sending tab reloads the parameter file, which empties the receiving cards the
// receiving tab found; its apply then counts them from the same list.
TEST_F(ProductTestTest, TheSendingTabAppliesAfterTheReceivingTabWithTheCardsReloaded)
{
    writeParameterFile();
    open();
    form().tabWidget->setCurrentIndex(1);
    QTest::mouseClick(form().receive.findOrApply, Qt::LeftButton);
    ASSERT_TRUE(log().contains("Send to receiving card succeed!")) << log().toStdString();

    form().tabWidget->setCurrentIndex(0);
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("Saved to sending card succeed!")) << log().toStdString();
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ProductTestTest, TheFoundCountStaysOneLineAndTheLampClearsWhenLocked)
{
    writeParameterFile();
    ProductTest* panel = open();
    // Set by hand, since no link test has run that could have coloured the lamp.
    form().lab_result->setStyleSheet(kGreen);
    QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton);
    EXPECT_TRUE(form().lab_result->styleSheet().isEmpty()) << "cleared when the locked find starts";
    ASSERT_TRUE(waitForLog("Saved to sending card succeed!"));
    // The search of 400 refreshes every 50, so the count may be written several times; one match
    // means that the line is replaced and not repeated.
    EXPECT_EQ(log().count("Found: "), 1) << log().toStdString();
    EXPECT_TRUE(log().contains("Found: 2 sending card."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, kDeadlineMs));
    form().lab_result->setStyleSheet(kRed);
    // The lock itself clears the lamp, without any test being started.
    panel->disableOperation(true);
    EXPECT_TRUE(form().lab_result->styleSheet().isEmpty());
    panel->disableOperation(false);
}

TEST_F(ProductTestTest, OnePanelUntilClosedAndTheNextTakesTheDefaultFile)
{
    ProductTest* first = open();
    EXPECT_EQ(ProductTest::instance(), first);
    EXPECT_TRUE(first->parameterFile().isEmpty());
    // Written while the first panel is open, and that panel is not asked to load it; the one
    // created after the close has to pick it up.
    writeParameterFile();
    QTest::mouseClick(first->form().Close_Btn, Qt::LeftButton);
    // Taken after the click, which relies on the panel being deleted later from the event loop and
    // not within the click.
    QPointer<ProductTest> closed(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }, kDeadlineMs));
    ProductTest* next = ProductTest::instance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(next->parameterFile(), defaultFile());
    EXPECT_EQ(next->form().lineEdit->text(), defaultFile());
}

TEST_F(ProductTestTest, CloseEndsThePanelWhateverRuns)
{
    writeParameterFile();
    const std::function<void()> starts[] = {
        // No card listed: the manager sends no test frame and the panel stays locked.
        [this] { QTest::keyClick(ProductTest::instance(), Qt::Key_B, Qt::ControlModifier); },
        // A find that is still searching when the panel goes.
        [this] { QTest::mouseClick(form().sendcard.findOrApply, Qt::LeftButton); },
    };
    for (const auto& start : starts) {
        // The first case depends on an empty list, and the first pass must not leave cards behind
        // for the second.
        deck->clearSendCardList();
        QPointer<ProductTest> panel(open());
        QPushButton* close = form().Close_Btn;
        // Armed before the start because the start may keep control in a loop of its own. 100 ms
        // falls inside the search of 400. The handler refers to locals of this pass; the wait for
        // the panel to go keeps them alive until it has run.
        QTimer::singleShot(100, [&] {
            EXPECT_FALSE(form().sendcard.oneKey->isEnabled()) << "locked";
            EXPECT_TRUE(close->isEnabled());
            QTest::mouseClick(close, Qt::LeftButton);
        });
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, kDeadlineMs));
    }
}

TEST_F(ProductTestTest, SelectingAParameterFileLoadsOnlyAKvprj)
{
    writeParameterFile();
    const QString other = QDir(documents.path()).filePath("screen.kvprj");
    ASSERT_TRUE(QFile::copy(defaultFile(), other));
    // Without the default file the new panel starts with an empty path, so a path seen later can
    // only come from the dialog.
    QFile::remove(defaultFile());
    open();
    // The answers are used in order, one for each click: first a name with the wrong ending, then
    // the copied parameter file.
    boxes.fileAnswers << QDir(documents.path()).filePath("screen.txt") << other;

    QTest::mouseClick(form().btn_loadFile, Qt::LeftButton);
    EXPECT_TRUE(ProductTest::instance()->parameterFile().isEmpty()) << "not a parameter file";
    EXPECT_TRUE(log().isEmpty());

    QTest::mouseClick(form().btn_loadFile, Qt::LeftButton);
    EXPECT_EQ(ProductTest::instance()->parameterFile(), other);
    EXPECT_EQ(form().lineEdit->text(), other);
    EXPECT_EQ(log(), "\nLoading parameters file...\nLoad parameter file succeed!");
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown.last().title, "Load led screen parameters file");
    EXPECT_EQ(boxes.shown.last().filter, "*.kvprj");
}

TEST_F(ProductTestTest, OneKeyTestOnTheReceivingTabAppliesThenTests)
{
    writeParameterFile();
    open();
    form().tabWidget->setCurrentIndex(1);
    // The search begun by turning to the tab is already over here, so the one-key button is
    // enabled and the click counts.
    ASSERT_TRUE(idle());
    // Leaves card 1 alone answering, so 30 frames bring 30 answers and the lost count is 0.
    silenceFrom(kLinkTest, 1, 1);
    QTest::mouseClick(form().receive.oneKey, Qt::LeftButton);
    ASSERT_TRUE(waitForLog("One key test complete.")) << log().toStdString();
    for (const char* line : {"One key test beginning...", "Send to receiving card succeed!", "Start screen test...",
                             "Stopped screen test.", "lost packegs:0", "Communication test finish!"})
        EXPECT_TRUE(log().contains(line)) << line;
    EXPECT_EQ(form().lab_result->styleSheet(), kGreen);
    EXPECT_TRUE(idle());
}
