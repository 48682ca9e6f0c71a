#pragma once

#include <QFile>
#include <QString>

#include <zlib.h>

#include <cstddef>
#include <cstdint>

// What the head of a movie says: stage size in pixels, whole frames per second
// and frame count.
struct SwfMovieHeader {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t frameRate = 0;
    uint16_t frameCount = 0;
};

// Reads a ".swf" file from its start: the 8-byte head (signature "FWS" or "CWS",
// version, uncompressed length), then the body after it, inflated on the fly for
// "CWS". Only as much of the body as the caller reads is inflated, so a movie that
// declares a huge length costs no more memory than a small one.
class SwfMovieFile {
public:
    SwfMovieFile() = default;
    ~SwfMovieFile();
    SwfMovieFile(const SwfMovieFile&) = delete;
    SwfMovieFile& operator=(const SwfMovieFile&) = delete;

    // False when the file cannot be opened for reading.
    bool open(const QString& path);
    qint64 fileSize() const { return file_.size(); }
    // Reads the 8-byte head; false for a signature other than "FWS" and "CWS".
    bool readSignature();
    // Reads the frame rectangle, rate and count that open the body.
    bool readHeader(SwfMovieHeader& header);
    // Walks the tags of the first frame for the background colour (0xRRGGBB);
    // false when the first frame sets none.
    bool readBackground(uint32_t& rgb);

private:
    bool read(uint8_t* out, size_t count);
    bool readCompressed(uint8_t* out, size_t count);
    bool skip(uint64_t count);

    QFile file_;
    bool compressed_ = false;
    bool inflating_ = false;
    // Body bytes still readable: to the end of the file, or for "CWS" to the
    // length the head declares.
    uint64_t bodyLeft_ = 0;
    z_stream zlib_{};
    uint8_t input_[4096];
};
