#pragma once

#include "CmdPackageSender.h"
#include "CmdReply.h"
#include "CommMode.h"
#include "DiscoveryTimings.h"
#include "LedScreenBase.h"
#include "LedScreenMode.h"
#include "PlayWinMode.h"
#include "RecvCardPosInoListInSend.h"
#include "RecvGPara.h"
#include "RowPythonTable.h"
#include "ScanPointPara.h"
#include "SelectionAddressing.h"
#include "SendCardInfo.h"
#include "SendCardFirmwareUpdateThread.h"
#include "SendCardPortShip.h"
#include "SendScreenPosShip.h"
#include "SendSelectMode.h"
#include "Step4ColorData.h"
#include "UnitBoxCountInfo.h"
#include "UnitBoxPara.h"
#include "UnitBoxPositionTables.h"
#include "UnitBoxReadback.h"
#include "WorkingMode.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <array>
#include <optional>
#include <functional>

class FirmwareFrameRelay;
class ICommunication;
class SerialLink;

// The device manager of sending cards on a serial port. It finds the sending
// cards on the line and the receiving cards behind their ports, keeps what it
// found as records, tests the link, and carries the connection list, the
// receiving-card positions and the row tables to the cards. Frames go out
// through the bound serial transport (not owned), appended to its batch and
// started with signalSendPagea(0, 1); every answer comes back through
// readMyCom, which copies it into the manager's cleared reply buffer before
// reading it, so a short answer reads zeros where its bytes end.
// Everything runs on the thread that owns the manager, but the firmware
// update's worker, which hands each frame to that thread; the waits are one-shot
// timers of that thread's event loop. The lists and records it hands out stay
// its own. Deleted through its QObject side, never through LedScreenBase.
// Parameter writes append their whole sequence to the batch and start it once,
// at the end. Operations not carried yet send nothing and report -1 where they
// return a result.
class TransmitterDeck : public QObject, public LedScreenBase {
    Q_OBJECT
public:
    static constexpr int kFrameBufferSize = CmdPackage::kMaxLength;

    explicit TransmitterDeck(const DiscoveryTimings& timings = {});
    ~TransmitterDeck() override;

    virtual void clearSendCardList();
    // Checks the image and starts sending it to the matching cards: -1 for no
    // list, no card or an unreadable image; else the matching cards (1 in work
    // modes 4 and 5), or minus the cards when none matches.
    int firmwareUpdate(QString path) override;
    // Asks a running update to stop and waits for it at most 2 s: 1, or 0 without one.
    virtual int firmwareUpdateStop();
    // The worker of the last update, for its progress signals; null before one.
    SendCardFirmwareUpdateThread* firmwareThread() const { return m_firmwareThread; }

    // The "LedSendManager" sub-tree of the configuration file. Reading takes the
    // children of "DeviceInterface", then opens the port and sends setShurtDownBack.
    void SaveToFile(QXmlStreamWriter* xml) override;
    void LoadFromFile(QXmlStreamReader* xml) override;
    // The current record as one "UnitBox" element of a screen parameter file; the
    // reader stands on its start and is left at its end.
    void subSaveUnitBoxParaToFile(QXmlStreamWriter* writer);
    void subLoadUnitBoxParaFromFile(QXmlStreamReader* reader);
    // Empties the receiving-card list; the list object stays.
    void loadclear() override;
    // The sending cards by version (port of the last card first), then the receiving cards by version.
    void getLoadConfigInfo(QList<QString>& lines) override;
    // 0x97 (selection, 1) through setRTScreenParameter, waiting for the answer.
    void setShurtDownBack() override;

    // The serial transport: bound, not owned; a null or non-serial link binds nothing.
    void setupCommunicationInterface(ICommunication* link);
    void closeCommunicationInterface();
    void setCurrentCommMode(WorkingMode workingMode, CommMode commMode);
    // Quiet: the transport signals the ends of sends and saves, and the account of
    // a batch a card did not answer, instead of telling them.
    void setCommunicationMsgDlg(bool quiet);
    ICommunication* getCommunicationInterface() const;

    // CRC-16/MODBUS of the device frames, and the same continued from a running value.
    ushort GetCRC(void* data, ushort length) override;
    ushort GetMultiCRC(uchar* data, ushort length, ushort crc) override;

    // Sending-card search.
    void findSendCard(int mode) override;
    void stopFindSendCard() override;
    bool findIsStopped() const { return m_findStopped; }

