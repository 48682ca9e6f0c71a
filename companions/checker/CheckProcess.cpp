/*
 * Turns the probe backend's facts into the texts, yes/no answers and install advice for the rows.
 * The checks ask backend_ afresh when called and store nothing. Advice runs one way: startInstall
 * asks installAdvice, which picks a builder by kind, and the builder returns one string put
 * together with packagesAdvice and joinedAdvice. An empty string means nothing is left to do, and
 * startInstall then opens no box. The backend and the dialogs are held by reference, so both must
 * outlive the object.
 */
#include "CheckProcess.h"

#include "CheckKind.h"
#include "IDialogs.h"
#include "IProbeBackend.h"

namespace {

const QString kPacketCapturePackage = QStringLiteral("libpcap0.8");
const QString kFirewallPackage = QStringLiteral("ufw");
const QString kCp210xModule = QStringLiteral("cp210x");
// The libraries the player and the configurator load (libvlc with its decoders).
const QStringList kRuntimePackages = {
    QStringLiteral("libqt5core5a"),      QStringLiteral("libqt5gui5"),
    QStringLiteral("libqt5widgets5"),    QStringLiteral("libqt5network5"),
    QStringLiteral("libqt5serialport5"), QStringLiteral("libqt5webenginewidgets5"),
    QStringLiteral("libgl1"),            QStringLiteral("libglew2.2"),
    QStringLiteral("libglu1-mesa"),      QStringLiteral("zlib1g"),
    QStringLiteral("libtinyxml2.6.2v5"), QStringLiteral("libpoppler-qt5-1"),
    QStringLiteral("libvlc5"),           QStringLiteral("vlc-plugin-base"),
};
// Writer, Calc and Impress stand in for Word, Excel and PowerPoint. Each comes with
// its windows or without them ("-nogui", enough for the suite's conversions); the
// two variants of LibreOffice exclude each other.
const QStringList kOfficePackages = {QStringLiteral("libreoffice-writer"), QStringLiteral("libreoffice-calc"),
                                     QStringLiteral("libreoffice-impress")};
const QString kNoGuiSuffix = QStringLiteral("-nogui");
const QString kOfficeCore = QStringLiteral("libreoffice-core");

// Mesa's OpenGL for the X server: its DRI drivers (a software renderer among them)
// and its GLX library, which draw even without an adapter of the machine's own.
const QStringList kDisplayPackages = {QStringLiteral("libgl1-mesa-dri"), QStringLiteral("libglx-mesa0")};

// LinuxProbeBackend stops at the same number of adapters, so raising one limit without the other
// shows no more cards.
constexpr int kDisplaySlots = 3;
const QString kDisplaySlotEnd = QStringLiteral("    ");

// A path as the shell reads it back in one piece, for commands the user copies.
QString shellQuoted(QString text)
{
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: /opt/it's becomes '/opt/it'\''s'.
    return '\'' + text.replace('\'', QStringLiteral("'\\''")) + '\'';
}

QString packagesAdvice(const QStringList& missing)
{
    // Must stay empty when nothing is missing, because callers take any text as something the user
    // has to do.
    if (missing.isEmpty())
        return {};
    return QObject::tr("Install these Debian packages:") + '\n' + QStringLiteral("sudo apt-get install ")
        + missing.join(' ');
}

QString joinedAdvice(const QStringList& parts)
{
    QStringList present;
    // Dropping empty parts first keeps a single remaining part free of the blank line that
    // separates two.
    for (const QString& part : parts)
        if (!part.isEmpty())
            present.append(part);
    return present.join(QStringLiteral("\n\n"));
}

} // namespace

CheckProcess::CheckProcess(IProbeBackend& backend, dialogs::IDialogs& dialogs)
    : backend_(backend)
    , dialogs_(dialogs)
{
}

QString CheckProcess::getSystemName()
{
    const QString name = backend_.systemName();
    if (name.isEmpty())
        return {};
    return name + ' ' + (backend_.is64BitSystem() ? QStringLiteral("64-bit") : QStringLiteral("32-bit"));
}

QString CheckProcess::getCpuName()
{
    return backend_.processorBrand();
}

