#include "MediaCrate.h"

#include "RecordingLink.h"
#include "SearchReply.h"
#include "TestApplication.h"
#include "WorkingMode.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A search reply of a box at 192.168.1.n with the identifier text "BOX-00nn".
SearchReply boxReply(int n, int length = 600)
{
    SearchReply reply(length, 115);
    reply.put(0, {192, 168, 1, uint8_t(n)});
    reply.put(12, QStringLiteral("BOX-%1").arg(n, 4, 10, QChar('0')).toLatin1().constData());
    return reply;
}

QString hostOf(int n)
{
    return QStringLiteral("192.168.1.%1").arg(n);
}

// A direct card reply of box address 3, 40 bytes long.
std::vector<uint8_t> cardReply(uint8_t subCode)
{
    std::vector<uint8_t> bytes(40, 0);
    bytes[0] = 0xAA;
    bytes[1] = 0x88;
    bytes[2] = 40;
    bytes[4] = 0x03;
    bytes[5] = 1;
    bytes[6] = 0x81;
    bytes[7] = subCode;
    return bytes;
}

// A count reply with a count per port.
std::vector<uint8_t> countReply(const std::vector<std::pair<int, int>>& portCounts)
{
    std::vector<uint8_t> bytes = cardReply(3);
    for (auto [port, count] : portCounts) {
        bytes[size_t(8 + 2 * port)] = uint8_t(count);
        bytes[size_t(9 + 2 * port)] = uint8_t(count >> 8);
    }
    return bytes;
}

struct Searching {
    explicit Searching(int mode = WorkingPlayerBox)
    {
        ensureCoreApplication();
        crate.setCurrWorkingMode(mode);
        crate.setupCommunicationInterface(&link);
        crate.findSendCard(0);
    }
    void receive(std::vector<uint8_t> bytes, const QString& host)
    {
        crate.findProcess(bytes.data(), int(bytes.size()), host);
    }
    MediaCrate crate;
    RecordingLink link;
};

} // namespace

TEST(MediaCrateReplies, EachBoxAppearsOnceAndTheFirstBoxIsTheAddress)
{
    Searching search;
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundSendCard);
    QList<int> address;
    QObject::connect(&search.crate, &MediaCrate::setSendCardIpAddr, [&address](unsigned char* ip) { address << ip[3]; });

    search.receive(boxReply(20).bytes, hostOf(20));
    search.receive(boxReply(21).bytes, hostOf(21));
    search.receive(boxReply(20).bytes, hostOf(20));

    const QList<SendCardInfo*>& boxes = *search.crate.getSendCardList();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0)->playerBox.Pmac_addr, QStringLiteral("BOX-0020"));
    EXPECT_EQ(boxes.at(1)->playerBox.Pmac_addr, QStringLiteral("BOX-0021"));
    EXPECT_EQ(boxes.at(1)->playerBox.model, QStringLiteral("KV-WX2"));
    EXPECT_EQ(boxes.at(1)->playerBox.PlocalPwd, QStringLiteral("90906161"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).at(0).toInt(), 1);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
    EXPECT_EQ(address, (QList<int>{20, 20, 20})) << "every record ends with the first box's address, a repeat too";
}

TEST(MediaCrateReplies, ShortRecordsHaveNoIdentifierSoASecondIsDropped)
{
    Searching search;
    search.receive(boxReply(20, 60).bytes, hostOf(20));
    search.receive(boxReply(21, 60).bytes, hostOf(21));
    search.receive(boxReply(22, 29).bytes, hostOf(22));

    ASSERT_EQ(search.crate.getSendCardList()->size(), 1);
    EXPECT_TRUE(search.crate.getSendCardList()->at(0)->playerBox.Pmac_addr.isEmpty());
}

TEST(MediaCrateReplies, RecordsFromElsewhereOrOutsideASearchAddNoBox)
{
    Searching search;
    search.crate.setDefaultLocalPassword(QStringLiteral("changed"));
    search.receive(boxReply(9).bytes, hostOf(8));
    EXPECT_TRUE(search.crate.getSendCardList()->isEmpty()) << "a record stating another address";

    search.receive(boxReply(9).bytes, QStringLiteral("10.0.0.7"));
    ASSERT_EQ(search.crate.getSendCardList()->size(), 1) << "from its second address";
    EXPECT_EQ(search.crate.getSendCardList()->at(0)->playerBox.PlocalPwd, QStringLiteral("changed"));
    EXPECT_EQ(MediaCrate::boxAddressText(*search.crate.getSendCardList()->at(0)), QStringLiteral("10.0.0.7"));

    search.crate.stopFindSendCard();
    search.receive(boxReply(10).bytes, hostOf(10));
    EXPECT_EQ(search.crate.getSendCardList()->size(), 1) << "after the stop";
}

