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
    calculateOffset(m_current.get(), 2);
    m_current->vBlank = 0;
    m_current->screen_sync_enable = 0;
    m_current->screen_pixel_type = kScreenPixelType;
    m_current->boxScanHeight = m_current->boxScanWidth;
    setUnitBoxParaToSendCard();
    setRGBPosAndColorTemp();

    const int address = m_sendSelectMode.sendCardIndex;
    const int port = m_sendSelectMode.portIndex;
    const int card = m_sendSelectMode.recvCardIndex;
    const QList<SendCardInfo*> boxes = foundBoxes();
    int result = 0;
    // A single box, or box 0 while none was found, takes its sizes by sending card.
    auto parametersAndSizes = [&](int to, bool bySelector) {
        result = SetUnitBoxPara(to, port, card);
        if (result != -1)
            result = bySelector ? sizeFrames() : setSizeParameter();
    };
    if (!isEveryBox(address)) {
        parametersAndSizes(address, false);
    } else if (boxes.isEmpty()) {
        parametersAndSizes(0, false);
    } else if (m_workingMode == WorkingPlayerBoxW1) {
        for (const SendCardInfo* box : boxes) {
            if (isCurrentW1Box(*box))
                result = SetUnitBoxPara(box->card_addr, port, card);
            if (result != -1)
                result = sizeFrames();
        }
    } else {
        for (const SendCardInfo* box : boxes)
            if (result != -1)
                parametersAndSizes(box->card_addr, true);
    }
    if (result != -1)
        result = toSelectedBoxes(kApply, false);
    routed(routeTo(address), [this] { m_sender.startBatch(); });
    return result;
}

int MediaCrate::sizeFrames()
{
    return m_sendSelectMode.bySendCard != 0 ? setSizeParameter() : setSizeScreenParameter();
}

int MediaCrate::toSelectedBoxes(uchar command, bool onlyCurrentW1)
{
    const uchar payload = 0;
    const int port = m_sendSelectMode.portIndex;
    const int card = m_sendSelectMode.recvCardIndex;
    auto send = [&](int address) { return sendCmdPackage(command, &payload, 1, ComSendAppend, address, port, card); };
    if (!isEveryBox(m_sendSelectMode.sendCardIndex))
        return send(m_sendSelectMode.sendCardIndex);
    const QList<SendCardInfo*> boxes = foundBoxes();
    if (boxes.isEmpty())
        return send(0);
    int result = 0;
    for (const SendCardInfo* box : boxes)
        if (!onlyCurrentW1 || isCurrentW1Box(*box))
            result = send(box->card_addr);
    return result;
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
    const int result = toSelectedBoxes(kSave, m_workingMode == WorkingPlayerBoxW1);
    routed(routeTo(m_sendSelectMode.sendCardIndex), [this] { m_sender.startBatch(); });
    return result;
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
