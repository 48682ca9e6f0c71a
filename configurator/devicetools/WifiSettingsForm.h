#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The WiFi part shared by the box's WiFi dialog and the USB-drive network dialog:
// "WiFi Enabled", the tabs of the box's own access point and of the router
// connection, and the router's address fields.
struct WifiSettingsForm {
    static constexpr int kApSsidLength = 15;

    QCheckBox* checkBox_enabled = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tabAp = nullptr;
    QWidget* tabRouter = nullptr;
    QLineEdit* editPlayerSSID = nullptr;
    QLineEdit* editPlayerPwd = nullptr;
    QLineEdit* editRouteSSID = nullptr;
    QLineEdit* editRoutePwd = nullptr;
    QComboBox* keyType = nullptr;
    QCheckBox* checkBox_auto_ip = nullptr;
    QFrame* frame_ip = nullptr;
    QLineEdit* editIP = nullptr;
    QLineEdit* editSubnet = nullptr;
    QLineEdit* editGateway = nullptr;

    // Builds the part into layout; keyTypes are the key-type items in order (no, WEP, WPA).
    void setupUi(QWidget* parent, QVBoxLayout* layout, const QStringList& keyTypes);

    bool routerTabCurrent() const;
    void setRouterTabCurrent(bool router);
    // 0 none, 1 WEP, 2 WPA; any other value selects WPA.
    void setKeyType(int type);

    // Why "Ok" is refused on the current tab, or empty: the router tab needs its
    // SSID, the access point an SSID and a password of 0, 5 or 13 characters
    // (what the box accepts). The router password is the router's business.
    QString refusal() const;
};
