/*
 * Reads the head of a movie file through SwfMovieFile and hands its numbers to the caller.
 */
#include "SwfHeader.h"

#include "SwfMovieFile.h"

namespace {
// Signature, version, length and at least the smallest rectangle, rate and count.
constexpr qint64 kSmallestMovie = 12;
} // namespace

int readSwfHeader(const std::wstring& path, int32_t* size, uint16_t* frameRate, uint16_t* frameCount,
                  int32_t* fileSize)
{
    SwfMovieFile movie;
    if (!movie.open(QString::fromStdWString(path)) || movie.fileSize() < kSmallestMovie)
        return 0;
    if (fileSize)
        *fileSize = static_cast<int32_t>(movie.fileSize());
    SwfMovieHeader header;
    // The signature must come first, as it sets up the body that readHeader reads. Filling a local
    // header keeps the caller's outputs untouched on failure.
    if (!movie.readSignature() || !movie.readHeader(header))
        return 0;
    size[0] = header.width;
    size[1] = header.height;
    *frameRate = header.frameRate;
    *frameCount = header.frameCount;
    return 1;
}
