#pragma once

#include "CmdPackage.h"
#include "RecvCardPosInfo.h"
#include "SendSelectMode.h"
#include "UnitBoxPara.h"

#include <QList>

#include <cstdint>
#include <functional>

class CmdPackageSender;

// The size-and-place frame (0x8D) of one port's receiving cards: a 16-bit LE count,
// then per card its number (low byte), start X and Y, width, height, the scan
// width and the channel offset the record derives for that size (16-bit LE, the
// offset one byte). Shared by every manager that places receiving cards.
namespace UnitBoxPlaces {

constexpr uint8_t kCommand = 0x8D;
constexpr int kHeader = 2;
constexpr int kRecord = 12;
constexpr int kMaxPlaces = (CmdPackage::kMaxPayload - kHeader) / kRecord;
constexpr int kEvery = SendSelectMode::kEvery;

using Selected = std::function<bool(const RecvCardPosInfo&)>;
// Derives the record's scan width and channel offset once its box size is set.
using Geometry = std::function<void(UnitBoxPara&)>;

// Whether a card is taken by sending number, port and card number; 255 takes every
// one at that level and below.
bool bySendCard(const RecvCardPosInfo& card, int sendNum, int portNum, int number);

// Appends the frame of the selected cards to the sender's batch, addressed to
// sendCard, port and card; the record keeps the last card's size. Returns the
// sender's result, 0 (nothing sent) when no card is selected, -1 (logged, nothing
// changed) when more than kMaxPlaces are.
int append(CmdPackageSender& sender, const QList<RecvCardPosInfo>& cards, const Selected& selected,
           UnitBoxPara& record, const Geometry& geometry, int sendCard, int port, int card);

} // namespace UnitBoxPlaces
