#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the nesting check must never let through a text that TinyXML
// nests deeper than the limit; aborts when it does.
void fuzzXmlNesting(const uint8_t* data, size_t size);
