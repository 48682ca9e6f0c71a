#include "ComSend.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMap>
#include <QSerialPort>

#include <poll.h>

namespace {

constexpr uchar kSearchSendCard = 0x80;
constexpr uchar kMultiFunctionSearch = 0xC1;
constexpr uchar kAcknowledge = ReplySupervisor::kAcknowledge;
constexpr uchar kMultiFunctionAcknowledge = 0xC0;
constexpr int kEveryCard = 0x0F;
constexpr int kAddressAt = 4;

// The sending card a batch frame goes to (kEveryCard: every card).
int cardOf(const uchar* frame)
{
    return frame[kAddressAt] & kEveryCard;
}

} // namespace

// Keeps readMyCom away from the port while a caller waits for an
// acknowledgement, so that the wait and not the reader sees it.
class ComSend::ReaderPause {
public:
    explicit ReaderPause(ComSend& owner)
        : m_owner(owner)
    {
        if (m_owner.m_port)
            QObject::disconnect(m_owner.m_port, &QSerialPort::readyRead, &m_owner, &ComSend::readMyCom);
    }
    ~ReaderPause()
    {
        if (m_owner.m_port)
            QObject::connect(m_owner.m_port, &QSerialPort::readyRead, &m_owner, &ComSend::readMyCom,
                             Qt::UniqueConnection);
    }

private:
    ComSend& m_owner;
};

ComSend::ComSend(const SerialPortProvider& ports, const SupervisorPeriods& periods, const AckWaits& ackWaits,
                 QObject* parent)
    : QObject(parent)
    , m_supervisor(new ComSendManager(periods, this))
    , m_ports(ports)
    , m_ackWaits(ackWaits)
{
    connect(m_supervisor, &ReplySupervisor::signalSendPagea, this, &ComSend::slotSendPackage);
    connect(m_supervisor, &ReplySupervisor::signalSendErr, this, &ComSend::slotSendErr);
    connect(this, &ComSend::signalStartTime, m_supervisor, &ReplySupervisor::slotStartTime);
    connect(this, &ComSend::signalReceEnter, m_supervisor, &ReplySupervisor::slotReceEnter);
    connect(this, &ComSend::signalReceFinish, m_supervisor, &ReplySupervisor::slotReceFinish);
    connect(m_supervisor, &ReplySupervisor::signalSaveOK, this, &ComSend::signalSaveOK);
    connect(m_supervisor, &ReplySupervisor::signalSendOK, this, &ComSend::signalSendOK);
    connect(m_supervisor, &ReplySupervisor::signalBatchFailed, this, &ComSend::signalBatchFailed);
    connect(m_supervisor, &ReplySupervisor::signalBatchEnded, this, &ComSend::signalBatchEnded);
}

ComSend::~ComSend()
{
    closePort();
}

void ComSend::setCurrentCommMode(WorkingMode workingMode, CommMode commMode)
{
    m_workingMode = workingMode;
    m_commMode = commMode;
}

int ComSend::openCom()
{
    if (isOpen())
        return m_foundPort;
    m_foundPort = probePorts();
    m_lineLost = false;
    if (m_foundPort != -1) {
        m_absenceTold = false;
        m_absenceLogged = false;
    }
    // A card that answered too late (a busy line or computer) or was switched on
    // later is not given up: as after a lost line, the next command looks again.
    if (m_foundPort == -1) {
        m_lineLost = true;
        qDebug() << "ComSend: no card answered the probe; the next command looks for it again";
    }
    return m_foundPort;
}

// A line that went away is not looked for again only to be closed.
void ComSend::stopFind()
{
    if (m_port)
        disconnect(m_port, &QSerialPort::readyRead, this, &ComSend::readMyCom);
    const uchar flag = 0x00;
    const int length = m_frame.build(kSearchSendCard, &flag, 1, 0x00, 0x00);
    if (m_foundPort != -1 && isOpen())
        writeBytes(m_frame.data(), length);
    closePort();
}

bool ComSend::isOpen() const
{
    return m_port && m_port->isOpen();
}

int ComSend::sendCmdPackage(uchar cmd, const uchar* data, int len, bool sync, int address, int port, int cardIndex)
{
    return sendIn(m_frame, m_wrappedFrame, cmd, data, len, sync, address, port, cardIndex);
}

