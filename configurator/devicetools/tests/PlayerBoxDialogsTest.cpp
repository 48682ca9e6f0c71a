/*
 * Checks the texts, checks and limits of the player box settings: the helpers that form a facility
 * id and read addresses, the WiFi dialog, and the USB stick dialog with the configuration document
 * made from its values. Both dialogs are given a RecordingDialogs, so a refusal lands in a list
 * the test can read, with its kind, title and text. The dialog tests follow one path: fill the
 * fields through wifi() or by object name, call the OK slot, then compare the dialog's result with
 * the recorded messages. Cases sit in tables, and those that press OK build a new dialog and
 * recorder per row, so no row sees the state of another.
 */
#include "NetExternaldisk.h"
#include "PlayerBoxTexts.h"
#include "WiFiManage.h"

#include "DeviceText.h"
#include "FolderDrives.h"
#include "FormParts.h"
#include "NetworkConfigFile.h"
#include "RecordingDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Kind = dialogs::RecordingDialogs::Kind;

TEST(PlayerBoxTextsTest, TheFacilityIdSumsTheIdentifiersHexGroups)
{
    // The identifier is read as groups of four hex digits. For 0123456789ABCDEF the sum 0123 +
    // 4567 + 89AB + CDEF is 19E24, and the low 16 bits give 9e24. The models KV-WX2 and KV-WX0 go
    // in front of the sum themselves; KV-W1 and an empty model get the name the caller passes,
    // here PlayerBox.
    const struct {
        const char* mac;
        const char* model;
        const char* id;
    } cases[] = {
        {"0001000200030004", "KV-WX2", "KV-WX2-a"},
        {"0123456789ABCDEF", "KV-WX2", "KV-WX2-9e24"}, // the sum kept to 16 bits
        {"0123456789ABCDEF", "KV-WX0", "KV-WX0-9e24"},
        {"00100020", "KV-WX2", "KV-WX2-30"},           // missing groups count 0
        {"BOX-0001", "KV-WX2", "KV-WX2-1"},            // a group that is no number too
        {"", "KV-WX2", "KV-WX2-0"},
        {"00010002", "KV-W1", "PlayerBox-3"},
        {"00010002", "", "PlayerBox-3"},
    };
    for (const auto& c : cases) {
        PlayerBoxInfo box;
        box.Pmac_addr = QString::fromLatin1(c.mac);
        box.model = QString::fromLatin1(c.model);
        EXPECT_EQ(PlayerBoxTexts::facilityId(box, QStringLiteral("PlayerBox")), QString::fromLatin1(c.id)) << c.mac;
    }
}

TEST(PlayerBoxTextsTest, TheShownAddressIsTheWirelessOneWhenTheBoxIsReachedThere)
{
    // The ipType is left as a new PlayerBoxInfo has it for the first check, so a box that reports
    // nothing else counts as reached by wire. Setting it to 1 switches to ipAddr2.
    PlayerBoxInfo box;
    const uint8_t wired[4] = {192, 168, 1, 7};
    const uint8_t wireless[4] = {10, 0, 0, 9};
    std::copy(wired, wired + 4, box.Pip_addr);
    std::copy(wireless, wireless + 4, box.ipAddr2);
    EXPECT_EQ(PlayerBoxTexts::shownAddress(box), QStringLiteral("192.168.1.7"));
    box.ipType = 1;
    EXPECT_EQ(PlayerBoxTexts::shownAddress(box), QStringLiteral("10.0.0.9"));
}

