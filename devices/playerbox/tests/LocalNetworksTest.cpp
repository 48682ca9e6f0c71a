#include "LocalNetworks.h"

#include <QHostAddress>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Loopback, two networks of hosts and a point-to-point link of two addresses.
LocalNetworks someNetworks()
{
    return LocalNetworks([] {
        QList<QNetworkAddressEntry> entries;
        for (auto [ip, prefix] : {std::pair{"127.0.0.1", 8}, std::pair{"192.168.1.1", 24}, std::pair{"10.0.0.1", 8},
                                  std::pair{"172.20.0.0", 31}}) {
            QNetworkAddressEntry entry;
            entry.setIp(QHostAddress(QString::fromLatin1(ip)));
            entry.setPrefixLength(prefix);
            entries << entry;
        }
        return entries;
    });
}

// Only single other machines of our networks count: an address naming a whole
// network or a group of machines would carry what is sent there to every one of them.
TEST(LocalNetworks, OnlySingleOtherMachinesOfOurNetworksCount)
{
    const struct {
        const char* host;
        bool contained;
    } cases[] = {
        {"192.168.1.20", true},     {"10.200.3.4", true},     {"192.168.1.254", true},   {"10.0.0.255", true},
        {"192.168.1.255", false},   {"192.168.1.0", false},   {"10.255.255.255", false}, {"10.0.0.0", false},
        {"224.0.0.1", false},       {"239.255.255.250", false}, {"255.255.255.255", false}, {"0.0.0.0", false},
        {"192.168.1.1", false},     {"127.0.0.5", false},     {"172.16.0.9", false},     {"box", false},
        {"172.20.0.1", true},       {"172.20.0.0", false},    {"::ffff:192.168.1.255", false},
    };
    const LocalNetworks networks = someNetworks();
    for (const auto& c : cases)
        EXPECT_EQ(networks.contains(QString::fromLatin1(c.host)), c.contained) << c.host;
}

} // namespace