int ComSend::sendIn(CmdPackage& frame, MultiFunctionFrame& wrappedFrame, uchar cmd, const uchar* data, int len,
                    bool sync, int address, int port, int cardIndex)
{
    const uchar addressByte = CmdPackage::address(address, port);
    const bool wrapped = m_workingMode == WorkingAuxCard && m_commMode == CommSerialDirect;
    if (wrapped) {
        const int length = wrappedFrame.build(cmd, data, len, addressByte, uchar(cardIndex));
        return length < 0 ? -1 : writeMultiFunction(wrappedFrame.data(), length, cmd, sync);
    }
    const bool plain = m_workingMode == WorkingSendingCard
                       || (m_workingMode == WorkingAuxCard && m_commMode == CommSerialViaSendCard);
    // No framing for this pair: nothing goes out, and callers read that as no failure.
    if (!plain)
        return 0;
    const int length = frame.build(cmd, data, len, addressByte, uchar(cardIndex));
    if (length < 0)
        return -1;
    return sync ? writeAndWaitAck(frame.data(), length, cmd, true) : appendToBatch(frame.data(), length);
}

int ComSend::writeAndWaitAck(const uchar* data, int len, uchar cmd, bool wait)
{
    openAgainIfLost();
    if (m_foundPort == -1)
        return -1;
    ReaderPause pause(*this);
    if (!isOpen())
        return -1;
    if (!wait)
        return int(writeBytes(data, len));
    // The search is answered at once or not at all; other commands may take a while.
    const bool search = cmd == kSearchSendCard;
    const int writes = search ? 1 : 3;
    const int waitMs = search ? m_ackWaits.searchMs : m_ackWaits.commandMs;
    for (int i = 0; i < writes; ++i) {
        if (writeBytes(data, len) < 0)
            return -1;
        if (awaitReply(kAcknowledge, cmd, len > 4 ? data[4] : ReplySupervisor::kAnyAddress, waitMs))
            return cmd;
    }
    return -1;
}

int ComSend::writeMultiFunction(const uchar* data, int len, uchar cmd, bool wait)
{
    openAgainIfLost();
    ReaderPause pause(*this);
    if (!isOpen())
        return -1;
    if (!wait)
        return int(writeBytes(data, len));
    for (int i = 0; i < 3; ++i) {
        // Every multi-function card answers with the same reply code, and a search
        // (the probe's own) is answered by each card: what is still on the line
        // answers an earlier frame. Taken for this one's acknowledgement, it would
        // leave this frame's answers to be handed on as answers to what follows.
        discardUnread();
        if (writeBytes(data, len) < 0)
            return -1;
        if (awaitReply(kMultiFunctionAcknowledge, cmd, ReplySupervisor::kAnyAddress, m_ackWaits.multiFunctionMs))
            return cmd;
    }
    return -1;
}

int ComSend::appendToBatch(const uchar* data, int len)
{
    // A new batch after a lost line looks for the card first; its frames wait for that.
    if (m_batch.length() == 0)
        openAgainIfLost();
    return isOpen() ? m_batch.append(data, len) : -1;
}

void ComSend::readMyCom()
{
    if (!m_port)
        return;
    const QByteArray bytes = m_port->readAll();
    if (bytes.isEmpty() || !readsFramesOfMode())
        return;
    const bool announce = m_workingMode == WorkingSendingCard;
    m_reader.feed(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), [&](uchar* frame, int length) {
        if (m_probeAnswers.answersProbe(frame, length))
            return;
        if (announce)
            emit signalReceEnter(frame[6], frame[7], length, frame[4]);
        emit sighalApplayPar(frame, length);
    });
}

void ComSend::slotSendPackage(int start, int mode)
{
    if (!isOpen() || m_batch.restartsRunningBatch(start, mode))
        return;
    if (start == 0 && mode)
        m_passedOver.clear();
    int length = 0;
    const uchar* frame = m_batch.frameAt(start, &length);
    while (mode && frame && m_passedOver.contains(cardOf(frame))) {
        start += length;
        frame = m_batch.frameAt(start, &length);
    }
    if (!frame) {
        m_batch.setLength(0);
        emit signalReceFinish();
        return;
    }
    // Supervised before it is written: a line found gone by the write then ends
    // the batch as failed at once, and nothing waits for an answer to it.
    if (mode) {
        m_batch.setRunning();
        m_supervisedStart = start;
        emit signalStartTime(start, length, 10000, frame[8], frame[9], frame[kAddressAt]);
    }
    qDebug("sendCmd:%x sendPar:%x", frame[8], frame[9]);
    writeBytes(frame, length);
}

