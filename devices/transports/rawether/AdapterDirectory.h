#pragma once

#include "ICaptureDeviceList.h"
#include "INetInterfaceTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// Which capture devices are fast Ethernet adapters, and what the system says
// about their addresses and links. Valid adapters are capture devices whose
// hardware address belongs to an up Ethernet interface of 100 Mbit/s or more, or
// of a speed it does not report.
class AdapterDirectory {
public:
    // The link of an adapter, as the status display shows it.
    enum Link { NoLink = 0, GigabitLink = 1, FastLink = 2, UnknownSpeedLink = 3 };
    // A link made for the pictures and the searches: gigabit, or running at a speed not reported.
    static bool isGigabitClass(int link) { return link == GigabitLink || link == UnknownSpeedLink; }

    // What an interface, named as the system names it, offers for sending.
    enum Usability { Usable, Missing, NotEthernet, LinkDown };

    AdapterDirectory(std::unique_ptr<INetInterfaceTable> table, std::unique_ptr<ICaptureDeviceList> devices);

    // Re-reads both lists: 0, or -2 when the capture library finds no device.
    int enumerate();

    // The interface table: 0, or 1 when it cannot be read.
    int interfaceTable(QVector<NetIfRecord>& records) const;

    // 0 when mac is one of the fast Ethernet addresses seen so far, -1 otherwise.
    int matchMac(const QString& mac) const;
    // Address text of the interface called name (the last one when several); empty when none.
    QString macOfInterface(const QString& name) const;
    // Address of the adapter a device text names; empty when the text names none.
    QString macOfDeviceText(const QString& text) const;
    bool interfaceUp(const QString& name) const;

    // Link of valid adapter i: GigabitLink at 1 Gbit/s or more, FastLink when
    // slower, UnknownSpeedLink when running at a speed not reported, NoLink when
    // not found or down.
    int linkOf(int i) const;
    // Link of the interface called name, listed or not, as linkOf gives it.
    int linkOfInterface(const QString& name) const;
    // Whether the interface called name can carry frames now: an Ethernet
    // adapter whose link runs. Read from the interface table, whatever the
    // capture library lists; ifIndex, when given, gets the system's index of it.
    Usability usabilityOf(const QString& name, int* ifIndex = nullptr) const;
    // The Ethernet adapters in the interface table at the last enumeration.
    int ethernetCount() const { return m_ethernetCount; }
    // Names of the Ethernet adapters whose link runs now, whatever their speed.
    QStringList ethernetWithLink() const;

    int validCount() const { return m_valid.size(); }
    // Capture index of valid adapter i: -1 without valid adapters, the first
    // valid adapter's for i below 0, the last valid adapter's at or beyond the count.
    int captureIndex(int i) const;
    // Position of a capture index among the valid adapters; 0 when not among them.
    int positionOf(int captureIndex) const;
    // Capture index of the first valid adapter whose interface is called name; -1 when none.
    int findValid(const QString& name) const;
    // Capture index of the device called name, valid or not; -1 when none.
    int findDevice(const QString& name) const;

    int deviceCount() const { return m_deviceCount; }
    int interfaceCount() const { return m_interfaceCount; }
    // "<index>. <name> (<description>)\n"; empty when there is no such device.
    QString deviceText(int captureIndex) const;
    // The name to open; empty when there is no such device.
    QString deviceName(int captureIndex) const;

    // The adapter (interface) name inside a device text; empty when it has none.
    static QString adapterNameOf(const QString& deviceText);

private:
    bool readTable(QVector<NetIfRecord>& records) const;
    // The speed of the up interface with this address: 0 when none is, or its link is
    // down; -1 when it runs at a speed it does not report; 1 when the table cannot be read.
    qint64 speedOfAddress(const QString& mac) const;
    int linkOfAddress(const QString& mac) const;

    std::unique_ptr<INetInterfaceTable> m_table;
    std::unique_ptr<ICaptureDeviceList> m_devices;
    QVector<CaptureDevice> m_deviceList;
    QList<int> m_valid;
    QList<QString> m_validTexts;
    QList<QString> m_fastAddresses; // only grows across enumerations
    int m_deviceCount = 0;
    int m_interfaceCount = 0;
    int m_ethernetCount = 0;
};
