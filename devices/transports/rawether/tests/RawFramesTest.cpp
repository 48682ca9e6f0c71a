/*
 * Checks the parts a frame passes through on its way, each alone and without a network: a picture
 * is packed to three bytes a pixel, cut into row frames and gathered in a send queue, while
 * commands wait in their own queue and are built into padded frames with a checksum. Received
 * frames and the text form of hardware addresses are checked at the end. The expected bytes are
 * written out in the tests, so a change to the layout of a frame shows here first. The helpers
 * collect what the slicer or the command builder produces, so that the tests can compare whole
 * frames.
 */
#include "CommandFrame.h"
#include "CommandQueue.h"
#include "Crc16.h"
#include "MacText.h"
#include "PictureBuffer.h"
#include "ReceiveBuffers.h"
#include "RowSlicer.h"
#include "SendQueue.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The header is a copy, while the pixels point into the sliced picture, which must therefore
// outlive this. The pointer lets a test check from which place in the picture a frame is taken.
struct SlicedFrame {
    std::vector<uchar> header;
    const uchar* pixels;
    int bytes;
};

// The callback returns 0 for each frame, which tells the slicer to go on with the row.
std::vector<SlicedFrame> slice(const std::vector<uchar>& pixels, int width, int height)
{
    std::vector<SlicedFrame> frames;
    RowSlicer::slice(pixels.data(), width, height, [&](const uchar* header, const uchar* body, int bytes) {
        frames.push_back({std::vector<uchar>(header, header + RowSlicer::kHeaderLength), body, bytes});
        return 0;
    });
    return frames;
}

