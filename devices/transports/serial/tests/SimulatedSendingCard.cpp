/*
 * Plays the card on a serial port: bytes read are cut into frames by the reassembler, each frame
 * is announced and then answered according to its command byte and the chosen reply. The port is
 * opened, used and deleted on the card's own thread; the reply settings are atomics, so a test can
 * change them from its thread.
 */
#include "SimulatedSendingCard.h"

#include "ReplyFrame.h"
#include "FrameReassembler.h"

#include <QSerialPort>
#include <QTimer>

namespace {

constexpr uchar kSearch = 0x80;
constexpr uchar kAcknowledge = 0x98;
constexpr uchar kMultiFunction = 0xF2;
constexpr uchar kMultiFunctionAcknowledge = 0xC0;
const QByteArray kData("\x01\x02", 2);

} // namespace

SimulatedSendingCard::SimulatedSendingCard(const QString& path)
    : m_reassembler(std::make_unique<FrameReassembler>())
{
    moveToThread(&m_thread);
    m_thread.start();
    // Blocking until the port has been tried makes isOpen() valid as soon as the constructor
    // returns.
    QMetaObject::invokeMethod(this, [this, path] { openPort(path); }, Qt::BlockingQueuedConnection);
}

SimulatedSendingCard::~SimulatedSendingCard()
{
    // The port has to go on the thread that uses it, and before quit(), because this blocking call
    // needs the event loop still running.
    QMetaObject::invokeMethod(this, [this] { delete m_port; m_port = nullptr; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void SimulatedSendingCard::openPort(const QString& path)
{
    m_port = new QSerialPort(path);
    connect(m_port, &QSerialPort::readyRead, this, &SimulatedSendingCard::readPort);
    m_open = m_port->open(QIODevice::ReadWrite);
}

void SimulatedSendingCard::readPort()
{
    const QByteArray bytes = m_port->readAll();
    m_reassembler->feed(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(),
                        [this](uchar* frame, int length) { handle(QByteArray(reinterpret_cast<char*>(frame), length)); });
}

void SimulatedSendingCard::handle(const QByteArray& frame)
{
    emit frameReceived(frame);
    const uchar command = uchar(frame.at(8));
    if (command == kMultiFunction) {
        write(replyFrame(kAddress, kMultiFunctionAcknowledge, uchar(frame.at(11)), kData));
        return;
    }
    if (command == kSearch) {
        write(replyFrame(kAddress, kAcknowledge, kSearch, kData));
        return;
    }
    const QByteArray answer = replyFrame(kAddress, command, 0, kData);
    switch (m_reply.load()) {
    case Reply::Answer:
        write(answer);
        break;
    case Reply::Silent:
        break;
    case Reply::AcknowledgeThenAnswer:
        write(replyFrame(kAddress, kAcknowledge, command, kData));
        // The timer runs on the card's thread, and the answer is captured by value because
        // handle() has returned by then.
        QTimer::singleShot(m_answerDelayMs.load(), this, [this, answer] { write(answer); });
        break;
    case Reply::Split:
        // Each write waits for its bytes to leave, so the first 5 go out ahead of the rest.
        write(answer.left(5));
        write(answer.mid(5));
        break;
    case Reply::AcknowledgeJoined:
        write(replyFrame(kAddress, kAcknowledge, command, kData) + answer);
        break;
    case Reply::Short:
        write(shortReplyFrame(kAddress, command));
        break;
    }
}

void SimulatedSendingCard::write(const QByteArray& bytes)
{
    m_port->write(bytes);
    m_port->waitForBytesWritten(1000);
}
