#pragma once

#include "playback/SpotsManager.h"

#include <QString>

#include <condition_variable>
#include <mutex>

class DisplaySub;
class IMessageEngine;
class ISpotsManager;
class InsertedItem;
class SuccessorTimer;

// Plays inserted pictures and videos over the attached screens, one after the
// other: when an item finishes it waits its wait time on a timer of the engine
// (never blocking a thread) and then shows the next file of the host's queue. A new
// file or a detach cuts that wait short.
//
// The items are swapped under the object's lock, since the engine thread picks
// the current item while the GUI thread (or the timer) replaces it; items are
// destroyed outside the lock, as a video's decoder may be finishing meanwhile.
class MaterialSpots : public SpotsManager {
public:
    // How long loading waits for a screen to pick from this object.
    static constexpr int kTargetWaitMs = 5000;

    explicit MaterialSpots(IMessageEngine& engine);
    ~MaterialSpots() override;

    // The host's queue of files to insert; null for none.
    virtual void setFileSource(ISpotsManager* source);

    int pick(DisplaySub* target) override;
    // Shows the file as a material of the given type (11 picture; 21, 40 video;
    // other types show nothing).
    virtual void showFile(const QString& path, int type);
    void detachDevice(DisplayDevice* screen = nullptr) override;

    // For the items: the surface of the screen that picked first, waiting up to
    // timeoutMs for one; null when none picked in time.
    DisplaySub* waitForTarget(int timeoutMs);
    // An item has finished: the next file of the queue follows after waitMs.
    void itemFinished(int waitMs);
    // For the timer: its wait is over.
    void successorDue(SuccessorTimer* timer);

    bool hasCurrentItem();

private:
    InsertedItem* makeItem(int type);
    // Cuts short a waiting successor; `stay` keeps later ones from waiting at all.
    void setEvent(bool stay);
    void dropTimer(SuccessorTimer* timer);
    static void destroy(InsertedItem* item);

    IMessageEngine& engine_;
    std::recursive_mutex lock_;
    std::condition_variable_any targetKnown_;
    ISpotsManager* source_ = nullptr;
    DisplaySub* target_ = nullptr;
    InsertedItem* current_ = nullptr;
    InsertedItem* previous_ = nullptr;
    SuccessorTimer* successor_ = nullptr;
    bool eventSet_ = false;
};
