/*
 * Feeds hand-built replies to a manager and checks what it keeps from them. Each reply goes in
 * with its sender's address, which is judged together with the content before anything is stored.
 * Accepted replies then add or update boxes, card counts per port, cards and card positions, and
 * the tests read these from the manager's lists and signals. Order matters in several tests: a box
 * has to be known before its counts are taken, and cards have to be listed before positions can
 * reach them.
 */
#include "MediaCrate.h"

#include "BoxReplies.h"
#include "WorkingMode.h"

#include <QSignalSpy>

#include <gtest/gtest.h>


TEST(MediaCrateReplies, EachBoxAppearsOnceAndTheFirstBoxIsTheAddress)
{
    Searching search;
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundSendCard);
    // Collects the last address byte at each emission, because the signal hands over only a
    // pointer.
    QList<int> address;
    QObject::connect(&search.crate, &MediaCrate::setSendCardIpAddr, [&address](unsigned char* ip) { address << ip[3]; });

    search.receive(boxReply(20).bytes, hostOf(20));
    search.receive(boxReply(21).bytes, hostOf(21));
    // The same box again: it adds no entry and no found signal, but the address is still announced
    // a third time.
    search.receive(boxReply(20).bytes, hostOf(20));

    const QList<SendCardInfo*>& boxes = *search.crate.getSendCardList();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0)->playerBox.Pmac_addr, QStringLiteral("BOX-0020"));
    EXPECT_EQ(boxes.at(1)->playerBox.Pmac_addr, QStringLiteral("BOX-0021"));
    EXPECT_EQ(boxes.at(1)->playerBox.model, QStringLiteral("KV-WX2"));
    EXPECT_EQ(boxes.at(1)->playerBox.PlocalPwd, QStringLiteral("90906161"));
    ASSERT_EQ(found.size(), 2);
    // The signal carries the number of boxes known so far, so it runs 1, 2.
    EXPECT_EQ(found.at(0).at(0).toInt(), 1);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
    EXPECT_EQ(address, (QList<int>{20, 20, 20})) << "every record ends with the first box's address, a repeat too";
}

TEST(MediaCrateReplies, ShortRecordsHaveNoIdentifierSoASecondIsDropped)
{
    Searching search;
    // At 60 bytes the identifier isn't reached and stays empty. The next short record has the same
    // empty identifier and therefore counts as a repeat of this box.
    search.receive(boxReply(20, 60).bytes, hostOf(20));
    search.receive(boxReply(21, 60).bytes, hostOf(21));
    search.receive(boxReply(22, 29).bytes, hostOf(22));

    ASSERT_EQ(search.crate.getSendCardList()->size(), 1);
    EXPECT_TRUE(search.crate.getSendCardList()->at(0)->playerBox.Pmac_addr.isEmpty());
}

TEST(MediaCrateReplies, RecordsFromElsewhereAddNoBox)
{
    Searching search;
    // Set before the record arrives, since the box gets the default password when it is added.
    search.crate.setDefaultLocalPassword(QStringLiteral("changed"));
    // The record states the address ending in 9 but comes from the one ending in 8, so it is
    // refused.
    search.receive(boxReply(9).bytes, hostOf(8));
    EXPECT_TRUE(search.crate.getSendCardList()->isEmpty()) << "a record stating another address";

    search.receive(boxReply(9).bytes, QStringLiteral("10.0.0.7"));
    ASSERT_EQ(search.crate.getSendCardList()->size(), 1) << "from its second address";
    EXPECT_EQ(search.crate.getSendCardList()->at(0)->playerBox.PlocalPwd, QStringLiteral("changed"));
    // The box keeps the address that it answered from, here its second one, and not the first one
    // in the record.
    EXPECT_EQ(MediaCrate::boxAddressText(*search.crate.getSendCardList()->at(0)), QStringLiteral("10.0.0.7"));
}

// A box that answers late, or speaks up on its own, is a box on our networks all
// the same: its record is taken whenever it comes, and the link is pointed as
// after any record.
TEST(MediaCrateReplies, ABoxRecordIsTakenWheneverItArrives)
{
    Searching idle(WorkingPlayerBox, Searching::NoSearch);
    MediaCrate& crate = idle.crate;
    QSignalSpy found(&crate, &MediaCrate::signalFoundSendCard);
    QList<int> address;
    QObject::connect(&crate, &MediaCrate::setSendCardIpAddr, [&address](unsigned char* ip) { address << ip[3]; });

    idle.receive(boxReply(20).bytes, hostOf(20));
    // The list doesn't exist until something needs it; here the record itself creates it.
    ASSERT_NE(crate.getSendCardList(), nullptr) << "before any search";
    EXPECT_EQ(crate.getSendCardList()->size(), 1);

    // The new search empties the list, so box 20 is forgotten and box 21 becomes the first box.
    crate.findSendCard(0);
    idle.receive(boxReply(21).bytes, hostOf(21));
    crate.stopFindSendCard();
    idle.receive(boxReply(22).bytes, hostOf(22));
    idle.receive(boxReply(21).bytes, hostOf(21));
    ASSERT_EQ(crate.getSendCardList()->size(), 2) << "after the stop, and once only";
    EXPECT_EQ(crate.getSendCardList()->at(1)->playerBox.Pmac_addr, QStringLiteral("BOX-0022"));
    // Signals came for boxes 20, 21 and 22; the repeated 21 gave none.
    EXPECT_EQ(found.size(), 3);
    // Four records give four announcements. The first names box 20, and the other three name box
    // 21, which heads the list after the new search.
    EXPECT_EQ(address, (QList<int>{20, 21, 21, 21}));
}

