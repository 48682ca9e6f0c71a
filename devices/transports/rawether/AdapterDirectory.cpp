/*
 * Works out which capture devices sit on fast Ethernet adapters and answers questions about their
 * links. The constructor reads nothing, so enumerate() has to run before the index and text
 * lookups have data: it gathers the addresses of suitable interfaces, then keeps the capture
 * devices whose address is among them. Device and interface meet through text: a device text
 * yields an interface name, the name an address, and the address a speed. Link and usability
 * queries read the interface table afresh, while the index lookups use the lists of the last
 * enumeration.
 */
#include "AdapterDirectory.h"

#include "MacText.h"

#include <algorithm>

namespace {

constexpr qint64 kFastEthernet = 100000000;
constexpr qint64 kGigabit = 1000000000;
// What speedOfAddress gives for a running link of unknown speed.
constexpr qint64 kRunningAtUnknownSpeed = -1;

// An adapter that reports no speed (a virtual machine's, or a driver that keeps
// it to itself) may well be fast: only a known slow one is left out.
bool isEthernet(const NetIfRecord& record)
{
    return record.type == NetIfRecord::TypeEthernet && record.addressLength >= 6;
}

bool isFastEthernet(const NetIfRecord& record)
{
    // Zero and negative speeds both count as unreported, so such an adapter passes, while one
    // reporting 10000000 is left out.
    const bool speedKnown = record.speed > 0;
    return isEthernet(record) && record.operStatus > 1 && (!speedKnown || record.speed >= kFastEthernet);
}

} // namespace

AdapterDirectory::AdapterDirectory(std::unique_ptr<INetInterfaceTable> table,
                                   std::unique_ptr<ICaptureDeviceList> devices)
    : m_table(std::move(table))
    , m_devices(std::move(devices))
{
}

int AdapterDirectory::enumerate()
{
    m_valid.clear();
    m_validTexts.clear();

    QVector<NetIfRecord> records;
    readTable(records);
    m_interfaceCount = records.size();
    m_ethernetCount = int(std::count_if(records.begin(), records.end(), isEthernet));
    for (const NetIfRecord& record : records) {
        if (!isFastEthernet(record))
            continue;
        const QString mac = MacText::format(record.address);
        // Interfaces may share an address, and addresses from earlier enumerations are still in
        // the list, so only a new one is appended.
        if (matchMac(mac) != 0)
            m_fastAddresses.append(mac);
    }

    // A failed read is stored as -1 and an empty list as 0; both end in -2, with the valid lists
    // already emptied above.
    m_deviceCount = m_devices->read(m_deviceList) ? m_deviceList.size() : -1;
    if (m_deviceCount <= 0)
        return -2;
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString text = deviceText(i);
        if (matchMac(macOfDeviceText(text)) == 0) {
            // Both lists grow together, so position i in one belongs to position i in the other;
            // findValid() relies on that.
            m_valid.append(i);
            m_validTexts.append(text);
        }
    }
    return 0;
}

int AdapterDirectory::interfaceTable(QVector<NetIfRecord>& records) const
{
    return readTable(records) ? 0 : 1;
}

int AdapterDirectory::matchMac(const QString& mac) const
{
    return m_fastAddresses.contains(mac) ? 0 : -1;
}

QString AdapterDirectory::macOfInterface(const QString& name) const
{
    QVector<NetIfRecord> records;
    readTable(records);
    QString mac;
    for (const NetIfRecord& record : records) {
        if (record.name == name && record.addressLength >= 6)
            mac = MacText::format(record.address);
    }
    return mac;
}

QString AdapterDirectory::macOfDeviceText(const QString& text) const
{
    const QString name = adapterNameOf(text);
    return name.isEmpty() ? QString() : macOfInterface(name);
}

bool AdapterDirectory::interfaceUp(const QString& name) const
{
    QVector<NetIfRecord> records;
    readTable(records);
    for (const NetIfRecord& record : records) {
        if (record.name == name && record.adminStatus == NetIfRecord::AdminUp)
            return true;
    }
    return false;
}

int AdapterDirectory::linkOf(int i) const
{
    return linkOfAddress(macOfDeviceText(deviceText(captureIndex(i))));
}

int AdapterDirectory::linkOfInterface(const QString& name) const
{
    return name.isEmpty() ? NoLink : linkOfAddress(macOfInterface(name));
}

int AdapterDirectory::linkOfAddress(const QString& mac) const
{
    // The unknown-speed marker is negative and must be tested first, or it would fall through to
    // NoLink. A speed of 2500000000 gives GigabitLink and 100000000 gives FastLink; the 1 that
    // stands for an unreadable table also gives FastLink.
    const qint64 speed = speedOfAddress(mac);
    if (speed == kRunningAtUnknownSpeed)
        return UnknownSpeedLink;
    if (speed >= kGigabit)
        return GigabitLink;
    return speed > 0 ? FastLink : NoLink;
}

