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
    if (!ok || given.isLoopback())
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
        onNetwork = onNetwork || (own & mask) == (address & mask);
    }
    return onNetwork;
}
