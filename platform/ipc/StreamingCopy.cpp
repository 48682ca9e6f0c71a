#include "StreamingCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ipc {

#if defined(__SSE2__)

namespace {

constexpr size_t kStore = sizeof(__m128i);
constexpr size_t kLine = 4 * kStore;

// Four stores a line, each 16-byte aligned at to.
void streamLines(unsigned char* to, const unsigned char* from, size_t lines)
{
    for (size_t line = 0; line < lines; ++line, to += kLine, from += kLine) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + kStore));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 2 * kStore));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * kStore));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to), a);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + kStore), b);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + 2 * kStore), c);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + 3 * kStore), d);
    }
}

} // namespace

void streamingCopy(void* to, const void* from, size_t bytes)
{
    if (bytes == 0)
        return; // from and to may be null then
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    const size_t head = std::min(bytes, (kStore - reinterpret_cast<uintptr_t>(out) % kStore) % kStore);
    std::memcpy(out, in, head);
    out += head;
    in += head;
    bytes -= head;
    const size_t lines = bytes / kLine;
    streamLines(out, in, lines);
    // The streamed bytes are in memory before anything this thread writes after them,
    // the event that tells the reader among them.
    _mm_sfence();
    std::memcpy(out + lines * kLine, in + lines * kLine, bytes % kLine);
}

#else

void streamingCopy(void* to, const void* from, size_t bytes)
{
    std::memcpy(to, from, bytes);
}

#endif

} // namespace ipc
