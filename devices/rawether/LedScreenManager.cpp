/*
 * Runs the LED screen from one frame timer: each tick sends a picture when the mode and link call
 * for it, follows a firmware update, and queues a query or a keep-alive when one is due. The find
 * and read-back methods send no query themselves; they set the query state through startQuery, and
 * later ticks send it. Commands leave through sendPackage from the shared m_commandBuffer. m_raw
 * is the same transport as m_link, seen through its raw-Ethernet interface, and is null when it
 * has none.
 */
#include "LedScreenManager.h"

#include "Crc16.h"
#include "ICommunication.h"
#include "IRawEtherControl.h"
#include "ScreenDesktopGrab.h"
#include "UnitBoxDefaults.h"
#include "UnitBoxTemplate.h"

#include <QColor>
#include <QDebug>
#include <QTimerEvent>

#include <algorithm>
#include <thread>

LedScreenManager::LedScreenManager(IClock& clock, std::unique_ptr<IDesktopGrab> desktop, const std::string& blockName)
    : m_clock(clock)
    , m_desktop(desktop ? std::move(desktop) : std::make_unique<ScreenDesktopGrab>())
    , m_current(new UnitBoxPara(UnitBoxDefaults::ledScreenManager()))
    , m_readback(UnitBoxDefaults::ledScreenManagerReadback())
    , m_frameBlock(std::make_shared<FrameBlockRows>(blockName))
{
    qRegisterMetaType<p_scanPoint_para>("p_scanPoint_para");
    // Each table starts as the identity, mapping every value to itself.
    for (auto& table : m_colorTables)
        for (int i = 0; i < 256; ++i)
            table[size_t(i)] = uchar(i);
    startFrameTimer(m_frameInterval);
}

LedScreenManager::~LedScreenManager()
{
    // Stopped first, before the data below is deleted.
    stopUpdateThread();
    delete m_current;
    // The hub releases the transports first: the image thread is gone by now.
    deleteUnitBoxList();
}

void LedScreenManager::setupCommunicationInterface(ICommunication* link)
{
    // A null link is ignored and the former one stays in use.
    if (!link)
        return;
    m_link = link;
    m_raw = dynamic_cast<IRawEtherControl*>(link);
}

int LedScreenManager::sendPackage(const uchar* data, uint length, uchar command, uchar card, uint extra)
{
    return m_link ? m_link->sendPackage(data, length, command, card, extra) : -1;
}

ushort LedScreenManager::GetCRC(void* data, ushort length)
{
    return Crc16::GetCRC(data, length);
}

ushort LedScreenManager::GetMultiCRC(uchar* data, ushort length, ushort crc)
{
    return Crc16::GetMultiCRC(data, length, crc);
}

void LedScreenManager::setParaSettingTestBColor(QColor) {}

// Sends a full block of the buffer as it stands, so a caller that needs certain bytes must put
// them there first.
int LedScreenManager::queueCommand(uchar command, uchar card, uint extra)
{
    return sendPackage(m_commandBuffer.data(), kCommandBlockSize, command, card, extra);
}

int LedScreenManager::sendCmdPackage(uchar command, const uchar* payload, int length, bool card, uint)
{
    // Refused before the copy, which would otherwise run past the buffer or read from null. A null
    // payload is accepted with length 0.
    if (length < 0 || length > kCommandBufferSize || (length > 0 && !payload)) {
        qWarning() << "command" << command << "refused: payload of" << length << "bytes";
        return -1;
    }
    std::copy_n(payload, length, m_commandBuffer.begin());
    // The bool becomes card number 0 or 1, and the extra value is fixed at 0 whatever the last
    // argument was.
    return queueCommand(command, uchar(card), 0);
}

int LedScreenManager::sendCmdPackage(uchar command, const uchar* payload, int length, bool card, uint unused, const void*)
{
    return sendCmdPackage(command, payload, length, card, unused);
}

void LedScreenManager::send_reload_para()
{
    queueCommand(kReloadCommand, kEveryCard, 0);
}

void LedScreenManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId)
        frameTick();
    else
        QObject::timerEvent(event);
}

