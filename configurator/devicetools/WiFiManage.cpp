#include "WiFiManage.h"

#include "DeviceTextValidator.h"
#include "IDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kDefaultPrefix = QStringLiteral("KV-WX2");

} // namespace

WiFiManage::WiFiManage(dialogs::IDialogs& dialogs)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("WifiManage"));
    setWindowTitle(tr("Wifi Manage"));
    setWindowModality(Qt::ApplicationModal);
    resize(277, 305);
    auto* layout = new QVBoxLayout(this);
    m_form.setupUi(this, layout, {tr("no"), tr("wep"), tr("wpa1/wpa2")});
    m_form.editRouteSSID->setValidator(new DeviceTextValidator(kRouteSsidBytes, m_form.editRouteSSID));
    m_form.editRoutePwd->setValidator(new DeviceTextValidator(kRoutePasswordBytes, m_form.editRoutePwd));
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    m_form.setRouterTabCurrent(true);
    m_form.tabWidget->setEnabled(false);
    m_form.checkBox_auto_ip->setChecked(true);
    m_form.frame_ip->setEnabled(false);

    connect(ok, &QPushButton::clicked, this, &WiFiManage::slotBtnOkClicked);
    connect(cancel, &QPushButton::clicked, this, &WiFiManage::slotBtnCancelClicked);
    connect(m_form.checkBox_enabled, &QCheckBox::stateChanged, this, &WiFiManage::slotWiFiStateChange);
    connect(m_form.editPlayerSSID, &QLineEdit::textChanged, this, &WiFiManage::editPlyerSSIDChange);
    connect(m_form.checkBox_auto_ip, &QCheckBox::stateChanged, this, &WiFiManage::slotAutoIpStateChange);
}

void WiFiManage::setApSsid(const QString& ssid)
{
    m_form.editPlayerSSID->setText(ssid);
}

void WiFiManage::setApPassword(const QString& password)
{
    m_form.editPlayerPwd->setText(password);
}

void WiFiManage::setRouteSsid(const QString& ssid)
{
    m_form.editRouteSSID->setText(ssid);
}

void WiFiManage::setRoutePassword(const QString& password)
{
    m_form.editRoutePwd->setText(password);
}

void WiFiManage::setWifiEnabled(bool on)
{
    m_form.checkBox_enabled->setChecked(on);
}

void WiFiManage::setAutoAddress(bool on)
{
    m_form.checkBox_auto_ip->setChecked(on);
}

void WiFiManage::setAddress(const QString& text)
{
    m_form.editIP->setText(text);
}

void WiFiManage::setSubnet(const QString& text)
{
    m_form.editSubnet->setText(text);
}

void WiFiManage::setGateway(const QString& text)
{
    m_form.editGateway->setText(text);
}

void WiFiManage::setModel(const QString& model)
{
    const bool ownPrefix = model.contains(QLatin1String("KV-WX")) || model.contains(QLatin1String("KV-W1"));
    m_prefix = ownPrefix ? model : kDefaultPrefix;
    // These boxes cannot switch their WiFi.
    const bool locked = m_prefix.contains(QLatin1Char('0'));
    if (locked)
        m_form.checkBox_enabled->setChecked(true);
    m_form.checkBox_enabled->setEnabled(!locked);
}

QString WiFiManage::apSsid() const
{
    return m_form.editPlayerSSID->text();
}

QString WiFiManage::apPassword() const
{
    return m_form.editPlayerPwd->text();
}

QString WiFiManage::routeSsid() const
{
    return m_form.editRouteSSID->text();
}

QString WiFiManage::routePassword() const
{
    return m_form.editRoutePwd->text();
}

bool WiFiManage::wifiEnabled() const
{
    return m_form.checkBox_enabled->isChecked();
}

int WiFiManage::keyType() const
{
    return m_form.keyType->currentIndex();
}

bool WiFiManage::autoAddress() const
{
    return m_form.checkBox_auto_ip->isChecked();
}

QString WiFiManage::address() const
{
    return m_form.editIP->text();
}

QString WiFiManage::subnet() const
{
    return m_form.editSubnet->text();
}

QString WiFiManage::gateway() const
{
    return m_form.editGateway->text();
}

void WiFiManage::slotBtnOkClicked()
{
    const QString refusal = wifiEnabled() ? m_form.refusal() : QString();
    if (!refusal.isEmpty()) {
        m_dialogs.information(nullptr, tr("Zerur"), refusal);
        return;
    }
    accept();
}

void WiFiManage::slotBtnCancelClicked()
{
    close();
}

void WiFiManage::slotWiFiStateChange(int state)
{
    m_form.tabWidget->setEnabled(state != Qt::Unchecked);
}

void WiFiManage::editPlyerSSIDChange(const QString& text)
{
    const QString start = m_prefix + QLatin1Char('-');
    if (!text.startsWith(start))
        m_form.editPlayerSSID->setText(start);
}

void WiFiManage::slotAutoIpStateChange(int state)
{
    m_form.frame_ip->setEnabled(state == Qt::Unchecked);
}
