/*
 * Answers the checker's questions from system files, from dpkg and apt, and from a short-lived
 * OpenGL context. Probes of system files build their location with path(), which puts
 * setup_.fileRoot in front, and text files then go through readLines and often fieldValue. An
 * unreadable file becomes an empty list and then an empty value, so a probe reports unknown or
 * false instead of an error. The constructor fills in the functions of setup_ that the caller left
 * unset, and the probes then call them without a test.
 */
#include "LinuxProbeBackend.h"

#include "DebianPackages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QSysInfo>
#include <QVector>
#include <QtEndian>

#include <cstring>

#include <grp.h>
#include <linux/capability.h>
#include <sys/xattr.h>
#include <unistd.h>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

constexpr int kMaxDisplayAdapters = 3;
// CheckProcess::usbSerialAdvice names the same group in its usermod command, so the two must
// change together.
const QString kSerialGroup = QStringLiteral("dialout");

// The lines of a small system file; empty when it cannot be read.
QStringList readLines(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n');
}

// The value of "key=value" or "key: value" lines (os-release, uevent, cpuinfo, meminfo).
QString fieldValue(const QStringList& lines, const QString& key, QChar separator)
{
    // The first matching line wins, which suits cpuinfo, where "model name" is repeated for each
    // processor. The line is cut at its first separator, so the value itself may contain more of
    // them.
    for (const QString& line : lines) {
        const int at = line.indexOf(separator);
        if (at > 0 && line.left(at).trimmed() == key)
            return line.mid(at + 1).trimmed();
    }
    return {};
}

QString unquoted(QString value)
{
    // Both ends must carry the same quote, and the length test leaves a lone quote mark as it is.
    if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) && value.endsWith(value[0]))
        value = value.mid(1, value.size() - 2);
    return value;
}

// A "/proc/meminfo" size ("16777216 kB") in bytes.
std::optional<quint64> meminfoBytes(const QStringList& lines, const QString& key)
{
    // "16777216 kB" gives 17179869184 bytes. A missing key leaves no parts, value(0) is then empty
    // and fails to parse, and the caller gets no value instead of a zero.
    const QStringList parts = fieldValue(lines, key, ':').split(' ', Qt::SkipEmptyParts);
    bool ok = false;
    const quint64 kibibytes = parts.value(0).toULongLong(&ok);
    if (!ok || parts.value(1) != QStringLiteral("kB"))
        return std::nullopt;
    return kibibytes * 1024;
}

bool isInGroup(const QString& groupName)
{
    const group* entry = ::getgrnam(groupName.toLocal8Bit().constData());
    if (!entry)
        return false;
    // getgroups need not report the effective group, so that one is compared separately.
    if (::getegid() == entry->gr_gid)
        return true;
    // The call with size 0 just asks for the count; the next one fills the vector. These are the
    // running process's groups, so a user newly added to the group counts after logging in again.
    const int count = ::getgroups(0, nullptr);
    QVector<gid_t> groups(qMax(count, 0));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        return groups.contains(entry->gr_gid);
    return false;
}

} // namespace

LinuxProbeBackend::LinuxProbeBackend(ProbeSetup setup)
    : setup_(std::move(setup))
{
    if (!setup_.identifiedProcessorBrand)
        setup_.identifiedProcessorBrand = cpuidBrand;
    if (!setup_.packageInLists)
        setup_.packageInLists = DebianPackages::inPackageLists;
    if (!setup_.effectiveUser)
        setup_.effectiveUser = ::geteuid;
}

QString LinuxProbeBackend::cpuidBrand()
{
#if defined(__i386__) || defined(__x86_64__)
    // The brand text takes the leaves 0x80000002 to 0x80000004. A processor whose highest extended
    // leaf is lower has none, and processorBrand falls back to /proc/cpuinfo.
    if (__get_cpuid_max(0x80000000u, nullptr) < 0x80000004u)
        return {};
    // Three leaves of four 4-byte registers make 48 characters; the 49th byte stays zero and ends
    // the string.
    char brand[49] = {};
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
        unsigned registers[4] = {};
        __get_cpuid(0x80000002u + leaf, &registers[0], &registers[1], &registers[2], &registers[3]);
        std::memcpy(brand + leaf * 16, registers, sizeof registers);
    }
    return QString::fromLatin1(brand);
#else
    return {};
#endif
}

QString LinuxProbeBackend::path(const QString& systemPath) const
{
    return setup_.fileRoot + systemPath;
}

bool LinuxProbeBackend::isRoot() const
{
    return setup_.effectiveUser() == 0;
}

