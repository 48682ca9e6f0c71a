#pragma once

#include "IFlashControl.h"

#include <functional>
#include <memory>

// Which Flash control the process hosts, as a registered control class would be on
// a system with a Flash runtime. The host library installs its placeholder when it
// loads; a test installs its own backend before it creates instances.
using FlashControlMaker = std::function<std::unique_ptr<IFlashControl>()>;

// Replaces the installed maker; returns the one it replaced.
FlashControlMaker setFlashControlMaker(FlashControlMaker maker);
// Installs maker only when none is installed yet.
void setDefaultFlashControlMaker(FlashControlMaker maker);
// A new control from the installed maker; null when there is none.
std::unique_ptr<IFlashControl> createFlashControl();
