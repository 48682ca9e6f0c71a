#pragma once

#include "CmdPackageSender.h"
#include "ComSendMode.h"
#include "LedScreenBase.h"
#include "LocalNetworks.h"
#include "PlayerBoxClusterSetting.h"
#include "PlayerBoxInfo.h"
#include "RecvCardPosInoListInSend.h"
#include "ScanPointPara.h"
#include "SelectionAddressing.h"
#include "SendSelectMode.h"
#include "SendCardInfo.h"
#include "SystemClock.h"
#include "UnitBoxCountInfo.h"
#include "UnitBoxPara.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QMetaObject>
#include <QScopeGuard>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ICommunication;
class PlayerBoxReply;
class QFile;
class QTimer;

namespace PlayerBoxUnitBoxDocument {
struct Content;
}

// The device manager of network player boxes, reached over the socket transport:
// box records, the receiving cards behind the boxes, their part of the hub's
// configuration file, box and receiving-card discovery, the parsing of every box
// reply, the W1 per-box flow, and the commands to the boxes and their cards. In
// working mode 2 with several boxes, a batch addressed to every box goes to each
// of them in turn and a box's own batch to that box (routeTo); the parameter,
// apply and save frames are each box's own, in a batch of its own over its own
// link, in working mode 13 too (eachBoxItsOwnBatch). GUI thread only.
// Deleted through its QObject side.
class MediaCrate : public QObject, public LedScreenBase {
    Q_OBJECT
public:
    static constexpr uchar kFindRecvCardCommand = 0x81;
    static constexpr uchar kDiscoveryAddress = 0x0F;
    // How long the W1 flow waits for one box's link, and between its retries.
    static constexpr int kBoxTimeoutMsW1 = 6000;
    static constexpr int kRetryMsW1 = 1000;

    // The clock the settings frames read (not owned); the W1 intervals are
    // parameters so that the flow can run in scaled time.
    explicit MediaCrate(IClock& clock = SystemClock::instance(), int boxTimeoutMsW1 = kBoxTimeoutMsW1,
                        int retryMsW1 = kRetryMsW1);
    ~MediaCrate() override;

    // 13 selects the W1 flow (one TCP link per box), 2 the plain player-box flow.
    void setCurrWorkingMode(int mode) { m_workingMode = mode; }
    int currWorkingMode() const { return m_workingMode; }
    // Runs command with every batch it starts going to the box at host alone (empty:
    // the box the link is on), for a window that serves the boxes one after the other:
    // the batch names its box, so that whoever moves the link meanwhile (the W1 flow)
    // cannot send it elsewhere.
    void toBoxOnly(const QString& host, const std::function<void()>& command);
    // Binds the socket transport (not owned); a null link changes nothing.
    void setupCommunicationInterface(ICommunication* link);
    // The folder below which the box files lie.
    void setDefaultPath(const QString& path) { m_defaultPath = path; }
    QString defaultPath() const { return m_defaultPath; }
    // Deletes the box records; the list itself stays. In mode 13 the W1 flow ends too.
    void clearSendCardList();
    // Receiving-card counts per box and port; null until discovery reports one.
    QList<UnitBoxCountInfo*>* getunitCountList() const { return m_unitCounts; }
    // The count list that discovery replies fill, created on first use.
    QList<UnitBoxCountInfo*>* unitCountList();
    // Owns nothing: the boxes stay in the manager's own list.
    void setPlayerReatchSendCardList(QList<SendCardInfo*>*) {}

