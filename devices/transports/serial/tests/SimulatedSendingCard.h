#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

class QSerialPort;
class FrameReassembler;

// A sending card on the device end of a pty pair, in a thread of its own so
// that it answers while the link waits synchronously. It acknowledges the
// search 0x80 with 0x98, a command wrapped for a multi-function card (0xF2)
// with 0xC0, and answers every other command by the chosen reply.
class SimulatedSendingCard : public QObject {
    Q_OBJECT
public:
    enum class Reply {
        Answer,               // one frame echoing the command
        Silent,               // nothing
        AcknowledgeThenAnswer, // 0x98 now, the answer after answerDelayMs
        Split,                // the answer in two writes
        AcknowledgeJoined,    // 0x98 and the answer in one write
        Short                 // the shortest answer: 9 bytes, up to the echoed command
    };

    static constexpr uchar kAddress = 0x03;

    explicit SimulatedSendingCard(const QString& path);
    ~SimulatedSendingCard() override;

    bool isOpen() const { return m_open; }
    void setReply(Reply reply) { m_reply = reply; }
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }


signals:
    // Every whole frame the card got; queued to the test's thread.
    void frameReceived(const QByteArray& frame);

private:
    void openPort(const QString& path);
    void readPort();
    void handle(const QByteArray& frame);
    void write(const QByteArray& bytes);

    QThread m_thread;
    QSerialPort* m_port = nullptr;
    std::unique_ptr<FrameReassembler> m_reassembler;
    std::atomic<Reply> m_reply{Reply::Answer};
    std::atomic<int> m_answerDelayMs{0};
    std::atomic<bool> m_open{false};
};
