// The connection list: which receiving cards hang on which port in which order and
// where each sits, the position tables derived from it, and the frames that carry
// the card order (0x90), the sizes and places (0x8D) and their apply command (0x8E).
#include "TransmitterDeck.h"

#include "ICommunication.h"
#include "SendCardCodes.h"
#include "UnitBoxExtent.h"
#include "UnitBoxPlaces.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

using namespace SendCardCodes;

namespace {

constexpr uchar kCardOrder = 0x90;
constexpr uchar kApplyPositions = 2;
// What one frame holds: card numbers of one port.
constexpr int kCardOrderHeader = 3;
// The header is one byte for the screen and two for the number of cards; each card then takes one
// byte, so the payload limit less 3 is the most cards one port can have in a frame.
constexpr int kMaxCardOrder = CmdPackage::kMaxPayload - kCardOrderHeader;
constexpr int kPrintCapByConnect = 4096;
constexpr int kPrintCapByCards = 1024;

// Writes the low byte first and keeps the lower 16 bits: 300 (0x012C) becomes 2C 01.
void putWord(uchar* at, int value)
{
    qToLittleEndian<quint16>(quint16(value), at);
}

} // namespace

// Takes over a whole new list. The size check comes first, so a refused list leaves the old one,
// its tables and the pending frames untouched. m_connections must be set before the calls below,
// since the position tables are built from it. The card-order frames are only appended here;
// sending them is left to a later step.
void TransmitterDeck::addUnitBoxInfoList(QList<RecvCardPosInoListInSend> entries)
{
    if (UnitBoxPositionTables::cardCount(entries) > UnitBoxPositionTables::kEntries) {
        qWarning("TransmitterDeck: a connection list of %d receiving cards is refused; the cards take at most %d",
                 UnitBoxPositionTables::cardCount(entries), UnitBoxPositionTables::kEntries);
        return;
    }
    m_connections = entries;
    m_positions.rebuild(m_connections);
    updateSendCardPrintSize(m_connections);
    setScreenUnitBoxList(m_connections);
}

// A new batch is begun together with the empty list, so frames appended for the next list do not
// join those of the old one.
void TransmitterDeck::clearUnitBoxInfoList()
{
    m_connections.clear();
    m_sender.newBatch();
}

void TransmitterDeck::setScreenUnitBoxList(const QList<RecvCardPosInoListInSend>& entries)
{
    // All ports are checked before the first frame is appended, so a list with one overlong port
    // yields no frames rather than those of the ports before it.
    const bool fits = std::all_of(entries.cbegin(), entries.cend(), [](const RecvCardPosInoListInSend& entry) {
        return entry.recvCardList.size() <= kMaxCardOrder;
    });
    if (!fits) {
        qWarning("TransmitterDeck: a port with more than %d receiving cards is refused", kMaxCardOrder);
        return;
    }
    // One frame goes out per port. Three cards numbered 5, 6 and 7 on screen 1 give 01 03 00 05 06
    // 07, a length of 6. Card numbers keep their lower 8 bits. The order of the bytes is the order
    // in the list, which is what tells the cards their sequence. A port without cards still gets
    // its frame, with a count of 0.
    for (const RecvCardPosInoListInSend& entry : entries) {
        const QList<RecvCardPosInfo>& cards = entry.recvCardList;
        // The screen is the last card's; a port without cards names screen 0.
        m_payload[0] = cards.isEmpty() ? 0 : uchar(cards.last().screenNum);
        putWord(&m_payload[1], cards.size());
        for (int i = 0; i < cards.size(); ++i)
            m_payload[size_t(kCardOrderHeader + i)] = uchar(cards.at(i).num);
        appendFrame(kCardOrder, m_payload.data(), kCardOrderHeader + cards.size(), entry.sendNum, entry.portNum,
                    CmdPackage::kEveryRecvCard);
    }
}

int TransmitterDeck::sendUnitBoxBySend(const RecvCardPosInoListInSend& entry, int send, int port, int card)
{
    return sendSelectedUnitBoxes(entry, send, port, uchar(card), [&](const RecvCardPosInfo& c) {
        return UnitBoxPlaces::bySendCard(c, send, port, card);
    });
}

