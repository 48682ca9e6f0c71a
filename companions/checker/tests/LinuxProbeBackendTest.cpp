/*
 * Runs the Linux probes against a fake system tree, so that most answers come from files the test
 * has just written and not from the host. The fixture's backend() points a backend at that tree
 * and replaces the brand source, the package list lookup and the user id. Many tests keep one
 * backend and rewrite the tree between calls, which needs the probes to read their files anew each
 * time. Where the displayed text matters, a CheckProcess is put on top of the backend. Tests that
 * depend on dpkg-query, on root with setcap or on a 64-bit system skip themselves, or the part
 * concerned, where that is absent.
 */
#include "CheckProcess.h"
#include "FakeTree.h"
#include "LinuxProbeBackend.h"
#include "RecordingDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class LinuxProbeBackendTest : public ::testing::Test {
protected:
    // Run as an ordinary user (uid 1000), whatever user runs the test.
    LinuxProbeBackend backend(std::function<QString()> brand = [] { return QString(); }, uid_t user = 1000)
    {
        // The lookup captures this and reads packageLists_ when it is called. Names added after
        // the backend was built are therefore seen, and the backend must not outlive the fixture.
        return LinuxProbeBackend({tree_.root(), tree_.root() + QStringLiteral("/opt/QuenmarV5"), std::move(brand),
                                  [this](const QString& package) { return packageLists_.contains(package); },
                                  [user] { return user; }});
    }

    // The package names the replaced lookup finds; empty unless a test fills it.
    QStringList packageLists_;

    FakeTree tree_;
    dialogs::RecordingDialogs dialogs_;
};

TEST_F(LinuxProbeBackendTest, SystemNameComesFromOsRelease)
{
    tree_.write(QStringLiteral("/etc/os-release"),
                "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n");
    auto probes = backend();
    CheckProcess checks(probes, dialogs_);
    // The word size is not among the files written here, so the expected suffix holds only where
    // the probe itself reports 64 bits.
    if (!probes.is64BitSystem())
        GTEST_SKIP() << "the expected text is that of a 64-bit system";
    EXPECT_EQ(checks.getSystemName(), QStringLiteral("Debian GNU/Linux 12 (bookworm) 64-bit"));

    FakeTree empty;
    // With no os-release in the tree the name is empty; the host's own file must not be used
    // instead.
    EXPECT_TRUE(LinuxProbeBackend({empty.root(), {}, {}, {}, {}}).systemName().isEmpty());
}

TEST_F(LinuxProbeBackendTest, ProcessorBrandFallsBackToCpuinfo)
{
    // Two processors are listed, and the name must come back once. The double blank inside it has
    // to survive.
    tree_.write(QStringLiteral("/proc/cpuinfo"),
                "processor\t: 0\nvendor_id\t: ARM\nmodel name\t: Cortex-A72  r0p3\nprocessor\t: 1\n"
                "model name\t: Cortex-A72  r0p3\n");
    // The default brand source returns an empty string, which sends the probe to cpuinfo.
    EXPECT_EQ(backend().processorBrand(), QStringLiteral("Cortex-A72  r0p3"));
    // A brand that is not empty wins over cpuinfo and comes back unchanged, outer blanks included.
    EXPECT_EQ(backend([] { return QStringLiteral("  Brand CPU  "); }).processorBrand(), QStringLiteral("  Brand CPU  "));
}

TEST_F(LinuxProbeBackendTest, MemoryFromMeminfoInEveryLanguage)
{
    // Virtual memory is physical memory plus swap: 16777216 kB / 1024 = 16384 MB, and (16777216 +
    // 2097152) kB / 1024 = 18432 MB.
    tree_.write(QStringLiteral("/proc/meminfo"),
                "MemTotal:       16777216 kB\nMemFree:         1000000 kB\nSwapTotal:       2097152 kB\n");
    auto probes = backend();
    CheckProcess checks(probes, dialogs_);
    checks.m_language = 0;
    EXPECT_EQ(checks.getMemoryInfo(), QStringLiteral("Physical Memory:16384 MB   Virtual Memory:18432 MB"));
    // The totals are still readable here; it is language 3 that gives no text.
    checks.m_language = 3;
    EXPECT_TRUE(checks.getMemoryInfo().isEmpty());

    // Back in language 0, a total that is not a number must give an empty text, not one with
    // zeros.
    tree_.write(QStringLiteral("/proc/meminfo"), "MemTotal: garbage\n");
    checks.m_language = 0;
    EXPECT_TRUE(checks.getMemoryInfo().isEmpty());
}