TEST(RowSlicerTest, RowsAreCutIntoFramesOfUpTo320Pixels)
{
    // The last frame of a row takes what is left: 641 pixels are 320, 320 and 1, and 4096 are
    // twelve times 320 and then 256. A width of 0 gives no frames, so the divisions by
    // framesPerRow in the loop are not reached.
    struct Case {
        int width;
        int height;
        int framesPerRow;
        int lastCount;
    };
    for (const Case& c : {Case{320, 2, 1, 320}, Case{321, 2, 2, 1}, Case{1, 1, 1, 1}, Case{641, 3, 3, 1},
                          Case{4096, 1, 13, 256}, Case{0, 3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // The additional byte keeps the vector from being empty at width 0, where data() could be
        // null.
        std::vector<uchar> pixels(static_cast<size_t>(c.width) * c.height * 3 + 1);
        const std::vector<SlicedFrame> frames = slice(pixels, c.width, c.height);
        ASSERT_EQ(static_cast<int>(frames.size()), c.height * c.framesPerRow);
        for (size_t i = 0; i < frames.size(); ++i) {
            const int row = static_cast<int>(i) / c.framesPerRow;
            const int index = static_cast<int>(i) % c.framesPerRow;
            const int count = index == c.framesPerRow - 1 ? c.lastCount : 320;
            // Byte 10 holds the row, the upper half of byte 11 the frame's index in the row, and
            // bytes 12 and 13 the pixel count less one, low byte first. For 320 pixels that is
            // 319, or 0x3F and 0x01.
            const std::vector<uchar> expected = {0xD1, 0, 1, 0, 0, 0, 0, 1, 0, 0,
                                                 static_cast<uchar>(row), static_cast<uchar>(index << 4),
                                                 static_cast<uchar>(count - 1), static_cast<uchar>((count - 1) >> 8)};
            EXPECT_EQ(frames[i].header, expected) << "frame " << i;
            EXPECT_EQ(frames[i].bytes, 3 * count);
            // Three bytes a pixel: with a width of 321, the second frame of row 1 starts at 3 *
            // (321 + 320) = 1923.
            EXPECT_EQ(frames[i].pixels - pixels.data(), 3 * (row * c.width + 320 * index));
        }
    }
}

TEST(RowSlicerTest, RowNumbersWrapInTwelveBits)
{
    const int height = 5000;
    std::vector<uchar> pixels(3 * height);
    const std::vector<SlicedFrame> frames = slice(pixels, 1, height);
    ASSERT_EQ(frames.size(), static_cast<size_t>(height));
    // The row's upper four bits are in the lower half of byte 11. With a width of 1 the frame
    // index in the other half is 0, so the two bytes can be read as one number.
    const auto rowNumber = [&](int row) {
        const std::vector<uchar>& header = frames[static_cast<size_t>(row)].header;
        return header[10] | (header[11] << 8);
    };
    EXPECT_EQ(rowNumber(4095), 0x0FFF);
    EXPECT_EQ(rowNumber(4096), 0);
    // Row 4999 is sent as 903.
    EXPECT_EQ(rowNumber(height - 1), height - 1 - 4096);
    EXPECT_EQ(frames.back().pixels - pixels.data(), 3 * (height - 1)) << "the pixels are those of the real row";
}

TEST(RowSlicerTest, AFailedFrameAbandonsTheRestOfItsRowOnly)
{
    std::vector<uchar> pixels(3 * 700 * 2);
    std::vector<int> positions;
    // Each row of 700 pixels has three frames. The first frame of row 0 fails, so its other two
    // are not tried, while row 1 is sent whole: 0x0001, 0x1001 and 0x2001, the index being in the
    // top four bits.
    RowSlicer::slice(pixels.data(), 700, 2, [&](const uchar* header, const uchar*, int) {
        const int position = header[10] | (header[11] << 8);
        positions.push_back(position);
        return position == 0 ? -4 : 0;
    });
    EXPECT_EQ(positions, (std::vector<int>{0x0000, 0x0001, 0x1001, 0x2001}));
}

// Takes the command through the queue, as the builder works on a queued command. A length of -1
// stands for the payload's own size. The frame is filled with 0xEE beforehand, so that a byte the
// builder leaves unwritten shows up.
std::vector<uchar> buildCommand(uchar command, uchar card, uint extra, std::vector<uchar> payload, int length = -1)
{
    CommandQueue queue;
    EXPECT_TRUE(queue.push(payload.data(), length < 0 ? static_cast<uint>(payload.size()) : static_cast<uint>(length),
                           command, card, extra));
    std::vector<uchar> frame(CommandFrame::kLength, 0xEE);
    CommandFrame::build(queue.oldest(), frame.data());
    return frame;
}

TEST(CommandFrameTest, HeaderFieldsByCommandAndCard)
{
    struct Case {
        uchar command;
        uchar card;
        uint extra;
        int length;
        std::vector<uchar> bytes5to13WithoutCrc; // 5, 6, 9, 10, 11, 12, 13
    };
    // For 0x12, byte 11 takes only the low byte of the extra value, and bytes 12 and 13 the
    // length: 300 is 0x2C, 0x01. For 0x40 the extra value fills bytes 10 to 13, low byte first,
    // and no length is sent. Card 0xFF sets both bytes 5 and 6 to 0xFF, any other card here only
    // byte 5.
    for (const Case& c : {Case{0x12, 0xFF, 0x34, 3, {0xFF, 0xFF, 0x12, 0x02, 0x34, 0x03, 0x00}},
                          Case{0x12, 3, 0x1234, 300, {0x03, 0x00, 0x12, 0x02, 0x34, 0x2C, 0x01}},
                          Case{0x40, 0, 0x12345, 1024, {0x00, 0x00, 0x40, 0x45, 0x23, 0x01, 0x00}},
                          Case{0x40, 7, 0xA1B2C3D4, 16, {0x07, 0x00, 0x40, 0xD4, 0xC3, 0xB2, 0xA1}}}) {
        SCOPED_TRACE(testing::Message() << "command " << int(c.command) << " card " << int(c.card));
        std::vector<uchar> payload(static_cast<size_t>(c.length));
        for (size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<uchar>(i * 7 + 1);
        const std::vector<uchar> frame = buildCommand(c.command, c.card, c.extra, payload);
        EXPECT_EQ(frame[0], 0xC1);
        EXPECT_EQ(frame[1], 0x00);
        EXPECT_EQ(frame[2], 0x01);
        EXPECT_EQ(frame[3], 0x00);
        EXPECT_EQ(frame[4], 0x00);
        EXPECT_EQ((std::vector<uchar>{frame[5], frame[6], frame[9], frame[10], frame[11], frame[12], frame[13]}),
                  c.bytes5to13WithoutCrc);
        EXPECT_TRUE(std::equal(payload.begin(), payload.end(), frame.begin() + 14));
        EXPECT_TRUE(std::all_of(frame.begin() + 14 + c.length, frame.end(), [](uchar b) { return b == 0; }));
        // The checksum covers all 1024 payload bytes with the zero padding, not just the command's
        // own, and is stored low byte first.
        const uint16_t crc = Crc16::GetCRC(frame.data() + 14, 1024);
        EXPECT_EQ(frame[7], crc & 0xFF);
        EXPECT_EQ(frame[8], crc >> 8);
    }
}

TEST(CommandFrameTest, OnlyTheFirst1024PayloadBytesAreSentButTheLengthIsKept)
{
    std::vector<uchar> payload(1200, 0x5A);
    const std::vector<uchar> frame = buildCommand(0x21, 1, 0, payload);
    // 1200 stays in the length field although only 1024 bytes follow, so the field can be larger
    // than what the frame carries.
    EXPECT_EQ(frame[12] | (frame[13] << 8), 1200);
    EXPECT_TRUE(std::all_of(frame.begin() + 14, frame.end(), [](uchar b) { return b == 0x5A; }));
}

TEST(CommandQueueTest, TenCommandsReportProgressThenFinish)
{
    CommandQueue queue;
    const uchar data[4] = {1, 2, 3, 4};
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(queue.push(data, 4, static_cast<uchar>(i), 0xFF, 0));
    // The count of commands done is the one before the retired command, so it runs from 0 to 8
    // while the total stays 10. The tenth reports the end instead.
    for (int done = 0; done < 9; ++done) {
        EXPECT_EQ(queue.oldest().command, done);
        const CommandQueue::Progress progress = queue.retireOldest();
        EXPECT_FALSE(progress.finished);
        EXPECT_EQ(progress.total, 10);
        EXPECT_EQ(progress.done, done);
    }
    EXPECT_TRUE(queue.retireOldest().finished);
    EXPECT_TRUE(queue.isEmpty());
    // The total starts again after the queue ran empty.
    ASSERT_TRUE(queue.push(data, 4, 0, 0, 0));
    ASSERT_TRUE(queue.push(data, 4, 1, 0, 0));
    // 2 and not 12: commands retired before the queue ran empty no longer count.
    EXPECT_EQ(queue.retireOldest().total, 2);
}

TEST(CommandQueueTest, BeyondEightHundredWaitingTheSecondOldestMakesRoom)
{
    CommandQueue queue;
    const uchar data[1] = {0};
    // 805 commands go in. Number 0 stays at the front, and 1 to 4 are dropped one by one to make
    // room, which leaves 0 and 5 to 804.
    const int queued = CommandQueue::kMaxWaiting + 5;
    for (int i = 0; i < queued; ++i)
        ASSERT_TRUE(queue.push(data, 1, 0x10, 0, static_cast<uint>(i)));
    ASSERT_EQ(queue.size(), 1 + CommandQueue::kMaxWaiting) << "the first and the newest 800";
    std::vector<uint> extras;
    // The command is noted before it is retired, so the last one is recorded too, although its
    // retirement ends the loop.
    for (bool finished = false; !finished; finished = queue.retireOldest().finished)
        extras.push_back(queue.oldest().extra);
    std::vector<uint> expected{0};
    for (int i = queued - CommandQueue::kMaxWaiting; i < queued; ++i)
        expected.push_back(static_cast<uint>(i));
    EXPECT_EQ(extras, expected);
}

TEST(CommandQueueTest, ACommandWithoutItsPayloadIsRefused)
{
    CommandQueue queue;
    // A null payload is refused only when a length is claimed for it; a command with no payload at
    // all is valid.
    EXPECT_FALSE(queue.push(nullptr, 5, 0x01, 0, 0));
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(queue.push(nullptr, 0, 0x01, 0, 0));
}

// Each colour follows its own rule over x and y, so swapped colours, shifted pixels or mixed-up
// rows give a different picture.
QImage patterned(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x + y) & 0xFF, (x * 3) & 0xFF, (y * 5 + 1) & 0xFF));
    return image;
}

