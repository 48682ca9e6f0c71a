#pragma once

#include "CmdPackage.h"
#include "LedScreenBase.h"
#include "RecvCardPosInoListInSend.h"
#include "ScanPointPara.h"
#include "SendCardInfo.h"
#include "UnitBoxPara.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QMetaObject>
#include <QString>

#include <memory>

class ICommunication;

// The device manager of network player boxes, reached over the socket transport:
// box records, the receiving cards behind the boxes, their part of the hub's
// configuration file and the stop frame of receiving-card discovery. Discovery
// and the box commands are not carried yet: their operations do nothing and
// replies are only logged. GUI thread only. Deleted through its QObject side.
class MediaCrate : public QObject, public LedScreenBase {
    Q_OBJECT
public:
    static constexpr uchar kFindRecvCardCommand = 0x81;
    static constexpr uchar kDiscoveryAddress = 0x0F;

    MediaCrate();
    ~MediaCrate() override;

    // 13 selects the W1 flow (one TCP link per box), 2 the plain player-box flow.
    void setCurrWorkingMode(int mode) { m_workingMode = mode; }
    int currWorkingMode() const { return m_workingMode; }
    // Binds the socket transport (not owned); a null link changes nothing.
    void setupCommunicationInterface(ICommunication* link);
    // The folder below which the box files lie.
    void setDefaultPath(const QString& path) { m_defaultPath = path; }
    QString defaultPath() const { return m_defaultPath; }
    // Deletes the box records; the list itself stays.
    void clearSendCardList();

    ushort GetCRC(void* data, ushort length) override;
    ushort GetMultiCRC(uchar* data, ushort length, ushort crc) override;
    // The receiving cards behind the boxes; null until a box reports one.
    QList<UnitBoxPara*>* getUniboxList() override { return m_unitBoxes; }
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
    void saveUnitBoxParaToFile(QString path);
    scanPoint_para* getUnitBoxPapr() override { return &m_scanPoint; }
    UnitBoxPara* getCurrentUnitboxPara() override { return m_current.get(); }
    // The "PlayerBoxManager" sub-tree of the configuration file, inside "DeviceInterface".
    void SaveToFile(QXmlStreamWriter* xml) override;
    void LoadFromFile(QXmlStreamReader* xml) override;
    void loadclear() override { clearUnitBoxList(); }
    // One line per box: address, kind, count 1 and version.
    void getLoadConfigInfo(QList<QString>& lines) override;