QString LinuxProbeBackend::systemName()
{
    return unquoted(fieldValue(readLines(path(QStringLiteral("/etc/os-release"))), QStringLiteral("PRETTY_NAME"), '='));
}

bool LinuxProbeBackend::is64BitSystem()
{
    // The kernel's architecture, as on the original the native one, not the program's.
    return QSysInfo::currentCpuArchitecture().contains(QStringLiteral("64"));
}

QString LinuxProbeBackend::processorBrand()
{
    const QString identified = setup_.identifiedProcessorBrand();
    if (!identified.isEmpty())
        return identified;
    return fieldValue(readLines(path(QStringLiteral("/proc/cpuinfo"))), QStringLiteral("model name"), ':');
}

std::optional<IProbeBackend::MemoryTotals> LinuxProbeBackend::memoryTotals()
{
    const QStringList lines = readLines(path(QStringLiteral("/proc/meminfo")));
    const auto physical = meminfoBytes(lines, QStringLiteral("MemTotal"));
    // Physical memory is required, while a missing swap size counts as none. 16 GiB of memory and
    // 2 GiB of swap give 19327352832 virtual bytes.
    if (!physical)
        return std::nullopt;
    return MemoryTotals{*physical, *physical + meminfoBytes(lines, QStringLiteral("SwapTotal")).value_or(0)};
}

QStringList LinuxProbeBackend::displayAdapters()
{
    // Anchored at both ends, so connectors in the same folder, such as card0-HDMI-A-1, are not
    // taken for cards.
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    QDir drm(path(QStringLiteral("/sys/class/drm")));
    QMap<int, QString> cards; // by card number, so card10 comes after card2
    for (const QString& entry : drm.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const auto match = cardName.match(entry);
        if (match.hasMatch())
            cards.insert(match.captured(1).toInt(), drm.filePath(entry) + QStringLiteral("/device"));
    }
    QStringList devices = cards.values();
    // Without a DRM driver (a virtual machine, a container) the PCI bus still shows them.
    if (devices.isEmpty())
        devices = pciDisplayDevices();
    QStringList names;
    for (const QString& device : qAsConst(devices)) {
        if (names.size() == kMaxDisplayAdapters)
            break;
        names.append(displayAdapter(device));
    }
    return names;
}

// Returns device folders that have a uevent file like those behind the DRM cards, so
// displayAdapter can read either kind.
QStringList LinuxProbeBackend::pciDisplayDevices() const
{
    QDir bus(path(QStringLiteral("/sys/bus/pci/devices")));
    QStringList devices;
    for (const QString& slot : bus.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        // Base class 0x03: display controllers (VGA, XGA, 3D and others).
        if (readLines(bus.filePath(slot) + QStringLiteral("/class")).value(0).trimmed().startsWith(QStringLiteral("0x03")))
            devices.append(bus.filePath(slot));
    }
    return devices;
}

QString LinuxProbeBackend::displayAdapter(const QString& deviceFolder) const
{
    const QStringList uevent = readLines(deviceFolder + QStringLiteral("/uevent"));
    const QString driver = fieldValue(uevent, QStringLiteral("DRIVER"), '=');
    const QString pciId = fieldValue(uevent, QStringLiteral("PCI_ID"), '=');
    // At least one of the two is empty here, so joining them gives the other or nothing. With
    // both, i915 and 8086:5917 become "i915 (8086:5917)".
    if (pciId.isEmpty() || driver.isEmpty())
        return driver + pciId;
    return QStringLiteral("%1 (%2)").arg(driver, pciId);
}

QString LinuxProbeBackend::openGlVersion()
{
    return openGlString(GL_VERSION);
}

QString LinuxProbeBackend::openGlRenderer()
{
    return openGlString(GL_RENDERER);
}

QString LinuxProbeBackend::openGlString(unsigned name)
{
    // A context needs the windowing system, which only a GUI application has.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    // The text belongs to the context, so it is copied into result before doneCurrent. A null
    // pointer becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(name));
    const QString result = text ? QString::fromLatin1(text) : QString();
    context.doneCurrent();
    return result;
}

QStringList LinuxProbeBackend::missingPackages(const QStringList& packages)
{
    return DebianPackages(path(QStringLiteral("/var/lib/dpkg"))).missing(packages);
}

bool LinuxProbeBackend::isPackageKnown(const QString& package)
{
    // An installed package settles the answer, so the package lists are searched just for one that
    // is not installed.
    return missingPackages({package}).isEmpty() || setup_.packageInLists(package);
}

