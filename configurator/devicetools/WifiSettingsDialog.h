#pragma once

#include "WifiSettingsForm.h"

#include <QDialog>

class QVBoxLayout;

namespace dialogs {
class IDialogs;
}

// What the box's WiFi dialog and the USB-drive network dialog share: the WiFi
// form with its switches, "Ok" that tells why it refuses, and "Cancel".
class WifiSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // The WiFi fields, set and read one by one.
    WifiSettingsForm& wifi() { return m_wifi; }
    const WifiSettingsForm& wifi() const { return m_wifi; }

public slots:
    virtual void slotBtnOkClicked() = 0;
    void slotBtnCancelClicked();
    void slotWiFiStateChange(int state);
    void slotAutoIpStateChange(int state);

protected:
    explicit WifiSettingsDialog(dialogs::IDialogs& dialogs);

    // Builds the WiFi form into layout and wires its switches.
    void setupWifi(QWidget* parent, QVBoxLayout* layout, const QStringList& keyTypes);
    // The "Ok" and "Cancel" row at the end of layout.
    void addButtons(QVBoxLayout* layout);
    // Accepts when refusal is empty; otherwise shows it and stays open.
    void acceptUnless(const QString& refusal);

    dialogs::IDialogs& m_dialogs;
    WifiSettingsForm m_wifi;
};