TEST_F(LinuxProbeBackendTest, DisplayCardsAreTheFirstThreeDrmCards)
{
    auto probes = backend();
    CheckProcess checks(probes, dialogs_);
    EXPECT_TRUE(probes.displayAdapters().isEmpty());

    const auto card = [this](const QString& name, const QByteArray& uevent) {
        tree_.write(QStringLiteral("/sys/class/drm/%1/device/uevent").arg(name), uevent);
    };
    // Written out of order on purpose of the sorting: by number the first three are card0, card1
    // and card2. Sorted as text, card10 would come before card2 and push it out.
    card(QStringLiteral("card10"), "DRIVER=radeon\nPCI_ID=1002:6779\n");
    card(QStringLiteral("card2"), "DRIVER=nouveau\nPCI_ID=10DE:1C82\n");
    card(QStringLiteral("card0"), "DRIVER=i915\nPCI_CLASS=30000\nPCI_ID=8086:46A6\n");
    // Without a PCI_ID line the driver name stands alone, with no brackets.
    card(QStringLiteral("card1"), "DRIVER=virtio-pci\n");
    // A connector's folder also begins with "card0" but is no card, so it must not take one of the
    // three places.
    tree_.makeFolder(QStringLiteral("/sys/class/drm/card0-HDMI-A-1"));
    // Four blanks follow each name, the last one too.
    EXPECT_EQ(checks.getDisplayCard(), QStringLiteral("i915 (8086:46A6)    virtio-pci    nouveau (10DE:1C82)    "));
}

TEST_F(LinuxProbeBackendTest, WithoutDrmCardsThePciDisplayDevicesAreNamed)
{
    const auto device = [this](const QString& slot, const QByteArray& pciClass, const QByteArray& uevent) {
        tree_.write(QStringLiteral("/sys/bus/pci/devices/%1/class").arg(slot), pciClass);
        tree_.write(QStringLiteral("/sys/bus/pci/devices/%1/uevent").arg(slot), uevent);
    };
    // Only devices whose class begins with 0x03, the PCI display class, are named; this one with
    // 0x0601 must be left out.
    device(QStringLiteral("0000:00:1f.0"), "0x060100\n", "DRIVER=lpc_ich\nPCI_ID=8086:2918\n");
    device(QStringLiteral("0000:00:02.0"), "0x030000\n", "DRIVER=bochs-drm\nPCI_ID=1234:1111\n");
    device(QStringLiteral("0000:01:00.0"), "0x030200\n", "PCI_ID=10DE:1EB8\n"); // no driver bound
    // With no driver to name, the second device is given by its PCI id alone, without brackets.
    EXPECT_EQ(backend().displayAdapters(), (QStringList{QStringLiteral("bochs-drm (1234:1111)"), QStringLiteral("10DE:1EB8")}));

    // A DRM card stands for its own PCI device.
    tree_.write(QStringLiteral("/sys/class/drm/card0/device/uevent"), "DRIVER=i915\nPCI_ID=8086:46A6\n");
    // One DRM card is enough to leave out the PCI list, although both display devices written
    // above are still in the tree.
    EXPECT_EQ(backend().displayAdapters(), QStringList{QStringLiteral("i915 (8086:46A6)")});
}

TEST_F(LinuxProbeBackendTest, HostFirewallIsOnWhenUfwOrABootServiceSwitchesItOn)
{
    auto probes = backend();
    EXPECT_FALSE(probes.isHostFirewallActive()); // nothing readable: off
    // The file being there is not enough; its ENABLED line decides.
    tree_.write(QStringLiteral("/etc/ufw/ufw.conf"), "# comment\nENABLED=no\nLOGLEVEL=low\n");
    EXPECT_FALSE(probes.isHostFirewallActive());
    tree_.write(QStringLiteral("/etc/ufw/ufw.conf"), "ENABLED=yes\n");
    EXPECT_TRUE(probes.isHostFirewallActive());

    // systemd starts a unit at boot when it is linked in a target's wants folder. The files are
    // empty, so their presence alone must count.
    for (const char* service : {"/etc/systemd/system/sysinit.target.wants/nftables.service",
                                "/etc/systemd/system/multi-user.target.wants/firewalld.service"}) {
        // A fresh tree for each service, because the ENABLED=yes written above would turn the
        // answer on by itself.
        FakeTree other;
        other.write(QString::fromLatin1(service), "");
        EXPECT_TRUE(LinuxProbeBackend({other.root(), {}, {}, {}, {}}).isHostFirewallActive()) << service;
    }
}

