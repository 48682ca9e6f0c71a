#pragma once

#include "FrameReassembler.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QObject>

#include <array>
#include <functional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A network player box: answers the box search on UDP port 20000 at port 20001
// of the sender and TCP batches on port 20003. Make it inside the network
// namespace it is to live in.
//
// Made without an identity it is the transport tests' box: it listens on every
// address, answers the search after a malformed datagram (which a box on a busy
// network may well send) or with the shortest answer alone, and answers any TCP
// frame as its Reply says. Made with an identity it answers from its own address
// with the records a real box sends, so that several boxes can share a namespace.
class SimulatedPlayerBox : public QObject {
    Q_OBJECT
public:
    enum class Reply {
        Wrapped,              // the answer in a 0xFF-wrapped frame
        AcknowledgeSend,      // the send-all 0x8E: 0x98 now, the wrapped answer after answerDelayMs
        Silent,               // nothing
        Short                 // the shortest answer, 9 bytes, to the search and on TCP
    };
    // What happens to each answer of a box with an identity on its way out.
    enum class Fault {
        None,
        Drop,    // never sent
        Delay,   // sent after answerDelayMs
        Corrupt, // its start bytes broken
        Split    // sent in two writes
    };
    struct Identity {
        QHostAddress address;                 // its own address in the namespace
        QHostAddress statedAddress;           // the address its record names, when not its own (a relayed record)
        QByteArray identifier = "BOX-0001";   // its MAC text, and the identifier of wrapped answers
        uchar cardAddress = 0;                // its address byte in direct answers; wrapped ones carry 0
        std::array<uchar, 3> version{{2, 3, 1}};
        QByteArray model;                     // empty: the boxes' default model
        QByteArray cardId = "W1-CARD-00000001"; // the 16-character identifier of its W1 card
        uchar cardCount = 1;                  // receiving cards counted on port 0
        bool wrapped = false;                 // answers wrapped behind 0xFF with the identifier
        bool refusesTcp = false;              // no TCP listener: connections are refused
        bool sendsPackage = true;             // whether it answers the W1 discovery (sub-code 5)
        QByteArray password;                  // the password its record reports
        QByteArray screenName;                // the player screen its record names
        QByteArray netFlags;                  // its record's network flags, from the first
    };

    SimulatedPlayerBox();
    explicit SimulatedPlayerBox(const Identity& identity);
    ~SimulatedPlayerBox() override;

    bool isListening() const;
    // Whether a TCP link to the box is open.
    bool hasConnection() const { return m_connection != nullptr; }
    void setReply(Reply reply) { m_reply = reply; }
    void setFault(Fault fault) { m_fault = fault; }
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }

    // The answer to cmd wrapped behind 0xFF: the command at 15, its sub-code at 16.
    static QByteArray wrappedAnswer(uchar cmd, uchar subCode);
    // The box's search record (code 0x80) and its card replies (code 0x81 with this sub-code).
    QByteArray searchRecord() const;
    QByteArray cardAnswer(uchar subCode) const;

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
    void answerAsBox(const QByteArray& frame);
    // A direct answer as the box sends it: as it is, or wrapped behind its identifier.
    QByteArray asBox(const QByteArray& direct) const;
    // Writes an answer of the box with an identity, through its fault.
    void send(const QByteArray& answer, const std::function<void(const QByteArray&)>& write);

    Identity m_identity;
    bool m_hasIdentity = false;
    QUdpSocket* m_udp;
    QUdpSocket* m_udpOut = nullptr;
    QTcpServer* m_server;
    QTcpSocket* m_connection = nullptr;
    FrameReassembler m_reassembler;
    Reply m_reply = Reply::Wrapped;
    Fault m_fault = Fault::None;
    int m_answerDelayMs = 0;
};
