#pragma once

#include <QList>
#include <QNetworkAddressEntry>
#include <QString>

#include <functional>

// The PC's own IPv4 networks, with their real net masks, so that replies from
// anywhere else can be turned away. The interface list is read at each check;
// tests hand in their own.
class LocalNetworks {
public:
    using Source = std::function<QList<QNetworkAddressEntry>()>;

    // The machine's interfaces.
    LocalNetworks();
    explicit LocalNetworks(Source source);

    // Whether host is an IPv4 address of another machine on one of the networks:
    // loopback and the PC's own addresses are not, since any local user can answer from
    // them; nor are a network's own and broadcast addresses and multicast addresses,
    // which name many machines: what is sent there reaches every one of them.
    bool contains(const QString& host) const;

private:
    Source m_source;
};