TEST_F(LinuxProbeBackendTest, UsbSerialModuleAndBoundDevice)
{
    auto probes = backend();
    // The release names the folder below /lib/modules, so it has to be written before the module
    // is asked for. Its line end must not become part of the name.
    tree_.write(QStringLiteral("/proc/sys/kernel/osrelease"), "6.1.0-13-amd64\n");
    EXPECT_EQ(probes.kernelRelease(), QStringLiteral("6.1.0-13-amd64"));
    EXPECT_FALSE(probes.isUsbSerialModuleInstalled());
    // cp210x_extra is a different module: the whole file name has to match, not just its
    // beginning.
    tree_.write(QStringLiteral("/lib/modules/6.1.0-13-amd64/modules.dep"),
                "kernel/drivers/usb/serial/cp210x_extra.ko.xz:\n");
    EXPECT_FALSE(probes.isUsbSerialModuleInstalled());
    // In modules.dep the module stands before the colon and the modules it needs after it. The .xz
    // ending must not hide the match.
    tree_.write(QStringLiteral("/lib/modules/6.1.0-13-amd64/modules.dep"),
                "kernel/drivers/usb/serial/cp210x.ko.xz: kernel/drivers/usb/serial/usbserial.ko.xz\n");
    EXPECT_TRUE(probes.isUsbSerialModuleInstalled());

    EXPECT_FALSE(probes.isUsbSerialDeviceBound());
    // An entry for the port in the driver's folder is what makes the device bound.
    tree_.write(QStringLiteral("/sys/bus/usb-serial/drivers/cp210x/ttyUSB0"), "");
    EXPECT_TRUE(probes.isUsbSerialDeviceBound());

    tree_.write(QStringLiteral("/dev/ttyUSB0"), "");
    EXPECT_TRUE(probes.canUseSerialPorts());
    // Root passes the permission check whatever the file's mode, so the refusal can be seen only
    // as an ordinary user.
    if (::geteuid() != 0) {
        // Leaves the port readable but not writable, which is not enough to use it.
        QFile(tree_.root() + QStringLiteral("/dev/ttyUSB0")).setPermissions(QFile::ReadOwner);
        EXPECT_FALSE(probes.canUseSerialPorts());
    }
}

TEST_F(LinuxProbeBackendTest, PackagesComeFromTheDpkgDatabase)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/dpkg-query")).isExecutable())
        GTEST_SKIP() << "no dpkg-query";
    tree_.installPackages({QStringLiteral("libreoffice-writer"), QStringLiteral("libreoffice-calc")});
    auto probes = backend();
    // The answer keeps the order of the request and leaves out the installed packages.
    EXPECT_EQ(probes.missingPackages({QStringLiteral("libreoffice-writer"), QStringLiteral("libreoffice-impress"),
                                      QStringLiteral("libreoffice-calc"), QStringLiteral("no-such-package")}),
              (QStringList{QStringLiteral("libreoffice-impress"), QStringLiteral("no-such-package")}));

    // Held packages are installed; packages unpacked only or removed down to their
    // configuration files are not.
    tree_.writePackageDatabase({{QStringLiteral("libpcap0.8"), "hold ok installed"},
                                {QStringLiteral("libglew2.2"), "deinstall ok installed"},
                                {QStringLiteral("libreoffice-calc"), "deinstall ok config-files"},
                                {QStringLiteral("libreoffice-writer"), "install ok unpacked"}});
    // The last word of the state decides. "deinstall ok installed" only marks libglew2.2 for
    // removal, so it still counts as installed and is not reported.
    EXPECT_EQ(probes.missingPackages({QStringLiteral("libpcap0.8"), QStringLiteral("libglew2.2"),
                                      QStringLiteral("libreoffice-calc"), QStringLiteral("libreoffice-writer")}),
              (QStringList{QStringLiteral("libreoffice-calc"), QStringLiteral("libreoffice-writer")}));

    FakeTree noDatabase;
    // Without a database the package is reported missing, not taken for installed.
    EXPECT_EQ(LinuxProbeBackend({noDatabase.root(), {}, {}, {}, {}}).missingPackages({QStringLiteral("libreoffice-calc")}),
              QStringList{QStringLiteral("libreoffice-calc")});
}