// An address text the box cannot take leaves the block as it was; one that has the
// four parts of an address and still is none is refused to the operator.
TEST(PlayerBoxTextsTest, OnlyFourPartsOfAByteEachAreAnAddress)
{
    // Taken and refused are separate answers. Text that does not split into four parts, such as
    // 10.0.0 or the empty text, is neither taken nor refused, so a caller that asks only for the
    // refusal gets no word of it. A trailing dot makes an empty fourth part, and that is refused,
    // while a part of letters reads 0 and passes.
    const struct {
        const char* text;
        bool taken;
        std::array<uint8_t, 4> block;
        bool refused;
    } cases[] = {
        {"10.1.2.3", true, {10, 1, 2, 3}, false},
        {"255.255.255.0", true, {255, 255, 255, 0}, false},
        {"10.x.0.1", true, {10, 0, 0, 1}, false},  // a part that is no number reads 0
        {"10.0.0.", false, {1, 2, 3, 4}, true},    // three parts, as the masked field shows them
        {"10.0.0.300", false, {1, 2, 3, 4}, true}, // above a byte: would have been .44
        {"10.0.0.256", false, {1, 2, 3, 4}, true},
        {"10.0.0", false, {1, 2, 3, 4}, false},
        {"10.0.0.1.5", false, {1, 2, 3, 4}, false},
        {"", false, {1, 2, 3, 4}, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // Starts with values unlike zero, so a block left alone can be told from one that was
        // cleared or half written.
        uint8_t block[4] = {1, 2, 3, 4};
        EXPECT_EQ(PlayerBoxTexts::parseAddress(text, block), c.taken) << c.text;
        // Copied into a std::array because built-in arrays would be compared by address, not by
        // content.
        EXPECT_EQ((std::array<uint8_t, 4>{block[0], block[1], block[2], block[3]}), c.block) << c.text;
        // The first address of the list is good, so the refusal has to go past it and name the
        // second.
        const QString refusal = PlayerBoxTexts::addressRefusal({QStringLiteral("192.0.2.1"), text});
        EXPECT_EQ(refusal, c.refused ? QStringLiteral("%1 is not an IP address!").arg(text) : QString()) << c.text;
    }
}

// Types text key by key, whatever its characters.
void typeInto(QWidget* edit, const QString& text)
{
    // The text carried by the event is what a line edit inserts, so the unknown key code does no
    // harm and characters without a key of their own can be typed. sendEvent delivers at once,
    // which lets the event live on the stack and the caller read the field right after.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// The recorder must stay declared before the dialog: members are initialized in the order of
// declaration and destroyed in reverse, and the dialog is constructed with a reference to it.
class WiFiManageTest : public ::testing::Test {
protected:
    dialogs::RecordingDialogs dialogs;
    WiFiManage wifi{dialogs};
};

TEST_F(WiFiManageTest, StartsOnTheRouterTabWithWiFiOffAndAutomaticAddress)
{
    EXPECT_FALSE(wifi.wifi().wifiEnabled());
    EXPECT_TRUE(wifi.wifi().routerTabCurrent());
    EXPECT_FALSE(wifi.wifi().tabWidget->isEnabled());
    EXPECT_TRUE(wifi.wifi().autoAddress());
    // WiFi goes on before the address frame is looked at, since isEnabled() is also false under a
    // disabled parent and the answer should come from the address mode alone.
    wifi.wifi().setWifiEnabled(true);
    EXPECT_TRUE(wifi.wifi().tabWidget->isEnabled());
    EXPECT_FALSE(wifi.wifi().frame_ip->isEnabled());
    wifi.wifi().setAutoAddress(false);
    EXPECT_TRUE(wifi.wifi().frame_ip->isEnabled());
    EXPECT_EQ(wifi.wifi().comboKeyType->itemText(2), QStringLiteral("wpa1/wpa2"));
}

TEST_F(WiFiManageTest, TheModelNamesThePrefixAndWhetherWiFiCanBeSwitched)
{
    // A model that is not known, or none, falls back to the prefix KV-WX2. Of the models here only
    // KV-WX0 locks the switch.
    const struct {
        const char* model;
        const char* prefix;
        bool locked;
    } cases[] = {
        {"KV-WX0", "KV-WX0", true},
        {"KV-W1", "KV-W1", false},
        {"KV-WX2", "KV-WX2", false},
        {"KV-X9", "KV-WX2", false},
        {"", "KV-WX2", false},
    };
    for (const auto& c : cases) {
        WiFiManage dialog(dialogs);
        dialog.setModel(QString::fromLatin1(c.model));
        EXPECT_EQ(dialog.prefix(), QString::fromLatin1(c.prefix)) << c.model;
        EXPECT_EQ(dialog.wifi().checkBox_enabled->isEnabled(), !c.locked) << c.model;
    }
}

TEST_F(WiFiManageTest, TheApSsidKeepsThePrefixAndAHyphen)
{
    // No model is set here, so the prefix is the default KV-WX2. A name without the prefix is not
    // appended to it but dropped: Office leaves just KV-WX2-.
    wifi.wifi().setApSsid(QString());
    EXPECT_EQ(wifi.wifi().apSsid(), QString()) << "an empty record SSID is no change";
    wifi.wifi().setApSsid(QStringLiteral("Office"));
    EXPECT_EQ(wifi.wifi().apSsid(), QStringLiteral("KV-WX2-"));
    wifi.wifi().setApSsid(QStringLiteral("KV-WX2-hall"));
    EXPECT_EQ(wifi.wifi().apSsid(), QStringLiteral("KV-WX2-hall"));

    wifi.wifi().editPlayerSSID->setText(QStringLiteral("KV-WX2-"));
    wifi.wifi().editPlayerSSID->setCursorPosition(7);
    QTest::keyClick(wifi.wifi().editPlayerSSID, Qt::Key_Backspace);
    EXPECT_EQ(wifi.wifi().apSsid(), QStringLiteral("KV-WX2-")) << "deleting the hyphen puts it back";
}

// However a name is typed with its prefix, the prefix stands once: typed over the
// whole text, or behind the prefix already there.
TEST_F(WiFiManageTest, ANameTypedWithItsPrefixKeepsItOnce)
{
    const struct {
        const char* model;
        bool overAll; // the whole text selected first, else typed at its end
        const char* typed;
        const char* shown;
    } cases[] = {
        {"KV-WX2", true, "KV-WX2-lobby", "KV-WX2-lobby"},
        {"KV-WX2", false, "KV-WX2-lobby", "KV-WX2-lobby"},
        {"KV-WX2", false, "lobby", "KV-WX2-lobby"},
        {"KV-W1", true, "KV-W1-hall", "KV-W1-hall"},
        {"KV-W1", true, "KV-W1", "KV-W1-"},
    };
    for (const auto& c : cases) {
        WiFiManage dialog(dialogs);
        dialog.setModel(QString::fromLatin1(c.model));
        // A disabled widget discards key events, so WiFi is switched on before anything is typed.
        dialog.wifi().setWifiEnabled(true);
        // The name old lacks the prefix, so the field now holds only the prefix and its hyphen.
        // Typing KV-WX2-lobby at the end would thus double the prefix if the dialog did not fold
        // it into one.
        dialog.wifi().setApSsid(QStringLiteral("old"));
        QLineEdit* edit = dialog.wifi().editPlayerSSID;
        if (c.overAll)
            edit->selectAll();
        else
            edit->end(false);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.wifi().apSsid(), QString::fromLatin1(c.shown)) << c.model << " " << c.typed;
    }
}

TEST_F(WiFiManageTest, OkChecksTheCurrentTabOnlyWhileWiFiIsOn)
{
    // The access point tab wants an SSID and a password of 0, 5 or 13 characters; the router tab
    // wants only the route SSID. The eight-character password is therefore refused on the first
    // tab and passes on the second, and with WiFi off neither tab is checked.
    const struct {
        bool wifi;
        bool router;
        const char* apSsid;
        const char* apPassword;
        const char* routeSsid;
        const char* refusal; // empty: accepted
    } cases[] = {
        {true, false, "KV-WX2-a", "12345678", "", "The length of password must be 0,5,13!"},
        {false, false, "KV-WX2-a", "12345678", "", ""},
        {true, false, "KV-WX2-a", "", "", ""},
        {true, false, "KV-WX2-a", "12345", "", ""},
        {true, false, "KV-WX2-a", "1234567890123", "", ""},
        {true, false, "", "", "", "SSID empty!"},
        {true, true, "", "12345678", "", "Route SSID empty!"},
        {true, true, "", "12345678", "router", ""},
        {false, true, "", "", "", ""},
    };
    for (const auto& c : cases) {
        // The fixture has a member called dialogs too, but a name in front of :: is looked up
        // among namespaces and types only, so this is still the namespace.
        dialogs::RecordingDialogs shown;
        WiFiManage dialog(shown);
        dialog.wifi().setApSsid(QString::fromLatin1(c.apSsid));
        dialog.wifi().setApPassword(QString::fromLatin1(c.apPassword));
        dialog.wifi().setRouteSsid(QString::fromLatin1(c.routeSsid));
        dialog.wifi().setWifiEnabled(c.wifi);
        dialog.wifi().setRouterTabCurrent(c.router);
        dialog.slotBtnOkClicked();
        const QString refusal = QString::fromLatin1(c.refusal);
        // A QDialog's result is Rejected from the start, so after a refusal this shows that OK did
        // not accept, not that the dialog was closed.
        EXPECT_EQ(dialog.result(), refusal.isEmpty() ? QDialog::Accepted : QDialog::Rejected) << c.refusal;
        ASSERT_EQ(shown.shown.size(), refusal.isEmpty() ? 0 : 1) << c.refusal;
        if (!refusal.isEmpty()) {
            EXPECT_EQ(shown.shown.at(0).kind, Kind::Information);
            EXPECT_EQ(shown.shown.at(0).title, QStringLiteral("Zerur"));
            EXPECT_EQ(shown.shown.at(0).text, refusal);
        }
    }
}

// A fixed router address with an empty part or a part beyond a byte is no address:
// the dialog says so and stays open, where the box would have kept its old one.
TEST_F(WiFiManageTest, AFixedRouterAddressIsTakenOnlyWhole)
{
    // Each refused row has one bad field, so the message must name that one. Leading zeros as in
    // 002.030 are accepted, and with the automatic address the three fields are not checked at
    // all.
    const struct {
        bool automatic;
        const char* address;
        const char* gateway;
        const char* subnet;
        const char* refused; // the text named, empty: accepted
    } cases[] = {
        {false, "192.168.2.30", "192.168.2.1", "255.255.255.0", ""},
        {false, "192.168.002.030", "192.168.2.1", "255.255.255.0", ""},
        {false, "192.168.2.300", "192.168.2.1", "255.255.255.0", "192.168.2.300"},
        {false, "192.168.2.30", "192.168..1", "255.255.255.0", "192.168..1"},
        {false, "192.168.2.30", "192.168.2.1", "255.255.256.0", "255.255.256.0"},
        {true, "192.168.2.300", "192.168..1", "", ""},
    };
    for (const auto& c : cases) {
        dialogs::RecordingDialogs shown;
        WiFiManage dialog(shown);
        // WiFi on, the router tab and a route SSID are what it takes to reach the address check;
        // without them OK would accept or refuse for another reason.
        dialog.wifi().setWifiEnabled(true);
        dialog.wifi().setRouterTabCurrent(true);
        dialog.wifi().setRouteSsid(QStringLiteral("router"));
        dialog.wifi().setAutoAddress(c.automatic);
        dialog.wifi().editIP->setText(QString::fromLatin1(c.address));
        dialog.wifi().editGateway->setText(QString::fromLatin1(c.gateway));
        dialog.wifi().editSubnet->setText(QString::fromLatin1(c.subnet));
        dialog.slotBtnOkClicked();
        const QString refused = QString::fromLatin1(c.refused);
        EXPECT_EQ(dialog.result(), refused.isEmpty() ? QDialog::Accepted : QDialog::Rejected) << c.address;
        ASSERT_EQ(shown.shown.size(), refused.isEmpty() ? 0 : 1) << c.address;
        if (!refused.isEmpty()) {
            EXPECT_EQ(shown.shown.at(0).text, QStringLiteral("%1 is not an IP address!").arg(refused));
        }
    }
}

TEST_F(WiFiManageTest, KeyTypesOutsideTheListAreWpa)
{
    // Only the first pair names its type; the braces after it take the type deduced from it. The
    // values 9 and -1 cover both sides of the list, whose last index is 2.
    for (auto [stored, shown] : {std::pair{0, 0}, {1, 1}, {2, 2}, {9, 2}, {-1, 2}}) {
        wifi.wifi().setKeyType(stored);
        EXPECT_EQ(wifi.wifi().keyType(), shown) << stored;
    }
}

TEST_F(WiFiManageTest, TheRouterFieldsTakeNoMoreThanTheBoxIsSent)
{
    wifi.wifi().setWifiEnabled(true);
    // The limits are bytes, 15 for the password and 20 for the SSID, not characters. Eight
    // characters of two bytes need 16, so the eighth is turned away whole and seven, 14 bytes,
    // stay.
    const struct {
        QLineEdit* edit;
        QString typed;
        QString kept;
    } cases[] = {
        {wifi.wifi().editRoutePwd, QStringLiteral("0123456789abcdef"), QStringLiteral("0123456789abcde")},
        {wifi.wifi().editRouteSSID, QStringLiteral("0123456789abcdefghijk"), QStringLiteral("0123456789abcdefghij")},
        // Two bytes each in the devices' code page.
        {wifi.wifi().editRoutePwd, QString(8, QChar(0x5BC6)), QString(7, QChar(0x5BC6))},
    };
    // The two-byte row holds only for this code page: in UTF-8 the same character takes three
    // bytes.
    ASSERT_EQ(DeviceText::codecName(), QByteArray("GBK"));
    for (const auto& c : cases) {
        // Two rows share the password field, which the first leaves full; uncleared, it would take
        // nothing from the other.
        c.edit->clear();
        typeInto(c.edit, c.typed);
        EXPECT_EQ(c.edit->text(), c.kept);
    }
}

TEST_F(WiFiManageTest, CancelRejects)
{
    // Shown first so that the last check means something: a dialog never shown is not visible
    // either, and its result is Rejected before any click.
    wifi.show();
    QTest::mouseClick(wifi.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    EXPECT_EQ(wifi.result(), QDialog::Rejected);
    EXPECT_FALSE(wifi.isVisible());
}

// Temporary folders play the USB sticks and are deleted with the fixture. The list of drives
// starts empty; a test that needs a drive inserts its folder before it constructs the dialog.
class NetExternaldiskTest : public ::testing::Test {
protected:
    QTemporaryDir stick;
    QTemporaryDir second;
    FolderDrives drives;
    dialogs::RecordingDialogs dialogs;
};

TEST_F(NetExternaldiskTest, WithoutADriveTheSettingsStayOffAndOkAsksForOne)
{
    NetExternaldisk disk(drives, dialogs);
    EXPECT_FALSE(disk.settingsFrame()->isEnabled());
    EXPECT_TRUE(disk.currentDrive().isEmpty());
    disk.slotBtnOkClicked();
    EXPECT_EQ(disk.result(), QDialog::Rejected);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).text, QStringLiteral("Please insert the usb flash drive!"));
    EXPECT_EQ(dialogs.shown.at(0).title, QStringLiteral("Zerur"));
}

