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
    const quint32 address = QHostAddress(host).toIPv4Address(&ok);
    if (!ok)
        return false;
    const QList<QNetworkAddressEntry> entries = m_source();
    for (const QNetworkAddressEntry& entry : entries) {
        bool ipv4 = false;
        const quint32 own = entry.ip().toIPv4Address(&ipv4);
        const quint32 mask = entry.netmask().toIPv4Address();
        if (ipv4 && (own & mask) == (address & mask))
            return true;
    }
    return false;
}