// A "dpkg-query" found first on PATH that calls everything installed is not asked.
TEST_F(LinuxProbeBackendTest, PackagesAreNeverAskedOfADpkgQueryOnThePath)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/dpkg-query")).isExecutable())
        GTEST_SKIP() << "no dpkg-query";
    QTemporaryDir decoyFolder;
    ASSERT_TRUE(decoyFolder.isValid());
    QFile decoy(decoyFolder.filePath(QStringLiteral("dpkg-query")));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    // The script claims that no-such-package is installed. Were it asked, the list of missing
    // packages would come back empty.
    decoy.write("#!/bin/sh\nprintf 'no-such-package\\tii\\n'\n");
    decoy.close();
    // A file without the execute right would be passed over on PATH, and the test would prove
    // nothing.
    decoy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(decoyFolder.path()) + ':' + path);
    tree_.installPackages({QStringLiteral("libreoffice-calc")});
    const QStringList missing = backend().missingPackages({QStringLiteral("no-such-package")});
    // PATH belongs to the whole process, so it is put back before the expectation and later tests
    // see the old value.
    qputenv("PATH", path);
    EXPECT_EQ(missing, QStringList{QStringLiteral("no-such-package")});
}

TEST_F(LinuxProbeBackendTest, RawSocketRightIsTheProgramsFileCapability)
{
    // A file capability is stored with the file, so the program has to exist in the tree.
    tree_.write(QStringLiteral("/opt/QuenmarV5"), "#!/bin/sh\n");
    auto probes = backend();
    EXPECT_FALSE(probes.hasRawSocketRight());
    // The sbin folders are named because an ordinary user's PATH often lacks them.
    const QString setcap = QStandardPaths::findExecutable(QStringLiteral("setcap"), {"/usr/sbin", "/sbin"});
    if (::geteuid() != 0 || setcap.isEmpty())
        GTEST_SKIP() << "setting a file capability needs root and setcap";
    ASSERT_EQ(QProcess::execute(setcap, {QStringLiteral("cap_net_raw+ep"), probes.rawSocketProgram()}), 0);
    EXPECT_TRUE(probes.hasRawSocketRight());
    // setcap replaces the file's capabilities, so cap_net_raw is gone after this. Some other
    // capability must not pass for the right.
    ASSERT_EQ(QProcess::execute(setcap, {QStringLiteral("cap_net_admin+ep"), probes.rawSocketProgram()}), 0);
    EXPECT_FALSE(probes.hasRawSocketRight());
}

TEST_F(LinuxProbeBackendTest, RootHasTheRawSocketRightWithoutTheCapability)
{
    tree_.write(QStringLiteral("/opt/QuenmarV5"), "#!/bin/sh\n");
    tree_.installPackages({QStringLiteral("libpcap0.8")});
    // User id 0 is handed in, so this works whatever user runs the test.
    auto root = backend({}, 0);
    EXPECT_TRUE(root.hasRawSocketRight());
    dialogs::RecordingDialogs dialogs;
    CheckProcess checks(root, dialogs);
    EXPECT_TRUE(checks.isWinPcapInstalled());
    // With the package and the right both present there is nothing to install, and no dialog may
    // appear.
    checks.startInstall(5);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Same tree, but user id 1000: the id alone made the difference.
    EXPECT_FALSE(backend().hasRawSocketRight());
}

TEST_F(LinuxProbeBackendTest, PackageIsKnownWhenInstalledOrInThePackageLists)
{
    tree_.installPackages({QStringLiteral("libpcap0.8")});
    packageLists_ = QStringList{QStringLiteral("linux-image-6.1.0-13-amd64")};
    auto probes = backend();
    // Only the installed package needs dpkg-query; the package lists are answered by the fixture's
    // lookup on any system.
    if (QFileInfo(QStringLiteral("/usr/bin/dpkg-query")).isExecutable()) {
        EXPECT_TRUE(probes.isPackageKnown(QStringLiteral("libpcap0.8")));
    }
    EXPECT_TRUE(probes.isPackageKnown(QStringLiteral("linux-image-6.1.0-13-amd64")));
    EXPECT_FALSE(probes.isPackageKnown(QStringLiteral("linux-image-6.18.44-custom")));
}

} // namespace
