/*
 * Declares one set of operations through which the hub drives any device manager, whatever
 * transport lies below it. Calls come in through the public part: card search, card and screen
 * parameters, colour, power, picture source and project files. What must reach the cards leaves
 * through the protected sendPackage. The interface holds no data, so the records and lists its
 * methods exchange live in the implementing manager or the caller.
 */
#pragma once

#include "AdvancedSetValue.h"
#include "ParSettingParam.h"
#include "PlayWinMode.h"
#include "SendSelectMode.h"
#include "Step4ColorData.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>

// Declarations are enough here because these types appear only in signatures. Code that implements
// or calls an operation taking QColor or a QList of RecvCardPosInoListInSend by value needs the
// full definitions.
class QColor;
class QXmlStreamReader;
class QXmlStreamWriter;
struct UnitBoxPara;
struct SendCardInfo;
struct RecvCardPosInoListInSend;
struct scanPoint_para;

// The device-manager interface the hub and the configuration program talk to.
// Implementers are QObjects first and LedScreenBase second and are deleted through
// the QObject side, so the interface has no virtual destructor and cannot be
// deleted through. The operations keep their fixed order; an operation a manager
// has no use for does nothing and returns 0, false, null or an all-zero record.
class LedScreenBase {
public:
    // The length is 16 bits wide, so one call covers at most 65535 bytes; a larger count is cut
    // without an error, 65536 becoming 0.
    virtual ushort GetCRC(void* data, ushort length) = 0;
    virtual ushort GetMultiCRC(uchar* data, ushort length, ushort crc) = 0;
    // The list holds pointers, so a copy of it still shares the records. A manager without such a
    // list returns null, so test the result before use.
    virtual QList<UnitBoxPara*>* getUniboxList() = 0;
    virtual void calculateScreenPosition(QList<UnitBoxPara*>* list) = 0;
    virtual int SetUnitBoxPara() = 0;
    virtual int SaveUnitBoxPara() = 0;
    virtual void clearUnitBoxList() = 0;
    virtual void setShurtDownState(bool off) = 0;
    virtual bool getShurtDownState() = 0;
    // PowerOnScreen and PowerOffScreen are separate operations from powerOnScreen and
    // powerOffScreen further down; the names differ only in the case of one letter. A manager must
    // override all four, and a slip in case calls the other one without a compile error.
    virtual int PowerOnScreen() = 0;
    virtual int PowerOffScreen() = 0;
    virtual void setShurtDownBack() = 0;
    virtual void enableSendImage() = 0;
    virtual void disableSendImage() = 0;
    virtual void sendGammaData() = 0;
    virtual void sendRedGammaDataToCard() = 0;
    virtual void sendRedGammaExDataToCard() = 0;
    virtual void sendGreenGammaExDataToCard() = 0;
    virtual void sendBlueGammaExDataToCard() = 0;
    // The argument's type picks the overload: 2.2f goes to the float form, 22 to the form in
    // tenths, which stands for the same gamma. A plain 2.2 is a double and does not compile, as it
    // converts equally well to both.
    virtual void setGammaValue(float gamma) = 0;
    virtual void setGammaValue(int tenths) = 0;
    virtual void setGammaValue(float gamma, int index) = 0;
    virtual int getGammaValue() = 0;
    virtual void saveGammaData() = 0;
    virtual int getBrightness() = 0;
    virtual void setBrightness(int brightness) = 0;
    virtual void setRedColorTemp(int share) = 0;
    virtual void setGreenColorTemp(int share) = 0;
    virtual void setBlueColorTemp(int share) = 0;
    virtual void setSeveralGrayLevel(int level) = 0;
    virtual void setRedGammaValue(int gamma) = 0;
    virtual int getRedGammaValue() = 0;
    virtual int getScreenType() = 0;
    virtual void setScreenType(int type) = 0;
    virtual int getBoxPhonyType() = 0;
    // UnitBoxPara keeps this type in a single byte, where 254 marks a custom scan table and 255 a
    // record with no scan type chosen yet.
    virtual void setBoxPhonyType(int type) = 0;
    virtual int getLightTime() = 0;
    virtual void setLightTime(int time) = 0;
    virtual int getLineChangeTime() = 0;
    virtual void setLineChangeTime(int time) = 0;
    virtual int getLowGrayAdjustValue() = 0;
    virtual void setLowGrayAdjustValue(int value) = 0;
    // Filling in the other fields of the record has no effect in the managers, which take only
    // expandOutput from it.
    virtual void updateAdvanceValue(AdvancedSetValue value) = 0;
    virtual int getRGB() = 0;
    virtual void setRGB(int order) = 0;
    // The three values come back through the references, so the caller passes variables, not
    // constants.
    virtual void getColorTemp(int& red, int& green, int& blue) = 0;
    virtual void setColorTemp(int red, int green, int blue) = 0;
    virtual void setColorHueIndex(int index) = 0;
    virtual int getFrameRate() = 0;
    virtual void setFrameRate(int rate) = 0;
    virtual void stopFindRecvCard(int mode) = 0;
    virtual void startFindRecvCard() = 0;
    virtual Step4ColorData getStep4ColorData() = 0;
    // Index is the test position, value the colour seen there: {0, 1, 2, 3} means each was seen in
    // its own place, {1, 0, 2, 3} that the first two were swapped. The getter returns a copy, so a
    // change counts only once it is handed back here.
    virtual void setStep4ColorData(Step4ColorData data) = 0;
    virtual void setScreenColorType(int type) = 0;
    virtual int getScreenColorType() = 0;
    virtual void setBrokeLineCount(int count) = 0;
    virtual int getBrokeLineCount() = 0;
    virtual void setBoxWidth(int width) = 0;
    virtual void setBoxHeight(int height) = 0;
    virtual void setModuleWidth(int width) = 0;
    virtual void setModuleHeight(int height) = 0;
    virtual void setBoxChannel(int channel) = 0;
    virtual void setLineMode(int mode) = 0;
    virtual void setScanMode(int n) = 0;
    virtual void setPhonyLineType(int type) = 0;
    virtual void setDataReverse(int reverse) = 0;
    virtual void setOEPolarity(int polarity) = 0;
    virtual int getScreenPrintWidth() = 0;
    virtual int getScreenPrintHeight() = 0;
    virtual int getScreenPrintX() = 0;
    virtual int getScreenPrintY() = 0;
    virtual void setScreenPrintWidth(int width) = 0;
    virtual void setScreenPrintHeight(int height) = 0;
    virtual void setScreenPrintX(int x) = 0;
    virtual void setScreenPrintY(int y) = 0;
    virtual int processPointsData(QList<QPoint>* points) = 0;
    virtual void updateCalculateScreenPosition() = 0;
    virtual int powerOffScreen() = 0;
    virtual int powerOnScreen() = 0;
    virtual void findSendCard(int mode) = 0;
    virtual void stopFindSendCard() = 0;
    virtual void setSendCardList(QList<SendCardInfo*>* list, bool take) = 0;
    virtual void setSendCardList(QList<SendCardInfo*>* list) = 0;
    virtual QList<SendCardInfo*>* getSendCardList() = 0;
    virtual SendSelectMode getSendSelectMode() = 0;
    // A default-made record addresses every card, its three card and port indexes being 255,
    // whereas SendSelectMode::none() is all zeros and selects no card. Passing one for the other
    // changes which cards a parameter write reaches.
    virtual void setSendSelectmode(SendSelectMode mode) = 0;
    virtual void addUnitBoxInfoList(QList<RecvCardPosInoListInSend> entries) = 0;
    virtual QList<RecvCardPosInoListInSend>* getRecvCardPosInoListInSend() = 0;
    virtual void setSendUnitBoxList(QList<RecvCardPosInoListInSend> entries) = 0;
    virtual void clearUnitBoxInfoList() = 0;
    virtual void setNoSignalImage(int mode, QString path) = 0;
    virtual int getAllParameter() = 0;
    virtual int setAllParameter(int mode) = 0;
    virtual int getUnitBoxSamePara() = 0;
    virtual int setUnitBoxSamePara(int mode) = 0;
    virtual int setSendCardAddr(int card, int address) = 0;
    virtual void loadUnitBoxParaFromFile(QString path) = 0;
    virtual PlayWinMode getPlayWinMode() = 0;
    // A default-made record has type 0, which makes the print area the picture source; only 1 and
    // 2 choose the desktop rectangle or the player's frame block.
    virtual void setPlayWinMode(PlayWinMode mode) = 0;
    virtual void initUnitBoxPara() = 0;
    virtual void LoadFromFile(QXmlStreamReader* reader) = 0;
    virtual void SaveToFile(QXmlStreamWriter* writer) = 0;
    virtual void loadclear() = 0;
    virtual UnitBoxPara* getCurrentUnitboxPara() = 0;
    virtual void setCurrentUnitboxPara(UnitBoxPara* record, SendSelectMode mode) = 0;
    virtual void setBackupUnitBoxPara(UnitBoxPara* record) = 0;
    virtual bool checkCommunicationStatus() = 0;
    virtual void setParaSettingTestState(int step, int line, int dot) = 0;
    virtual void setParaSettingTestBColor(QColor color) = 0;
    virtual void setParaSettingTestPara(ParSettingParam param) = 0;
    virtual void setSendCardParameter() = 0;
    // Takes the caller's own list by reference and returns nothing, so the lines can come back
    // only through that list.
    virtual void getLoadConfigInfo(QList<QString>& lines) = 0;
    virtual void findRecvCard(int mode) = 0;
    virtual int firmwareUpdate(QString path) = 0;
    virtual int SetRowPythonTable(QList<QPoint>* points, int width, int height) = 0;
    virtual void setPortDataGroup(QString groups) = 0;
    virtual int setBasicScreenParameters() = 0;
    virtual void setRecvCardPosition() = 0;
    virtual void setCustomUnitBoxPara(bool custom, QList<QPoint> points) = 0;
    virtual void readScreenParaBack(uchar what) = 0;
    virtual scanPoint_para* getUnitBoxPapr() = 0;
    virtual uint calu_max_para(uint a, uint b, uint c, uint d, uint e, uint f, uint g) = 0;

protected:
    // Only the manager itself sends frames: every frame builder ends in sendPackage,
    // which hands the frame to the bound transport (-1 without one).
    virtual int sendPackage(const uchar* data, uint length, uchar command, uchar sync, uint extra) = 0;
    // These four have the same signatures as the batch controls of ICommunication. Being
    // protected, they keep the hub from starting or halting a batch behind the manager's back.
    virtual void startSendPkg(int start, int mode) = 0;
    virtual void pauseSending() = 0;
    virtual void resumeSending() = 0;
    virtual void stopSending(int reason) = 0;

    // Being protected turns a delete through a LedScreenBase pointer into a compile error; without
    // a virtual destructor it would otherwise be undefined behaviour.
    ~LedScreenBase() = default;
};
