#pragma once

#include "BackupState.h"
#include "HelpViewer.h"
#include "HotkeyPlayInfo.h"
#include "ItemType.h"
#include "MonitorInfo.h"
#include "PlayModes.h"
#include "PlayTimeCounter.h"
#include "InsertedFileList.h"
#include "ScreenArrangement.h"
#include "ScreenData.h"
#include "LedScreenInfo.h"
#include "QtDialogs.h"
#include "SystemClock.h"
#include "TimedActChoice.h"
#include "playback/UIControlPanel.h"
#include "system/LedSystem.h"
#include "topMainWidgetForm.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRegularExpression>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QLocale>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Act;
class ActContent;
class BackgroundMusicLink;
class BackupTimer;
class CheckerLink;
class ColorLedScreen;
class ClockTimer;
class ConfiguratorLink;
class controlEditWidget;
class controlPlayWidget;
class DaemonLink;
class DisplayDevice;
class DisplayDeviceManager;
class DisplayRefreshSetting;
class DisplayScreenWidget;
class DlgHotkeysAwoke;
class DlgScoreManager;
class DriveWatch;
class Externaldisk;
class GlobalPlayerWidget;
class HubScoreBoardHost;
class IDriveList;
class PeriodicBackup;
class PlayerBkPro;
class RecordMediaWidget;
class IAssistantScreens;
class IBackgroundMusic;
class IEditorCommands;
class InsertFileDialog;
class IScreenHost;
class MainWindowScreenHost;
class IP7Bar;
class IPlayBar;
class IRecordWindow;
class MainWindowMenuHost;
class Material;
class P7ControlPlayWidget;
class MaterialSpots;
class menuWidget;
class Notice;
class NoticeSettingWidget;
class PlayLogWidget;
class PlayPPTWidget;
class PPTPlayer;
class ProjectState;
class QMenu;
class QProcess;
class QTranslator;
class ScreenSettingDialog;
class StartSettingPanel;
class SubScreenManagement;
class TempletActFile;
class TimingCommandWidget;
struct LEDGlobalData;
struct LEDScreenData;
struct NotifyData;
struct WindowData;

namespace hotkeys {
class IHotkeyBackend;
}

// The player's main window, one per process, reached everywhere through instance().
// It holds the program model root, the screens and their views, and builds the
// frame the menu, the play bars and the program editor sit in; it switches the
// language and the theme, minimises, answers the tray icon and closes the player.
class topMainWidget : public QWidget, public UIControlPanel {
    Q_OBJECT
public:
    // Interface languages, as the configuration files store them.
    enum CFG_SYSTEM_UI_LANGUAGE { English = 0, Chinese = 1, TraditionalChinese = 2 };
    // Themes 0 to 4; any other number has no style sheet.
    using SYSTEM_THEME_TYPE = int;

    // Made on first use.
    static topMainWidget* instance();
    // The main window when it exists; never makes one.
    static topMainWidget* existingInstance();
    // Deletes the main window (its destructor shuts the hub down); the next
    // instance() makes a new one.
    static void releaseInstance();

    // The global hot keys, each connected to its slot; made once by the entry point.
    // A key another program holds does nothing. Without a backend: the window system's.
    void registerGlobalHotkeys();
    void registerGlobalHotkeys(hotkeys::IHotkeyBackend& backend);
    // Null until first shown.
    DlgHotkeysAwoke* hotkeyPopup() const { return m_hotkeyPopup.get(); }
    // The act the last Ctrl+Up or Ctrl+Down stepped; none before.
    Act* steppedAct() const { return m_steppedAct; }
    // The two play bars in the play area: the classic one kept hidden, the P7 one shown.
    controlPlayWidget* classicPlayBar() const { return m_classicBar; }
    P7ControlPlayWidget* p7PlayBar() const { return m_p7ControlBar; }

