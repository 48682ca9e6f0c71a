/*
 * Creates the WiFi fields and gives callers plain setters and getters, so they need not touch the
 * widgets. setupUi must run first, since the other non-static methods use the widget pointers it
 * fills in. The form keeps no copy of the values: the widgets are the only state, and refusal
 * judges whatever they hold at that moment. It connects no signals, so enabling the tabs and the
 * address frame is left to the dialog that owns the form.
 */
#include "WifiSettingsForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString wifiText(const char* text)
{
    // Every dialog using the form shares the translation context WifiManage, whatever its own
    // class is.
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
    // The limit holds for text set by code too: a 20-character SSID given to setApSsid keeps its
    // first 15 characters.
    editPlayerSSID->setMaxLength(kApSsidLength);
    editPlayerPwd = textEdit(tabAp, "editPlayerPwd");
    ap->addRow(wifiText("SSID"), editPlayerSSID);
    ap->addRow(wifiText("Password"), editPlayerPwd);
    tabWidget->addTab(tabAp, wifiText("Playerbox AP"));

    tabRouter = FormParts::named<QWidget>(tabWidget, QStringLiteral("tabRouter"));
    auto* router = new QFormLayout(tabRouter);
    editRouteSSID = textEdit(tabRouter, "editRouteSSID");
    editRoutePwd = textEdit(tabRouter, "editRoutePwd");
    // The object name is comboBox although the field is comboKeyType; a lookup with findChild
    // needs the object name.
    comboKeyType = FormParts::named<QComboBox>(tabRouter, QStringLiteral("comboBox"));
    comboKeyType->addItems(keyTypes);
    checkBox_auto_ip = FormParts::named<QCheckBox>(tabRouter, QStringLiteral("checkBox_auto_ip"));
    checkBox_auto_ip->setText(wifiText("Obtain IP address automatically"));
    router->addRow(wifiText("Route SSID"), editRouteSSID);
    router->addRow(wifiText("Route Password"), editRoutePwd);
    router->addRow(wifiText("Key Type"), comboKeyType);
    router->addRow(checkBox_auto_ip);
    frame_ip = FormParts::named<QFrame>(tabRouter, QStringLiteral("frame_ip"));
    // The three address fields become children of frame_ip, so disabling the frame disables them
    // together.
    addressRows(frame_ip, editIP, editSubnet, editGateway);
    router->addRow(frame_ip);
    tabWidget->addTab(tabRouter, wifiText("Connected to the router"));
    // The tab titles whole: the dialog grows to them rather than cutting them.
    tabWidget->tabBar()->setElideMode(Qt::ElideNone);
    tabWidget->tabBar()->setUsesScrollButtons(false);
    layout->addWidget(tabWidget);
}

// Fills the three pointers through its reference parameters and touches no form member, which lets
// it be used without a WifiSettingsForm. The container must not have a layout yet, because a
// widget accepts only one.
QFormLayout* WifiSettingsForm::addressRows(QWidget* container, QLineEdit*& ip, QLineEdit*& subnet, QLineEdit*& gateway)
{
    auto* rows = new QFormLayout(container);
    ip = FormParts::addressEdit(container, QStringLiteral("editIP"));
    subnet = FormParts::addressEdit(container, QStringLiteral("editSubnet"));
    gateway = FormParts::addressEdit(container, QStringLiteral("editGateway"));
    rows->addRow(wifiText("IP"), ip);
    rows->addRow(wifiText("Subnet"), subnet);
    rows->addRow(wifiText("Gateway"), gateway);
    return rows;
}

void WifiSettingsForm::setApSsid(const QString& ssid)
{
    editPlayerSSID->setText(ssid);
}

void WifiSettingsForm::setApPassword(const QString& password)
{
    editPlayerPwd->setText(password);
}

void WifiSettingsForm::setRouteSsid(const QString& ssid)
{
    editRouteSSID->setText(ssid);
}

void WifiSettingsForm::setRoutePassword(const QString& password)
{
    editRoutePwd->setText(password);
}

void WifiSettingsForm::setWifiEnabled(bool on)
{
    // A real change emits stateChanged, so a dialog connected to the check box updates its tabs
    // from this call as it would from a click.
    checkBox_enabled->setChecked(on);
}

void WifiSettingsForm::setAutoAddress(bool on)
{
    checkBox_auto_ip->setChecked(on);
}

void WifiSettingsForm::setAddress(const QString& text)
{
    editIP->setText(text);
}

void WifiSettingsForm::setSubnet(const QString& text)
{
    editSubnet->setText(text);
}

void WifiSettingsForm::setGateway(const QString& text)
{
    editGateway->setText(text);
}

QString WifiSettingsForm::apSsid() const
{
    return editPlayerSSID->text();
}

QString WifiSettingsForm::apPassword() const
{
    return editPlayerPwd->text();
}

QString WifiSettingsForm::routeSsid() const
{
    return editRouteSSID->text();
}

QString WifiSettingsForm::routePassword() const
{
    return editRoutePwd->text();
}

bool WifiSettingsForm::wifiEnabled() const
{
    return checkBox_enabled->isChecked();
}

int WifiSettingsForm::keyType() const
{
    // The index in the list given to setupUi, or -1 when nothing is selected.
    return comboKeyType->currentIndex();
}

bool WifiSettingsForm::autoAddress() const
{
    return checkBox_auto_ip->isChecked();
}

QString WifiSettingsForm::address() const
{
    return FormParts::addressText(editIP);
}

QString WifiSettingsForm::subnet() const
{
    return FormParts::addressText(editSubnet);
}

QString WifiSettingsForm::gateway() const
{
    return FormParts::addressText(editGateway);
}

bool WifiSettingsForm::routerTabCurrent() const
{
    // Compares the page itself rather than an index, so the answer does not depend on the order of
    // the tabs.
    return tabWidget->currentWidget() == tabRouter;
}

void WifiSettingsForm::setRouterTabCurrent(bool router)
{
    tabWidget->setCurrentWidget(router ? tabRouter : tabAp);
}

void WifiSettingsForm::setKeyType(int type)
{
    // 1 stays 1, while 7 and -1 both become 2. The list given to setupUi needs at least three
    // items for index 2 to exist.
    comboKeyType->setCurrentIndex(type >= 0 && type <= 2 ? type : 2);
}

QString WifiSettingsForm::refusal() const
{
    // Only the tab in front is judged: an empty access point SSID does not hold up a router
    // connection, and the other way round.
    if (routerTabCurrent())
        return editRouteSSID->text().isEmpty() ? wifiText("Route SSID empty!") : QString();
    if (editPlayerSSID->text().isEmpty())
        return wifiText("SSID empty!");
    // An empty password passes. "abcde" passes with 5 characters, "abcdef" is refused with 6. The
    // size counts UTF-16 units, not bytes.
    const int length = editPlayerPwd->text().size();
    if (length != 0 && length != 5 && length != 13)
        return wifiText("The length of password must be 0,5,13!");
    return {};
}
