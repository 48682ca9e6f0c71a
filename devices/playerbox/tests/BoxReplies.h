#pragma once

#include "LocalNetworks.h"
#include "MediaCrate.h"
#include "RecordingLink.h"
#include "SearchReply.h"
#include "TestApplication.h"
#include "WorkingMode.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>

#include <cstring>
#include <utility>
#include <vector>

// Replies of player boxes as the manager's tests feed them to findProcess.

// What the transport names as the sender of a reply that came over its TCP link.
inline const QString kOverTcp;

// A search reply of a box at 192.168.1.n with the identifier text "BOX-00nn".
inline SearchReply boxReply(int n, int length = 600)
{
    SearchReply reply(length, 115);
    reply.put(0, {192, 168, 1, uint8_t(n)});
    reply.put(12, QStringLiteral("BOX-%1").arg(n, 4, 10, QChar('0')).toLatin1().constData());
    return reply;
}

// A direct reply wrapped behind 0xFF with an 8-byte box identifier, as a box relays it.
inline std::vector<uint8_t> wrappedReply(const std::vector<uint8_t>& direct, const char (&identifier)[9])
{
    const int length = direct[2] | direct[3] << 8;
    std::vector<uint8_t> wrapped(direct.size() + 9, 0);
    std::copy_n(direct.begin(), 6, wrapped.begin());
    wrapped[2] = uint8_t(length + 9);
    wrapped[3] = uint8_t((length + 9) >> 8);
    wrapped[6] = 0xFF;
    std::memcpy(&wrapped[7], identifier, 8);
    std::copy(direct.begin() + 6, direct.end(), wrapped.begin() + 15);
    return wrapped;
}

inline QString hostOf(int n)
{
    return QStringLiteral("192.168.1.%1").arg(n);
}

// A direct card reply of box address 3, port 0, card 1, this long.
inline std::vector<uint8_t> cardReply(uint8_t subCode, int length = 40)
{
    std::vector<uint8_t> bytes(size_t(length), 0);
    putReplyStart(bytes, length, 0x03, 1, 0x81, subCode);
    return bytes;
}

// A count reply with a count per port.
inline std::vector<uint8_t> countReply(const std::vector<std::pair<int, int>>& portCounts)
{
    std::vector<uint8_t> bytes = cardReply(3);
    for (auto [port, count] : portCounts) {
        bytes[size_t(8 + 2 * port)] = uint8_t(count);
        bytes[size_t(9 + 2 * port)] = uint8_t(count >> 8);
    }
    return bytes;
}

// The local networks of the tests: 192.168.1.0/24 and 10.0.0.0/8, and loopback as every machine has it.
inline LocalNetworks testNetworks()
{
    return LocalNetworks([] {
        QList<QNetworkAddressEntry> entries;
        for (auto [ip, prefix] :
             {std::pair{"127.0.0.1", 8}, std::pair{"192.168.1.1", 24}, std::pair{"10.0.0.1", 8}}) {
            QNetworkAddressEntry entry;
            entry.setIp(QHostAddress(QString::fromLatin1(ip)));
            entry.setPrefixLength(prefix);
            entries << entry;
        }
        return entries;
    });
}

// A manager in this working mode on a recording transport, searching for boxes.
struct Searching {
    enum Start { SearchStarted, NoSearch };
    explicit Searching(int mode = WorkingPlayerBox, Start start = SearchStarted)
    {
        ensureCoreApplication();
        crate.setCurrWorkingMode(mode);
        crate.setLocalNetworks(testNetworks());
        crate.setupCommunicationInterface(&link);
        if (start == SearchStarted)
            crate.findSendCard(0);
    }
    void receive(std::vector<uint8_t> bytes, const QString& host)
    {
        crate.findProcess(bytes.data(), int(bytes.size()), host);
    }
    MediaCrate crate;
    RecordingLink link;
};
