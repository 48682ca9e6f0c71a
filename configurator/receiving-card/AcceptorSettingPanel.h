#pragma once

#include "AdvancedSetValue.h"
#include "ConnectionMapHost.h"
#include "CustomUnitBoxRecord.h"
#include "SelectedScreenSettingForm.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class CentralHub;
class ClockTimer;
class IClock;
class QLabel;
class QXmlStreamReader;
class QXmlStreamWriter;
class LedScreenBase;
class MutilConnectCSetting;
class SendingBoardSetting;
struct RecvCardPosInoListInSend;
struct SendCardInfo;
struct UnitBoxPara;

// The receiving-card parameter panel: shows the parameters of the receiving cards
// behind the hub's active device manager (the "screen base"), lets the operator
// change them, passes a few changes on at once and gathers all of them into the
// manager's current record before it is saved or sent (setParaFromUI, the one
// place that writes the widgets into the record).
//
// One panel at a time (instance()/destroyInstance()); the hardware setting dialog
// makes it anew each time it opens it. The panel keeps no manager pointer: every
// device call asks the hub for the active manager, and what differs by hardware
// branches on the hub's working mode (0 raw Ethernet, 1 sending cards, 2 player
// boxes, 13 W1 player boxes). GUI thread only. Widgets that other code fills
// (files, records) are kept quiet with blockParaSignals while it does so.
class AcceptorSettingPanel : public QWidget, public ConnectionMapHost {
    Q_OBJECT
public:
    static AcceptorSettingPanel* instance();
    static void destroyInstance();

    // Builds the sending-board page and fixes the panel's height; in every working
    // mode but 13 the page becomes tab 0, in 13 the connection tab goes.
    void initSendingBoardSetting();
    void setParaFromUI();
    // Shows a colour temperature (out-of-range values as 255) without sending it.
    void setColorTemp(int red, int green, int blue);
    void blockParaSignals(bool block);
    void selectScanModeByLineCount(int lines);
    void setAdvancedValue(AdvancedSetValue value) { m_advancedValue = value; }
    void setWarningVisible(bool visible);
    void refreshConnectTables();
    // The connection editor hands the positions of every receiving card over here.
    void updateUnitBoxList(QList<RecvCardPosInoListInSend> list) override;
    // The data-group order gathered into the record's output table: 24 group
    // numbers from 1, separated by single blanks.
    void setDataGroupSwap(bool enabled, const QString& order);

    // Scan modes and scan types.
    void fillScanModeList(int colourType);
    int getScanLineCount() const;
    void fillLineTypeList(int lines);
    // -1 stands for the screen base's stored id.
    void selectLineTypeById(int id);
    void fillClockListW1(int lines, bool selectDefault);
    void setScanFromPara();

    // The W1 grey levels the current clock allows.
    void refreshGrayLevelList();
    // The largest receiving-card width and height of the active position list;
    // without one, the current record's.
    QSize getMaxLoadSize() const;
    // Applies the connection; the standard grid the editor starts with first takes
    // the load size shown (unless custom) as its cells' size, so that the positions
    // agree with it.
    void applyConnection();
    // The field code of the chosen grey mode and grey level (GreyTiming::grayFieldCode).
    quint16 getGrayFieldCode() const;
    // The line height the player boxes use for the chosen scan type.
    uchar getLineHeight() const;
    // The W1 refresh estimate for a grey level value (256 to 4096) at the current
    // clock, load width and line height.
    int getRefreshRateW1(int grey) const;
    // Whether the W1 timing works for a width class and group count at the current
    // clock, grey settings and scan lines.
    bool checkTimingW1(quint16 widthClass, uchar groups) const;

    // Shows a receiving-card record in the widgets; without a record nothing changes.
    void setUIFromPara(const UnitBoxPara* record);
    // One row of the box list per box with a matching W1 receiving card; cell
    // (selectRow, 0) becomes current.
    void setBoxInfoList(int selectRow);

