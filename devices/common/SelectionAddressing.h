#pragma once

#include "RecvCardPosInoListInSend.h"
#include "SendSelectMode.h"

#include <QList>

#include <cstdint>
#include <functional>

class CmdPackageSender;

// How a short command reaches the cards a selection names, for every manager that
// drives receiving cards: along the connection list, or screen by screen. Both start
// a new batch, append (or send at once when `now`), and start the batch unless a
// frame fails; they return the last frame's result, -1 on failure. A batch the
// transport is still writing (a parameter send the operator just started) is never
// discarded: the short command is queued behind it and goes out after it.
namespace SelectionAddressing {

// Colour frames go to every port of the addressed card, whatever port is selected.
constexpr uint8_t kColourMaxima = 0x87; // payload: red, green, blue maxima
constexpr uint8_t kColourOrder = 0x88;  // payload: the RGB sequence

int byPositionList(CmdPackageSender& sender, const SendSelectMode& select,
                   const QList<RecvCardPosInoListInSend>& entries, uint8_t command, const uint8_t* payload,
                   int length, bool now);

// Byte 0 of the payload becomes the screen index. Selecting card by card with no
// screen count sets the count to 1 in the selection.
int byScreen(CmdPackageSender& sender, SendSelectMode& select, uint8_t command, uint8_t* payload, int length,
             bool now);

// Sends the places of one entry's cards that sendCard, port and card take (255: every).
using PlacesBySendCard = std::function<int(const RecvCardPosInoListInSend& entry, int sendCard, int port, int card)>;
// Sends the places of one entry's cards on the given screen.
using PlacesByScreen = std::function<int(const RecvCardPosInoListInSend& entry, int screen)>;

// The size-and-place walk along the connection list: per entry, the places the
// selection names by sending card, port and card, or by screen. Returns the last
// entry's result; -1 ends the walk.
int placesBySendCard(const SendSelectMode& select, const QList<RecvCardPosInoListInSend>& entries,
                     const PlacesBySendCard& bySendCard);
int placesByScreen(const SendSelectMode& select, const QList<RecvCardPosInoListInSend>& entries,
                   const PlacesBySendCard& bySendCard, const PlacesByScreen& byScreen);

} // namespace SelectionAddressing