AdapterDirectory::Usability AdapterDirectory::usabilityOf(const QString& name, int* ifIndex) const
{
    QVector<NetIfRecord> records;
    readTable(records);
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const NetIfRecord& record) { return record.name == name; });
    if (found == records.end())
        return Missing;
    // Written before the Ethernet and link checks, so the caller gets the index for NotEthernet
    // and LinkDown too; for Missing it stays untouched.
    if (ifIndex)
        *ifIndex = found->index;
    if (!isEthernet(*found))
        return NotEthernet;
    return found->operStatus == NetIfRecord::OperOperational ? Usable : LinkDown;
}

QStringList AdapterDirectory::ethernetWithLink() const
{
    QVector<NetIfRecord> records;
    readTable(records);
    QStringList names;
    for (const NetIfRecord& record : records) {
        if (isEthernet(record) && record.operStatus == NetIfRecord::OperOperational)
            names << record.name;
    }
    return names;
}

int AdapterDirectory::captureIndex(int i) const
{
    // With valid capture indexes 2 and 5, i = -1 gives 2, i = 1 gives 5 and i = 7 gives 5 as well.
    if (m_valid.isEmpty())
        return -1;
    if (i < 0)
        return m_valid.first();
    return i < m_valid.size() ? m_valid[i] : m_valid.last();
}

int AdapterDirectory::positionOf(int captureIndex) const
{
    // indexOf() gives -1 for an absent index, which is raised to 0; callers cannot tell that from
    // the first valid adapter.
    return qMax(0, m_valid.indexOf(captureIndex));
}

int AdapterDirectory::findValid(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    // Compares the texts kept by enumerate(), so an interface that appeared since then is not
    // found.
    for (int i = 0; i < m_validTexts.size(); ++i) {
        if (adapterNameOf(m_validTexts[i]) == name)
            return m_valid[i];
    }
    return -1;
}

int AdapterDirectory::findDevice(const QString& name) const
{
    for (int i = 0; i < m_deviceList.size(); ++i) {
        if (m_deviceList[i].name == name)
            return i;
    }
    return -1;
}

QString AdapterDirectory::deviceText(int captureIndex) const
{
    if (captureIndex < 0 || captureIndex >= m_deviceList.size())
        return {};
    const CaptureDevice& device = m_deviceList[captureIndex];
    // Name and description go in through one arg() call, so a percent sign followed by a digit in
    // the name is not taken for a placeholder. adapterNameOf() parses this layout; change both
    // together.
    return QStringLiteral("%1. %2 (%3)\n").arg(captureIndex).arg(device.name, device.description);
}

QString AdapterDirectory::deviceName(int captureIndex) const
{
    // After a failed read m_deviceCount is -1, which refuses every index even if the list still
    // holds entries.
    if (captureIndex < 0 || captureIndex >= m_deviceCount || captureIndex >= m_deviceList.size())
        return {};
    return m_deviceList[captureIndex].name;
}

QString AdapterDirectory::adapterNameOf(const QString& deviceText)
{
    // Interface names hold no blanks, so ". " and the " (" after it delimit the name.
    const int dot = deviceText.indexOf(QStringLiteral(". "));
    // In "3. eth0 (LAN)" the dot is at 1, the name starts at 3 and the blank before the
    // parenthesis is at 7, so four characters are taken: eth0.
    if (dot <= 0)
        return {};
    const int start = dot + 2;
    const int paren = deviceText.indexOf(QStringLiteral(" ("), start);
    if (paren <= start)
        return {};
    return deviceText.mid(start, paren - start);
}

bool AdapterDirectory::readTable(QVector<NetIfRecord>& records) const
{
    return m_table->read(records);
}

qint64 AdapterDirectory::speedOfAddress(const QString& mac) const
{
    QVector<NetIfRecord> records;
    if (!readTable(records))
        return 1;
    // The first running interface with this address decides; one that is down is passed over, so a
    // later one sharing the address can still answer.
    for (const NetIfRecord& record : records) {
        // Up without a carrier is no link, whatever speed the adapter last reported.
        if (record.addressLength < 6 || record.operStatus != NetIfRecord::OperOperational
            || MacText::format(record.address) != mac)
            continue;
        // A link that is up at a speed the adapter does not report carries the pictures all the same.
        if (record.speed <= 0)
            return kRunningAtUnknownSpeed;
        return record.speed;
    }
    return 0;
}
