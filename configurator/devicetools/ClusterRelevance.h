#pragma once

#include "ClusterScreenInfo.h"
#include "NestedLoopDeletion.h"
#include "PassWordChangeForm.h"
#include "PlayerBoxFtpLogin.h"
#include "PlayerBoxClusterSetting.h"
#include "PlayerBoxInfo.h"

#include <QBasicTimer>
#include <QDialog>
#include <QMap>
#include <QList>

#include <memory>

class CentralHub;
class IDriveList;
class NetExternaldisk;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableWidget;
class WiFiManage;
struct SendCardInfo;

namespace dialogs {
class IDialogs;
}

// The player boxes that answer on the local networks, and the settings of one box
// at a time: name and screen, wired address, password, WiFi and the network file
// for a USB drive. A change to a box passes its password first, unless the password
// proved for it is the one it reports. Reaches the boxes through the hub's
// player-box manager. GUI thread.
class ClusterRelevance : public QDialog {
    Q_OBJECT
public:
    explicit ClusterRelevance(QWidget* parent = nullptr);
    ~ClusterRelevance() override;

    // Replaced by a new one: hides the dialog and deletes it once no box or
    // dialog it opened is still up.
    void retire();

    // Fills the screen selector.
    void setScreenList(const QList<ClusterScreenInfo>& screens);
    QList<ClusterScreenInfo> screenList() const { return m_screens; }

    // Where messages go (the real message boxes by default); not owned.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }
    // Which drives the USB network file may go to (the mounted removable ones by default); not owned.
    void setDriveList(const IDriveList& drives) { m_drives = &drives; }

    // The boxes as the table shows them.
    QList<PlayerBoxInfo> boxes() const { return m_boxes; }
    QTableWidget* table() const { return m_table; }
    WiFiManage* wifiDialog() const { return m_wifi.get(); }
    NetExternaldisk* usbDialog() const { return m_usb.get(); }
    QDialog* passwordWindow() const { return m_passwordWindow.get(); }
    const PassWordChangeForm& passwordForm() const { return m_passwordForm; }

signals:
    void signalRelevanceEditOver();

public slots:
    void slotBtnLoadClicked();
    void slotLoadPlayer();
    void slotLoadSendCard();
    void slotTableWidgetSelectChange();
    void slotAdvancedClicked(const QString& link);
    void slotBtnApplyNameClicked();
    void slotBtnApplyIPClicked();
    void slotSetIpwit();
    void slotBtnPwdClicked();
    void slotChangePassWordOK();
    void slotPassWordDialogRetrieve();
    void slotBtnWifiManage();
    void changeWifiInfoFinish();
    void slotUSBChangeNet();
    // Uploads a software image, chosen by the operator, to the selected box.
    void slotBtnUpPlayerboxClicked();

public:
    // What the upload timer does each second: follows the image's upload.
    void pollUpgrade();
    bool isFollowingUpgrade() const { return m_upgradeTimer.isActive(); }
    int upgradeKind() const { return m_upgradeKind; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void startLoad(int delayMs);
    int selectedRow() const;
    // Whether the operator may change this box: its proved password is the one it
    // reports, or the operator types that one now.
    bool passGate(const PlayerBoxInfo& box);
    // The box of row in the manager's list and in the table's copy becomes box.
    void storeBox(int row, const PlayerBoxInfo& box);
    // Whether the manager handed the setting to the transport.
    bool sendSetting(PlayerBoxClusterSetting setting, const PlayerBoxInfo& box);
    // The cells of row from its box.
    void showRow(int row);
    // The boxes that did not answer: those of them with a name not yet confirmed
    // show again what they have.
    void boxesSilent(const QStringList& hosts);
    void setTransportAddress(const QString& address);
    void fillWifiDialog(const PlayerBoxInfo& box);
    void prefillUsbDialog(const PlayerBoxInfo& box);
    void hideUpgradeState();
    // The image does not reach its box, for reason: the upgrade ends saying so.
    void upgradeFailed(const QString& reason);
    // The dialog at its form's size, grown to what the column beside the list needs
    // with all it may show, within the desktop's available area; the column scrolls
    // where the dialog is lower. Once, as the dialog first shows.
    void fitToDesktop();
    static constexpr int kWidth = 898;
    static constexpr int kHeight = 519;

    CentralHub* m_hub;
    dialogs::IDialogs* m_dialogs;
    std::unique_ptr<dialogs::IDialogs> m_qtDialogs;
    const IDriveList* m_drives;
    std::unique_ptr<IDriveList> m_mountedDrives;
    QList<PlayerBoxInfo> m_boxes;
    // A box renamed, by the address it was sent to, until its batch ended: its row
    // and what it had before.
    struct Unconfirmed {
        int row;
        PlayerBoxInfo before;
    };
    QMap<QString, Unconfirmed> m_unconfirmed;
    const QString m_defaultName = QStringLiteral("PlayerBox");
    QList<ClusterScreenInfo> m_screens;

    QTableWidget* m_table = nullptr;
    QScrollArea* m_side = nullptr;
    QWidget* m_column = nullptr;
    bool m_sizeSettled = false;
    QPushButton* m_btnLoad = nullptr;
    QLineEdit* m_editID = nullptr;
    QLineEdit* m_editName = nullptr;
    QComboBox* m_comboxScreen = nullptr;
    QPushButton* m_btnApplyName = nullptr;
    QLabel* m_labelAdvanced = nullptr;
    QWidget* m_widgetIP = nullptr;
    QGroupBox* m_groupWired = nullptr;
    QLineEdit* m_editIP = nullptr;
    QLineEdit* m_editSubnet = nullptr;
    QLineEdit* m_editGateway = nullptr;
    QPushButton* m_btnApplyIP = nullptr;
    QPushButton* m_btnWifiManage = nullptr;
    QPushButton* m_btnUChangeNet = nullptr;
    QPushButton* m_btnUpPlayerbox = nullptr;
    QPushButton* m_btnPw = nullptr;
    QProgressBar* m_progressUpPlayerbox = nullptr;
    QLabel* m_labelUpPlayerbox = nullptr;

    PlayerBoxFtpLogin m_login;
    int m_upgradeKind = 0;
    QString m_upgradeAddress;
    QBasicTimer m_upgradeTimer;

    std::unique_ptr<QDialog> m_passwordWindow;
    PassWordChangeForm m_passwordForm;
    std::unique_ptr<WiFiManage> m_wifi;
    std::unique_ptr<NetExternaldisk> m_usb;
    dialogs::NestedLoopDeletion m_deletion{*this};
};
