#pragma once

#include "AccessCodes.h"
#include "PasswordMode.h"
#include "PlayerCommandTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

class AcceptorSettingPanel;
class BrighManage;
class CentralHub;
class HardwareSetting;
class ClusterManagement;
class ClusterRelevance;
class ICommunication;
class PassWordInputBox;
class PlayWinPrint;
class QDialog;
class QMessageBox;
class Quenmar;
class QTranslator;
class SingleShotTimer;
struct CardwareUpdateDialogForm;

// The configurator's application controller: binds the hub, owns the translator
// of the program's texts, applies themes, keeps the windows it opens and carries
// out the player's commands. Each panel exists once; a panel is not opened while
// a conflicting one is visible, the operator is asked to close that one first.
// One for the program, GUI thread only.
class Calibrex : public QObject, public PlayerCommandTarget {
    Q_OBJECT
public:
    static Calibrex* instance();
    static void destroyInstance();
    // Where the controller's delayed steps go (Qt's timers by default); not
    // owned, set before the first instance() and kept until it is destroyed.
    static void setTimer(SingleShotTimer* timer);
    // The language the configurator speaks until the player tells its own.
    static constexpr int kStartLanguage = 1;
    // The translation files of a language (0 English, 1 simplified, 2 traditional
    // Chinese): the configurator's own beside the program, then Qt's, which
    // English, Qt's source language, does without. Empty for another number.
    static QStringList translationFiles(int language);

    // The panels that may refuse another one while they are visible.
    enum BusyPanel { ClusterPanel, DisplayPanel, BrightnessPanel, BusyPanelCount };

    // "start": serve the player without a window; anything else: show the main window.
    void setRunMode(const QString& mode);
    // Ends the event loop once the active transport has written the frames in
    // flight, or after a short wait at most; why goes to the log. Of this and the
    // player's quit command, the first counts.
    void quitAfterFramesInFlight(const QString& why);
    void applyStyleSheet(const QString& file);
    void setTheme(int theme);
    int theme() const { return m_theme; }
    int language() const { return m_language; }
    QString getLoadArrPath() const { return m_arrangementPath; }
    QString savePath() const { return m_savePath; }
    Quenmar* mainWindow() const { return m_mainWindow; }
    BrighManage* brightnessWindow() const;
    PlayWinPrint* outputAreaPicker() const;
    QDialog* cardWareUpdateDialog() const { return m_cardWareDialog; }
    const CardwareUpdateDialogForm* cardWareUpdateForm() const { return m_cardWareForm.get(); }
    HardwareSetting* hardwareSettingDialog() const { return m_hardwareSetting; }
    // The open box that asks to close the panel first, null when none is open.
    QMessageBox* busyBox(BusyPanel panel) const;
    // The hardware setting dialog, when there is one, reloads its print area.
    void refreshHardwarePrintArea();
    // The list file chosen in the hardware setting dialog; nothing is written to it.
    void saveAllCardConfig(const QString& fileName);
    ClusterManagement* clusterManagement() const { return m_clusterManagement; }
    ClusterRelevance* clusterRelevance() const { return m_clusterRelevance; }

    void openClusterManagement();
    void openPlayWinPrint();

    // PlayerCommandTarget
    void readScreenSize(int left, int top) override;
    void readLanguage(int language) override { slotChangeCurrentLanguage(language); }
    void readTheme(int theme) override { setTheme(theme); }
    void readSavePath(const QString& path) override { m_savePath = path; }
    void readOpenUI(int request) override;
    void readLoadPath(const QString& path) override;
    void readLoadArrPath(const QString& path) override;
    void readClusterManage(const QList<ClusterScreenInfo>& screens) override;
    void readClusterManagePath(const QString& folder) override;
    void readOpenDevice(int value) override;
    void readCloseDevice(int value) override;
    void readBrightness(int value) override;
    void readRaveradPlayMode(int mode, const QRect& area) override;
    void readScreenTest(int kind, const QList<QRect>& rects) override;
    int workingMode() const override;

public slots:
    void slotShowButtonsPanel(PasswordMode mode);
    void slotOpenHardwareSettingPanel(PasswordMode mode);
    void slotShowCardWareUpdateDialog(PasswordMode mode);
    void cardUpdateDialogClose();
    void slotStopFindCard();
    void slotCheckCardUpdateFile();
    void slotFirmwareUpdate();
    void settingBrightnessAction();
    void slotHardwareSettingFinished();
    void screenOperation();
    void OpenClusterRelevance();
    void slotHardwareSkipNext(PasswordMode mode);
    void slotSendmode(int mode);
    void slotChangeCurrentLanguage(int language);
    void slotEnterHardwareSettingMode();
    void slotClusterSendData(int value);
    void slotClusterToUSB(int value);
    void sts();
    void sendWorkMode();
    // A parameter panel the hardware setting dialog opens gets the arrangement
    // path and reloads the dialog's print area when it changes.
    void slotParameterPanelOpened(AcceptorSettingPanel* panel);

private:
    Calibrex();
    ~Calibrex() override;

    // Connects an access-code box to what its accepted code opens.
    QMetaObject::Connection routeAccess(PassWordInputBox* box, AccessTarget target);
    // Whether one of the conflicting panels, in this order, is visible; the
    // operator is then asked, once at a time, to close it.
    bool refusedByVisiblePanel(std::initializer_list<BusyPanel> conflicts);
    QWidget* panel(BusyPanel which) const;
    // A new brightness window or picker retires the previous one: it may still
    // run a message box or the operator's pick.
    BrighManage* freshBrightnessWindow();
    BrighManage* playerBrightnessWindow();
    // Applies the close-display choice, then ends the event loop once the
    // active transport has written it, or after a short wait at most.
    void quitAfterShutDownFrame();
    void quitWhenWritten();
    void quitOnceWritten();
    bool hasUnwrittenFrames() const;
    void endLoop();
    ICommunication* activeTransport() const;

    std::unique_ptr<CardwareUpdateDialogForm> m_cardWareForm;
    HardwareSetting* m_hardwareSetting = nullptr;
    QDialog* m_cardWareDialog = nullptr;
    CentralHub* m_hub;
    QPointer<PlayWinPrint> m_outputAreaPicker;
    ClusterManagement* m_clusterManagement = nullptr;
    ClusterRelevance* m_clusterRelevance = nullptr;
    QPointer<BrighManage> m_brightnessWindow;
    Quenmar* m_mainWindow = nullptr;
    QString m_arrangementPath;
    QString m_firmwareImageFile;
    QString m_savePath;
    bool m_searchStopped = false;
    QTranslator* m_translator = nullptr;
    // Qt's own texts (dialog buttons, file dialogs) in the chosen language.
    QTranslator* m_qtTranslator = nullptr;
    int m_language = 1;
    int m_theme = 1;
    QPointer<QMessageBox> m_busyBoxes[BusyPanelCount];
    SingleShotTimer& m_timer;
    bool m_quitting = false;
    bool m_loopEnded = false;
};
