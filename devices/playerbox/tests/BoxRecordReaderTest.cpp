#include "BoxRecordReader.h"

#include "PlayerBoxReply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A search reply of this length with the address block at block; the texts are
// written only when the reply is long enough to carry them.
struct SearchReply {
    SearchReply(int length, int block)
        : bytes(1000, 0)
        , block(block)
    {
        bytes[0] = 0xAA;
        bytes[1] = 0x88;
        bytes[2] = uint8_t(length);
        bytes[3] = uint8_t(length >> 8);
        bytes[6] = 0x80;
        bytes[7] = 2;
        bytes[8] = 3;
        bytes[9] = 1;
        bytes[10 + 10] = 0x40; // screen_width 320
        bytes[10 + 11] = 0x01;
        put(0, {192, 168, 1, 20});
        put(12, "AA-BB-CC");
        put(42, "\xB2\xA5\xB7\xC5\xC6\xF7"); // 播放器 in GBK
        put(102, "\xE5\xB1\x8F");          // 屏 in UTF-8
        put(212, "pw");
        put(272, {10, 0, 0, 7});
        bytes[size_t(block + 405)] = 4;
    }
    void put(int offset, std::vector<uint8_t> values)
    {
        std::copy(values.begin(), values.end(), bytes.begin() + block + offset);
    }
    void put(int offset, const char* text) { std::memcpy(&bytes[size_t(block + offset)], text, std::strlen(text)); }
    PlayerBoxReply reply() const
    {
        PlayerBoxReply r;
        EXPECT_TRUE(r.read(bytes.data(), int(bytes.size())));
        return r;
    }

    std::vector<uint8_t> bytes;
    int block;
};

} // namespace

TEST(BoxRecordReader, AddressBlockFollowsTheMarkerAndTheDieMode)
{
    SearchReply plain(600, 115);
    EXPECT_EQ(BoxRecordReader::addressBlock(plain.reply()), 115);
    plain.bytes[46] = 3;
    EXPECT_EQ(BoxRecordReader::addressBlock(plain.reply()), 112);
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
    EXPECT_EQ(box->playerBox.ipType, 0);
    EXPECT_EQ(box->playerBox.Pip_addr[0], 0);
}

TEST(BoxRecordReader, ModelIsReadWhenThere)
{
    SearchReply search(600, 112);
    search.bytes[46] = 5;
    search.put(410, "KV-WXM");

    const auto box = BoxRecordReader::read(search.reply(), 0, QStringLiteral("192.168.1.20"), {});

    EXPECT_EQ(box->playerBox.model, QStringLiteral("KV-WXM"));
    EXPECT_EQ(box->playerBox.ipType, 0);
}