    // Receiving-card search: kind 3 port counts, 4 versions and positions, 7 parameters.
    void startFindRecvCard() override;
    void findRecvCard(int kind) override;
    // Ends the receiving-card search or applies its result; modes 0, 2, 6 and 7
    // are checked for acknowledgements and sent again, at most three times more.
    void stopFindRecvCard(int mode) override;
    void mFuncStopFindRecvCard(int mode);
    void setStopFindState() { m_stopRetryCount = 0; }

    // Link test: count -1 runs until stopped; interval in ms between frames.
    void communicateTest(int count, int interval);
    void stopCommunicationTest(bool stop) { m_linkTestStopped = stop; }
    bool checkCommunicationStatus() override { return false; }

    // Read-back of a receiving card's parameters: kind 2 the register block, 3 the row table.
    void readScreenParaBack(uchar kind) override;
    bool getReadbackPytonTabFlag() const { return m_readback.useReadbackRowPythonTab; }
    void setReadbackPytonTabFlag(bool use) { m_readback.useReadbackRowPythonTab = use; }
    int getReadbackScreenModuleHeight() const { return m_readback.screenModuleHeight; }
    const UnitBoxReadback& readback() const { return m_readback; }

    // Sending-card records.
    QList<SendCardInfo*>* getSendCardList() override { return m_sendCards; }
    // Replaces the list pointer; the previous list is not released.
    void setSendCardList(QList<SendCardInfo*>* list) override { m_sendCards = list; }
    void setSendCardList(QList<SendCardInfo*>*, bool) override {}

    // Receiving-card records.
    // The receiving-card list with the current record copied into its first element; never null.
    QList<UnitBoxPara*>* getUniboxList() override;
    // The receiving-card list as it is, null when there is none.
    const QList<UnitBoxPara*>* unitBoxes() const { return m_unitBoxes; }
    // Deletes the records and empties the list; the list itself stays.
    void clearUnitBoxList() override;
    QList<UnitBoxCountInfo*>* getunitCountList() const { return m_unitCounts; }
    void clearUnitBoxCountList();
    UnitBoxPara* getCurrentUnitboxPara() override { return m_current; }
    UnitBoxPara* getSendUnitBox() const { return m_current; }
    // Replaces the pointer to the current record; the old record is neither copied nor freed.
    void setSendUnitBox(UnitBoxPara* record) { m_current = record; }
    void setBackupUnitBoxPara(UnitBoxPara* record) override;
    // The index of the first record whose card address is the 6 bytes at data + 6, or -1.
    static int matchCard(const QList<UnitBoxPara*>& list, const uchar* data);

    // Connection list and the positions derived from it.
    void addUnitBoxInfoList(QList<RecvCardPosInoListInSend> entries) override;
    QList<RecvCardPosInoListInSend>* getRecvCardPosInoListInSend() override { return &m_connections; }
    void setSendUnitBoxList(QList<RecvCardPosInoListInSend> entries) override { m_connections = entries; }
    void clearUnitBoxInfoList() override;
    const UnitBoxPositionTables& positionTables() const { return m_positions; }
    // Queues one card-order frame per entry.
    void setScreenUnitBoxList(const QList<RecvCardPosInoListInSend>& entries);
    // Queues one size-and-place frame for the entry's cards that match send, port
    // and card (255 any), or whose screen is screen. 0: no card matched (nothing
    // queued); -1: more cards than a frame holds, or the transport refused.
    int sendUnitBoxBySend(const RecvCardPosInoListInSend& entry, int send, int port, int card);
    int sendUnitBoxByScreen(const RecvCardPosInoListInSend& entry, int screen);
    // Sends the sizes and places of the selected receiving cards and starts the batch.
    void setRecvCardPosition() override;
    void getCurrectSendUnitBoxList(const QList<RecvCardPosInoListInSend>& list, UnitBoxPara* record) const;
    void SetSizeToUnitBoxList();

