#include "NetExternaldisk.h"

#include "FormParts.h"
#include "IDialogs.h"
#include "IDriveList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

NetExternaldisk::NetExternaldisk(const IDriveList& drives, dialogs::IDialogs& dialogs)
    : QDialog(nullptr)
    , m_dialogs(dialogs)
{
    buildForm();
    m_editIP->setText(QStringLiteral("192.168.1.4"));
    m_editSubnet->setText(QStringLiteral("255.255.255.0"));
    m_editGateway->setText(QStringLiteral("0.0.0.0"));
    m_wiredFrame->setEnabled(false);
    m_wireless->setChecked(true);
    m_wifi.checkBox_enabled->setChecked(true);
    m_wifi.setRouterTabCurrent(false);
    m_wifi.editPlayerSSID->setText(QStringLiteral("KV-WX0"));
    m_wifi.editIP->setText(QStringLiteral("192.168.1.100"));
    m_wifi.editSubnet->setText(QStringLiteral("255.255.255.0"));
    m_wifi.editGateway->setText(QStringLiteral("192.168.1.1"));
    m_frame3->setEnabled(false);
    scanDrives(drives);
}

void NetExternaldisk::buildForm()
{
    setObjectName(QStringLiteral("NetWorkExternaldisk"));
    setWindowTitle(tr("External Disk"));
    resize(304, 495);
    auto* layout = new QVBoxLayout(this);
    auto* driveRow = new QFormLayout;
    m_driveBox = FormParts::named<QComboBox>(this, QStringLiteral("comboBox"));
    driveRow->addRow(tr("Drive"), m_driveBox);
    layout->addLayout(driveRow);

    m_frame3 = FormParts::named<QFrame>(this, QStringLiteral("frame_3"));
    auto* settings = new QVBoxLayout(m_frame3);
    m_wired = FormParts::named<QCheckBox>(m_frame3, QStringLiteral("checkBoxWired"));
    m_wired->setText(tr("Wired network"));
    settings->addWidget(m_wired);
    m_wiredFrame = FormParts::named<QFrame>(m_frame3, QStringLiteral("frameWired"));
    auto* wired = new QFormLayout(m_wiredFrame);
    m_editIP = FormParts::addressEdit(m_wiredFrame, QStringLiteral("editIP"));
    m_editSubnet = FormParts::addressEdit(m_wiredFrame, QStringLiteral("editSubnet"));
    m_editGateway = FormParts::addressEdit(m_wiredFrame, QStringLiteral("editGateway"));
    wired->addRow(tr("IP"), m_editIP);
    wired->addRow(tr("Subnet"), m_editSubnet);
    wired->addRow(tr("Gateway"), m_editGateway);
    settings->addWidget(m_wiredFrame);
    m_wireless = FormParts::named<QCheckBox>(m_frame3, QStringLiteral("checkBoxWireless"));
    m_wireless->setText(tr("Wireless network"));
    settings->addWidget(m_wireless);
    m_frame2 = FormParts::named<QFrame>(m_frame3, QStringLiteral("frame_2"));
    auto* wireless = new QVBoxLayout(m_frame2);
    m_wifi.setupUi(m_frame2, wireless, {tr("no"), tr("wep"), tr("wap1/wap2")});
    m_wifi.keyType->setObjectName(QStringLiteral("comboBox_2"));
    m_wifi.editIP->setObjectName(QStringLiteral("editRIP"));
    m_wifi.editSubnet->setObjectName(QStringLiteral("editRSubnet"));
    m_wifi.editGateway->setObjectName(QStringLiteral("editRGateway"));
    settings->addWidget(m_frame2);
    layout->addWidget(m_frame3);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &NetExternaldisk::slotBtnOkClicked);
    connect(cancel, &QPushButton::clicked, this, &NetExternaldisk::slotBtnCancelClicked);
    connect(m_driveBox, &QComboBox::currentTextChanged, this,
            &NetExternaldisk::on_comboBox_USB_currentIndexChanged);
    connect(m_wired, &QCheckBox::stateChanged, this, &NetExternaldisk::slotWiredStateChange);
    connect(m_wireless, &QCheckBox::stateChanged, this, &NetExternaldisk::slotWiredlessStateChange);
    connect(m_wifi.checkBox_enabled, &QCheckBox::stateChanged, this, &NetExternaldisk::slotWifiStateChange);
    connect(m_wifi.checkBox_auto_ip, &QCheckBox::stateChanged, this, &NetExternaldisk::slotAutoIpStateChange);
}

