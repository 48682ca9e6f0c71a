// The receiving-card parameter send and save of the player boxes: the parameter
// block (0x8C), the sizes and places (0x8D), apply (0x8E) and save (0x8F).
#include "MediaCrate.h"

#include "ICommunication.h"
#include "RecvCardCommands.h"
#include "SelectionAddressing.h"
#include "SocketLink.h"
#include "UnitBoxPlaces.h"
#include "WorkingMode.h"

#include <QDebug>

#include <algorithm>

namespace {

using RecvCardCommands::kApply;
using RecvCardCommands::kParameterBlock;
using RecvCardCommands::kSave;
constexpr uchar kScreenPixelType = 0xAA;
constexpr int kSingleCardMaxWidth = 512;

} // namespace

bool MediaCrate::isEveryBox(int address)
{
    return address == kEvery || address == kEveryBoxToo;
}

int MediaCrate::SetUnitBoxPara(int address, int port, int card)
{
    calculateOffset(m_current.get(), 2);
    uchar payload[UnitBoxPara::kParameterBlockSize];
    const int length = fillInitPara(m_current.get(), payload);
    return sendCmdPackage(kParameterBlock, payload, length, ComSendAppend, address, port, card);
}

QList<SendCardInfo*> MediaCrate::foundBoxes() const
{
    return m_sendCards ? *m_sendCards : QList<SendCardInfo*>{};
}

bool MediaCrate::isCurrentW1Box(const SendCardInfo& box) const
{
    // As for the cards: a box without an identifier is not current while none is chosen.
    return !m_currRecvMacW1.isEmpty() && box.playerBox.Pmac_addr == m_currRecvMacW1;
}

int MediaCrate::SetUnitBoxPara()
{
    SetSizeToUnitBoxList();
    calculateScreenPosition(m_unitBoxes);
    qDebug() << "zice " << (m_unitBoxes ? m_unitBoxes->size() : 0);
    const UnitBoxPara before = *m_current;
    calculateOffset(m_current.get(), 2);
    m_current->vBlank = 0;
    m_current->screen_sync_enable = 0;
    m_current->screen_pixel_type = kScreenPixelType;
    m_current->boxScanHeight = m_current->boxScanWidth;
    if (refusedToSend(before))
        return -1;

    const int port = m_sendSelectMode.portIndex;
    const int card = m_sendSelectMode.recvCardIndex;
    const bool w1 = m_workingMode == WorkingPlayerBoxW1;
    return eachBoxItsOwnBatch(false, [&](int address, const SendCardInfo* box) {
        setUnitBoxParaToSendCard();
        setRGBPosAndColorTemp();
        // In mode 13 only the chosen W1 box takes the parameter block; a single box,
        // or box 0 while none was found, takes its sizes by sending card.
        int result = !w1 || !box || isCurrentW1Box(*box) ? SetUnitBoxPara(address, port, card) : 0;
        if (result != -1)
            result = box ? sizeFrames() : setSizeParameter();
        if (result != -1)
            result = toBox(kApply, address);
        return result;
    });
}

int MediaCrate::sizeFrames()
{
    return m_sendSelectMode.bySendCard != 0 ? setSizeParameter() : setSizeScreenParameter();
}

int MediaCrate::toBox(uchar command, int address)
{
    const uchar payload = 0;
    return sendCmdPackage(command, &payload, 1, ComSendAppend, address, m_sendSelectMode.portIndex,
                          m_sendSelectMode.recvCardIndex);
}

int MediaCrate::eachBoxItsOwnBatch(bool onlyCurrentW1, const std::function<int(int, const SendCardInfo*)>& fill)
{
    const int selected = m_sendSelectMode.sendCardIndex;
    const QList<SendCardInfo*> boxes = foundBoxes();
    if (!isEveryBox(selected) || boxes.isEmpty()) {
        const int result = fill(isEveryBox(selected) ? 0 : selected, nullptr);
        routed(routeTo(selected), [this] { m_sender.startBatch(); });
        return result;
    }
    // Each box its own batch over its own link: a batch of every box's frames
    // started on each box would give each box every other box's frames too. A box
    // whose frames failed keeps the others from nothing; the failure is returned.
    int result = 0;
    bool failed = false;
    bool first = true;
    for (const SendCardInfo* box : boxes) {
        if (onlyCurrentW1 && m_workingMode == WorkingPlayerBoxW1 && !isCurrentW1Box(*box))
            continue;
        if (!first)
            m_sender.newBatch();
        first = false;
        result = fill(box->card_addr, box);
        failed = failed || result == -1;
        routed(routeToBox(*box), [this] { m_sender.startBatch(); });
    }
    return failed ? -1 : result;
}

int MediaCrate::SaveUnitBoxPara()
{
    if (auto* link = dynamic_cast<SocketLink*>(m_sender.communication()))
        link->setUnitBoxCount(m_unitBoxes ? m_unitBoxes->size() : 1);
    // Checked before anything is queued: a refused save must leave no save frame
    // behind for the next batch to carry out.
    // A box width of 0 counts as one card per scan width.
    const int perCard = std::max(1, m_current->boxWidth ? m_current->boxScanWidth / m_current->boxWidth : 1);
    if (m_workingMode != WorkingPlayerBoxW1 && m_current->boxScanWidth > kSingleCardMaxWidth) {
        emit signalInformation(tr("Zerur"),
                               tr("Maximum width for a single card ") + QString::number(kSingleCardMaxWidth / perCard));
        return -1;
    }
    m_sender.newBatch();
    return eachBoxItsOwnBatch(true, [this](int address, const SendCardInfo*) { return toBox(kSave, address); });
}

int MediaCrate::sendUnitBoxBySend(const RecvCardPosInoListInSend& entry, int sendNum, int portNum, int number)
{
    return sendPlaces(entry, sendNum, portNum, number, [&](const RecvCardPosInfo& c) {
        return UnitBoxPlaces::bySendCard(c, sendNum, portNum, number);
    });
}

int MediaCrate::sendUnitBoxByScreen(const RecvCardPosInoListInSend& entry, int screen)
{
    return sendPlaces(entry, entry.sendNum, entry.portNum, kEvery,
                      [&](const RecvCardPosInfo& c) { return c.screenNum == screen; });
}

int MediaCrate::sendPlaces(const RecvCardPosInoListInSend& entry, int sendNum, int portNum, int number,
                           const std::function<bool(const RecvCardPosInfo&)>& selected)
{
    return UnitBoxPlaces::append(
        m_sender, entry.recvCardList, selected, *m_current,
        [this](UnitBoxPara& record) { calculateOffset(&record, 0); }, sendNum, portNum, number);
}

int MediaCrate::setSizeParameter()
{
    SendSelectMode select = m_sendSelectMode;
    if (isEveryBox(select.sendCardIndex))
        select.sendCardIndex = kEvery;
    return SelectionAddressing::placesBySendCard(select, m_recvCardPositions, placesBySendCard());
}

int MediaCrate::setSizeScreenParameter()
{
    return SelectionAddressing::placesByScreen(
        m_sendSelectMode, m_recvCardPositions, placesBySendCard(),
        [this](const RecvCardPosInoListInSend& entry, int screen) { return sendUnitBoxByScreen(entry, screen); });
}

SelectionAddressing::PlacesBySendCard MediaCrate::placesBySendCard()
{
    return [this](const RecvCardPosInoListInSend& entry, int sendCard, int port, int card) {
        return sendUnitBoxBySend(entry, sendCard, port, card);
    };
}
