/*
 * Turns the frames that boxes send back into boxes, card counts and card positions. findProcess
 * parses a frame, checks its sender, works out which box address it belongs to and hands it to the
 * handler for its code and sub-code. Box records come first: they fill m_sendCards, and the sender
 * check and address lookup for later card replies rely on that list. Counts and positions are
 * stored per box address and port, and signals report what was found.
 */
#include "MediaCrate.h"

#include "BoxRecordReader.h"
#include "PlayerBoxReply.h"
#include "WorkingMode.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr uint8_t kBoxRecord = 0x80;
constexpr uint8_t kCardReply = 0x81;
constexpr uint8_t kLoggedReply = 0x98;
constexpr uint8_t kCardCounts = 3;
constexpr uint8_t kCardPositions = 4;
constexpr uint8_t kW1Package = 5;
constexpr uint8_t kReplicatedCard = 6;
constexpr uint8_t kReplicatedCardToo = 7;
constexpr int kPositionsStart = 10;
// One entry is the port, the box number, three version bytes and four two-byte values: 1 + 1 + 3 +
// 8 = 13 bytes.
constexpr int kPositionEntry = 13;
constexpr int kPorts = 8;
constexpr int kCountMask = 0x7FF;

// Identifiers compare as text up to their first zero byte.
bool sameIdentifier(const SendCardInfo& box, const PlayerBoxReply::Identifier& id)
{
    char boxId[PlayerBoxReply::kIdentifierSize];
    // The two stored values are laid end to end to rebuild the identifier bytes, so together they
    // must fit into kIdentifierSize.
    std::memcpy(boxId, &box.netValue0, sizeof box.netValue0);
    std::memcpy(boxId + sizeof box.netValue0, &box.netValue1, sizeof box.netValue1);
    return std::strncmp(boxId, reinterpret_cast<const char*>(id.data()), sizeof boxId) == 0;
}

// A full direct record states the box's addresses; it must come from one of them.
bool comesFromItsAddress(const SendCardInfo& box, const QString& host)
{
    return BoxRecordReader::enterIPType(box.netBytes, host) || box.playerBox.ipType == 1;
}

} // namespace

void MediaCrate::findProcess(unsigned char* buffer, int size, QString hostAddress)
{
    PlayerBoxReply reply;
    if (!reply.read(buffer, size) || !acceptsSender(reply, hostAddress))
        return;
    const uint8_t address = replyAddress(reply);
    switch (reply.code()) {
    case kBoxRecord:
        takeBoxRecord(reply, address, hostAddress);
        break;
    case kCardReply:
        switch (reply.subCode()) {
        case kCardCounts:
            takeCardCounts(reply, address);
            break;
        case kCardPositions:
            takeCardPositions(reply, address);
            break;
        case kW1Package:
            takeW1Package(reply, address);
            break;
        case kReplicatedCard:
        case kReplicatedCardToo:
            takeReplicatedCard(reply, address);
            break;
        default:
            takeSingleCard(reply, address);
            break;
        }
        break;
    case kLoggedReply:
        qDebug() << "MediaCrate: reply" << reply.code() << "sub-code" << reply.subCode();
        break;
    default:
        break;
    }
}

bool MediaCrate::acceptsSender(const PlayerBoxReply& reply, const QString& host) const
{
    // An empty host skips the sender check altogether, so callers that know the sender must pass
    // it on.
    if (host.isEmpty())
        return true;
    if (!m_localNetworks.contains(host))
        return false;
    // A box record may come from a box not yet listed, since that is how a box gets listed. Every
    // other reply needs a listed box with the same address.
    if (reply.code() == kBoxRecord)
        return true;
    return m_sendCards && std::any_of(m_sendCards->cbegin(), m_sendCards->cend(), [&host](const SendCardInfo* box) {
               return boxAddressText(*box) == host;
           });
}

// A direct reply states its own address. A wrapped box record gets the present list size, so the
// third box gets address 2. Other wrapped replies take the address of the box whose identifier
// matches, and fall back on the stated one when none does.
uint8_t MediaCrate::replyAddress(const PlayerBoxReply& reply) const
{
    if (!reply.wrapped())
        return reply.statedAddress();
    if (reply.code() == kBoxRecord)
        return uint8_t(m_sendCards ? m_sendCards->size() : 0);
    if (m_sendCards) {
        for (const SendCardInfo* box : qAsConst(*m_sendCards)) {
            if (sameIdentifier(*box, reply.identifier()))
                return box->card_addr;
        }
    }
    return reply.statedAddress();
}

