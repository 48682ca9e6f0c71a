#pragma once

#include "FrameBatch.h"
#include "FrameReassembler.h"
#include "SocketLinkSettings.h"
#include "TcpSendManager.h"

#include <QAbstractSocket>
#include <QObject>

#include <array>

class QTcpSocket;
class QUdpSocket;

// The socket object of the player-box link: UDP commands to every local
// network or to one box, UDP answers from the boxes, and supervised TCP
// batches to one box. Frames handed out live only while their signal runs.
class NetworkOpt : public QObject {
    Q_OBJECT
public:
    explicit NetworkOpt(const SocketLinkSettings& settings, QObject* parent = nullptr);
    ~NetworkOpt() override;

    TcpSendManager* supervisor() const { return m_supervisor; }

    // One datagram per local network, or to the box in working mode 13: 0, or
    // -1 when a datagram could not be sent.
    int sendUdp(const uchar* data, int length, uchar cmd);
    // One datagram to one host; 0 when it went out whole, else -1.
    int sendUdpTo(const uchar* data, int length, const QHostAddress& to)
    {
        return sendDatagram(data, length, to) ? 0 : -1;
    }
    // Queues a frame in the TCP batch: 0, or -1 when it does not fit.
    int appendToBatch(const uchar* data, int length) { return m_batch.append(data, length); }
    void setBatchLength(int length) { m_batch.setLength(length); }
    // Whether a supervised batch is being written: frames queued now go out behind it.
    bool isBatchRunning() const { return m_batch.isRunning(); }

    void setCurrWorkMode(int mode);
    void setBoxAddress(const QString& address) { m_boxAddress = address; }
    void setFindFlag(bool find) { m_findFlag = find; }
    int sendState() const { return m_sendState; }
    // A batch frame is out but not yet written whole: in the socket's buffer, or
    // held back while the connection was being made.
    bool hasUnwrittenFrames() const;
    QAbstractSocket::SocketState tcpState() const;

signals:
    void signalStartTime(int start, int pageLen, int time, int cmd, int mode, int address);
    void signalReceEnter(int enter, int par, int len, int address);
    void signalReceFinish();
    void sighalApplayPar(uchar* frame, int length);
    void signalFindInfo(uchar* frame, int length, const QString& host);
    void signalReApplyRecvCard(int mode);
    void tcpConnectOk(const QString& host);

public slots:
    void readNetData();
    void slotSendPackage(int start, int mode);
    void readBoxInfo();
    void displayError(QAbstractSocket::SocketError error);
    void newConnect();
    void tcpStateChanged(QAbstractSocket::SocketState state);
    void slotTcpDisconnect();
    void slotSendErr(int err);

private:
    qint64 tcpWrite(const uchar* data, int length);
    QList<QHostAddress> broadcastAddresses() const;
    bool sendDatagram(const uchar* data, int length, const QHostAddress& to);

    TcpSendManager* m_supervisor;
    SocketLinkSettings m_settings;
    FrameBatch m_batch;
    FrameReassembler m_reader;
    std::array<uchar, FrameReassembler::kMaxFrame> m_datagram{};
    QUdpSocket* m_udp;
    QTcpSocket* m_tcp;
    QString m_boxAddress;
    int m_tcpState = QAbstractSocket::UnconnectedState;
    int m_sendState = 0;
    // The last batch frame went unwritten; the supervisor's re-send writes it.
    bool m_frameHeldBack = false;
    int m_workMode = -1;
    bool m_findFlag = false;
};
