/*
 * Holds the records for a screen's sending and receiving cards and joins them to a serial link.
 * Setters change the current record, and getUniboxList refreshes the card list from it. Frames go
 * out through the sender, whose callback emits signalSendPagea; once setupCommunicationInterface
 * has connected a link, that signal drives its port, and the port's results come back as the
 * deck's own signals. Traces and scan-point files work on a separate scan-point record.
 */
#include "TransmitterDeck.h"

#include "Crc16.h"
#include "PointScan.h"
#include "ScanPointFile.h"
#include "SerialLink.h"
#include "UnitBoxDefaults.h"
#include "UnitBoxTemplate.h"

#include <QColor>

TransmitterDeck::TransmitterDeck(const DiscoveryTimings& timings)
    : m_timings(timings)
    , m_sender([this](int start, int mode) { emit signalSendPagea(start, mode); })
    , m_current(new UnitBoxPara(UnitBoxDefaults::transmitterDeck()))
    , m_scanPoint(defaultScanPointPara())
    , m_customScanPoint(defaultScanPointPara())
    , m_registers(defaultRecvGPara())
    , m_readbackRegisters(m_registers)
{
    m_readback.readback_rgb_height = 4;
    // The timers are members but also children, so they move along if the deck changes thread. As
    // members they are destroyed before the QObject base would delete its children.
    for (QTimer* timer : {&m_stopCheck, &m_linkTestNext, &m_linkTestReport}) {
        timer->setParent(this);
        timer->setSingleShot(true);
    }
    m_stopCheck.setObjectName(QStringLiteral("stopCheck"));
    m_linkTestNext.setObjectName(QStringLiteral("linkTestNext"));
    connect(&m_stopCheck, &QTimer::timeout, this, &TransmitterDeck::slotCheckStopFindState);
    connect(&m_linkTestNext, &QTimer::timeout, this, &TransmitterDeck::slotCommunicateTest);
    connect(&m_linkTestReport, &QTimer::timeout, this, &TransmitterDeck::reportCommunicateTestRst);
}

// The firmware update is stopped first, before the records are freed. Both lists of records are
// emptied before the list objects themselves are deleted.
TransmitterDeck::~TransmitterDeck()
{
    firmwareUpdateStop();
    if (m_unitCounts)
        qDeleteAll(*m_unitCounts);
    delete m_unitCounts;
    delete m_current;
    clearUnitBoxList();
    delete m_unitBoxes;
    clearSendCardList();
    // The list goes with its records: whatever list the manager holds at the end is its own.
    delete m_sendCards;
}

void TransmitterDeck::clearSendCardList()
{
    if (!m_sendCards)
        return;
    qDeleteAll(*m_sendCards);
    m_sendCards->clear();
}

void TransmitterDeck::setupCommunicationInterface(ICommunication* link)
{
    // A null link or one of another kind changes nothing: the present link and its connections
    // stay.
    auto* serial = dynamic_cast<SerialLink*>(link);
    if (!serial)
        return;
    // Without this, one signalSendPagea would still drive the former link's port as well.
    for (const QMetaObject::Connection& c : qAsConst(m_linkConnections))
        disconnect(c);
    m_link = serial;
    m_sender.setCommunication(link);
    ComSend* port = serial->comSend();
    // Direct slots run in the order they were connected, within the emit itself. The lambda must
    // therefore stay ahead of slotSendPackage, or the first frame would go out before the
    // supervisor has the card addresses.
    m_linkConnections = {
        connect(port, &ComSend::sighalApplayPar, this, &TransmitterDeck::readMyCom),
        // Before its first frame: a batch's frames to every card await each card listed now.
        connect(this, &TransmitterDeck::signalSendPagea, this,
                [this](int start, int mode) {
                    if (start == 0 && mode)
                        m_link->comSend()->supervisor()->setListedCards(sendCardAddresses());
                },
                Qt::DirectConnection),
        connect(this, &TransmitterDeck::signalSendPagea, port, &ComSend::slotSendPackage, Qt::DirectConnection),
        connect(port, &ComSend::signalSendOK, this, &TransmitterDeck::signalSendOK),
        connect(port, &ComSend::signalSaveOK, this, &TransmitterDeck::signalSaveOK),
        connect(port, &ComSend::signalBatchFailed, this, &TransmitterDeck::signalBatchFailed),
        connect(port, &ComSend::signalBatchEnded, this, &TransmitterDeck::batchEnded),
    };
}

QList<int> TransmitterDeck::sendCardAddresses() const
{
    QList<int> addresses;
    if (m_sendCards) {
        for (const SendCardInfo* card : qAsConst(*m_sendCards))
            addresses << card->card_addr;
    }
    return addresses;
}

void TransmitterDeck::closeCommunicationInterface()
{
    if (m_link)
        m_link->stopFind();
}

void TransmitterDeck::setCurrentCommMode(WorkingMode workingMode, CommMode commMode)
{
    if (m_link)
        m_link->setCurrentCommMode(workingMode, commMode);
}

void TransmitterDeck::setCommunicationMsgDlg(bool quiet)
{
    if (m_link)
        m_link->comSend()->supervisor()->setQuiet(quiet);
}

ICommunication* TransmitterDeck::getCommunicationInterface() const
{
    return m_sender.communication();
}

// Creates the list on first use, so the result is not null. The deck keeps ownership of the list
// and its records; clearUnitBoxList deletes the records, so pointers to them must not be kept
// across it.
QList<UnitBoxPara*>* TransmitterDeck::getUniboxList()
{
    QList<UnitBoxPara*>* list = unitBoxList();
    UnitBoxTemplate::refresh(*list, *m_current);
    return list;
}

