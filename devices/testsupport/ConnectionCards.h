#pragma once

#include "RecvCardPosInfo.h"

// A receiving card of a connection list, for tests that build one.
inline RecvCardPosInfo placedCard(int num, int x, int y, int width, int height, int screen = 0, int sendNum = 0)
{
    RecvCardPosInfo card;
    card.num = num;
    card.sendNum = sendNum;
    card.screenNum = screen;
    card.startX = x;
    card.startY = y;
    card.width = width;
    card.height = height;
    return card;
}
