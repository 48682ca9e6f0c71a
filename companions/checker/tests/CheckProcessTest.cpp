/*
 * Tests the answers and the installation advice of CheckProcess without touching the system. Each
 * test changes facts in a fake probe backend, calls a check or an action, and compares the
 * returned text or the message that the recording dialogs kept. The fixture is built anew for
 * every test, so each starts from the fake's default facts and an empty list of messages. The
 * numbers given to startInstall are the row kinds that ToolsListPanel uses.
 */
#include "CheckProcess.h"
#include "FakeProbeBackend.h"
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {

class CheckProcessTest : public ::testing::Test {
protected:
    FakeProbeBackend backend_;
    dialogs::RecordingDialogs dialogs_;
    // Declared last because it is built from the two members above, which therefore exist first
    // and outlive it.
    CheckProcess checks_{backend_, dialogs_};
};

TEST_F(CheckProcessTest, MemoryTextFollowsTheLanguageAndCountsBeyondFourGibibytes)
{
    // 16 GiB is 16384 MB, and with 2 GiB more the virtual total is 18432 MB. The ull suffix
    // matters: 16 << 30 does not fit an int, and a 32-bit byte count would wrap to 0.
    backend_.memory = IProbeBackend::MemoryTotals{16ull << 30, (16ull << 30) + (2ull << 30)};
    const struct {
        int language;
        const char* expected;
    } cases[] = {
        {0, "Physical Memory:16384 MB   Virtual Memory:18432 MB"},
        {1, "物理内存:16384 MB   虚拟内存:18432 MB"},
        {2, "物理內存:16384 MB   虛擬內存:18432 MB"},
        {3, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        checks_.m_language = c.language;
        EXPECT_EQ(checks_.getMemoryInfo(), QString::fromUtf8(c.expected)) << c.language;
    }
    // Totals that cannot be had give an empty text even in a valid language, which the panel shows
    // as a missing row.
    backend_.memory.reset();
    checks_.m_language = 0;
    EXPECT_TRUE(checks_.getMemoryInfo().isEmpty());
}

TEST_F(CheckProcessTest, SystemNameCarriesTheWordSizeAndDisplayCardsFillThreeSlots)
{
    EXPECT_EQ(checks_.getSystemName(), QStringLiteral("Debian GNU/Linux 12 (bookworm) 64-bit"));
    backend_.is64Bit = false;
    EXPECT_EQ(checks_.getSystemName(), QStringLiteral("Debian GNU/Linux 12 (bookworm) 32-bit"));
    backend_.system.clear();
    EXPECT_TRUE(checks_.getSystemName().isEmpty());

    EXPECT_EQ(checks_.getDisplayCard(), QStringLiteral("i915 (8086:46A6)            "));
    backend_.adapters.clear();
    // The blanks after the name are there without an adapter too, so nothing found is twelve
    // blanks and not an empty text; the panel trims them before it judges the row.
    EXPECT_EQ(checks_.getDisplayCard(), QString(12, ' '));
}

TEST_F(CheckProcessTest, DisplayCardIsTheRendererWhenNoAdapterIsListedAndOtherwiseNamesMesa)
{
    // An X server on Mesa in a virtual machine or a container: no adapter of its own.
    backend_.adapters.clear();
    backend_.renderer = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(checks_.getDisplayCard(), QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)            "));
    // An adapter found is named rather than the renderer drawing on it.
    backend_.adapters = QStringList{QStringLiteral("virtio_gpu")};
    EXPECT_EQ(checks_.getDisplayCard(), QStringLiteral("virtio_gpu            "));

    backend_.adapters.clear();
    backend_.renderer.clear();
    // libqt5gui5 is missing as well, yet the command ends with the Mesa package: the display row's
    // advice names only what that row needs.
    backend_.missing = {QStringLiteral("libgl1-mesa-dri"), QStringLiteral("libqt5gui5")};
    checks_.startInstall(3);
    ASSERT_EQ(dialogs_.shown.size(), 1);
    EXPECT_TRUE(dialogs_.shown[0].text.endsWith(QStringLiteral("sudo apt-get install libgl1-mesa-dri")))
        << dialogs_.shown[0].text.toStdString();
}

TEST_F(CheckProcessTest, PresenceChecksCombineTheirFacts)
{
    EXPECT_TRUE(checks_.isWinPcapInstalled());
    // One fact is taken away at a time, first the right to raw sockets and then the library, to
    // show that either one alone makes the check fail.
    backend_.rawSocketRight = false;
    EXPECT_FALSE(checks_.isWinPcapInstalled());
    backend_.rawSocketRight = true;
    backend_.missing = {QStringLiteral("libpcap0.8")};
    EXPECT_FALSE(checks_.isWinPcapInstalled());

    EXPECT_TRUE(checks_.isUsbSerialDriverInstalled());
    EXPECT_FALSE(checks_.isUsbSerialDriverListed());
    backend_.serialAccess = false; // a driver the user cannot use counts as missing
    EXPECT_FALSE(checks_.isUsbSerialDriverInstalled());

    // Impress counts as absent because both of its variants are missing. Word and Excel stay
    // installed, and so does number 4, which is none of the three applications the panel asks
    // about.
    backend_.missing = {QStringLiteral("libreoffice-impress"), QStringLiteral("libreoffice-impress-nogui"),
                        QStringLiteral("libqt5serialport5")};
    EXPECT_TRUE(checks_.isOfficeAppInstalled(1));
    EXPECT_TRUE(checks_.isOfficeAppInstalled(2));
    EXPECT_FALSE(checks_.isOfficeAppInstalled(3));
    EXPECT_TRUE(checks_.isOfficeAppInstalled(4));
    EXPECT_FALSE(checks_.isVcRuntimeInstalled());
    // The renderer's tessellator, the video material's player and decoders, the web page material.
    for (const char* library : {"libglu1-mesa", "libvlc5", "vlc-plugin-base", "libqt5webenginewidgets5"}) {
        // Replaces the whole list, so in each pass a single library is missing and has to fail the
        // check by itself.
        backend_.missing = {QString::fromLatin1(library)};
        EXPECT_FALSE(checks_.isVcRuntimeInstalled()) << library;
    }
    EXPECT_TRUE(checks_.isDotNetReady());
}

TEST_F(CheckProcessTest, LibreOfficeWithoutWindowsCountsAndIsCompletedInItsOwnVariant)
{
    // LibreOffice without windows: the "-nogui" packages, which exclude the others.
    backend_.missing = {QStringLiteral("libreoffice-core"), QStringLiteral("libreoffice-writer"),
                        QStringLiteral("libreoffice-calc"), QStringLiteral("libreoffice-impress"),
                        QStringLiteral("libreoffice-impress-nogui")};
    EXPECT_TRUE(checks_.isOfficeAppInstalled(1));
    EXPECT_TRUE(checks_.isOfficeAppInstalled(2));
    EXPECT_FALSE(checks_.isOfficeAppInstalled(3));
    checks_.startInstall(9);
    ASSERT_EQ(dialogs_.shown.size(), 1);
    // With libreoffice-core missing the advice stays with the "-nogui" variant;
    // StartInstallNamesWhatToInstallAndRunsNothing leaves the core installed and gets the plain
    // package names.
    EXPECT_TRUE(dialogs_.shown[0].text.endsWith(QStringLiteral("sudo apt-get install libreoffice-impress-nogui")))
        << dialogs_.shown[0].text.toStdString();
}

TEST_F(CheckProcessTest, StartInstallNamesWhatToInstallAndRunsNothing)
{
    // One list serves all the kinds below, so each case also shows that a row picks its own
    // packages out of everything that is missing.
    backend_.missing = {QStringLiteral("libpcap0.8"),         QStringLiteral("libvlc5"),
                        QStringLiteral("libqt5gui5"),         QStringLiteral("libreoffice-writer"),
                        QStringLiteral("libreoffice-writer-nogui"), QStringLiteral("libreoffice-calc"),
                        QStringLiteral("libreoffice-calc-nogui"), QStringLiteral("linux-image-6.1.0-13-amd64")};
    backend_.inPackageLists = {QStringLiteral("linux-image-6.1.0-13-amd64")};
    backend_.rawSocketRight = false;
    backend_.usbModule = false;
    backend_.serialAccess = false;
    const struct {
        int kind;
        QStringList parts;
    } cases[] = {
        {5, {"sudo apt-get install libpcap0.8", "sudo setcap cap_net_raw+ep '/opt/led tools/QuenmarV5'"}},
        {7, {"sudo apt-get install linux-image-6.1.0-13-amd64", "sudo usermod -a -G dialout \"$USER\""}},
        {8, {"sudo apt-get install libqt5gui5 libvlc5\n"}},
        {9, {"sudo apt-get install libreoffice-writer libreoffice-calc"}},
    };
    for (const auto& c : cases) {
        dialogs_.shown.clear();
        checks_.startInstall(c.kind);
        ASSERT_EQ(dialogs_.shown.size(), 1) << c.kind;
        // The added line break lets a part that ends in one match a command on the message's last
        // line too.
        for (const QString& part : c.parts)
            EXPECT_TRUE((dialogs_.shown[0].text + '\n').contains(part)) << c.kind << ": " << dialogs_.shown[0].text.toStdString();
    }

    dialogs_.shown.clear();
    // These kinds have no advice to give, even while packages and rights are still missing. The
    // single check at the end covers them together with the second loop, where every need is met.
    for (int kind : {0, 4, 6, 10, 11})
        checks_.startInstall(kind);
    backend_.missing.clear();
    backend_.inPackageLists.clear();
    backend_.rawSocketRight = true;
    backend_.usbModule = true;
    backend_.serialAccess = true;
    for (int kind : {3, 5, 7, 8, 9})
        checks_.startInstall(kind);
    EXPECT_TRUE(dialogs_.shown.isEmpty());
}

// A kernel built elsewhere: its image package is unknown to apt, which must not be
// told to install it; the advice says what to look for instead.
TEST_F(CheckProcessTest, UsbSerialAdviceNamesAKernelPackageOnlyWhenAptKnowsIt)
{
    backend_.usbModule = false;
    backend_.kernel = QStringLiteral("6.18.44-fc-v2633");
    backend_.missing = {QStringLiteral("linux-image-6.18.44-fc-v2633")};
    checks_.startInstall(7);
    ASSERT_EQ(dialogs_.shown.size(), 1);
    const QString advice = dialogs_.shown[0].text;
    // The package is missing but not in apt's lists, so the advice names the kernel release, the
    // module and a search instead of an install command.
    EXPECT_FALSE(advice.contains(QStringLiteral("apt-get install"))) << advice.toStdString();
    EXPECT_TRUE(advice.contains(QStringLiteral("6.18.44-fc-v2633"))) << advice.toStdString();
    EXPECT_TRUE(advice.contains(QStringLiteral("cp210x"))) << advice.toStdString();
    EXPECT_TRUE(advice.contains(QStringLiteral("apt-cache search"))) << advice.toStdString();

    dialogs_.shown.clear();
    // Nothing but apt's knowledge of the package changes between the two calls, so the different
    // advice comes from that alone.
    backend_.inPackageLists = {QStringLiteral("linux-image-6.18.44-fc-v2633")};
    checks_.startInstall(7);
    ASSERT_EQ(dialogs_.shown.size(), 1);
    // Serial access is left at the fake's default here, and the message ends with the install
    // command, with no line about the dialout group after it.
    EXPECT_TRUE(dialogs_.shown[0].text.endsWith(QStringLiteral("sudo apt-get install linux-image-6.18.44-fc-v2633")))
        << dialogs_.shown[0].text.toStdString();
}

TEST_F(CheckProcessTest, FirewallAdviceInstallsUfwWhereItIsMissing)
{
    // The first call runs with ufw installed and the second without it, so the two recorded
    // messages can be compared.
    checks_.setFirewallEnabled(true);
    backend_.missing = {QStringLiteral("ufw")};
    checks_.setFirewallEnabled(true);
    ASSERT_EQ(dialogs_.shown.size(), 2);
    EXPECT_FALSE(dialogs_.shown[0].text.contains(QStringLiteral("apt-get"))) << dialogs_.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs_.shown[0].text.endsWith(QStringLiteral("\nsudo ufw enable")));
    // The order of the lines matters: ufw has to be installed before it can be enabled.
    EXPECT_TRUE(dialogs_.shown[1].text.endsWith(QStringLiteral("\nsudo apt-get install ufw\nsudo ufw enable")))
        << dialogs_.shown[1].text.toStdString();
}

} // namespace