// A direct record must come from the address it states; a wrapped one may be relayed
// by any other machine on our networks. Loopback and our own addresses are never a box:
// any local user could answer from them and be sent the WiFi passwords.
TEST(MediaCrateReplies, ABoxRecordIsTakenOnlyFromAnotherMachineOnOurNetworks)
{
    const QString loopback = QStringLiteral("127.0.0.1");
    const QString ownAddress = hostOf(1); // the tests' networks are ours through 192.168.1.1
    // The second and third rows differ only in the wrapping: the same sender is refused for a
    // direct record and accepted for a relayed one. For a wrapped record both the sender and the
    // stated address are judged, so a good relay doesn't help a record that states loopback or our
    // own address.
    const struct {
        const char* name;
        int stated; // the last byte of 192.168.1.n; 0 states loopback
        bool wrapped;
        QString sender;
        bool taken;
    } cases[] = {
        {"direct, from its address", 20, false, hostOf(20), true},
        {"direct, from another machine", 20, false, hostOf(21), false},
        {"wrapped, relayed by another machine", 20, true, hostOf(21), true},
        {"wrapped, from its address", 20, true, hostOf(20), true},
        {"wrapped, from outside our networks", 20, true, QStringLiteral("172.16.0.9"), false},
        {"wrapped, from loopback", 20, true, loopback, false},
        {"wrapped, from our own address", 20, true, ownAddress, false},
        {"wrapped, relayed by another machine, stating loopback", 0, true, hostOf(21), false},
        {"wrapped, relayed by another machine, stating our own address", 1, true, hostOf(21), false},
        {"direct, stating and from loopback", 0, false, loopback, false},
        {"direct, stating and from our own address", 1, false, ownAddress, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager per row, so that a box taken in one row can't turn the next record into a
        // repeat.
        Searching search;
        int addresses = 0;
        QObject::connect(&search.crate, &MediaCrate::setSendCardIpAddr, [&addresses](unsigned char*) { ++addresses; });
        SearchReply record = boxReply(c.stated);
        if (c.stated == 0)
            record.put(0, {127, 0, 0, 1});
        search.receive(c.wrapped ? wrappedReply(record.bytes, "BOX-0020") : record.bytes, c.sender);
        const QList<SendCardInfo*>* boxes = search.crate.getSendCardList();
        // The list may still be null when the record was refused, which counts as no box.
        EXPECT_EQ(boxes ? boxes->size() : 0, c.taken ? 1 : 0);
        EXPECT_EQ(addresses, c.taken ? 1 : 0) << "the first box's address follows every record taken";
    }
}

TEST(MediaCrateReplies, W1BoxStartsTheFlowInsteadOfSignalling)
{
    Searching search(WorkingPlayerBoxW1);
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundSendCard);
    int addresses = 0;
    QObject::connect(&search.crate, &MediaCrate::setSendCardIpAddr, [&addresses](unsigned char*) { ++addresses; });

    search.receive(boxReply(20).bytes, hostOf(20));

    // In W1 mode the first box leads straight to the card search, so neither the found signal nor
    // the address is emitted.
    EXPECT_TRUE(search.crate.isFindingW1());
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(addresses, 0);
}

TEST(MediaCrateReplies, CountsPerPortAreAddedOnceAndThenUpdated)
{
    Searching search;
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundRecvCard);

    // Each pair is a port and its count word. 0x0803 has bit 11 set above the count, and keeping
    // the low 11 bits leaves 3.
    search.receive(countReply({{0, 2}, {5, 0x0803}}), kOverTcp);
    // The same ports again: the entries are updated in place, so port 0 goes from 2 to 4 and the
    // list stays at two.
    search.receive(countReply({{0, 4}, {5, 0x0803}}), kOverTcp);

    const QList<UnitBoxCountInfo*>& counts = *search.crate.getunitCountList();
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.at(0)->port, 0);
    EXPECT_EQ(counts.at(0)->count, 4);
    // An unwrapped reply brings its own box address, 3 here.
    EXPECT_EQ(counts.at(0)->sendCardAddr, 3);
    EXPECT_EQ(counts.at(1)->port, 5);
    EXPECT_EQ(counts.at(1)->count, 3) << "the count has 11 bits";
    // Updates are signalled as well: two replies with two ports each make four signals.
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
    // Only the second box is given the name in the wrapper, so its address 9 must win over the
    // first box's 7 and over the address in the wrapped frame.
    std::memcpy(&second->netValue0, "BOX-0002", 8);
    search.crate.setSendCardList(new QList<SendCardInfo*>{first, second});

    search.receive(wrappedReply(countReply({{1, 1}}), "BOX-0002"), kOverTcp);

    ASSERT_NE(search.crate.getunitCountList(), nullptr);
    ASSERT_EQ(search.crate.getunitCountList()->size(), 1);
    EXPECT_EQ(search.crate.getunitCountList()->at(0)->sendCardAddr, 9);
}

