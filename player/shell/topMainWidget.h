#pragma once

#include "LedScreenInfo.h"
#include "QtDialogs.h"
#include "system/LedSystem.h"
#include "topMainWidgetForm.h"

#include <QList>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <memory>

class CheckerLink;
class ConfiguratorLink;
class DaemonLink;
class DisplayDevice;
class DisplayDeviceManager;
class DisplayScreenWidget;
class ProjectState;
class QMenu;
class QProcess;
class QTranslator;
class ScreenSettingDialog;
class StartSettingPanel;
class TempletActFile;
class controlEditWidget;
struct LEDGlobalData;
struct LEDScreenData;

// The player's main window, one per process, reached everywhere through instance().
// It holds the program model root, the screens and their views, and builds the
// frame the menu, the play bars and the program editor sit in; it switches the
// language and the theme, minimises, answers the tray icon and closes the player.
class topMainWidget : public QWidget {
    Q_OBJECT
public:
    // Interface languages, as the configuration files store them.
    enum CFG_SYSTEM_UI_LANGUAGE { English = 0, Chinese = 1, TraditionalChinese = 2 };
    // Themes 0 to 4; any other number has no style sheet.
    using SYSTEM_THEME_TYPE = int;

    // Made on first use.
    static topMainWidget* instance();
    // Deletes the main window (its destructor shuts the hub down); the next
    // instance() makes a new one.
    static void releaseInstance();

    // The tray icon with its menu; made once by the entry point.
    void buildTrayIcon();
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }

    // Where the close paths ask their questions; Qt's message boxes until set.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }
    // The open project, as the menu keeps it; none until the menu sets it.
    void setProjectState(ProjectState* state) { m_projectState = state; }
    ProjectState* projectState() const { return m_projectState; }
    // Stops all screens and saves the project when something asks to be saved:
    // silently, or after asking.
    void saveBeforeExit(bool silent);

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
    QString defaultScreenName() const { return m_defaultScreenName; }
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

    // Rebuilds the screen list from the model; an index within it is chosen in the pane.
    void refreshScreenList(int index);
    // Makes the screen with this uid current and returns it; null, with the current
    // screen kept, when the uid is empty or no screen has it.
    DisplayDevice* selectDeviceByUid(const QString& uid);
    // Makes the view current and, when the index is a screen, that screen too: the
    // pane's combo, clipboard and tree follow and its current windows are marked.
    void selectScreenAndWindow(DisplayScreenWidget* view, int index, bool highlight);
    // Stops every screen.
    void allScreenStop(bool fromExit);
    // All screens were started together and have not been stopped since.
    bool allScreensPlaying() const;

    // Configuration files, projects and templates. Paths are of the player's data
    // folder and default project folder unless given.
    void saveLedScreenConfig(const QString& path, const LEDScreenData& data);
    void saveDefaultLedScreenConfig(const LEDScreenData& data);
    // Into the current screen; nothing without one.
    void loadLedScreenConfig(const QString& path);
    void savePathConfig(const QString& programPath);
    void loadPathConfig();
    // 0 loaded, -1 the program file could not be loaded, -2 there is none.
    int loadStartupProject();
    QString startupProjectPath() const { return m_startupProjectPath; }
    // False, with the project left unsaved and its path kept, when the file could
    // not be written: a warning box tells it, or only the log when silent.
    bool saveProject(const QString& path, bool silent = false);
    void loadProject(const QString& path);
    bool loadTemplet(const QString& path);
    void saveTemplet(const QString& path, int itemType);
    bool removeDirKeepingAttrFiles(const QString& folder);
    // Makes the screen settings dialog; none is made until one is set.
    void setScreenSettingDialogFactory(std::function<ScreenSettingDialog*()> factory);
    ScreenSettingDialog* screenSettingDialog() const { return m_settingDialog; }
    // The start settings, then the screen layout, into the data folder.
    void saveSettingsAndLayout(bool changed, int screenIndex);
    void refreshEditorAfterResize();

signals:
    void signalInitLedSystem();
    void signalOpenSendToUSB(int value);
    void checkSendMode();
    void changeSaveFlag(bool saved);

public slots:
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
    // Saves the whole program as the default project, where the configuration program looks.
    void defaultSaveForAttrs();
    void saveScreenGermotrylist(const QString& fileName);
    void loadScreenGermotrylist(const QString& fileName);
    void slotScreenSetting();
    void slotRestoreScreenList();
    void slotSetNeedsBackup(bool saved);
    void slotHardwareSettingFinished();

protected:
    void changeEvent(QEvent* event) override;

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
    void saveAndExit();
    void rebuildDeviceList();
    // The blank pointer while hideMouse is on, the arrow otherwise, for the whole application.
    void applyMouseCursor();
    void stopRemote();
    // Binds the screen manager to its engine before the first program load.
    void bindScreenManager();
    void warnLoadFailed(const QString& text);
    void showReadError(const QString& path, const QString& error);
    void refillScreenConfiguration();
    // Writes the whole program; a failure is logged and returns false.
    bool writeProgram(const QString& path);
    // The project's own file when it has one, else the default project.
    void saveForExit(bool silent);
    void fillScreenSettingDialog();
    void showWindowsOfCurrentScreen();

    topMainWidgetForm ui;
    controlEditWidget* m_editWidget = nullptr;
    int m_languageId = Chinese;
    QString m_languageCode = QStringLiteral("CN");
    QTranslator* m_qtTranslator = nullptr;
    QTranslator* m_appTranslator = nullptr;
    LedSystem m_ledSystem;
    DisplayDeviceManager* m_deviceManager = &m_ledSystem;
    DisplayDevice* m_currentDevice = nullptr;
    DisplayScreenWidget* m_currentScreenView = nullptr;
    QList<DisplayDevice*> m_deviceList;
    QList<DisplayScreenWidget*> m_screenViews;
    QString m_defaultScreenName;
    QString m_dataDir;
    QString m_unnamedDir;
    bool m_screensHidden = false;
    bool m_closing = false;
    bool m_playing = false;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    dialogs::QtDialogs m_qtDialogs;
    dialogs::IDialogs* m_dialogs = &m_qtDialogs;
    ProjectState* m_projectState = nullptr;
    QString m_startupProjectPath;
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
    // 0 once the project loaded at the first LED-system start.
    int m_startupLoadResult = -1;
    bool m_constructed = false;
    bool m_screensTopMost = false;
    bool m_cursorOverridden = false;
    StartSettingPanel* m_startSettingPanel = nullptr;
    std::unique_ptr<QProcess> m_steerwellProcess;
};
