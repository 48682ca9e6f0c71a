#pragma once

#include "RecvCardPosInoListInSend.h"

#include <QList>

// What the multi-screen connection map needs of the panel that holds it: the
// hand-over of every screen's receiving-card places to the active device
// manager, and the window that shows them over the screen.
class ConnectionMapHost {
public:
    virtual void updateUnitBoxList(QList<RecvCardPosInoListInSend> list) = 0;
    virtual void displayCoordinate(bool state) = 0;

protected:
    ~ConnectionMapHost() = default;
};