// The frames go to the sending card and port named in the entry itself, for every receiving card,
// because the choice is made by the screen number and not by address.
int TransmitterDeck::sendUnitBoxByScreen(const RecvCardPosInoListInSend& entry, int screen)
{
    return sendSelectedUnitBoxes(entry, entry.sendNum, entry.portNum, CmdPackage::kEveryRecvCard,
                                 [&](const RecvCardPosInfo& c) { return c.screenNum == screen; });
}

int TransmitterDeck::sendSelectedUnitBoxes(const RecvCardPosInoListInSend& entry, int sendCard, int port,
                                           int recvCardIndex,
                                           const std::function<bool(const RecvCardPosInfo&)>& selected)
{
    // Without a current record there is nothing to carry the sizes. That counts as an error only
    // if at least one card was selected; an entry with no selected card gives 0, so it does not
    // spoil the result of the others.
    if (!m_current)
        return std::none_of(entry.recvCardList.cbegin(), entry.recvCardList.cend(), selected) ? 0 : -1;
    // The current record carries each card's size through the geometry; it keeps the last one's.
    return UnitBoxPlaces::append(
        m_sender, entry.recvCardList, selected, *m_current,
        [this](UnitBoxPara& record) { calculateOffset(&record, 0); }, sendCard, port, recvCardIndex);
}

int TransmitterDeck::setSizeParameter()
{
    return SelectionAddressing::placesBySendCard(m_sendSelect, m_connections, placesBySendCard());
}

// The by-card function is passed along with the by-screen one, so both ways of addressing end in
// sendSelectedUnitBoxes.
int TransmitterDeck::setSizeScreenParameter()
{
    return SelectionAddressing::placesByScreen(
        m_sendSelect, m_connections, placesBySendCard(),
        [this](const RecvCardPosInoListInSend& entry, int screen) { return sendUnitBoxByScreen(entry, screen); });
}

// The returned function holds this object's pointer and must not be kept beyond the manager's
// life. It is made anew for each call.
SelectionAddressing::PlacesBySendCard TransmitterDeck::placesBySendCard()
{
    return [this](const RecvCardPosInoListInSend& entry, int sendCard, int port, int card) {
        return sendUnitBoxBySend(entry, sendCard, port, card);
    };
}

// Sizes and places are appended first and the apply command after them, since the cards can only
// take over what they have received. If the places fail with -1, the apply is left out, but the
// signal is still emitted.
void TransmitterDeck::setRecvCardPosition()
{
    const int result = m_sendSelect.bySendCard != 0 ? setSizeParameter() : setSizeScreenParameter();
    if (result != -1)
        appendApplyFrames(kApplyPositions);
    emit signalSendPagea(0, 1);
}

int TransmitterDeck::appendApplyFrames(uchar payload)
{
    return appendToSelection(kApply, &payload, 1, m_sendSelect.portIndex);
}

// Spreads one command according to the selection. A single selected card gets one frame. With
// "every card" and a known list, each card gets a frame at its own address; without a list, one
// frame goes to address 0. For several cards the result is that of the last frame, so an earlier
// failure does not show.
int TransmitterDeck::appendToSelection(uchar command, const uchar* payload, int length, int port)
{
    const SendSelectMode& select = m_sendSelect;
    if (!isEverySendCard(select.sendCardIndex))
        return appendFrame(command, payload, length, select.sendCardIndex, port, select.recvCardIndex);
    if (!hasSendCards())
        return appendFrame(command, payload, length, 0, port, select.recvCardIndex);
    int result = -1;
    for (const SendCardInfo* card : qAsConst(*m_sendCards))
        result = appendFrame(command, payload, length, card->card_addr, port, select.recvCardIndex);
    return result;
}

// The place is taken from the card whose sending card, port and number all match the record's. The
// search does not stop at a match, so with duplicates the last one counts; without a match the
// record stays as it is.
void TransmitterDeck::getCurrectSendUnitBoxList(const QList<RecvCardPosInoListInSend>& list,
                                                UnitBoxPara* record) const
{
    if (!record)
        return;
    for (const RecvCardPosInoListInSend& entry : list) {
        if (entry.portNum != record->mPortNum || entry.sendNum != record->mSendNum)
            continue;
        for (const RecvCardPosInfo& card : entry.recvCardList) {
            if (card.num == record->boxNum)
                UnitBoxExtent::place(*record, card);
        }
    }
}

