#pragma once

#include "SystemClock.h"

class IWorkEvent;

// The scheduler that drives every runtime object of the player. The first eight
// slots keep the order the objects were written against; slot 2 is never called.
// Every operation may be called from any thread, also from inside start, work and
// onEvent.
class IMessageEngine {
public:
    virtual ~IMessageEngine() = default;

    virtual int init(int options) = 0;
    virtual void shutdown() = 0;
    virtual void reserved() = 0;

    // registerObject option: the object's periodic work needs no wake-up of its own.
    // Once due it runs when the engine wakes for other work (a screen's or an
    // output's frame), or FollowLateMs after its due time if nothing comes sooner;
    // the delay it then returns counts from its due time, so its pace stays the same.
    static constexpr int FollowsOtherWork = 1;
    static constexpr int FollowLateMs = 60;

    // From now on the engine calls start once, then work after each returned delay,
    // and delivers the events posted to the object.
    virtual int registerObject(IWorkEvent* object, int options) = 0;
    // No call starts after this returns; the engine then calls stop once.
    virtual int unregisterObject(IWorkEvent* object, int options) = 0;
    // Delivers type and a copy of the size bytes at param to target's onEvent on the
    // engine thread. A null target delivers to every registered object; a negative
    // size or null param delivers a null parameter.
    virtual int post(int type, const void* param, int size, IWorkEvent* target, int options) = 0;
    // Periodic work starts again, after suspend or after work returned 0.
    virtual int resume(IWorkEvent* object, int options) = 0;
    // Periodic work stops until resume; events are still delivered.
    virtual int suspend(IWorkEvent* object) = 0;

    // The clock the engine schedules by; the runtime objects read "now" from it.
    virtual IClock& clock() = 0;
};

// The one engine of the process, created on first use.
IMessageEngine* GetMessageEngine();

// The engine's clock, or the machine's when there is no engine yet.
inline IClock& clockOf(IMessageEngine* engine)
{
    return engine ? engine->clock() : SystemClock::instance();
}
