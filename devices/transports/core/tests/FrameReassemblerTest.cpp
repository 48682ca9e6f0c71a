/*
 * Feeds byte streams to a frame reassembler in different cuts and compares the frames delivered
 * with those put in. The streams mix good frames with garbage, broken CRCs and impossible lengths,
 * since after each of these the reassembler has to find the next marker again. Bytes of an
 * unfinished frame stay in it between calls, so each stream gets an instance of its own.
 */
#include "FrameReassembler.h"

#include "CmdPackage.h"
#include "Crc16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uchar>;

Bytes frame(uchar command, int payloadLength, uchar fill = 0x11)
{
    const Bytes payload(static_cast<size_t>(payloadLength), fill);
    CmdPackage package;
    package.build(command, payload.data(), payloadLength, 0x0F, 0);
    return Bytes(package.data(), package.data() + package.length());
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Marker and length stay right, so the frame is taken in whole before its check fails.
Bytes withBadCrc(Bytes f)
{
    f.back() ^= 0xFF;
    return f;
}

// bytes closed with their CRC, whatever their length field says
Bytes withCrc(Bytes f)
{
    // The CRC goes on the wire low byte first.
    const uint16_t crc = Crc16::GetCRC(f.data(), f.size());
    f.push_back(static_cast<uchar>(crc));
    f.push_back(static_cast<uchar>(crc >> 8));
    return f;
}

// Only the marker and a length, low byte first: 1493 gives 0xD5, 0x05.
Bytes header(int length)
{
    return {0xAA, 0x88, static_cast<uchar>(length), static_cast<uchar>(length >> 8)};
}

// Every chunk goes into the same reassembler, so a frame may begin in one and end in another. The
// handler copies the bytes out.
std::vector<Bytes> reassemble(FrameReassembler& r, const std::vector<Bytes>& chunks)
{
    std::vector<Bytes> out;
    for (const Bytes& chunk : chunks)
        r.feed(chunk.data(), static_cast<int>(chunk.size()),
               [&](const uchar* f, int n) { out.emplace_back(f, f + n); });
    return out;
}

struct Case {
    std::string name;
    std::vector<Bytes> chunks;
    std::vector<Bytes> expected;
};

const Bytes a = frame(0x80, 1);
// The payload repeats the first marker byte, and that of the biggest frame the second, so a search
// restarted inside a payload meets many half markers.
const Bytes b = frame(0x85, 40, 0xAA);
const Bytes c = frame(0x98, 0);
// The shortest answer a card sends (9 bytes), and one byte less.
const Bytes shortest = withCrc({0xAA, 0x88, 0x09, 0x00, 0x03, 0x00, 0x81});
// Its CRC is right, so only the lower length limit can turn it away.
const Bytes tooShort = withCrc({0xAA, 0x88, 0x08, 0x00, 0x03, 0x00});
const Bytes biggest = frame(0x90, CmdPackage::kMaxPayload, 0x88);

// In the split marker case the 0xAA closing the first chunk is the first byte of the frame itself;
// dropping it as garbage would lose the frame.
std::vector<Case> cases()
{
    return {
        {"whole", {a}, {a}},
        {"split", {Bytes(a.begin(), a.begin() + 5), Bytes(a.begin() + 5, a.end())}, {a}},
        {"marker split", {Bytes{0x00, 0xAA}, Bytes(a.begin() + 1, a.end())}, {a}},
        {"joined", {a + b + c}, {a, b, c}},
        {"garbage before", {Bytes{0x01, 0xAA, 0x87, 0xAA, 0xAA} + b}, {b}},
        {"bad crc skipped, next delivered", {withBadCrc(a) + c}, {c}},
        {"length 0", {header(0) + Bytes{0, 0, 0} + a}, {a}},
        {"length 10", {header(10) + Bytes(6, 0) + a}, {a}},
        {"shortest answer", {shortest + a + shortest}, {shortest, a, shortest}},
        {"shortest answer split", {Bytes(shortest.begin(), shortest.begin() + 8), Bytes(shortest.begin() + 8, shortest.end())}, {shortest}},
        {"length 8 with its CRC", {tooShort + c}, {c}},
        {"length above 1492", {header(1493) + a}, {a}},
        {"length 0xFFFF", {header(0xFFFF) + c}, {c}},
        {"biggest frame", {biggest}, {biggest}},
        {"incomplete held back", {a + Bytes(b.begin(), b.end() - 1)}, {a}},
        {"only garbage", {Bytes(5000, 0xAA)}, {}},
    };
}

TEST(FrameReassembler, DeliversExactlyTheGoodFrames)
{
    for (const Case& tc : cases()) {
        FrameReassembler r;
        EXPECT_EQ(reassemble(r, tc.chunks), tc.expected) << tc.name;
        EXPECT_LT(r.held(), FrameReassembler::kMaxFrame) << tc.name;
    }
}

TEST(FrameReassembler, EverySplitPointGivesTheSameFrames)
{
    const Bytes stream = a + withBadCrc(b) + biggest + c;
    // The first and last cuts also feed an empty chunk.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReassembler r;
        const auto out = reassemble(r, {Bytes(stream.begin(), stream.begin() + cut), Bytes(stream.begin() + cut, stream.end())});
        ASSERT_EQ(out, (std::vector<Bytes>{a, biggest, c})) << "cut at " << cut;
    }
}

TEST(FrameReassembler, ByteByByteGivesTheSameFrames)
{
    const Bytes stream = Bytes{0x13, 0xAA} + a + header(0) + b + c;
    FrameReassembler r;
    std::vector<Bytes> chunks;
    for (uchar byte : stream)
        chunks.push_back({byte});
    EXPECT_EQ(reassemble(r, chunks), (std::vector<Bytes>{a, b, c}));
}

TEST(FrameReassembler, InputLargerThanItsBufferStaysBoundedAndLosesNoFrame)
{
    Bytes stream;
    // With 4 + 51 bytes a round, a header claiming 1492 bytes spans about 27 rounds. Once its CRC
    // fails, the search must go on right behind the marker, not behind the claimed length, or the
    // good frames within are lost.
    for (int i = 0; i < 400; ++i)
        stream = stream + header(1492) + b; // each bogus header hides a good frame for a while
    stream = stream + Bytes(3 * FrameReassembler::kCapacity, 0x5A) + a;
    FrameReassembler r;
    const auto out = reassemble(r, {stream});
    ASSERT_EQ(out.size(), 401u);
    EXPECT_EQ(out.front(), b);
    EXPECT_EQ(out.back(), a);
    EXPECT_EQ(r.held(), 0);
}

// When the first frame is delivered, seven bytes of the second are still held. The nested call
// adds the rest, so the reassembler's state must be consistent before it calls the handler.
TEST(FrameReassembler, FrameHandlerMayFeedAgain)
{
    FrameReassembler r;
    std::vector<Bytes> out;
    const Bytes first = a + Bytes(b.begin(), b.begin() + 7);
    r.feed(first.data(), static_cast<int>(first.size()), [&](const uchar* f, int n) {
        out.emplace_back(f, f + n);
        const Bytes rest(b.begin() + 7, b.end());
        r.feed(rest.data(), static_cast<int>(rest.size()), [&](const uchar* g, int m) { out.emplace_back(g, g + m); });
    });
    EXPECT_EQ(out, (std::vector<Bytes>{a, b}));
}

} // namespace
