#include "StreamingCopy.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct CopyCase {
    size_t toOffset;
    size_t fromOffset;
    size_t bytes;
};

// Every byte of the range and none around it, however the ends fall against the
// 16-byte stores and 64-byte lines.
TEST(StreamingCopyTest, CopiesTheRangeExactlyAtAnyAlignment)
{
    const CopyCase cases[] = {
        {0, 0, 0},     {0, 0, 1},    {3, 0, 15},   {0, 5, 16},          {1, 1, 63},
        {0, 0, 64},    {15, 2, 65},  {8, 9, 200},  {16, 0, 4096 + 3},   {7, 13, (1 << 20) + 9},
    };
    for (const CopyCase& c : cases) {
        std::vector<unsigned char> from(c.fromOffset + c.bytes);
        for (size_t i = 0; i < from.size(); ++i)
            from[i] = static_cast<unsigned char>(i * 7 + 1);
        // Aligned storage, so that the offsets decide where the copy starts.
        std::vector<uint64_t> storage((c.toOffset + c.bytes + 32) / sizeof(uint64_t) + 1, ~uint64_t(0));
        auto* to = reinterpret_cast<unsigned char*>(storage.data());
        const size_t total = storage.size() * sizeof(uint64_t);

        ipc::streamingCopy(to + c.toOffset, from.data() + c.fromOffset, c.bytes);

        size_t wrong = 0;
        for (size_t i = 0; i < total; ++i) {
            const bool inside = i >= c.toOffset && i < c.toOffset + c.bytes;
            const unsigned char expected = inside ? from[c.fromOffset + i - c.toOffset] : 0xff;
            wrong += to[i] != expected;
        }
        EXPECT_EQ(wrong, 0u) << "to +" << c.toOffset << ", from +" << c.fromOffset << ", " << c.bytes << " bytes";
    }
}

} // namespace
