#include "NetworkOpt.h"

#include "SearchCodes.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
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
    // A batch started while another runs waits in the queue: its frames have not left either.
    return !m_jobs.isEmpty() || (m_sendState == 1 && (m_frameHeldBack || m_tcp->bytesToWrite() > 0));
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
    // (0, 1) comes from a manager starting a batch; the supervisor asks for the
    // frames after the first, or for the same one again (mode 0).
    if (start == 0 && mode == 1) {
        queueBuiltBatch();
        if (!m_runActive) {
            beginRun();
            runNextJob();
        }
        return;
    }
    // Asked for a frame while no batch runs: the batch built so far runs from there.
    if (!m_runActive && m_batch.length() > 0) {
        queueBuiltBatch();
        beginRun();
        takeNextJob();
    }
    writeFrame(start, mode);
}

void NetworkOpt::queueBuiltBatch()
{
    QByteArray frames;
    int length = 0;
    for (int at = 0; const uchar* frame = m_batch.frameAt(at, &length); at += length)
        frames.append(reinterpret_cast<const char*>(frame), length);
    m_batch.setLength(0);
    const QStringList hosts = m_route.isEmpty() ? QStringList{QString()} : m_route;
    m_route.clear();
    for (const QString& host : hosts)
        m_jobs.enqueue({frames, host, m_unattended});
}

void NetworkOpt::beginRun()
{
    m_runActive = true;
    m_homeHost = m_linkHost;
}

void NetworkOpt::runNextJob()
{
    if (takeNextJob())
        writeFrame(0, 1);
    else
        endRun();
}

QString NetworkOpt::targetOf(const Job& job) const
{
    if (!job.host.isEmpty())
        return job.host;
    if (!m_homeHost.isEmpty())
        return m_homeHost;
    return m_linkHost.isEmpty() ? m_boxAddress : m_linkHost;
}

bool NetworkOpt::takeNextJob()
{
    if (m_jobs.isEmpty())
        return false;
    const Job job = m_jobs.dequeue();
    m_jobHost = job.host;
    // It starts now, maybe long after the unattended command that started it ended.
    m_jobUnattended = job.unattended;
    m_supervisor->setUnattended(job.unattended);
    m_running.setLength(0);
    m_running.append(reinterpret_cast<const uchar*>(job.frames.constData()), job.frames.size());
    if (!job.host.isEmpty()) {
        if (job.host != m_linkHost || m_tcp->state() == QAbstractSocket::UnconnectedState)
            connectTo(job.host);
    } else if (!m_homeHost.isEmpty() && m_homeHost != m_linkHost) {
        // A batch without a route goes where the link was before a route moved it.
        connectTo(m_homeHost);
    }
    return true;
}

void NetworkOpt::writeFrame(int start, int mode)
{
    int length = 0;
    const uchar* frame = m_running.frameAt(start, &length);
    if (!frame) {
        m_frameHeldBack = false;
        runNextJob();
        return;
    }
    m_outStart = start;
    m_outLength = length;
    m_frameHeldBack = tcpWrite(frame, length) <= 0;
    m_sendState = 1;
    if (mode)
        emit signalStartTime(start, length, 10000, frame[8], frame[9], ReplySupervisor::kAnyAddress);
}

void NetworkOpt::endRun()
{
    m_running.setLength(0);
    m_runActive = false;
    // The link goes back to the box it was on before the route took it elsewhere.
    if (!m_homeHost.isEmpty() && m_homeHost != m_linkHost)
        connectTo(m_homeHost);
    if (m_silentHosts.isEmpty()) {
        m_sendState = 0;
        emit signalReceFinish();
        return;
    }
    m_sendState = -1;
    const QStringList silent = m_silentHosts;
    const QStringList told = m_toldHosts;
    m_silentHosts.clear();
    m_toldHosts.clear();
    emit signalBoxesSilent(silent, told);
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
    connectTo(m_boxAddress);
}

void NetworkOpt::moveTo(const QString& address)
{
    m_boxAddress = address;
    // The running batch keeps its box until the run ends, and the link comes here
    // then: moved now, the box's answer would be lost and a re-send of its frame
    // would reach this box.
    if (m_runActive) {
        m_homeHost = address;
        return;
    }
    newConnect();
}

void NetworkOpt::connectTo(const QString& host)
{
    m_tcp->disconnectFromHost();
    m_tcp->abort();
    m_linkHost = host;
    qDebug() << "ip_end" << host;
    m_tcp->connectToHost(host, m_settings.tcpPort, QIODevice::ReadWrite);
    if (m_workMode == kPlayerBoxW1) {
        qDebug() << "NetworkOpt::mHostAddress" << host;
        m_tcp->setProperty("skt", host);
    }
}

void NetworkOpt::tcpStateChanged(QAbstractSocket::SocketState state)
{
    qDebug() << "tcpStateChanged:" << state;
    m_tcpState = state;
    // A frame met while the link was being made goes out as soon as it stands.
    int length = 0;
    const uchar* held = m_frameHeldBack && state == QAbstractSocket::ConnectedState
                            ? m_running.frameAt(m_outStart, &length)
                            : nullptr;
    if (held && length == m_outLength)
        m_frameHeldBack = tcpWrite(held, length) <= 0;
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
    m_sendState = -1;
    if (!m_runActive)
        return;
    const QString host = m_jobHost.isEmpty() ? m_linkHost : m_jobHost;
    if (!m_silentHosts.contains(host))
        m_silentHosts << host;
    // Its batches still waiting would wait as long for nothing: they go too. An
    // operator waiting on any of them is told.
    bool attended = !m_jobUnattended;
    const auto gone = std::remove_if(m_jobs.begin(), m_jobs.end(), [&](const Job& job) {
        const bool goes = targetOf(job) == host;
        attended = attended || (goes && !job.unattended);
        return goes;
    });
    m_jobs.erase(gone, m_jobs.end());
    if (attended && !m_toldHosts.contains(host))
        m_toldHosts << host;
    // The rest of this box's turn is dropped; the next box's turn starts once the
    // supervisor has finished giving up on this one.
    m_running.setLength(0);
    m_frameHeldBack = false;
    QMetaObject::invokeMethod(this, &NetworkOpt::runNextJob, Qt::QueuedConnection);
}

qint64 NetworkOpt::tcpWrite(const uchar* data, int length)
{
    qDebug() << "===-XXXXXX-----" << m_tcpState << m_tcp->state();
    const auto bytes = reinterpret_cast<const char*>(data);
    if (m_tcpState == QAbstractSocket::ConnectedState && m_tcp->state() == QAbstractSocket::ConnectedState)
        return m_tcp->write(bytes, length);
    // Still connecting: the frame goes once the link stands (or with the supervisor's re-send).
    if (m_tcp->state() != QAbstractSocket::UnconnectedState)
        return 0;
    // Written into the socket, it goes out once the connection stands: to the box
    // the running batch is for, even where the link is to move after it.
    if (!m_jobHost.isEmpty())
        connectTo(m_jobHost);
    else
        connectTo(m_linkHost.isEmpty() ? m_boxAddress : m_linkHost);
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
