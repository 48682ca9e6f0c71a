#pragma once

#include "FtpConnectState.h"
#include "ICommunication.h"
#include "IFtpUploads.h"
#include "NetworkOpt.h"
#include "SocketLinkSettings.h"

#include <QAbstractSocket>
#include <QObject>
#include <QStringList>

#include <memory>

// The player-box transport: single frames by UDP to every local network or to
// one box, supervised batches by TCP to one box. The socket object
// networkOpt() does the work; the player-box manager connects to it directly.
class SocketLink : public QObject, public ICommunication {
    Q_OBJECT
public:
    explicit SocketLink(const SocketLinkSettings& settings = {});
    ~SocketLink() override;

    // selector nonzero: UDP (0, or -1 when a datagram could not be sent);
    // zero: queued in the TCP batch (0, or -1 when it does not fit).
    int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra) override;
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}
    void setStartPos(int position) override;
    int sendPackageTo(const uchar* data, uint length, const QString& host) override;
    bool hasUnwrittenFrames() const override;

    void setCurrWorkMode(int mode);
    // The box to talk to; connects to it at once (after a route's run, see NetworkOpt).
    void setCurrectIpAddr(const QString& ip);
    QString currentBoxAddress() const;
    // The box the TCP link was last made to, which a route may have moved it to.
    QString linkedBoxAddress() const;
    // The boxes the next batch started goes to, one after the other, each the
    // whole batch; none: the box the link is on.
    void setBatchRoute(const QStringList& hosts);
    // While set, the batches started are the player's, with no operator waiting
    // in this program: no progress is shown and a box silent to them is only logged.
    void setUnattended(bool unattended);
    // The box to talk to, as four address bytes; connects when next needed.
    void setSendCardIpAddr(uchar* ip);
    void setNeedFindRecvCardFlagW1(bool find);
    void setUnitBoxCount(int count);
    // 1 while a batch frame is out, 0 idle or finished, -1 after giving up.
    int getPlayerBoxSendState() const;
    QAbstractSocket::SocketState getTcpCnectStatus() const;

    // FTP uploads to a box, one job at a time off this thread; a new job ends
    // the running one. A folder goes with every regular file below it.
    void ftpUpLoadFile(QString file, QString folder, QString host, QString user, QString password);
    void ftpUpLoadDir(QString dir, QString folder, QString host, QString user, QString password);
    FtpConnectState getFtpState() const;
    // Bytes sent and in total of the job.
    void getFtpUpLoadProcess(qint64* sent, qint64* total);
    // Aborts the job; the state reads zero until the next one.
    void disAllFtpConnect();
    // Who makes the uploads (libcurl on the settings' FTP port by default).
    void setFtpUploads(std::unique_ptr<IFtpUploads> uploads);

    NetworkOpt* networkOpt() const { return m_networkOpt; }

public slots:
    void slotSetSendCardIpAddr(uchar* ip);

signals:
    void signalFindInfo(uchar* frame, int length, const QString& host);
    void tcpConnectOk(const QString& host);
    void signalReApplyRecvCard(int mode);
    void signalProcessRatio(int done, int total);
    void signalProcessFinished();
    // A message for the operator (title, text); the application shows it.
    void signalInformation(const QString& title, const QString& text);
    // Batches ended without an answer from these boxes; the operator is told of
    // those he waited on.
    void signalBoxesSilent(const QStringList& hosts);

private:
    void reportSilentBoxes(const QStringList& hosts, const QStringList& told);

    NetworkOpt* m_networkOpt;
    std::unique_ptr<IFtpUploads> m_ftp;
};
