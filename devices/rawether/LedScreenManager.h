#pragma once

#include "FrameBlockLayout.h"
#include "FrameBlockRows.h"
#include "IDesktopGrab.h"
#include "LedScreenBase.h"
#include "LedScreenMode.h"
#include "ParSettingParam.h"
#include "PlayWinMode.h"
#include "PrintAreaPicture.h"
#include "RecvCardPosInoListInSend.h"
#include "RecvGPara.h"
#include "RowPythonTable.h"
#include "ScanPointPara.h"
#include "SendSelectMode.h"
#include "Step4ColorData.h"
#include "SystemClock.h"
#include "UnitBoxPara.h"
#include "UnitBoxPositionTables.h"
#include "UnitBoxReadback.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class FirmwareUpdateThread;
class ICommunication;
class IRawEtherControl;
namespace dialogs {
class IDialogs;
}

// The device manager of sending hardware on raw Ethernet. A frame timer takes
// one picture per tick (the desktop or the player's frame block, by PlayWinMode)
// and hands it to the transport with signalSendScreenImage; a transport connected
// to signalSendPictureRows is handed the frame block itself instead, to read as it
// sends it. Every command to the
// cards is a 1024-byte block queued in the transport, which sends it between
// pictures. While a query runs, every second tick asks the card at the query
// index (0x28); otherwise a keep-alive (0x36) goes out every 15001 ticks. The
// cards' answers come back through recvNetData.
//
// Everything runs on the thread that owns the manager: the timer, the reply slot
// (queued from the transport's receive thread) and all operations. The picture
// passed with the signal lives only during the emit; the receiver copies it.
// setShurtDownBack blocks that thread for three seconds. The transport is bound,
// not owned; the records the manager hands out stay its own. Deleted through
// its QObject side, never through LedScreenBase.
// Parameters go to the cards as the register block and its companion frames; the
// gamma curves are computed here and sent as tables. A firmware update runs in a
// thread of its own that only queues commands (FirmwareUpdateThread).
class LedScreenManager : public QObject, public LedScreenBase {
    Q_OBJECT
public:
    static constexpr int kDefaultFrameInterval = 40;
    static constexpr int kDefaultFrameRate = 25;
    static constexpr int kMinTickWaitMs = 10;
    static constexpr int kKeepAliveTicks = 15000;
    static constexpr int kCommandBlockSize = 1024;
    static constexpr int kCommandBufferSize = 4096;
    static constexpr int kReplySize = 2048;
    static constexpr int kGammaTableBytes = 512;
    static constexpr int kMaxPrintCoordinate = 16384;
    static constexpr int kClosingPictureWidth = 1280;
    static constexpr int kClosingPictureHeight = 1024;
    static constexpr int kClosingPictureCount = 3;
    static constexpr int kClosingPictureWaitMs = 1000;

    static constexpr uchar kQueryCommand = 0x28;
    // A read-back whose card leaves this many queries in a row unanswered (one every
    // two frames: four seconds at 25 frames a second) is given up.
    static constexpr int kReadbackQueriesUnanswered = 50;
    static constexpr uchar kKeepAliveCommand = 0x36;
    static constexpr uchar kPowerCommand = 0x27;
    static constexpr uchar kEveryCard = 255;
    static constexpr uchar kReplyStart = 0xBB;
    // Commands of the parameter writes, tables and positions.
    static constexpr uchar kRowTableCommand = 0x03;
    static constexpr uchar kRegisterBlockCommand = 0x07;
    static constexpr uchar kBrightnessCommand = 0x20;
    static constexpr uchar kStartTableCommand = 0x21;
    static constexpr uchar kEndTableCommand = 0x22;
    static constexpr uchar kScanControlCommand = 0x24;
    static constexpr uchar kColumnCommand = 0x25;
    static constexpr uchar kOpenWriteCommand = 0x26;
    static constexpr uchar kGreyDistributionCommand = 0x29;
    static constexpr uchar kRedGammaCommand = 0x30;
    static constexpr uchar kGreenGammaCommand = 0x31;
    static constexpr uchar kBlueGammaCommand = 0x32;
    static constexpr uchar kReloadCommand = 0x33;
    // Cards narrower than this still get a print area of twice it.
    static constexpr int kNarrowestCard = 128;

