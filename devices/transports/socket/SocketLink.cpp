/*
 * Puts one face on the player-box link by handing each call on, to a NetworkOpt for UDP and TCP or
 * to an IFtpUploads object for files. Frames go down through sendPackage and sendPackageTo, while
 * answers, progress and messages come back as signals wired in the constructor. Those signals pass
 * through unchanged, except the report of silent boxes, which becomes a log line, a signal and,
 * where an operator waited, a message.
 */
#include "SocketLink.h"

#include "CurlFtpUploads.h"

#include <QDebug>

// The NetworkOpt is a QObject child of this object, so it is deleted by the base destructor, after
// m_ftp has already gone as a member.
SocketLink::SocketLink(const SocketLinkSettings& settings)
    : m_networkOpt(new NetworkOpt(settings, this))
    , m_ftp(std::make_unique<CurlFtpUploads>(settings.ftpPort))
{
    connect(m_networkOpt, &NetworkOpt::signalFindInfo, this, &SocketLink::signalFindInfo);
    connect(m_networkOpt, &NetworkOpt::tcpConnectOk, this, &SocketLink::tcpConnectOk);
    connect(m_networkOpt, &NetworkOpt::signalReApplyRecvCard, this, &SocketLink::signalReApplyRecvCard);
    connect(m_networkOpt, &NetworkOpt::signalBoxesSilent, this, &SocketLink::reportSilentBoxes);
    // Progress and messages come straight from the supervisor, whose signals are declared in its
    // base ReplySupervisor; the request to search again is taken from the NetworkOpt instead.
    TcpSendManager* supervisor = m_networkOpt->supervisor();
    connect(supervisor, &ReplySupervisor::signalProcessRatio, this, &SocketLink::signalProcessRatio);
    connect(supervisor, &ReplySupervisor::signalProcessFinished, this, &SocketLink::signalProcessFinished);
    connect(supervisor, &ReplySupervisor::signalInformation, this, &SocketLink::signalInformation);
}

SocketLink::~SocketLink() = default;

int SocketLink::sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint)
{
    qDebug() << "SocketLink::sendPackage" << Qt::hex << command << (selector ? "udp" : "tcp");
    if (selector)
        return m_networkOpt->sendUdp(data, int(length), command);
    // A 0 from here says only that the frame fitted the batch being built; nothing has been sent
    // yet. The command plays a part only in the UDP branch and the log.
    return m_networkOpt->appendToBatch(data, int(length));
}

int SocketLink::sendPackageTo(const uchar* data, uint length, const QString& host)
{
    // The host must be a literal IPv4 address. No name lookup takes place, so a host name parses
    // to a null address and, like an IPv6 one, ends in -1 before anything is sent.
    const QHostAddress to(host);
    if (to.protocol() != QAbstractSocket::IPv4Protocol)
        return -1;
    return m_networkOpt->sendUdpTo(data, int(length), to);
}

void SocketLink::setStartPos(int position)
{
    // The position is used as the length of the batch being built.
    m_networkOpt->setBatchLength(position);
}

void SocketLink::setCurrWorkMode(int mode)
{
    m_networkOpt->setCurrWorkMode(mode);
}

void SocketLink::setCurrectIpAddr(const QString& ip)
{
    m_networkOpt->moveTo(ip);
}

void SocketLink::setBatchRoute(const QStringList& hosts)
{
    m_networkOpt->setBatchRoute(hosts);
}

void SocketLink::setUnattended(bool unattended)
{
    m_networkOpt->setUnattended(unattended);
}

QString SocketLink::currentBoxAddress() const
{
    return m_networkOpt->boxAddress();
}

QString SocketLink::linkedBoxAddress() const
{
    return m_networkOpt->linkedAddress();
}

// hosts holds every silent box and told those an operator waited on. With two silent boxes of
// which one was waited on, the signal carries both and the message names one; with told empty
// there is no message.
void SocketLink::reportSilentBoxes(const QStringList& hosts, const QStringList& told)
{
    qWarning() << "SocketLink: no answer from the player box" << hosts;
    emit signalBoxesSilent(hosts);
    if (!told.isEmpty())
        emit signalInformation(tr("Zerur"), tr("The player box %1 did not answer!").arg(told.join(QStringLiteral(", "))));
}

void SocketLink::setSendCardIpAddr(uchar* ip)
{
    if (ip)
        m_networkOpt->setBoxAddress(QStringLiteral("%1.%2.%3.%4").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]));
}

void SocketLink::slotSetSendCardIpAddr(uchar* ip)
{
    setSendCardIpAddr(ip);
}

void SocketLink::setNeedFindRecvCardFlagW1(bool find)
{
    m_networkOpt->setFindFlag(find);
}

void SocketLink::setUnitBoxCount(int count)
{
    m_networkOpt->supervisor()->setUnitBoxCount(count);
}

int SocketLink::getPlayerBoxSendState() const
{
    return m_networkOpt->sendState();
}

bool SocketLink::hasUnwrittenFrames() const
{
    return m_networkOpt->hasUnwrittenFrames();
}

QAbstractSocket::SocketState SocketLink::getTcpCnectStatus() const
{
    return m_networkOpt->tcpState();
}

void SocketLink::ftpUpLoadFile(QString file, QString folder, QString host, QString user, QString password)
{
    qDebug() << "SocketLink::ftpUpLoadFile" << file << "to" << folder << "on" << host;
    // The second field tells the uploader whether the path is a single file or a folder.
    m_ftp->start({file, false, folder, host, user, password});
}

void SocketLink::ftpUpLoadDir(QString dir, QString folder, QString host, QString user, QString password)
{
    qDebug() << "SocketLink::ftpUpLoadDir" << dir << "to" << folder << "on" << host;
    m_ftp->start({dir, true, folder, host, user, password});
}

FtpConnectState SocketLink::getFtpState() const
{
    return m_ftp->state();
}

void SocketLink::getFtpUpLoadProcess(qint64* sent, qint64* total)
{
    m_ftp->progress(sent, total);
}

void SocketLink::disAllFtpConnect()
{
    m_ftp->abortAll();
}

// The old uploader's job is aborted before the assignment destroys it. The new one must not be
// null, because the FTP methods call through m_ftp unchecked.
void SocketLink::setFtpUploads(std::unique_ptr<IFtpUploads> uploads)
{
    m_ftp->abortAll();
    m_ftp = std::move(uploads);
}

#include "moc_SocketLink.cpp"
