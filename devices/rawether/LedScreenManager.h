#pragma once

#include "FrameBlockLayout.h"
#include "FrameBlockPicture.h"
#include "IDesktopGrab.h"
#include "LedScreenMode.h"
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
// not owned; the records the manager hands out stay its own.
class LedScreenManager : public QObject {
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
    int sendPackage(const uchar* data, uint length, uchar command, uchar card, uint extra);

    // One tick of the frame timer: a picture, the query or keep-alive, and the
    // timer armed again for the rest of the interval, at least kMinTickWaitMs.
    void frameTick();
    // What the timer was last armed with, in ms.
    int frameTimerWait() const { return m_timerWait; }
    // fps is kept as given; the interval is 1000 / fps with fps held to 10 .. 50.
    void setFrameRate(int fps);
    int getFrameRate() const { return m_frameRate; }
    int frameInterval() const { return m_frameInterval; }

    void enableSendImage() { m_workMode = LedScreenSendingImages; }
    void disableSendImage() { m_workMode = LedScreenImageOff; }
    LedScreenMode getWorkMode() const { return m_workMode; }
    void setWorkMode(LedScreenMode mode) { m_workMode = mode; }
    // Pictures and the keep-alive go out only while the flag is set.
    void setIsGigoNet(bool gigabit) { m_gigabit = gigabit; }
    bool isGigoNet() const { return m_gigabit; }

    // Receiving-card search: kind 3 starts asking the cards from index 0 for their
    // data, kind 7 ends the query; other kinds do nothing.
    void findRecvCard(int kind);
    void startFindRecvCard();
    void stopFindRecvCard(int) { m_workMode = LedScreenSendingImages; }
    bool findIsStopped() const { return m_findStopped; }
    // Asks the selected receiving card for kind (2 register block, 3 row table).
    void readScreenParaBack(uchar kind);
    int queryCardIndex() const { return m_queryCard; }

    // 0x27 on / off to every card: the first pair keeps the power state, the second does not.
    int PowerOnScreen();
    int PowerOffScreen();
    int powerOnScreen();
    int powerOffScreen();
    void setShurtDownState(bool on) { m_powerOn = on; }
    bool getShurtDownState() const { return m_powerOn; }
    // Stops the ordinary pictures; with the power state off, hands the transport
    // three black closing pictures a second apart.
    void setShurtDownBack();

    // Records.
    QList<UnitBoxPara*>* getUniboxList() const { return m_unitBoxes; }
    // Deletes the records; the list itself stays.
    void clearUnitBoxList();
    // Deletes the records and the list: the next search starts without one.
    void loadclear();
    UnitBoxPara* getCurrentUnitboxPara() const { return m_current; }
    const UnitBoxReadback& readback() const { return m_readback; }
    const std::array<uchar, kRegisterBlockSize>& readbackRegisterBlock() const { return m_readbackBlock; }
    SendSelectMode getSendSelectMode() const { return m_sendSelect; }
    void setSendSelectmode(SendSelectMode mode) { m_sendSelect = mode; }
    int getScreenType() const;
    void setScreenType(int type);
    void slotSetVirtualScreen(int fourColour);

    // The network adapter.
    void setNetDevName(const QString& text);
    QString getNetDevName() const { return m_netDevName; }
    void refreshNetDevice();
    void updateNetDeviceList();
    bool checkCommunicationStatus() const { return false; }

    // Pictures.
    void sendScreenImage();
    QPixmap grapWindows(int x, int y, int width, int height);
    PlayWinMode getPlayWinMode() const { return m_playWin; }
    // Leaving type 2 closes the frame block.
    void setPlayWinMode(PlayWinMode mode);
    int getScreenPrintX() const { return m_printX; }
    int getScreenPrintY() const { return m_printY; }
    int getScreenPrintWidth() const { return m_printWidth; }
    int getScreenPrintHeight() const { return m_printHeight; }
    void setScreenPrintX(int x) { m_printX = x; }
    void setScreenPrintY(int y) { m_printY = y; }
    void setScreenPrintWidth(int width) { m_printWidth = width; }
    void setScreenPrintHeight(int height) { m_printHeight = height; }
    bool frameBlockOpen() const { return m_frameBlock.isOpen(); }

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
