#pragma once

#include "FrameReassembler.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QObject>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A network player box: answers the box search on UDP port 20000 at port 20001
// of the sender (after a malformed datagram, which a box on a busy network may
// well send; or with the shortest answer alone), and answers TCP batches on port 20003. Make it inside the network
// namespace it is to live in.
class SimulatedPlayerBox : public QObject {
    Q_OBJECT
public:
    enum class Reply {
        Wrapped,              // the answer in a 0xFF-wrapped frame
        AcknowledgeSend,      // the send-all 0x8E: 0x98 now, the wrapped answer after answerDelayMs
        Silent,               // nothing
        Short                 // the shortest answer, 9 bytes, to the search and on TCP
    };

    SimulatedPlayerBox();
    ~SimulatedPlayerBox() override;

    bool isListening() const;
    void setReply(Reply reply) { m_reply = reply; }
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }

    // The answer to cmd wrapped behind 0xFF: the command at 15, its sub-code at 16.
    static QByteArray wrappedAnswer(uchar cmd, uchar subCode);

    QList<QNetworkDatagram> datagrams;
    QList<QByteArray> tcpFrames;

signals:
    void datagramReceived();
    void tcpFrameReceived();

private:
    void readDatagrams();
    void acceptConnection();
    void readTcp();
    void answer(const QByteArray& frame);

    QUdpSocket* m_udp;
    QTcpServer* m_server;
    QTcpSocket* m_connection = nullptr;
    FrameReassembler m_reassembler;
    Reply m_reply = Reply::Wrapped;
    int m_answerDelayMs = 0;
};
