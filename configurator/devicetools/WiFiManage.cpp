#include "WiFiManage.h"

#include "DeviceTextValidator.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kDefaultPrefix = QStringLiteral("KV-WX2");

} // namespace

WiFiManage::WiFiManage(dialogs::IDialogs& dialogs)
    : WifiSettingsDialog(dialogs)
{
    setObjectName(QStringLiteral("WifiManage"));
    setWindowTitle(tr("Wifi Manage"));
    setWindowModality(Qt::ApplicationModal);
    resize(277, 305);
    auto* layout = new QVBoxLayout(this);
    setupWifi(this, layout, {tr("no"), tr("wep"), tr("wpa1/wpa2")});
    m_wifi.editRouteSSID->setValidator(new DeviceTextValidator(kRouteSsidBytes, m_wifi.editRouteSSID));
    m_wifi.editRoutePwd->setValidator(new DeviceTextValidator(kRoutePasswordBytes, m_wifi.editRoutePwd));
    addButtons(layout);

    m_wifi.setRouterTabCurrent(true);
    m_wifi.tabWidget->setEnabled(false);
    m_wifi.setAutoAddress(true);
    m_wifi.frame_ip->setEnabled(false);
    connect(m_wifi.editPlayerSSID, &QLineEdit::textChanged, this, &WiFiManage::editPlyerSSIDChange);
}

void WiFiManage::setModel(const QString& model)
{
    const bool ownPrefix = model.contains(QLatin1String("KV-WX")) || model.contains(QLatin1String("KV-W1"));
    m_prefix = ownPrefix ? model : kDefaultPrefix;
    // These boxes cannot switch their WiFi.
    const bool locked = m_prefix.contains(QLatin1Char('0'));
    if (locked)
        m_wifi.setWifiEnabled(true);
    m_wifi.checkBox_enabled->setEnabled(!locked);
}

void WiFiManage::slotBtnOkClicked()
{
    acceptUnless(m_wifi.wifiEnabled() ? m_wifi.refusal() : QString());
}

void WiFiManage::editPlyerSSIDChange(const QString& text)
{
    const QString start = m_prefix + QLatin1Char('-');
    if (!text.startsWith(start))
        m_wifi.setApSsid(start);
}

#include "moc_WiFiManage.cpp"
