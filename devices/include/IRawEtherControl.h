#pragma once

#include <QString>
#include <QtGlobal>

class QImage;

// What the raw-Ethernet screen manager needs of its transport beyond
// ICommunication: the receive thread, the copy of a received frame, the closing
// pictures, the adapter in use and the image thread's lock. The transport implements it beside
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

    // Commands the image thread keeps waiting; beyond it the second-oldest is dropped.
    static constexpr int kCommandQueueCapacity = 800;
    // How many commands wait to go out; never waits for a picture being sent.
    virtual int waitingCommands() const = 0;
    // Drops every waiting command and sends this one at once, for a program that
    // ends with a command the cards still need: empty once it went out, else why not.
    virtual QString sendCommandNow(const uchar* data, uint length, uchar command, uchar card, uint extra) = 0;
    // As sendCommandNow, for a program that goes on: a command that cannot go out
    // now waits alone and goes out first once the adapter can carry it. Empty once
    // it went out, else why it waits.
    virtual QString sendCommandFirst(const uchar* data, uint length, uchar command, uchar card, uint extra) = 0;

    // Why nothing goes out on the chosen adapter (lost, no link), in the window's
    // language; empty while it is open.
    virtual QString adapterProblem() const = 0;
    // How many sends found the adapter down or gone, however briefly, seen by the
    // link watch or not: frames sent just before may be lost.
    virtual int linkLosses() const = 0;

    // The adapter in use: its index among the capture devices and its name.
    virtual int getNetDevNum() const = 0;
    virtual QString getCurrectNetDevName() const = 0;
    // Whether the adapter in use was taken as the only one with a link rather than
    // chosen: it is not saved as a choice.
    virtual bool adapterWasTaken() const = 0;
    // The adapter to open next: the one whose name contains name, else the one at index.
    virtual void setLoadNetDevName(const QString& name) = 0;
    virtual void initNetWorkLoad(int index) = 0;
    // The 6-byte hardware address the frames are sent from.
    virtual void getLocalHostMac(uchar* out) const = 0;
    // Held while records the image thread reads are replaced.
    virtual void setImageThreadLocked() = 0;
    virtual void setImageThreadUnLocked() = 0;

protected:
    ~IRawEtherControl() = default;
};
