/*
 * Checks how CentralHub switches between its managers and transports. setWorkingMode picks the
 * active manager and the communication mode, makes a transport when a mode first needs it, hands
 * the current record to the newly active manager and connects managers, transports, progress pane
 * and operator messages. Since modes are switched back and forth, the tests count connections: a
 * pair must be joined once, or not at all where the mode does not use it. Later tests cover the
 * data folders and the order in which the hub releases what it made.
 */
#include "HubFixture.h"

#include "AuxBoard.h"
#include "FirmwareUpdateThread.h"
#include "IRawEtherControl.h"
#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "PatternStage.h"
#include "ProgressPane.h"
#include "RawEtherLink.h"
#include "SerialLink.h"
#include "SocketLink.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QWidget>

#include <algorithm>
#include <QStringList>

namespace {

using CentralHubModes = HubFixture;

TEST_F(CentralHubModes, FreshDataRootGivesSendingCardsOnTheSerialLinkOnly)
{
    CentralHub* h = hub();
    EXPECT_EQ(h->getWorkingMode(), WorkingSendingCard);
    EXPECT_EQ(h->getCommunicationMode(), CommSerialDirect);
    EXPECT_EQ(h->getLedScreenBase(), static_cast<LedScreenBase*>(h->getTransmitterDeck()));
    // Only the serial link is made at the start; the raw Ethernet and socket links stay null until
    // a mode needs them, and the card manager until initFuncCardManager.
    EXPECT_NE(h->getSerialLink(), nullptr);
    EXPECT_EQ(h->getRawEtherLink(), nullptr);
    EXPECT_EQ(h->getSocketLink(), nullptr);
    EXPECT_EQ(h->getMultiFuncCardManager(), nullptr);
    EXPECT_NE(h->getMediaCrateManager(), nullptr);
    EXPECT_NE(h->getPatternStage(), nullptr);
    EXPECT_EQ(CentralHub::instance(), h);
}

TEST_F(CentralHubModes, SendingCardModeIsAlwaysTheDirectSerialLink)
{
    CentralHub* h = hub();
    QSignalSpy modes(h, &CentralHub::signalSendMode);
    // The requested way through a sending card is replaced by the direct one. The signal goes out
    // once, with the number 1, even though this working mode was already active.
    h->setWorkingMode(WorkingSendingCard, CommSerialViaSendCard);
    EXPECT_EQ(h->getCommunicationMode(), CommSerialDirect);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.first().first().toInt(), 1);
}

TEST_F(CentralHubModes, UnknownModeIsStoredAndChangesNothingElse)
{
    CentralHub* h = hub();
    // Set beforehand so that its clearing shows: setWorkingMode resets the flag even for a number
    // it does not know. The 5 is stored and announced, while the requested communication mode is
    // dropped and the active manager and the transports stay as they were.
    h->getLedScreenManager()->setIsGigoNet(true);
    LedScreenBase* active = h->getLedScreenBase();
    QSignalSpy modes(h, &CentralHub::signalSendMode);

    h->setWorkingMode(static_cast<WorkingMode>(5), CommRawEthernet);

    EXPECT_EQ(h->getWorkingMode(), 5);
    EXPECT_FALSE(h->getLedScreenManager()->isGigoNet());
    EXPECT_EQ(h->getCommunicationMode(), CommSerialDirect);
    EXPECT_EQ(h->getLedScreenBase(), active);
    EXPECT_EQ(h->getRawEtherLink(), nullptr);
    EXPECT_EQ(h->getSocketLink(), nullptr);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.first().first().toInt(), 5);
}