    // Query kinds of 0x28, answered with the same kind.
    enum QueryKind : uchar { QueryCardData = 1, QueryRegisterBlock = 2, QueryRowTable = 3 };

    // Time for the tick's re-arm and the closing pictures' waits comes from clock;
    // desktop pictures from desktop (the primary screen when null); the player's
    // frames from the block named blockName.
    explicit LedScreenManager(IClock& clock = SystemClock::instance(), std::unique_ptr<IDesktopGrab> desktop = nullptr,
        const std::string& blockName = ipc::FrameBlockLayout::DefaultName);
    ~LedScreenManager() override;

    // Keeps a non-null transport; the raw-Ethernet operations need one that is also
    // an IRawEtherControl. Connections are the binder's.
    void setupCommunicationInterface(ICommunication* link);
    ICommunication* getCommunicationInterface() const { return m_link; }
    // The transport's sendPackage; -1 without a transport.
    int sendPackage(const uchar* data, uint length, uchar command, uchar card, uint extra) override;
    // CRC-16/MODBUS of the device frames, and the same continued from a running value.
    ushort GetCRC(void* data, ushort length) override;
    ushort GetMultiCRC(uchar* data, ushort length, ushort crc) override;

    // One tick of the frame timer: a picture, the query or keep-alive, and the
    // timer armed again for the rest of the interval, at least kMinTickWaitMs.
    void frameTick();
    // What the timer was last armed with, in ms.
    int frameTimerWait() const { return m_timerWait; }
    // fps is kept as given; the interval is 1000 / fps with fps held to 10 .. 50.
    void setFrameRate(int fps) override;
    int getFrameRate() override { return m_frameRate; }
    int frameInterval() const { return m_frameInterval; }

    void enableSendImage() override { m_workMode = LedScreenSendingImages; }
    void disableSendImage() override { m_workMode = LedScreenImageOff; }
    LedScreenMode getWorkMode() const { return m_workMode; }
    void setWorkMode(LedScreenMode mode) { m_workMode = mode; }
    // Pictures and the keep-alive go out only while the flag is set.
    void setIsGigoNet(bool gigabit) { m_gigabit = gigabit; }
    bool isGigoNet() const { return m_gigabit; }

    // Receiving-card search: kind 3 starts asking the cards from index 0 for their
    // data, kind 7 ends the query; other kinds do nothing.
    void findRecvCard(int kind) override;
    void startFindRecvCard() override;
    void stopFindRecvCard(int) override { m_workMode = LedScreenSendingImages; }
    bool findIsStopped() const { return m_findStopped; }
    // Asks the selected receiving card for kind (2 register block, 3 row table).
    void readScreenParaBack(uchar kind) override;
    int queryCardIndex() const { return m_queryCard; }

    // Copies length bytes of payload to the start of the command buffer and queues
    // its first block with command, to card 0 or 1 as card says; the transport's
    // result, or -1 (nothing queued) for a length the buffer cannot hold. The
    // unsigned value and the pointer of the second form are not used.
    int sendCmdPackage(uchar command, const uchar* payload, int length, bool card, uint unused);
    int sendCmdPackage(uchar command, const uchar* payload, int length, bool card, uint unused, const void* ignored);
    // Blocks the thread for ms of clock time, handling no events.
    void sleepms(int ms) const;
    // Tells every card to reload its parameters (0x33) with the command block as it stands.
    void send_reload_para();
    // Row decrement (0x26) to the selected card with the command block as it stands.
    void process_row_dec();
    // The refresh multiplier (bytes 126 and 121) of the register block from the
    // timing: multiplier x (period / divisor of the frame timing); the timing word
    // (bytes 152-153) is cleared. The second and seventh values are not used.
    void calu_refresh_rate(uint16_t columns, int32_t, uint16_t clock8, uint32_t period, uint8_t moduleRows,
        uint8_t multiplier, uint8_t, uint8_t slotCount, uint16_t strobe, uint16_t blanking);
    // Do nothing: the transport's image thread here keeps no receiving-card list.
    void setAUnitBoxList() {}
    void sendUnitBoxListToImageThread() {}