TEST(PictureBufferTest, KeepsBlueGreenRedOfEach32BitPixel)
{
    // One buffer serves all widths, so a smaller picture also has to come out right after a larger
    // one.
    PictureBuffer buffer;
    // Widths around the four and eight pixels the packer takes at once.
    for (const int width : {1, 4, 5, 7, 8, 9, 12, 15, 16, 321})
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            const QImage image = patterned(width, 3, format);
            ASSERT_TRUE(buffer.copyFrom(image));
            ASSERT_EQ(buffer.width(), width);
            ASSERT_EQ(buffer.height(), 3);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // Rows follow each other without padding, whatever the line length of the
                    // image: pixel x of row y starts at 3 * (y * width + x).
                    const uchar* packed = buffer.pixels() + 3 * (y * width + x);
                    ASSERT_EQ(packed[0], qBlue(pixel)) << width << ": " << x << "," << y;
                    ASSERT_EQ(packed[1], qGreen(pixel)) << width << ": " << x << "," << y;
                    ASSERT_EQ(packed[2], qRed(pixel)) << width << ": " << x << "," << y;
                }
        }
}

TEST(PictureBufferTest, KeepsWhatFitsAndRefusesWhatWouldBeSentWrong)
{
    PictureBuffer buffer;
    // Too large a picture is cut and still accepted, whereas a wrong pixel format is refused.
    EXPECT_TRUE(buffer.copyFrom(QImage(1, PictureBuffer::kMaxHeight + 10, QImage::Format_RGB32)));
    EXPECT_EQ(buffer.height(), 8192) << "only the first 8192 rows are kept";
    EXPECT_TRUE(buffer.copyFrom(QImage(PictureBuffer::kMaxWidth + 10, 2, QImage::Format_RGB32)));
    EXPECT_EQ(buffer.width(), 4096) << "only the first 4096 pixels of a row are kept";
    EXPECT_FALSE(buffer.copyFrom(QImage(4, 4, QImage::Format_RGB888))) << "not 32 bits per pixel";
    EXPECT_EQ(buffer.width(), 0) << "a refused picture leaves an empty one";
    EXPECT_EQ(buffer.height(), 0);
    // Fills the buffer first, so that the zeros below come from the null image, which is accepted
    // as an empty picture.
    ASSERT_TRUE(buffer.copyFrom(patterned(2, 2, QImage::Format_RGB32)));
    EXPECT_TRUE(buffer.copyFrom(QImage()));
    EXPECT_EQ(buffer.width(), 0);
    EXPECT_EQ(buffer.height(), 0);
}