TEST_F(CentralHubModes, RawEthernetWiresManagerTransportAndProgressOnceHowOftenItIsChosen)
{
    CentralHub* h = hub();
    // The serial mode asked for here is ignored, as raw Ethernet brings its own. Leaving for the
    // sending cards and coming back runs the wiring twice; connections that piled up would give
    // counts of 2 below.
    h->setWorkingMode(WorkingRawEthernet, CommSerialDirect);
    h->setWorkingMode(WorkingSendingCard, CommRawEthernet);
    h->setWorkingMode(WorkingRawEthernet, CommSerialDirect);

    EXPECT_EQ(h->getCommunicationMode(), CommRawEthernet);
    EXPECT_EQ(h->getLedScreenBase(), static_cast<LedScreenBase*>(h->getLedScreenManager()));
    EXPECT_TRUE(h->getLedScreenManager()->isGigoNet());
    RawEtherLink* link = h->getRawEtherLink();
    ASSERT_NE(link, nullptr);
    QObject* pane = ProgressPane::instance();
    EXPECT_EQ(connectionCount(h->getLedScreenManager(), &LedScreenManager::signalSendScreenImage, link,
                              &RawEtherLink::slotSendScreenImage), 1);
    EXPECT_EQ(connectionCount(h->getLedScreenManager(), &LedScreenManager::signalSendPictureRows, link,
                              &RawEtherLink::slotSendPictureRows), 1);
    EXPECT_EQ(connectionCount(link, &RawEtherLink::sendNetFrameSignal, h->getLedScreenManager(),
                              &LedScreenManager::recvNetData), 1);
    EXPECT_EQ(namedConnectionCount(link, SIGNAL(signalProcessRatio(int, int)), pane, SLOT(slotProcessRatio(int, int))), 1);
    EXPECT_EQ(namedConnectionCount(link, SIGNAL(signalProcessFinished()), pane, SLOT(slotProcessFinished())), 1);
}