TEST_F(NetExternaldiskTest, EveryDriveIsOfferedOnceAndTheFirstIsCurrent)
{
    drives.insert(stick.path());
    drives.insert(second.path());
    NetExternaldisk disk(drives, dialogs);
    // The folders have random names, so the order expected is that of insertion, not of the paths.
    EXPECT_EQ(disk.drives(), (QStringList{stick.path(), second.path()}));
    EXPECT_EQ(disk.currentDrive(), stick.path());
    EXPECT_TRUE(disk.settingsFrame()->isEnabled());
    disk.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(1);
    EXPECT_EQ(disk.currentDrive(), second.path());
}

TEST_F(NetExternaldiskTest, OkChecksTheTabWhateverIsSwitchedOff)
{
    drives.insert(stick.path());
    // Unlike the WiFi dialog, this one checks the current tab even with WiFi and the wireless box
    // off, as the values go into a file all the same.
    const struct {
        bool router;
        const char* apPassword;
        const char* routeSsid;
        const char* refusal;
    } cases[] = {
        {false, "", "", ""},
        {false, "12345678", "", "The length of password must be 0,5,13!"},
        {true, "12345678", "", "Route SSID empty!"},
        {true, "", "router", ""},
    };
    for (const auto& c : cases) {
        dialogs::RecordingDialogs shown;
        NetExternaldisk disk(drives, shown);
        disk.wifi().setWifiEnabled(false);
        disk.findChild<QCheckBox*>(QStringLiteral("checkBoxWireless"))->setChecked(false);
        disk.wifi().setRouterTabCurrent(c.router);
        disk.wifi().setApPassword(QString::fromLatin1(c.apPassword));
        disk.wifi().setRouteSsid(QString::fromLatin1(c.routeSsid));
        disk.slotBtnOkClicked();
        const QString refusal = QString::fromLatin1(c.refusal);
        EXPECT_EQ(disk.result(), refusal.isEmpty() ? QDialog::Accepted : QDialog::Rejected) << c.refusal;
        // No message and an empty refusal both become an empty string, so one comparison covers
        // accepted and refused rows.
        EXPECT_EQ(shown.shown.isEmpty() ? QString() : shown.shown.at(0).text, refusal);
    }
}

