#pragma once

#include "RecvCardPosInoListInSend.h"

#include <QList>

// Look-ups on the receiving-card lists the connection editors build.

// Index of the first group of the sending card and port, -1 when none.
int findUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& groups, int sendNum, int portNum);
// The smallest start of the cards, 0 for none.
int getMinStartX(const QList<RecvCardPosInfo>& cards);
int getMinStartY(const QList<RecvCardPosInfo>& cards);
