#pragma once

#include <sys/types.h>

// Kills every process of the test's own process namespace but the test itself and
// the one spared (an X server the test goes on with): the programs it started and
// those they started, as a power cut would end them. Until none is left, as one
// ended may start another meanwhile (the daemon starts the player again); true
// when none is left in time. Ended ones wait as zombies for the test, which is
// their parent in its namespace.
bool killProcessesStartedHere(pid_t spared);
