#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the first byte picks the working mode (odd: W1), the rest is one
// player-box reply, handed to a manager that knows a box, counted cards and a
// card, once as from the box by UDP and once over the TCP link. Shared by the
// libFuzzer target and the corpus replay test.
void fuzzPlayerBoxReply(const uint8_t* data, size_t size);
