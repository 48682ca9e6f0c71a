/*
 * Publishes one process-wide system pointer, stored without taking ownership, and answers
 * questions about its settings with fixed fallbacks while none is set.
 */
#include "playback/SystemRoot.h"

#include "records/LedSysConfig.h"

#include <atomic>

namespace {
std::atomic<ISystemRoot*> root{nullptr};
constexpr int kDefaultFramePeriod = 30;
} // namespace

void setSystemRoot(ISystemRoot* newRoot)
{
    root = newRoot;
}

ISystemRoot* systemRoot()
{
    return root;
}

int framePeriodMs()
{
    // Read once into a local, so the null test and the use see the same pointer if another thread
    // replaces it.
    ISystemRoot* r = root;
    if (!r)
        return kDefaultFramePeriod;
    // The refresh dialog changes the period on the GUI thread while frame loops read it.
    const int period = __atomic_load_n(&r->config().mFrequency, __ATOMIC_RELAXED);
    // 0 and 60 pass unchanged; -1 or 61 gives 30.
    return period >= 0 && period <= 60 ? period : kDefaultFramePeriod;
}

bool playLogEnabled()
{
    ISystemRoot* r = root;
    return r && r->config().mEnblelayerlog;
}

bool playIsLogged(DisplayDevice* screen)
{
    ISystemRoot* r = root;
    return r && r->config().mEnblelayerlog && r->playsOnScreen(screen);
}

int recordType()
{
    ISystemRoot* r = root;
    return r ? r->config().recordInfo.recordType : 0;
}

UIControlPanel* systemHost()
{
    ISystemRoot* r = root;
    return r ? r->host() : nullptr;
}