    // Capture-area check of working mode 1: every receiving card inside the area
    // its sending card takes from the computer's screen.
    bool checkResolutionFitsPc();
    // Width check of working mode 13: the load width's class and the line groups
    // must fit the W1 card's timing.
    bool checkW1LoadWidth();
    // Screen parameter files (".kvattr"). A file that cannot be written is left as
    // it was; the reason goes to error.
    bool saveParaFile(const QString& path, QString* error = nullptr);
    // Tells the operator that the file could not be written, and why.
    void sayNotWritten(const QString& path, const QString& error);
    // readArgument lets the element of older files be read. A missing file changes
    // nothing; so does one that cannot be read, which is told at once, and one that
    // is no parameters file, whose reason goes to error (and the log): false then.
    bool loadParaFile(const QString& path, bool readArgument, QString* error = nullptr);
    // The current player box's connection file in dir (ending with a separator);
    // nothing without a usable player-box identifier.
    void savePlayerBoxConnect(const QString& dir);
    void loadPlayerBoxConnect(const QString& dir);
    // LED.kvattr, the player-box files, the copy at the arrangement path and the
    // hub's configuration. An LED.kvattr that cannot be written is told.
    void saveAllParameters();
    // Where the player wants its copy of the parameter file: a folder (ending with a
    // separator) or a ".kvattr" file; empty keeps the data root.
    void setArrangementPath(const QString& path) { m_arrangementPath = path; }
    // 0 nothing, 1 parameters sent but not stored in the cards, 2 stored.
    int lastSendKind() const { return m_lastSendKind; }
    // The clock of the click marking on "Serial rate" and "Luminance grade" (the
    // machine's by default); not owned.
    void setClock(const IClock& clock);
    // Null until the first counted press.
    ClockTimer* clickTimer() const { return m_clickTimer; }

    const SelectedScreenSettingForm& form() const { return ui; }
    AdvancedSetValue advancedValue() const { return m_advancedValue; }
    int clockIndex() const { return m_clockIndex; }
    // The W1 identifier of the record last shown in working mode 13.
    QString recvIdW1() const { return m_recvIdW1; }
    CustomUnitBoxRecord& customUnitBox() { return m_customUnitBox; }
    MutilConnectCSetting* connectSetting() const { return m_connectSetting; }

signals:
    void SelScreenclose();
    void signalSelectItem(int row);
    void stopCheckConnect();
    // The raw-Ethernet manager's print area may have changed (a send in working mode
    // 0, or the connection map on a tab change); the controller reloads the hardware
    // dialog's fields from it.
    void printAreaChanged();

public slots:
    void slotCurrectTabChange(int index);
    void slotScreenTypeChange(int id);
    void slotLoadSizeChange();
    int slotLoadSizeChange(int mode);
    void displayCoordinate(bool state) override;
    void setScanModel(int id);
    void lineTypeComboxChanged(int index);
    void changeVirtualScreen(bool checked);
    // Nothing triggers slotClose, get138ParaFromUI, slotScreenResolutionInputChanged,
    // slotSetRecvSize and justTest; they do nothing (get138ParaFromUI returns its argument).
    void slotClose() {}
    void slotHueChange();
    void slotHueRGBValueChanged(int value);
    void slotSerialRateChanged(int index);
    void slotGrayLevelChanged(int index);
    void slotGrayModeChanged(int index);
    void slotRefreshChanged(int index);
    void slotHBlankComboModified(int index);
    void lineComboxChanged(int index);
    void DataReverseChanged(int index);
    void OEPolarityChanged(int index);
    void needAwokeToSave();
    int get138IndexFromPara(int value);
    int get138ParaFromUI(int value) { return value; }
    void slotScreenResolutionInputChanged(int) {}
    void slotSetRecvSize(int) {}
    void slotRecvSizeEditFilnish(int val);
    void slotBoxListSelect();
    void slotSendParaOKW1();
    // "SendToHW": checks, then sends the current record to the receiving cards.
    void sendParameter();
    // "SaveToHW": checks, then has the receiving cards store their parameters;
    // true when it saved all parameters too (raw Ethernet, sending cards).
    bool sendSettingToAcceptor();
    // "Para readback": asks which sending card to read from and starts the read-back.
    void screenParaReadback();
    // Shows a finished read-back.
    void loadReadbackPara();
    // A read-back given up on a card that stopped answering: the operator is told.
    void readbackFailed();
    void justTest() {}
    // "LoadFromFile" and "SaveToFile": a file the operator chooses, device part included.
    void loadFrom();
    void saveTo();
    void loadArgumentFromFile(QXmlStreamReader* reader, bool applyColour);
    // Brightness, gamma and colour order go to the cards at once.
    void lightLevelSliderValueChanged(int value);
    void gammaSliderValueChanged(int value);
    void ColorChanged();
    void isCustomWidthHeight(bool isCheck);
    // "SendToHW": the operator chooses what to send and to which cards.
    void openSendParaDlg();
    // The data-group dialog's order, sent at once through the send dialog.
    void sendDataGroupSwap(QString order);
    // The advanced driver timing of the current record.
    void openAdvancedSetup();
    void openCustomUnitBoxDlg();
    void openDataGroupSwapSetup();
    // The set-up wizards; the quick one needs receiving cards.
    void openIntelligentSettingGuidePanel();
    void openQuicklySettingGuidePanel();
    // Ends the click marking: both labels black, the counts back to 0.
    void checkMouseClick();

protected:
    // Follows the focus of "SendToHW" and counts presses on the two marked labels;
    // consumes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Parameters sent but not stored in the cards: asks whether to store them first.
    void closeEvent(QCloseEvent* event) override;
    // Key presses, Escape too, stop here.
    void keyPressEvent(QKeyEvent* event) override;
    // A new language retranslates the form and shows the figures again.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    explicit AcceptorSettingPanel(QWidget* parent = nullptr);
    ~AcceptorSettingPanel() override;

