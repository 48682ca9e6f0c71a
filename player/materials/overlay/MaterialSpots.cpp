/*
 * Shows one inserted file at a time over the screens and follows it with the next one its source
 * names. showFile loads an item into current_, pick draws it, itemFinished registers a timer for
 * the successor, and successorDue hands that timer's file back to showFile. The fields these calls
 * share are guarded by lock_; items and timers are taken out of them under the lock but destroyed
 * or unregistered after it is released.
 */
#include "overlay/MaterialSpots.h"

#include "IMessageEngine.h"
#include "overlay/MaterialPicture.h"
#include "overlay/MaterialSpotsT.h"
#include "overlay/SuccessorTimer.h"
#include "playback/ISpotsManager.h"
#include "video/VideoVlc.h"

#include <chrono>

namespace {
const int kPictureType = 11;
const int kVideoType = 21;
const int kCameraType = 40;

// A picture waits its showing time before the next file, within sane bounds.
int pictureWaitMs(int showMs)
{
    // Both bounds are kept as they are: 1000 and 5000 stay, while 500 or 6000 becomes 2000.
    return showMs >= 1000 && showMs <= 5000 ? showMs : 2000;
}
} // namespace

MaterialSpots::MaterialSpots(IMessageEngine& engine) : engine_(engine) {}

MaterialSpots::~MaterialSpots()
{
    // This cancels a waiting successor and destroys the current item, but leaves previous_, which
    // is taken out below.
    detachDevice(nullptr);
    InsertedItem* previous = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        std::swap(previous, previous_);
    }
    destroy(previous);
}

void MaterialSpots::setFileSource(ISpotsManager* source)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    source_ = source;
}

int MaterialSpots::pick(DisplaySub* target)
{
    InsertedItem* previous = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        std::swap(previous, previous_);
        // Only the first pick after a detach sets the target and wakes waitForTarget; later picks
        // leave it alone.
        if (!target_) {
            target_ = target;
            targetKnown_.notify_all();
        }
        if (current_)
            current_->pick(target);
    }
    destroy(previous);
    return 0;
}

InsertedItem* MaterialSpots::makeItem(int type)
{
    if (type == kPictureType) {
        auto* picture = new MaterialPicture(*this);
        picture->setWaitMs(pictureWaitMs(picture->data().MidAnimationTime));
        return picture;
    }
    if (type == kVideoType || type == kCameraType)
        return new MaterialSpotsT<VideoVlc>(*this);
    return nullptr;
}

void MaterialSpots::showFile(const QString& path, int type)
{
    setEvent(false);
    InsertedItem* item = makeItem(type);
    InsertedItem* dropped = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        dropped = previous_;
        // The item on show is only retired here and goes at the next pick. One retired earlier
        // that no pick has collected yet is destroyed now.
        previous_ = current_;
        current_ = nullptr;
    }
    destroy(dropped);
    if (!item)
        return;
    // Loading runs without the lock, because pick needs it to record the target, and loadFile
    // fails when no pick comes in time.
    if (!item->loadFile(path)) {
        item->destroy();
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        // Another call may have set current_ during the load; that item is taken out and
        // destroyed. The old pointer swapped in is overwritten before the lock is released.
        std::swap(dropped, current_);
        current_ = item;
    }
    destroy(dropped);
}

void MaterialSpots::detachDevice(DisplayDevice* screen)
{
    // Comes first, so that an item finishing during the detach starts no successor.
    setEvent(true);
    SpotsManager::detachDevice(screen);
    InsertedItem* current = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        target_ = nullptr;
        std::swap(current, current_);
    }
    destroy(current);
}

DisplaySub* MaterialSpots::waitForTarget(int timeoutMs)
{
    std::unique_lock<std::recursive_mutex> guard(lock_);
    targetKnown_.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return target_ != nullptr; });
    return target_;
}

void MaterialSpots::itemFinished(int waitMs)
{
    SuccessorTimer* replaced = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (!source_ || eventSet_)
            return;
        QString path;
        const int type = source_->nextInsertedFile(path);
        if (path.isEmpty())
            return;
        replaced = successor_;
        // successor_ is set before the timer is registered, so a step that comes at once is
        // recognised in successorDue. The reference added here is the one dropTimer releases.
        successor_ = new SuccessorTimer(*this, path, type, waitMs);
        successor_->addRef();
        engine_.registerObject(successor_, 0);
    }
    dropTimer(replaced);
}

void MaterialSpots::successorDue(SuccessorTimer* timer)
{
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        // A timer that was replaced or cancelled shows nothing; whoever took it out of successor_
        // drops it.
        if (timer != successor_)
            return;
        // Cleared before showFile, whose setEvent would otherwise drop this timer while its path
        // is still in use.
        successor_ = nullptr;
    }
    showFile(timer->path(), timer->type());
    dropTimer(timer);
}

void MaterialSpots::setEvent(bool stay)
{
    SuccessorTimer* waiting = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        eventSet_ = stay;
        std::swap(waiting, successor_);
    }
    dropTimer(waiting);
}

// Outside the lock: unregistering waits for a timer step under way, which may be
// waiting for the lock.
void MaterialSpots::dropTimer(SuccessorTimer* timer)
{
    if (!timer)
        return;
    engine_.unregisterObject(timer, 0);
    timer->release();
}

bool MaterialSpots::hasCurrentItem()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return current_ != nullptr;
}

void MaterialSpots::destroy(InsertedItem* item)
{
    if (item)
        item->destroy();
}
