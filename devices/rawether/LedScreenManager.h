#pragma once

#include "FrameBlockLayout.h"
#include "FrameBlockPicture.h"
#include "IDesktopGrab.h"
#include "LedScreenBase.h"
#include "LedScreenMode.h"
#include "ParSettingParam.h"
#include "PlayWinMode.h"
#include "SendSelectMode.h"
#include "SystemClock.h"
#include "UnitBoxPara.h"
#include "UnitBoxReadback.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class ICommunication;
class IRawEtherControl;

// The device manager of sending hardware on raw Ethernet. A frame timer takes
// one picture per tick (the desktop or the player's frame block, by PlayWinMode)
// and hands it to the transport with signalSendScreenImage; every command to the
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
// Operations whose behaviour belongs to the parameter commands, the gamma tables,
// the firmware update, the receiving-card areas and the configuration file are
// not carried yet: they send nothing and report -1 where they return a result.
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
    static constexpr int kRegisterBlockSize = 1330;
    static constexpr int kMaxPrintCoordinate = 16384;
    static constexpr int kClosingPictureWidth = 1280;
    static constexpr int kClosingPictureHeight = 1024;
    static constexpr int kClosingPictureCount = 3;
    static constexpr int kClosingPictureWaitMs = 1000;

    static constexpr uchar kQueryCommand = 0x28;
    static constexpr uchar kKeepAliveCommand = 0x36;
    static constexpr uchar kPowerCommand = 0x27;
    static constexpr uchar kEveryCard = 255;
    static constexpr uchar kReplyStart = 0xBB;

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
    QList<UnitBoxPara*>* getUniboxList() override { return m_unitBoxes; }
    // Deletes the records; the list itself stays.
    void clearUnitBoxList() override;
    // Deletes the records and the list: the next search starts without one.
    void loadclear() override;
    UnitBoxPara* getCurrentUnitboxPara() override { return m_current; }
    const UnitBoxReadback& readback() const { return m_readback; }
    const std::array<uchar, kRegisterBlockSize>& readbackRegisterBlock() const { return m_readbackBlock; }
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
    QPixmap grapWindows(int x, int y, int width, int height);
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
    bool frameBlockOpen() const { return m_frameBlock.isOpen(); }

    // Parameter commands and gamma tables: not carried yet (see the class comment).
    int SetUnitBoxPara() override { return -1; }
    int setBasicScreenParameters() override { return -1; }
    void setPortDataGroup(QString) override {}
    int setUnitBoxSamePara(int) override { return -1; }
    int getBrightness() override { return 0; }
    void setBrightness(int) override {}
    void sendGammaData() override {}
    void sendRedGammaDataToCard() override {}
    void sendRedGammaExDataToCard() override {}
    void sendGreenGammaExDataToCard() override {}
    void sendBlueGammaExDataToCard() override {}
    void setGammaValue(float) override {}
    void setGammaValue(int) override {}
    int getGammaValue() override { return 0; }
    void saveGammaData() override {}
    void setRedGammaValue(int) override {}
    int getRedGammaValue() override { return 0; }
    void setRedColorTemp(int) override {}
    void setGreenColorTemp(int) override {}
    void setBlueColorTemp(int) override {}
    void getColorTemp(int&, int&, int&) override {}
    void setColorTemp(int, int, int) override {}
    void setColorHueIndex(int) override {}
    void setSeveralGrayLevel(int) override {}
    void updateAdvanceValue(AdvancedSetValue) override {}
    int getRGB() override { return 0; }
    void setRGB(int) override {}
    int getLightTime() override { return 0; }
    void setLightTime(int) override {}
    int getLineChangeTime() override { return 0; }
    void setLineChangeTime(int) override {}
    int getLowGrayAdjustValue() override { return 0; }
    void setLowGrayAdjustValue(int) override {}
    Step4ColorData getStep4ColorData() override { return {}; }
    void setStep4ColorData(Step4ColorData) override {}
    void setScreenColorType(int) override {}
    int getScreenColorType() override { return 0; }
    void setBrokeLineCount(int) override {}
    int getBrokeLineCount() override { return 0; }
    int getBoxPhonyType() override { return 0; }
    void setBoxPhonyType(int) override {}
    void setPhonyLineType(int) override {}
    void setBoxWidth(int) override {}
    void setBoxHeight(int) override {}
    void setModuleWidth(int) override {}
    void setModuleHeight(int) override {}
    void setBoxChannel(int) override {}
    void setLineMode(int) override {}
    void setScanMode(int) override {}
    void setDataReverse(int) override {}
    void setOEPolarity(int) override {}
    int processPointsData(QList<QPoint>*) override { return -1; }
    // These do nothing on raw Ethernet: the cards take their parameters as one register block.
    int SaveUnitBoxPara() override { return 0; }
    int setAllParameter(int) override { return 0; }
    int setSendCardAddr(int, int) override { return 0; }
    void setNoSignalImage(int, QString) override {}
    void setGammaValue(float, int) override {}

    // Firmware update: not carried yet.
    int firmwareUpdate(QString) override { return -1; }

    // Receiving-card positions, areas and row tables: not carried yet.
    void calculateScreenPosition(QList<UnitBoxPara*>*) override {}
    void updateCalculateScreenPosition() override {}
    void addUnitBoxInfoList(QList<RecvCardPosInoListInSend>) override {}
    QList<RecvCardPosInoListInSend>* getRecvCardPosInoListInSend() override { return nullptr; }
    void setSendUnitBoxList(QList<RecvCardPosInoListInSend>) override {}
    void clearUnitBoxInfoList() override {}
    void setRecvCardPosition() override {}
    int SetRowPythonTable(QList<QPoint>*, int, int) override { return -1; }
    void setCustomUnitBoxPara(bool, QList<QPoint>) override {}
    scanPoint_para* getUnitBoxPapr() override { return nullptr; }
    uint calu_max_para(uint, uint, uint, uint, uint, uint, uint) override { return 0; }

    // Configuration file: not carried yet.
    void LoadFromFile(QXmlStreamReader*) override {}
    void SaveToFile(QXmlStreamWriter*) override {}
    void loadUnitBoxParaFromFile(QString) override {}
    void initUnitBoxPara() override {}
    void setCurrentUnitboxPara(UnitBoxPara*, SendSelectMode) override {}
    void setBackupUnitBoxPara(UnitBoxPara*) override {}
    void getLoadConfigInfo(QList<QString>&) override {}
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