    void initWidgets();
    void fillLists(int workingMode);
    void initSliders();
    void initModeLayout(int workingMode);
    void initDefaults();
    void initConnections();

    LedScreenBase* screenBase() const;
    int workingMode() const;
    bool isW1Guarded() const;
    // While a card firmware update runs: told, and a slider or list that asked goes back.
    bool refusedWhileFirmwareUpdates();
    // The same for "SaveToHW", where it would reach the cards.
    bool storeRefusedWhileFirmwareUpdates();
    void showWarning();
    void showColourPercents();
    // The figures beside the brightness and gamma sliders, as they move.
    void showBrightness(int value);
    // A brightness some card did not take: the slider goes back to what they hold.
    void showHeldBrightness(int value);
    void showGamma(int value);
    // The title of the sending-board tab, in the current language.
    QString sendingBoardTitle() const;
    void applyClockListW1(int lines, bool selectDefault);
    void writeColours(UnitBoxPara& record) const;
    // The W1 clock list index, one on at 1/32 scan where the list lacks its first clock.
    int w1ClockIndex() const;
    int gatheredClockCode() const;
    struct ShownColours {
        int red;
        int green;
        int blue;
        int virtualColours[4];
    };
    ShownColours shownColours(const UnitBoxPara& record) const;
    void fillGrayModes(bool photoRefresh);
    void showRefreshModes(const UnitBoxPara& record);
    void showLevels(const UnitBoxPara& record);
    void showScanAndClock(const UnitBoxPara& record);
    void showColourOrder(const UnitBoxPara& record, const ShownColours& colours);
    void showCustomLoadSize();
    QStringList boxRowTexts(const SendCardInfo& box, const QString& id, const QList<UnitBoxPara*>& cards) const;
    void writeClockWindow(UnitBoxPara& record);
    static void writeStrobeTiming(UnitBoxPara& record);
    void writeOutputTable(UnitBoxPara& record) const;
    bool hasW1Cards() const;
    void showW1WidthRefused();
    void prepareRecordToSend();
    bool refreshHighEnough();
    void hideWarningUnlessFailed(int result);
    QStringList sendCardAddresses() const;
    void sendChosenGroup(int kind);
    // The page's settings to the listed sending cards the send did not choose, last:
    // one of them that does not answer cannot keep anything from the chosen one.
    void sendToOtherListedCards();
    void fixGreyAndRefresh();
    // The refreshValue of the chosen refresh mode.
    int chosenRefreshValue() const;
    QString portDataGroupText() const;
    void runGuide(int guideKind);
    void countClick(QLabel* label, int& count);

