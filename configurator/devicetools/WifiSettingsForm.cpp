#include "WifiSettingsForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString wifiText(const char* text)
{
    return QCoreApplication::translate("WifiManage", text);
}

QLineEdit* textEdit(QWidget* parent, const char* name)
{
    return FormParts::named<QLineEdit>(parent, QLatin1String(name));
}

} // namespace

void WifiSettingsForm::setupUi(QWidget* parent, QVBoxLayout* layout, const QStringList& keyTypes)
{
    checkBox_enabled = FormParts::named<QCheckBox>(parent, QStringLiteral("checkBox_enabled"));
    checkBox_enabled->setText(wifiText("WiFi Enabled"));
    layout->addWidget(checkBox_enabled);

    tabWidget = FormParts::named<QTabWidget>(parent, QStringLiteral("tabWidget"));
    tabAp = FormParts::named<QWidget>(tabWidget, QStringLiteral("tabAp"));
    auto* ap = new QFormLayout(tabAp);
    editPlayerSSID = textEdit(tabAp, "editPlayerSSID");
    editPlayerSSID->setMaxLength(kApSsidLength);
    editPlayerPwd = textEdit(tabAp, "editPlayerPwd");
    ap->addRow(wifiText("SSID"), editPlayerSSID);
    ap->addRow(wifiText("Password"), editPlayerPwd);
    tabWidget->addTab(tabAp, wifiText("Playerbox AP"));

    tabRouter = FormParts::named<QWidget>(tabWidget, QStringLiteral("tabRouter"));
    auto* router = new QFormLayout(tabRouter);
    editRouteSSID = textEdit(tabRouter, "editRouteSSID");
    editRoutePwd = textEdit(tabRouter, "editRoutePwd");
    keyType = FormParts::named<QComboBox>(tabRouter, QStringLiteral("comboBox"));
    keyType->addItems(keyTypes);
    checkBox_auto_ip = FormParts::named<QCheckBox>(tabRouter, QStringLiteral("checkBox_auto_ip"));
    checkBox_auto_ip->setText(wifiText("Obtain IP address automatically"));
    router->addRow(wifiText("Route SSID"), editRouteSSID);
    router->addRow(wifiText("Route Password"), editRoutePwd);
    router->addRow(wifiText("Key Type"), keyType);
    router->addRow(checkBox_auto_ip);
    frame_ip = FormParts::named<QFrame>(tabRouter, QStringLiteral("frame_ip"));
    auto* addresses = new QFormLayout(frame_ip);
    editIP = FormParts::addressEdit(frame_ip, QStringLiteral("editIP"));
    editSubnet = FormParts::addressEdit(frame_ip, QStringLiteral("editSubnet"));
    editGateway = FormParts::addressEdit(frame_ip, QStringLiteral("editGateway"));
    addresses->addRow(wifiText("IP"), editIP);
    addresses->addRow(wifiText("Subnet"), editSubnet);
    addresses->addRow(wifiText("Gateway"), editGateway);
    router->addRow(frame_ip);
    tabWidget->addTab(tabRouter, wifiText("Connected to the router"));
    layout->addWidget(tabWidget);
}

bool WifiSettingsForm::routerTabCurrent() const
{
    return tabWidget->currentWidget() == tabRouter;
}

void WifiSettingsForm::setRouterTabCurrent(bool router)
{
    tabWidget->setCurrentWidget(router ? tabRouter : tabAp);
}

void WifiSettingsForm::setKeyType(int type)
{
    keyType->setCurrentIndex(type >= 0 && type <= 2 ? type : 2);
}

QString WifiSettingsForm::refusal() const
{
    if (routerTabCurrent())
        return editRouteSSID->text().isEmpty() ? wifiText("Route SSID empty!") : QString();
    if (editPlayerSSID->text().isEmpty())
        return wifiText("SSID empty!");
    const int length = editPlayerPwd->text().size();
    if (length != 0 && length != 5 && length != 13)
        return wifiText("The length of password must be 0,5,13!");
    return {};
}
