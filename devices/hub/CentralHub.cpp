/*
 * Builds the device managers up front, makes each transport on first use and rewires them whenever
 * the working mode changes. setWorkingMode chooses a switch function, which stores the
 * communication mode, hands the transport to a manager and connects the signals between them.
 * m_active, m_workingMode and m_commMode hold the outcome, and the geometry, update and
 * configuration functions work from them. Connections leaving a transport are usually dropped
 * before rewiring, while those leaving a manager stay and rely on unique connections.
 */
#include "CentralHub.h"

#include "AuxBoard.h"
#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "PatternStage.h"
#include "ProgressPane.h"
#include "QtDialogs.h"
#include "RawEtherLink.h"
#include "SerialLink.h"
#include "SocketLink.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

CentralHub* CentralHub::s_instance = nullptr;
QString CentralHub::s_documentsFolder;
CentralHub::TransportMakers CentralHub::s_transportMakers;
std::function<std::unique_ptr<IDisplayList>()> CentralHub::s_displayListMaker;

namespace {

// Ownership passes to the caller as a bare pointer, which the hub's destructor deletes. A maker
// that is set must return an object, because the result is used without a check.
template <typename Link>
Link* madeBy(const std::function<std::unique_ptr<Link>()>& maker)
{
    return maker ? maker().release() : new Link;
}

// Callers append names straight to the result: "/home/a" becomes "/home/a/", and "/home/a/" stays
// as it is.
QString withSeparator(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

} // namespace

CentralHub* CentralHub::instance()
{
    if (!s_instance) {
        // The pointer is set before the configuration is read, so a call to instance() made during
        // loading gets this hub and does not build a second one.
        s_instance = new CentralHub;
        s_instance->loadConfig(s_instance->getRootPath() + QStringLiteral("ledconfig.kvprj"));
        // Still null when the file is missing or names no mode that activates a manager; the
        // sending card then becomes the starting mode.
        if (!s_instance->m_active)
            s_instance->setWorkingMode(WorkingSendingCard, CommRawEthernet);
    }
    return s_instance;
}

// The next instance() call builds a new hub and reads the configuration again. The static folder
// and makers survive, so they apply to that hub too.
void CentralHub::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void CentralHub::setDocumentsFolder(const QString& folder)
{
    s_documentsFolder = folder;
}

void CentralHub::setTransportMakers(TransportMakers makers)
{
    s_transportMakers = std::move(makers);
}

void CentralHub::setDisplayListMaker(std::function<std::unique_ptr<IDisplayList>()> maker)
{
    s_displayListMaker = std::move(maker);
}

CentralHub::CentralHub()
    : m_ledScreenManager(new LedScreenManager)
    , m_transmitterDeck(new TransmitterDeck)
    , m_mediaCrate(new MediaCrate)
    , m_progressPane(ProgressPane::instance())
{
    // Made after the progress pane, whatever the members' order.
    m_patternStage = new PatternStage(nullptr, s_displayListMaker ? s_displayListMaker() : nullptr);
    wireInformation(m_mediaCrate);
    wireInformation(m_transmitterDeck);
}

CentralHub::~CentralHub()
{
    // A firmware update still being queued sends on the raw transport from its own thread.
    if (m_ledScreenManager)
        m_ledScreenManager->firmwareUpdateStop();
    // A sending-card update marks its serial link busy until it stops: stopped while the link is there.
    if (m_transmitterDeck)
        m_transmitterDeck->firmwareUpdateStop();
    // The transports go before the managers bound to them. Each transport pointer is cleared at
    // once, so its getter gives null during the rest of the teardown.
    delete m_rawEtherLink;
    m_rawEtherLink = nullptr;
    delete m_serialLink;
    m_serialLink = nullptr;
    delete m_socketLink;
    m_socketLink = nullptr;
    // The card manager is a singleton with its own teardown, so it is ended through its class and
    // only if initFuncCardManager took it.
    if (m_auxBoard) {
        AuxBoard::destroyInstance();
        m_auxBoard = nullptr;
    }
    delete m_mediaCrate;
    m_mediaCrate = nullptr;
    delete m_transmitterDeck;
    m_transmitterDeck = nullptr;
    delete m_ledScreenManager;
    m_ledScreenManager = nullptr;
    delete m_patternStage;
    m_patternStage = nullptr;
    m_active = nullptr;
    // The pane goes after the pattern stage, the reverse of the order in the constructor.
    ProgressPane::destroyInstance();
    m_progressPane = nullptr;
}

QString CentralHub::getRootPath() const
{
    const QString documents = s_documentsFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : s_documentsFolder;
    // With the documents folder "/data" this gives "/data/KVLEDDataV5/". mkpath also succeeds when
    // the folder already exists.
    const QString root = withSeparator(documents) + QStringLiteral("KVLEDDataV5") + QDir::separator();
    if (QDir().mkpath(root))
        return root;
    // No documents folder to write to: the data lives beside the working directory.
    const QString fallback = withSeparator(QDir(QStringLiteral("KVLEDDataV5")).absolutePath());
    QDir().mkpath(fallback);
    return fallback;
}

// mkpath makes the levels in between as well, so "Log/DebugLog" needs no separate call for "Log".
QString CentralHub::dataFolder(const QString& relative) const
{
    const QString folder = withSeparator(getRootPath() + relative);
    QDir().mkpath(folder);
    return folder;
}

QString CentralHub::getLedScreenDir() const
{
    return dataFolder(QStringLiteral("ledScreen"));
}

QString CentralHub::getMultiFuncCardDir() const
{
    return dataFolder(QStringLiteral("MultiFuncCard"));
}

QString CentralHub::getPlayerBoxConnectDir() const
{
    return dataFolder(QStringLiteral("PlayerBoxConnect"));
}

QString CentralHub::getPlayerBoxUnitBoxDir() const
{
    return dataFolder(QStringLiteral("PlayerBoxUnitBox"));
}

QString CentralHub::getDebugLogPath() const
{
    return dataFolder(QStringLiteral("Log") + QDir::separator() + QStringLiteral("DebugLog"));
}

QString CentralHub::getApplicationPath() const
{
    return withSeparator(QCoreApplication::applicationDirPath());
}

// The caller keeps the object alive until another one, or null, is set here.
void CentralHub::setDialogs(dialogs::IDialogs* dialogs)
{
    m_dialogs = dialogs;
}

dialogs::IDialogs& CentralHub::dialogs()
{
    if (m_dialogs)
        return *m_dialogs;
    // Made at the first message that needs it and then kept, so setting null later falls back to
    // the same object.
    if (!m_qtDialogs)
        m_qtDialogs = std::make_unique<dialogs::QtDialogs>();
    return *m_qtDialogs;
}

// dialogs() is looked up when the message is delivered, so a setDialogs call made in between
// already applies to it.
template <typename Link>
void CentralHub::wireInformation(Link* link)
{
    // Said from a reply or a timer of the link: the box opens after that step.
    connect(
        link, &Link::signalInformation, this,
        [this](const QString& title, const QString& text) { dialogs().information(nullptr, title, text); },
        Qt::QueuedConnection);
}

// The messages are wired once, when the link is made; later calls return the same link untouched,
// and dropConnections does any rewiring.
RawEtherLink* CentralHub::rawEtherLink()
{
    if (!m_rawEtherLink) {
        m_rawEtherLink = madeBy(s_transportMakers.rawEther);
        wireInformation(m_rawEtherLink);
    }
    return m_rawEtherLink;
}

SerialLink* CentralHub::serialLink()
{
    if (!m_serialLink) {
        m_serialLink = madeBy(s_transportMakers.serial);
        wireInformation(m_serialLink);
    }
    return m_serialLink;
}

SocketLink* CentralHub::socketLink()
{
    if (!m_socketLink) {
        // The settings are read only when the link is made, so values changed afterwards do not
        // reach it through this function.
        QSettings settings;
        m_socketLink = new SocketLink(SocketLinkSettings::fromSettings(settings));
        wireInformation(m_socketLink);
    }
    return m_socketLink;
}

template <typename Link>
void CentralHub::dropConnections(Link* link)
{
    // Without arguments this cuts every signal the link sends, the operator messages included, so
    // those are wired again right after. Signals arriving at the link from a manager are not
    // affected.
    link->disconnect();
    wireInformation(link);
}

// Senders that are not dropped on a switch are wired again by every switch to
// their family: unique connections keep each signal reaching its slot once.
void CentralHub::connectProgress(QObject* sender)
{
    // The string form lets one function serve any QObject that has these signals. The names are
    // matched at run time, so a misspelt or missing signal gives a warning and no compile error.
    connect(sender, SIGNAL(signalProcessRatio(int, int)), m_progressPane, SLOT(slotProcessRatio(int, int)),
            Qt::UniqueConnection);
    connect(sender, SIGNAL(signalProcessFinished()), m_progressPane, SLOT(slotProcessFinished()),
            Qt::UniqueConnection);
}

// Shared by the raw-Ethernet mode and the auxiliary card over raw Ethernet. The two connections
// below start at the manager, so dropConnections leaves them in place and a second bind would
// double them without the unique flag.
RawEtherLink* CentralHub::bindRawEthernetManager()
{
    RawEtherLink* link = rawEtherLink();
    dropConnections(link);
    m_ledScreenManager->setupCommunicationInterface(link);
    connect(m_ledScreenManager, &LedScreenManager::signalSendScreenImage, link, &RawEtherLink::slotSendScreenImage,
            Qt::UniqueConnection);
    connect(m_ledScreenManager, &LedScreenManager::signalSendPictureRows, link, &RawEtherLink::slotSendPictureRows,
            Qt::UniqueConnection);
    return link;
}

void CentralHub::switchToRawEthernet()
{
    m_commMode = CommRawEthernet;
    m_active = m_ledScreenManager;
    RawEtherLink* link = bindRawEthernetManager();
    // A plain connection is enough, as the bind above has just dropped whatever the link was
    // connected to.
    connect(link, &RawEtherLink::sendNetFrameSignal, m_ledScreenManager, &LedScreenManager::recvNetData);
    connectProgress(link);
}

void CentralHub::switchToSendingCard()
{
    m_commMode = CommSerialDirect;
    m_active = m_transmitterDeck;
    SerialLink* link = serialLink();
    dropConnections(link);
    m_transmitterDeck->setupCommunicationInterface(link);
    m_transmitterDeck->setCurrentCommMode(WorkingSendingCard, CommSerialDirect);
    connectProgress(link);
    connectProgress(m_transmitterDeck);
}

// Both player box modes share one manager and one socket link; mode decides which extra signals
// are connected. The drop below also removes the extras of the other mode, so they never add up.
void CentralHub::switchToPlayerBox(WorkingMode mode)
{
    m_commMode = CommNetwork;
    m_mediaCrate->setCurrWorkingMode(mode);
    m_active = m_mediaCrate;
    SocketLink* link = socketLink();
    dropConnections(link);
    m_mediaCrate->setupCommunicationInterface(link);
    // The transport keeps the W1 rules only while the W1 flow is chosen.
    link->setCurrWorkMode(mode);
    if (mode == WorkingPlayerBox)
        connect(link, &SocketLink::signalReApplyRecvCard, m_mediaCrate, &MediaCrate::mFuncStopFindRecvCard);
    connect(link, &SocketLink::signalFindInfo, m_mediaCrate, &MediaCrate::findProcess);
    connectProgress(link);
    // A box that did not answer ends the wait as well; the link tells the operator which.
    connect(link, &SocketLink::signalBoxesSilent, m_progressPane, &ProgressPane::slotProcessFinished);
    if (mode == WorkingPlayerBoxW1) {
        connect(link, &SocketLink::signalProcessFinished, m_mediaCrate, &MediaCrate::signalSendNetDataOKW1);
        connect(link, &SocketLink::tcpConnectOk, m_mediaCrate, &MediaCrate::sendTcpDataW1);
    }
}

// m_active is left alone, so the manager chosen earlier still answers for the cards. A comm value
// outside the handled ones is stored but binds nothing.
void CentralHub::switchAuxCard(CommMode comm)
{
    m_commMode = comm;
    if (comm == CommRawEthernet) {
        m_ledScreenManager->setIsGigoNet(true);
        RawEtherLink* link = bindRawEthernetManager();
        if (m_auxBoard) {
            m_auxBoard->setCurrentCommMode(WorkingAuxCard, comm);
            m_auxBoard->setupCommunicationInterface(link);
            connect(link, &RawEtherLink::sendNetFrameSignal, m_auxBoard, &AuxBoard::receiveRaveRadData);
        }
    } else if (comm == CommSerialDirect || comm == CommSerialViaSendCard) {
        m_ledScreenManager->setIsGigoNet(false);
        // The serial link is not passed to dropConnections here, so its earlier connections, such
        // as those to the progress pane, remain.
        SerialLink* link = serialLink();
        if (m_auxBoard) {
            ComSend* port = link->comSend();
            m_auxBoard->setupCommunicationInterface(link);
            m_auxBoard->setCurrentCommMode(WorkingAuxCard, comm);
            // Binding may have connected the port already: the answers reach the card manager once.
            disconnect(port, &ComSend::sighalApplayPar, m_auxBoard, &AuxBoard::readMyCom);
            connect(port, &ComSend::sighalApplayPar, m_auxBoard, &AuxBoard::readMyCom);
        }
    }
}

void CentralHub::setWorkingMode(WorkingMode mode, CommMode comm)
{
    // Taken before the switch, because the switch functions replace m_active. Going from
    // WorkingPlayerBox to WorkingPlayerBoxW1 keeps the same manager, which then gets its own
    // record as the backup.
    UnitBoxPara* old = m_active ? m_active->getCurrentUnitboxPara() : nullptr;
    m_workingMode = mode;
    // A starting value only: switchAuxCard sets it again according to comm.
    m_ledScreenManager->setIsGigoNet(mode == WorkingRawEthernet);
    switch (mode) {
    case WorkingRawEthernet:
        switchToRawEthernet();
        break;
    case WorkingSendingCard:
        switchToSendingCard();
        break;
    case WorkingPlayerBox:
    case WorkingPlayerBoxW1:
        switchToPlayerBox(mode);
        break;
    case WorkingAuxCard:
        switchAuxCard(comm);
        break;
    // An unlisted number, for instance from a configuration file, keeps the manager and transport
    // but is still stored and announced.
    default:
        break;
    }
    // The record the operator worked on goes along to the manager switched to.
    if (!m_firstSwitch && m_lastMode != mode && old && m_active)
        m_active->setBackupUnitBoxPara(old);
    m_firstSwitch = false;
    m_lastMode = mode;
    // Sent last, so that receivers asking the hub find the new mode, manager and transport in
    // place.
    emit signalSendMode(mode);
}

// There is one saved pair, so a second call overwrites the first.
void CentralHub::backupWorkmode()
{
    m_savedCommMode = m_commMode;
    m_savedWorkingMode = m_workingMode;
}

// Puts back the two stored values only: the active manager, the bound transport and the signals
// stay as they are, and signalSendMode is not sent.
void CentralHub::resetWorkMode()
{
    m_commMode = m_savedCommMode;
    m_workingMode = m_savedWorkingMode;
}

// A transport or card manager that was not made yet counts as no update running, and asking does
// not create it.
bool CentralHub::firmwareUpdateRuns() const
{
    switch (m_workingMode) {
    case WorkingSendingCard:
        return m_serialLink && m_serialLink->firmwareUpdateRuns();
    case WorkingRawEthernet:
        return m_rawEtherLink && m_rawEtherLink->firmwareUpdateRuns();
    case WorkingAuxCard:
        return m_auxBoard && m_auxBoard->firmwareUpdateRuns();
    default:
        return false;
    }
}

void CentralHub::initFuncCardManager()
{
    if (m_auxBoard)
        return;
    // Must come before setWorkingMode below, which overwrites both values. m_auxBoard must be set
    // by then too, or switchAuxCard would have no card manager to bind.
    backupWorkmode();
    m_auxBoard = AuxBoard::instance();
    wireInformation(m_auxBoard);
    m_auxBoard->loadDeviceInfo(getMultiFuncCardDir());
    setWorkingMode(WorkingAuxCard, m_auxBoard->getCurrentCommMode());
}

void CentralHub::setTestWindowSize(QSize size)
{
    m_patternStage->setTestWindowGeometry(QRect(QPoint(0, 0), size));
}

QRect CentralHub::getScreenGeometry()
{
    const QList<UnitBoxPara*>* cards = m_active ? m_active->getUniboxList() : nullptr;
    QRect covered;
    if (cards) {
        // The result is the bounding rectangle, gaps included: 128x128 cards at (0, 0) and (256,
        // 0) give 384x128. A card with zero width and height adds nothing.
        for (const UnitBoxPara* card : *cards)
            covered |= QRect(card->boxStartX, card->boxStartY, card->boxWidth, card->boxHeight);
    }
    return covered.isNull() ? QRect(0, 0, -1, -1) : covered;
}

#include "moc_CentralHub.cpp"