    // The tray icon with its menu; made once by the entry point.
    void buildTrayIcon();
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }

    // Where the close paths and the menu's project commands ask their questions;
    // Qt's message boxes until set.
    void setDialogs(dialogs::IDialogs& dialogs);
    dialogs::IDialogs& dialogs() { return *m_dialogs; }
    // The open project: the menu's own unless set otherwise.
    void setProjectState(ProjectState* state) { m_projectState = state; }
    ProjectState* projectState() const { return m_projectState; }
    // Closes Soft Settings, which saves them, stops all screens and saves the
    // project when something asks to be saved: silently, or after asking; then the
    // settings. A failed save of the project
    // is said unless silent; with offerToStay (the operator's own exit) it asks
    // whether to exit unsaved, and false means the user stays: the project stays
    // unsaved, the screens play on and nothing else is saved or sent; an exit
    // ordered while it asked ends all the same.
    bool saveBeforeExit(bool silent, bool offerToStay = false);
    // The display is gone and the program ends at once: what saveBeforeExit does
    // that needs no window, the project saved silently when something asks to be
    // saved, the settings saved and the exit told to the configuration program and
    // the daemon.
    void saveWithoutDisplay();

    // Commands to the configuration program; lost while it is not connected.
    // All but the power and brightness commands start it again when it has gone.
    void sendScreenSize(quint16 width, quint16 height);
    void sendLanguage(int id);
    void sendOpenUI(quint16 value);
    void sendDevicePower(quint16 value);
    void sendBrightness(quint16 value);
    // Whether the player publishes frames for the raw-Ethernet screens (2) or not
    // (0), with the current view's geometry; only while the working mode is 0.
    void sendPlayModeGeometry(quint16 mode);
    // Reads (or, when missing, writes) the start-settings file and links to the daemon.
    void linkDaemonWithStartSettings();
    // The start-settings file into and from the live record.
    void loadStartSettings(const QString& path);
    void saveStartSettings(const QString& path);
    // "startcfg.kvsetting" in the data folder.
    QString startSettingsPath() const;
    // Keeps the screens above other windows, or not, and saves the start settings.
    void setScreenTopMost(bool on);
    bool screensTopMost() const { return m_screensTopMost; }
    // The panel of the last opening; null before the first.
    StartSettingPanel* startSettingPanel() const { return m_startSettingPanel; }
    ConfiguratorLink* configuratorLink() const { return m_configuratorLink; }
    DaemonLink* daemonLink() const { return m_daemonLink; }
    int workingMode() const { return m_workingMode; }
    QString versionText() const { return m_versionText; }

    int languageId() const { return m_languageId; }
    QString languageCode() const { return m_languageCode; }
    // The name of a new screen of this number: "LED" and the number.
    QString numberedScreenName(int number) const;
    QString defaultScreenName() const { return numberedScreenName(1); }
    // A name the player gives a screen: its word for one (tr("LED") in some
    // language) followed by a number or none, the number captured.
    static QRegularExpression givenScreenName(const QString& word);
    LEDGlobalData& startSettings();
    bool isClosing() const { return m_closing; }

    // Replaces the program model root (tests) and tells the pane (signalInitLedSystem).
    void attachLedSystem(DisplayDeviceManager* system);
    DisplayDeviceManager* deviceManager() const { return m_deviceManager; }
    controlEditWidget* editWidget() const { return m_editWidget; }

    DisplayDevice* currentDevice() const { return m_currentDevice; }
    DisplayScreenWidget* currentScreenWidget() const { return m_currentScreenView; }
    // One view per screen, in screen order.
    QList<DisplayScreenWidget*>* screenWidgetList() { return &m_screenViews; }
    // The screens as last taken from the model, in screen order.
    const QList<DisplayDevice*>& deviceList() const { return m_deviceList; }

    // What the screen views, the output window and the screen dialogs ask of the main window.
    IScreenHost& screenHost();
    // Rebuilds the screen list from the model; an index within it is chosen in the pane.
    void selectScreenByIndex(int index);
    // The screen with this uid; the current screen when none has it, null for an empty uid.
    DisplayDevice* selectDeviceByUid(const QString& uid);
    // The screen becomes current, also for copy and paste.
    void setCurrentDevice(DisplayDevice* device);
    // Makes the view current and, when the index is a screen, that screen too: the
    // pane's combo, clipboard and tree follow.
    void selectScreen(DisplayScreenWidget* view, int index);
    // As selectScreen, and the view marks the current windows.
    void selectScreenAndWindow(DisplayScreenWidget* view, int index, bool highlight);
    // Every screen's number, in screen order, taken afresh from the model.
    QStringList screenIdList();
    // Removes every screen from the model and deletes every view.
    void removeAllScreens();
    // A view for a screen the model made (a program was loaded); 0.
    int createScreenView(DisplayDevice* device);
    // A new screen and its view, at the rectangle of screen or, without one, at the
    // container's corner; with a program path, placed by the "led.kvcfg" beside it.
    void createScreen(const QString& path, ColorLedScreen* screen);
    void prepareScreens(const QString& path, ColorLedScreen* first);
    // Makes the first screen(s) and selects the last one; unless keepList, the
    // screens take their rectangles from list.
    void initScreens(bool keepList, const QString& path, QList<ColorLedScreen*>* list, ColorLedScreen* first);
    // The menu's "New Project": one screen of the first one's size.
    void resetScreensForNewProject();
    // The menu's "Open": the screens follow the screen configuration.
    void reloadScreens();
    // The current screen's window with this rectangle (right and bottom inclusive)
    // becomes the editor's current window, selected on the current view.
    void selectWindowByRect(int left, int top, int right, int bottom);
    // The screen configuration's signals to the main window; once.
    void connectScreenConfiguration();
    // Starts the LED system: the start-up program, the screens, their views and the
    // screen configuration in line, the assistants, play and the start settings. Once.
    void initLedSystem();
    bool systemStarted() const { return m_systemStarted; }
    int startupLoadResult() const { return m_startupLoadResult; }
    // Null until the periodic backup is first armed.
    BackupTimer* backupTimer() const { return m_backupTimer; }
    // Shows the main window normally, above the others.
    void showMainPanel();
    // Window areas of the editor: the window fills its screen, or takes its own size back.
    void maxWinArea(WindowData* window);
    void restoreWinArea(WindowData* window);
    // Every screen takes its window's rectangle again.
    void updateAllWindowRects();
    // The editor's screen choice, an open screen settings dialog and the editor's
    // selections follow the model's screens.
    void refreshScreenLists();
    // Arranges the views in the output window for the multi-screen mode; one record per view.
    QList<ScreenData> arrangeScreens(MutilScreenProcess mode);
    // Fits the output window around the views, placed at the first screen's start.
    void fitContainerToViews(const QList<DisplayScreenWidget*>& views);
    QPoint containerOrigin() const { return m_containerOrigin; }
    // The output window when it is the global player window; null otherwise.
    GlobalPlayerWidget* globalPlayerWidget() const;
    // Its background picture path; empty without it.
    QString globalPlayerBackPixPath() const;
    // The view with this id, and its screen, take the name or the rectangle; an unknown id changes nothing.
    void setScreenName(const QString& uid, const QString& name);
    // Screens, views and screen-configuration entries still named by the player in
    // one language (the prefix followed by a number) take the name of another.
    void renameDefaultScreens(const QString& previousPrefix, const QString& prefix);
    void setScreenGeometry(const QString& uid, const QRect& rect);
    // The size of the view with this number (0: the first view); 0 without one.
    int screenWidth(int number) const;
    int screenHeight(int number) const;
    // Every screen and view may be dragged, or none.
    void setScreensDraggable(bool draggable);
    bool screensDraggable() const { return m_screensDraggable; }
    // Stops every screen.
    void allScreenStop(bool fromExit);
    // All screens were started together and have not been stopped since.
    bool allScreensPlaying() const;

    // Play control. The parts below are set by their owners; none is needed.
    void setClock(const IClock& clock);
    void setMusicPlayer(IBackgroundMusic* player) { m_musicPlayer = player; }
    void setPlayBar(IPlayBar* bar) { m_playBar = bar; }
    void setP7Bar(IP7Bar* bar) { m_p7Bar = bar; }
    void setRecordWindow(IRecordWindow* window) { m_recordWindow = window; }
    // Null: none.
    void setAssistantScreens(IAssistantScreens* assistants) { m_assistants = assistants; }
    // The window that holds the screen views, and the monitors it found at start.
    void setOutputWindow(QWidget* window, const QList<MonitorInfo>& monitors);
    // The global player window as that window; it lists the views.
    void setGlobalPlayerWidget(GlobalPlayerWidget* window);
    QPoint homePos() const { return m_homePos; }
    void setHomePos(const QPoint& position) { m_homePos = position; }
    // Set once the LED system has started; the play it issues is the start-up play.
    void setSystemStarted(bool started) { m_systemStarted = started; }
    bool isPlaying() const { return m_playing; }
    bool isPreviewing() const { return m_previewing; }
    // The editor's preview: running or not, of an act or of a window.
    void setPreviewState(bool previewing, bool actPreview);
    bool isActPreview() const { return m_actPreview; }
    // The editor's play marks together: its preview, of an act or of a window, and
    // the screens playing the program list.
    void setEditorPlayState(bool previewing, bool actPreview, bool listPlaying);
    // Forgets that the top act's music plays, after the editor removed the top act.
    void clearTopActMark() { m_globalActMusic = false; }
    bool screensHidden() const { return m_screensHidden; }
    // Plays a timed act for each of its windows ahead and makes it the editor's act.
    bool checkTimedAct(Act* act);
    bool currentScreenHasPlayableAct();
    void playActMusic(Act* act);
    void setViewsPlayState(bool playing);
    // The screens play nothing now: their views drop the last picture and show their
    // background picture again.
    void clearScreenPictures();
    bool actMusicPending() const { return m_actMusicPending; }
    ClockTimer* recordPollTimer() const { return m_recordPollTimer; }
    ClockTimer* playTimer() const { return m_playTimer; }
    // Null until the play time first counts.
    ClockTimer* lcdTimer() const { return m_lcdTimer; }
    QString lcdText() const { return m_lcdText; }

    // The program model's calls; any thread.
    void screenCreated(DisplayDevice* screen) override;
    // The act that plays after act, which is over: the next with content, when it is
    // timed only while one of its windows is open (one ahead asks it to play), else
    // none. The program editor selects it, and the next play tick takes its music,
    // on the GUI thread once it gets to it; the asking thread never waits for that.
    Act* chooseNextAct(DisplayDevice* screen, Act* act) override;
    int actPlayStateChanged(Act* act, bool started) override;
    void recordingStopped() override;
    void runTimedCommand(timingtask_data* task) override;
    void playLogNotWritten(const QString& path, const QString& error) override;
    // Configuration files, projects and templates. Paths are of the player's data
    // folder and default project folder unless given.
    void saveLedScreenConfig(const QString& path, const LEDScreenData& data);
    void saveDefaultLedScreenConfig(const LEDScreenData& data);
    // Into the current screen; nothing without one.
    void loadLedScreenConfig(const QString& path);
    // A failure is logged, and said with sayFailure.
    void savePathConfig(const QString& programPath, bool sayFailure = true);
    void loadPathConfig();
    // 0 loaded, -1 the program file could not be loaded, -2 there is none.
    int loadStartupProject();
    QString startupProjectPath() const { return m_startupProjectPath; }
    // False, with the project left unsaved and its path kept, when the file could
    // not be written: a warning box tells it, or only the log when silent;
    // failure, when given, receives the text the box shows.
    bool saveProject(const QString& path, bool silent = false, QString* failure = nullptr);
    // Clears the program, loads the file and plays it; false, with a warning and one
    // empty screen, when it could not be read.
    bool loadProject(const QString& path);
    bool loadTemplet(const QString& path);
    // What saveTemplet writes: the editor's current top act, or (any other value) its current act.
    enum TempletChoice { ActTemplet = 4, TopActTemplet = 39 };
    // False when there is nothing to write or the file could not be written.
    bool saveTemplet(const QString& path, int itemType);
    bool removeDirKeepingAttrFiles(const QString& folder);
    // Makes the screen settings dialog; none is made until one is set.
    void setScreenSettingDialogFactory(std::function<ScreenSettingDialog*()> factory);
    ScreenSettingDialog* screenSettingDialog() const { return m_settingDialog; }
    // The start settings, then the screen layout, into the data folder.
    void saveSettingsAndLayout(bool changed, int screenIndex);
    void refreshEditorAfterResize();

    // Services for the editors and the menu. The editor's commands are set by their
    // owner; without them the commands do nothing.
    void setEditorCommands(IEditorCommands* commands) { m_editorCommands = commands; }
    // The title bar with the menus, made with the frame.
    menuWidget* menu() const { return m_menu; }
    // The assistant screens' settings into their file, when there are assistant screens.
    void saveAssistants();
    // False without an editor.
    bool playFirstAct();
    bool playFirstTempletAct();
    bool checkOfficeInstalled();
    // False for no window, without asking the editor.
    bool hasCameraItem(ActContent* window);
    void setProjectNewest();
    QString projectPath() const;
    // The window editor's remove-item and add-weather buttons and the menu's close button, together.
    void setEditControlsDisabled(bool disabled);
    // Shown or hidden as the operator left them; the assistant screens follow the output window.
    void restoreOutputs();
    // Hands a new multi-line text to the editor; hidden output windows stay hidden.
    void newMultiLineText(const QString& text, const QStringList& lines1, const QStringList& lines2, QRgb colour);
    // The current screen's current act, by name; empty texts without one.
    HotkeyPlayInfo currentActInfo();

    // Recording, USB export and backup of the project. The drives come from the
    // mount table until set; an empty mountTable watches nothing.
    void setDriveList(const IDriveList& drives, const QString& mountTable);
    // The recording window that the record slots and the play start use; none until set.
    void setRecordMediaWidget(RecordMediaWidget* window);
    RecordMediaWidget* makeRecordMediaWidget();
    RecordMediaWidget* recordMediaWidget() const { return m_recordMediaWidget; }
    // The recording window's record type at the last play start: 1 or 2 while recording.
    int recordState() const { return m_recordMode; }
    PlayerBkPro* backupWorker() const { return m_backupWorker.get(); }
    // In the backup thread: saves the project on the GUI thread, then backs it up
    // into the backup folder; nothing, and false, once the player closes.
    bool runPeriodicBackup();
    // Follows the drives for "USBPlay".
    DriveWatch* driveWatch() const { return m_usbPlayWatch; }
    // The save that precedes an export or backup; the menu's Save until set.
    void setDefaultSave(std::function<void()> save) { m_defaultSave = std::move(save); }
    // Asks for the folder of a backup; empty when the operator cancels.
    void setBackupFolderChooser(std::function<QString()> choose) { m_askBackupFolder = std::move(choose); }
    // Told of the "KV_Backup" dialog just before it runs (tests answer it).
    void setUsbDialogShown(std::function<void(Externaldisk*)> shown) { m_usbDialogShown = std::move(shown); }