bool LinuxProbeBackend::hasRawSocketRight()
{
    if (isRoot())
        return true;
    vfs_ns_cap_data capabilities{}; // large enough for every version of the attribute
    const ssize_t size = ::getxattr(QFile::encodeName(setup_.rawSocketProgram).constData(), "security.capability",
                                    &capabilities, sizeof capabilities);
    // getxattr returns -1 when the file or the attribute is absent. The cast keeps the comparison
    // signed; against an unsigned size, -1 would turn into a huge number and pass.
    if (size < static_cast<ssize_t>(XATTR_CAPS_SZ_1))
        return false;
    // The attribute is stored little-endian whatever the processor.
    const quint32 rawBit = 1u << CAP_NET_RAW;
    // Both halves of "cap_net_raw+ep" are needed: the permitted bit grants the right, and the
    // effective flag makes it active when the program starts. CAP_NET_RAW is 13, so its bit is
    // 8192 in data[0], which covers capabilities 0 to 31.
    const bool effective = qFromLittleEndian(capabilities.magic_etc) & VFS_CAP_FLAGS_EFFECTIVE;
    return effective && (qFromLittleEndian(capabilities.data[0].permitted) & rawBit);
}

QString LinuxProbeBackend::rawSocketProgram()
{
    return setup_.rawSocketProgram;
}

bool LinuxProbeBackend::isHostFirewallActive()
{
    const QString ufw = fieldValue(readLines(path(QStringLiteral("/etc/ufw/ufw.conf"))), QStringLiteral("ENABLED"), '=');
    if (unquoted(ufw).compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0)
        return true;
    // firewalld and nftables are on when systemd starts their service at boot.
    QDir units(path(QStringLiteral("/etc/systemd/system")));
    // Enabling a service puts a link into the ".wants" folder of a target, so these folders are
    // searched whatever the target is.
    for (const QString& wants : units.entryList({QStringLiteral("*.wants")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir wanted(units.filePath(wants));
        if (wanted.exists(QStringLiteral("firewalld.service")) || wanted.exists(QStringLiteral("nftables.service")))
            return true;
    }
    return false;
}

bool LinuxProbeBackend::isUsbSerialModuleInstalled()
{
    // A loaded module has its folder here, which settles the answer without reading the module
    // lists.
    if (QFileInfo::exists(path(QStringLiteral("/sys/module/cp210x"))))
        return true;
    const QString modules = path(QStringLiteral("/lib/modules/")) + kernelRelease();
    // Accepts "kernel/drivers/usb/serial/cp210x.ko.xz:" as in modules.dep, and the path without
    // colon or compression suffix as in modules.builtin. The leading group rejects a longer file
    // name that merely ends in cp210x.ko.
    static const QRegularExpression moduleFile(QStringLiteral("(^|/)cp210x\\.ko(\\.\\w+)?:?(\\s|$)"));
    for (const QString& list : {QStringLiteral("/modules.dep"), QStringLiteral("/modules.builtin")}) {
        for (const QString& line : readLines(modules + list))
            if (moduleFile.match(line).hasMatch())
                return true;
    }
    return false;
}

bool LinuxProbeBackend::isUsbSerialDeviceBound()
{
    const QDir driver(path(QStringLiteral("/sys/bus/usb-serial/drivers/cp210x")));
    // The driver's folder also holds control files, hence the name filter. Without the folder the
    // list is empty and the answer false.
    return !driver.entryList({QStringLiteral("ttyUSB*")}, QDir::AllEntries | QDir::System).isEmpty();
}

bool LinuxProbeBackend::canUseSerialPorts()
{
    const QDir devices(path(QStringLiteral("/dev")));
    // Device nodes are neither regular files nor folders, and QDir leaves them out unless System
    // is given.
    const QStringList ports = devices.entryList({QStringLiteral("ttyUSB*")}, QDir::System | QDir::Files);
    // With no port plugged in there is nothing to test, so the answer is predicted from the user's
    // rights.
    if (ports.isEmpty())
        return isRoot() || isInGroup(kSerialGroup); // the group udev gives the ports
    // One port that refuses reading or writing is enough for false.
    for (const QString& port : ports)
        if (::access(QFile::encodeName(devices.filePath(port)).constData(), R_OK | W_OK) != 0)
            return false;
    return true;
}

QString LinuxProbeBackend::kernelRelease()
{
    // The release becomes part of a folder name under /lib/modules and of a package name in
    // CheckProcess, so the file's newline must not stay in it.
    return readLines(path(QStringLiteral("/proc/sys/kernel/osrelease"))).value(0).trimmed();
}
