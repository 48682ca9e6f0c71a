#include "MediaCrate.h"

#include "SocketLink.h"

#include <QDebug>
#include <QTimer>

namespace {

// The retry is re-armed until the flow has run this often for one box.
constexpr int kRetryRunsW1 = 3;
// Set by a reset, so that no retry is armed from the count alone.
constexpr int kRetryCountAfterReset = 200;

// Stopped as well as scheduled for deletion, so that a timeout already due
// cannot move the flow on after its timer was dropped.
void dropTimer(QTimer* timer)
{
    timer->stop();
    timer->deleteLater();
}

} // namespace

QString MediaCrate::dottedAddress(const uint8_t (&bytes)[4])
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

const uint8_t (&MediaCrate::boxAddress(const SendCardInfo& box))[4]
{
    return box.playerBox.ipType == 1 ? box.playerBox.ipAddr2 : box.netBytes;
}

QString MediaCrate::boxAddressText(const SendCardInfo& box)
{
    return dottedAddress(boxAddress(box));
}

void MediaCrate::startFindRecvCardW1()
{
    m_findingW1 = true;
    if (m_sendCards && m_boxIndexW1 >= 0 && m_boxIndexW1 < m_sendCards->size()) {
        const QString address = boxAddressText(*m_sendCards->at(m_boxIndexW1));
        qDebug() << "ip =" << address;
        if (auto* socket = dynamic_cast<SocketLink*>(m_sender.communication()))
            socket->setCurrectIpAddr(address);
        dropBoxTimerW1(address);
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setProperty("timer", address);
        connect(timer, &QTimer::timeout, this, &MediaCrate::checkIfStartNextRecvCardW1);
        timer->start(m_boxTimeoutMsW1);
        m_boxTimersW1.insert(address, timer);
    }
    if (++m_retryCountW1 >= kRetryRunsW1)
        return;
    if (m_retryTimerW1) {
        m_retryTimerW1->stop();
    } else {
        m_retryTimerW1 = new QTimer(this);
        m_retryTimerW1->setSingleShot(true);
        connect(m_retryTimerW1, &QTimer::timeout, this, &MediaCrate::startFindRecvCardW1);
    }
    m_retryTimerW1->start(m_retryMsW1);
}

void MediaCrate::sendTcpDataW1(QString hostAddress)
{
    qDebug() << "sendTcpDataW1(str)=" << hostAddress;
    dropBoxTimerW1(hostAddress);
    dropRetryTimerW1();
    m_retryCountW1 = 0;
    startFindRecvCard();
}

void MediaCrate::checkIfStartNextRecvCardW1()
{
    qDebug() << "MediaCrate::checkIfStartNextRecvCardW1";
    ++m_boxIndexW1;
    dropRetryTimerW1();
    // A new box gets its own retries.
    m_retryCountW1 = 0;
    startFindRecvCardW1();
}

void MediaCrate::setCurrUnitBoxForW1(const QString& id)
{
    if (id.isEmpty() || !m_unitBoxes)
        return;
    // Of several cards with this identifier the last listed one counts.
    for (auto it = m_unitBoxes->crbegin(); it != m_unitBoxes->crend(); ++it) {
        if (w1Identifier(**it) == id) {
            *m_current = **it;
            return;
        }
    }
}

void MediaCrate::resetFlagForW1()
{
    m_boxIndexW1 = 0;
    m_retryCountW1 = kRetryCountAfterReset;
    m_findingW1 = false;
    dropBoxTimersW1();
    dropRetryTimerW1();
}

void MediaCrate::dropBoxTimerW1(const QString& address)
{
    if (QTimer* timer = m_boxTimersW1.take(address))
        dropTimer(timer);
}

void MediaCrate::dropBoxTimersW1()
{
    for (QTimer* timer : qAsConst(m_boxTimersW1))
        dropTimer(timer);
    m_boxTimersW1.clear();
}

void MediaCrate::dropRetryTimerW1()
{
    if (m_retryTimerW1) {
        dropTimer(m_retryTimerW1);
        m_retryTimerW1 = nullptr;
    }
}