void LedScreenManager::frameTick()
{
    // The timer is stopped for the length of the tick and started again at its end with what
    // remains of the interval.
    killTimer(m_timerId);
    const int64_t started = m_clock.tickMs();
    const bool sending = m_workMode == LedScreenSendingImages || m_workMode == LedScreenQueryRunning;
    if (sending && m_gigabit)
        sendScreenImage();
    followUpdateOut();
    ++m_tickCount;
    // Nothing but a card firmware update goes out while it runs: the program's own
    // queries and keep-alive wait, and are nothing to tell the operator of.
    const bool updating = m_link && m_link->firmwareUpdateRuns();
    // Queries go out on every second tick, which leaves a card time to answer in between.
    if (m_workMode == LedScreenQueryRunning && m_tickCount >= 2) {
        m_tickCount = 0;
        // A read-back has the operator waiting: a card that fell silent must not keep him waiting for
        // ever. A search started meanwhile runs until it is ended, however many queries it takes.
        const bool readingBack = m_readbackPending && m_queryKind != QueryCardData;
        // Checked when the next query would be due, so the last one also had its time to be
        // answered.
        if (readingBack && m_queriesUnanswered >= kReadbackQueriesUnanswered) {
            giveUpReadback();
        } else if (!updating) {
            queueCommand(kQueryCommand, static_cast<uchar>(m_queryCard), m_queryKind);
            ++m_queriesUnanswered;
        }
    } else if (m_tickCount > kKeepAliveTicks && m_gigabit) {
        m_tickCount = 0;
        // Logged, once in 15001 ticks, for whoever reads why the cards got none.
        if (updating)
            qInfo() << "keep-alive held back: a card firmware update runs";
        else
            queueCommand(kKeepAliveCommand, kEveryCard, 1);
    }
    const int64_t elapsed = m_clock.tickMs() - started;
    // With an interval of 41 ms and 10 ms of work the wait is 31 ms. Work longer than the interval
    // would make it negative, hence the lower bound.
    startFrameTimer(int(std::max<int64_t>(m_frameInterval - elapsed, kMinTickWaitMs)));
}

void LedScreenManager::startFrameTimer(int ms)
{
    m_timerWait = ms;
    // Precise: a coarse timer may fire 5 % late, which leaves the hardware below 24 pictures a second.
    m_timerId = startTimer(ms, Qt::PreciseTimer);
}

void LedScreenManager::setFrameRate(int fps)
{
    m_frameRate = fps;
    // The clamp keeps the interval between 20 and 100 ms and rules out a division by zero; 24
    // pictures a second give 41 ms. m_frameRate keeps the value as asked.
    m_frameInterval = 1000 / std::clamp(fps, 10, 50);
    killTimer(m_timerId);
    startFrameTimer(m_frameInterval);
}

// 3 starts a search at card 0 and 7 returns to sending pictures, which ends it; other values do
// nothing.
void LedScreenManager::findRecvCard(int kind)
{
    if (kind == 3) {
        loadclear();
        startQuery(QueryCardData, 0);
    } else if (kind == 7) {
        m_workMode = LedScreenSendingImages;
    }
}

// Whatever the last query asked, a search asks every card for its data from the first.
void LedScreenManager::startFindRecvCard()
{
    findRecvCard(3);
}

void LedScreenManager::readScreenParaBack(uchar kind)
{
    if (m_raw)
        m_raw->setFindStart();
    // The queries send this buffer, so bytes left from an earlier command are cleared.
    std::fill_n(m_commandBuffer.begin(), kCommandBlockSize, 0);
    // Only this kind sets the flag here, and without it the limit on unanswered queries does not
    // apply.
    if (kind == QueryRegisterBlock)
        m_readbackPending = true;
    startQuery(kind, m_sendSelect.recvCardIndex);
}

void LedScreenManager::startQuery(uchar kind, int cardIndex)
{
    m_queryKind = kind;
    m_queryCard = cardIndex;
    // From zero, the first query leaves on the second tick from now.
    m_tickCount = 0;
    m_queriesUnanswered = 0;
    m_workMode = LedScreenQueryRunning;
}

