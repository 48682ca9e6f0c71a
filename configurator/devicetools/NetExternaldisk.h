#pragma once

#include "NetworkConfigFile.h"
#include "WifiSettingsDialog.h"

#include <QStringList>

class IDriveList;
class QComboBox;
class QFrame;

// Picks a removable drive and the network settings a player box is to take from
// it. The drives are looked at once, when the dialog is made; a drive is named by
// its mount point.
class NetExternaldisk : public WifiSettingsDialog {
    Q_OBJECT
public:
    NetExternaldisk(const IDriveList& drives, dialogs::IDialogs& dialogs);

    void setWiredAddress(const QString& text);
    void setWiredSubnet(const QString& text);
    void setWiredGateway(const QString& text);

    // The values of the file's elements, as the dialog shows them.
    NetworkConfigValues values() const;
    QString currentDrive() const { return m_currentDrive; }
    QStringList drives() const { return m_drives; }

    QFrame* settingsFrame() const { return m_frame3; }

public slots:
    void slotBtnOkClicked() override;
    void on_comboBox_USB_currentIndexChanged(const QString& text);
    void slotWiredStateChange(int state);
    void slotWiredlessStateChange(int state);

private:
    void buildForm();
    void scanDrives(const IDriveList& drives);

    QStringList m_drives;
    QString m_currentDrive;
    QComboBox* m_driveBox = nullptr;
    QFrame* m_frame3 = nullptr;
    QCheckBox* m_wired = nullptr;
    QFrame* m_wiredFrame = nullptr;
    QLineEdit* m_editIP = nullptr;
    QLineEdit* m_editSubnet = nullptr;
    QLineEdit* m_editGateway = nullptr;
    QCheckBox* m_wireless = nullptr;
    QFrame* m_frame2 = nullptr;
};
