#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What the checker asks of the computer, as plain facts; CheckProcess turns them
// into the rows' texts and states. LinuxProbeBackend reads the system, tests put
// a fake in its place. Every call reads afresh, so a check run after the user has
// installed something shows the new state.
class IProbeBackend {
public:
    struct MemoryTotals {
        quint64 physicalBytes = 0;
        quint64 virtualBytes = 0; // physical memory and swap
    };

    virtual ~IProbeBackend() = default;

    // The distribution's name, e.g. "Debian GNU/Linux 12 (bookworm)"; empty when unknown.
    virtual QString systemName() = 0;
    virtual bool is64BitSystem() = 0;
    virtual QString processorBrand() = 0;
    virtual std::optional<MemoryTotals> memoryTotals() = 0;
    // Up to three display adapters.
    virtual QStringList displayAdapters() = 0;
    // The version an OpenGL context reports; empty when none can be made.
    virtual QString openGlVersion() = 0;
    // The renderer an OpenGL context reports (e.g. Mesa's "llvmpipe (...)"); empty when none can be made.
    virtual QString openGlRenderer() = 0;

    // The Debian packages of packages that are not installed.
    virtual QStringList missingPackages(const QStringList& packages) = 0;
    // Whether apt could install the package: the system's package lists hold it, or it is installed.
    virtual bool isPackageKnown(const QString& package) = 0;
    // Whether the configurator may open raw sockets: it has the file capability
    // cap_net_raw, or it runs as root, who has every right.
    virtual bool hasRawSocketRight() = 0;
    // The configurator program that needs that right.
    virtual QString rawSocketProgram() = 0;

    // Whether a host firewall (ufw, firewalld or nftables) is switched on.
    virtual bool isHostFirewallActive() = 0;

    // The CP210x USB-to-serial bridge: its kernel module is there; a device is bound to it.
    virtual bool isUsbSerialModuleInstalled() = 0;
    virtual bool isUsbSerialDeviceBound() = 0;
    // Whether this user may open the USB serial ports.
    virtual bool canUseSerialPorts() = 0;
    // The running kernel's release, whose image package carries the module.
    virtual QString kernelRelease() = 0;
};
