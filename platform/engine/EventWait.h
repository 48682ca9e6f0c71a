#pragma once

class IClock;

// Runs the event loop's work until the clock has moved ms on, sleeping while there
// is none: a loop of processEvents alone spins a processor for the whole wait. A
// timer wakes the loop now and then, so that the wait ends without other events.
void processEventsFor(const IClock& clock, int ms);
