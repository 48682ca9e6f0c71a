/*
 * Turns a box's search reply into a SendCardInfo. read() takes the identifier, versions and
 * parameter block from fixed offsets at the front, then asks addressBlock() where the rest begins,
 * since that place differs between replies. From there on a BlockReader adds the found start to
 * the offsets in the enum. A reply of up to 100 bytes yields the front fields and the first
 * address; a longer one goes on through readPlayerBox(), which also uses what read() has already
 * put in the record.
 */
#include "BoxRecordReader.h"

#include "DeviceText.h"
#include "PlayerBoxReply.h"

#include <cstring>

namespace {

constexpr int kVersionBytes = 7;
constexpr int kParameterBlockOffset = 10;
constexpr int kTextSize = 30;

// Offsets within the address block.
enum : int {
    // The fields follow each other without gaps, so a changed size moves the later offsets: the
    // 110-byte text at 102 ends at 212, four 30-byte texts from 284 end at 404, and six flag bytes
    // end at 410.
    kIp = 0,
    kBroadcast = 4,
    kNetMask = 8,
    kMacText = 12,
    kPlayerName = 42,
    kScreenName = 72,
    kUtf8Text = 102,
    kUtf8TextSize = 110,
    kPassword = 212,
    kExtraText = 242,
    kIp2 = 272,
    kBroadcast2 = 276,
    kNetMask2 = 280,
    kNetTexts = 284,
    kNetFlags = 404,
    kModel = 410,
    kModelSize = 9,
};

class BlockReader {
public:
    BlockReader(const PlayerBoxReply& reply, int block)
        : m_reply(reply)
        , m_block(block)
    {
    }
    void bytes(int offset, uint8_t (&out)[4]) const { std::memcpy(out, m_reply.from(m_block + offset), 4); }
    QString text(int offset, int size = kTextSize) const
    {
        return DeviceText::field(m_reply.from(m_block + offset), size);
    }
    QString utf8Text(int offset, int size) const
    {
        return DeviceText::utf8Field(m_reply.from(m_block + offset), size);
    }
    int flag(int index) const { return m_reply.at(m_block + kNetFlags + index); }

private:
    // Held by reference, so the reply has to outlive the reader.
    const PlayerBoxReply& m_reply;
    int m_block;
};

void readPlayerBox(const BlockReader& block, SendCardInfo& box, const QString& host, const QString& localPassword)
{
    PlayerBoxInfo& info = box.playerBox;
    // Copied from the record, not the block: read() must have filled netBytes before this runs.
    std::memcpy(info.Pip_addr, box.netBytes, sizeof info.Pip_addr);
    block.bytes(kBroadcast, info.Pbroad_cast);
    block.bytes(kNetMask, info.Pnet_mask);
    info.Pscreen_width = box.screen_width;
    info.Pscreen_height = box.screen_height;
    info.Pmac_addr = block.text(kMacText);
    info.PplayerName = block.text(kPlayerName);
    info.PscreenName = block.text(kScreenName);
    info.utf8Text = block.utf8Text(kUtf8Text, kUtf8TextSize);
    info.Ppassword = block.text(kPassword);
    info.PlocalPwd = localPassword;
    info.extraText = block.text(kExtraText);
    block.bytes(kIp2, info.ipAddr2);
    block.bytes(kBroadcast2, info.broadCast2);
    block.bytes(kNetMask2, info.netMask2);
    info.ipType = BoxRecordReader::enterIPType(info.ipAddr2, host) ? 1 : 0;
    info.netText0 = block.text(kNetTexts);
    info.netText1 = block.text(kNetTexts + kTextSize);
    info.netText2 = block.text(kNetTexts + 2 * kTextSize);
    info.netText3 = block.text(kNetTexts + 3 * kTextSize);
    info.netFlag0 = block.flag(0);
    info.netFlag1 = block.flag(1);
    info.netFlag2 = block.flag(2);
    info.netFlag3 = block.flag(3);
    info.netFlag4 = block.flag(4);
    info.netFlag5 = block.flag(5);
    info.model = block.text(kModel, kModelSize);
    if (info.model.isEmpty())
        info.model = QString::fromLatin1(BoxRecordReader::kDefaultModel);
}

} // namespace

int BoxRecordReader::addressBlock(const PlayerBoxReply& reply)
{
    constexpr int kMarkedBlock = 117;
    constexpr int kShortBlock = 112;
    constexpr int kPlainBlock = 115;
    constexpr int kDieModeByte = 46;
    // The marker wins over the die mode, and the block starts right behind its two bytes. Without
    // it, byte 46 decides: 3 gives 112, 2 gives 115.
    if (reply.at(115) == 0xAA && reply.at(116) == 0xAA)
        return kMarkedBlock;
    return reply.at(kDieModeByte) > 2 ? kShortBlock : kPlainBlock;
}

std::unique_ptr<SendCardInfo> BoxRecordReader::read(const PlayerBoxReply& reply, uint8_t address, const QString& host,
                                                    const QString& localPassword)
{
    auto box = std::make_unique<SendCardInfo>();
    const PlayerBoxReply::Identifier& id = reply.identifier();
    static_assert(sizeof box->netValue0 + sizeof box->netValue1 == PlayerBoxReply::kIdentifierSize,
                  "the identifier fills the record's first eight bytes");
    std::memcpy(&box->netValue0, id.data(), sizeof box->netValue0);
    std::memcpy(&box->netValue1, id.data() + sizeof box->netValue0, sizeof box->netValue1);
    box->main_version = reply.at(kVersionBytes);
    box->hardware_version = reply.at(kVersionBytes + 1);
    box->firmware_version = reply.at(kVersionBytes + 2);
    box->card_addr = address;
    std::memcpy(&box->parameterBlock(), reply.from(kParameterBlockOffset), SendCardParameterBlock::kSize);
    const BlockReader block(reply, addressBlock(reply));
    block.bytes(kIp, box->netBytes);
    // Exactly 100 bytes still counts as short; playerBox then keeps what the new record started
    // with.
    if (reply.length() > kFullRecordLength)
        readPlayerBox(block, *box, host, localPassword);
    return box;
}

bool BoxRecordReader::enterIPType(const uint8_t* ip, const QString& host)
{
    // Compared as text, so host must be in plain dotted form: a byte 7 matches "7", not "007".
    return QStringLiteral("%1.%2.%3.%4").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]) == host;
}