    // Not carried by this manager yet.
    void startFindRecvCard() override {}
    void calculateScreenPosition(QList<UnitBoxPara*>*) override {}
    int SetUnitBoxPara() override { return {}; }
    int SaveUnitBoxPara() override { return {}; }
    int PowerOnScreen() override { return {}; }
    int PowerOffScreen() override { return {}; }
    void setShurtDownBack() override {}
    void enableSendImage() override {}
    void disableSendImage() override {}
    void sendGammaData() override {}
    void sendRedGammaDataToCard() override {}
    void sendRedGammaExDataToCard() override {}
    void sendGreenGammaExDataToCard() override {}
    void sendBlueGammaExDataToCard() override {}
    void setGammaValue(float) override {}
    void setGammaValue(int) override {}
    void setGammaValue(float, int) override {}
    int getGammaValue() override { return {}; }
    void saveGammaData() override {}
    int getBrightness() override { return {}; }
    void setBrightness(int) override {}
    void setRedColorTemp(int) override {}
    void setGreenColorTemp(int) override {}
    void setBlueColorTemp(int) override {}
    void setSeveralGrayLevel(int) override {}
    void setRedGammaValue(int) override {}
    int getRedGammaValue() override { return {}; }
    int getBoxPhonyType() override { return {}; }
    void setBoxPhonyType(int) override {}
    int getLightTime() override { return {}; }
    void setLightTime(int) override {}
    int getLineChangeTime() override { return {}; }
    void setLineChangeTime(int) override {}
    int getLowGrayAdjustValue() override { return {}; }
    void setLowGrayAdjustValue(int) override {}
    void updateAdvanceValue(AdvancedSetValue) override {}
    int getRGB() override { return {}; }
    void setRGB(int) override {}
    void getColorTemp(int&, int&, int&) override {}
    void setColorTemp(int, int, int) override {}
    void setColorHueIndex(int) override {}
    int getFrameRate() override { return {}; }
    void setFrameRate(int) override {}
    void stopFindRecvCard(int) override {}
    Step4ColorData getStep4ColorData() override { return {}; }
    void setStep4ColorData(Step4ColorData) override {}
    void setScreenColorType(int) override {}
    int getScreenColorType() override { return {}; }
    void setBrokeLineCount(int) override {}
    int getBrokeLineCount() override { return {}; }
    void setBoxWidth(int) override {}
    void setBoxHeight(int) override {}
    void setModuleWidth(int) override {}
    void setModuleHeight(int) override {}
    void setBoxChannel(int) override {}
    void setLineMode(int) override {}
    void setScanMode(int) override {}
    void setPhonyLineType(int) override {}
    void setDataReverse(int) override {}
    void setOEPolarity(int) override {}
    int getScreenPrintWidth() override { return {}; }
    int getScreenPrintHeight() override { return {}; }
    int getScreenPrintX() override { return {}; }
    int getScreenPrintY() override { return {}; }
    void setScreenPrintWidth(int) override {}
    void setScreenPrintHeight(int) override {}
    void setScreenPrintX(int) override {}
    void setScreenPrintY(int) override {}
    int processPointsData(QList<QPoint>*) override { return {}; }
    void updateCalculateScreenPosition() override {}
    int powerOffScreen() override { return {}; }
    int powerOnScreen() override { return {}; }
    void findSendCard(int) override {}
    void stopFindSendCard() override {}
    SendSelectMode getSendSelectMode() override { return {}; }
    void setSendSelectmode(SendSelectMode) override {}
    void addUnitBoxInfoList(QList<RecvCardPosInoListInSend>) override {}
    QList<RecvCardPosInoListInSend>* getRecvCardPosInoListInSend() override { return {}; }
    void setSendUnitBoxList(QList<RecvCardPosInoListInSend>) override {}
    void clearUnitBoxInfoList() override {}
    void setNoSignalImage(int, QString) override {}
    int getAllParameter() override { return {}; }
    int setAllParameter(int) override { return {}; }
    int getUnitBoxSamePara() override { return {}; }
    int setUnitBoxSamePara(int) override { return {}; }
    int setSendCardAddr(int, int) override { return {}; }
    PlayWinMode getPlayWinMode() override { return {}; }
    void setPlayWinMode(PlayWinMode) override {}
    void initUnitBoxPara() override {}
    void setCurrentUnitboxPara(UnitBoxPara*, SendSelectMode) override {}
    void setBackupUnitBoxPara(UnitBoxPara*) override {}
    bool checkCommunicationStatus() override { return {}; }
    void setParaSettingTestState(int, int, int) override {}
    void setParaSettingTestBColor(QColor) override {}
    void setParaSettingTestPara(ParSettingParam) override {}
    void setSendCardParameter() override {}
    void findRecvCard(int) override {}
    int firmwareUpdate(QString) override { return {}; }
    int SetRowPythonTable(QList<QPoint>*, int, int) override { return {}; }
    void setPortDataGroup(QString) override {}
    int setBasicScreenParameters() override { return {}; }
    void setRecvCardPosition() override {}
    void setCustomUnitBoxPara(bool, QList<QPoint>) override {}
    void readScreenParaBack(uchar) override {}
    uint calu_max_para(uint, uint, uint, uint, uint, uint, uint) override { return {}; }

public slots:
    // One reply of a player box; logged only until box discovery is carried.
    void findProcess(unsigned char* buffer, int size, QString hostAddress);
    // Ends receiving-card discovery on the boxes: frame 0x81 with mode as its only
    // payload byte, as a new TCP batch. Nothing without a transport.
    void mFuncStopFindRecvCard(int mode);
    // The TCP link to the box at hostAddress is up: start receiving-card discovery on it.
    void sendTcpDataW1(QString hostAddress);

signals:
    void signalSendPagea(int start, int mode);
    void signalFoundRecvCard(int count);
    void signalFoundSendCard(int count);
    void setSendCardIpAddr(unsigned char* ip);
    void signalSendNetDataOKW1();

protected:
    // Hands the frame to the transport unchanged: selector 1 by UDP now, 0 into
    // the TCP batch; -1 without a transport.
    int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra) override;
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}

private:
    ICommunication* m_link = nullptr;
    QList<QMetaObject::Connection> m_linkConnections;
    QList<SendCardInfo*>* m_sendCards = nullptr;
    QList<UnitBoxPara*>* m_unitBoxes = nullptr;
    std::unique_ptr<UnitBoxPara> m_current;
    scanPoint_para m_scanPoint;
    CmdPackage m_frame;
    QString m_defaultPath;
    int m_workingMode = 0;
    bool m_shurtDown = false;
};