TEST_F(NetExternaldiskTest, PrefilledValuesAreCutAndMappedAsTheBoxReadsThem)
{
    drives.insert(stick.path());
    NetExternaldisk disk(drives, dialogs);
    // Twenty characters go in and fifteen come out: the seven of KV-WX0- and eight of the rest.
    disk.wifi().setApSsid(QStringLiteral("KV-WX0-abcdefghijklm"));
    disk.wifi().setKeyType(7);
    disk.wifi().setRouterTabCurrent(true);
    EXPECT_EQ(disk.values().apSsid, QStringLiteral("KV-WX0-abcdefgh"));
    EXPECT_EQ(disk.findChild<QComboBox*>(QStringLiteral("comboBox_2"))->currentText(), QStringLiteral("wap1/wap2"));
    EXPECT_EQ(disk.values().keyType, 2);
    EXPECT_TRUE(NetworkConfigFile::document(disk.values()).contains("<RouteKeyType>2</RouteKeyType>\r\n"));
    EXPECT_TRUE(disk.values().routeConnect);
    disk.wifi().setAutoAddress(true);
    // The wireless and the wired address are switched apart: the automatic one closes the wireless
    // frame, while the wired fields open with their own check box.
    EXPECT_FALSE(disk.wifi().frame_ip->isEnabled());
    disk.findChild<QCheckBox*>(QStringLiteral("checkBoxWired"))->setChecked(true);
    EXPECT_TRUE(disk.findChild<QLineEdit*>(QStringLiteral("editIP"))->isEnabled());
}