    ushort GetCRC(void* data, ushort length) override;
    ushort GetMultiCRC(uchar* data, ushort length, ushort crc) override;
    // The receiving cards behind the boxes; null until a box reports one.
    QList<UnitBoxPara*>* getUniboxList() override { return m_unitBoxes; }
    // The list that discovery replies and box files fill, created on first use.
    QList<UnitBoxPara*>* unitBoxList();
    // Deletes the cards and the list; it is absent afterwards.
    void clearUnitBoxList() override;
    QList<SendCardInfo*>* getSendCardList() override { return m_sendCards; }
    // Takes the list over with its records; the previous one is released.
    void setSendCardList(QList<SendCardInfo*>* list, bool) override { setSendCardList(list); }
    void setSendCardList(QList<SendCardInfo*>* list) override;
    void setShurtDownState(bool off) override { m_shurtDown = off; }
    bool getShurtDownState() override { return m_shurtDown; }
    // The screen type is the current record's, so it goes along when the record is handed over.
    int getScreenType() override { return m_current->mScreenType; }
    void setScreenType(int type) override { m_current->mScreenType = type; }
    // Reads "LED.kvparas" into the manager's scan-point record; a refused file leaves it.
    void loadUnitBoxParaFromFile(QString path) override;
    // Writes the scan-point record as "LED.kvparas"; a file that cannot be written is left alone.
    virtual void saveUnitBoxParaToFile(QString path);
    // Reads the big-endian framed scan-point file; a refused file leaves the record.
    void loadUnitBoxPara(const QString& path);
    // The line height of a module type: its default scan-point record's block height.
    static void getlineHeightForW1(uchar code, uchar& height);
    scanPoint_para* getUnitBoxPapr() override { return &m_scanPoint; }
    UnitBoxPara* getCurrentUnitboxPara() override { return m_current.get(); }
    // Takes the record over as the current one; the previous one is deleted, null is ignored.
    void setSendUnitBox(UnitBoxPara* record)
    {
        if (record)
            m_current.reset(record);
    }
    UnitBoxPara* getSendUnitBox() { return m_current.get(); }
    // The "PlayerBoxManager" sub-tree of the configuration file, inside "DeviceInterface".
    void SaveToFile(QXmlStreamWriter* xml) override;
    void LoadFromFile(QXmlStreamReader* xml) override;
    void loadclear() override { clearUnitBoxList(); }
    // One line per box: address, kind, count 1 and version; after each, the version
    // lines of its unit-box file (getPlayerUnitBoxInfo).
    void getLoadConfigInfo(QList<QString>& lines) override;