// One card that does not answer keeps the others from nothing: the batch goes on
// past its frames when another card's frame follows. Otherwise it ends.
void ComSend::slotSendErr(int /*err*/)
{
    int length = 0;
    const uchar* frame = isOpen() ? m_batch.frameAt(m_supervisedStart, &length) : nullptr;
    const int card = frame ? cardOf(frame) : kEveryCard;
    // A frame to every card that some of them answered goes on without the others.
    const QList<int> unheard = card == kEveryCard ? m_supervisor->unheardCards() : QList<int>();
    if (!unheard.isEmpty()) {
        for (const int silent : unheard) {
            tellMissed(silent);
            m_passedOver << silent;
        }
        m_supervisor->goOn();
        return;
    }
    if (card != kEveryCard && otherCardFollows(card)) {
        tellMissed(card);
        m_passedOver << card;
        m_supervisor->goOn();
        return;
    }
    if (frame)
        tellMissed(kEveryCardToo);
    m_batch.setLength(0);
}

void ComSend::tellMissed(int card)
{
    QMap<int, QList<int>> missed;
    int length = 0;
    int at = m_supervisedStart;
    for (const uchar* frame = m_batch.frameAt(at, &length); frame; frame = m_batch.frameAt(at, &length)) {
        const int to = cardOf(frame);
        // Frames to every card still go out past a card passed over: the supervisor
        // names those it does not answer.
        if (card == kEveryCardToo) {
            if (!m_passedOver.contains(to))
                missed[to] << frame[8];
        } else if (to == card) {
            missed[card] << frame[8];
        }
        at += length;
    }
    for (auto it = missed.cbegin(); it != missed.cend(); ++it)
        m_supervisor->missed(it.key(), it.value());
}

bool ComSend::otherCardFollows(int card) const
{
    int length = 0;
    int at = m_supervisedStart;
    for (const uchar* frame = m_batch.frameAt(at, &length); frame; frame = m_batch.frameAt(at, &length)) {
        if (at != m_supervisedStart && cardOf(frame) != card && !m_passedOver.contains(cardOf(frame)))
            return true;
        at += length;
    }
    return false;
}

