#pragma once

#include <QtGlobal>

class QImage;

// What the raw-Ethernet screen manager needs of its transport beyond
// ICommunication: the receive thread, the copy of a received frame, the closing
// pictures and the adapter list. The transport implements it beside
// ICommunication; the manager finds it on the transport it is bound to.
class IRawEtherControl {
public:
    virtual void setFindStart() = 0;
    virtual void setFindStop() = 0;
    // Copies the received frame waiting in buffer A or B.
    virtual void setRecvBufA(uchar* destination, int length, bool exact) = 0;
    virtual void setRecvBufB(uchar* destination, int length, bool exact) = 0;
    // Set: ordinary pictures are no longer taken, only closing pictures.
    virtual void setIsExit(bool exit) = 0;
    // Copies the closing picture; dropped while a picture is being sent.
    virtual void addExitImage(QImage* picture) = 0;
    virtual void refreshNetDevice() = 0;
    virtual void updateNetDevList() = 0;

protected:
    ~IRawEtherControl() = default;
};