    // Receiving-card discovery on the known boxes as a new TCP batch: sub-code 5 in
    // mode 13, else 3 for newer box firmware and 1 for older. Nothing without boxes.
    void startFindRecvCard() override;
    // The print area from the cards of the unit-box list; the argument is not used.
    void calculateScreenPosition(QList<UnitBoxPara*>*) override;
    // The parameter block, sizes and places and apply frames to the selected boxes as
    // one batch, after the custom scan points and colour frames; -1 on failure.
    int SetUnitBoxPara() override;
    // The save frames to the selected boxes; -1 (and a message) when a card would be
    // wider than it can drive, which is not checked in mode 13.
    int SaveUnitBoxPara() override;
    // Screen power by screen, in mode 13 only; elsewhere nothing is sent and 0 returned.
    int PowerOnScreen() override { return switchScreen(false); }
    int PowerOffScreen() override { return switchScreen(true); }
    // The stored shutdown state, by screen.
    void setShurtDownBack() override;
    void enableSendImage() override {}
    void disableSendImage() override {}
    void sendGammaData() override {}
    void sendRedGammaDataToCard() override {}
    void sendRedGammaExDataToCard() override {}
    void sendGreenGammaExDataToCard() override {}
    void sendBlueGammaExDataToCard() override {}
    void setGammaValue(float) override {}
    // Stores the gamma in the current record and every listed card, then sends it by screen.
    void setGammaValue(int value) override;
    void setGammaValue(float, int) override {}
    int getGammaValue() override { return {}; }
    void saveGammaData() override {}
    int getBrightness() override { return {}; }
    // Clamped to 10 to 255, stored in the current record and every listed card, sent by screen.
    void setBrightness(int value) override;
    // One calibration value in the current record and every listed card; then all three are sent.
    void setRedColorTemp(int value) override { setOneColorTemp(&UnitBoxPara::mRedCali, value); }
    void setGreenColorTemp(int value) override { setOneColorTemp(&UnitBoxPara::mGreenCali, value); }
    void setBlueColorTemp(int value) override { setOneColorTemp(&UnitBoxPara::mBlueCali, value); }
    // The current record keeps value + 7, the listed cards value; value + 7 is sent by screen.
    void setSeveralGrayLevel(int value) override;
    void setRedGammaValue(int value) override { setGammaValue(value); }
    int getRedGammaValue() override { return m_current->redGamma; }
    int getBoxPhonyType() override { return m_current->boxPhonyType; }
    void setBoxPhonyType(int type) override;
    int getLightTime() override { return {}; }
    void setLightTime(int) override {}
    int getLineChangeTime() override { return {}; }
    void setLineChangeTime(int) override {}
    int getLowGrayAdjustValue() override { return {}; }
    void setLowGrayAdjustValue(int) override {}
    void updateAdvanceValue(AdvancedSetValue value) override;
    int getRGB() override;
    void setRGB(int rgb) override;
    void getColorTemp(int&, int&, int&) override {}
    // Stored in the current record, every listed card and the first box, sent along the position list.
    void setColorTemp(int r, int g, int b) override;
    void setColorHueIndex(int index) override { m_current->mHueIndex = index; }
    int getFrameRate() override { return {}; }
    void setFrameRate(int) override {}
    // Drops the W1 per-box timers in mode 13, then sends the stop frame.
    void stopFindRecvCard(int mode) override;
    Step4ColorData getStep4ColorData() override { return m_step4Colors; }
    // Stores the order and sends its code along the position list; an order with no code sends 0.
    void setStep4ColorData(Step4ColorData data) override;
    void setScreenColorType(int type) override { m_screenColorType = type; }
    int getScreenColorType() override { return m_screenColorType; }
    void setBrokeLineCount(int count) override { m_brokeLineCount = count; }
    int getBrokeLineCount() override { return m_brokeLineCount; }
    void setBoxWidth(int width) override { m_current->boxWidth = uint16_t(width); }
    void setBoxHeight(int height) override { m_current->boxHeight = uint16_t(height); }
    void setModuleWidth(int width) override { m_current->moduleWidth = width; }
    void setModuleHeight(int height) override { m_current->moduleHeight = height; }
    void setBoxChannel(int channel) override { m_current->boxChannel = uint8_t(channel); }
    void setLineMode(int mode) override;
    void setScanMode(int lines) override { m_current->boxModuleHeight = scanCode(lines); }
    void setPhonyLineType(int type) override { m_current->boxPhonyType = uint8_t(type); }
    void setDataReverse(int on) override { m_current->screen_data_invert = on != 0; }
    void setOEPolarity(int high) override { m_current->oePolarity = high != 0; }
    int getScreenPrintWidth() override { return m_printWidth; }
    int getScreenPrintHeight() override { return m_printHeight; }
    int getScreenPrintX() override { return m_printX; }
    int getScreenPrintY() override { return m_printY; }
    void setScreenPrintWidth(int width) override { m_printWidth = width; }
    void setScreenPrintHeight(int height) override { m_printHeight = height; }
    void setScreenPrintX(int x) override { m_printX = x; }
    void setScreenPrintY(int y) override { m_printY = y; }
    // Fills the scan-point record from a traced point list for the card the points
    // belong to (in mode 13 the selected W1 card, else the first) and makes the type
    // found the current record's: the type, 0 without cards, -1 on failure.
    int processPointsData(QList<QPoint>* points) override;
    void updateCalculateScreenPosition() override;
    int powerOffScreen() override { return {}; }
    int powerOnScreen() override { return {}; }
    // Box discovery by UDP broadcast; the previous boxes are forgotten first.
    void findSendCard(int) override;
    void stopFindSendCard() override;
    SendSelectMode getSendSelectMode() override { return m_sendSelectMode; }
    void setSendSelectmode(SendSelectMode mode) override { m_sendSelectMode = mode; }
    // Appends the places of the connection editor; they stay until clearUnitBoxInfoList.
    void addUnitBoxInfoList(QList<RecvCardPosInoListInSend> entries) override;
    QList<RecvCardPosInoListInSend>* getRecvCardPosInoListInSend() override { return &m_recvCardPositions; }
    void setSendUnitBoxList(QList<RecvCardPosInoListInSend>) override {}
    // Forgets the places and restarts the transport's batch.
    void clearUnitBoxInfoList() override;
    void setNoSignalImage(int, QString) override {}
    int getAllParameter() override { return {}; }
    // The whole parameter block to every box as a new batch; value 2 adds the restart frame.
    int setAllParameter(int value) override;
    int getUnitBoxSamePara() override { return {}; }
    // The custom scan points and the parameter block as a new batch.
    int setUnitBoxSamePara(int value) override;
    int setSendCardAddr(int, int) override { return {}; }
    PlayWinMode getPlayWinMode() override { return {}; }
    void setPlayWinMode(PlayWinMode) override {}
    void initUnitBoxPara() override;
    // Takes over a record edited in the receiving-card panel, which may be the
    // manager's own current record.
    void setCurrentUnitboxPara(UnitBoxPara* record, SendSelectMode) override;
    void setBackupUnitBoxPara(UnitBoxPara*) override {}
    bool checkCommunicationStatus() override { return {}; }
    // The test-window records to every box by UDP at once: state, background colour
    // (blue, green, red, black, white; any other as blue) and the wizard's values.
    void setParaSettingTestState(int a, int b, int v) override;
    void setParaSettingTestBColor(QColor colour) override;
    void setParaSettingTestPara(ParSettingParam param) override;
    // Each found box's parameter block as its own batch.
    void setSendCardParameter() override;
    // The four card queries with this mode byte, for newer box firmware only.
    void findRecvCard(int mode) override;
    int firmwareUpdate(QString) override { return {}; }
    int SetRowPythonTable(QList<QPoint>*, int, int) override { return {}; }
    void setPortDataGroup(QString) override {}
    int setBasicScreenParameters() override { return {}; }
    void setRecvCardPosition() override {}
    void setCustomUnitBoxPara(bool custom, QList<QPoint> points) override;
    void readScreenParaBack(uchar) override {}
    // A line-time bound from clock, driver and output values; a1 when the bound is no better.
    uint calu_max_para(uint a1, uint a2, uint a3, uint a4, uint a5, uint a6, uint a7) override;

