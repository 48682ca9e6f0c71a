#pragma once

// Registers the pictures of the power panel. They live in a static library,
// whose resource the linker would otherwise leave out.
void initBrightnessResources();