// The masked address fields invite the leading zeros of "000.000.000.000": the
// file the box reads has each address once in decimal, as every reader takes it.
TEST_F(NetExternaldiskTest, AddressesTypedWithTheMasksZerosAreWrittenWithout)
{
    drives.insert(stick.path());
    NetExternaldisk disk(drives, dialogs);
    const struct {
        const char* name;
        const char* typed;
        const char* written;
    } fields[] = {
        {"editIP", "010.052.000.021", "<LocalIp>10.52.0.21</LocalIp>"},
        {"editSubnet", "255.255.255.000", "<LocalBroad>255.255.255.0</LocalBroad>"},
        {"editGateway", "010.052.000.001", "<LocalMask>10.52.0.1</LocalMask>"},
        {"editRIP", "192.168.001.009", "<RouteIp>192.168.1.9</RouteIp>"},
    };
    for (const auto& f : fields)
        disk.findChild<QLineEdit*>(QLatin1String(f.name))->setText(QString::fromLatin1(f.typed));
    const QByteArray file = NetworkConfigFile::document(disk.values());
    for (const auto& f : fields)
        EXPECT_TRUE(file.contains(f.written)) << f.name;
}

TEST(FormPartsTest, AnAddressIsReadWithoutTheMasksLeadingZeros)
{
    // Zeros are stripped part by part without judging the address: 010.x.0.1 loses its zero
    // although x is no number, 300 stays, and an empty part stays empty. A part of zeros alone
    // keeps one digit.
    const struct {
        const char* typed;
        const char* read;
    } cases[] = {
        {"010.052.000.021", "10.52.0.21"}, {"192.0.2.3", "192.0.2.3"}, {"000.000.000.000", "0.0.0.0"},
        {"10.0.0.", "10.0.0."},            {"010.x.0.1", "10.x.0.1"},  {"300.1.1.1", "300.1.1.1"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormParts::addressText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.read)) << c.typed;
}