void MediaCrate::takeBoxRecord(const PlayerBoxReply& reply, uint8_t address, const QString& host)
{
    if (reply.length() < BoxRecordReader::kMinLength)
        return;
    // The first record of a search also resets the W1 search, so that no timer or index from an
    // earlier list carries over to the new one.
    if (!m_sendCards) {
        dropBoxTimersW1();
        dropRetryTimerW1();
        m_boxIndexW1 = 0;
        m_findingW1 = false;
        m_sendCards = new QList<SendCardInfo*>;
    }
    // The unique_ptr frees the record on each early return and for a box already known; only
    // release() below hands it over to the list.
    std::unique_ptr<SendCardInfo> box = BoxRecordReader::read(reply, address, host, m_localPassword);
    // A wrapped record may be relayed by another box; the sender is one of our networks' machines all the same.
    if (!reply.wrapped() && reply.length() > BoxRecordReader::kFullRecordLength && !comesFromItsAddress(*box, host))
        return;
    // The address a record names is held to the sender's rule too: the link and the settings go there.
    if (!m_localNetworks.contains(boxAddressText(*box)))
        return;
    // Boxes are told apart by Pmac_addr. A repeated record leaves the stored one as it was and
    // does not start another card search.
    const bool known = std::any_of(m_sendCards->cbegin(), m_sendCards->cend(), [&box](const SendCardInfo* other) {
        return other->playerBox.Pmac_addr == box->playerBox.Pmac_addr;
    });
    const bool w1 = m_workingMode == WorkingPlayerBoxW1;
    if (!known) {
        m_sendCards->append(box.release());
        if (w1) {
            m_fpgaVersionW1 = 0;
            // While a W1 search runs, a further box is only added to the list; the running search
            // keeps its index and retry count.
            if (!m_findingW1) {
                m_boxIndexW1 = 0;
                // A new box gets its own retries.
                m_retryCountW1 = 0;
                startFindRecvCardW1();
            }
        } else {
            emit signalFoundSendCard(m_sendCards->size());
        }
    }
    // Sent for every accepted record, repeated ones too, and always with the address of the first
    // box in the list.
    if (!w1 && !m_sendCards->isEmpty())
        emit setSendCardIpAddr(const_cast<uint8_t*>(boxAddress(*m_sendCards->constFirst())));
}

void MediaCrate::takeCardCounts(const PlayerBoxReply& reply, uint8_t address)
{
    QList<UnitBoxCountInfo*>* counts = unitCountList();
    for (int port = 0; port < kPorts; ++port) {
        // Each port has two bytes, low byte first, from byte 8 on: port 3 uses bytes 14 and 15.
        // The mask keeps the low 11 bits, so 0x2C and 0x08 make 0x82C and leave 0x2C, a count of
        // 44.
        const int n = (reply.at(8 + 2 * port) | reply.at(9 + 2 * port) << 8) & kCountMask;
        if (n == 0)
            continue;
        bool updated = false;
        // A record with the same box and port is overwritten, so a repeated reply does not add a
        // second one.
        for (UnitBoxCountInfo* record : qAsConst(*counts)) {
            if (record->sendCardAddr == address && record->port == port) {
                record->recvCardIndex = reply.card();
                record->count = uint8_t(n);
                updated = true;
            }
        }
        if (!updated)
            counts->append(new UnitBoxCountInfo{reply.card(), address, uint8_t(port), uint8_t(n)});
        emit signalFoundRecvCard(counts->size());
    }
}

void MediaCrate::takeCardPositions(const PlayerBoxReply& reply, uint8_t address)
{
    if (!m_unitBoxes)
        return;
    if (m_unitBoxes->isEmpty()) {
        emit signalInformation(tr("Zerur"), tr("Recvive card list is empty, please find again!"));
        return;
    }
    const int claimed = (reply.at(8) | reply.at(9) << 8) & 0x3FFF;
    // The count may claim far more entries than the frame holds: read only those it does.
    const int held = std::max(0, std::min(reply.length(), int(PlayerBoxReply::kBufferSize)) - kPositionsStart) /
                     kPositionEntry;
    const auto value11 = [&reply](int at) { return uint16_t((reply.at(at) | reply.at(at + 1) << 8) & kCountMask); };
    for (int i = 0; i < std::min(claimed, held); ++i) {
        const int e = kPositionsStart + i * kPositionEntry;
        for (UnitBoxPara* card : qAsConst(*m_unitBoxes)) {
            // Positions only update cards already listed; an entry that matches none by box, port
            // and number is passed over.
            if (card->mSendNum != address || card->mPortNum != reply.at(e) || card->boxNum != reply.at(e + 1))
                continue;
            card->version[0] = reply.at(e + 2);
            card->version[1] = reply.at(e + 3);
            card->version[2] = reply.at(e + 4);
            card->boxStartX = value11(e + 5);
            card->boxStartY = value11(e + 7);
            card->boxWidth = value11(e + 9);
            card->boxHeight = value11(e + 11);
        }
    }
}