    // Builds one frame and hands it over by mode; -1 without a transport or when the
    // payload does not fit one frame. The last argument is not used.
    int sendCmdPackage(uchar command, const uchar* payload, int length, ComSendMode mode, int sendCard, int port,
                       int recvCard, uint reserved = 0);
    ICommunication* getCommunicationInterface() const { return m_sender.communication(); }
    void setCurrRecvMacW1(const QString& id) { m_currRecvMacW1 = id; }
    QString currRecvMacW1() const { return m_currRecvMacW1; }
    void setCurrectPlayerBoxId(const QString& id) { m_currentPlayerBoxId = id; }
    QString getCurrectPlayerBoxId() const { return m_currentPlayerBoxId; }
    void setSmartSettingFlas(bool on) { m_smartSetting = on; }
    void setPlayerBoxScreens(int screens) { m_playerBoxScreens = screens; }
    int getPlayerBoxScreens() const { return m_playerBoxScreens; }
    void setUnitBoxAdvanceParam(AdvancedSetValue value) { m_advanceValue = value; }
    AdvancedSetValue getMediaCrateUnitAdvanceParam() const { return m_advanceValue; }
    // The unit-box files in folder (ending with a separator): one per box, named after
    // the current box, or in mode 13 one per card, named after its W1 identifier. An
    // identifier that would leave the folder, or a read-only file, is refused and
    // logged; a refused or failed write leaves the file as it was.
    bool savePlayerBoxUnitBox(const QString& folder);
    void savePlayerBoxUnitBoxW1(const QString& folder);
    // The current box's file into the advanced values and the card list; outside mode
    // 13 the list is emptied as soon as the file opens.
    void loadCurrectPlayerUnitBox(const QString& folder);
    // The files of every known box, named after their identifiers, their cards appended in order.
    void loadCurrectPlayerUnitBoxW1(const QString& folder);
    // One line per card version of the box's file under the default path
    // (" ,ReceiveCard,", count, ",", version, in ascending version text); lines
    // stays as it is when the file cannot be opened.
    void getPlayerUnitBoxInfo(const QString& boxIdentifier, QList<QString>& lines) const;
    // Copies "PlayerBoxConnect" and "PlayerBoxUnitBox" from the source data root into
    // the target root; nothing when both are the same.
    static void copyMediaCrateUnitBox(const QString& targetRoot, const QString& sourceRoot);
    // One parameter-block frame to (address, port, card), appended to the batch.
    int SetUnitBoxPara(int address, int port, int card);
    // One size-and-place frame of the entry's places on the screen, or of those the
    // sending number, port and card number take; 0 when none is, -1 when too many are.
    int sendUnitBoxByScreen(const RecvCardPosInoListInSend& entry, int screen);
    int sendUnitBoxBySend(const RecvCardPosInoListInSend& entry, int sendNum, int portNum, int number);
    // The size-and-place frames of the selection, by sending card or by screen; appended only.
    int setSizeParameter();
    int setSizeScreenParameter();
    // Gamma or grey level by screen, without storing it.
    void setRedGammaBySendCard(int value);
    void setGrayLevelBySendCard(int value);
    // The first box keeps the maxima; they are sent along the position list.
    void setColorMaxValueToSendCard(int r, int g, int b);
    // Appends the custom scan points, twice per position entry, when the current record uses them.
    void setUnitBoxParaToSendCard();
    // Appends the colour order and maxima once per position entry.
    void setRGBPosAndColorTemp();
    // Zeroes vBlank and sets the address channel offset in record, then copies its
    // parameter block to out; returns the block's length.
    static int fillInitPara(UnitBoxPara* record, uchar* out);
    // One command along the position list or by screen (see SelectionAddressing);
    // udp sends each frame at once instead of into the batch.
    int setRTParameter(uchar cmd, const uchar* payload, int length, bool udp);
    int setRTScreenParameter(uchar cmd, uchar* payload, int length, bool udp);
    // One setting of a box from info: the address sets by UDP at once (broadcast; in
    // W1 mode the transport's current box); the wireless settings only when the found
    // box with info's identifier is another machine on a local network, outside W1 mode
    // by UDP to it alone; the others as a new batch on the box's TCP link. Passwords
    // are never logged. Returns whether the setting was handed to the transport.
    bool setPlayerBoxCluster(PlayerBoxClusterSetting setting, PlayerBoxInfo info);
    // The state of a file transfer with the PC's local date and time, as a new batch.
    void setPlayerBoxFtpState(int state);
    // Keeps the boxes whose identifier is the current player box's, deletes the others.
    void setValidPlayerBoxSendCard();