    // 0x27 on / off to every card: the first pair keeps the power state, the second does not.
    int PowerOnScreen() override;
    int PowerOffScreen() override;
    int powerOnScreen() override;
    int powerOffScreen() override;
    void setShurtDownState(bool on) override { m_powerOn = on; }
    bool getShurtDownState() override { return m_powerOn; }
    // Stops the ordinary pictures; with the power state off, hands the transport
    // three black closing pictures a second apart.
    void setShurtDownBack() override;

    // Records.
    // The receiving-card list with the current record copied into its first element; never null.
    QList<UnitBoxPara*>* getUniboxList() override;
    // Deletes the records; the list itself stays.
    void clearUnitBoxList() override;
    // Deletes the records and the list: the next search or getUniboxList makes a new one.
    void loadclear() override;
    UnitBoxPara* getCurrentUnitboxPara() override { return m_current; }
    const UnitBoxReadback& readback() const { return m_readback; }
    const recv_g_para_t& readbackRegisterBlock() const { return m_readbackRegisters; }
    const recv_g_para_t& registerBlock() const { return m_registerBlock; }
    SendSelectMode getSendSelectMode() override { return m_sendSelect; }
    void setSendSelectmode(SendSelectMode mode) override { m_sendSelect = mode; }
    int getScreenType() override;
    void setScreenType(int type) override;
    void slotSetVirtualScreen(int fourColour);

    // The network adapter.
    void setNetDevName(const QString& text);
    QString getNetDevName() const { return m_netDevName; }
    void refreshNetDevice();
    void updateNetDeviceList();
    bool checkCommunicationStatus() override { return false; }
    void setParaSettingTestState(int, int, int) override {}
    void setParaSettingTestBColor(QColor) override;
    void setParaSettingTestPara(ParSettingParam) override {}

    // Pictures.
    void sendScreenImage();
    QImage grapWindows(int x, int y, int width, int height);
    PlayWinMode getPlayWinMode() override { return m_playWin; }
    // Leaving type 2 closes the frame block.
    void setPlayWinMode(PlayWinMode mode) override;
    int getScreenPrintX() override { return m_printX; }
    int getScreenPrintY() override { return m_printY; }
    int getScreenPrintWidth() override { return m_printWidth; }
    int getScreenPrintHeight() override { return m_printHeight; }
    void setScreenPrintX(int x) override { m_printX = x; }
    void setScreenPrintY(int y) override { m_printY = y; }
    void setScreenPrintWidth(int width) override { m_printWidth = width; }
    void setScreenPrintHeight(int height) override { m_printHeight = height; }
    bool frameBlockOpen() const { return m_frameBlock->isOpen(); }

    // Parameter commands: the register block with its companion frames, to the
    // selected receiving card (slot 4 all parameters, 117 the basic ones, 116 the
    // port data groups, 95 the set-up wizard's steps).
    int SetUnitBoxPara() override;
    int setBasicScreenParameters() override;
    void setPortDataGroup(QString groups) override;
    int setUnitBoxSamePara(int step) override;
    // Held to 10 .. 255 and sent to every card as one 0x20 block.
    void setBrightness(int brightness) override;
    int getBrightness() override { return m_brightness; }

    // Gamma curves, computed here and sent as tables (0x30 red, 0x31 green, 0x32 blue).
    void setGammaValue(int gamma) override;
    void setRedGammaValue(int gamma) override;
    int getRedGammaValue() override;
    void sendGammaData() override;
    void sendRedGammaDataToCard() override;
    void sendRedGammaExDataToCard() override;
    void sendGreenGammaExDataToCard() override;
    void sendBlueGammaExDataToCard() override;
    // The base table to receiving card 0, its CRC after the block in the command buffer.
    void sendRedGammaDataToCardTest();
    // The tables are kept by the cards as sent; pictures go on.
    void saveGammaData() override;
    float gammaValue() const { return m_gammaValue; }
    float maxGrayValue() const { return m_maxGray; }
    enum GammaTable { GammaBase, GammaRed, GammaGreen, GammaBlue };
    const std::array<uint16_t, 256>& gammaTable(GammaTable which) const { return m_gammaTables[which]; }

