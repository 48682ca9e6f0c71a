/*
 * Turns card replies into UnitBoxPara records and puts them in the list that unitBoxList()
 * returns. The W1 path adds one card and starts the next search, the replicated path copies one
 * card over the counted positions, and the single path adds a card or refreshes the one with the
 * same address. New records come from cardFrom, which has analysisPara pick the block layout by
 * m_workingMode, so the mode must be set before a reply is parsed. Parsing also overwrites
 * m_step4Colors, and in W1 mode m_fpgaVersionW1, so both follow the latest block read.
 */
#include "MediaCrate.h"

#include "ColorOrderTable.h"
#include "PlayerBoxReply.h"
#include "WorkingMode.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr uint8_t kCardCommand = 2;
constexpr int kBlockAt = 8;
constexpr int kSingleCardBlockAt = 7;
// Where a card block names its command: block byte 18.
constexpr int kBlockCommand = 18;
constexpr int kMacSize = 6;
constexpr uint16_t kDataTypeSet = 0x55AA;
constexpr uint8_t kPixelTypeFromCard = 0xAA;

// Block offsets of the fields taken from a card block.
enum : int {
    // W1 blocks start with a version and put the card's address before the host's; the other
    // layout starts with the host's address and has no version in front.
    kW1FpgaVersion = 0,
    kW1CardMac = 2,
    kW1HostMac = 8,
    kHostMac = 0,
    kCardMac = 6,
    kVersion = 19,
    kCpuid = 131,
};

// A card's brightness as the boxes count it (0 full, m off) turned into 0 to 255,
// in single precision as the boxes' own tools do. A value past m reads as off
// instead of wrapping round to a huge one.
uint16_t brightnessFromCard(uint16_t scanSize, uint16_t fromCard)
{
    // Guards the division below; a card that reports no scan size reads as off.
    if (scanSize == 0)
        return 0;
    const float m = scanSize;
    const float dimmed = float(int(m - float(std::min(fromCard, scanSize))));
    // With a scan size of 128, a card value of 0 gives 510 / 2 = 255, 64 gives 255 / 2 = 127, and
    // 200 is capped to 128 and gives 0.
    return uint16_t(int(dimmed * 510.0f / m) / 2);
}

} // namespace

void MediaCrate::analysisPara(UnitBoxPara* para, const unsigned char* block)
{
    if (!para || !block)
        return;
    auto* record = reinterpret_cast<uint8_t*>(para);
    const bool w1 = m_workingMode == WorkingPlayerBoxW1;
    if (w1) {
        // Low byte first: 0x34 followed by 0x12 reads as 0x1234.
        m_fpgaVersionW1 = ushort(block[kW1FpgaVersion] | block[kW1FpgaVersion + 1] << 8);
        std::memcpy(para->cardMac, block + kW1CardMac, kMacSize);
        std::memcpy(para->mHostMac, block + kW1HostMac, kMacSize);
    } else {
        std::memcpy(para->mHostMac, block + kHostMac, kMacSize);
        std::memcpy(para->cardMac, block + kCardMac, kMacSize);
    }
    std::memcpy(para->version, block + kVersion, sizeof para->version);
    para->mDataType = kDataTypeSet;
    // Block and record share the same offset here, so the parameter bytes land in place without
    // field-by-field copying. The steps below work on the record and must come after this copy.
    std::memcpy(record + UnitBoxPara::kParameterBlockOffset, block + UnitBoxPara::kParameterBlockOffset,
                UnitBoxPara::kParameterBlockSize);
    if (w1)
        std::memcpy(para->cpuidStr, block + kCpuid, sizeof para->cpuidStr);
    else
        para->screen_brightness =
            brightnessFromCard(std::max(para->boxScanWidth, para->boxScanHeight), para->screen_brightness);
    // Needs the copied parameters, and leaves the colour order of this card in m_step4Colors for
    // later sends.
    setColorDataFromParas(para);
    para->screen_pixel_type = kPixelTypeFromCard;
    // Negative sizes count as unset. The height then comes from boxModuleHeight: 0 gives 16, 7
    // gives 2 * 7 + 2 = 16, and 15 gives 32.
    if (para->moduleWidth < 0 || para->moduleHeight < 0) {
        para->moduleWidth = 32;
        para->moduleHeight = para->boxModuleHeight == 0 ? 16 : 2 * para->boxModuleHeight + 2;
    }
    calculateOffset(para, 1);
}

