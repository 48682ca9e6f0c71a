#pragma once

#include "QtDialogs.h"
#include "system/LedSystem.h"
#include "topMainWidgetForm.h"

#include <QList>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

class DisplayDevice;
class DisplayDeviceManager;
class DisplayScreenWidget;
class IProjectSession;
class QMenu;
class QTranslator;
class controlEditWidget;
struct LEDGlobalData;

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
    void setProjectSession(IProjectSession* session) { m_projectSession = session; }
    // Stops all screens and saves the project when something asks to be saved:
    // silently, or after asking.
    void saveBeforeExit(bool silent);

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

signals:
    void signalInitLedSystem();

public slots:
    void soltPlayerMinimize();
    void soltEditPlayerMinimize();
    void slotPlayerClose();
    void slotChangeTheme(SYSTEM_THEME_TYPE theme);
    void changeLanguage(CFG_SYSTEM_UI_LANGUAGE id);
    void updateF5();
    void trayiconActivated(QSystemTrayIcon::ActivationReason reason);

protected:
    void changeEvent(QEvent* event) override;

private:
    topMainWidget();
    ~topMainWidget() override;

    void initFrame();
    void initPanels();
    void startConfigurator();
    // Loads the file into the translator (none: nothing) and installs it.
    static void installTranslation(QTranslator* translator, const QString& file);
    void retranslateTitle();
    enum class CloseAnswer { Stay, ExitWithoutSaving, SaveAndExit };
    // Asks whether to exit, offering to save first when the project has changes.
    CloseAnswer askToClose();
    void saveAndExit();
    void rebuildDeviceList();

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
    IProjectSession* m_projectSession = nullptr;
};