    // Applies the connection editor's place of one card to it and to the current record.
    void getCurrectSendUnitBoxList(const QList<RecvCardPosInoListInSend>& list, UnitBoxPara* card);
    // Applies the collected places to every listed card.
    void SetSizeToUnitBoxList();

    // Derived geometry of one card: address height, and the offsets of type 0, 1 or 2.
    void calculateBoxAddrHeight(UnitBoxPara* record);
    void calculateOffset(UnitBoxPara* record, int type);
    // The W1 identifier of a card: its 16 cpuidStr bytes as text, zeros included.
    // The W1 card files are named after it.
    static QString w1Identifier(const UnitBoxPara& card);
    // The address a box is reached at, as dotted decimal text.
    static QString boxAddressText(const SendCardInfo& box);
    // Four address bytes as "a.b.c.d", decimal.
    static QString dottedAddress(const uint8_t (&bytes)[4]);
    // The four address bytes a box is reached at: its second address when it answered from it.
    static const uint8_t (&boxAddress(const SendCardInfo& box))[4];
    // What a box record's local password starts as.
    void setDefaultLocalPassword(const QString& password) { m_localPassword = password; }
    // The networks UDP replies are taken from; the machine's own by default.
    void setLocalNetworks(const LocalNetworks& networks) { m_localNetworks = networks; }
    // How many bytes analysisPara reads from a card block.
    static constexpr int kCardBlockSize = 147;
    // Fills a card record from a card block of kCardBlockSize bytes; null changes nothing.
    void analysisPara(UnitBoxPara* para, const unsigned char* block);
    // The colour positions of a record from its RGB sequence and fourth colour;
    // the manager's colour-order data follows. Null changes nothing.
    void setColorDataFromParas(UnitBoxPara* para);
    // The first listed card whose MAC is the block's bytes 6 to 11, all six of
    // them, or -1; the block needs 12 bytes.
    static int matchCard(const QList<UnitBoxPara*>& list, const unsigned char* block);
    // Copies the listed card with this W1 identifier into the current record;
    // an empty or unknown identifier changes nothing.
    void setCurrUnitBoxForW1(const QString& id);
    // Ends the W1 flow: back to the first box, no retry, every timer dropped.
    void resetFlagForW1();
    bool isFindingW1() const { return m_findingW1; }
    // The FPGA version the last W1 card package reported.
    ushort getFpgaVersion() const { return m_fpgaVersionW1; }
    int boxIndexW1() const { return m_boxIndexW1; }

public slots:
    // One reply of a player box, from hostAddress. Box records are taken only while
    // a search runs.
    void findProcess(unsigned char* buffer, int size, QString hostAddress);
    // A test-window frame to every box and card, by UDP at once.
    void setParWinType(uchar cmdType, unsigned char* cmd, int cmdLen);
    // W1 flow: links the transport to the box at the current index and arms its
    // timer; re-arms the retry until it has run three times.
    void startFindRecvCardW1();
    // The TCP link to the box at hostAddress is up: its timers go, and
    // receiving-card discovery starts on it.
    void sendTcpDataW1(QString hostAddress);
    // The current box did not answer in time: on to the next one.
    void checkIfStartNextRecvCardW1();
    // Ends receiving-card discovery on the boxes: frame 0x81 with mode as its only
    // payload byte, as a new TCP batch. Nothing without a transport.
    void mFuncStopFindRecvCard(int mode);

signals:
    void signalSendPagea(int start, int mode);
    void signalFoundRecvCard(int count);
    void signalFoundSendCard(int count);
    void setSendCardIpAddr(unsigned char* ip);
    void signalSendNetDataOKW1();
    // A message for the operator (title, text); the hub shows it.
    void signalInformation(const QString& title, const QString& text);

protected:
    // Hands the frame to the transport unchanged: selector 1 by UDP now, 0 into
    // the TCP batch; -1 without a transport.
    int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra) override;
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}

