#pragma once

#include <sys/types.h>

// Kills every process of the test's own process namespace but the test itself and
// the one spared (an X server the test goes on with): the programs it started and
// those they started, as a power cut would end them.
void killProcessesStartedHere(pid_t spared);
