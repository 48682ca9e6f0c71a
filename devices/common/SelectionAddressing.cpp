/*
 * Turns a selection into the frames or calls that reach its cards. The two command functions open
 * a batch, queue a frame per matching entry or per screen and start the batch at the end; a failed
 * frame returns before that start. The two place walks build no frames themselves: they choose the
 * addresses and hand each matching entry to the caller's callback. In all four a result of -1 ends
 * the walk.
 */
#include "SelectionAddressing.h"

#include "CmdPackage.h"
#include "CmdPackageSender.h"

namespace {

constexpr int kEvery = SendSelectMode::kEvery;

} // namespace

int SelectionAddressing::byPositionList(CmdPackageSender& sender, const SendSelectMode& select,
                                        const QList<RecvCardPosInoListInSend>& entries, uint8_t command,
                                        const uint8_t* payload, int length, bool now)
{
    const ComSendMode mode = now ? ComSendNow : ComSendAppend;
    sender.newBatchUnlessRunning();
    auto send = [&](int sendCard, int port, int index) {
        return sender.sendCmdPackage(command, payload, length, mode, sendCard, port, index);
    };
    // Stays -1 when there are entries but none matches the selection. An empty list instead sends
    // one frame to every card.
    int result = -1;
    if (entries.isEmpty() && (result = send(kEvery, kEvery, kEvery)) == -1)
        return -1;
    for (const RecvCardPosInoListInSend& entry : entries) {
        // The tests go from the widest address to the narrowest. With every sending card selected,
        // each entry sends the same broadcast, so three entries give three equal frames.
        if (select.sendCardIndex == kEvery)
            result = send(kEvery, kEvery, kEvery);
        else if (select.sendCardIndex != entry.sendNum)
            continue;
        else if (select.portIndex == kEvery || command == kColourMaxima || command == kColourOrder)
            result = send(select.sendCardIndex, kEvery, kEvery);
        else if (select.portIndex != entry.portNum)
            continue;
        else
            result = send(select.sendCardIndex, select.portIndex, select.recvCardIndex);
        if (result == -1)
            return -1;
    }
    sender.startBatch();
    return result;
}

int SelectionAddressing::byScreen(CmdPackageSender& sender, SendSelectMode& select, uint8_t command,
                                  uint8_t* payload, int length, bool now)
{
    const ComSendMode mode = now ? ComSendNow : ComSendAppend;
    sender.newBatchUnlessRunning();
    int result = 0;
    // The frames are addressed to every card, and byte 0 names the screen. With a screen count of
    // 3 the caller's payload is sent three times, with 0, 1 and 2 in that byte.
    if (select.bySendCard != 0) {
        if (select.screenCount == 0)
            select.screenCount = 1;
        for (int screen = 0; screen < select.screenCount; ++screen) {
            payload[0] = uint8_t(screen);
            result = sender.sendCmdPackage(command, payload, length, mode, kEvery, kEvery, kEvery);
            if (result == -1)
                return -1;
        }
    } else {
        payload[0] = select.screenIndex;
        result = sender.sendCmdPackage(command, payload, length, mode, kEvery, kEvery, kEvery);
        if (result == -1)
            return -1;
    }
    sender.startBatch();
    return result;
}

int SelectionAddressing::placesBySendCard(const SendSelectMode& select,
                                          const QList<RecvCardPosInoListInSend>& entries,
                                          const PlacesBySendCard& bySendCard)
{
    // An empty list, or one without a match, returns 0 here.
    int result = 0;
    for (const RecvCardPosInoListInSend& entry : entries) {
        // Unlike in byPositionList, selecting every sending card still passes on the entry's own
        // card and port, so each entry is served at its own place.
        if (select.sendCardIndex == kEvery)
            result = bySendCard(entry, entry.sendNum, entry.portNum, kEvery);
        else if (entry.sendNum != select.sendCardIndex)
            continue;
        else if (select.portIndex == kEvery)
            result = bySendCard(entry, select.sendCardIndex, kEvery, kEvery);
        else if (entry.portNum != select.portIndex)
            continue;
        else
            result = bySendCard(entry, select.sendCardIndex, select.portIndex, select.recvCardIndex);
        if (result == -1)
            return -1;
    }
    return result;
}

int SelectionAddressing::placesByScreen(const SendSelectMode& select, const QList<RecvCardPosInoListInSend>& entries,
                                        const PlacesBySendCard& bySendCard, const PlacesByScreen& byScreen)
{
    // Stays 0 when the list is empty. There is no matching by card or port here, so each entry
    // gets a call until one returns -1.
    int result = 0;
    for (const RecvCardPosInoListInSend& entry : entries) {
        result = select.screenIndex == kEvery ? bySendCard(entry, entry.sendNum, entry.portNum, kEvery)
                                              : byScreen(entry, select.screenIndex);
        if (result == -1)
            return -1;
    }
    return result;
}