signals:
    void signalSendScreenImage(QImage* picture);
    // For the configuration program to connect to; a card found by a search is
    // only added to the list, never reported.
    void signalFoundRecvCard(int count);
    void readbackParaFinish();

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
    // Blocks the thread for ms of clock time, handling no events.
    void waitMs(int ms) const;

    void recordCard(const uchar* reply);
    void processScreenPara_readBack(const uchar* data);
    void processRowPythonTable(const uchar* data);
    QList<UnitBoxPara*>* unitBoxList();

    bool printAreaValid() const;
    QImage desktopPicture(int x, int y, int width, int height);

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

    int m_queryCard = 0;
    uchar m_queryKind = 0;
    int m_tickCount = 0;

    QList<UnitBoxPara*>* m_unitBoxes = nullptr;
    UnitBoxPara* m_current;
    SendSelectMode m_sendSelect;
    UnitBoxReadback m_readback;
    std::array<uchar, kRegisterBlockSize> m_readbackBlock{};
    bool m_readbackPending = false;
    QString m_netDevName;

    int m_printX = 0;
    int m_printY = 0;
    int m_printWidth = 1024;
    int m_printHeight = 512;
    PlayWinMode m_playWin{0, 0, 0, 1024, 1024};
    FrameBlockPicture m_frameBlock;
};
