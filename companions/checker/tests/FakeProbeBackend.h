/*
 * Answers every probe from public fields, so a test can describe a machine without touching the
 * real one. A changed field shows in the next call of the matching override, since nothing is
 * cached. The two package queries are worked out instead from the sets missing and inPackageLists.
 * Left alone, the defaults describe a 64-bit Debian system with no package missing and the
 * firewall off.
 */
#pragma once

#include "IProbeBackend.h"

#include <QSet>

// Facts the test sets; counts the check runs by the calls of systemName.
class FakeProbeBackend : public IProbeBackend {
public:
    QString system = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    bool is64Bit = true;
    QString processor = QStringLiteral("Test CPU @ 3.00GHz");
    // In bytes, 8 * 1024^3 and 10 * 1024^3. The ull suffix matters: shifting a plain int 8 by 30
    // would overflow. An empty optional makes the backend report no totals.
    std::optional<MemoryTotals> memory = MemoryTotals{8ull << 30, 10ull << 30};
    QStringList adapters = {QStringLiteral("i915 (8086:46A6)")};
    QString openGl = QStringLiteral("4.6 (Core Profile) Mesa 22.3.6");
    QString renderer;
    // A package not named here counts as installed.
    QSet<QString> missing;
    // Packages apt could install besides the installed ones (all but those missing).
    QSet<QString> inPackageLists;
    bool rawSocketRight = true;
    bool firewallActive = false;
    bool usbModule = true;
    bool usbDevice = false;
    bool serialAccess = true;
    QString kernel = QStringLiteral("6.1.0-13-amd64");
    int runs = 0;

    QString systemName() override
    {
        // The count equals the number of runs only as long as a run asks for the name once.
        ++runs;
        return system;
    }
    bool is64BitSystem() override { return is64Bit; }
    QString processorBrand() override { return processor; }
    std::optional<MemoryTotals> memoryTotals() override { return memory; }
    QStringList displayAdapters() override { return adapters; }
    QString openGlVersion() override { return openGl; }
    QString openGlRenderer() override { return renderer; }
    QStringList missingPackages(const QStringList& packages) override
    {
        QStringList result;
        // Keeps the order of the request: asked for a, b, c with c and a in missing, it returns a,
        // c.
        for (const QString& package : packages)
            if (missing.contains(package))
                result.append(package);
        return result;
    }
    bool isPackageKnown(const QString& package) override
    {
        // A package in both sets is not installed but known; one in missing alone is unknown.
        return !missing.contains(package) || inPackageLists.contains(package);
    }
    bool hasRawSocketRight() override { return rawSocketRight; }
    QString rawSocketProgram() override { return QStringLiteral("/opt/led tools/QuenmarV5"); }
    bool isHostFirewallActive() override { return firewallActive; }
    bool isUsbSerialModuleInstalled() override { return usbModule; }
    bool isUsbSerialDeviceBound() override { return usbDevice; }
    bool canUseSerialPorts() override { return serialAccess; }
    QString kernelRelease() override { return kernel; }
};
