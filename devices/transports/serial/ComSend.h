#pragma once

#include "AckWaits.h"
#include "CmdPackage.h"
#include "CommMode.h"
#include "ComSendManager.h"
#include "FrameBatch.h"
#include "FrameReassembler.h"
#include "MultiFunctionFrame.h"
#include "ProbeAnswers.h"
#include "SerialPortProvider.h"
#include "WorkingMode.h"

#include <QList>
#include <QObject>

class QSerialPort;

// The serial port object of the serial link: finds the port a card answers on,
// builds and writes frames, waits for acknowledgements when asked to, writes
// supervised batches frame by frame and hands every whole reply frame on by
// sighalApplayPar. Frames handed out live only while that signal runs. The
// cards' answers to the search that finds the port are no answers to anything
// after it: however late they come, they are dropped. A port that goes away (a
// USB-serial adapter unplugged) is closed and said lost, to the log alone in a
// batch nobody here waits on; the batch it was writing ends as failed, and the
// next batch or waited command looks for the card again, as a search does; so
// does the first one where no port was ever opened. Where that finds no card
// either, the operator is told once (until a port opens), unless the loss was;
// the player's commands meeting it log it once, which tells the operator nothing. A
// sending card that does not answer its frame in a batch that goes on to other
// cards is passed over: its other frames in the batch are not written, the rest
// go out.
class ComSend : public QObject {
    Q_OBJECT
public:
    ComSend(const SerialPortProvider& ports, const SupervisorPeriods& periods, const AckWaits& ackWaits,
            QObject* parent = nullptr);
    ~ComSend() override;

    ComSendManager* supervisor() const { return m_supervisor; }

    // Chooses the probe, the framing and the reply handling; set before openCom.
    void setCurrentCommMode(WorkingMode workingMode, CommMode commMode);
    // Whether a multi-function card sits on the port itself, with no sending card in front.
    bool servesCardDirectly() const { return m_workingMode == WorkingAuxCard && m_commMode == CommSerialDirect; }
    // Probes the ports unless one is open; the number found or -1.
    int openCom();
    // Tells the cards to stop searching and closes the port.
    void stopFind();
    bool isOpen() const;
    int foundPort() const { return m_foundPort; }

    // Builds a frame around the payload and sends it: sync waits for the
    // acknowledgement (the command, or -1), otherwise it joins the batch. A mode
    // pair with no framing sends nothing and returns 0.
    int sendCmdPackage(uchar cmd, const uchar* data, int len, bool sync, int address, int port, int cardIndex);
    // Writes the bytes; with wait, returns cmd once a card acknowledges them, or -1.
    // Like every road to the card, it looks for the card first after a lost line.
    int writeAndWaitAck(const uchar* data, int len, uchar cmd, bool wait);
    // The same for multi-function cards, whose acknowledgement is 0xC0.
    int writeMultiFunction(const uchar* data, int len, uchar cmd, bool wait);
    // Queues a frame in the batch: 0, or -1 when the port is closed or the frame does not fit.
    int appendToBatch(const uchar* data, int len);
    void setBatchLength(int length) { m_batch.setLength(length); }
    // Whether a supervised batch is being written: frames queued now go out behind it.
    bool isBatchRunning() const { return m_batch.isRunning(); }

signals:
    void sighalApplayPar(uchar* frame, int length);
    void signalReceEnter(int enter, int par, int len, int address);
    void signalReceFinish();
    void signalStartTime(int start, int pageLen, int time, int cmd, int mode, int address);
    void signalSaveOK();
    void signalSendOK();
    // A quiet or unattended batch ended without a card's answer: its account.
    void signalBatchFailed(const QString& account);
    // Every batch's end, with the commands some card did not take.
    void signalBatchEnded(const QList<int>& missedCommands);
    // The open port went away, or a command found no card; told: what the operator
    // is told of it, with what of his batch it cut short (empty: a batch nobody here
    // waits on, its loss logged).
    void signalLineLost(const QString& told);

public slots:
    void readMyCom();
    void slotSendPackage(int start, int mode);
    void slotSendErr(int err);

private:
    class ReaderPause;

    int sendIn(CmdPackage& frame, MultiFunctionFrame& wrappedFrame, uchar cmd, const uchar* data, int len, bool sync,
               int address, int port, int cardIndex);
    void portError(int error);
    // Why the batch ends, named after the device at the far end of the line.
    QString lostLineText() const;
    // After a lost line, a probe no card answered, or where no port was opened yet:
    // probes the ports again; whether one is open now.
    bool openAgainIfLost();
    // No card found for a command: the operator told once, unless the loss that led
    // here was; the player's commands log it once.
    void tellNoCardFound();
    QString noCardText() const;
    int probePorts();
    // Sends the search on and off on the port just opened; whether a card answered.
    bool probeOpenPort();
    int sendProbe(uchar flag);
    bool openPort(const QString& path);
    void closePort();
    qint64 writeBytes(const uchar* data, int len);
    void discardUnread();
    bool awaitReply(uchar code, uchar cmd, int address, int timeoutMs);
    bool readsFramesOfMode() const;
    // Whether a frame to another card than this one, not passed over, follows the supervised frame.
    bool otherCardFollows(int card) const;
    // Tells the supervisor the commands from the supervised frame on that the cards
    // passed over do not get: this card's own, or every card's with kEveryCardToo.
    static constexpr int kEveryCardToo = -1;
    void tellMissed(int card);

    ComSendManager* m_supervisor;
    SerialPortProvider m_ports;
    AckWaits m_ackWaits;
    QSerialPort* m_port = nullptr;
    QString m_portPath; // the device file m_port was opened on
    CmdPackage m_frame;
    MultiFunctionFrame m_wrappedFrame;
    CmdPackage m_probeFrame;
    MultiFunctionFrame m_probeWrappedFrame;
    FrameBatch m_batch;
    FrameReassembler m_reader;
    FrameReassembler m_replyPoll;
    ProbeAnswers m_probeAnswers;
    // Whether the probe's own frames are waited for: their answers then count.
    bool m_probing = false;
    WorkingMode m_workingMode = WorkingSendingCard;
    CommMode m_commMode = CommSerialDirect;
    int m_supervisedStart = 0;
    // The cards passed over in the batch now written.
    QList<int> m_passedOver;
    int m_foundPort = -1;
    // No port is open where one should be: the next command looks for the card.
    // Also before the first port was opened.
    bool m_lineLost = true;
    // Whether the operator heard why nothing reaches a card since a port was last
    // open, and whether the log has it.
    bool m_absenceTold = false;
    bool m_absenceLogged = false;
};
