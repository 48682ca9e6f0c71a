/*
 * Packs 32-bit pixels into 3-byte pixels in one buffer that the constructor allocates at full
 * size. Both copies empty the picture first; the rows version then cuts the source with fitting()
 * and packs it row by row through packSpan(), setting the size last. packSpan() sends the pixels
 * that exist through packRow() and blackens the rest of the span.
 */
#include "PictureBuffer.h"

#include "RawEtherLog.h"

#include <QImage>

#include <cstdint>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <new>

// The buffer takes 4096 x 8192 x 3 = 100663296 bytes. A failed allocation leaves a null pointer
// instead of throwing, which copyFrom() and resize() check for.
PictureBuffer::PictureBuffer()
    : m_pixels(new (std::nothrow) uchar[static_cast<size_t>(kMaxWidth) * kMaxHeight * 3])
{
    if (!m_pixels)
        qCDebug(lcRawEther, "Can not malloc the Window buffer\n");
}

bool PictureBuffer::copyFrom(const QImage& picture)
{
    m_width = m_height = 0;
    if (!m_pixels)
        return false;
    // This test must come before the depth test: a null QImage has depth 0 and would be refused
    // there.
    if (picture.isNull())
        return true;
    if (picture.depth() != 32) {
        qCDebug(lcRawEther, "picture of %dx%d at %d bits refused", picture.width(), picture.height(),
                picture.depth());
        return false;
    }
    copyFrom(PixelRows::of(picture));
    return true;
}

void PictureBuffer::copyFrom(const PixelRows& rows)
{
    m_width = m_height = 0;
    if (!m_pixels)
        return;
    const PixelRows kept = fitting(rows);
    uchar* out = m_pixels.get();
    for (int row = 0; row < kept.height; ++row) {
        packSpan(kept, row, 0, kept.width, out);
        // Rows follow each other without padding, so the stride is 3 times the kept width, not
        // kMaxWidth.
        out += 3 * static_cast<size_t>(kept.width);
    }
    m_width = kept.width;
    m_height = kept.height;
}

uchar* PictureBuffer::resize(int width, int height)
{
    m_width = m_pixels ? qBound(0, width, kMaxWidth) : 0;
    m_height = m_pixels ? qBound(0, height, kMaxHeight) : 0;
    return m_pixels.get();
}

PixelRows PictureBuffer::fitting(PixelRows rows)
{
    rows.width = qBound(0, rows.width, kMaxWidth);
    rows.height = qBound(0, rows.height, kMaxHeight);
    return rows;
}

void PictureBuffer::packSpan(const PixelRows& rows, int row, int x, int count, uchar* out)
{
    // With 100 pixels shown, x = 90 and count = 20, ten pixels are packed and the other ten (30
    // bytes) blackened. An x past the shown width gives a negative number, which is bounded to 0.
    const int shown = row < rows.shown.height() ? qBound(0, rows.shown.width() - x, count) : 0;
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(rows.bytesPerLine) + 4 * static_cast<size_t>(x);
    if (shown > 0)
        packRow(rows.pixels + first, out, shown);
    std::memset(out + 3 * shown, 0, 3 * static_cast<size_t>(count - shown));
}

void PictureBuffer::packRow(const uchar* in, uchar* out, int width)
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool byteShuffle = __builtin_cpu_supports("ssse3");
    if (byteShuffle) {
        packRowShuffled(in, out, width);
        return;
    }
#endif
    packRowWords(in, out, width);
}

void PictureBuffer::packRowWords(const uchar* in, uchar* out, int width)
{
    // Four pixels at a time: four 32-bit words in, three out, dropping each fourth byte.
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 16, out += 12) {
        uint32_t w[4];
        std::memcpy(w, in, sizeof w);
        // The shifts close the gaps: first holds bytes 0, 1, 2 of pixel 0 and byte 0 of pixel 1,
        // and the shift by 24 pushes out the rest of pixel 1.
        const uint32_t first = (w[0] & 0xFFFFFFu) | (w[1] << 24);
        const uint32_t second = ((w[1] >> 8) & 0xFFFFu) | (w[2] << 16);
        const uint32_t third = ((w[2] >> 16) & 0xFFu) | (w[3] << 8);
        std::memcpy(out, &first, 4);
        std::memcpy(out + 4, &second, 4);
        std::memcpy(out + 8, &third, 4);
    }
    for (; x < width; ++x, in += 4, out += 3) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
    }
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("ssse3"))) void PictureBuffer::packRowShuffled(const uchar* in, uchar* out, int width)
{
    // One byte shuffle packs four pixels into the low 12 bytes; the 4 bytes stored
    // beyond them are overwritten by the next four. The last pixels, which must not
    // store past the row, go the plain way.
    const __m128i order = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    // Eight pixels must remain, 24 bytes of room, because each store writes 16 bytes; with four
    // left there would be room for 12.
    for (; x + 8 <= width; x += 4, in += 16, out += 12) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
    }
    packRowWords(in, out, width - x);
}
#endif
