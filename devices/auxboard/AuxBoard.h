#pragma once

#include "CommMode.h"
#include "LocalMulFuncCardInfo.h"
#include "MulFuncCardCMD.h"
#include "MulFuncCardFrame.h"
#include "MulFuncCardReplies.h"
#include "SendCardInfo.h"
#include "WorkingMode.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class ICommunication;
class QXmlStreamReader;
class QXmlStreamWriter;
class RawEtherLink;
class SerialLink;

// The manager of multi-function cards: add-on boards that switch power
// channels, set IO lines, report sensors, keep a clock, run timed power tasks
// and play audio. A card is reached over raw Ethernet (comm mode 0), on a
// serial port (1) or on a serial port behind sending cards (4).
//
// One instance per process, used from the GUI thread only. The bound transport
// is the hub's and is never deleted here. Commands are sent without waiting;
// replies arrive later through receiveRaveRadData (raw) or readMyCom (serial),
// are copied into the manager's reply buffer and are taken only while the busy
// flag is set. The pointer signalReturnOperatorRet hands out points into that
// buffer and is valid only while the signal runs.
//
// The card lists live in a data folder: "mfc.kvcxml" and one "<MAC text>.mfcpara"
// per card (AuxBoardFiles.cpp).
class AuxBoard : public QObject {
    Q_OBJECT
public:
    static constexpr int kReplySize = 2048;
    static constexpr int kRawHeaderLength = 14;
    static constexpr int kSerialReplyOffset = 10;

    static AuxBoard* instance();
    static void destroyInstance();

    // Binds the transport (null changes nothing); in comm modes 1 and 4 also wires
    // the serial port object's replies and batch start to this manager.
    virtual void setupCommunicationInterface(ICommunication* link);

    void setCurrentCommMode(WorkingMode workingMode, CommMode commMode);
    void setCurrentCommModeByLoad(WorkingMode workingMode, CommMode commMode);
    WorkingMode getWorkingMode() const { return m_workingMode; }
    CommMode getCurrentCommMode() const { return m_commMode; }
    WorkingMode getOldWorkingMode() const { return m_oldWorkingMode; }
    void setOldWorkingMode(WorkingMode mode) { m_oldWorkingMode = mode; }

    void setFuncCardMac(const uchar* mac);
    void setCurrentCardMac(const uchar* mac);
    QString getCurFuncCardMac() const;
    // Whether a card firmware update runs on the transport this manager sends on: it
    // then sends nothing, and says so.
    bool firmwareUpdateRuns() const;
    void setCurrentSendCardAddr(int address) { m_sendCardAddr = address; }

    QList<LocalMulFuncCardInfo> getFindMulFuncCardList() const { return m_foundCards; }
    QList<LocalMulFuncCardInfo> getLocalMulFuncCardList() const { return m_storedCards; }
    QList<SendCardInfo> getSendCardList() const { return m_sendCards; }
    // The MAC texts that answered the running serial search more than once: two
    // cards with one MAC, listed as one.
    QStringList getRepeatedMacs() const { return m_repeatedMacs; }
    // The card files the last load refused, by path, with the MAC text found in
    // each: a file copied from another card. Such a card keeps its own MAC text
    // and has no record until a search finds it again.
    QMap<QString, QString> getForeignCardFiles() const { return m_foreignCardFiles; }
    // Whether the card's record is its own: one that a search or its file gave.
    static bool hasOwnRecord(const LocalMulFuncCardInfo& card);
    FunctionCard_detection getFunctionSensorInfo() const { return m_sensorReadings; }

    int getNetDevNum();
    int getLoadNetDevNum() const { return m_netDevNum; }
    QString getNetDevName();
    void setNetDevName(const QString& text);
    QString getLoadNetDevName() const { return m_netDevName; }

    void stopFunctionCard();
    // Sets (state 1) or clears (state 0) bit channel of *bits when enable is 1
    // and channel is at most 8; anything else changes nothing.
    static void powerBitSet(uchar* bits, uchar channel, uchar state, int enable);

    // Sends one command (MulFuncCardCMD) by its sender: the sender's result,
    // -1 for an unknown code and always -1 for 0x80 and 0x99.
    int prepareSendCMD(int cmd, int a, int b, uchar* data);
    // Builds the frame for the comm mode and sends it: the transport's result,
    // -1 without a transport, in another comm mode or when the payload does not fit.
    int sendCmdPackage(uchar cmd, const uchar* payload, int len, bool wait, uint extra);

    // The stored cards: replaces the first with card's MAC text (0) or appends card (-1).
    int updateLocalMulFuncCardList(const LocalMulFuncCardInfo& card);
    int updateLocalMulFuncCardList(const QString& otherName);
    void setFuncCardotherName(const QString& mac, const QString& name);
    void updatePowerRemark(const QMap<int, QString>& remarks);

