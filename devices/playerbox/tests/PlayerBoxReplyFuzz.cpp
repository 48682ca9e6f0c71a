#include "PlayerBoxReplyFuzz.h"

#include "LocalNetworks.h"
#include "MediaCrate.h"
#include "WorkingMode.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAddressEntry>

#include <cstring>
#include <vector>

namespace {

const QString kBoxHost = QStringLiteral("192.168.1.20");

// The W1 flow arms timers, which need the application object.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_playerboxreply";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

QList<QNetworkAddressEntry> boxNetwork()
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.1")));
    entry.setPrefixLength(24);
    return {entry};
}

// Something for every kind of reply to find: a box with an identifier, two ports
// of counted cards and one listed card of address 3.
void seed(MediaCrate& crate)
{
    auto* box = new SendCardInfo;
    const uint8_t address[4] = {192, 168, 1, 20};
    std::memcpy(box->netBytes, address, sizeof address);
    std::memcpy(&box->netValue0, "BOX-0020", 8);
    box->card_addr = 3;
    crate.setSendCardList(new QList<SendCardInfo*>{box});
    *crate.unitCountList() << new UnitBoxCountInfo{0, 3, 0, 2} << new UnitBoxCountInfo{0, 3, 5, 3};
    auto* card = new UnitBoxPara{};
    card->mSendNum = 3;
    *crate.unitBoxList() << card;
}

} // namespace

void fuzzPlayerBoxReply(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    ensureApplication();
    MediaCrate crate;
    crate.setCurrWorkingMode(data[0] & 1 ? WorkingPlayerBoxW1 : WorkingPlayerBox);
    crate.setLocalNetworks(LocalNetworks(boxNetwork));
    crate.findSendCard(0);
    seed(crate);
    std::vector<uint8_t> reply(data + 1, data + size);
    for (const QString& host : {kBoxHost, QString()})
        crate.findProcess(reply.data(), int(reply.size()), host);
}