    // Colour maxima scale the picture's channels through the three colour tables; nothing is sent.
    void setRedColorTemp(int red) override;
    void setGreenColorTemp(int green) override;
    void setBlueColorTemp(int blue) override;
    void setColorTemp(int red, int green, int blue) override;
    virtual int getRedColorTemp() { return m_colorMax[0]; }
    virtual int getGreenColorTemp() { return m_colorMax[1]; }
    virtual int getBlueColorTemp() { return m_colorMax[2]; }
    void getColorTemp(int& red, int& green, int& blue) override;
    const std::array<uchar, 256>& colorTable(int channel) const { return m_colorTables[size_t(channel)]; }
    void setSeveralGrayLevel(int level) override;
    void setGrayLevel(int code);
    int getGrayLevel() const { return m_grayLevelCode; }
    int getRGB() override;
    void setRGB(int order) override;
    Step4ColorData getStep4ColorData() override { return m_step4Colors; }
    void setStep4ColorData(Step4ColorData data) override { m_step4Colors = data; }
    // The colour positions of record's RGB order into its display colours.
    void setColorDataFromParas(UnitBoxPara* record);
    void setColorDataFromParas();
    void updateAdvanceValue(AdvancedSetValue value) override;
    void setScreenColorType(int type) override { m_screenColorType = type; }
    int getScreenColorType() override { return m_screenColorType; }
    void setBrokeLineCount(int count) override { m_brokenLineCount = count; }
    int getBrokeLineCount() override { return m_brokenLineCount; }
    int getBoxPhonyType() override { return m_current ? m_current->boxPhonyType : 0; }
    void setModuleWidth(int width) override;
    void setModuleHeight(int height) override;
    void setLineMode(int mode) override;
    void setScanMode(int n) override;
    // The cards take these only inside the register block: storing them alone does nothing.
    int getLightTime() override { return 0; }
    int getLineChangeTime() override { return 0; }
    int getLowGrayAdjustValue() override { return 0; }
    void setLightTime(int) override {}
    void setLineChangeTime(int) override {}
    void setLowGrayAdjustValue(int) override {}
    // Stores into the current record; without one they do nothing.
    void setBoxPhonyType(int type) override;
    void setPhonyLineType(int type) override { setBoxPhonyType(type); }
    void setBoxWidth(int width) override;
    void setBoxHeight(int height) override;
    void setBoxChannel(int channel) override;
    // 1 for any non-zero value.
    void setDataReverse(int reverse) override;
    void setOEPolarity(int polarity) override;
    void setColorHueIndex(int index) override;
    // The module a trace describes, on the current record's scan count: its type
    // (254 the traced record itself), also stored in the record, with the traced
    // record announced by setUnitBoxPara. -1 for no points, no unit-box list, no
    // current record or a trace that does not fit; 0 for an empty list.
    int processPointsData(QList<QPoint>* points) override;
    // These do nothing on raw Ethernet: the cards take their parameters as one register block.
    int SaveUnitBoxPara() override { return 0; }
    int setAllParameter(int) override { return 0; }
    int setSendCardAddr(int, int) override { return 0; }
    void setNoSignalImage(int, QString) override {}
    void setGammaValue(float, int) override {}
    void setGammaValue(float) override {}
    int getGammaValue() override { return 0; }

