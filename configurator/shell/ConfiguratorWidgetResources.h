#pragma once

// Registers the pictures of the shared widgets. They live in a static library,
// whose resource the linker would otherwise leave out.
void initConfiguratorWidgetResources();