    // Print area and the sending cards' output areas.
    void calculateScreenPosByConnect(const QList<RecvCardPosInoListInSend>& = {});
    void calculateScreenPosition(QList<UnitBoxPara*>*) override;
    void updateCalculateScreenPosition() override;
    int getScreenPrintWidth() override { return m_printWidth; }
    int getScreenPrintHeight() override { return m_printHeight; }
    int getScreenPrintX() override { return m_printX; }
    int getScreenPrintY() override { return m_printY; }
    void setScreenPrintWidth(int width) override { m_printWidth = width; }
    void setScreenPrintHeight(int height) override { m_printHeight = height; }
    void setScreenPrintX(int x) override { m_printX = x; }
    void setScreenPrintY(int y) override { m_printY = y; }
    void setSendCardPortMapShipList(const QList<SendCardPortShip>& list) { m_portShips = list; }
    QList<SendCardPortShip> getSendCardPortMapShipList() const { return m_portShips; }
    void updateSendCardPrintSize(const QList<RecvCardPosInoListInSend>& = {});
    void updateSendCardOffset(const QMap<int, QPoint>& offsets) { m_sendCardOffsets = offsets; }
    QPoint getSendCardOffset(int key) const { return m_sendCardOffsets.value(key); }
    void updateSendCardPosShip(const QMap<int, SendScreenPosShip>& ships) { m_sendCardPosShips = ships; }
    SendScreenPosShip getSendCardPosShip(int key) const { return m_sendCardPosShips.value(key); }

    // Row tables and scan geometry.
    int SetRowPythonTable(QList<QPoint>* points, int scan, int mode) override;
    // What SetRowPythonTable sends, appended without starting the batch; false when nothing was appended.
    bool appendRowPythonTable(QList<QPoint>* points, int scan, int mode);
    void setCustomUnitBoxPara(bool custom, QList<QPoint> points) override;
    bool getRowPythonTableByPointList(RowPythonTable::Table& out, const QList<QPoint>* points) const;
    void calculateBoxAddrHeight(UnitBoxPara* record) const;
    void calculateOffset(UnitBoxPara* record, int mode) const;
    scanPoint_para* getUnitBoxPapr() override { return &m_scanPoint; }
    const scanPoint_para& customScanPoint() const { return m_customScanPoint; }
    uint calu_max_para(uint, uint, uint, uint, uint, uint, uint) override { return 0; }

    // Receiving-card parameters. The sequences append to the batch and start it once.
    int SetUnitBoxPara() override;
    // One parameter block (and for newer cards the register block, grey distribution
    // and row table) appended to the batch; the caller starts it. Result of the 0x8C frame.
    int SetUnitBoxPara(int addr, int port, int index);
    // The parameter block alone, whatever the cards' versions; appended, the caller starts the batch.
    void sendBasicScreenParameters(int addr, int port, int index);
    int setBasicScreenParameters() override;
    int SaveUnitBoxPara() override;
    int setAllParameter(int selector) override;
    int setUnitBoxSamePara(int selector) override;
    int SetAllSendPraramenter(uchar cmd, const uchar* payload, int length, ComSendMode mode);
    // Short commands by the connection list (card-addressed) or by screen; the
    // screen fan-out writes the screen number into payload[0].
    int setRTParameter(uchar cmd, const uchar* payload, int length, bool wait);
    int setRTScreenParameter(uchar cmd, uchar* payload, int length, bool wait);
    // The size-and-place frames of the selection, by sending card or by screen:
    // the last frame's result, -1 at the first refused, 0 when nothing was sent.
    int setSizeParameter();
    int setSizeScreenParameter();
    // The custom scan table (0xA3) once per connection entry, when the record uses one.
    void setUnitBoxParaToSendCard();
    // Copies the record's 109-byte parameter block to out with its brightness as the
    // cards' blanking count; the record keeps the brightness. Returns 109.
    int fillInitPara(UnitBoxPara* record, uchar* out);
    // Fills a record from a record image a card sent.
    void analysisPara(UnitBoxPara* record, const uchar* raw);
    void initUnitBoxPara() override;
    void setCurrentUnitboxPara(UnitBoxPara* record, SendSelectMode) override;
    void updateAdvanceValue(AdvancedSetValue value) override;
    int paraFrameRate() const { return m_paraFrameRate; }

    // The sending cards' own writes. The picture and the address wait for each
    // answer; the parameter blocks go one batch per card.
    void setNoSignalImage(int position, QString path) override;
    // 24 blank-separated 1-based group numbers; fewer send an all-zero table.
    void setPortDataGroup(QString text) override;
    // 0 when no listed card has the old address.
    int setSendCardAddr(int oldAddress, int newAddress) override;
    void setSendCardParameter() override;
    void setSendCardParameterByAddr(int position);

