/*
 * Keeps one process-wide maker behind a mutex and runs it to create controls.
 */
#include "FlashControlFactory.h"

#include <mutex>

namespace {
struct Registry {
    std::mutex mutex;
    FlashControlMaker maker;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}
} // namespace

FlashControlMaker setFlashControlMaker(FlashControlMaker maker)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    std::swap(r.maker, maker);
    return maker;
}

void setDefaultFlashControlMaker(FlashControlMaker maker)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    if (!r.maker)
        r.maker = std::move(maker);
}

std::unique_ptr<IFlashControl> createFlashControl()
{
    FlashControlMaker maker;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> guard(r.mutex);
        // Copied under the lock but called after its release, so a maker that itself installs
        // another one does not deadlock on the non-recursive mutex.
        maker = r.maker;
    }
    return maker ? maker() : nullptr;
}
