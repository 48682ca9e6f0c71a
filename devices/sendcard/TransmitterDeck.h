#pragma once

#include "CmdPackageSender.h"
#include "CmdReply.h"
#include "CommMode.h"
#include "DiscoveryTimings.h"
#include "LedScreenMode.h"
#include "PlayWinMode.h"
#include "SendCardInfo.h"
#include "SendSelectMode.h"
#include "Step4ColorData.h"
#include "UnitBoxCountInfo.h"
#include "UnitBoxPara.h"
#include "WorkingMode.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <array>

class ICommunication;
class SerialLink;

// The device manager of sending cards on a serial port. It finds the sending
// cards on the line and the receiving cards behind their ports, keeps what it
// found as records, and tests the link. Frames go out through the bound serial
// transport (not owned); every answer comes back through readMyCom, which
// copies it into the manager's reply buffer before reading it, so a short
// answer reads zeros where its bytes end. Everything runs on the thread that
// owns the manager; its waits are one-shot timers of that thread's event loop.
// The lists and records it hands out stay its own.
class TransmitterDeck : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameBufferSize = CmdPackage::kMaxLength;

    explicit TransmitterDeck(const DiscoveryTimings& timings = {});
    ~TransmitterDeck() override;

    virtual void clearSendCardList();

    // The serial transport: bound, not owned; a null or non-serial link binds nothing.
    void setupCommunicationInterface(ICommunication* link);
    void closeCommunicationInterface();
    void setCurrentCommMode(WorkingMode workingMode, CommMode commMode);
    // Quiet: the transport signals finished sends and saves instead of telling them.
    void setCommunicationMsgDlg(bool quiet);
    ICommunication* getCommunicationInterface() const;

    // Sending-card search.
    void findSendCard(int mode);
    void stopFindSendCard();
    bool findIsStopped() const { return m_findStopped; }

    // Receiving-card search: kind 3 port counts, 4 versions and positions, 7 parameters.
    void startFindRecvCard();
    void findRecvCard(int kind);
    // Ends the receiving-card search or applies its result; modes 0, 2, 6 and 7
    // are checked for acknowledgements and sent again, at most three times more.
    void stopFindRecvCard(int mode);
    void mFuncStopFindRecvCard(int mode);
    void setStopFindState() { m_stopRetryCount = 0; }

    // Link test: count -1 runs until stopped; interval in ms between frames.
    void communicateTest(int count, int interval);
    void stopCommunicationTest(bool stop) { m_linkTestStopped = stop; }
    bool checkCommunicationStatus() const { return false; }

    // Records.
    QList<SendCardInfo*>* getSendCardList() const { return m_sendCards; }
    // Replaces the list pointer; the previous list is not released.
    void setSendCardList(QList<SendCardInfo*>* list) { m_sendCards = list; }
    // The receiving-card list with the current record copied into its first element.
    QList<UnitBoxPara*>* getUniboxList();
    // The receiving-card list as it is, null when there is none.
    const QList<UnitBoxPara*>* unitBoxes() const { return m_unitBoxes; }
    void clearUnitBoxList();
    QList<UnitBoxCountInfo*>* getunitCountList() const { return m_unitCounts; }
    void clearUnitBoxCountList();
    UnitBoxPara* getCurrentUnitboxPara() const { return m_current; }
    // The index of the first record whose card address is the 6 bytes at data + 6, or -1.
    static int matchCard(const QList<UnitBoxPara*>& list, const uchar* data);

    // Plain stores.
    int getScreenType() const;
    void setScreenType(int type);
    bool getShurtDownState() const { return m_shutDown; }
    void setShurtDownState(bool off) { m_shutDown = off; }
    LedScreenMode getWorkMode() const { return m_workMode; }
    void setWorkMode(LedScreenMode mode) { m_workMode = mode; }
    void setProductMode(bool on) { m_productMode = on; }
    void setProductTestFlag(bool on) { m_productTest = on; }
    SendSelectMode getSendSelectMode() const { return m_sendSelect; }
    void setSendSelectmode(SendSelectMode mode) { m_sendSelect = mode; }
    Step4ColorData getStep4ColorData() const { return m_step4Colors; }
    void setStep4ColorData(Step4ColorData data) { m_step4Colors = data; }
    PlayWinMode getPlayWinMode() const { return {}; }
    void setPlayWinMode(PlayWinMode) {}
    int comPort() const { return m_comPort; }

public slots:
    // One whole reply frame from the transport, valid while the call runs.
    void readMyCom(unsigned char* buffer, int size);
    void slotCheckStopFindState();
    void slotCommunicateTest();
    void reportCommunicateTestRst();
    void slotSendParaFinished() { m_customUnitBox = false; }

signals:
    void signalSendPagea(int start, int mode);
    void signalFoundRecvCard(int count);
    void signalFoundSendCard(int count);
    void reportCommTestRst(int answers);
    void signalSendOK();
    void signalSaveOK();
    void sendPkgNum(int sent);
    void receivePkgNum(int answers);

private:
    void dispatch(const CmdReply& reply);
    void recordSendCard(const CmdReply& reply);
    void recordPortCounts(const CmdReply& reply);
    void recordPositions(const CmdReply& reply);
    void recordCountedCards(const uchar* raw);
    void recordSingleCard(const CmdReply& reply, const uchar* raw);
    void acknowledgeStop(int sendCard);
    void countLinkTestAnswer();

    UnitBoxPara* newRecord(const uchar* raw, int boxNum, int sendCard, int port) const;
    void analysisPara(UnitBoxPara* record, const uchar* raw) const;
    QList<UnitBoxPara*>* unitBoxList();
    bool hasSendCards() const { return m_sendCards && !m_sendCards->isEmpty(); }
    void openCom();
    // One frame per listed sending card to all its ports and receiving cards, as one batch.
    void sendToEveryCard(uchar command, uchar payload);
    void sendNewBatch(uchar command, const uchar* payload, int length, int sendCard, int port, int recvCardIndex);

    DiscoveryTimings m_timings;
    SerialLink* m_link = nullptr;
    QList<QMetaObject::Connection> m_linkConnections;
    CmdPackageSender m_sender;
    std::array<uchar, kFrameBufferSize> m_replyBuffer{};
    std::array<uchar, kFrameBufferSize> m_testPattern{};

    QList<SendCardInfo*>* m_sendCards = nullptr;
    QList<UnitBoxPara*>* m_unitBoxes = nullptr;
    QList<UnitBoxCountInfo*>* m_unitCounts = nullptr;
    UnitBoxPara* m_current;
    SendSelectMode m_sendSelect;
    Step4ColorData m_step4Colors{{2, 1, 0, 3}};
    int m_comPort = 0;
    bool m_shutDown = false;
    LedScreenMode m_workMode = LedScreenSendingImages;
    bool m_productMode = false;
    bool m_productTest = false;
    bool m_customUnitBox = false;

    bool m_findStopped = true;
    QMap<int, bool> m_stopAcknowledged;
    int m_stopMode = 7;
    int m_stopRetryCount = 0;
    QTimer m_stopCheck;

    int m_linkTestCount = 0;
    int m_linkTestInterval = 0;
    int m_linkTestSent = 0;
    int m_linkTestAnswers = 0;
    int m_linkTestPortToggle = 0;
    bool m_linkTestStopped = false;
    QTimer m_linkTestNext;
    QTimer m_linkTestReport;
};
