/*
 * Exposes Flash movies through C functions that name each one by a slot number. Creation puts a
 * FlashInstance into the lowest empty slot, the other calls look it up there and pass the work on,
 * and release empties the slot and deletes the instance. The slot table owns the instances and is
 * shared by the whole process.
 */
#include "SwfBridge.h"

#include "FlashControlFactory.h"
#include "FlashInstance.h"
#include "PlaceholderFlashControl.h"
#include "SwfHeader.h"
#include "SystemClock.h"

#include <array>
#include <atomic>
#include <mutex>

namespace {
constexpr int kSlots = 100;
constexpr uint16_t kInfoSize = 48;

// The slots change hands without the creation lock (a release empties its own slot),
// so each is atomic.
std::array<std::atomic<FlashInstance*>, kSlots> g_slots{};
std::mutex g_creation;

// As a registered control class would be, the placeholder is there once the library is.
const bool g_placeholderInstalled = [] {
    setDefaultFlashControlMaker([] { return std::make_unique<PlaceholderFlashControl>(SystemClock::instance()); });
    return true;
}();

// The instance in slot, or the code for why there is none: -1 below 0, -2 above 99, -3 empty.
int lookUp(int32_t slot, FlashInstance*& instance)
{
    // Both range checks come before the table is indexed. For a slot out of range instance is not
    // written, so callers start it at null.
    if (slot < 0)
        return -1;
    if (slot >= kSlots)
        return -2;
    instance = g_slots[slot].load();
    return instance ? 0 : -3;
}

FlashInstance* instanceAt(int32_t slot)
{
    FlashInstance* instance = nullptr;
    return lookUp(slot, instance) == 0 ? instance : nullptr;
}
} // namespace

int dll_flash_get_swf_file_msg(SWF_INFO* info)
{
    int32_t size[2];
    if (!readSwfHeader(info->path, size, &info->frameRate, &info->frameCount, &info->fileSize))
        return 0;
    info->width = size[0];
    info->height = size[1];
    info->cbSize = kInfoSize;
    return 1;
}

int dll_flash_create_Instance(SWF_INFO* info, const int32_t* size, int32_t scaleSelector)
{
    // Held until the slot is filled; otherwise two creations could pick the same empty slot.
    std::lock_guard<std::mutex> guard(g_creation);
    int slot = 0;
    while (slot < kSlots && g_slots[slot].load())
        ++slot;
    if (slot == kSlots)
        return -1;
    auto instance = std::make_unique<FlashInstance>(info->frameCount, info->frameRate, size[0], size[1]);
    // On failure the unique_ptr frees the instance, while the slot is still empty and info not yet
    // written.
    if (!instance->create(info->path, scaleSelector))
        return -1;
    info->frameCount = static_cast<uint16_t>(instance->frameCount());
    info->frameRate = static_cast<uint16_t>(instance->frameRate());
    info->frameInterval = instance->frameInterval();
    // Stored last, so other threads find only a fully created instance. From here the slot owns
    // it.
    g_slots[slot].store(instance.release());
    return slot;
}

int dll_flash_release_Instance(int32_t slot)
{
    if (!instanceAt(slot))
        return 0;
    // The exchange empties the slot before the destructor runs, so a lookup made meanwhile finds
    // no instance.
    delete g_slots[slot].exchange(nullptr);
    return 1;
}

int dll_flash_play(int32_t slot, int32_t frame)
{
    FlashInstance* instance = instanceAt(slot);
    return instance && instance->play(frame) ? 1 : 0;
}

int dll_flash_pause(int32_t slot)
{
    FlashInstance* instance = instanceAt(slot);
    return instance && instance->pause() ? 1 : 0;
}

int dll_flash_stop(int32_t slot)
{
    FlashInstance* instance = instanceAt(slot);
    return instance && instance->stop() ? 1 : 0;
}

int dll_flash_GetCurFrameNO(int32_t slot)
{
    FlashInstance* instance = nullptr;
    // Any code but 0 is negative, so it cannot be taken for a frame number.
    if (const int missing = lookUp(slot, instance))
        return missing;
    int frame = 0;
    return instance->currentFrame(frame) ? frame : -4;
}

int dll_flash_direct_draw_frame_to_dc(int32_t slot, QImage* target, const int32_t* offset)
{
    FlashInstance* instance = instanceAt(slot);
    if (!instance || !target)
        return 0;
    const QPoint at = offset ? QPoint(offset[0], offset[1]) : QPoint(0, 0);
    return instance->drawTo(*target, at) ? 1 : 0;
}

QImage dll_flash_get_frame_hbitmap(int32_t slot, uint16_t frame)
{
    FlashInstance* instance = instanceAt(slot);
    return instance ? instance->frameCopy(frame) : QImage();
}
