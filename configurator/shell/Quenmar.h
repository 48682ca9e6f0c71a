#pragma once

#include "PasswordMode.h"
#include "QuenmarForm.h"
#include "TestMode.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class CentralHub;
class FirmwareUpdate;
class MultiFuncCardDiaLog;
class PassWordInputBox;

// The configurator's main window in the windowed run mode: the table of the
// configured devices, the tool buttons that open the hardware setting panel and
// the multi-function card dialog, the screen tests, the language choice, the card
// firmware window and the version box. Closing it ends the program.
class Quenmar : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kVersion = "5.01.10T1";

    explicit Quenmar(QWidget* parent = nullptr);
    ~Quenmar() override;

    const QuenmarForm& form() const { return m_form; }
    PassWordInputBox* passwordBox() const { return m_passwordBox; }
    MultiFuncCardDiaLog* multiFuncCardDialog() const { return m_multiFuncCardDialog; }
    FirmwareUpdate* firmwareUpdateWindow() const;

signals:
    void signalSendData(int value);
    void signalEnterHardwareSettingMode();
    void signalChangeLanguage(int language);
    void test(TestMode mode);

public slots:
    void slotOpenBrightnessPanel();
    void slotOpenDisplayControlPanel();
    void slotOpenMultiFuncCardPanel(PasswordMode mode);
    void slotReconnectDevice();
    void slotGrayLevelSetting();
    void slotGrayLevelIncrease();
    void slotDalmTesting();
    void slotGridTesting();
    void slotDotArrayTesting();
    void slotLanguageChanged();
    void slotOpenUserManual();
    void slotShowVersionInfo();
    void slotOpenFirmwareUpdateWindow();
    void firmwareUpgradePanelClose();
    void slotLoadConfigToInterface(QList<QString>& lines);
    // Opens the multi-function card dialog once its access code is given.
    void m_slotCheckFuncCardPassword();
    void stopTest();
    void openCommunicationTesting();
    void slotDisplayTesting();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUpTable();
    void connectControls();
    void bindHub();
    static void startScreenTest(int kind);

    QuenmarForm m_form;
    CentralHub* m_hub = nullptr;
    // Made at the first opening and kept, without parent, for the life of the window.
    MultiFuncCardDiaLog* m_multiFuncCardDialog = nullptr;
    PassWordInputBox* m_passwordBox = nullptr;
    QPointer<FirmwareUpdate> m_firmwareUpdate;
};
