/*
 * Parses the start of a movie file as one forward pass. The calls must come in the order open,
 * readSignature, readHeader, readBackground, since each goes on where the last one stopped. Body
 * bytes pass through read, which counts them against bodyLeft_ and takes them either straight from
 * the file or through zlib.
 */
#include "SwfMovieFile.h"

#include <algorithm>

namespace {
constexpr int kHeadBytes = 8;
// The rectangle's bit count field is 5 bits, so a rectangle takes at most 17 bytes.
constexpr int kMaxRectBytes = (5 + 4 * 31 + 7) / 8;
constexpr int kTagEnd = 0;
constexpr int kTagShowFrame = 1;
constexpr int kTagSetBackgroundColor = 9;
constexpr int kLongTagLength = 0x3f;

// Starts at the last byte, the most significant one: 15 00 00 00 gives 0x15 = 21. At most 4 bytes
// fit the result.
uint32_t littleEndian(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// Signed fields packed most significant bit first.
class BitReader {
public:
    explicit BitReader(const uint8_t* bytes) : bytes_(bytes) {}

    int32_t readSigned(int bits)
    {
        // A width of 0 has no sign bit, and the shift by bits - 1 below would be negative.
        if (bits == 0)
            return 0;
        int64_t value = 0;
        for (int i = 0; i < bits; ++i, ++position_)
            value = value << 1 | ((bytes_[position_ / 8] >> (7 - position_ % 8)) & 1);
        // A set top bit means a negative number: the 5 bits 11110 read as 30, and 30 - 32 = -2.
        if (value & (int64_t(1) << (bits - 1)))
            value -= int64_t(1) << bits;
        return static_cast<int32_t>(value);
    }
    void skip(int bits) { position_ += bits; }

private:
    const uint8_t* bytes_;
    int position_ = 0;
};
} // namespace

SwfMovieFile::~SwfMovieFile()
{
    // inflateEnd may only follow an inflateInit that succeeded, which inflating_ records.
    if (inflating_)
        inflateEnd(&zlib_);
}

bool SwfMovieFile::open(const QString& path)
{
    file_.setFileName(path);
    return file_.open(QIODevice::ReadOnly);
}

bool SwfMovieFile::readSignature()
{
    uint8_t head[kHeadBytes];
    if (file_.read(reinterpret_cast<char*>(head), kHeadBytes) != kHeadBytes)
        return false;
    const bool plain = head[0] == 'F' && head[1] == 'W' && head[2] == 'S';
    compressed_ = head[0] == 'C' && head[1] == 'W' && head[2] == 'S';
    if (!plain && !compressed_)
        return false;
    const uint32_t declared = littleEndian(head + 4, 4);
    if (!compressed_) {
        // A plain movie goes by its size on disk, and the declared length is ignored. The 8 bytes
        // just read keep this from going below 0.
        bodyLeft_ = static_cast<uint64_t>(file_.size() - kHeadBytes);
        return true;
    }
    // A declared length of 3 would wrap round in the subtraction; with 0 left the first body read
    // fails instead.
    bodyLeft_ = declared > kHeadBytes ? declared - kHeadBytes : 0;
    inflating_ = inflateInit(&zlib_) == Z_OK;
    return inflating_;
}

bool SwfMovieFile::readHeader(SwfMovieHeader& header)
{
    uint8_t rect[kMaxRectBytes];
    if (!read(rect, 1))
        return false;
    // The top 5 bits give the width of each of the four coordinates. A first byte of 0x78 means 15
    // bits, so (5 + 60 + 7) / 8 = 9 bytes in all.
    const int bits = rect[0] >> 3;
    const int rectBytes = (5 + 4 * bits + 7) / 8;
    uint8_t rateAndCount[4];
    if (!read(rect + 1, rectBytes - 1) || !read(rateAndCount, 4))
        return false;
    BitReader reader(rect);
    reader.skip(5);
    const int32_t xMin = reader.readSigned(bits);
    const int32_t xMax = reader.readSigned(bits);
    const int32_t yMin = reader.readSigned(bits);
    const int32_t yMax = reader.readSigned(bits);
    // Twips to pixels, each coordinate truncated on its own.
    header.width = xMax / 20 - xMin / 20;
    // Truncating first matters: -30 to 30 twips gives 1 - (-1) = 2 pixels, where 60 / 20 would be
    // 3.
    header.height = yMax / 20 - yMin / 20;
    // 8.8 fixed point: only the whole frames count.
    header.frameRate = rateAndCount[1];
    header.frameCount = static_cast<uint16_t>(littleEndian(rateAndCount + 2, 2));
    return true;
}

bool SwfMovieFile::readBackground(uint32_t& rgb)
{
    for (;;) {
        uint8_t tagHead[4];
        if (!read(tagHead, 2))
            return false;
        // The code is in the upper 10 bits, the length in the lower 6: 0x0243 is code 9 with 3
        // bytes.
        const uint32_t codeAndLength = littleEndian(tagHead, 2);
        const int code = static_cast<int>(codeAndLength >> 6);
        uint32_t length = codeAndLength & kLongTagLength;
        // A length field of all ones says that the real length follows in 4 bytes.
        if (length == kLongTagLength) {
            if (!read(tagHead, 4))
                return false;
            length = littleEndian(tagHead, 4);
        }
        if (code == kTagEnd || code == kTagShowFrame)
            return false;
        if (code == kTagSetBackgroundColor && length >= 3) {
            uint8_t colour[3];
            if (!read(colour, 3))
                return false;
            rgb = uint32_t(colour[0]) << 16 | uint32_t(colour[1]) << 8 | colour[2];
            return true;
        }
        if (!skip(length))
            return false;
    }
}

bool SwfMovieFile::read(uint8_t* out, size_t count)
{
    // Checked before subtracting, so bodyLeft_ cannot wrap.
    if (count > bodyLeft_)
        return false;
    bodyLeft_ -= count;
    if (compressed_)
        return readCompressed(out, count);
    return file_.read(reinterpret_cast<char*>(out), static_cast<qint64>(count)) == static_cast<qint64>(count);
}

bool SwfMovieFile::readCompressed(uint8_t* out, size_t count)
{
    // Input left over from the last call stays in input_ and zlib_, so only the output is set
    // anew.
    zlib_.next_out = out;
    zlib_.avail_out = static_cast<uInt>(count);
    while (zlib_.avail_out > 0) {
        if (zlib_.avail_in == 0) {
            const qint64 got = file_.read(reinterpret_cast<char*>(input_), sizeof input_);
            if (got <= 0)
                return false;
            zlib_.next_in = input_;
            zlib_.avail_in = static_cast<uInt>(got);
        }
        const int result = inflate(&zlib_, Z_NO_FLUSH);
        // The end of the stream is a success only if it filled the whole request.
        if (result == Z_STREAM_END)
            return zlib_.avail_out == 0;
        // Without new input zlib reports a buffer error; with input left it is stuck.
        if (result != Z_OK && !(result == Z_BUF_ERROR && zlib_.avail_in == 0))
            return false;
    }
    return true;
}

bool SwfMovieFile::skip(uint64_t count)
{
    if (count > bodyLeft_)
        return false;
    // The bytes are read and dropped, as a compressed body can only be passed by inflating it: 600
    // bytes go as 256, 256 and 88.
    uint8_t discard[256];
    while (count > 0) {
        const size_t step = static_cast<size_t>(std::min<uint64_t>(count, sizeof discard));
        if (!read(discard, step))
            return false;
        count -= step;
    }
    return true;
}