    // Firmware: the file, its header CRC mended in memory, goes to every card in
    // 1024-byte blocks queued by a thread of its own, the pictures going on to carry
    // them (the update's thread tells the blocks as they leave); 1 once that thread runs, -1
    // (nothing queued) without a transport, for a file that cannot be read or is
    // shorter than its header, for one the transport's queue cannot carry whole,
    // or kUpdateStillGoingOut while an update is still being queued or going out.
    int firmwareUpdate(QString path) override;
    static constexpr int kUpdateStillGoingOut = -2;
    // Stops a running update between two blocks and forgets its thread: 1, or 0
    // without one. An update whose commands had not all gone out is cut short: the
    // log says so, and the cards get its end marker at once.
    virtual int firmwareUpdateStop();
    // The operator gives up an update while the program goes on (its adapter lost,
    // its blocks waiting): stopped as firmwareUpdateStop stops it, but an end marker
    // that cannot go out now waits alone and goes out first once the adapter can
    // carry it. True when the cards did not get the whole image.
    bool firmwareUpdateCutShort();
    // Why nothing goes out on the transport's adapter; empty while it sends.
    QString transportProblem() const;
    // How many sends found the transport's adapter down or gone (see IRawEtherControl).
    int transportLinkLosses() const;
    // The update's thread for the caller to connect to its signals; null before the first update.
    FirmwareUpdateThread* updateThread() const { return m_updateThread; }
    // The thread the next update will run on, made now if need be, so a caller can
    // connect to it before the update starts and cannot miss a quick result.
    FirmwareUpdateThread* nextUpdateThread();

    // Receiving-card positions and areas.
    void calculateScreenPosition(QList<UnitBoxPara*>*) override {}
    void updateCalculateScreenPosition() override;
    void addUnitBoxInfoList(QList<RecvCardPosInoListInSend> entries) override;
    QList<RecvCardPosInoListInSend>* getRecvCardPosInoListInSend() override { return &m_connections; }
    void setSendUnitBoxList(QList<RecvCardPosInoListInSend> entries) override;
    void clearUnitBoxInfoList() override { m_connections.clear(); }
    const UnitBoxPositionTables& positionTables() const { return m_positions; }
    int unitBoxTableCount() const { return m_unitBoxTableCount; }
    void setRecvCardPosition() override;
    int SetRowPythonTable(QList<QPoint>* points, int scan, int mode) override;
    void setCustomUnitBoxPara(bool custom, QList<QPoint> points) override;
    scanPoint_para* getUnitBoxPapr() override { return &m_scanPoint; }
    const scanPoint_para& customScanPoint() const { return m_customScanPoint; }
    uint calu_max_para(uint, uint, uint, uint, uint, uint, uint) override { return 0; }
    // Position blocks read back from a card; the start block fills the end-point
    // list and the end block the start-point list, as the cards answer them.
    void processRecvCardStartPositon(const uchar* block);
    void processRecvCardEndPositon(const uchar* block);
    QList<QPoint> getStartPointList() const { return m_startPoints; }
    QList<QPoint> getEndPointList() const { return m_endPoints; }
    // Whether every receiving card lies inside the print area; tells the user when not.
    bool checkRecvCardAreaOK();
    // Where checkRecvCardAreaOK tells the user; without one it only logs.
    void setDialogs(dialogs::IDialogs* dialogs) { m_dialogs = dialogs; }
    // Widens the print area to twice the widest card and resets one out of range.
    void updatePrintSize();

    // Configuration: the "LedScreenManager" element inside "DeviceInterface".
    void LoadFromFile(QXmlStreamReader* reader) override;
    void SaveToFile(QXmlStreamWriter* writer) override;
    // The current record alone as one "UnitBox" element, for the screen parameter
    // files; the reader stands on the element's start and is left at its end.
    void subSaveUnitBoxParaToFile(QXmlStreamWriter* writer);
    void subLoadUnitBoxParaFromFile(QXmlStreamReader* reader);
    int netDevNum() const { return m_netDevNum; }
    void initUnitBoxPara() override;
    // Fills record from the record image raw a receiving card reports (nothing when
    // either is null); the brightness the card's blanking count stands for becomes
    // the manager's; the record keeps the count and the card's pixel type.
    void analysisPara(UnitBoxPara* record, const uchar* raw);
    void setCurrentUnitboxPara(UnitBoxPara* record, SendSelectMode mode) override;
    void setBackupUnitBoxPara(UnitBoxPara* record) override;
    // Reads "LED.kvparas" into the traced record (a file it refuses changes nothing)
    // and, once the file could be opened, announces the record with setUnitBoxPara.
    void loadUnitBoxParaFromFile(QString path) override;
    // The receiving cards by version, the first line named by the network adapter.
    void getLoadConfigInfo(QList<QString>& lines) override;
    void setSendCardParameter() override {}

