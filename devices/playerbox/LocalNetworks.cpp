/*
 * Decides whether an address text belongs to another machine on one of the PC's IPv4 networks.
 * contains() first drops texts and address kinds that cannot qualify, then fetches the interface
 * entries from m_source anew and tests the address against them, under each entry's own mask.
 */
#include "LocalNetworks.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <utility>

namespace {

QList<QNetworkAddressEntry> machineNetworks()
{
    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        entries += interface.addressEntries();
    return entries;
}

// Whether the address is the network's own or its broadcast address: all host bits
// clear or all set. Networks of two addresses or one (/31, /32) have neither, only hosts.
bool namesTheNetworkItself(quint32 address, quint32 mask)
{
    // With a 24-bit mask the host bits are 255, so endings 0 and 255 are refused; a /30 leaves 3,
    // the smallest value tested.
    const quint32 hostBits = ~mask;
    if (hostBits < 3)
        return false;
    return (address & hostBits) == 0 || (address & hostBits) == hostBits;
}

} // namespace

LocalNetworks::LocalNetworks()
    : m_source(machineNetworks)
{
}

LocalNetworks::LocalNetworks(Source source)
    : m_source(std::move(source))
{
}

bool LocalNetworks::contains(const QString& host) const
{
    bool ok = false;
    const QHostAddress given(host);
    const quint32 address = given.toIPv4Address(&ok);
    if (!ok || given.isLoopback() || given.isMulticast() || given == QHostAddress::Broadcast)
        return false;
    const QList<QNetworkAddressEntry> entries = m_source();
    bool onNetwork = false;
    for (const QNetworkAddressEntry& entry : entries) {
        bool ipv4 = false;
        const quint32 own = entry.ip().toIPv4Address(&ipv4);
        if (!ipv4 || entry.ip().isLoopback())
            continue;
        if (own == address)
            return false;
        const quint32 mask = entry.netmask().toIPv4Address();
        if ((own & mask) != (address & mask))
            continue;
        if (namesTheNetworkItself(address, mask))
            return false;
        // Only noted, not returned: a later entry may still show the address to be the PC's own or
        // a network's broadcast address.
        onNetwork = true;
    }
    return onNetwork;
}
