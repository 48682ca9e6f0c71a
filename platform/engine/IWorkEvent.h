#pragma once

// The interface of every object the message engine drives. The slot order is part
// of the contract with the engine: start, work, onEvent, stop, deleting destructor.
class IWorkEvent {
public:
    // Called once when the object is registered. Returns the delay in milliseconds
    // before the first work call; 0 (or less) asks for none.
    virtual int start() = 0;
    // One step of periodic work. Returns the delay to the next call; 0 (or less)
    // asks for no further periodic call while the object stays registered.
    virtual int work() = 0;
    // An event posted to this object. param points to the engine's copy of the
    // posted bytes (null when none were posted). True when handled.
    virtual bool onEvent(int type, void* param) = 0;
    // Called once when the object is unregistered.
    virtual void stop() = 0;
    virtual ~IWorkEvent() = default;
};