    // No use here: the hardware on the wire is found and read through its receiving cards.
    int getAllParameter() override { return 0; }
    int getUnitBoxSamePara() override { return 0; }
    void findSendCard(int) override {}
    void stopFindSendCard() override {}
    void setSendCardList(QList<SendCardInfo*>*, bool) override {}
    void setSendCardList(QList<SendCardInfo*>*) override {}
    QList<SendCardInfo*>* getSendCardList() override { return nullptr; }

public slots:
    // A received frame of lenth bytes waits in the transport's buffer A (ab 0) or B.
    void recvNetData(int lenth, int ab);
    void slotSendGammaData();

signals:
    void signalSendScreenImage(QImage* picture);
    // The player's frame block, for a transport that reads the picture from it
    // while it sends it; emitted in place of signalSendScreenImage where connected.
    void signalSendPictureRows(std::shared_ptr<IPictureRows> rows);
    // For the configuration program to connect to; a card found by a search is
    // only added to the list, never reported.
    void signalFoundRecvCard(int count);
    void readbackParaFinish();
    // The read-back was given up: the card stopped answering its queries.
    void readbackParaFailed();
    // The traced record after a trace or a scan-point file was taken; the receiver
    // copies it before it returns, the record staying the manager's.
    void setUnitBoxPara(p_scanPoint_para record);

protected:
    void timerEvent(QTimerEvent* event) override;
    // Commands are queued between pictures by the transport, never batched here.
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}

