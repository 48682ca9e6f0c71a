#pragma once

// Registers the pictures of the connection and sending-card pages. They live in
// a static library, whose resource the linker would otherwise leave out.
void initConnectionResources();
