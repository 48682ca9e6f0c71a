#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFormLayout;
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
    QComboBox* comboKeyType = nullptr;
    QCheckBox* checkBox_auto_ip = nullptr;
    QFrame* frame_ip = nullptr;
    QLineEdit* editIP = nullptr;
    QLineEdit* editSubnet = nullptr;
    QLineEdit* editGateway = nullptr;

    // Builds the part into layout; keyTypes are the key-type items in order (no, WEP, WPA).
    void setupUi(QWidget* parent, QVBoxLayout* layout, const QStringList& keyTypes);

    // The fields, as the box record and the network file name them.
    void setApSsid(const QString& ssid);
    void setApPassword(const QString& password);
    void setRouteSsid(const QString& ssid);
    void setRoutePassword(const QString& password);
    void setWifiEnabled(bool on);
    void setRouterTabCurrent(bool router);
    // 0 none, 1 WEP, 2 WPA; any other value selects WPA.
    void setKeyType(int type);
    void setAutoAddress(bool on);
    void setAddress(const QString& text);
    void setSubnet(const QString& text);
    void setGateway(const QString& text);
    QString apSsid() const;
    QString apPassword() const;
    QString routeSsid() const;
    QString routePassword() const;
    bool wifiEnabled() const;
    bool routerTabCurrent() const;
    int keyType() const;
    bool autoAddress() const;
    // The router's address fields, without the mask's leading zeros (FormParts::addressText).
    QString address() const;
    QString subnet() const;
    QString gateway() const;

    // Why "Ok" is refused on the current tab, or empty: the router tab needs its
    // SSID, the access point an SSID and a password of 0, 5 or 13 characters
    // (what the box accepts). The router password is the router's business.
    QString refusal() const;

    // The rows "IP", "Subnet" and "Gateway" of dotted-address fields in container,
    // named "editIP", "editSubnet" and "editGateway".
    static QFormLayout* addressRows(QWidget* container, QLineEdit*& ip, QLineEdit*& subnet, QLineEdit*& gateway);
};
