#pragma once

#include <QtGlobal>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixels are packed from little-endian words");

#include "PixelRows.h"

#include <memory>

class QImage;

// The picture of one run as packed 3-byte pixels (bytes 0, 1 and 2 of each
// 32-bit pixel: blue, green, red), row after row, in a buffer allocated once.
class PictureBuffer {
public:
    static constexpr int kMaxWidth = 4096;
    static constexpr int kMaxHeight = 8192;

    PictureBuffer();

    // Copies picture, at most kMaxWidth pixels of each of its first kMaxHeight
    // rows. A picture that is not 32 bits per pixel is refused: false, and the
    // buffer holds an empty picture. A null picture is an empty one.
    bool copyFrom(const QImage& picture);
    // Packs rows, as much of them as fitting() keeps.
    void copyFrom(const PixelRows& rows);
    // Makes the buffer a picture of width x height (at most kMaxWidth x
    // kMaxHeight) for its caller to pack: where its pixels go; null, and an empty
    // picture, without a buffer.
    uchar* resize(int width, int height);

    // The part of rows a buffer keeps: at most kMaxWidth x kMaxHeight.
    static PixelRows fitting(PixelRows rows);
    // Packs count pixels of a row of rows from pixel x on into out, black beyond
    // the part rows show; exactly 3 x count bytes are written.
    static void packSpan(const PixelRows& rows, int row, int x, int count, uchar* out);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const uchar* pixels() const { return m_pixels.get(); }

private:
    // Packs width pixels: with a byte shuffle where the processor has one.
    static void packRow(const uchar* in, uchar* out, int width);
    static void packRowWords(const uchar* in, uchar* out, int width);
#if defined(__x86_64__) || defined(__i386__)
    static void packRowShuffled(const uchar* in, uchar* out, int width);
#endif

    std::unique_ptr<uchar[]> m_pixels;
    int m_width = 0;
    int m_height = 0;
};
