/*
 * Keeps the box and card records and passes commands on to the transport. Frames go through
 * m_sender, which calls startRoutedBatch() back to start a batch; that sets the socket's route and
 * emits signalSendPagea, which setupCommunicationInterface() has connected to the socket's
 * NetworkOpt. A link therefore has to be bound before commands go out. The route comes from
 * m_onlyBox if set, else from m_route. The record lists are owned here, made on demand or taken
 * over, and released with their contents.
 */
#include "MediaCrate.h"

#include "BoxPhonyTypeTable.h"
#include "Crc16.h"
#include "PointScan.h"
#include "ScanPointFile.h"
#include "SocketLink.h"
#include "WorkingMode.h"

#include <QDebug>

#include <utility>

MediaCrate::MediaCrate(IClock& clock, int boxTimeoutMsW1, int retryMsW1)
    : m_sender([this](int start, int mode) { startRoutedBatch(start, mode); })
    , m_current(std::make_unique<UnitBoxPara>())
    , m_scanPoint(defaultScanPointPara())
    , m_boxTimeoutMsW1(boxTimeoutMsW1)
    , m_retryMsW1(retryMsW1)
    , m_clock(clock)
{
}

MediaCrate::~MediaCrate()
{
    clearUnitBoxList();
    clearSendCardList();
    delete m_sendCards;
    if (m_unitCounts)
        qDeleteAll(*m_unitCounts);
    delete m_unitCounts;
}

void MediaCrate::setupCommunicationInterface(ICommunication* link)
{
    if (!link)
        return;
    // Old connections go first: binding the same socket again would otherwise deliver each signal
    // twice.
    for (const QMetaObject::Connection& c : qAsConst(m_linkConnections))
        disconnect(c);
    m_linkConnections.clear();
    m_sender.setCommunication(link);
    if (auto* socket = dynamic_cast<SocketLink*>(link)) {
        m_linkConnections = {
            connect(this, &MediaCrate::signalSendPagea, socket->networkOpt(), &NetworkOpt::slotSendPackage,
                    Qt::DirectConnection),
            connect(this, &MediaCrate::setSendCardIpAddr, socket, &SocketLink::slotSetSendCardIpAddr),
        };
    }
}

void MediaCrate::startRoutedBatch(int start, int mode)
{
    // An empty host in m_onlyBox still makes a list of one entry, unlike an empty m_route, which
    // has none.
    if (auto* socket = dynamic_cast<SocketLink*>(m_sender.communication()))
        socket->setBatchRoute(m_onlyBox ? QStringList{*m_onlyBox} : m_route);
    emit signalSendPagea(start, mode);
}

void MediaCrate::toBoxOnly(const QString& host, const std::function<void()>& command)
{
    // The previous box is put back when command returns or throws, so calls can be nested.
    const std::optional<QString> outer = std::exchange(m_onlyBox, host);
    const auto restore = qScopeGuard([this, outer] { m_onlyBox = outer; });
    command();
}

QStringList MediaCrate::routeTo(int address) const
{
    const QList<SendCardInfo*> boxes = foundBoxes();
    if (m_onlyBox || m_workingMode != WorkingPlayerBox || boxes.size() < 2)
        return {};
    QStringList hosts;
    for (const SendCardInfo* box : boxes) {
        const QString host = boxAddressText(*box);
        // Boxes sharing a card address are all taken, but a host is listed once: with addresses 0,
        // 1 and 1 on three hosts, routeTo(1) gives two.
        if ((isEveryBox(address) || box->card_addr == address) && !hosts.contains(host))
            hosts << host;
    }
    return hosts;
}

QStringList MediaCrate::routeToBox(const SendCardInfo& box) const
{
    const bool boxLinks = m_workingMode == WorkingPlayerBox || m_workingMode == WorkingPlayerBoxW1;
    const bool ownRoute = !m_onlyBox && boxLinks && foundBoxes().size() > 1;
    return ownRoute ? QStringList{boxAddressText(box)} : QStringList{};
}

void MediaCrate::clearSendCardList()
{
    if (!m_sendCards)
        return;
    // The list holds deleted records until clear(), so resetFlagForW1() must not read them.
    qDeleteAll(*m_sendCards);
    if (m_workingMode == WorkingPlayerBoxW1)
        resetFlagForW1();
    m_sendCards->clear();
}

QList<UnitBoxCountInfo*>* MediaCrate::unitCountList()
{
    if (!m_unitCounts)
        m_unitCounts = new QList<UnitBoxCountInfo*>;
    return m_unitCounts;
}

