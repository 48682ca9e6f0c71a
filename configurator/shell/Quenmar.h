#pragma once

#include "PasswordMode.h"

#include <QMainWindow>

class MultiFuncCardDiaLog;
class PassWordInputBox;

// The configurator's main window in the windowed run mode.
class Quenmar : public QMainWindow {
    Q_OBJECT
public:
    explicit Quenmar(QWidget* parent = nullptr);
    ~Quenmar() override;

    PassWordInputBox* passwordBox() const { return m_passwordBox; }
    MultiFuncCardDiaLog* multiFuncCardDialog() const { return m_multiFuncCardDialog; }

public slots:
    // Opens the multi-function card dialog once its access code is given.
    void m_slotCheckFuncCardPassword();
    void slotOpenMultiFuncCardPanel(PasswordMode mode);

signals:
    void signalEnterHardwareSettingMode();
    void signalChangeLanguage(int language);

private:
    PassWordInputBox* m_passwordBox = nullptr;
    // Made at the first opening and kept, without parent, for the life of the window.
    MultiFuncCardDiaLog* m_multiFuncCardDialog = nullptr;
};