private:
    // Every box, port or card in a frame's address bytes.
    static constexpr int kEvery = SendSelectMode::kEvery;
    // A selected box index that names every box as well.
    static constexpr int kEveryBoxToo = 0x0F;
    static bool isEveryBox(int address);
    // A scan line count as the record's code: lines − 1, where 0 stays 0.
    static uint8_t scanCode(int lines) { return uint8_t(lines > 0 ? lines - 1 : 0); }
    int sendScreenValue(uchar cmd, int value);
    // Whether the current record's geometry may not go to the cards; if so, told and back to before.
    bool refusedToSend(const UnitBoxPara& before);
    int switchScreen(bool off);
    QList<UnitBoxPara*> listedCards() const;
    void setCalibration(uint8_t UnitBoxPara::*field, int value);
    void setOneColorTemp(uint8_t UnitBoxPara::*field, int value);
    // The parameter block frame, appended to every box.
    int appendScreenBlock(int value);
    QList<SendCardInfo*> foundBoxes() const;
    bool isCurrentW1Box(const SendCardInfo& box) const;
    // By the selector: by sending card or by screen.
    int sizeFrames();
    // sendUnitBoxBySend as the place walks take it.
    SelectionAddressing::PlacesBySendCard placesBySendCard();
    // A one-byte (0) command to the box at address, appended.
    int toBox(uchar command, int address);
    // Fills and starts one batch per box: with every box selected, one per found box
    // (only the current W1 one when asked), each started on that box's link; else one
    // for the selected box, or box 0 while none was found (fill's box is then null).
    // fill appends the frames for the box address; the last result, or -1 when one failed.
    int eachBoxItsOwnBatch(bool onlyCurrentW1, const std::function<int(int, const SendCardInfo*)>& fill);
    int sendPlaces(const RecvCardPosInoListInSend& entry, int sendNum, int portNum, int number,
                   const std::function<bool(const RecvCardPosInfo&)>& selected);
    // A settings frame to every box and card; whether it was handed to the transport.
    bool sendBoxSetting(const uchar* payload, int length, ComSendMode mode);
    // Where a batch addressed to this box address goes in working mode 2 when
    // several boxes were found: every box goes to each of them in turn, one box to
    // that box; otherwise (empty) to the box the link is on.
    QStringList routeTo(int address) const;
    // Where a batch of one box's own goes when several boxes were found, in working
    // mode 2 or 13: that box; otherwise (empty) to the box the link is on.
    QStringList routeToBox(const SendCardInfo& box) const;
    // The route to the found box with this identifier; empty when there is none.
    QStringList boxRoute(const QString& boxIdentifier) const;
    // Starts the batch on the route the operation running set (m_route).
    void startRoutedBatch(int start, int mode);
    // Runs send with the batches it starts going to hosts.
    template <typename Send>
    auto routed(const QStringList& hosts, Send&& send)
    {
        const QStringList outer = m_route;
        m_route = hosts;
        const auto restore = qScopeGuard([this, outer] { m_route = outer; });
        return send();
    }
    // A settings frame with a secret, only to a listed box that is another machine on
    // a local network; says so and sends nothing otherwise.
    bool sendPrivateSetting(const uchar* payload, const QString& boxIdentifier);
    // Where the found box with this identifier answers; empty when none was found.
    QString reachAddressOf(const QString& boxIdentifier) const;
    // The first listed card with this W1 identifier, or null.
    UnitBoxPara* w1Card(const QString& id) const;
    // Whether the card is the selected W1 card; none is while the selection is empty.
    bool isSelectedW1Card(const UnitBoxPara& card) const;
    // The selected W1 card; null while none is selected.
    UnitBoxPara* selectedW1Card() const;
    // The cards a per-card setting reaches: the selected W1 card in mode 13, else all.
    QList<UnitBoxPara*> settingTargets() const;
    // One unit-box file with the advanced values and these cards (none: an empty list).
    bool writeUnitBoxFile(const QString& path, const QList<const UnitBoxPara*>* cards) const;
    // False, logged, when the file is no unit-box file; content starts from the advanced values.
    bool readUnitBoxFile(QFile& file, PlayerBoxUnitBoxDocument::Content& content) const;
    // The advanced values, and the cards appended to the list; the first card of an
    // empty list becomes the current record too.
    void takeUnitBoxFile(const PlayerBoxUnitBoxDocument::Content& content);
    // Stops and schedules for deletion the W1 timer of one box, or every box's.
    void dropBoxTimerW1(const QString& address);
    void dropBoxTimersW1();
    void dropRetryTimerW1();
    // Whether every known box runs firmware new enough for sub-code 3 and the card queries.
    bool boxesHaveNewerFirmware() const;
    // The box address a reply stands for.
    uint8_t replyAddress(const PlayerBoxReply& reply) const;
    // UDP replies only from the local networks, and other than box records only from
    // a known box; an empty host is the manager's own TCP link.
    bool acceptsSender(const PlayerBoxReply& reply, const QString& host) const;
    // A card record of this reply's card, port and box address, filled from the block at blockAt.
    std::unique_ptr<UnitBoxPara> cardFrom(const PlayerBoxReply& reply, int blockAt, uint8_t address);
    // Sub-code 5: a W1 box's card, after which the flow moves to the next box.
    void takeW1Package(const PlayerBoxReply& reply, uint8_t address);
    // Sub-codes 6 and 7: one card's data, copied to every counted card.
    void takeReplicatedCard(const PlayerBoxReply& reply, uint8_t address);
    // Other sub-codes: one card, added or refreshed.
    void takeSingleCard(const PlayerBoxReply& reply, uint8_t address);
    void takeBoxRecord(const PlayerBoxReply& reply, uint8_t address, const QString& host);
    void takeCardCounts(const PlayerBoxReply& reply, uint8_t address);
    // Versions and places of listed cards; an empty card list is reported instead.
    void takeCardPositions(const PlayerBoxReply& reply, uint8_t address);

    CmdPackageSender m_sender;
    QStringList m_route;
    // The box toBoxOnly sends to while it runs its command.
    std::optional<QString> m_onlyBox;
    QList<QMetaObject::Connection> m_linkConnections;
    QList<SendCardInfo*>* m_sendCards = nullptr;
    QList<UnitBoxPara*>* m_unitBoxes = nullptr;
    QList<UnitBoxCountInfo*>* m_unitCounts = nullptr;
    QList<RecvCardPosInoListInSend> m_recvCardPositions;
    std::unique_ptr<UnitBoxPara> m_current;
    scanPoint_para m_scanPoint;
    SendSelectMode m_sendSelectMode;
    Step4ColorData m_step4Colors{{2, 1, 0, 3}};
    AdvancedSetValue m_advanceValue{0, 0, 1, 4, 0, 0, 0, 1};
    QString m_defaultPath;
    QString m_currentPlayerBoxId;
    QString m_currRecvMacW1;
    QList<QPoint> m_customPoints;
    int m_workingMode = 0;
    int m_screenColorType = 0;
    int m_brokeLineCount = 1;
    int m_printX = 0;
    int m_printY = 0;
    int m_printWidth = 256;
    int m_printHeight = 128;
    int m_playerBoxScreens = 0;
    bool m_shurtDown = false;
    bool m_smartSetting = false;
    bool m_customUnitBox = false;
    // The W1 per-box flow; its timers are children of the manager.
    int m_boxIndexW1 = 0;
    bool m_findingW1 = false;
    int m_retryCountW1 = 0;
    QMap<QString, QTimer*> m_boxTimersW1;
    QTimer* m_retryTimerW1 = nullptr;
    int m_boxTimeoutMsW1;
    int m_retryMsW1;
    ushort m_fpgaVersionW1 = 0;
    QString m_localPassword = QStringLiteral("90906161");
    LocalNetworks m_localNetworks;
    IClock& m_clock;
};