QString CheckProcess::getMemoryInfo()
{
    struct Texts {
        const char* physical;
        const char* virtualMemory;
    };
    static const Texts kByLanguage[] = {
        {"Physical Memory:%1 MB", "Virtual Memory:%1 MB"},
        {"物理内存:%1 MB", "虚拟内存:%1 MB"},
        {"物理內存:%1 MB", "虛擬內存:%1 MB"},
    };
    const auto totals = backend_.memoryTotals();
    // m_language is a public field, so it is checked before it indexes kByLanguage. A number
    // outside 0 to 2 or unknown totals give an empty text.
    if (m_language < 0 || m_language > 2 || !totals)
        return {};
    // Shifting right by 20 turns bytes into whole mebibytes, rounded down: 17179869184 bytes show
    // as 16384 MB.
    const Texts& texts = kByLanguage[m_language];
    // 64-bit counts: memory above 4 GiB must not wrap.
    return QString::fromUtf8(texts.physical).arg(totals->physicalBytes >> 20) + QStringLiteral("   ")
        + QString::fromUtf8(texts.virtualMemory).arg(totals->virtualBytes >> 20);
}

QString CheckProcess::getDisplayCard()
{
    QStringList adapters = backend_.displayAdapters();
    if (adapters.isEmpty())
        adapters.append(backend_.openGlRenderer());
    QString text;
    // value() gives an empty string past the end of the list, so the text has three slots whatever
    // was found. A single adapter is followed by twelve spaces, four for each slot.
    for (int slot = 0; slot < kDisplaySlots; ++slot)
        text += adapters.value(slot) + kDisplaySlotEnd;
    return text;
}

QString CheckProcess::getDirectXVersion()
{
    return backend_.openGlVersion();
}

bool CheckProcess::isWinPcapInstalled()
{
    // The library alone is not enough. packetCaptureAdvice tests the same two facts, so a false
    // here has advice to match.
    return backend_.missingPackages({kPacketCapturePackage}).isEmpty() && backend_.hasRawSocketRight();
}

bool CheckProcess::isDomainFirewallEnabled()
{
    return backend_.isHostFirewallActive();
}

bool CheckProcess::isPublicFirewallEnabled()
{
    return backend_.isHostFirewallActive();
}

bool CheckProcess::isUsbSerialDriverInstalled()
{
    return backend_.isUsbSerialModuleInstalled() && backend_.canUseSerialPorts();
}

bool CheckProcess::isUsbSerialDriverListed()
{
    // Asks for a device bound to the driver now, where isUsbSerialDriverInstalled is content with
    // the module being there.
    return backend_.isUsbSerialDeviceBound() && backend_.canUseSerialPorts();
}

bool CheckProcess::isVcRuntimeInstalled()
{
    return backend_.missingPackages(kRuntimePackages).isEmpty();
}

bool CheckProcess::isOfficeAppInstalled(int application)
{
    if (application < 1 || application > kOfficePackages.size())
        return true;
    const QString& package = kOfficePackages[application - 1];
    const QStringList variants = {package, package + kNoGuiSuffix};
    // One variant is enough. With just libreoffice-writer-nogui installed, one of the two names is
    // missing and 1 < 2 is true; with neither, 2 < 2 is false.
    return backend_.missingPackages(variants).size() < variants.size();
}

bool CheckProcess::isDotNetReady()
{
    return true;
}

void CheckProcess::startInstall(int kind)
{
    // kFirewall has no case in installAdvice and so gives no text here; its advice comes from
    // setFirewallEnabled.
    const QString advice = installAdvice(kind);
    if (!advice.isEmpty())
        dialogs_.information(nullptr, QObject::tr("Running Environment Detection"), advice);
}

void CheckProcess::setFirewallEnabled(bool on)
{
    // Switching off lists commands for three firewalls, because isHostFirewallActive does not tell
    // which of them is on.
    const QString advice = on ? firewallOnAdvice()
        : QObject::tr("Switch the host firewall off with the tool that runs it:")
            + QStringLiteral("\nsudo ufw disable\nsudo systemctl disable --now firewalld\n"
                             "sudo systemctl disable --now nftables");
    dialogs_.information(nullptr, QObject::tr("Running Environment Detection"), advice);
}