void NetExternaldisk::scanDrives(const IDriveList& drives)
{
    qDebug() << "NetExternaldisk::scanDrives: looking for removable drives";
    for (const RemovableDrive& drive : drives.removableDrives()) {
        if (m_drives.contains(drive.path))
            continue;
        qDebug() << "NetExternaldisk::scanDrives: found" << drive.path;
        m_drives.append(drive.path);
        m_driveBox->addItem(drive.path);
        m_frame3->setEnabled(true);
    }
}

void NetExternaldisk::setWiredAddress(const QString& text)
{
    m_editIP->setText(text);
}

void NetExternaldisk::setWiredSubnet(const QString& text)
{
    m_editSubnet->setText(text);
}

void NetExternaldisk::setWiredGateway(const QString& text)
{
    m_editGateway->setText(text);
}

void NetExternaldisk::setWifiEnabled(bool on)
{
    m_wifi.checkBox_enabled->setChecked(on);
}

void NetExternaldisk::setApSsid(const QString& ssid)
{
    m_wifi.editPlayerSSID->setText(ssid);
}

void NetExternaldisk::setApPassword(const QString& password)
{
    m_wifi.editPlayerPwd->setText(password);
}

void NetExternaldisk::setRouteSsid(const QString& ssid)
{
    m_wifi.editRouteSSID->setText(ssid);
}

void NetExternaldisk::setRoutePassword(const QString& password)
{
    m_wifi.editRoutePwd->setText(password);
}

void NetExternaldisk::setAutoAddress(bool on)
{
    m_wifi.checkBox_auto_ip->setChecked(on);
}

void NetExternaldisk::setRouteAddress(const QString& text)
{
    m_wifi.editIP->setText(text);
}

void NetExternaldisk::setRouteSubnet(const QString& text)
{
    m_wifi.editSubnet->setText(text);
}

void NetExternaldisk::setRouteGateway(const QString& text)
{
    m_wifi.editGateway->setText(text);
}

NetworkConfigValues NetExternaldisk::values() const
{
    NetworkConfigValues v;
    v.wired = m_wired->isChecked();
    v.localIp = m_editIP->text();
    v.localSubnet = m_editSubnet->text();
    v.localGateway = m_editGateway->text();
    v.wireless = m_wireless->isChecked();
    v.wifi = m_wifi.checkBox_enabled->isChecked();
    v.routeConnect = m_wifi.routerTabCurrent();
    v.apSsid = m_wifi.editPlayerSSID->text();
    v.apPassword = m_wifi.editPlayerPwd->text();
    v.routeSsid = m_wifi.editRouteSSID->text();
    v.routePassword = m_wifi.editRoutePwd->text();
    v.keyType = m_wifi.keyType->currentIndex();
    v.autoIp = m_wifi.checkBox_auto_ip->isChecked();
    v.routeIp = m_wifi.editIP->text();
    v.routeSubnet = m_wifi.editSubnet->text();
    v.routeGateway = m_wifi.editGateway->text();
    return v;
}

void NetExternaldisk::slotBtnOkClicked()
{
    // The checks hold whatever is switched off: the box reads every value.
    const QString refusal = m_currentDrive.isEmpty() ? tr("Please insert the usb flash drive!") : m_wifi.refusal();
    if (!refusal.isEmpty()) {
        m_dialogs.information(nullptr, tr("Zerur"), refusal);
        return;
    }
    accept();
}

void NetExternaldisk::slotBtnCancelClicked()
{
    close();
}

void NetExternaldisk::on_comboBox_USB_currentIndexChanged(const QString& text)
{
    m_currentDrive = m_drives.contains(text) ? text : QString();
}

void NetExternaldisk::slotWiredStateChange(int state)
{
    m_wiredFrame->setEnabled(state != Qt::Unchecked);
}

void NetExternaldisk::slotWiredlessStateChange(int state)
{
    m_frame2->setEnabled(state != Qt::Unchecked);
}

void NetExternaldisk::slotWifiStateChange(int state)
{
    m_wifi.tabWidget->setEnabled(state != Qt::Unchecked);
}

void NetExternaldisk::slotAutoIpStateChange(int state)
{
    m_wifi.frame_ip->setEnabled(state == Qt::Unchecked);
}
