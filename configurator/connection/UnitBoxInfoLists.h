#pragma once

#include "RecvCardPosInoListInSend.h"
#include "SendCardPortShip.h"

#include <QList>

// Look-ups and steps shared by the connection editors' builds of the
// receiving-card lists.

// Index of the first group of the sending card and port, -1 when none.
int findUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& groups, int sendNum, int portNum);
// The smallest start of the cards, 0 for none.
int getMinStartX(const QList<RecvCardPosInfo>& cards);
int getMinStartY(const QList<RecvCardPosInfo>& cards);
// The number after the last card of the port's first group, 0 when it has none.
int nextCardNumber(const QList<RecvCardPosInoListInSend>& groups, int sendNum, int portNum);
// Appends the card to the first group of its sending card and port, or to a new group.
void appendToGroup(QList<RecvCardPosInoListInSend>& groups, const RecvCardPosInfo& card);
// Numbers the card after the last of its port in this screen's own groups, or
// after the screens before when this screen has none there yet, and appends it
// to its own group.
void appendInChain(QList<RecvCardPosInoListInSend>& own, const QList<RecvCardPosInoListInSend>& before,
                   RecvCardPosInfo card);
// Puts each own group in place of the merged list's group of the same port, or
// appends it: a port the screens before used keeps its place but only this
// screen's cards.
void mergeUnitBoxInfoLists(QList<RecvCardPosInoListInSend>& merged, const QList<RecvCardPosInoListInSend>& own);
// Moves every group's cards so that the group's least start is (0, 0).
void makePositionsRelative(QList<RecvCardPosInoListInSend>& groups);
// The port map of the group's port: the area from origin, of size (x width, y height).
SendCardPortShip portShipOf(const RecvCardPosInoListInSend& group, QPoint origin, QPoint size);
