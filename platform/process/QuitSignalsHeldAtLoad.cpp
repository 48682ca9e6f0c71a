// Linked into each program, not into the library: the quit signals are held back
// (QuitSignals::holdFromStart) before any code of the program or of its libraries
// runs, so that none made before its QuitSignals ends it by the signal, and every
// thread inherits the hold.
#include "QuitSignals.h"

namespace {

void holdQuitSignals(int, char**, char**)
{
    process::QuitSignals::holdFromStart();
}

} // namespace

// Called by the loader once the libraries are in place, before their constructors.
__attribute__((section(".preinit_array"), used)) static void (*const kHoldQuitSignals)(int, char**, char**)
    = &holdQuitSignals;
