/*
 * Checks what the exported header call reads from movie files, good and bad. Each test builds the
 * bytes, writes them to a temporary directory and reads them into a record filled with marker
 * values. The markers show which fields a refused file left alone.
 */
#include "SwfBridge.h"
#include "SwfTestMovie.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Negative, so it cannot be mistaken for a file size or for a stage size expected here.
constexpr int32_t kUntouched = -77;

class SwfHeaderTest : public ::testing::Test {
protected:
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Reads the head of a file into a record whose numbers start out as kUntouched.
    int read(const QString& path, SWF_INFO& info)
    {
        info.path = path.toStdWString();
        info.width = info.height = kUntouched;
        info.fileSize = kUntouched;
        // These two fields are unsigned and cannot hold kUntouched, so 7 is their marker.
        info.frameRate = info.frameCount = 7;
        return dll_flash_get_swf_file_msg(&info);
    }

    QTemporaryDir dir_;
};

TEST_F(SwfHeaderTest, ReadsPlainAndCompressedMovies)
{
    // The rate 0x0c80 is 12.5 and must read as 12. The negative origin gives 11000 / 20 + 200 / 20
    // = 560 pixels. The empty rectangle comes with the largest count 16 bits can hold.
    struct Case {
        const char* name;
        SwfTestMovie movie;
        int width, height, rate, frames;
    } cases[] = {
        {"stage550x400", SwfTestMovie{}, 550, 400, 24, 120},
        {"fractionalRate", SwfTestMovie{false, 0, 11000, 0, 8000, 0x0c80, 120, -1}, 550, 400, 12, 120},
        {"negativeOrigin", SwfTestMovie{false, -200, 11000, -30, 30, 25 << 8, 3, 0x102030}, 560, 2, 25, 3},
        {"emptyRectangle", SwfTestMovie{false, 0, 0, 0, 0, 30 << 8, 65535, -1}, 0, 0, 30, 65535},
    };
    for (const Case& c : cases) {
        for (bool compressed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (compressed ? " CWS" : " FWS"));
            SwfTestMovie movie = c.movie;
            movie.compressed = compressed;
            const QByteArray bytes = movie.bytes();
            SWF_INFO info;
            ASSERT_EQ(read(writeBytes("movie.swf", bytes), info), 1);
            EXPECT_EQ(info.width, c.width);
            EXPECT_EQ(info.height, c.height);
            EXPECT_EQ(info.frameRate, c.rate);
            EXPECT_EQ(info.frameCount, c.frames);
            // The size on disk, so for a compressed movie the packed size and not the declared
            // one.
            EXPECT_EQ(info.fileSize, bytes.size());
            EXPECT_EQ(info.cbSize, 48);
        }
    }
}

// The head of a 550 x 400 movie at 24 fps with 120 frames, as an authoring tool
// writes it, so the reader is checked against bytes it did not generate itself.
TEST_F(SwfHeaderTest, ReadsAHeadWrittenByHand)
{
    // In order: signature, version, length 0x15 = 21, a rectangle of 9 bytes with 15-bit
    // coordinates, the rate with its whole part 0x18 = 24 in the second byte, and the count 0x0078
    // = 120. That makes 8 + 9 + 2 + 2 = 21 bytes.
    const QByteArray head = QByteArray::fromHex("465753" "0a" "15000000" "7800055f00000fa000" "0018" "7800");
    SWF_INFO info;
    ASSERT_EQ(read(writeBytes("hand.swf", head), info), 1);
    EXPECT_EQ(info.width, 550);
    EXPECT_EQ(info.height, 400);
    EXPECT_EQ(info.frameRate, 24);
    EXPECT_EQ(info.frameCount, 120);
    EXPECT_EQ(info.fileSize, 21);
}

TEST_F(SwfHeaderTest, ReadsAPathOutsideAscii)
{
    SWF_INFO info;
    ASSERT_EQ(read(SwfTestMovie{}.write(dir_.filePath(QString::fromUtf8("动画 片.swf"))), info), 1);
    EXPECT_EQ(info.width, 550);
}

// A compressed head that declares a length of 4 GiB is read without making room for it.
TEST_F(SwfHeaderTest, HugeDeclaredLengthCostsNothing)
{
    SwfTestMovie movie;
    movie.compressed = true;
    QByteArray bytes = movie.bytes();
    // Bytes 4 to 7 hold the declared length, which lies outside the compressed data, so the stream
    // itself stays valid.
    bytes.replace(4, 4, QByteArray(4, '\xff'));
    SWF_INFO info;
    ASSERT_EQ(read(writeBytes("huge.swf", bytes), info), 1);
    EXPECT_EQ(info.width, 550);
    EXPECT_EQ(info.frameCount, 120);
}

TEST_F(SwfHeaderTest, RefusesFilesItCannotUse)
{
    SwfTestMovie compressedMovie;
    compressedMovie.compressed = true;
    const QByteArray plain = SwfTestMovie{}.bytes();
    const QByteArray packed = compressedMovie.bytes();
    QByteArray corrupt = packed;
    corrupt[8] = static_cast<char>(corrupt[8] ^ 0xff); // the zlib stream's own head
    QByteArray shortDeclared = packed;
    // 12 - 8 leaves 4 body bytes, fewer than the rectangle needs.
    shortDeclared[4] = 12; // the body would end inside the rectangle
    shortDeclared[5] = shortDeclared[6] = shortDeclared[7] = 0;
    QByteArray tinyDeclared = packed;
    // Less than the 8 bytes of the head itself, so no body byte may be read.
    tinyDeclared[4] = 3;
    tinyDeclared[5] = tinyDeclared[6] = tinyDeclared[7] = 0;

    // The file size is stored once the file has at least 12 bytes, before the signature is looked
    // at. So 11 bytes leave the marker, while 12 bytes or a refused signature still report the
    // size on disk.
    struct Case {
        const char* name;
        QByteArray bytes;
        int32_t fileSize; // what the file size reads afterwards
    } cases[] = {
        {"elevenBytes", plain.left(11), kUntouched},
        {"lzmaSignature", QByteArray("ZWS\x0d") + QByteArray(16, '\x01'), 20},
        {"plainCutInRectangle", plain.left(12), 12},
        {"plainCutBeforeFrameCount", plain.left(19), 19},
        {"compressedCutShort", packed.left(14), 14},
        {"corruptCompressedBody", corrupt, packed.size()},
        {"declaredLengthEndsEarly", shortDeclared, packed.size()},
        {"declaredLengthBelowHead", tinyDeclared, packed.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SWF_INFO info;
        EXPECT_EQ(read(writeBytes("bad.swf", c.bytes), info), 0);
        EXPECT_EQ(info.fileSize, c.fileSize);
        // The other fields are written only on success, so their markers must survive.
        EXPECT_EQ(info.width, kUntouched);
        EXPECT_EQ(info.frameCount, 7);
    }
    SWF_INFO missing;
    EXPECT_EQ(read(dir_.filePath("missing.swf"), missing), 0);
    // The file does not open, so there is no size to store.
    EXPECT_EQ(missing.fileSize, kUntouched);
}
} // namespace
