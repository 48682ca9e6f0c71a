#pragma once

#include "IProbeBackend.h"

#include <functional>

#include <sys/types.h>

// The checker's probes on Linux. They only read: files under fileRoot ("/etc",
// "/proc", "/sys", "/dev", "/lib", dpkg's database under "/var/lib/dpkg"), apt's
// package lists (apt-cache), the processor's identification instruction and an
// OpenGL context. Tests point fileRoot at a fake tree and put their own answers in
// place of apt-cache's and of the user's.
struct ProbeSetup {
    QString fileRoot;         // empty: the real system
    QString rawSocketProgram; // the configurator's absolute path
    // The processor's brand string from the identification instruction; empty
    // when the processor has none, and the brand comes from "/proc/cpuinfo".
    std::function<QString()> identifiedProcessorBrand;
    // Whether the system's package lists hold a package; empty: apt-cache's answer.
    std::function<bool(const QString&)> packageInLists;
    // The user the checker runs as; empty: the process's effective user.
    std::function<uid_t()> effectiveUser;
};

class LinuxProbeBackend : public IProbeBackend {
public:
    explicit LinuxProbeBackend(ProbeSetup setup);

    // The brand string of cpuid's extended leaves 0x80000002..4, cut at the first
    // zero byte; empty on other processors.
    static QString cpuidBrand();

    QString systemName() override;
    bool is64BitSystem() override;
    QString processorBrand() override;
    std::optional<MemoryTotals> memoryTotals() override;
    QStringList displayAdapters() override;
    QString openGlVersion() override;
    QString openGlRenderer() override;
    QStringList missingPackages(const QStringList& packages) override;
    bool isPackageKnown(const QString& package) override;
    bool hasRawSocketRight() override;
    QString rawSocketProgram() override;
    bool isHostFirewallActive() override;
    bool isUsbSerialModuleInstalled() override;
    bool isUsbSerialDeviceBound() override;
    bool canUseSerialPorts() override;
    QString kernelRelease() override;

private:
    QString path(const QString& systemPath) const;
    bool isRoot() const;
    // The PCI device folders of display controllers, in slot order.
    QStringList pciDisplayDevices() const;
    // "driver (vendor:device)" of a device folder, or whichever of the two it has.
    QString displayAdapter(const QString& deviceFolder) const;
    static QString openGlString(unsigned name);

    ProbeSetup setup_;
};