    // The element's text as a decimal number; 0 when it is none.
    static int readNumber(QXmlStreamReader& xml);
    void writeConnection(QXmlStreamWriter& xml) const;
    void writeParameterDocument(QXmlStreamWriter& xml);
    void readParameterElement(QXmlStreamReader& xml, bool readArgument);
    void readCustomUnitBox(QXmlStreamReader& xml);
    void readCustomLoadSize(QXmlStreamReader& xml);
    void readScanPointBlock(QXmlStreamReader& xml);
    void readShutDownState(QXmlStreamReader& xml);
    void readDevicePart(QXmlStreamReader& xml);
    QString fileDialogFolder() const;
    QString playerBoxConnectFile(const QString& dir) const;
    void savePlayerBoxFiles();
    QString arrangementPath() const;
    void copyToArrangementPath(const QString& parameterPath) const;
    // What an "Argument" element sets once it has been read whole.
    struct ArgumentLateValues {
        int red = 255;
        int green = 255;
        int blue = 255;
        // The W1 clock code: the same element's scan mode rebuilds the clock list.
        std::optional<int> w1ClockCode;
    };
    void readParameterSetting(QXmlStreamReader& xml, ArgumentLateValues& late);
    void readInformationCue(QXmlStreamReader& xml);
    void readShownWithoutMonitor(QXmlStreamReader& xml);
    void readOthers(QXmlStreamReader& xml);

    // The panel at its form's size, grown to what its pages and groups need, within
    // the desktop's available area; the form scrolls where the panel is smaller.
    // Until the panel first shows: after, it keeps its size.
    void fitToDesktop();

    static constexpr int kPanelWidth = 992;
    static constexpr int kPanelHeight = 648;
    // hBlank counts in steps of 25 per item of the blanking list.
    static constexpr int kBlankingStep = 25;
    // A record's refreshValue for the photo refresh modes; "Normal" stores 1.
    static constexpr int kPhotoRefreshValue = 8;
    static AcceptorSettingPanel* s_instance;

    SelectedScreenSettingForm ui;

    CentralHub* m_hub;
    SendingBoardSetting* m_sendingBoardPage = nullptr;
    QWidget* m_formHost = nullptr;
    bool m_sizeSettled = false;
    MutilConnectCSetting* m_connectSetting = nullptr;
    AdvancedSetValue m_advancedValue;
    bool m_dataGroupSwapEnable = false;
    QString m_dataGrpArry;
    // An order handed in by sendDataGroupSwap waits for the send dialog.
    bool m_dataGroupSwapPending = false;
    QString m_dataGroupOrder;
    CustomUnitBoxRecord m_customUnitBox;
    bool m_isCustomLoadSize = false;
    // After a read-back or a loaded device part the load size is the record's,
    // until the operator edits the connection or the custom size.
    bool m_loadSizeFromRecord = false;
    // The custom load size a parameter file brought.
    int m_loadWidth = 128;
    int m_loadHeight = 128;
    int m_clockIndex = -1;
    QString m_recvIdW1;
    int m_lastSendKind = 0;
    int m_readbackKind = 0;
    QString m_lastDirectory;
    QString m_arrangementPath;
    // One-shot: the next file written or read carries the device part.
    bool m_saveDevicePart = false;
    bool m_loadDevicePart = false;
    const IClock* m_clock;
    ClockTimer* m_clickTimer = nullptr;
    int m_clickCountE = 0;
    int m_clickCountC = 0;
};