    // Picture quality: brightness, gamma, grey level, colour maxima and RGB order.
    void setBrightness(int brightness) override;
    // The current record's: what was last sent, read back or loaded (full brightness until then).
    int getBrightness() override { return m_current ? m_current->screen_brightness : 0; }
    void setGammaValue(int gamma) override;
    void setRedGammaValue(int gamma) override;
    int getRedGammaValue() override { return m_current ? m_current->redGamma : 0; }
    void setRedGammaBySendCard(int gamma);
    void setSeveralGrayLevel(int level) override;
    void setGrayLevelBySendCard(int level);
    void setRedColorTemp(int red) override;
    void setGreenColorTemp(int green) override;
    void setBlueColorTemp(int blue) override;
    void setColorTemp(int red, int green, int blue) override;
    void setColorMaxValueToSendCard(int red, int green, int blue);
    int getRGB() override;
    void setRGB(int sequence) override;
    Step4ColorData getStep4ColorData() override { return m_step4Colors; }
    void setStep4ColorData(Step4ColorData data) override;
    void setColorDataFromParas(UnitBoxPara* record);
    // The RGB order and colour maxima: once per connection entry, or (any argument) once.
    void setRGBPosAndColorTemp();
    void setRGBPosAndColorTemp(bool);
    uchar create_gray_table(uchar grayLevel, uchar grayMode, ushort* table) const;
    uchar getGrayModeByGryTab(uchar grayLevel, const ushort* table) const;

    // The register block of newer cards, as last built, and the last one read back.
    const recv_g_para_t& registerBlock() const { return m_registers; }
    const recv_g_para_t& readbackRegisterBlock() const { return m_readbackRegisters; }
    void match_new_para_to_old_para(const recv_g_para_t* block, UnitBoxPara* record) const;

    // Plain stores.
    int getScreenType() override;
    void setScreenType(int type) override;
    bool getShurtDownState() override { return m_shutDown; }
    void setShurtDownState(bool off) override { m_shutDown = off; }
    LedScreenMode getWorkMode() const { return m_workMode; }
    void setWorkMode(LedScreenMode mode) { m_workMode = mode; }
    void setProductMode(bool on) { m_productMode = on; }
    void setProductTestFlag(bool on) { m_productTest = on; }
    SendSelectMode getSendSelectMode() override { return m_sendSelect; }
    void setSendSelectmode(SendSelectMode mode) override { m_sendSelect = mode; }
    PlayWinMode getPlayWinMode() override { return {}; }
    void setPlayWinMode(PlayWinMode) override {}
    void setScreenColorType(int type) override { m_screenColorType = type; }
    int getScreenColorType() override { return m_screenColorType; }
    void setBrokeLineCount(int count) override { m_brokenLineCount = count; }
    int getBrokeLineCount() override { return m_brokenLineCount; }
    int getBoxPhonyType() override { return m_current ? m_current->boxPhonyType : 0; }
    void setBoxPhonyType(int type) override;
    void setPhonyLineType(int type) override { setBoxPhonyType(type); }
    void setBoxWidth(int width) override;
    void setBoxHeight(int height) override;
    void setModuleWidth(int width) override;
    void setModuleHeight(int height) override;
    void setBoxChannel(int channel) override;
    void setLineMode(int mode) override;
    void setScanMode(int n) override;
    void setDataReverse(int reverse) override;
    void setOEPolarity(int polarity) override;
    void setColorHueIndex(int index) override;
    int comPort() const { return m_comPort; }

    // Operations the sending cards have no use for: they do nothing and return 0.
    void getColorTemp(int&, int&, int&) override {}
    void setParaSettingTestState(int, int, int) override {}
    void setParaSettingTestBColor(QColor) override;
    void setParaSettingTestPara(ParSettingParam) override {}
    int getAllParameter() override { return 0; }
    int getFrameRate() override { return 0; }
    void setFrameRate(int) override {}
    int getGammaValue() override { return 0; }
    void setGammaValue(float) override {}
    void setGammaValue(float, int) override {}
    int getLightTime() override { return 0; }
    void setLightTime(int) override {}
    int getLineChangeTime() override { return 0; }
    void setLineChangeTime(int) override {}
    int getLowGrayAdjustValue() override { return 0; }
    void setLowGrayAdjustValue(int) override {}
    int getUnitBoxSamePara() override { return 0; }
    int powerOnScreen() override { return 0; }
    int powerOffScreen() override { return 0; }
    void enableSendImage() override {}
    void disableSendImage() override {}
    void sendGammaData() override {}
    void sendRedGammaDataToCard() override {}
    void sendRedGammaExDataToCard() override {}
    void sendGreenGammaExDataToCard() override {}
    void sendBlueGammaExDataToCard() override {}
    void saveGammaData() override {}

