#pragma once

#include "WifiSettingsDialog.h"

// The WiFi settings of one player box: WiFi on or off, the box's own access
// point or a router connection. The SSID of the access point always begins with
// the box's prefix and a hyphen, once: the prefix typed again runs over the one
// there. Boxes whose prefix holds a 0 keep their WiFi state as it is.
class WiFiManage : public WifiSettingsDialog {
    Q_OBJECT
public:
    // Setting 7 carries the router's SSID and password in this many bytes.
    static constexpr int kRouteSsidBytes = 20;
    static constexpr int kRoutePasswordBytes = 15;

    explicit WiFiManage(dialogs::IDialogs& dialogs);

    // The model names the SSID prefix ("KV-WX…" and "KV-W1…" boxes, else "KV-WX2")
    // and whether WiFi may be switched.
    void setModel(const QString& model);
    QString prefix() const { return m_prefix; }

public slots:
    void slotBtnOkClicked() override;
    void editPlyerSSIDChange(const QString& text);

private:
    // Why the settings cannot go to the box, empty when they can; a fixed router
    // address must be whole.
    QString refusal() const;

    QString m_prefix = QStringLiteral("KV-WX2");
};
