#pragma once

#include "PlayerBoxFrames.h"
#include "SendingCardSimulator.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>

#include <array>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// Network player boxes at the far end of a veth pair, several at once, each at
// its own address of the peer's network; made inside the namespace they live in.
// They listen on UDP port 20000 and TCP port 20003 of every address and answer
// as the boxes' wire formats say, each from its own address:
//   search 0x80 01 (broadcast): its record (PlayerBoxFrames::boxRecord);
//   0xF1 settings: 2 and 6 (by UDP, to the box whose MAC text they carry) its
//     addresses, 7 (by UDP to its address) its WiFi values, 0, 1 and 3 (TCP) its
//     names and password, 5 (TCP) the state of a file transfer; answered over TCP
//     with the echoed command;
//   0x82: its sending-card block, which its next record carries;
//   0x81 card queries: one-byte 1 one answer per card, 3 the count per port,
//     5 each W1 card's package, 6 and 7 the first card's parameters for every
//     card; three-byte (mode, query, 0): 4 the cards' places, 6 and 7 as above,
//     3 the counts; any other a 9-byte answer;
//   0x8C parameter block: kept by the cards it addresses (card 255: every card);
//   anything else: a 9-byte answer echoing the command.
// A box moved to a new address answers there once the test has given the peer's
// interface that address. A silent box takes frames and answers nothing; a box
// silent on a command answers every frame but those of that command.
class PlayerBoxSimulator : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kCommandPort = 20000;
    static constexpr quint16 kReplyPort = 20001;
    static constexpr quint16 kTcpPort = 20003;

    // A receiving card behind a box, as behind a sending card.
    using ReceivingCard = SendingCardSimulator::ReceivingCard;

    // One box: what its record says (the record's own address and MAC text are
    // the box's), the address byte of its answers and the cards behind it. A box
    // whose model holds "KV-W1" is a W1 box: its cards answer the W1 search and
    // carry the box's MAC text as their identifier.
    struct Box {
        PlayerBoxFrames::BoxRecord record;
        uchar cardAddress = 0;
        QList<ReceivingCard> cards;
        int ftpState = -1; // the last file-transfer state it was told, -1 none
    };

    // A box of model "KV-WX2" at address of a /24 network, named by its MAC text,
    // with one receiving card on port 0.
    static Box boxAt(const QHostAddress& address, const QByteArray& mac, uchar cardAddress = 0);
    // Two such boxes, "0000000000000001" at address byte 0 and "…0002" at 1.
    static QList<Box> twoBoxesAt(const QHostAddress& first, const QHostAddress& second);
    // The boxes made inside the network namespace ns (the peer's of a veth pair,
    // given their addresses first); null when it cannot be entered or they do not listen.
    static std::unique_ptr<PlayerBoxSimulator> madeIn(const QString& ns, const QList<Box>& boxes);

    explicit PlayerBoxSimulator(const QList<Box>& boxes);
    ~PlayerBoxSimulator() override;

    bool isListening() const;
    int count() const { return m_boxes.size(); }
    // Box i as it is now, after every setting it took.
    const Box& box(int i) const { return m_boxes.at(i); }
    // The frames box i took over TCP, and the datagrams it heard, in order.
    QList<QByteArray> tcpFrames(int i) const { return m_tcpFrames.value(i); }
    QList<QByteArray> datagrams(int i) const { return m_datagrams.value(i); }
    // The commands (byte 8) of the frames box i took over TCP.
    QList<uchar> tcpCommands(int i) const;
    // Whether box i has a TCP link open at its present address.
    bool isLinked(int i) const;
    void setSilent(int i, bool silent) { m_silent[i] = silent; }
    void setSilentOn(int i, uchar command) { m_silentOn[i] = command; }
    void forgetFrames();

signals:
    // Box i took a frame, by TCP or UDP.
    void frameTaken(int i, const QByteArray& frame);

private:
    void readDatagrams();
    void acceptConnection();
    void readTcp(QTcpSocket* connection);
    void takeDatagram(int i, const QByteArray& frame, bool toItsAddress);
    void takeTcp(int i, QTcpSocket* connection, const QByteArray& frame);
    // The settings a box takes by UDP: addresses by its MAC text, WiFi only at its address.
    void takeUdpSetting(int i, const QByteArray& frame, bool toItsAddress);
    void takeTcpSetting(int i, const QByteArray& frame);
    QList<QByteArray> cardAnswers(int i, const QByteArray& payload) const;
    void keepParameterBlock(int i, const QByteArray& frame);
    void answerSearch(int i, const QHostAddress& to);
    int boxAt(const QHostAddress& address) const;
    bool isW1(int i) const;

    QList<Box> m_boxes;
    QMap<int, bool> m_silent;
    QMap<int, int> m_silentOn;
    QMap<int, QList<QByteArray>> m_tcpFrames;
    QMap<int, QList<QByteArray>> m_datagrams;
    QUdpSocket* m_udp;
    QTcpServer* m_server;
    // Each open link and the box it reached.
    QMap<QTcpSocket*, int> m_links;
    QMap<QTcpSocket*, QByteArray> m_pending;
};
