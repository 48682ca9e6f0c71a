#pragma once

#include "ICaptureDeviceList.h"
#include "INetInterfaceTable.h"

#include <atomic>
#include <memory>

constexpr qint64 kGigabit = 1000000000;

// What the fakes report; shared with the test so it can change the system underneath.
struct FakeSystem {
    QVector<NetIfRecord> interfaces;
    bool tableReadable = true;
    QVector<CaptureDevice> devices;
    bool devicesReadable = true;
    std::atomic<int> tableReads{0};
};

class FakeInterfaceTable : public INetInterfaceTable {
public:
    explicit FakeInterfaceTable(std::shared_ptr<FakeSystem> system) : m_system(std::move(system)) {}
    bool read(QVector<NetIfRecord>& records) const override
    {
        ++m_system->tableReads;
        records = m_system->interfaces;
        return m_system->tableReadable;
    }

private:
    std::shared_ptr<FakeSystem> m_system;
};

class FakeCaptureDeviceList : public ICaptureDeviceList {
public:
    explicit FakeCaptureDeviceList(std::shared_ptr<FakeSystem> system) : m_system(std::move(system)) {}
    bool read(QVector<CaptureDevice>& devices) const override
    {
        devices = m_system->devices;
        return m_system->devicesReadable;
    }

private:
    std::shared_ptr<FakeSystem> m_system;
};

// An up Ethernet interface with address 02:00:00:00:00:<last> at speed bits/s.
inline NetIfRecord ethernet(const QString& name, uchar last, qint64 speed,
                            int operStatus = NetIfRecord::OperOperational)
{
    NetIfRecord record;
    record.name = name;
    record.type = NetIfRecord::TypeEthernet;
    record.speed = speed;
    record.addressLength = 6;
    const uchar address[6] = {0x02, 0, 0, 0, 0, last};
    std::copy(address, address + 6, record.address);
    record.adminStatus = NetIfRecord::AdminUp;
    record.operStatus = operStatus;
    return record;
}

// An interface of another type than Ethernet (a tunnel, the loopback), up and
// running, without a hardware address.
inline NetIfRecord notEthernet(const QString& name, int type)
{
    NetIfRecord record;
    record.name = name;
    record.type = type;
    record.adminStatus = NetIfRecord::AdminUp;
    record.operStatus = NetIfRecord::OperOperational;
    return record;
}

inline NetIfRecord loopback()
{
    return notEthernet(QStringLiteral("lo"), NetIfRecord::TypeLoopback);
}