    void loadDeviceInfo(const QString& folder);
    void saveDeviceInfo();
    bool loadFuncCardParaFromFile(MulFuncCardInfo* info, const QString& path);
    void saveFuncCardParaToFile(const MulFuncCardInfo* info, const QString& path);
    void SaveSendCardToFile(QXmlStreamWriter* writer);

public slots:
    void receiveRaveRadData(int len, int which);
    void readMyCom(unsigned char* frame, int len);
    int stopRaveRadFindMulCard();

signals:
    void signalUpdateMulFuncCardInfo();
    void signalRecvLocalFuncCard();
    void signalUpdateSendCard();
    void signalRecvDetectionInfo(FunctionCard_detection readings);
    void signalRefreshcurrentFuncCard(MulFuncCardRefreshTimeData data);
    void siganlSendFuncCardTime(checktime_str time);
    void signalReturnOperatorRet(MulFuncCardCMD code, unsigned char* buf, int len);
    void signalSendPagea(int start, int mode);
    // What the operator is told in a message box; the application shows it.
    void signalInformation(const QString& title, const QString& text);

protected:
    int findSendCard(bool restart);
    int setSendCardAudioState(bool on, int value);
    int findMulFuncCard();
    int setFuncCardAudioState(bool on, int value);
    int setSingleRelayState(int channel, int state);
    int setGroupRelayState(int states);
    int setSingleIoState(int line, int state);
    int setGroupeIoState(int states);
    int saveParaToMulFuncCard();
    int setCorrectionTime(const uchar* time);
    int readDetectionParam();
    int sendTimingTaskList(const uchar* data, ushort n);
    int refreshTimingParam();
    int setSensorDetection(uchar mode, const uchar* data, uchar);
    int setlightsensor(uchar value);
    int Readaudiostatusfun();
    int setTimingTaskswitchClose();
    int setTimingTaskSwitchReset();

    int sendPackage(const uchar* frame, uint len, uchar cmd, uchar wait, uint extra);
    void processReturnData();
    void updateReturnOperator(MulFuncCardCMD code, const uchar* data, int len);

private:
    AuxBoard();
    ~AuxBoard() override;

    SerialLink* serialLink() const;
    RawEtherLink* rawLink() const;
    void keepAdapterInUse(const RawEtherLink& raw);
    int sendMarkingBusy(uchar cmd, const uchar* payload, int len, bool wait = false);
    int sendSearchFrames();
    int sendTimingSwitch(uchar cmd);
    void setAddressSources(uchar low, uchar high);
    uchar addressFor(uchar cmd);

    bool takeReply(const uchar* source, int length);
    void acceptFromCard(uchar replyCode);
    void takeSerialCardReply(const uchar* frame, int len);
    void takeSendCardAnswer(const uchar* frame, int len);
    void takeSendCardAudio(const uchar* frame, int len);
    void takeSearchReply();
    void takeOperatorReply(MulFuncCardCMD code, int dataBytes);
    LocalMulFuncCardInfo* foundCardWithCurrentMac();
    static bool sameMac(const uchar* one, const uchar* other);
    QString nameOfCard(const uchar* mac);

    void readConfig(QXmlStreamReader& xml);
    LocalMulFuncCardInfo readCard(QXmlStreamReader& xml);
    void readRemarks(QXmlStreamReader& xml, LocalMulFuncCardInfo& card);
    void readSendCards(QXmlStreamReader& xml);
    void readCardFile(LocalMulFuncCardInfo& card);
    QString cardFilePath(const QString& macText) const;
    void writeConfig(QXmlStreamWriter& xml);
    void writeCard(QXmlStreamWriter& xml, const LocalMulFuncCardInfo& card);

    static AuxBoard* s_instance;

    ICommunication* m_transport = nullptr;
    MulFuncCardFrame m_frame;
    uchar m_spareCardMac[6] = {};
    uchar m_cardMac[6] = {};
    WorkingMode m_workingMode = WorkingAuxCard;
    WorkingMode m_oldWorkingMode = WorkingSendingCard;
    CommMode m_commMode = CommSerialViaSendCard;
    int m_busy = 0;
    QList<LocalMulFuncCardInfo> m_foundCards;
    QList<LocalMulFuncCardInfo> m_storedCards;
    QList<SendCardInfo> m_sendCards;
    FunctionCard_detection m_sensorReadings{};
    uchar m_addressLow = 0;
    uchar m_addressHigh = 0;
    int m_netDevNum = 0;
    QString m_netDevName;
    QString m_dataFolder;
    int m_replyPort = 0;
    int m_replySendCard = 0; // low nibble of the address byte of the last serial reply
    QStringList m_repeatedMacs;
    QMap<QString, QString> m_foreignCardFiles;
    int m_sendCardAddr = 0;
    int m_comPort = 0;
    uchar m_rawReceive[kReplySize] = {};
    uchar m_reply[kReplySize] = {};
};

Q_DECLARE_METATYPE(MulFuncCardCMD)
