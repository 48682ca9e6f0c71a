#pragma once

#include "ICaptureDeviceList.h"
#include "INetInterfaceTable.h"

#include <QList>
#include <QString>
#include <QVector>

#include <memory>

// Which capture devices are fast Ethernet adapters, and what the system says
// about their addresses and links. Valid adapters are capture devices whose
// hardware address belongs to an up Ethernet interface of 100 Mbit/s or more, or
// of a speed it does not report.
class AdapterDirectory {
public:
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

    // Link of valid adapter i: 1 at 1 Gbit/s or more or running at a speed not
    // reported, 2 when slower, 0 when not found or down.
    int linkOf(int i) const;

    int validCount() const { return m_valid.size(); }
    // Capture index of valid adapter i: i itself without valid adapters, 0 for i
    // below 0, the last valid adapter's at or beyond the count.
    int captureIndex(int i) const;
    // Position of a capture index among the valid adapters; 0 when not among them.
    int positionOf(int captureIndex) const;
    // Capture index of the first valid adapter whose interface is called name; -1 when none.
    int findValid(const QString& name) const;
    // Makes a capture index valid without a check (a configured adapter when none qualified).
    void addValid(int captureIndex);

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

    std::unique_ptr<INetInterfaceTable> m_table;
    std::unique_ptr<ICaptureDeviceList> m_devices;
    QVector<CaptureDevice> m_deviceList;
    QList<int> m_valid;
    QList<QString> m_validTexts;
    QList<QString> m_fastAddresses; // only grows across enumerations
    int m_deviceCount = 0;
    int m_interfaceCount = 0;
};