void TransmitterDeck::SetSizeToUnitBoxList()
{
    if (!m_unitBoxes)
        return;
    for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
        getCurrectSendUnitBoxList(m_connections, record);
}

// Works on m_connections, whatever list is passed in. Width and height are the farthest right and
// bottom edges of the cards: two cards 128 wide at startX 0 and 128 give 256. Both are capped at
// 4096. Without any card the former area is kept.
void TransmitterDeck::calculateScreenPosByConnect(const QList<RecvCardPosInoListInSend>&)
{
    // The area starts at the first card of the list; ports without cards before it are passed over.
    const RecvCardPosInfo* first = nullptr;
    for (const RecvCardPosInoListInSend& entry : qAsConst(m_connections)) {
        if (!entry.recvCardList.isEmpty()) {
            first = &entry.recvCardList.first();
            break;
        }
    }
    if (!first)
        return;
    int width = first->startX + first->width;
    int height = first->startY + first->height;
    for (const RecvCardPosInoListInSend& entry : qAsConst(m_connections)) {
        for (const RecvCardPosInfo& card : entry.recvCardList) {
            width = std::max(width, card.startX + card.width);
            height = std::max(height, card.startY + card.height);
        }
    }
    m_printX = first->startX;
    m_printY = first->startY;
    m_printWidth = std::min(width, kPrintCapByConnect);
    m_printHeight = std::min(height, kPrintCapByConnect);
}

// Takes m_unitBoxes, not its argument, and sets just the size, with a lower cap than the
// connection-based calculation. The start of the area stays as it was.
void TransmitterDeck::calculateScreenPosition(QList<UnitBoxPara*>*)
{
    if (!m_unitBoxes || m_unitBoxes->isEmpty())
        return;
    const QSize extent = UnitBoxExtent::of(*m_unitBoxes, kPrintCapByCards);
    m_printWidth = extent.width();
    m_printHeight = extent.height();
}

void TransmitterDeck::updateCalculateScreenPosition()
{
    if (m_unitBoxes)
        calculateScreenPosition(m_unitBoxes);
}

// The sizes come from m_portShips, matched by the sending card's address; the passed list is not
// consulted.
void TransmitterDeck::updateSendCardPrintSize(const QList<RecvCardPosInoListInSend>&)
{
    if (!m_sendCards)
        return;
    for (SendCardInfo* card : qAsConst(*m_sendCards)) {
        for (const SendCardPortShip& ship : qAsConst(m_portShips)) {
            if (ship.sendNum != card->card_addr)
                continue;
            // A sending card has two areas: port 0 fills the first, any other port number the
            // second. If several ports other than 0 belong to one card, the last of them decides.
            // An area missing from the maps reads as a zero point, which writes zeros into the
            // card's fields.
            const int area = ship.portNum == 0 ? 0 : 1;
            const QPoint position = ship.portPosMap.value(area);
            const QPoint size = ship.portSizeMap.value(area);
            if (area == 0) {
                card->sub_xpos0 = uint16_t(position.x());
                card->sub_ypos0 = uint16_t(position.y());
                card->sub_width0 = uint16_t(size.x());
                card->sub_height0 = uint16_t(size.y());
            } else {
                card->sub_xpos1 = uint16_t(position.x());
                card->sub_ypos1 = uint16_t(position.y());
                card->sub_width1 = uint16_t(size.x());
                card->sub_height1 = uint16_t(size.y());
            }
        }
    }
}

// Frames made here join the current batch and are not started by this call. The callers that
// finish a sequence emit signalSendPagea afterwards.
int TransmitterDeck::appendFrame(uchar command, const uchar* payload, int length, int sendCard, int port,
                                 int recvCardIndex)
{
    return m_sender.sendCmdPackage(command, payload, length, ComSendAppend, sendCard, port, recvCardIndex);
}