private:
    void startFrameTimer(int ms);
    // Queues the command block with command to card.
    int queueCommand(uchar command, uchar card, uint extra);
    void startQuery(uchar kind, int cardIndex);
    // Ends a read-back whose card stopped answering, and says so.
    void giveUpReadback();

    void recordCard(const uchar* reply);
    void processScreenPara_readBack(const uchar* data);
    void processRowPythonTable(const uchar* data);
    // Fills record from a register block read back from a card.
    void match_new_para_to_old_para(const recv_g_para_t* block, UnitBoxPara* record) const;
    QList<UnitBoxPara*>* unitBoxList();
    void deleteUnitBoxList();
    void stopUpdateThread();
    void endUpdateRun();
    // The update's commands leave one per group of pictures, long after they were
    // queued: read at each tick, without waiting for the picture being sent, they
    // give the update's progress; the link stays marked as carrying the update, and
    // the update's end is told, once none waits.
    void followUpdateOut();
    // What becomes of the end marker of an update cut short that cannot go out at once.
    enum class MarkerUnsent { Dropped, KeptFirst };
    // Stops the update and forgets its thread; true when it was cut short.
    bool stopUpdate(MarkerUnsent unsent);
    // Says the update is cut short and sends the cards its end marker at once, or says why it cannot.
    void closeUpdateCutShort(MarkerUnsent unsent);
    // Commands waiting in the transport, read without waiting for the picture being sent.
    int transportWaiting() const;

    bool printAreaValid() const;
    // Whether every colour maximum is full, so that the picture's channels stay as they are.
    bool coloursFull() const;
    void resetPrintArea();
    // The desktop's picture of the print size, for the play window types that grab it,
    // each channel through its table where tables are given.
    QImage desktopPicture(const ColourTables* tables);

    // Parameter sequences.
    void set_current_para_to_recv_card();
    void set_current_para_to_recv_card_for_intelligent();
    void set_current_para_to_recv_card_for_intelligent_enter();
    void set_current_para_to_recv_card_for_intelligent_exit();
    void queueRegisterBlock(uchar card);
    void queueGreyDistribution(uchar card);
    void queueScanCompanions(uchar card);
    void queueFilled(uchar command, uchar card, uchar value);
    void printAreaFromTables();
    uchar selectedCard() const { return m_sendSelect.recvCardIndex; }

    // Gamma tables.
    void computeGammaTables(float base, float red, float green, float blue, int shift);
    void sendGammaTable(uchar command, const std::array<uint16_t, 256>& table);
    // Entries little-endian in to's first kGammaTableBytes bytes.
    static void writeGammaTable(uchar* to, const std::array<uint16_t, 256>& table);
    void gammaTableSent(int result);
    void setMaxGrayFromIndex(int index);
    void setColorMax(int channel, int value);

    // Positions and row tables.
    // The list's cards into the tables; false, nothing changed, for an empty list
    // or one with more cards than the tables hold.
    bool takeConnectionList(const QList<RecvCardPosInoListInSend>& entries);
    RowPythonTable::Table calu_python_line_table();
    void calu_python_line();
    void writeRowTable(const RowPythonTable::Table& table);
    void rebuildCustomScanPoint(const QList<QPoint>* points, int scan);
    void process_column_dec();
    static QList<QPoint> positionPoints(const uchar* block);
    void queueTable(uchar command, const std::array<UnitBoxPositionTables::Corner, 256>& table);

    // Fills the register block from the current record; with wizardMode set the
    // position tables become one card of the record's size each.
    void match_old_para_to_new_para(int wizardMode);

    // Configuration.
    void readManagerElement(QXmlStreamReader& reader);
    void readUnitBoxList(QXmlStreamReader& reader);

    IClock& m_clock;
    std::unique_ptr<IDesktopGrab> m_desktop;
    ICommunication* m_link = nullptr;
    IRawEtherControl* m_raw = nullptr;

    int m_timerId = 0;
    int m_timerWait = 0;
    int m_frameInterval = kDefaultFrameInterval;
    int m_frameRate = kDefaultFrameRate;
    bool m_findStopped = true;
    bool m_gigabit = true;
    LedScreenMode m_workMode = LedScreenSendingImages;
    bool m_powerOn = false;

    std::array<uchar, kCommandBufferSize> m_commandBuffer{};
    std::array<uchar, kReplySize> m_reply{};
    recv_g_para_t m_registerBlock = defaultRecvGPara();

    int m_queryCard = 0;
    uchar m_queryKind = 0;
    int m_tickCount = 0;
    // Queries of the running one since its last answer.
    int m_queriesUnanswered = 0;

    QList<UnitBoxPara*>* m_unitBoxes = nullptr;
    UnitBoxPara* m_current;
    SendSelectMode m_sendSelect;
    UnitBoxReadback m_readback;
    recv_g_para_t m_readbackRegisters{};
    bool m_readbackPending = false;
    QString m_netDevName;

    int m_netDevNum = 0;
    dialogs::IDialogs* m_dialogs = nullptr;
    FirmwareUpdateThread* m_updateThread = nullptr;
    bool m_updateInFlight = false; // started, its end marker not yet gone out
    bool m_updateDraining = false; // queued whole, its commands still waiting to go out

    // Positions.
    QList<RecvCardPosInoListInSend> m_connections;
    UnitBoxPositionTables m_positions;
    int m_unitBoxTableCount = 0;
    QList<QPoint> m_startPoints;
    QList<QPoint> m_endPoints;
    bool m_customUnitBox = false;
    QList<QPoint> m_customPoints;
    scanPoint_para m_scanPoint = defaultScanPointPara();
    scanPoint_para m_customScanPoint = defaultScanPointPara();
    int m_screenColorType = 0;
    int m_brokenLineCount = 0;

    // Picture parameters.
    int m_brightness = 128;
    float m_gammaValue = 2.8f;
    float m_maxGray = 4095.0f;
    std::array<std::array<uint16_t, 256>, 4> m_gammaTables{};
    std::array<int, 3> m_colorMax{{255, 255, 255}};
    ColourTables m_colorTables{};
    Step4ColorData m_step4Colors;
    int m_grayLevelCode = 11;
    bool m_basicParaSending = false;

    int m_printX = 0;
    int m_printY = 0;
    int m_printWidth = 1024;
    int m_printHeight = 512;
    PlayWinMode m_playWin{0, 0, 0, 1024, 1024};
    std::shared_ptr<FrameBlockRows> m_frameBlock; // shared with the run that sends a picture of it
    PrintAreaPicture m_printPicture; // the desktop's picture when it is stretched or its colours scaled
};

// The traced record's pointer under the name the signal gives it, for queued connections.
Q_DECLARE_METATYPE(p_scanPoint_para)
