#include "WiFiManage.h"

#include "DeviceTextValidator.h"
#include "PlayerBoxTexts.h"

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
    acceptUnless(m_wifi.wifiEnabled() ? refusal() : QString());
}

QString WiFiManage::refusal() const
{
    const QString form = m_wifi.refusal();
    // The box takes the router address it is given only when it gets none by itself.
    if (!form.isEmpty() || !m_wifi.routerTabCurrent() || m_wifi.autoAddress())
        return form;
    return PlayerBoxTexts::addressRefusal({m_wifi.address(), m_wifi.gateway(), m_wifi.subnet()});
}

void WiFiManage::editPlyerSSIDChange(const QString& text)
{
    const QString start = m_prefix + QLatin1Char('-');
    QLineEdit* edit = m_wifi.editPlayerSSID;
    const int cursor = edit->cursorPosition();
    // A character typed inside the prefix that is the prefix's own there runs
    // over it, as over a mask's fixed text: a name typed with its prefix keeps it once.
    const int typed = cursor - 1;
    if (typed >= 0 && typed < start.size() && text.at(typed) == start.at(typed)
        && QString(text).remove(typed, 1).startsWith(start)) {
        m_wifi.setApSsid(QString(text).remove(typed, 1));
        edit->setCursorPosition(cursor);
        return;
    }
    // The prefix typed again after the prefix stands once.
    if (text.startsWith(start + start)) {
        m_wifi.setApSsid(text.mid(start.size()));
        return;
    }
    if (text.startsWith(start))
        return;
    m_wifi.setApSsid(start);
    // A text that is the prefix's beginning (the prefix being typed over all): the
    // typing goes on from there.
    if (!text.isEmpty() && start.startsWith(text))
        edit->setCursorPosition(text.size());
}

#include "moc_WiFiManage.cpp"