signals:
    void playStatusChanged(PlayStatus status);
    void signalShowHotkeysAwoke();
    void updataLCDTime(QString text);
    void resetProject(QString pth);
    void activeActMusic(Act* act);
    void stopMusicPlay(Act* act);
    void signalScreenStopRecord();
    // A timed command from the command timer's thread, handed to the GUI thread.
    void timedCommandDue(int type, int value, QString path);
    // A play log write that failed on the engine's thread, handed to the GUI thread.
    void playLogWriteFailed(QString path, QString error);
    // A video material's progress from its player's thread, handed to the GUI thread.
    void videoProgressArrived(int timeMs, Material* material);
    void signalInitLedSystem();
    void signalOpenSendToUSB(int value);
    void checkSendMode();
    void changeSaveFlag(bool saved);
    void signalPlaySinglePath(QString path);
    // Local files dropped onto the hub, in order, for the program editor to add to its current window.
    void filesDropped(const QStringList& paths);
    void changeAssistantMainLEDCount();
    // Stops the periodic backup's timer.
    void signalStopBackupThread();
    // The views' rectangles after an arrangement, in view order.
    void resendScreenList(QList<ScreenData> list);
    // The screen manager changed; declared for the screen windows, not emitted.
    void signalSetLedScreenManager();

public slots:
    // The global hot keys.
    void toggleF12Visibility();
    void toggleUpVisibility();
    void toggleDownVisibility();
    void togglePgUpVisibility();
    void togglePgDwnVisibility();
    void togglePauseVisibility();
    void toggleCtr1Visibility();
    void toggleCtr2Visibility();
    void toggleCtr3Visibility();
    void toggleCtr4Visibility();
    void toggleCtr5Visibility();
    void toggleCtr6Visibility();
    void toggleCtr7Visibility();
    void toggleCtr8Visibility();
    void toggleCtr9Visibility();
    void toggleCtrF1Visibility();
    void toggleCtrF2Visibility();
    void toggleCtrF3Visibility();
    void toggleCtrF4Visibility();
    void toggleCtrF5Visibility();
    void toggleCtrF6Visibility();
    void toggleCtrF7Visibility();
    void toggleCtrF8Visibility();
    void slotShowHotkeysAwoke();
    void soltPlayerMinimize();
    void soltEditPlayerMinimize();
    void slotPlayerClose();
    void slotChangeTheme(SYSTEM_THEME_TYPE theme);
    void changeLanguage(CFG_SYSTEM_UI_LANGUAGE id);
    void updateF5();
    void trayiconActivated(QSystemTrayIcon::ActivationReason reason);
    void sendOpenUIToCalibrex1();
    void sendOpenUIToCalibrex2();
    void sendOpenUIToCalibrex4();
    void startToolsCheck();
    // Opens the start settings on the live record, read again from the file first.
    void openSoftSettingPanel();
    // Applies the start settings the panel has just written into the live record.
    void slotReciveStruct();
    // Starts the companion program "Steerwell" as a child, replacing an earlier one.
    void startRemote();
    // Opens the manual in the help viewer, ending an earlier viewer first.
    void slotOpenUsingFile();
    void allScreenPlay();
    void allScreenStop() { allScreenStop(false); }
    void allScreenPause();
    void allScreenContinue();
    void pauseAllActs();
    void continueAllActs();
    void playCurrentScreen();
    void stopCurrentScreen();
    void playNextAct();
    void playPrevAct();
    void allScreenVisible();
    void hideAllScreen();
    void slotChangePlayMode(PLAYER_PLAY_MODE mode);
    void slotRemoveAll();
    // Plays another project file in place of the open one.
    void resetProjectPlay(const QString& path);
    void slotCheckSendMode();
    void slotPlayMusic(Act* cur);
    void stopMusic(Act* act);
    void updateLCDTime();
    void startTimer();
    void stopTimer();
    void freezeFrameTimer(QString tstr);
    // Saves the whole program as the default project, where the configuration program looks.
    void defaultSaveForAttrs();
    void saveScreenGermotrylist(const QString& fileName);
    void loadScreenGermotrylist(const QString& fileName);
    void slotScreenSetting();
    void slotRestoreScreenList();
    void slotSetNeedsBackup(bool saved);
    void slotHardwareSettingFinished();
    // Editing commands, passed on to the editor unchanged.
    void insertAct();
    void insertWindow();
    void insertSimpleTextWindow();
    void insertColoredTextWindow();
    void insertTopAct();
    void insertTopWindow();
    void insertTopSimpleTextWindow();
    void insertTopColoredTextWindow();
    void insertSimpleText();
    void insertDynamicText();
    void insertMultipleLineText();
    void insertImage();
    void insertVideo();
    void insertFlash();
    void insertGif();
    void insertClock();
    void insertTiming();
    void insertWeather();
    void insertCamera();
    void insertDesktop();
    void insertWord();
    void insertTable();
    void insertPPt();
    void insertExcel();
    // The output window's menu: stops all screens, then adds an act or window of the kind.
    void fromScreenMenuGlobalStop(ItemType kind);

    void slotOpenRecordSetting();
    void pauseRecord(int v);
    void slotPauseRecord();
    void slotContinueRecord();
    void stopRecord();
    void recordAutoBeStopped();
    void slotOpenSendToUSB(int value);
    void slotExportProjectToUSB();
    void slotBackupProject();
    void slotCallbackUSBPlayer(BACKUP_STATE state);
    // Backup progress of the player itself; nothing answers it.
    void slotCallbackPlayer(BACKUP_STATE) {}
    // The menu's stopLEDTimer(); there is no such timer to stop.
    void slotStopLEDTimer() {}

    // Inserted content, notices, the PowerPoint window, the score board and music control.
    void slotInsertGlobalFile();
    void slotStartInsertPlayFile();
    void slotStopInsertPlayFile();
    void slotSpotsItemPlay(QString path);
    void slotNewNoticeDlg();
    void slotPlayNotify();
    void slotStopNotify();
    void NotifyWindowDataChanged(NotifyData* data);
    void NotifyWindowPositionChanged(NotifyData* data);
    void insertTempPPt();
    void slotStopTempPPT();
    void CreateSportScore();
    void slotPauseMusic();
    void slotContinueMusic();
    // Background pictures and the tool windows of the menu.
    void changeScreenBackPixmap();
    void backPixChanged(int index, QString path, bool hide);
    void slotCurrentCenterPixChanged(int index);
    void ScreenBackPixChanged(QString path);
    void slotOpenDisplayRefreshSetting();
    void slotOpenPlayLogWidget();
    void slotOpenTimingCommandSetting();
    // Hides the screens while the configuration program shows test kind 0 to 5 on them.
    void openScreenDisplayTest(int kind);
    void slotMutilScreenGroup(MutilScreenProcess mode);
    // New rectangles for the existing views, handed on to the current screen's acts;
    // nothing unless there is one per view.
    void resizeWindowSize(QList<ColorLedScreen*>* list);
    // Fits the output window to the rectangles.
    void calculateScreenPosition(QList<ColorLedScreen*>* list);
    void slotScreenMoveStateChanged(bool draggable);
    void slotSetScreenCanMovedFlag();
    void slotSetGrabContainerGeometry();
    void slotGlobalContainerSizeChanged(QRect rect);
    // The global player window takes its stay-on-top state again.
    void slotGlobalContainerRaise();
    // Makes the screens match count and the rectangles of list.
    void modifyScreens(int count, QList<ColorLedScreen*>* list);
    // In the backup thread: the next period.
    void backupTimeout();
    void settingMutilLEDAction();
    void slotOpenSubScreenSetting();

