#include "SimulatedSendingCard.h"

#include "Crc16.h"
#include "FrameReassembler.h"

#include <QSerialPort>
#include <QTimer>

namespace {

constexpr uchar kSearch = 0x80;
constexpr uchar kAcknowledge = 0x98;

} // namespace

SimulatedSendingCard::SimulatedSendingCard(const QString& path)
    : m_reassembler(std::make_unique<FrameReassembler>())
{
    moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(this, [this, path] { openPort(path); }, Qt::BlockingQueuedConnection);
}

SimulatedSendingCard::~SimulatedSendingCard()
{
    QMetaObject::invokeMethod(this, [this] { delete m_port; m_port = nullptr; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QByteArray SimulatedSendingCard::replyFrame(uchar code, uchar subCode, const QByteArray& data)
{
    const int length = 8 + data.size() + 2;
    QByteArray frame;
    frame.append(char(0xAA)).append(char(0x88)).append(char(length & 0xFF)).append(char(length >> 8));
    frame.append(char(kAddress)).append(char(0)).append(char(code)).append(char(subCode)).append(data);
    const quint16 crc = Crc16::GetCRC(frame.constData(), size_t(frame.size()));
    frame.append(char(crc & 0xFF)).append(char(crc >> 8));
    return frame;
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
    if (command == kSearch) {
        write(replyFrame(kAcknowledge, kSearch));
        return;
    }
    const QByteArray answer = replyFrame(command, 0);
    switch (m_reply.load()) {
    case Reply::Answer:
        write(answer);
        break;
    case Reply::Silent:
        break;
    case Reply::AcknowledgeThenAnswer:
        write(replyFrame(kAcknowledge, command));
        QTimer::singleShot(m_answerDelayMs.load(), this, [this, answer] { write(answer); });
        break;
    case Reply::Split:
        write(answer.left(5));
        write(answer.mid(5));
        break;
    case Reply::AcknowledgeJoined:
        write(replyFrame(kAcknowledge, command) + answer);
        break;
    }
}

void SimulatedSendingCard::write(const QByteArray& bytes)
{
    m_port->write(bytes);
    m_port->waitForBytesWritten(1000);
}