TEST_F(CentralHubModes, SendingCardsWireTransportAndManagerToProgressAndMessagesToTheOperator)
{
    CentralHub* h = hub();
    h->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    h->setWorkingMode(WorkingSendingCard, CommRawEthernet);
    SerialLink* link = h->getSerialLink();
    QObject* pane = ProgressPane::instance();

    // The message is queued: nothing is shown while the signal is being emitted, and the box opens
    // when posted events are delivered. A box opened at once would hold up the transport in the
    // middle of its work.
    emit link->signalInformation(QStringLiteral("Zerur"), QStringLiteral("no answer"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "not inside the transport's step";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(dialogs.shown.size(), 1) << "the message stays wired after the transport's connections are dropped";
    EXPECT_EQ(dialogs.shown.first().kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(dialogs.shown.first().title, QStringLiteral("Zerur"));
    EXPECT_EQ(dialogs.shown.first().text, QStringLiteral("no answer"));

    for (QObject* sender : {static_cast<QObject*>(link), static_cast<QObject*>(h->getTransmitterDeck())}) {
        EXPECT_EQ(namedConnectionCount(sender, SIGNAL(signalProcessRatio(int, int)), pane, SLOT(slotProcessRatio(int, int))), 1);
        EXPECT_EQ(namedConnectionCount(sender, SIGNAL(signalProcessFinished()), pane, SLOT(slotProcessFinished())), 1);
    }
}

TEST_F(CentralHubModes, PlayerBoxesWireTheSocketTransportByMode)
{
    CentralHub* h = hub();
    MediaCrate* crate = h->getMediaCrateManager();
    h->setWorkingMode(WorkingPlayerBoxW1, CommRawEthernet);
    SocketLink* link = h->getSocketLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(h->getCommunicationMode(), CommNetwork);
    EXPECT_EQ(h->getLedScreenBase(), static_cast<LedScreenBase*>(crate));
    EXPECT_EQ(crate->currWorkingMode(), 13);
    // In mode 13 the end of a batch on the socket is passed on as signalSendNetDataOKW1. The spy
    // stays attached over the next switch to show that this relay goes away.
    QSignalSpy finishedW1(crate, &MediaCrate::signalSendNetDataOKW1);
    emit link->signalProcessFinished();
    EXPECT_EQ(finishedW1.count(), 1);
    // In mode 2 signalReApplyRecvCard restarts the card search, which shows as one
    // signalSendPagea; in mode 13 the count has to stay 0.
    QSignalSpy batches(crate, &MediaCrate::signalSendPagea);
    emit link->signalReApplyRecvCard(0);
    EXPECT_EQ(batches.count(), 0) << "mode 13 does not restart the card search";

    h->setWorkingMode(WorkingPlayerBox, CommRawEthernet);
    EXPECT_EQ(crate->currWorkingMode(), 2);
    emit link->signalProcessFinished();
    EXPECT_EQ(finishedW1.count(), 1) << "the W1 relay went with the switch";
    emit link->signalReApplyRecvCard(0);
    EXPECT_EQ(batches.count(), 1);
    emit link->signalInformation(QStringLiteral("t"), QStringLiteral("x"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialogs.shown.size(), 1);
    emit crate->signalInformation(QStringLiteral("Zerur"), QStringLiteral("empty"));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(dialogs.shown.size(), 2) << "the manager's messages reach the operator too";
    EXPECT_EQ(dialogs.shown.last().kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(dialogs.shown.last().text, QStringLiteral("empty"));

    QObject* pane = ProgressPane::instance();
    EXPECT_EQ(connectionCount(link, &SocketLink::signalFindInfo, crate, &MediaCrate::findProcess), 1);
    // Two connections swap with the box mode: tcpConnectOk to sendTcpDataW1 belongs to mode 13,
    // signalReApplyRecvCard to mFuncStopFindRecvCard to mode 2. The checks after the switch back
    // show that the swap works in the other direction too.
    EXPECT_EQ(connectionCount(link, &SocketLink::tcpConnectOk, crate, &MediaCrate::sendTcpDataW1), 0);
    EXPECT_EQ(connectionCount(link, &SocketLink::signalReApplyRecvCard, crate, &MediaCrate::mFuncStopFindRecvCard), 1);
    EXPECT_EQ(connectionCount(crate, &MediaCrate::setSendCardIpAddr, link, &SocketLink::slotSetSendCardIpAddr), 1);
    EXPECT_EQ(namedConnectionCount(link, SIGNAL(signalProcessRatio(int, int)), pane, SLOT(slotProcessRatio(int, int))), 1);

    h->setWorkingMode(WorkingPlayerBoxW1, CommRawEthernet);
    EXPECT_EQ(connectionCount(link, &SocketLink::tcpConnectOk, crate, &MediaCrate::sendTcpDataW1), 1);
    EXPECT_EQ(connectionCount(link, &SocketLink::signalReApplyRecvCard, crate, &MediaCrate::mFuncStopFindRecvCard), 0);
}

// A batch that a box never answered ends the wait too, and the operator is told
// which box it was; for the W1 flow it is no finished batch.
TEST_F(CentralHubModes, ASilentPlayerBoxEndsTheWaitAndIsNamedToTheOperator)
{
    CentralHub* h = hub();
    // Both box modes are chosen in turn, so that wiring left over from the first would show as a
    // second connection in the last check.
    h->setWorkingMode(WorkingPlayerBox, CommRawEthernet);
    h->setWorkingMode(WorkingPlayerBoxW1, CommRawEthernet);
    SocketLink* link = h->getSocketLink();
    QSignalSpy finishedW1(h->getMediaCrateManager(), &MediaCrate::signalSendNetDataOKW1);
    ProgressPane* pane = ProgressPane::instance();
    // Puts the progress window up, which is then found by its object name. The list of windows is
    // taken only afterwards, so that it contains this one.
    pane->slotProcessRatio(0, 0);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto wait = std::find_if(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->objectName() == QLatin1String("CommProcessDialog");
    });
    ASSERT_NE(wait, windows.end());
    ASSERT_TRUE((*wait)->isVisible());

    const QStringList silent{QStringLiteral("192.0.2.9"), QStringLiteral("192.0.2.10")};
    // The signal starts at the object inside the link, so the link's relay is tested too. Both
    // boxes land in one message, joined with a comma.
    emit link->networkOpt()->signalBoxesSilent(silent, silent);

    EXPECT_FALSE((*wait)->isVisible());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().title, QStringLiteral("Zerur"));
    EXPECT_EQ(dialogs.shown.first().text, QStringLiteral("The player box 192.0.2.9, 192.0.2.10 did not answer!"));
    EXPECT_EQ(finishedW1.count(), 0);
    EXPECT_EQ(connectionCount(link, &SocketLink::signalBoxesSilent, pane, &ProgressPane::slotProcessFinished), 1)
        << "once, whatever the switches before";
}

TEST_F(CentralHubModes, MultiFunctionCardsOverRawEthernetBeforeTheManagerIsTaken)
{
    CentralHub* h = hub();
    LedScreenBase* active = h->getLedScreenBase();
    // initFuncCardManager was not called, so there is no card manager. The raw link is still made
    // and wired to the raw Ethernet manager, while the sending cards' manager stays the active
    // one.
    h->setWorkingMode(WorkingAuxCard, CommRawEthernet);
    EXPECT_EQ(h->getCommunicationMode(), CommRawEthernet);
    EXPECT_EQ(h->getLedScreenBase(), active);
    EXPECT_TRUE(h->getLedScreenManager()->isGigoNet());
    EXPECT_EQ(h->getMultiFuncCardManager(), nullptr);
    EXPECT_EQ(connectionCount(h->getLedScreenManager(), &LedScreenManager::signalSendScreenImage,
                              h->getRawEtherLink(), &RawEtherLink::slotSendScreenImage), 1);
}

TEST_F(CentralHubModes, MultiFunctionCardsOnTheSerialLinkHearEachAnswerOnce)
{
    CentralHub* h = hub();
    h->initFuncCardManager();
    AuxBoard* aux = h->getMultiFuncCardManager();
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(h->getWorkingMode(), WorkingAuxCard);
    // Taking the card manager also switches the mode, with the communication mode the board itself
    // holds; the active manager remains that of the sending cards.
    EXPECT_EQ(h->getCommunicationMode(), aux->getCurrentCommMode());
    EXPECT_EQ(h->getLedScreenBase(), static_cast<LedScreenBase*>(h->getTransmitterDeck()));
    h->initFuncCardManager(); // taken once

    // Both serial ways share one link. If each choice added a connection, AuxBoard would read each
    // answer twice.
    h->setWorkingMode(WorkingAuxCard, CommSerialDirect);
    h->setWorkingMode(WorkingAuxCard, CommSerialViaSendCard);
    EXPECT_FALSE(h->getLedScreenManager()->isGigoNet());
    EXPECT_EQ(connectionCount(h->getSerialLink()->comSend(), &ComSend::sighalApplayPar, aux, &AuxBoard::readMyCom), 1);

    h->resetWorkMode();
    EXPECT_EQ(h->getWorkingMode(), WorkingSendingCard);
    EXPECT_EQ(h->getCommunicationMode(), CommSerialDirect);
}

TEST_F(CentralHubModes, SwitchingFamiliesHandsTheCurrentRecordOver)
{
    CentralHub* h = hub();
    h->getTransmitterDeck()->getCurrentUnitboxPara()->boxWidth = 777;
    h->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    EXPECT_EQ(h->getLedScreenManager()->getCurrentUnitboxPara()->boxWidth, 777);

    h->setWorkingMode(WorkingPlayerBox, CommNetwork);
    h->getLedScreenBase()->setScreenType(4);
    h->setWorkingMode(WorkingSendingCard, CommSerialDirect);
    EXPECT_EQ(h->getTransmitterDeck()->getScreenType(), 4) << "the screen type goes with the record";

    h->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    // Choosing the active mode again must not copy a record: the deck holds 555 and the raw
    // Ethernet manager 1, and the 1 has to survive. Otherwise changes to the current record would
    // be lost.
    h->getTransmitterDeck()->getCurrentUnitboxPara()->boxWidth = 555;
    h->getLedScreenManager()->getCurrentUnitboxPara()->boxWidth = 1;
    h->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    EXPECT_EQ(h->getLedScreenManager()->getCurrentUnitboxPara()->boxWidth, 1);
}

TEST_F(CentralHubModes, ScreenGeometryCoversTheReceivingCards)
{
    CentralHub* h = hub();
    UnitBoxPara* current = h->getTransmitterDeck()->getCurrentUnitboxPara();
    current->boxStartX = 10;
    current->boxStartY = 20;
    current->boxWidth = 64;
    current->boxHeight = 32;
    QList<UnitBoxPara*>* cards = h->getTransmitterDeck()->getUniboxList();
    // A copy of the same size, 64 by 32, placed right and down. Its far edges are at 74 + 64 = 138
    // and 52 + 32 = 84, so the area starting at 10, 20 measures 128 by 64.
    auto* right = new UnitBoxPara(*current);
    right->boxStartX = 74;
    right->boxStartY = 52;
    cards->append(right);
    EXPECT_EQ(h->getScreenGeometry(), QRect(10, 20, 128, 64));

    h->setWorkingMode(WorkingPlayerBox, CommNetwork);
    // The size is -1 by -1, an invalid rectangle that is not equal to a default QRect, whose size
    // is 0 by 0.
    EXPECT_EQ(h->getScreenGeometry(), QRect(0, 0, -1, -1)) << "no receiving cards";
}

TEST_F(CentralHubModes, FoldersEndWithASeparatorAndAreMade)
{
    CentralHub* h = hub();
    const QString rootPath = h->getRootPath();
    EXPECT_EQ(rootPath, root());
    const QStringList folders{h->getLedScreenDir(), h->getMultiFuncCardDir(), h->getPlayerBoxConnectDir(),
                              h->getPlayerBoxUnitBoxDir(), h->getDebugLogPath()};
    EXPECT_EQ(folders, (QStringList{rootPath + "ledScreen/", rootPath + "MultiFuncCard/", rootPath + "PlayerBoxConnect/",
                                    rootPath + "PlayerBoxUnitBox/", rootPath + "Log/DebugLog/"}));
    for (const QString& folder : folders)
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    EXPECT_TRUE(h->getApplicationPath().endsWith(QLatin1Char('/')));
}

TEST_F(CentralHubModes, UnwritableDocumentsGiveARootBesideTheWorkingDirectory)
{
    // A plain file takes the place of the documents folder: no folder can be made below it, so the
    // hub has to fall back to the working directory.
    QFile blocker(documents.filePath(QStringLiteral("not a folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CentralHub::setDocumentsFolder(blocker.fileName());
    const QString home = QDir::currentPath();
    // The working directory must change before the hub is made, or the fallback root would land
    // wherever the test was started. It is put back before the checks, so later tests do not
    // inherit it.
    ASSERT_TRUE(QDir::setCurrent(documents.path()));
    const QString rootPath = hub()->getRootPath();
    QDir::setCurrent(home);
    EXPECT_EQ(rootPath, documents.path() + QStringLiteral("/KVLEDDataV5/"));
    EXPECT_TRUE(QDir(rootPath).exists());
}

TEST_F(CentralHubModes, DestroyingReleasesInOrder)
{
    CentralHub* h = hub();
    // The links and the card manager are made on demand; these three calls see to it that all nine
    // watched objects exist.
    h->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    h->setWorkingMode(WorkingPlayerBox, CommNetwork);
    h->initFuncCardManager();
    QStringList released;
    // The order of this table is the expected order of release: the three transports, the card
    // manager, the other managers, the stage and last the progress pane.
    const QList<QPair<QObject*, QString>> watched{
        {h->getRawEtherLink(), "RawEtherLink"},         {h->getSerialLink(), "SerialLink"},
        {h->getSocketLink(), "SocketLink"},             {h->getMultiFuncCardManager(), "AuxBoard"},
        {h->getMediaCrateManager(), "MediaCrate"},      {h->getTransmitterDeck(), "TransmitterDeck"},
        {h->getLedScreenManager(), "LedScreenManager"}, {h->getPatternStage(), "PatternStage"},
        {ProgressPane::instance(), "ProgressPane"}};
    QStringList expected;
    for (const auto& [object, name] : watched) {
        ASSERT_NE(object, nullptr) << name.toStdString();
        // The lambda writes to released by reference, so that list must outlive the hub. The name
        // goes in by an init-capture, as a structured binding cannot be captured directly before
        // C++20.
        QObject::connect(object, &QObject::destroyed, [&released, name = name] { released << name; });
        expected << name;
    }
    CentralHub::destroyInstance();
    EXPECT_EQ(released, expected);
}

TEST_F(CentralHubModes, DestroyingRightAfterARawFirmwareUpdateStartsStopsItFirst)
{
    CentralHub* h = hub();
    h->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    ASSERT_NE(h->getRawEtherLink(), nullptr);
    // As many blocks as the transport's queue takes, so the thread is still queueing.
    const int blocks = IRawEtherControl::kCommandQueueCapacity - 20;
    const QString path = documents.filePath(QStringLiteral("large.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The size is an exact multiple of the block size, which gives 20 blocks fewer than the queue
    // can hold.
    file.write(QByteArray(blocks * FirmwareUpdateThread::kBlockSize, '\x5A'));
    file.close();
    // The update runs on its own thread once this returns 1, so the destruction that follows meets
    // it at work. No check comes afterwards: the test passes if the hub stops the thread and
    // returns.
    ASSERT_EQ(h->getLedScreenManager()->firmwareUpdate(path), 1);
    // Under AddressSanitizer a block queued on the released transport ends the run.
    CentralHub::destroyInstance();
}

} // namespace