public:
    // Made on first use otherwise; tests give their own.
    void setInsertSpots(MaterialSpots* spots) { m_spots = spots; }
    void setNotice(Notice* notice) { m_notice = notice; }
    InsertedFileList& insertedFiles() { return m_insertedFiles; }
    int insertScreen() const { return m_insertScreen; }
    NoticeSettingWidget* noticeDialog() const { return m_noticeDialog; }
    // Shows one inserted file of a kind on the screen number (-1 all), attaching the screens first when asked.
    void showInsertedFile(int type, const QString& path, int screen, bool attach);
    // The screens' names, in order.
    QStringList screenNameList();
    // The output window, the current screen view on top, and the assistant screens shown.
    void showAllScreen();
    // Puts a top-level widget right of the output window, within the primary screen.
    void placeBesideContainer(QWidget* widget);
    // Where the widget goes beside the container on a desktop of that size; its own place when it does not fit.
    static QPoint besideContainer(const QRect& container, const QSize& widget, const QSize& desktop, const QPoint& own);
    PlayLogWidget* playLogWidget() const { return m_playLogWidget; }
    TimingCommandWidget* timingCommandWidget() const { return m_timingCommandWidget; }
    // Saves without asking, tells the configuration program and the daemon, and
    // ends the event loop: the daemon's exit order, and a quit signal.
    void saveAndExit();

