#include "NetworkOpt.h"

#include "SearchCodes.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUdpSocket>

#include <cstring>

namespace {

constexpr int kPlayerBoxW1 = 13;
using SearchCodes::kSearchBox;
using SearchCodes::kSearchRecvCard;
constexpr uchar kWrapped = 0xFF;
// A wrapped reply carries its command and sub-code further in.
constexpr int kWrappedCommandAt = 15;

} // namespace

NetworkOpt::NetworkOpt(const SocketLinkSettings& settings, QObject* parent)
    : QObject(parent)
    , m_supervisor(new TcpSendManager(settings.periods, this))
    , m_settings(settings)
    , m_udp(new QUdpSocket(this))
    , m_tcp(new QTcpSocket(this))
    , m_boxAddress(settings.boxAddress)
{
    if (!m_udp->bind(QHostAddress::AnyIPv4, m_settings.replyPort))
        qDebug() << "NetworkOpt: cannot listen on UDP port" << m_settings.replyPort << m_udp->errorString();
    connect(m_udp, &QUdpSocket::readyRead, this, &NetworkOpt::readBoxInfo);
    connect(m_supervisor, &TcpSendManager::signalReApplyRecvCard, this, &NetworkOpt::signalReApplyRecvCard);
    connect(m_supervisor, &ReplySupervisor::signalSendErr, this, &NetworkOpt::slotSendErr);
    connect(m_supervisor, &ReplySupervisor::signalSendPagea, this, &NetworkOpt::slotSendPackage);
    connect(this, &NetworkOpt::signalStartTime, m_supervisor, &ReplySupervisor::slotStartTime);
    connect(this, &NetworkOpt::signalReceEnter, m_supervisor, &ReplySupervisor::slotReceEnter);
    connect(this, &NetworkOpt::signalReceFinish, m_supervisor, &ReplySupervisor::slotReceFinish);
    connect(m_tcp, &QTcpSocket::readyRead, this, &NetworkOpt::readNetData);
    connect(m_tcp, &QTcpSocket::disconnected, this, &NetworkOpt::slotTcpDisconnect);
    connect(m_tcp, &QTcpSocket::stateChanged, this, &NetworkOpt::tcpStateChanged);
    connect(m_tcp, &QTcpSocket::errorOccurred, this, &NetworkOpt::displayError);
}

NetworkOpt::~NetworkOpt()
{
    // Closing the socket reports its state; nobody is left to hear it.
    m_tcp->disconnect(this);
    m_tcp->abort();
}

int NetworkOpt::sendUdp(const uchar* data, int length, uchar cmd)
{
    if (m_workMode == kPlayerBoxW1 && cmd != kSearchBox && cmd != kSearchRecvCard) {
        qDebug() << "NetworkOpt::sendUdp to the box, work mode" << m_workMode;
        return sendDatagram(data, length, QHostAddress(m_boxAddress)) ? 0 : -1;
    }
    const QList<QHostAddress> targets = broadcastAddresses();
    bool allSent = !targets.isEmpty();
    for (const QHostAddress& to : targets) {
        qDebug() << "mCmd" << Qt::hex << cmd << to.toString();
        allSent = sendDatagram(data, length, to) && allSent;
    }
    return allSent ? 0 : -1;
}

void NetworkOpt::setCurrWorkMode(int mode)
{
    qDebug() << "NetworkOpt::setCurrWorkMode=" << mode;
    m_workMode = mode;
}

bool NetworkOpt::hasUnwrittenFrames() const
{
    return m_sendState == 1 && (m_frameHeldBack || m_tcp->bytesToWrite() > 0);
}

QAbstractSocket::SocketState NetworkOpt::tcpState() const
{
    return m_tcp->state();
}

void NetworkOpt::readNetData()
{
    const QByteArray bytes = m_tcp->readAll();
    m_reader.feed(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), [this](uchar* frame, int length) {
        const bool wrapped = frame[6] == kWrapped && length > kWrappedCommandAt + 1 + 2;
        const int command = wrapped ? frame[kWrappedCommandAt] : frame[6];
        const int par = wrapped ? frame[kWrappedCommandAt + 1] : frame[7];
        if (command == kSearchRecvCard)
            emit signalFindInfo(frame, length, QString());
        emit signalReceEnter(command, par, length, ReplySupervisor::kAnyAddress);
        emit sighalApplayPar(frame, length);
    });
}