    // 0x96 (screen, 1) or (screen, 2) through setRTScreenParameter, not waiting.
    int PowerOnScreen() override;
    int PowerOffScreen() override;
    // Fills the scan-point record from a traced point list on the first unit box's
    // scan count and makes the type found the current record's: the type, 0
    // without unit boxes, -1 for no points, no list or a trace that does not fit.
    int processPointsData(QList<QPoint>* points) override;
    // Read "LED.kvparas" into the scan-point record: the plain layout and the
    // framed one. A file either refuses leaves the record as it was.
    void loadUnitBoxParaFromFile(QString path) override;
    void loadUnitBoxPara(const QString& path);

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
    void signalProcessRatio(int done, int total);
    void signalProcessFinished();
    void changeFileSize(int size);
    void changeProcessBarMaxValue(int value);
    void signalSendMessage(int kind, int value);
    void reportCommTestRst(int answers);
    void signalSendOK();
    void signalSaveOK();
    // A send or save made while quiet ended without a card's answer: what went
    // through and what each card missed.
    void signalBatchFailed(const QString& account);
    void sendPkgNum(int sent);
    void receivePkgNum(int answers);
    void readbackParaFinish();
    // What the operator is told in a message box; the application shows it.
    void signalInformation(const QString& title, const QString& text);
    // A brightness some card did not take: the record is back at what the cards held.
    void brightnessNotTaken(int held);

private:
    int sendScreenPower(uchar state);
    // The only way out for every frame: the bound transport's sendPackage, -1 without one.
    int sendPackage(const uchar* data, uint length, uchar command, uchar sync, uint extra) override;
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}

    void dispatch(const CmdReply& reply);
    UnitBoxPara* newRecord(const uchar* raw, int boxNum, int sendCard, int port);
    void recordSendCard(const CmdReply& reply);
    void recordPortCounts(const CmdReply& reply);
    void recordPositions(const CmdReply& reply);
    void recordCountedCards(const uchar* raw);
    void recordSingleCard(const CmdReply& reply, const uchar* raw);
    void acknowledgeStop(int sendCard);
    void countLinkTestAnswer();
    void processScreenPara_readBack(const uchar* data);
    void processRowPythonTable(const uchar* data);
    SendCardFirmwareUpdateThread::SendFrame firmwareFrameSender();
    void readManagerElement(QXmlStreamReader& xml);
    void readCurrentRecord(QXmlStreamReader& xml);
    void ensureCurrentRecord();
    void readSendCards(QXmlStreamReader& xml);

    QList<UnitBoxPara*>* unitBoxList();
    bool hasSendCards() const { return m_sendCards && !m_sendCards->isEmpty(); }
    // A batch ended: a brightness a card did not take goes back to what they held.
    void batchEnded(const QList<int>& missedCommands);
    // The addresses of the sending cards listed now, in list order.
    QList<int> sendCardAddresses() const;
    void openCom();
    // One frame per listed sending card to all its ports and receiving cards, as one batch.
    void sendToEveryCard(uchar command, uchar payload);
    void sendNewBatch(uchar command, const uchar* payload, int length, int sendCard, int port, int recvCardIndex);
    // Appends a frame to the batch without starting it.
    int appendFrame(uchar command, const uchar* payload, int length, int sendCard, int port, int recvCardIndex);

    // Parameter sequences.
    void takeSmallestCardSize();
    // One block per selected card (and its size frames when asked); the sequences' result rules.
    int appendParameterBlocks(int port, bool withSizes);
    int sendScreenParameterBlock(int selector, bool allParameters);
    // Scan tables, colours, one parameter block per selected card and the apply frame, appended.
    int appendBasicSequence(int port, uchar applyKind);
    void storeAndSendGamma(int gamma);
    // One 0x8C frame of the current record (converted for sending) to addr and port.
    int appendParameterBlock(int addr, int port, int index);
    void appendRowTableAfterParameters();
    // Whether the record's geometry may go to the cards; if not, told and back to before.
    bool prepareGeometryForSending(const UnitBoxPara& before);
    bool refusedToSend(const UnitBoxPara& before);
    // Marks the link as carrying the firmware update, so that its other senders wait.
    void markFirmwareUpdate(bool runs);
    bool hasNewSendCard() const;
    // One frame of command to the selection: per listed card when every card is
    // meant, else the selected card (address 0 without a list). Result of the last.
    int appendToSelection(uchar command, const uchar* payload, int length, int port);
    void setRecordColours(int red, int green, int blue);
    void storeColour(uint8_t UnitBoxPara::*maximum, int value);
    // Register block and grey distribution (0xAD, 0xA7) for newer cards.
    void match_old_para_to_new_para();
    void writeFrameTiming(uint16_t widthSpan, int graySlots, int refreshMultiplier);
    bool syncFlagOfSelectedCards() const;
    void setNewUnitBoxParaToSendCard();
    void setUnitBoxGrayTableToSendCard();
    int appendToEveryCardAddress(uchar command, int length);
    // sendUnitBoxBySend as the place walks take it.
    SelectionAddressing::PlacesBySendCard placesBySendCard();
    int sendSelectedUnitBoxes(const RecvCardPosInoListInSend& entry, int sendCard, int port, int recvCardIndex,
                              const std::function<bool(const RecvCardPosInfo&)>& selected);
    // The apply frames 0x8E with payload to the selected sending cards, as the positions and row tables use them.
    int appendApplyFrames(uchar payload);
    // One row-table frame with the given kind per listed sending card, to all its ports.
    void appendRowTableToEveryCard(uchar kind, const RowPythonTable::Table& table);
    int appendRowTable(uchar kind, const RowPythonTable::Table& table, int sendCard);
    void rebuildCustomScanPoint(const QList<QPoint>* points, int scan);
    // The row table read back from the card is what the current record's custom scan table means.
    bool readbackRowTableApplies() const;
    // The scan record of the current record's type: the main record for a custom scan table.
    scanPoint_para scanRecordOfCurrentType() const;
    RowPythonTable::Table selectedRowTable();

    DiscoveryTimings m_timings;
    SerialLink* m_link = nullptr;
    QList<QMetaObject::Connection> m_linkConnections;
    CmdPackageSender m_sender;
    std::array<uchar, kFrameBufferSize> m_replyBuffer{};
    std::array<uchar, kFrameBufferSize> m_testPattern{};
    std::array<uchar, kFrameBufferSize> m_payload{};

    QList<SendCardInfo*>* m_sendCards = nullptr;
    QList<UnitBoxPara*>* m_unitBoxes = nullptr;
    QList<UnitBoxCountInfo*>* m_unitCounts = nullptr;
    UnitBoxPara* m_current;
    QList<RecvCardPosInoListInSend> m_connections;
    UnitBoxPositionTables m_positions;
    QList<SendCardPortShip> m_portShips;
    QMap<int, QPoint> m_sendCardOffsets;
    QMap<int, SendScreenPosShip> m_sendCardPosShips;
    scanPoint_para m_scanPoint;
    scanPoint_para m_customScanPoint;
    SendSelectMode m_sendSelect;
    Step4ColorData m_step4Colors{{2, 1, 0, 3}};
    // The brightness the cards held before the brightness frames not yet answered.
    std::optional<int> m_heldBrightness;
    int m_comPort = 0;
    int m_screenColorType = 0;
    int m_brokenLineCount = 1;
    int m_printX = 0;
    int m_printY = 0;
    int m_printWidth = 256;
    int m_printHeight = 128;
    bool m_shutDown = false;
    LedScreenMode m_workMode = LedScreenSendingImages;
    bool m_productMode = false;
    bool m_productTest = false;
    bool m_customUnitBox = false;
    QList<QPoint> m_customPoints;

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

    // The frame rate of a block for one addressed card, and of one whose card gives none.
    static constexpr int kDefaultFrameRate = 60;
    recv_g_para_t m_registers;
    recv_g_para_t m_readbackRegisters;
    int m_paraFrameRate = kDefaultFrameRate;
    bool m_basicParaSending = false;
    UnitBoxReadback m_readback;
    bool m_readbackPending = false;
    SendCardFirmwareUpdateThread* m_firmwareThread = nullptr;
    FirmwareFrameRelay* m_firmwareRelay = nullptr;
};
