/*
 * Lets the operator choose a drive and enter wired and wireless settings, then hands them out as
 * one set of values. The constructor builds and connects the form, fills in the start values and
 * lists the drives last; connecting comes first because the later steps raise signals the slots
 * must receive. The wired fields are held here, the WiFi ones in the inherited m_wifi, and
 * values() gathers both when it is called. Nothing is written to the drive here.
 */
#include "NetExternaldisk.h"

#include "FormParts.h"
#include "IDriveList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

NetExternaldisk::NetExternaldisk(const IDriveList& drives, dialogs::IDialogs& dialogs)
    : WifiSettingsDialog(dialogs)
{
    buildForm();
    m_editIP->setText(QStringLiteral("192.168.1.4"));
    m_editSubnet->setText(QStringLiteral("255.255.255.0"));
    m_editGateway->setText(QStringLiteral("0.0.0.0"));
    // The wired box starts unticked and so raises no stateChanged; its frame is switched off by
    // hand to match.
    m_wiredFrame->setEnabled(false);
    // Ticking the box raises stateChanged, so slotWiredlessStateChange runs at this point and
    // enables m_frame2.
    m_wireless->setChecked(true);
    m_wifi.setWifiEnabled(true);
    m_wifi.setRouterTabCurrent(false);
    m_wifi.setApSsid(QStringLiteral("KV-WX0"));
    m_wifi.setAddress(QStringLiteral("192.168.1.100"));
    m_wifi.setSubnet(QStringLiteral("255.255.255.0"));
    m_wifi.setGateway(QStringLiteral("192.168.1.1"));
    // Must come before the scan, which enables the frame again as soon as it finds a drive. With
    // no drive all the settings stay locked.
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
    // Supplies the three wired edits, which the constructor fills right after buildForm; they must
    // be set by then.
    WifiSettingsForm::addressRows(m_wiredFrame, m_editIP, m_editSubnet, m_editGateway);
    settings->addWidget(m_wiredFrame);
    m_wireless = FormParts::named<QCheckBox>(m_frame3, QStringLiteral("checkBoxWireless"));
    m_wireless->setText(tr("Wireless network"));
    settings->addWidget(m_wireless);
    m_frame2 = FormParts::named<QFrame>(m_frame3, QStringLiteral("frame_2"));
    auto* wireless = new QVBoxLayout(m_frame2);
    setupWifi(m_frame2, wireless, {tr("no"), tr("wep"), tr("wap1/wap2")});
    m_wifi.comboKeyType->setObjectName(QStringLiteral("comboBox_2"));
    m_wifi.editIP->setObjectName(QStringLiteral("editRIP"));
    m_wifi.editSubnet->setObjectName(QStringLiteral("editRSubnet"));
    m_wifi.editGateway->setObjectName(QStringLiteral("editRGateway"));
    settings->addWidget(m_frame2);
    layout->addWidget(m_frame3);

    addButtons(layout);

    // The slot needs the text, not the index its name speaks of. The connection has to exist
    // before scanDrives runs, or the first drive would be shown in the box without becoming
    // m_currentDrive.
    connect(m_driveBox, &QComboBox::currentTextChanged, this,
            &NetExternaldisk::on_comboBox_USB_currentIndexChanged);
    connect(m_wired, &QCheckBox::stateChanged, this, &NetExternaldisk::slotWiredStateChange);
    connect(m_wireless, &QCheckBox::stateChanged, this, &NetExternaldisk::slotWiredlessStateChange);
}

void NetExternaldisk::scanDrives(const IDriveList& drives)
{
    qDebug() << "NetExternaldisk::scanDrives: looking for removable drives";
    for (const RemovableDrive& drive : drives.removableDrives()) {
        // A path reported twice is listed once.
        if (m_drives.contains(drive.path))
            continue;
        qDebug() << "NetExternaldisk::scanDrives: found" << drive.path;
        // The path must be in m_drives before it goes into the box: adding the first entry to an
        // empty combo box selects it and runs the slot at once, and the slot accepts only texts
        // found in m_drives.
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

// Reads the fields whether or not they are enabled. With the wired box unticked, wired is false
// but localIp still carries the text of its edit, such as the initial 192.168.1.4.
NetworkConfigValues NetExternaldisk::values() const
{
    NetworkConfigValues v;
    v.wired = m_wired->isChecked();
    v.localIp = FormParts::addressText(m_editIP);
    v.localSubnet = FormParts::addressText(m_editSubnet);
    v.localGateway = FormParts::addressText(m_editGateway);
    v.wireless = m_wireless->isChecked();
    v.wifi = m_wifi.wifiEnabled();
    v.routeConnect = m_wifi.routerTabCurrent();
    v.apSsid = m_wifi.apSsid();
    v.apPassword = m_wifi.apPassword();
    v.routeSsid = m_wifi.routeSsid();
    v.routePassword = m_wifi.routePassword();
    v.keyType = m_wifi.keyType();
    v.autoIp = m_wifi.autoAddress();
    v.routeIp = m_wifi.address();
    v.routeSubnet = m_wifi.subnet();
    v.routeGateway = m_wifi.gateway();
    return v;
}

// A missing drive is reported first; the WiFi fields are checked only once a drive is chosen.
void NetExternaldisk::slotBtnOkClicked()
{
    // The checks hold whatever is switched off: the box reads every value.
    acceptUnless(m_currentDrive.isEmpty() ? tr("Please insert the usb flash drive!") : m_wifi.refusal());
}

// A text that is no listed drive, such as that of an emptied box, clears the choice, and OK then
// asks for a drive.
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

#include "moc_NetExternaldisk.cpp"