TEST(MediaCrateReplies, W1BoxStartsTheFlowInsteadOfSignalling)
{
    Searching search(WorkingPlayerBoxW1);
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundSendCard);
    int addresses = 0;
    QObject::connect(&search.crate, &MediaCrate::setSendCardIpAddr, [&addresses](unsigned char*) { ++addresses; });

    search.receive(boxReply(20).bytes, hostOf(20));

    EXPECT_TRUE(search.crate.isFindingW1());
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(addresses, 0);
}

TEST(MediaCrateReplies, CountsPerPortAreAddedOnceAndThenUpdated)
{
    Searching search;
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundRecvCard);

    search.receive(countReply({{0, 2}, {5, 0x0803}}), hostOf(20));
    search.receive(countReply({{0, 4}, {5, 0x0803}}), hostOf(20));

    const QList<UnitBoxCountInfo*>& counts = *search.crate.getunitCountList();
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.at(0)->port, 0);
    EXPECT_EQ(counts.at(0)->count, 4);
    EXPECT_EQ(counts.at(0)->sendCardAddr, 3);
    EXPECT_EQ(counts.at(1)->port, 5);
    EXPECT_EQ(counts.at(1)->count, 3) << "the count has 11 bits";
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found.at(0).at(0).toInt(), 1);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
}

TEST(MediaCrateReplies, WrappedCountsTakeTheNamedBoxsAddress)
{
    Searching search;
    auto* first = new SendCardInfo;
    first->card_addr = 7;
    auto* second = new SendCardInfo;
    second->card_addr = 9;
    std::memcpy(&second->netValue0, "BOX-0002", 8);
    search.crate.setSendCardList(new QList<SendCardInfo*>{first, second});

    std::vector<uint8_t> direct = countReply({{1, 1}});
    std::vector<uint8_t> wrapped(direct.size() + 9, 0);
    std::copy_n(direct.begin(), 6, wrapped.begin());
    wrapped[2] = uint8_t(wrapped.size());
    wrapped[6] = 0xFF;
    std::memcpy(&wrapped[7], "BOX-0002", 8);
    std::copy(direct.begin() + 6, direct.end(), wrapped.begin() + 15);
    search.receive(wrapped, hostOf(20));

    ASSERT_NE(search.crate.getunitCountList(), nullptr);
    ASSERT_EQ(search.crate.getunitCountList()->size(), 1);
    EXPECT_EQ(search.crate.getunitCountList()->at(0)->sendCardAddr, 9);
}

TEST(MediaCrateReplies, PositionsReachOnlyTheCardsTheFrameHolds)
{
    Searching search;
    auto* card = new UnitBoxPara{};
    card->mSendNum = 3;
    card->mPortNum = 1;
    card->boxNum = 2;
    auto* other = new UnitBoxPara{};
    other->mSendNum = 4;
    other->mPortNum = 1;
    other->boxNum = 2;
    *search.crate.unitBoxList() << card << other;
    // Claims 16383 entries; the 40-byte frame holds two.
    std::vector<uint8_t> reply = cardReply(4);
    reply[8] = 0xFF;
    reply[9] = 0xFF;
    const uint8_t entry[] = {1, 2, 5, 6, 7, 0x10, 0x08, 0x20, 0, 64, 0, 32, 0};
    std::copy(std::begin(entry), std::end(entry), reply.begin() + 10);

    search.receive(reply, hostOf(20));

    EXPECT_EQ(card->version[2], 7);
    EXPECT_EQ(card->boxStartX, 0x10) << "11 bits";
    EXPECT_EQ(card->boxStartY, 0x20);
    EXPECT_EQ(card->boxWidth, 64);
    EXPECT_EQ(card->boxHeight, 32);
    EXPECT_EQ(other->boxWidth, 0) << "another box's card";
}

TEST(MediaCrateReplies, PositionsForAnEmptyCardListAskForANewSearch)
{
    Searching search;
    QSignalSpy information(&search.crate, &MediaCrate::signalInformation);

    search.receive(cardReply(4), hostOf(20));
    EXPECT_TRUE(information.isEmpty()) << "no card list at all";

    search.crate.unitBoxList();
    search.receive(cardReply(4), hostOf(20));
    ASSERT_EQ(information.size(), 1);
    EXPECT_EQ(information.at(0).at(1).toString(), QStringLiteral("Recvive card list is empty, please find again!"));
}
