/*
 * Passes over the card list twice, first counting the selected cards and then writing one entry
 * for each. The caller's record serves as working space: it takes a card's size, the geometry
 * callback derives the scan values, and the entry is read from it. Both early returns come before
 * the record is touched.
 */
#include "UnitBoxPlaces.h"

#include "CmdPackageSender.h"

#include <QtEndian>
#include <QtGlobal>

#include <algorithm>

namespace {

void putWord(uint8_t* at, int value)
{
    qToLittleEndian<quint16>(quint16(value), at);
}

} // namespace

bool UnitBoxPlaces::bySendCard(const RecvCardPosInfo& card, int sendNum, int portNum, int number)
{
    // A wildcard makes the deeper levels irrelevant: sending number 2 with port 255 takes each
    // card of sending card 2, whatever the card number.
    return sendNum == kEvery
           || (card.sendNum == sendNum
               && (portNum == kEvery || (card.portNum == portNum && (number == kEvery || card.num == number))));
}

int UnitBoxPlaces::append(CmdPackageSender& sender, const QList<RecvCardPosInfo>& cards, const Selected& selected,
                          UnitBoxPara& record, const Geometry& geometry, int sendCard, int port, int card)
{
    const int count = int(std::count_if(cards.cbegin(), cards.cend(), selected));
    if (count == 0)
        return 0;
    if (count > kMaxPlaces) {
        qWarning("%d receiving cards on one port do not fit a frame of at most %d", count, kMaxPlaces);
        return -1;
    }
    uint8_t payload[CmdPackage::kMaxPayload] = {};
    uint8_t* at = payload + kHeader;
    for (const RecvCardPosInfo& card : cards) {
        if (!selected(card))
            continue;
        // The size must be in place before geometry runs, and the scan width and channel offset
        // are read only after it.
        record.boxWidth = uint16_t(card.width);
        record.boxHeight = uint16_t(card.height);
        geometry(record);
        at[0] = uint8_t(card.num);
        putWord(at + 1, card.startX);
        putWord(at + 3, card.startY);
        putWord(at + 5, card.width);
        putWord(at + 7, card.height);
        putWord(at + 9, record.boxScanWidth);
        at[11] = record.boxChannelOffset;
        at += kRecord;
    }
    putWord(payload, count);
    // Only the used part of the payload is sent: 3 cards make 2 + 12 * 3 = 38 bytes.
    return sender.sendCmdPackage(kCommand, payload, kHeader + kRecord * count, ComSendAppend, sendCard, port, card);
}