// A span of a picture that lies elsewhere is packed from its pixels where they
// show and black beyond, writing exactly its own bytes, whichever side of the
// shown part's edge it starts, ends or lies.
TEST(PictureBufferTest, PacksASpanOfShownPixelsAndBlackBeyond)
{
    const QImage shown = patterned(37, 3, QImage::Format_RGB32);
    // The rows are declared larger than the image, 50 by 5 instead of 37 by 3, so there is an area
    // on the right and below with no pixels behind it.
    PixelRows rows = PixelRows::of(shown);
    rows.width = 50;
    rows.height = 5;
    struct Span {
        int row, x, count;
    };
    // The spans end at the edge, cross it, or lie on either side: in row 1, x 30 to 36 are shown
    // and 37 to 49 are black. Rows 3 and 4 are black throughout.
    for (const Span span : {Span{0, 0, 37}, Span{1, 30, 20}, Span{2, 36, 1}, Span{2, 37, 13}, Span{0, 5, 12},
                            Span{3, 0, 50}, Span{4, 20, 9}}) {
        // Eight more bytes of 0xEE lie behind the span, to reveal a write past its end.
        std::vector<uchar> out(3 * size_t(span.count) + 8, 0xEE);
        PictureBuffer::packSpan(rows, span.row, span.x, span.count, out.data());
        for (int i = 0; i < span.count; ++i) {
            const int x = span.x + i;
            const QRgb pixel = span.row < shown.height() && x < shown.width() ? shown.pixel(x, span.row) : 0;
            const uchar expected[3] = {uchar(qBlue(pixel)), uchar(qGreen(pixel)), uchar(qRed(pixel))};
            ASSERT_EQ(std::memcmp(&out[3 * size_t(i)], expected, 3), 0) << span.row << "," << x;
        }
        EXPECT_EQ(std::vector<uchar>(out.end() - 8, out.end()), std::vector<uchar>(8, 0xEE)) << "nothing beyond";
    }
}

