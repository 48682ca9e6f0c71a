/*
 * Checks how a box record is built from a search reply: first where the address block starts, then
 * which members a long and a short reply fill. The replies are built with their block at a chosen
 * offset and passed in with a sender address, which the tests vary against the address inside the
 * block.
 */
#include "BoxRecordReader.h"

#include "PlayerBoxReply.h"
#include "SearchReply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>


TEST(BoxRecordReader, AddressBlockFollowsTheMarkerAndTheDieMode)
{
    SearchReply plain(600, 115);
    EXPECT_EQ(BoxRecordReader::addressBlock(plain.reply()), 115);
    plain.bytes[46] = 3;
    EXPECT_EQ(BoxRecordReader::addressBlock(plain.reply()), 112);
    // Byte 46 is still 3, so this also shows that the marker wins: the block starts right behind
    // its two bytes.
    plain.bytes[115] = plain.bytes[116] = 0xAA;
    EXPECT_EQ(BoxRecordReader::addressBlock(plain.reply()), 117);
}

TEST(BoxRecordReader, FullRecordCarriesTextsAddressesAndTheLocalPassword)
{
    SearchReply search(600, 115);

    const auto box = BoxRecordReader::read(search.reply(), 4, QStringLiteral("10.0.0.7"), QStringLiteral("local"));

    EXPECT_EQ(box->versionNumber(), 20301);
    EXPECT_EQ(box->card_addr, 4);
    EXPECT_EQ(box->screen_width, 320);
    EXPECT_EQ(box->playerBox.Pscreen_width, 320);
    EXPECT_EQ(std::vector<uint8_t>(box->netBytes, box->netBytes + 4), (std::vector<uint8_t>{192, 168, 1, 20}));
    EXPECT_EQ(box->playerBox.Pip_addr[3], 20);
    EXPECT_EQ(box->playerBox.Pmac_addr, QStringLiteral("AA-BB-CC"));
    EXPECT_EQ(box->playerBox.PplayerName, QStringLiteral(u"播放器"));
    EXPECT_EQ(box->playerBox.utf8Text, QStringLiteral(u"屏"));
    EXPECT_EQ(box->playerBox.Ppassword, QStringLiteral("pw"));
    EXPECT_EQ(box->playerBox.PlocalPwd, QStringLiteral("local"));
    EXPECT_EQ(box->playerBox.ipType, 1) << "it answered from its second address";
    EXPECT_EQ(box->playerBox.netFlag1, 4);
    EXPECT_EQ(box->playerBox.model, QStringLiteral("KV-WX2"));
    uint8_t id[8];
    std::memcpy(id, &box->netValue0, 8);
    // The reply was not wrapped, so these are the default identifier bytes of PlayerBoxReply.
    EXPECT_EQ(std::vector<uint8_t>(id, id + 8), (std::vector<uint8_t>{0xFF, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(BoxRecordReader, ShortRecordHasOnlyItsAddress)
{
    SearchReply search(60, 115);
    search.put(410, "KV-WXM");

    const auto box = BoxRecordReader::read(search.reply(), 0, QStringLiteral("10.0.0.7"), QStringLiteral("local"));

    EXPECT_EQ(box->netBytes[0], 192);
    EXPECT_TRUE(box->playerBox.Pmac_addr.isEmpty());
    EXPECT_TRUE(box->playerBox.PlocalPwd.isEmpty());
    EXPECT_TRUE(box->playerBox.model.isEmpty());
    // The same sender gave 1 for the long reply; at length 60 the comparison has no effect.
    EXPECT_EQ(box->playerBox.ipType, 0);
    EXPECT_EQ(box->playerBox.Pip_addr[0], 0);
}

TEST(BoxRecordReader, ModelIsReadWhenThere)
{
    SearchReply search(600, 112);
    // With the block built at 112, the value 5 has to move it by three bytes just as 3 does.
    search.bytes[46] = 5;
    search.put(410, "KV-WXM");

    const auto box = BoxRecordReader::read(search.reply(), 0, QStringLiteral("192.168.1.20"), {});

    EXPECT_EQ(box->playerBox.model, QStringLiteral("KV-WXM"));
    EXPECT_EQ(box->playerBox.ipType, 0);
}
