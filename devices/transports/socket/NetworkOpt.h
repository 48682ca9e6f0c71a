#pragma once

#include "FrameBatch.h"
#include "FrameReassembler.h"
#include "SocketLinkSettings.h"
#include "TcpSendManager.h"

#include <QAbstractSocket>
#include <QObject>
#include <QQueue>
#include <QStringList>

#include <array>

class QTcpSocket;
class QUdpSocket;

// The socket object of the player-box link: UDP commands to every local
// network or to one box, UDP answers from the boxes, and supervised TCP
// batches. Frames handed out live only while their signal runs.
//
// A batch is built in one buffer and taken from it when it starts; it then goes
// to the box the link is on, or to each box of the route it was given, one after
// the other, the link moving from box to box. A batch started while another runs
// waits for it. A box that does not answer is passed over with its batches still
// waiting, and named when the last batch ends (signalBoxesSilent instead of
// signalReceFinish). A batch started unattended keeps that through its wait: its
// supervision shows no progress, and a box silent to it alone is not told.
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
    // Queues a frame in the TCP batch being built: 0, or -1 when it does not fit.
    int appendToBatch(const uchar* data, int length) { return m_batch.append(data, length); }
    void setBatchLength(int length) { m_batch.setLength(length); }
    // The boxes the next batch started goes to, each in turn; none: the box the link is on.
    void setBatchRoute(const QStringList& hosts) { m_route = hosts; }
    // While set, the batches started have no operator waiting in this program.
    void setUnattended(bool unattended) { m_unattended = unattended; }

    void setCurrWorkMode(int mode);
    // The box to talk to; the link moves there when it next connects.
    void setBoxAddress(const QString& address) { m_boxAddress = address; }
    QString boxAddress() const { return m_boxAddress; }
    // The box the TCP link was last made to (it may be down since).
    QString linkedAddress() const { return m_linkHost; }
    // The box to talk to, and the link goes there now; while a route holds the
    // link, it comes there when the route's last batch has ended.
    void moveTo(const QString& address);
    void setFindFlag(bool find) { m_findFlag = find; }
    int sendState() const { return m_sendState; }
    // A batch frame is out but not yet written whole: in the socket's buffer, or
    // held back while the connection was being made; or a batch waits for its turn.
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
    // The batches started ended, and these boxes did not answer a frame of theirs;
    // told: those of them that had a batch an operator waited on.
    void signalBoxesSilent(const QStringList& hosts, const QStringList& told);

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
    // One box's turn of a batch; an empty host is the box the link is on.
    struct Job {
        QByteArray frames;
        QString host;
        bool unattended = false;
    };

    // Takes the built batch as one job per box of its route.
    void queueBuiltBatch();
    void beginRun();
    void runNextJob();
    // The next job becomes the running one, the link moved to its box; false when none is left.
    bool takeNextJob();
    // The box a job goes to.
    QString targetOf(const Job& job) const;
    // Writes the running job's frame at start; past its last frame, the job is done.
    void writeFrame(int start, int mode);
    void endRun();
    // Connects the link to host, dropping the connection it had.
    void connectTo(const QString& host);
    qint64 tcpWrite(const uchar* data, int length);
    QList<QHostAddress> broadcastAddresses() const;
    bool sendDatagram(const uchar* data, int length, const QHostAddress& to);

    TcpSendManager* m_supervisor;
    SocketLinkSettings m_settings;
    FrameBatch m_batch;
    FrameBatch m_running;
    QQueue<Job> m_jobs;
    QStringList m_route;
    bool m_unattended = false;
    bool m_jobUnattended = false;
    bool m_runActive = false;
    QString m_jobHost;
    // Where the link was when the run started, and the boxes that did not answer.
    QString m_homeHost;
    QStringList m_silentHosts;
    QStringList m_toldHosts;
    FrameReassembler m_reader;
    std::array<uchar, FrameReassembler::kMaxFrame> m_datagram{};
    QUdpSocket* m_udp;
    QTcpSocket* m_tcp;
    QString m_boxAddress;
    // The box the TCP socket was last connected to.
    QString m_linkHost;
    // The frame last written: where it starts in the running job, and its length.
    int m_outStart = 0;
    int m_outLength = 0;
    int m_tcpState = QAbstractSocket::UnconnectedState;
    int m_sendState = 0;
    // The last batch frame went unwritten: it goes when the link stands, or with the supervisor's re-send.
    bool m_frameHeldBack = false;
    int m_workMode = -1;
    bool m_findFlag = false;
};
