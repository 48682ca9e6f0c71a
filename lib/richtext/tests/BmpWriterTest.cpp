/*
 * Checks the bitmaps that BmpWriter puts on disk, both byte by byte against the BMP header and by
 * loading them back through QImage. The tests hand a picture to create() and then write it whole
 * or as one strip of a given height. The helpers read the file back and pick little-endian numbers
 * out of it at fixed offsets.
 */
#include "BmpWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Reads four bytes without a bounds check, so the array must reach at least to offset + 3.
qint32 int32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

qint16 int16At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

// Row y of the picture is filled with the grey level y, so each row is recognisable.
QImage rowNumbered(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(y % 256, 0, 255 - y % 256));
    return picture;
}

} // namespace

TEST(BmpWriter, PageOf400By300HasTheExactHeaderAndTopDownRows)
{
    QTemporaryDir folder;
    BmpWriter writer;
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(qRgb(0x11, 0x22, 0x33));
    page.setPixel(0, 0, qRgb(0xAA, 0xBB, 0xCC));
    ASSERT_TRUE(writer.create(page));
    const QString file = folder.filePath(QStringLiteral("0.bmp"));
    ASSERT_TRUE(writer.writeFile(file));

    const QByteArray bytes = readAll(file);
    // 54 bytes are the 14 of the file header and the 40 of the info header; a row is 400 pixels of
    // 4 bytes, 1600 in all.
    ASSERT_EQ(bytes.size(), 54 + 300 * 1600);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(int32At(bytes, 2), 54 + 300 * 1600);
    EXPECT_EQ(int32At(bytes, 6), 0);
    EXPECT_EQ(int32At(bytes, 10), 54);
    EXPECT_EQ(int32At(bytes, 14), 40);
    EXPECT_EQ(int32At(bytes, 18), 400);
    // A negative height marks rows stored from the top down; a positive one would make readers
    // turn the picture over.
    EXPECT_EQ(int32At(bytes, 22), -300);
    EXPECT_EQ(int16At(bytes, 26), 1);
    EXPECT_EQ(int16At(bytes, 28), 32);
    EXPECT_EQ(bytes.mid(30, 24), QByteArray(24, '\0'));
    // The top-left pixel comes first, stored blue, green, red.
    EXPECT_EQ(bytes.mid(54, 3), QByteArray("\xCC\xBB\xAA"));
    EXPECT_EQ(bytes.mid(58, 3), QByteArray("\x33\x22\x11"));

    const QImage back(file);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(400, 300));
    EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFF, 0xAABBCCu);
    EXPECT_EQ(back.pixel(399, 299) & 0xFFFFFF, 0x112233u);
}

TEST(BmpWriter, StripsCutEveryStripHeightWithAShorterLastOne)
{
    QTemporaryDir folder;
    BmpWriter writer;
    ASSERT_TRUE(writer.create(rowNumbered(40, 1000)));
    const int rows[] = {300, 300, 300, 100};
    for (int k = 0; k < 4; ++k) {
        const QString file = folder.filePath(QString::number(k) + QStringLiteral(".bmp"));
        ASSERT_TRUE(writer.writeStrip(file, 300, k)) << k;
        const QByteArray bytes = readAll(file);
        EXPECT_EQ(int32At(bytes, 22), -rows[k]) << k;
        EXPECT_EQ(bytes.size(), 54 + rows[k] * 160) << k;
        const QImage strip(file);
        // The first row of strip k is row 300k of the picture, so the reds are 0, 44, 88 and 132.
        EXPECT_EQ(qRed(strip.pixel(5, 0)), (k * 300) % 256) << k;
    }
    // Strip 4 would start at row 1200 of 1000, so it is refused and no empty file is left.
    EXPECT_FALSE(writer.writeStrip(folder.filePath(QStringLiteral("4.bmp")), 300, 4));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("4.bmp"))));
}

TEST(BmpWriter, WritesNothingWithoutAPictureOrAWritableFile)
{
    QTemporaryDir folder;
    BmpWriter writer;
    EXPECT_FALSE(writer.writeFile(folder.filePath(QStringLiteral("a.bmp"))));
    EXPECT_FALSE(writer.create(QImage()));
    ASSERT_TRUE(writer.create(rowNumbered(3, 3)));
    // The writer does not make missing folders; the caller has to.
    EXPECT_FALSE(writer.writeFile(folder.filePath(QStringLiteral("missing/a.bmp"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("a.bmp"))));
    // Three 32-bit pixels make 12 bytes a row, already a multiple of 4.
    EXPECT_EQ(writer.stride(), 12);
}