TEST(MediaCrateReplies, PositionsReachOnlyTheCardsTheFrameHolds)
{
    Searching search;
    auto* card = new UnitBoxPara{};
    // A position finds its card by box address, port and card number. The other card differs only
    // in the box address, 4 instead of 3.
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
    // The count is taken from the low 14 bits of 0xFFFF. From byte 10 on, 30 bytes remain, which
    // hold two entries of 13 bytes, so the walk has to end with the frame and not with the count.
    reply[8] = 0xFF;
    reply[9] = 0xFF;
    // Port 1, card 2, version 5, 6, 7, then x, y, width and height with the low byte first. The x
    // word is 0x0810, and its low 11 bits are 0x10.
    const uint8_t entry[] = {1, 2, 5, 6, 7, 0x10, 0x08, 0x20, 0, 64, 0, 32, 0};
    std::copy(std::begin(entry), std::end(entry), reply.begin() + 10);

    search.receive(reply, kOverTcp);

    EXPECT_EQ(card->version[2], 7);
    EXPECT_EQ(card->boxStartX, 0x10) << "11 bits";
    EXPECT_EQ(card->boxStartY, 0x20);
    EXPECT_EQ(card->boxWidth, 64);
    EXPECT_EQ(card->boxHeight, 32);
    EXPECT_EQ(other->boxWidth, 0) << "another box's card";
}

TEST(MediaCrateReplies, CardsWhoseAddressesDifferOnlyAfterAZeroByteAreListedApartAndOnce)
{
    Searching search;
    // The first two share 1, 0 and differ right after the zero, so a comparison as text would take
    // them for one card. The third begins with a zero and would look empty.
    const uint8_t macs[3][6] = {{1, 0, 0xAA, 2, 3, 4}, {1, 0, 0xBB, 2, 3, 4}, {0, 0, 0, 0, 0, 5}};
    // Every card answers the search twice, as the boxes do when asked again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& mac : macs) {
            // One card's answer: its block from byte 7, the MAC at block bytes 6 to 11, the mark 2 at 18.
            std::vector<uint8_t> reply = cardReply(1, 160);
            std::copy(std::begin(mac), std::end(mac), reply.begin() + 7 + 6);
            reply[7 + 18] = 2;
            search.receive(reply, kOverTcp);
        }
    }
    const QList<UnitBoxPara*>* cards = search.crate.getUniboxList();
    ASSERT_NE(cards, nullptr);
    // Six replies leave three cards: the second round finds each address already listed.
    ASSERT_EQ(cards->size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::equal(std::begin(macs[i]), std::end(macs[i]), cards->at(i)->cardMac)) << i;
}

TEST(MediaCrateReplies, PositionsForAnEmptyCardListAskForANewSearch)
{
    Searching search;
    QSignalSpy information(&search.crate, &MediaCrate::signalInformation);

    search.receive(cardReply(4), kOverTcp);
    EXPECT_TRUE(information.isEmpty()) << "no card list at all";

    // Called for its side effect: it creates the empty list that the next reply needs to cause the
    // message.
    search.crate.unitBoxList();
    search.receive(cardReply(4), kOverTcp);
    ASSERT_EQ(information.size(), 1);
    EXPECT_EQ(information.at(0).at(1).toString(), QStringLiteral("Recvive card list is empty, please find again!"));
}

TEST(MediaCrateReplies, RepliesFromOutsideTheLocalNetworksOrFromUnknownSendersAreTurnedAway)
{
    Searching search;
    // The stated address and the sender agree here, so the network alone is the reason for the
    // refusal.
    SearchReply far = boxReply(9);
    far.put(0, {172, 16, 0, 9});
    search.receive(far.bytes, QStringLiteral("172.16.0.9"));
    EXPECT_EQ(search.crate.getSendCardList(), nullptr) << "a record from outside the local networks";

    const struct {
        const char* sender;
        QString host;
        bool counted;
    } cases[] = {
        {"another local host", hostOf(21), false},
        {"outside the local networks", QStringLiteral("172.16.0.20"), false},
        {"no address at all", QStringLiteral("box"), false},
        {"the known box", hostOf(20), true},
        {"the manager's TCP link", kOverTcp, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        Searching fresh;
        // Makes box 20 known first; another host on the same network is turned away because no box
        // was found there.
        fresh.receive(boxReply(20).bytes, hostOf(20));
        fresh.receive(countReply({{0, 2}}), c.host);
        // The count list is created by the first reply that is accepted, so null means that the
        // reply was turned away.
        EXPECT_EQ(fresh.crate.getunitCountList() != nullptr, c.counted);
    }
}
