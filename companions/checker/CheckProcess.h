#pragma once

#include <QObject>
#include <QString>

class IProbeBackend;
namespace dialogs {
class IDialogs;
}

// Every check of the checker and the action of a row: turns the probes' facts
// into the texts the rows show. It only reads the system and never installs
// anything itself: startInstall tells the user what to install. Lives on the GUI
// thread; m_language is written by the window before each run of the checks.
class CheckProcess : public QObject {
    Q_OBJECT
public:
    CheckProcess(IProbeBackend& backend, dialogs::IDialogs& dialogs);

    QString getSystemName();
    QString getCpuName();
    QString getMemoryInfo();
    // The display adapters found; without any, the renderer of the X server's OpenGL.
    QString getDisplayCard();
    // The OpenGL version takes the place of the DirectX version.
    QString getDirectXVersion();
    // libpcap and the configurator's raw-socket right.
    bool isWinPcapInstalled();
    // Linux has one host firewall: both profiles tell whether it is on.
    bool isDomainFirewallEnabled();
    bool isPublicFirewallEnabled();
    bool isUsbSerialDriverInstalled();
    bool isUsbSerialDriverListed();
    bool isVcRuntimeInstalled();
    // application: 1 Word, 2 Excel, 3 PowerPoint (the LibreOffice programs, with or
    // without windows); any other number is true.
    bool isOfficeAppInstalled(int application);
    // Nothing in the suite needs .NET on Linux.
    bool isDotNetReady();
    // Names in an information box what the user must install or run for the row
    // of kind, when anything; runs nothing.
    void startInstall(int kind);
    // Names in an information box the commands that switch the host firewall on or
    // off; the checker changes no firewall itself.
    void setFirewallEnabled(bool on);

    int m_language = 1; // 0 English, 1 simplified Chinese, 2 traditional Chinese

private:
    QString installAdvice(int kind);
    QString packetCaptureAdvice();
    QString officeAdvice();
    QString usbSerialAdvice();
    QString usbSerialModuleAdvice();
    QString firewallOnAdvice();

    IProbeBackend& backend_;
    dialogs::IDialogs& dialogs_;
};
