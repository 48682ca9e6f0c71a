#pragma once

// Registers the pictures of the multi-function card panels. They live in a
// static library, whose resource the linker would otherwise leave out.
void initMultiFuncCardResources();
