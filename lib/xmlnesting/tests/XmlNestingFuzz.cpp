#include "XmlNestingFuzz.h"

#include "TinyXmlDepth.h"

#include <cstdlib>
#include <string_view>

void fuzzXmlNesting(const uint8_t* data, size_t size)
{
    // A small limit keeps the parser's recursion, and each run, short.
    constexpr int kLimit = 16;
    if (!nestingCheckHolds(std::string_view(reinterpret_cast<const char*>(data), size), kLimit))
        std::abort();
}