namespace {

// A line that is gone polls as hung up or in error; a full output buffer (a
// resource error too, for a write that would block) does not.
bool lineHungUp(qintptr handle)
{
    pollfd line{int(handle), POLLOUT, 0};
    return ::poll(&line, 1, 0) < 0 || (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

// An unplugged adapter reports a resource error on a hung-up line; a line hung up
// under the port (a closed pty) reads as its end, a read error while its device is
// gone. A write that would block and other read errors pass: the bytes wait in the
// port's buffer. The port object is let go after this signal returns, never inside it.
void ComSend::portError(int error)
{
    if (!m_port)
        return;
    const bool hungUp = error == QSerialPort::ReadError && !QFileInfo::exists(m_portPath);
    const bool lost = hungUp || (error == QSerialPort::ResourceError && lineHungUp(m_port->handle()));
    if (!lost) {
        if (error == QSerialPort::ResourceError)
            m_port->clearError();
        return;
    }
    qDebug() << "ComSend: the line went away:" << m_port->portName() << m_port->errorString();
    QSerialPort* gone = m_port;
    m_port = nullptr;
    gone->disconnect(this);
    gone->close();
    gone->deleteLater();
    m_reader.clear();
    m_lineLost = true;
    m_absenceTold = true;
    m_absenceLogged = true;
    if (m_supervisor->isSupervising())
        tellMissed(kEveryCardToo);
    const QString told = m_supervisor->abandon(lostLineText());
    m_batch.setLength(0);
    // A loss in the player's batch went to the log alone: the operator has not heard it.
    if (told.isEmpty())
        m_absenceTold = false;
    emit signalLineLost(told);
}

QString ComSend::lostLineText() const
{
    return servesCardDirectly() ? tr("The connection to the multi-function card was lost. "
                                     "Plug it in again: the next command looks for the card.")
                                : tr("The connection to the sending card was lost. "
                                     "Plug it in again: the next command looks for the card.");
}

bool ComSend::openAgainIfLost()
{
    if (!m_lineLost || isOpen())
        return isOpen();
    // Still away: the next batch or command looks again.
    if (openCom() == -1)
        tellNoCardFound();
    return isOpen();
}

void ComSend::tellNoCardFound()
{
    // Nobody here waits on the player's commands: the log has it, which the operator does not read.
    const bool unattended = m_supervisor->unattended();
    if (unattended ? m_absenceLogged : m_absenceTold)
        return;
    m_absenceLogged = true;
    m_absenceTold = m_absenceTold || !unattended;
    const QString why = noCardText();
    qWarning("ComSend: %s", qUtf8Printable(why));
    emit signalLineLost(unattended ? QString() : why);
}

QString ComSend::noCardText() const
{
    return servesCardDirectly() ? tr("No multi-function card answered on any serial port: nothing was sent.")
                                : tr("No sending card answered on any serial port: nothing was sent.");
}

int ComSend::probePorts()
{
    const QMap<int, QString> ports = m_ports.ports();
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        m_foundPort = it.key();
        if (openPort(it.value()) && probeOpenPort())
            return it.key();
        closePort();
    }
    return -1;
}

bool ComSend::probeOpenPort()
{
    if (servesCardDirectly())
        m_probeAnswers.clear();
    else
        m_probeAnswers.begin();
    m_probing = true;
    const bool answered = sendProbe(0x01) != -1;
    if (answered)
        sendProbe(0x00);
    m_probing = false;
    return answered;
}

// Built in buffers of its own: a probe may run while a caller's frame waits in
// the others to be written.
int ComSend::sendProbe(uchar flag)
{
    if (m_workingMode == WorkingAuxCard && m_commMode == CommSerialDirect) {
        const uchar payload[2] = {kMultiFunctionSearch, flag};
        return sendIn(m_probeFrame, m_probeWrappedFrame, kMultiFunctionSearch, payload, 2, true, kEveryCard, 0, 0);
    }
    return sendIn(m_probeFrame, m_probeWrappedFrame, kSearchSendCard, &flag, 1, true, kEveryCard, 0, 0);
}

bool ComSend::openPort(const QString& path)
{
    closePort();
    m_port = new QSerialPort(path, this);
    m_portPath = path;
    connect(m_port, &QSerialPort::readyRead, this, &ComSend::readMyCom);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) { portError(error); });
    if (!m_port->open(QIODevice::ReadWrite)) {
        qDebug() << "ComSend: cannot open" << path << m_port->errorString();
        return false;
    }
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_reader.clear();
    return true;
}

void ComSend::closePort()
{
    if (!m_port)
        return;
    m_port->close();
    delete m_port;
    m_port = nullptr;
}

qint64 ComSend::writeBytes(const uchar* data, int len)
{
    if (!m_port)
        return -1;
    const qint64 written = m_port->write(reinterpret_cast<const char*>(data), len);
    m_port->flush();
    return written;
}

void ComSend::discardUnread()
{
    if (!m_port)
        return;
    m_port->clear(QSerialPort::Input);
    m_reader.clear();
}

bool ComSend::awaitReply(uchar code, uchar cmd, int address, int timeoutMs)
{
    // Only a whole frame that acknowledges this command from the addressed card counts.
    bool acknowledged = false;
    const auto check = [&](uchar* frame, int length) {
        if (m_probeAnswers.answersProbe(frame, length) && !m_probing)
            return;
        const bool forCommand = code != kAcknowledge || frame[7] == cmd;
        acknowledged = acknowledged
                       || (frame[6] == code && forCommand && ReplySupervisor::addressAnswers(address, frame[4]));
    };
    m_replyPoll.clear();
    const QDeadlineTimer deadline(timeoutMs);
    // The port may go away while it is waited on: it is let go later, not here.
    QSerialPort* const port = m_port;
    while (port && m_port == port) {
        const bool expired = deadline.hasExpired();
        const bool ready = port->bytesAvailable() > 0 || port->waitForReadyRead(int(deadline.remainingTime()));
        const QByteArray bytes = port->readAll();
        m_replyPoll.feed(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), check);
        // Past the deadline the port gets one look more: an answer there by then
        // counts, also where this thread ran late. A wait that fails before the
        // deadline is a port that failed.
        if (acknowledged || expired || (!ready && !deadline.hasExpired()))
            break;
    }
    return acknowledged;
}

bool ComSend::readsFramesOfMode() const
{
    return m_workingMode != WorkingAuxCard || m_commMode == CommSerialDirect || m_commMode == CommSerialViaSendCard;
}

#include "moc_ComSend.cpp"
