#pragma once

#include "AckWaits.h"
#include "ComSend.h"
#include "CommMode.h"
#include "ICommunication.h"
#include "SerialPortProvider.h"
#include "SupervisorPeriods.h"
#include "WorkingMode.h"

#include <QObject>

#include <optional>
#include <utility>

// The serial transport: device frames to sending cards and multi-function
// cards on a serial port, 115200 baud, 8 data bits, no parity, 1 stop bit.
// The port object comSend() does the work; managers and the hub connect to its
// signals and slots directly.
class SerialLink : public QObject, public ICommunication {
    Q_OBJECT
public:
    // ports: where to look for the card; periods: the reply supervisor's waits;
    // ackWaits: the port's waits for an acknowledgement.
    explicit SerialLink(const SerialPortProvider& ports = defaultPorts(),
                        const SupervisorPeriods& periods = defaultPeriods(),
                        const AckWaits& ackWaits = {});
    ~SerialLink() override;

    // The ports named in the application's settings, and the system's.
    static SerialPortProvider defaultPorts();
    // The cards' own waits, with how long a card is given to answer a frame from the
    // setting "serialLink/replyMs" when it holds a positive number.
    static SupervisorPeriods defaultPeriods();

    // selector nonzero: write and wait for the acknowledgement; zero: queue in the batch.
    int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra) override;
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}
    void setStartPos(int position) override;
    bool isBatchRunning() const override;

    virtual int multiFunction_sendPackage(const uchar* data, uint length, uchar command, uchar wait, uint extra);

    void openCom();
    void stopFind();
    // The road of a card firmware update's frames: the only one open while the update runs.
    int sendCmdPackage(uchar cmd, uchar* data, int len, bool sync, int address, int port, int cardIndex);
    int sendCommTestPackage(const uchar* data, uint length, uchar command, uchar, uint);
    // A mode asked for while a firmware update runs is taken once it has ended: the
    // update's frames keep the sending cards' framing to the last block.
    void setCurrentCommMode(WorkingMode workingMode, CommMode commMode);
    void setFirmwareUpdateRuns(bool runs) override;
    void setUnitBoxCount(int count);
    // While set, the batches that start have no operator waiting in this program
    // (the player's commands): they show no progress and a failure is only logged.
    void setUnattended(bool unattended);

    ComSend* comSend() const { return m_comSend; }

signals:
    void signalProcessRatio(int done, int total);
    void signalProcessFinished();
    // A message for the operator (title, text); the application shows it.
    void signalInformation(const QString& title, const QString& text);

private:
    // While a card firmware update runs on the line nothing else goes out: an answer
    // would reach the wrong reader, and a closed port would end the update. The
    // operator is told once per update.
    bool refusedWhileFirmwareUpdates();

    ComSend* m_comSend;
    std::optional<std::pair<WorkingMode, CommMode>> m_modeAfterUpdate;
};
