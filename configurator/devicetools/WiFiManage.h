#pragma once

#include "WifiSettingsForm.h"

#include <QDialog>

namespace dialogs {
class IDialogs;
}

// The WiFi settings of one player box: WiFi on or off, the box's own access
// point or a router connection. The SSID of the access point always begins with
// the box's prefix and a hyphen; boxes whose prefix holds a 0 keep their WiFi
// state as it is.
class WiFiManage : public QDialog {
    Q_OBJECT
public:
    // Setting 7 carries the router's SSID and password in this many bytes.
    static constexpr int kRouteSsidBytes = 20;
    static constexpr int kRoutePasswordBytes = 15;

    explicit WiFiManage(dialogs::IDialogs& dialogs);

    void setApSsid(const QString& ssid);
    void setApPassword(const QString& password);
    void setRouteSsid(const QString& ssid);
    void setRoutePassword(const QString& password);
    void setRouterConnected(bool router) { m_form.setRouterTabCurrent(router); }
    void setWifiEnabled(bool on);
    void setKeyType(int type) { m_form.setKeyType(type); }
    void setAutoAddress(bool on);
    void setAddress(const QString& text);
    void setSubnet(const QString& text);
    void setGateway(const QString& text);
    // The model names the SSID prefix ("KV-WX…" and "KV-W1…" boxes, else "KV-WX2")
    // and whether WiFi may be switched.
    void setModel(const QString& model);

    QString apSsid() const;
    QString apPassword() const;
    QString routeSsid() const;
    QString routePassword() const;
    bool routerConnected() const { return m_form.routerTabCurrent(); }
    bool wifiEnabled() const;
    int keyType() const;
    bool autoAddress() const;
    QString address() const;
    QString subnet() const;
    QString gateway() const;
    QString prefix() const { return m_prefix; }

    const WifiSettingsForm& form() const { return m_form; }

public slots:
    void slotBtnOkClicked();
    void slotBtnCancelClicked();
    void slotWiFiStateChange(int state);
    void editPlyerSSIDChange(const QString& text);
    void slotAutoIpStateChange(int state);

private:
    dialogs::IDialogs& m_dialogs;
    WifiSettingsForm m_form;
    QString m_prefix = QStringLiteral("KV-WX2");
};