void MediaCrate::setColorDataFromParas(UnitBoxPara* para)
{
    if (!para)
        return;
    m_step4Colors = ColorOrderTable::applyToRecord(*para);
}

// Returns the index of the first listed card with the block's address, or -1. It reads the address
// at the offset of the non-W1 layout.
int MediaCrate::matchCard(const QList<UnitBoxPara*>& list, const unsigned char* block)
{
    if (!block)
        return -1;
    // All six bytes count: cards whose addresses differ only after a zero byte are different cards.
    for (int i = 0; i < list.size(); ++i) {
        if (std::memcmp(list.at(i)->cardMac, block + kCardMac, kMacSize) == 0)
            return i;
    }
    return -1;
}

// The caller owns the record until it releases it into the list, which holds plain pointers.
std::unique_ptr<UnitBoxPara> MediaCrate::cardFrom(const PlayerBoxReply& reply, int blockAt, uint8_t address)
{
    auto card = std::make_unique<UnitBoxPara>();
    card->boxNum = reply.card();
    card->mSendNum = address;
    card->mPortNum = reply.port();
    analysisPara(card.get(), reply.from(blockAt));
    return card;
}

void MediaCrate::takeW1Package(const PlayerBoxReply& reply, uint8_t address)
{
    QList<UnitBoxPara*>* cards = unitBoxList();
    std::unique_ptr<UnitBoxPara> card = cardFrom(reply, kBlockAt, address);
    const QString id = w1Identifier(*card);
    const bool known = std::any_of(cards->cbegin(), cards->cend(),
                                   [&id](const UnitBoxPara* other) { return w1Identifier(*other) == id; });
    // A repeated answer is dropped with its record, and neither the box index nor the search moves
    // on.
    if (known)
        return;
    cards->append(card.release());
    emit signalFoundSendCard(m_sendCards ? m_sendCards->size() : 0);
    ++m_boxIndexW1;
    // The next box gets its own retries.
    m_retryCountW1 = 0;
    // Must follow the new index and the cleared retry count, since the next search starts from
    // them.
    startFindRecvCardW1();
}

void MediaCrate::takeReplicatedCard(const PlayerBoxReply& reply, uint8_t address)
{
    if (reply.at(kBlockAt + kBlockCommand) != kCardCommand)
        return;
    QList<UnitBoxPara*>* cards = unitBoxList();
    const std::unique_ptr<UnitBoxPara> model = cardFrom(reply, kBlockAt, address);
    *m_current = *model;
    if (!m_unitCounts)
        return;
    // One answer stands for all the cards: a count of 3 on a port adds copies numbered 0, 1 and 2
    // with that port and box address. The signal carries the growing total after each one.
    for (const UnitBoxCountInfo* count : qAsConst(*m_unitCounts)) {
        for (int i = 0; i < count->count; ++i) {
            auto* card = new UnitBoxPara(*model);
            card->boxNum = uint16_t(i);
            card->mSendNum = count->sendCardAddr;
            card->mPortNum = count->port;
            cards->append(card);
            emit signalFoundRecvCard(cards->size());
        }
    }
}

void MediaCrate::takeSingleCard(const PlayerBoxReply& reply, uint8_t address)
{
    if (reply.at(kSingleCardBlockAt + kBlockCommand) != kCardCommand)
        return;
    QList<UnitBoxPara*>* cards = unitBoxList();
    const unsigned char* block = reply.from(kSingleCardBlockAt);
    const bool first = cards->isEmpty();
    const int known = first ? -1 : matchCard(*cards, block);
    if (known >= 0) {
        // A known card is refreshed in its existing record, so pointers to it stay valid and no
        // card is announced.
        analysisPara(cards->at(known), block);
        return;
    }
    UnitBoxPara* card = cardFrom(reply, kSingleCardBlockAt, address).release();
    cards->append(card);
    emit signalFoundRecvCard(cards->size());
    // Only the first card of an empty list becomes the current record; later ones leave it alone.
    if (!first)
        return;
    *m_current = *card;
    // The listed card takes the first box's colour temperatures; the current record keeps the card's own.
    if (m_sendCards && !m_sendCards->isEmpty()) {
        const SendCardInfo& box = *m_sendCards->constFirst();
        card->mRedCali = box.color_r_temp;
        card->mGreenCali = box.color_g_temp;
        card->mBlueCali = box.color_b_temp;
    }
}
