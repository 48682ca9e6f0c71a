#include "TransmitterDeck.h"

#include "SerialLink.h"
#include "UnitBoxDefaults.h"

TransmitterDeck::TransmitterDeck(const DiscoveryTimings& timings)
    : m_timings(timings)
    , m_sender([this](int start, int mode) { emit signalSendPagea(start, mode); })
    , m_current(new UnitBoxPara(UnitBoxDefaults::transmitterDeck()))
{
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

TransmitterDeck::~TransmitterDeck()
{
    if (m_unitCounts)
        qDeleteAll(*m_unitCounts);
    delete m_unitCounts;
    delete m_current;
    clearUnitBoxList();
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
    auto* serial = dynamic_cast<SerialLink*>(link);
    if (!serial)
        return;
    for (const QMetaObject::Connection& c : qAsConst(m_linkConnections))
        disconnect(c);
    m_link = serial;
    m_sender.setCommunication(link);
    ComSend* port = serial->comSend();
    m_linkConnections = {
        connect(port, &ComSend::sighalApplayPar, this, &TransmitterDeck::readMyCom),
        connect(this, &TransmitterDeck::signalSendPagea, port, &ComSend::slotSendPackage, Qt::DirectConnection),
        connect(port, &ComSend::signalSendOK, this, &TransmitterDeck::signalSendOK),
        connect(port, &ComSend::signalSaveOK, this, &TransmitterDeck::signalSaveOK),
    };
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

QList<UnitBoxPara*>* TransmitterDeck::getUniboxList()
{
    QList<UnitBoxPara*>* list = unitBoxList();
    if (list->isEmpty())
        list->append(new UnitBoxPara(*m_current));
    else
        *list->first() = *m_current;
    return list;
}

QList<UnitBoxPara*>* TransmitterDeck::unitBoxList()
{
    if (!m_unitBoxes)
        m_unitBoxes = new QList<UnitBoxPara*>;
    return m_unitBoxes;
}

void TransmitterDeck::clearUnitBoxList()
{
    if (!m_unitBoxes)
        return;
    qDeleteAll(*m_unitBoxes);
    delete m_unitBoxes;
    m_unitBoxes = nullptr;
}

void TransmitterDeck::clearUnitBoxCountList()
{
    if (!m_unitCounts || m_unitCounts->isEmpty())
        return;
    qDeleteAll(*m_unitCounts);
    delete m_unitCounts;
    m_unitCounts = nullptr;
}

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

int TransmitterDeck::getScreenType() const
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