void NetworkOpt::slotSendPackage(int start, int mode)
{
    if (m_batch.restartsRunningBatch(start, mode))
        return;
    int length = 0;
    const uchar* frame = m_batch.frameAt(start, &length);
    if (!frame) {
        m_batch.setLength(0);
        m_sendState = 0;
        emit signalReceFinish();
        return;
    }
    m_frameHeldBack = tcpWrite(frame, length) <= 0;
    m_sendState = 1;
    if (mode) {
        m_batch.setRunning();
        emit signalStartTime(start, length, 10000, frame[8], frame[9], ReplySupervisor::kAnyAddress);
    }
}

void NetworkOpt::readBoxInfo()
{
    // Each datagram is examined on its own: a malformed one is skipped, the next still read.
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp->receiveDatagram();
        const QString host = datagram.senderAddress().toString();
        qDebug() << "host:" << host;
        const int size = qMin(datagram.data().size(), int(m_datagram.size()));
        std::memcpy(m_datagram.data(), datagram.data().constData(), size_t(size));
        const int length = FrameReassembler::checkFrame(m_datagram.data(), size);
        if (length > 0)
            emit signalFindInfo(m_datagram.data(), length, host);
    }
}

void NetworkOpt::displayError(QAbstractSocket::SocketError)
{
    qDebug() << "NetworkOpt:" << m_tcp->errorString();
}

void NetworkOpt::newConnect()
{
    m_tcp->disconnectFromHost();
    m_tcp->abort();
    qDebug() << "ip_end" << m_boxAddress;
    m_tcp->connectToHost(m_boxAddress, m_settings.tcpPort, QIODevice::ReadWrite);
    if (m_workMode == kPlayerBoxW1) {
        qDebug() << "NetworkOpt::mHostAddress" << m_boxAddress;
        m_tcp->setProperty("skt", m_boxAddress);
    }
}

void NetworkOpt::tcpStateChanged(QAbstractSocket::SocketState state)
{
    qDebug() << "tcpStateChanged:" << state;
    m_tcpState = state;
    if (state == QAbstractSocket::ConnectedState && m_findFlag) {
        const QString host = m_tcp->property("skt").toString();
        qDebug() << "%%%%%%%%%%   mTcpSocket  val %%%%%%%%%%%" << host;
        emit tcpConnectOk(host);
    }
}

void NetworkOpt::slotTcpDisconnect()
{
    m_tcpState = QAbstractSocket::UnconnectedState;
    qDebug() << "tcpdisconnect";
}

void NetworkOpt::slotSendErr(int)
{
    m_batch.setLength(0);
    m_sendState = -1;
}

qint64 NetworkOpt::tcpWrite(const uchar* data, int length)
{
    qDebug() << "===-XXXXXX-----" << m_tcpState << m_tcp->state();
    const auto bytes = reinterpret_cast<const char*>(data);
    if (m_tcpState == QAbstractSocket::ConnectedState && m_tcp->state() == QAbstractSocket::ConnectedState)
        return m_tcp->write(bytes, length);
    // Still connecting: the supervisor sends the frame again.
    if (m_tcp->state() != QAbstractSocket::UnconnectedState)
        return 0;
    // Written into the socket, it goes out once the connection stands.
    newConnect();
    return m_tcp->write(bytes, length);
}

QList<QHostAddress> NetworkOpt::broadcastAddresses() const
{
    QList<QHostAddress> local = m_settings.localAddresses;
    if (local.isEmpty()) {
        for (const QHostAddress& address : QNetworkInterface::allAddresses())
            if (!address.isLoopback())
                local << address;
    }
    QList<QHostAddress> result;
    for (const QHostAddress& address : local) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        result << QHostAddress((address.toIPv4Address() & 0xFFFFFF00u) | 0xFFu);
    }
    return result;
}

bool NetworkOpt::sendDatagram(const uchar* data, int length, const QHostAddress& to)
{
    const qint64 sent = m_udp->writeDatagram(reinterpret_cast<const char*>(data), length, to, m_settings.commandPort);
    if (sent != length)
        qDebug() << "NetworkOpt: datagram to" << to.toString() << "not sent:" << m_udp->errorString();
    return sent == length;
}

#include "moc_NetworkOpt.cpp"
