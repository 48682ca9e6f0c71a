#pragma once

#include "AccessCodes.h"
#include "PasswordMode.h"
#include "PlayerCommandTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BrighManage;
class CentralHub;
class HardwareSetting;
class ClusterManagement;
class ClusterRelevance;
class PassWordInputBox;
class PlayWinPrint;
class QDialog;
class Quenmar;
class QTranslator;

// The configurator's application controller: binds the hub, owns the translator
// of the program's texts, applies themes, keeps the windows it opens and carries
// out the player's commands. One for the program.
class Calibrex : public QObject, public PlayerCommandTarget {
    Q_OBJECT
public:
    static Calibrex* instance();
    static void destroyInstance();

    // "start": serve the player without a window; anything else: show the main window.
    void setRunMode(const QString& mode);
    void applyStyleSheet(const QString& file);
    int theme() const { return m_theme; }
    int language() const { return m_language; }
    QString getLoadArrPath() const { return m_arrangementPath; }
    QString savePath() const { return m_savePath; }
    Quenmar* mainWindow() const { return m_mainWindow; }
    BrighManage* brightnessWindow() const;
    PlayWinPrint* outputAreaPicker() const;
    QDialog* cardWareUpdateDialog() const { return m_cardWareDialog; }
    HardwareSetting* hardwareSettingDialog() const { return m_hardwareSetting; }
    // The hardware setting dialog, when there is one, reloads its print area.
    void refreshHardwarePrintArea();
    // The list file chosen in the hardware setting dialog; nothing is written to it.
    void saveAllCardConfig(const QString& fileName);
    ClusterManagement* clusterManagement() const { return m_clusterManagement; }
    ClusterRelevance* clusterRelevance() const { return m_clusterRelevance; }

    // PlayerCommandTarget
    void setScreenPrint(int left, int top) override;
    void changeLanguage(int language) override { slotChangeCurrentLanguage(language); }
    void setTheme(int theme) override;
    void setSavePath(const QString& path) override { m_savePath = path; }
    void openUI(int request) override;
    void loadConfiguration(const QString& path) override;
    void setArrangementPath(const QString& path) override { m_arrangementPath = path; }
    void openClusterManagement(const QList<ClusterScreenInfo>& screens) override;
    void sendClusterProject(const QString& folder) override;
    void openDevice(int value) override;
    void closeDevice(int value) override;
    void setBrightness(int value) override;
    void setRawEtherPlayMode(int mode, const QRect& area) override;
    void startScreenTest(int kind, const QList<QRect>& rects) override;
    int workingMode() const override;

public slots:
    void slotShowButtonsPanel(PasswordMode mode);
    void slotOpenHardwareSettingPanel(PasswordMode mode);
    void slotShowCardWareUpdateDialog(PasswordMode mode);
    void settingBrightnessAction();
    void OpenClusterRelevance();
    void slotHardwareSkipNext(PasswordMode mode);
    void slotSendmode(int mode);
    void slotChangeCurrentLanguage(int language);
    void slotEnterHardwareSettingMode();
    void slotClusterSendData(int value);
    void slotClusterToUSB(int value);
    void sendWorkMode();

private:
    Calibrex();
    ~Calibrex() override;

    // Connects an access-code box to what its accepted code opens.
    QMetaObject::Connection routeAccess(PassWordInputBox* box, AccessTarget target);
    // A new brightness window or picker retires the previous one: it may still
    // run a message box or the operator's pick.
    BrighManage* freshBrightnessWindow();
    BrighManage* playerBrightnessWindow();
    void openOutputAreaPicker();

    QDialog* m_cardWareDialog = nullptr;
    HardwareSetting* m_hardwareSetting = nullptr;
    CentralHub* m_hub;
    ClusterManagement* m_clusterManagement = nullptr;
    ClusterRelevance* m_clusterRelevance = nullptr;
    QPointer<BrighManage> m_brightnessWindow;
    QPointer<PlayWinPrint> m_outputAreaPicker;
    Quenmar* m_mainWindow = nullptr;
    QString m_arrangementPath;
    QString m_savePath;
    QTranslator* m_translator = nullptr;
    int m_language = 1;
    int m_theme = 1;
};
