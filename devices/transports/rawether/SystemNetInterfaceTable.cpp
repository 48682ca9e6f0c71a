/*
 * Builds one record per network interface from what Qt reports, and adds the link speed, which is
 * read from a sysfs file. Each read() starts from an empty list and queries the system again, so
 * nothing is cached between calls. The helpers map Qt's type and flags to the record's constants.
 */
#include "SystemNetInterfaceTable.h"

#include "MacText.h"

#include <QFile>
#include <QNetworkInterface>

namespace {

int typeOf(const QNetworkInterface& nic)
{
    switch (nic.type()) {
    case QNetworkInterface::Ethernet:
        return NetIfRecord::TypeEthernet;
    case QNetworkInterface::Loopback:
        return NetIfRecord::TypeLoopback;
    default:
        return NetIfRecord::TypeOther;
    }
}

int operStatusOf(QNetworkInterface::InterfaceFlags flags)
{
    // Running is tested before up, so an interface that is up but not running counts as
    // disconnected, and one that is neither as non-operational.
    if (flags.testFlag(QNetworkInterface::IsRunning))
        return NetIfRecord::OperOperational;
    if (flags.testFlag(QNetworkInterface::IsUp))
        return NetIfRecord::OperDisconnected;
    return NetIfRecord::OperNonOperational;
}

} // namespace

SystemNetInterfaceTable::SystemNetInterfaceTable(QString sysfsNetRoot)
    : m_root(std::move(sysfsNetRoot))
{
}

bool SystemNetInterfaceTable::read(QVector<NetIfRecord>& records) const
{
    records.clear();
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        NetIfRecord record;
        record.name = nic.name();
        record.index = nic.index();
        record.type = typeOf(nic);
        record.mtu = nic.maximumTransmissionUnit();
        record.speed = speedOf(nic.name());
        record.addressLength = MacText::parse(nic.hardwareAddress(), record.address, sizeof record.address);
        record.adminStatus = nic.flags().testFlag(QNetworkInterface::IsUp) ? NetIfRecord::AdminUp
                                                                           : NetIfRecord::AdminDown;
        record.operStatus = operStatusOf(nic.flags());
        record.description = nic.humanReadableName();
        records.append(record);
    }
    // Every Linux system has at least the loopback interface: none means the query failed.
    return !records.isEmpty();
}

// Returns bits per second, or 0 when the speed is unknown: a file holding 1000 gives 1000000000,
// while a missing file, unreadable text or -1 gives 0.
qint64 SystemNetInterfaceTable::speedOf(const QString& interfaceName) const
{
    QFile file(m_root + QLatin1Char('/') + interfaceName + QStringLiteral("/speed"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 megabits = file.readLine(32).trimmed().toLongLong(&ok);
    // A link that is down reads as an error or -1.
    return ok && megabits > 0 ? megabits * 1000000 : 0;
}