QList<UnitBoxPara*>* TransmitterDeck::unitBoxList()
{
    if (!m_unitBoxes)
        m_unitBoxes = new QList<UnitBoxPara*>;
    return m_unitBoxes;
}

// The list itself stays: callers keep the pointer getUniboxList handed out.
void TransmitterDeck::clearUnitBoxList()
{
    if (!m_unitBoxes)
        return;
    qDeleteAll(*m_unitBoxes);
    m_unitBoxes->clear();
}

// Unlike clearUnitBoxList this deletes the list object too, so a pointer to it is stale
// afterwards. An empty list is left in place for the destructor.
void TransmitterDeck::clearUnitBoxCountList()
{
    if (!m_unitCounts || m_unitCounts->isEmpty())
        return;
    qDeleteAll(*m_unitCounts);
    delete m_unitCounts;
    m_unitCounts = nullptr;
}

// Compares bytes 6 to 11 of data with each record's six-byte cardMac and gives the first index
// that fits, or -1. The data must hold at least 12 bytes.
int TransmitterDeck::matchCard(const QList<UnitBoxPara*>& list, const uchar* data)
{
    if (!data)
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        if (std::equal(list.at(i)->cardMac, list.at(i)->cardMac + 6, data + 6))
            return i;
    }
    return -1;
}

ushort TransmitterDeck::GetCRC(void* data, ushort length)
{
    return Crc16::GetCRC(data, length);
}

ushort TransmitterDeck::GetMultiCRC(uchar* data, ushort length, ushort crc)
{
    return Crc16::GetMultiCRC(data, length, crc);
}

int TransmitterDeck::sendPackage(const uchar* data, uint length, uchar command, uchar sync, uint extra)
{
    return m_sender.sendPackage(data, length, command, sync, extra);
}

int TransmitterDeck::getScreenType()
{
    return m_current ? m_current->mScreenType : 0;
}

void TransmitterDeck::setScreenType(int type)
{
    if (m_current)
        m_current->mScreenType = type;
}

void TransmitterDeck::openCom()
{
    if (m_link)
        m_link->openCom();
}

// Assigns into the existing record, so m_current keeps its address and the caller keeps its own
// record.
void TransmitterDeck::setBackupUnitBoxPara(UnitBoxPara* record)
{
    if (record && m_current)
        *m_current = *record;
}

void TransmitterDeck::setBoxPhonyType(int type)
{
    if (m_current)
        m_current->boxPhonyType = uint8_t(type);
}

// Gives -1 without points or before a list exists, and 0 when the list is empty. The list comes
// into being with the first getUniboxList call, so that call has to come earlier.
int TransmitterDeck::processPointsData(QList<QPoint>* points)
{
    if (!points || points->isEmpty() || !m_unitBoxes)
        return -1;
    if (m_unitBoxes->isEmpty())
        return 0;
    // The height is stored as one less than the line count: 7 in the first record searches with 8.
    // A negative result leaves the type untouched.
    const int type =
        PointScan::typeOfTrace(points, m_scanPoint, m_unitBoxes->first()->boxModuleHeight + 1, m_screenColorType);
    if (type >= 0)
        setBoxPhonyType(type);
    return type;
}

void TransmitterDeck::loadUnitBoxParaFromFile(QString path)
{
    ScanPointFile::read(path, m_scanPoint);
}

void TransmitterDeck::loadUnitBoxPara(const QString& path)
{
    ScanPointFile::readFramed(path, m_scanPoint);
}

// Stored in 16 bits: 65536 would become 0.
void TransmitterDeck::setBoxWidth(int width)
{
    if (m_current)
        m_current->boxWidth = uint16_t(width);
}

void TransmitterDeck::setBoxHeight(int height)
{
    if (m_current)
        m_current->boxHeight = uint16_t(height);
}

void TransmitterDeck::setModuleWidth(int width)
{
    if (m_current)
        m_current->moduleWidth = width;
}

void TransmitterDeck::setModuleHeight(int height)
{
    if (m_current)
        m_current->moduleHeight = height;
}

void TransmitterDeck::setBoxChannel(int channel)
{
    if (m_current)
        m_current->boxChannel = uint8_t(channel);
}

// Reaches the listed records as well as the current one, where the size setters change the current
// record alone.
void TransmitterDeck::setLineMode(int mode)
{
    if (m_unitBoxes) {
        for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
            record->moduleScanType = uint8_t(mode);
    }
    if (m_current)
        m_current->moduleScanType = uint8_t(mode);
}

// Stores the count less one: 8 becomes 7, while 0 and 1 both become 0. The field is the one
// setModuleHeight writes, so the later call wins.
void TransmitterDeck::setScanMode(int n)
{
    if (m_current)
        m_current->moduleHeight = n == 0 ? 0 : n - 1;
}

// Any value but 0 is stored as 1, so -1 and 5 both invert.
void TransmitterDeck::setDataReverse(int reverse)
{
    if (m_current)
        m_current->screen_data_invert = reverse != 0 ? 1 : 0;
}

void TransmitterDeck::setOEPolarity(int polarity)
{
    if (m_current)
        m_current->oePolarity = polarity != 0 ? 1 : 0;
}

void TransmitterDeck::setColorHueIndex(int index)
{
    if (m_current)
        m_current->mHueIndex = index;
}

void TransmitterDeck::setParaSettingTestBColor(QColor) {}

#include "moc_TransmitterDeck.cpp"