void MediaCrate::setSendCardList(QList<SendCardInfo*>* list)
{
    // Handing back the current list must do nothing; otherwise it would be deleted below and then
    // stored again.
    if (list == m_sendCards)
        return;
    clearSendCardList();
    delete m_sendCards;
    m_sendCards = list;
}

void MediaCrate::clearUnitBoxList()
{
    if (m_unitBoxes) {
        qDeleteAll(*m_unitBoxes);
        delete m_unitBoxes;
        m_unitBoxes = nullptr;
    }
}

QList<UnitBoxPara*>* MediaCrate::unitBoxList()
{
    if (!m_unitBoxes)
        m_unitBoxes = new QList<UnitBoxPara*>;
    return m_unitBoxes;
}

ushort MediaCrate::GetCRC(void* data, ushort length)
{
    return Crc16::GetCRC(data, length);
}

ushort MediaCrate::GetMultiCRC(uchar* data, ushort length, ushort crc)
{
    return Crc16::GetMultiCRC(data, length, crc);
}

void MediaCrate::loadUnitBoxParaFromFile(QString path)
{
    ScanPointFile::read(path, m_scanPoint);
}

void MediaCrate::saveUnitBoxParaToFile(QString path)
{
    ScanPointFile::write(path, m_scanPoint);
}

void MediaCrate::loadUnitBoxPara(const QString& path)
{
    ScanPointFile::readFramed(path, m_scanPoint);
}

void MediaCrate::getlineHeightForW1(uchar code, uchar& height)
{
    height = uchar(BoxPhonyTypeTable::getDefaultBoxAddrHeight(code));
}

int MediaCrate::processPointsData(QList<QPoint>* points)
{
    if (!points || points->isEmpty() || !m_unitBoxes)
        return -1;
    if (m_unitBoxes->isEmpty())
        return 0;
    const UnitBoxPara* card = m_unitBoxes->first();
    if (m_workingMode == WorkingPlayerBoxW1) {
        // In W1 mode the points belong to the selected card, and there is no falling back to the
        // first one: an unknown identifier ends in -1.
        card = w1Card(m_currRecvMacW1);
        if (!card)
            return -1;
        qDebug() << "find card!!!!!!!!!!!~~~~~~~~~~~~~~";
    }
    // boxModuleHeight holds the line count minus one, so 16 lines, stored as 15, are passed as 16.
    const int code = PointScan::typeOfTrace(points, m_scanPoint, card->boxModuleHeight + 1, m_screenColorType);
    if (code < 0)
        return -1;
    // Reached only with a type found, so a failed trace leaves the current record's type as it
    // was.
    setBoxPhonyType(code);
    return code;
}

int MediaCrate::sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra)
{
    return m_sender.sendPackage(data, length, command, selector, extra);
}

int MediaCrate::sendCmdPackage(uchar command, const uchar* payload, int length, ComSendMode mode, int sendCard,
                               int port, int recvCard, uint)
{
    if (!m_sender.communication())
        return -1;
    if (length < 0 || length > CmdPackage::kMaxPayload) {
        qWarning() << "MediaCrate: payload of" << length << "bytes does not fit one frame, command" << command;
        return -1;
    }
    return m_sender.sendCmdPackage(command, payload, length, mode, sendCard, port, recvCard);
}

void MediaCrate::setParWinType(uchar cmdType, unsigned char* cmd, int cmdLen)
{
    constexpr int kEveryBox = 0x0F;
    constexpr int kEveryPort = 0x0F;
    constexpr int kEveryCard = 0xFF;
    sendCmdPackage(cmdType, cmd, cmdLen, ComSendNow, kEveryBox, kEveryPort, kEveryCard);
}

void MediaCrate::stopFindRecvCard(int mode)
{
    // The timers go before the stop frame; one still running would move the flow on to the next
    // box.
    if (m_workingMode == WorkingPlayerBoxW1)
        dropBoxTimersW1();
    mFuncStopFindRecvCard(mode);
}

void MediaCrate::mFuncStopFindRecvCard(int mode)
{
    // Only the low byte of mode is sent, so 256 goes out as 0.
    const uchar payload = static_cast<uchar>(mode);
    sendCmdPackage(kFindRecvCardCommand, &payload, 1, ComSendNewBatchAndStart, kDiscoveryAddress, 0, 0);
}

#include "moc_MediaCrate.cpp"