void LedScreenManager::giveUpReadback()
{
    qWarning("LedScreenManager: read-back of receiving card %d given up: %d queries (kind %d) went unanswered",
             m_queryCard, m_queriesUnanswered, m_queryKind);
    m_readbackPending = false;
    m_workMode = LedScreenSendingImages;
    if (m_raw)
        m_raw->setFindStop();
    // Emitted last, so a slot that starts another read-back at once does not have its state
    // overwritten here.
    emit readbackParaFailed();
}

int LedScreenManager::PowerOnScreen()
{
    powerOnScreen();
    m_powerOn = true;
    return 1;
}

int LedScreenManager::PowerOffScreen()
{
    powerOffScreen();
    m_powerOn = false;
    return 1;
}

int LedScreenManager::powerOnScreen()
{
    // The extra value selects the state: 1 is on, 2 is off.
    queueCommand(kPowerCommand, kEveryCard, 1);
    return 0;
}

int LedScreenManager::powerOffScreen()
{
    queueCommand(kPowerCommand, kEveryCard, 2);
    return 0;
}

void LedScreenManager::setShurtDownBack()
{
    if (m_raw)
        m_raw->setIsExit(true);
    // Black closing pictures are sent only when the screen was switched off; a screen left on gets
    // none.
    if (m_powerOn)
        return;
    QImage black(kClosingPictureWidth, kClosingPictureHeight, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (int i = 0; i < kClosingPictureCount; ++i) {
        sleepms(kClosingPictureWaitMs);
        // The transport drops a closing picture while it still sends the last one.
        if (m_raw)
            m_raw->addExitImage(&black);
    }
}

// Blocks the calling thread, yielding until m_clock has moved on by ms, so the clock must advance
// meanwhile.
void LedScreenManager::sleepms(int ms) const
{
    const int64_t until = m_clock.tickMs() + ms;
    while (m_clock.tickMs() < until)
        std::this_thread::yield();
}

// Deletes the boxes but keeps the list object, so pointers to the list stay valid while pointers
// to its boxes do not.
void LedScreenManager::clearUnitBoxList()
{
    if (!m_unitBoxes)
        return;
    qDeleteAll(*m_unitBoxes);
    m_unitBoxes->clear();
}

void LedScreenManager::deleteUnitBoxList()
{
    clearUnitBoxList();
    delete m_unitBoxes;
    m_unitBoxes = nullptr;
}

// Brings the boxes in line with m_current before handing out the list, which the manager still
// owns; unitBoxList() gives it without that step.
QList<UnitBoxPara*>* LedScreenManager::getUniboxList()
{
    QList<UnitBoxPara*>* list = unitBoxList();
    UnitBoxTemplate::refresh(*list, *m_current);
    return list;
}

QList<UnitBoxPara*>* LedScreenManager::unitBoxList()
{
    if (!m_unitBoxes)
        m_unitBoxes = new QList<UnitBoxPara*>;
    return m_unitBoxes;
}

int LedScreenManager::getScreenType()
{
    return m_current ? m_current->mScreenType : 0;
}

void LedScreenManager::setScreenType(int type)
{
    if (m_current)
        m_current->mScreenType = type;
}

void LedScreenManager::slotSetVirtualScreen(int fourColour)
{
    if (m_current)
        m_current->screen_have_four_color = static_cast<uint8_t>(fourColour);
}

// Picks the first word containing NPF and strips "Device" from it, so "eth \Device\NPF_X" gives
// "\\NPF_X". Text without such a word is kept whole.
void LedScreenManager::setNetDevName(const QString& text)
{
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto device = std::find_if(parts.begin(), parts.end(),
        [](const QString& part) { return part.contains(QLatin1String("NPF")); });
    if (device == parts.end()) {
        m_netDevName = text;
        return;
    }
    m_netDevName = *device;
    m_netDevName.remove(QLatin1String("Device"));
    qDebug() << "network adapter:" << m_netDevName;
}

void LedScreenManager::refreshNetDevice()
{
    if (m_raw)
        m_raw->refreshNetDevice();
}

// Does nothing on a transport without the raw-Ethernet interface.
void LedScreenManager::updateNetDeviceList()
{
    if (m_raw)
        m_raw->updateNetDevList();
}

#include "moc_LedScreenManager.cpp"