TEST(SendQueueTest, HandsFramesOverInOrderUpToItsBytesAndFramesAndReportsShortSends)
{
    // Room for 16 bytes of heads and 3 frames; whichever limit is reached first ends the batch.
    SendQueue queue(16, 3);
    uchar head[3] = {1, 2, 3};
    const uchar body[4] = {4, 5, 6, 7};
    ASSERT_TRUE(queue.fits(16));
    EXPECT_FALSE(queue.fits(17));
    queue.append(head, 3, body, 4);
    queue.append(body, 4, nullptr, 0);
    EXPECT_EQ(queue.frameCount(), 2);
    EXPECT_TRUE(queue.fits(16 - 7));
    EXPECT_FALSE(queue.fits(16 - 7 + 1)) << "the heads take 7 of the 16 bytes, the body lies where it is";
    queue.append(head, 1, nullptr, 0);
    EXPECT_FALSE(queue.fits(1)) << "three frames are all it takes";
    // Changed after the append: the queue must still send 1 in first place. Bodies are not copied,
    // so their memory has to stay valid until transmit.
    head[0] = 9; // heads are copied
    std::vector<std::vector<uchar>> sent;
    EXPECT_TRUE(queue.transmit([&](mmsghdr* messages, int count) {
        for (int i = 0; i < count; ++i) {
            std::vector<uchar> frame;
            // A frame may lie in two pieces, the copied head and the body in its own place; joined
            // they must give the frame as it was appended.
            for (size_t part = 0; part < messages[i].msg_hdr.msg_iovlen; ++part) {
                const iovec& piece = messages[i].msg_hdr.msg_iov[part];
                const auto* bytes = static_cast<const uchar*>(piece.iov_base);
                frame.insert(frame.end(), bytes, bytes + piece.iov_len);
            }
            sent.push_back(frame);
        }
        return count;
    }));
    EXPECT_EQ(sent, (std::vector<std::vector<uchar>>{{1, 2, 3, 4, 5, 6, 7}, {4, 5, 6, 7}, {1}}));
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(queue.fits(16));
    queue.append(head, 3, nullptr, 0);
    queue.append(head, 3, nullptr, 0);
    // Sending one frame fewer than offered is reported as false, and the queue is emptied all the
    // same: what was not sent is not kept for another try.
    EXPECT_FALSE(queue.transmit([](mmsghdr*, int count) { return count - 1; }));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(ReceiveBuffersTest, FramesAlternateBetweenAAndB)
{
    ReceiveBuffers buffers;
    // store returns the buffer it used, 0 for A and 1 for B. The third frame replaces the first in
    // A.
    EXPECT_EQ(buffers.store(QByteArray(200, 'a')), 0);
    EXPECT_EQ(buffers.store(QByteArray(300, 'b')), 1);
    EXPECT_EQ(buffers.store(QByteArray(100, 'c')), 0);

    std::vector<uchar> out(ReceiveBuffers::kSize, 0);
    buffers.copyA(out.data(), 100, true);
    // Byte 101 is still 0, so no more than the requested 100 bytes were copied.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.data()), 101), QByteArray(100, 'c') + '\0');
    // The 100 bytes of 'c' from the first read are overwritten with zeros here, which shows that
    // the buffer itself was cleared.
    buffers.copyA(out.data(), 0, false);
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + ReceiveBuffers::kClearedAfterRead, [](uchar b) { return !b; }))
        << "A is cleared after it was read";

    buffers.copyB(out.data(), 300, true);
    buffers.copyB(out.data(), 300, true);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.data()), 300), QByteArray(300, 'b'))
        << "B is not cleared";
    std::vector<uchar> tooLong(ReceiveBuffers::kSize, 0);
    // The target has exactly kSize bytes, so copying the 5000 asked for would write past its end.
    buffers.copyB(tooLong.data(), 5000, true); // clamped to the buffer
}

TEST(MacTextTest, FormatsAndParsesColonSeparatedHex)
{
    const uchar address[6] = {0x0A, 0xBC, 0x00, 0xFF, 0x12, 0x9d};
    EXPECT_EQ(MacText::format(address), QStringLiteral("0A:BC:00:FF:12:9D"));
    uchar parsed[8] = {};
    // Lower and upper case are both read, and the result is the number of bytes found, 6, not the
    // room of 8.
    EXPECT_EQ(MacText::parse("0a:BC:00:FF:12:9D", parsed, 8), 6);
    EXPECT_TRUE(std::equal(address, address + 6, parsed));
    // Nothing to read, a pair that is not hexadecimal, a value above one byte, and nine bytes
    // where eight fit: each gives 0, not the count of the bytes read so far.
    for (const char* bad : {"", "0A:BC:XX:FF:12:9D", "100:00", "1:2:3:4:5:6:7:8:9"})
        EXPECT_EQ(MacText::parse(bad, parsed, 8), 0) << bad;
}

} // namespace