QString CheckProcess::firewallOnAdvice()
{
    if (!backend_.missingPackages({kFirewallPackage}).isEmpty())
        return QObject::tr("Install the host firewall and switch it on:") + QStringLiteral("\nsudo apt-get install ")
            + kFirewallPackage + QStringLiteral("\nsudo ufw enable");
    return QObject::tr("Switch the host firewall on:") + QStringLiteral("\nsudo ufw enable");
}

QString CheckProcess::installAdvice(int kind)
{
    switch (kind) {
    case CheckKind::kDisplay:
        return packagesAdvice(backend_.missingPackages(kDisplayPackages));
    case CheckKind::kPacketCapture:
        return packetCaptureAdvice();
    case CheckKind::kUsbSerial:
        return usbSerialAdvice();
    case CheckKind::kRuntime:
        return packagesAdvice(backend_.missingPackages(kRuntimePackages));
    case CheckKind::kOffice:
        return officeAdvice();
    default:
        return {};
    }
}

QString CheckProcess::packetCaptureAdvice()
{
    QString rightAdvice;
    if (!backend_.hasRawSocketRight())
        rightAdvice = QObject::tr("Give the configurator the right to use raw sockets:") + '\n'
            + QStringLiteral("sudo setcap cap_net_raw+ep ") + shellQuoted(backend_.rawSocketProgram());
    return joinedAdvice({packagesAdvice(backend_.missingPackages({kPacketCapturePackage})), rightAdvice});
}

// noGui is true when the core package with windows is the one name missing, which means its
// "-nogui" variant is installed. If both are missing, the list holds two names, the comparison
// fails and the advice names the packages with windows.
QString CheckProcess::officeAdvice()
{
    // Named in the variant already there, so installing them removes nothing.
    const bool noGui = backend_.missingPackages({kOfficeCore, kOfficeCore + kNoGuiSuffix}) == QStringList{kOfficeCore};
    QStringList missing;
    // Counts from 1, as isOfficeAppInstalled does. With the "-nogui" core installed and Calc
    // absent, the list gets libreoffice-calc-nogui.
    for (int application = 1; application <= kOfficePackages.size(); ++application)
        if (!isOfficeAppInstalled(application))
            missing.append(kOfficePackages[application - 1] + (noGui ? kNoGuiSuffix : QString()));
    return packagesAdvice(missing);
}

QString CheckProcess::usbSerialAdvice()
{
    QString moduleAdvice;
    // A bound device shows that the driver is at work even when the module was not found, so the
    // module advice needs both tests to fail.
    if (!backend_.isUsbSerialModuleInstalled() && !backend_.isUsbSerialDeviceBound())
        moduleAdvice = usbSerialModuleAdvice();
    QString groupAdvice;
    if (!backend_.canUseSerialPorts())
        groupAdvice = QObject::tr("Let your user open the USB serial ports, then log in again:") + '\n'
            + QStringLiteral("sudo usermod -a -G dialout \"$USER\"");
    return joinedAdvice({moduleAdvice, groupAdvice});
}

QString CheckProcess::usbSerialModuleAdvice()
{
    // Debian's kernel packages carry the running kernel's release in their name; a
    // kernel built elsewhere has none apt knows, and apt must not be told to fetch one.
    const QString release = backend_.kernelRelease();
    // Release 6.1.0-13-amd64 gives linux-image-6.1.0-13-amd64. An empty release would leave the
    // bare prefix, so the test below rejects it before apt is asked.
    const QString image = QStringLiteral("linux-image-") + release;
    if (!release.isEmpty() && backend_.isPackageKnown(image))
        return packagesAdvice({image});
    return QObject::tr("The running kernel (%1) has no %2 module, and no package apt knows carries it. "
                       "Install the kernel's modules from where the kernel came from, built with "
                       "CONFIG_USB_SERIAL_CP210X, or a kernel of the distribution:")
               .arg(release.isEmpty() ? QObject::tr("unknown") : release, kCp210xModule)
        + QStringLiteral("\napt-cache search --names-only '^linux-image-'");
}

#include "moc_CheckProcess.cpp"