protected:
    void changeEvent(QEvent* event) override;
    // The hub has no system frame: it moves when dragged, and takes dropped files.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Whether the output windows are hidden, as the main window comes up.
    void showEvent(QShowEvent* event) override;

private:
    topMainWidget();
    ~topMainWidget() override;

    void initFrame();
    void initPanels();
    void startConfigurator();
    void createLinks();
    // Whole records from the configuration program's connection.
    void handleConfiguratorRecord(const QByteArray& record);
    void sendToConfigurator(const QByteArray& record);
    // Quit to the configuration program, normal end to the daemon.
    void sendExitRecords();
    // Loads the file into the translator (none: nothing) and installs it.
    static void installTranslation(QTranslator* translator, const QString& file);
    void retranslateTitle();
    enum class CloseAnswer { Stay, ExitWithoutSaving, SaveAndExit };
    // Asks whether to exit, offering to save first when the project has changes.
    CloseAnswer askToClose();
    // The close command's save: the assistant screens' layout too.
    void saveAssistantsAndExit();
    void exitNow();
    // The model's screens, in order; with a source, each screen first takes the
    // rectangle of the entry at its number - 1.
    void rebuildDeviceList(const QList<ColorLedScreen*>* source = nullptr);
    DisplayScreenWidget* newScreenView();
    // Shows the container, above other windows when the screens stay on top.
    void showContainer();
    void giveViewsToContainer();
    // "led.kvcfg" in the folder of path, when there is one, into the current screen;
    // the container moves to the screen's container position.
    void loadScreenConfigBeside(const QString& path);
    // loadScreenGermotrylist; the layout's program path becomes the project's only when asked.
    void readScreenLayout(const QString& fileName, bool takeProgramPath);
    void removeScreensFrom(int count, QList<ColorLedScreen*>* list);
    // The inserted content and the PowerPoint show give the screen back; then it leaves the model.
    void removeScreenFromModel(DisplayDevice* screen);
    void addScreensUpTo(int count, QList<ColorLedScreen*>* list);
    void renewScreens(QList<ColorLedScreen*>* list);
    void nameViewsAndFitContainer(const QList<ColorLedScreen*>& list);
    void refillScreenSettingDialog();
    void showViewsAtStart();
    void applyStartLayout();
    void armBackupTimer();
    // The interval the backup thread re-arms with: taken from the start settings on
    // the GUI thread, which alone writes them.
    void takeBackupInterval();
    int backupIntervalMs() const { return m_backupIntervalMs; }
    // The blank pointer while hideMouse is on, the arrow otherwise, for the whole application.
    void applyMouseCursor();
    void stopRemote();
    // Binds the screen manager to its engine before the first program load.
    void bindScreenManager();
    void warnLoadFailed(const QString& text);
    // A loaded project is the one to save: its path, with no changes yet.
    void takeLoadedProject(const QString& path);
    // The recording window takes the system configuration's recording settings.
    void giveRecordSettings();
    void showReadError(const QString& path, const QString& error);
    void showWriteError(const QString& path, const QString& error);
    // The screen configuration's rectangles become one per screen, under the screens' names.
    void refillScreenConfiguration();
    // The name the screen goes by everywhere: its own, or its numbered name when it has none.
    QString nameOf(const DisplayDevice& screen) const;
    // The view and the screen at this index take the name.
    void nameScreenAt(int index, const QString& name);
    // The start's screens: from the screen configuration when the program has none,
    // else the configuration from the program's screens.
    void makeScreensFromConfiguration();
    void takeScreensOfProgram();
    // The screen layout saved for the start-up program after the program was: its
    // screens take the layout's places and sizes.
    void takeNewerScreenLayout();
    // The container's place, the first screen's start, is where the output comes back to.
    void takeContainerOrigin(const QPoint& origin);
    // Writes the whole program; a failure is logged and returns false.
    bool writeProgram(const QString& path, QString* error = nullptr);
    // The project's own file when it has one, else the default project; a program
    // that belongs to no file only where the user chooses (not silent). A failure is
    // said unless silent; with offerToStay the user is asked whether to exit
    // unsaved, and false means the user stays.
    bool saveForExit(bool silent, bool offerToStay = false);
    // Something in the project was changed, or the start settings save it at every exit.
    bool projectAsksToBeSaved();
    // Asks, with the failure, whether to exit without saving; true for Yes.
    bool exitsUnsaved(const QString& failure);
    QString failedSaveText(const QString& target, const QString& error) const;
    // The system configuration ("<program>.cfg"), saved at the exit; a failure is
    // logged, and said with sayFailure.
    void saveSettings(bool sayFailure);
    void fillScreenSettingDialog();
    void showWindowsOfCurrentScreen();
    void selectScreenAt(DisplayScreenWidget* view, int index, const std::function<void()>& beforeHidingPanel);
    // -1 when no view has the id.
    int viewIndexById(const QString& uid) const;
    const DisplayScreenWidget* viewByNumber(int number) const;

    topMainWidgetForm ui;
    controlEditWidget* m_editWidget = nullptr;
    int m_languageId = Chinese;
    QString m_languageCode = QStringLiteral("CN");
    // The default locale follows the player's language while this window lives.
    const QLocale m_localeBefore;
    QTranslator* m_qtTranslator = nullptr;
    QTranslator* m_appTranslator = nullptr;
    LedSystem m_ledSystem;
    DisplayDeviceManager* m_deviceManager = &m_ledSystem;
    DisplayDevice* m_currentDevice = nullptr;
    DisplayScreenWidget* m_currentScreenView = nullptr;
    QList<DisplayDevice*> m_deviceList;
    QList<DisplayScreenWidget*> m_screenViews;
    QString m_dataDir;
    QString m_unnamedDir;
    bool m_screensHidden = false;
    // The reason of the output failure last shown; empty once the output started.
    QString m_outputFailureShown;
    bool m_closing = false;
    // While the operator's exit asks its questions.
    bool m_exitAsking = false;
    // While an exit nobody watches (the daemon's order, a signal) closes Soft
    // Settings: a file they cannot write is logged, not said in a box.
    bool m_exitUnwatched = false;
    bool m_playing = false;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    dialogs::QtDialogs m_qtDialogs;
    dialogs::IDialogs* m_dialogs = &m_qtDialogs;
    ProjectState* m_projectState = nullptr;
    QString m_startupProjectPath;
    // The path file could not be read at the start: only a save the user asks for writes it.
    bool m_pathFileUnread = false;
    std::unique_ptr<TempletActFile> m_templetFile;
    std::function<ScreenSettingDialog*()> m_settingDialogFactory;
    ScreenSettingDialog* m_settingDialog = nullptr;
    int m_dialogScreenCount = 0;
    QList<LedScreenInfo> m_loadedScreenInfos;
    ConfiguratorLink* m_configuratorLink = nullptr;
    DaemonLink* m_daemonLink = nullptr;
    CheckerLink* m_checkerLink = nullptr;
    int m_workingMode = 0;
    QString m_versionText;
    bool m_minimizeOnFirstOpen = true;
    // What loading the start-up project gave (loadStartupProject); -3 until it is loaded.
    int m_startupLoadResult = -3;
    bool m_constructed = false;
    bool m_screensTopMost = false;
    bool m_screensDraggable = false;
    QPoint m_containerOrigin;
    // The first screen's size across removeAllScreens, for the next screen made
    // without a rectangle; empty when there is none.
    QSize m_pendingFirstScreenSize;
    ScreenArrangement m_screenArrangement;
    bool m_cursorOverridden = false;
    StartSettingPanel* m_startSettingPanel = nullptr;
    std::unique_ptr<QProcess> m_steerwellProcess;
    // The manual's viewer the Help command started; it ends with the main window.
    process::HelpViewer m_helpViewer;
    // Services for the editors and the menu.
    void runEditorCommand(void (IEditorCommands::*command)());
    IEditorCommands* m_editorCommands = nullptr;
    std::unique_ptr<MainWindowMenuHost> m_menuHost;
    menuWidget* m_menu = nullptr;
    void createMenu();
    void connectMenuAndEditor();
    std::unique_ptr<MainWindowScreenHost> m_screenHost;
    // The assistant screens the main window drives unless others are set.
    std::unique_ptr<IAssistantScreens> m_screenAssistants;
    bool m_screenConfigurationConnected = false;
    // Owned; deleted by hand, so that a backup still running in its thread
    // reaches it while it ends.
    BackupTimer* m_backupTimer = nullptr;
    std::atomic<int> m_backupIntervalMs{0};
    QPointer<QWidget> m_mutilScreenDialog;
    QPointer<SubScreenManagement> m_subScreenManagement;

    // Play control.
    // Video materials report their progress to the editor through the main window,
    // only while the editor can show it: not while the screens play or an act is
    // previewed, when every report would wake the GUI for nothing.
    void gateVideoProgress();
    void setPlaying(bool playing);
    void initPlayControl();
    void outputOn();
    void outputOff();
    // Starts the screen manager's output. A failure is logged with its reason on
    // every try and shown once, until a start succeeds or the reason changes.
    void startFrameOutput();
    void showOutputs();
    void hideOutputs();
    void moveOutput(const QPoint& position);
    // Onto a monitor's corner: homePos keeps where the window was unless it is there
    // already; the assistant screens move by the same corner.
    void moveOutputOnto(const MonitorInfo& monitor);
    void placeOutputBeforePlay();
    void placeOutputWhenNothingPlays();
    void placeOutputOnStop();
    bool anyActHasContent();
    // Every weather material is attached to the weather client with its window's
    // size and its place; one not attached before also gets its icons and sinks.
    void prepareWeatherItems();
    void chooseActMusic();
    void applyPlayingLayout();
    void stepActs(bool forward);
    // The screen plays its next or previous act, which the editor and the music follow.
    void stepScreen(DisplayDevice* screen, bool forward);
    void recordPollTick();
    void playTick();
    void makeLcdTimer();
    // On the GUI thread: the editor selects the act the screen went on to, unless it
    // has gone since; a new act's music waits for the next play tick.
    void followChosenAct(DisplayDevice* screen, Act* act, bool moved);
    void runTimedCommandNow(int type, int value, const QString& path);
    void showVideoProgress(int timeMs, Material* material);
    int& recordType();
    QString standInRecordingPath() const;

    const IClock* m_clock = &SystemClock::instance();
    TimedActChoice m_timedActChoice{*m_clock};
    IBackgroundMusic* m_musicPlayer = nullptr;
    IPlayBar* m_playBar = nullptr;
    IP7Bar* m_p7Bar = nullptr;
    IRecordWindow* m_recordWindow = nullptr;
    IAssistantScreens* m_assistants;
    QPointer<QWidget> m_outputWindow;
    QList<MonitorInfo> m_monitors;
    QPoint m_homePos;
    bool m_systemStarted = false;
    bool m_previewing = false;
    bool m_actPreview = false;
    int m_recordMode = 0;
    int m_recordPauseState = -1;
    bool m_globalActMusic = false;
    std::vector<Act*> m_actScratchList;
    // Set by a screen's recorder thread, read by the record poll.
    std::atomic<bool> m_autoStopFlag{false};
    ClockTimer* m_recordPollTimer = nullptr;
    int m_recordPollInterval = 1000;
    ClockTimer* m_playTimer = nullptr;
    bool m_actMusicPending = false;
    ClockTimer* m_lcdTimer = nullptr;
    QString m_lcdText;
    PlayTimeCounter m_playTime;

    // The play bars and the hot keys.
    void createP7Bar();
    void createClassicBar();
    void showHotkeyPopup();
    void stepMaterials(bool forward);
    // Plays act number (from 1, the top act not counted) of the current screen when it is stopped and has content.
    void playActByNumber(int number);
    // Onto monitor number (from 1) unless it is the primary one; the assistant screens follow.
    void moveOutputToMonitor(int number);

    controlPlayWidget* m_classicBar = nullptr;
    P7ControlPlayWidget* m_p7ControlBar = nullptr;
    std::unique_ptr<DlgHotkeysAwoke> m_hotkeyPopup;
    Act* m_steppedAct = nullptr;

    // Recording, USB export and backup.
    void initExport();
    void watchDrives(const IDriveList& drives, const QString& mountTable);
    void forEachRecordingScreen(const std::function<void(DisplayDevice*)>& action);
    void setRecordIndicator(bool on);
    bool backupJobRunning() const;
    PlayerBkPro* newBackupWorker();

    std::unique_ptr<IDriveList> m_ownDriveList;
    const IDriveList* m_driveList = nullptr;
    QString m_mountTable = QStringLiteral("/proc/self/mounts");
    DriveWatch* m_usbPlayWatch = nullptr;
    std::unique_ptr<RecordMediaWidget> m_ownRecordMediaWidget;
    RecordMediaWidget* m_recordMediaWidget = nullptr;
    Externaldisk* m_usbDialog = nullptr;
    std::unique_ptr<PlayerBkPro> m_backupWorker;
    std::function<void()> m_defaultSave;
    std::function<QString()> m_askBackupFolder;
    std::function<void(Externaldisk*)> m_usbDialogShown;
    PeriodicBackup* m_periodicBackup = nullptr;
    std::unique_ptr<BackgroundMusicLink> m_musicLink;

    // Inserted content, notices, the PowerPoint window and the score board.
    MaterialSpots* insertSpots();
    Notice* ledNotice();
    void ensureNoticeDialog();
    // Each screen that the screen number names (-1 all) gets the content.
    void attachInsertScreens(int screen);
    DisplayDevice* screenOfNumber(int screen) const;
    int noticeTarget() const;

    InsertFileDialog* m_insertDialog = nullptr;
    MaterialSpots* m_spots = nullptr;
    std::unique_ptr<MaterialSpots> m_ownSpots;
    InsertedFileList m_insertedFiles;
    int m_insertScreen = -1;
    NoticeSettingWidget* m_noticeDialog = nullptr;
    Notice* m_notice = nullptr;
    std::unique_ptr<Notice> m_ownNotice;
    PlayPPTWidget* m_pptWidget = nullptr;
    std::unique_ptr<PPTPlayer> m_pptPlayer;
    DlgScoreManager* m_scoreDialog = nullptr;
    std::unique_ptr<HubScoreBoardHost> m_scoreBoardHost;

    // The windows made without parent for the inserted content and the menu.
    void deleteToolWindows();

    // The hub's dialogs, background pictures and dragging.
    DisplayRefreshSetting* m_displayRefreshDialog = nullptr;
    PlayLogWidget* m_playLogWidget = nullptr;
    TimingCommandWidget* m_timingCommandWidget = nullptr;
    QPoint m_dragStartPos;
    QPoint m_pressGlobalPos;
};
