/*
 * Saves generated pictures with savePicture and checks the file that results, or that a failed
 * save changed nothing. The first test decodes the PNG again and compares it pixel by pixel for
 * several formats and qualities. The second lists the folder before and after each failure, so
 * that a temporary, a cut file or a new folder would show. Its full disk case runs only where the
 * small file system can be had.
 */
#include "SavePicture.h"

#include "SmallFileSystem.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

namespace {

// Pixels no compression can squeeze much, with every alpha value.
QImage noise(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same picture in
            // each run. The first pixel is 0x05391C44, so its alpha is 5.
            seed = seed * 1664525u + 1013904223u;
            row[x] = seed;
        }
    }
    return image.convertToFormat(format);
}

// For a folder that does not exist the list is empty, which the case of the missing folder relies
// on.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(SavePictureTest, ThePngHoldsEveryPixelAndReplacesTheEarlierFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(writeFileBytes(path, "earlier"));
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Grayscale8};
    for (const QImage::Format format : formats) {
        // A width of 97 is no multiple of four: a Grayscale8 row takes 100 bytes, and its 3 bytes
        // of padding must not get into the picture.
        const QImage picture = noise(97, 31, format);
        qint64 sizeAt[2] = {};
        for (const int quality : {-1, 0, 100}) {
            ASSERT_TRUE(savePicture(picture, path, quality)) << format << " at " << quality;
            const QByteArray bytes = fileBytes(path);
            EXPECT_TRUE(bytes.startsWith("\x89PNG")) << format << " at " << quality;
            const QImage back = QImage::fromData(bytes);
            // The decoded image may come back in another format than the one saved, so both sides
            // are brought to ARGB32 first.
            EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32))
                << format << " at " << quality;
            // Quality 0 goes to slot 0 and 100 to slot 1. The default, -1, is left out, as -1 /
            // 100 is 0 as well.
            if (quality >= 0)
                sizeAt[quality / 100] = bytes.size();
            EXPECT_EQ(entries(folder.path()), QStringList({"picture.png"})) << "no temporary is left";
        }
        EXPECT_LT(sizeAt[0], sizeAt[1]) << format << ": quality 0 compresses most";
    }
}

TEST(SavePictureTest, APictureNotSavedIsReportedAndLeavesTheEarlierFileAsItWas)
{
    struct Case {
        const char* what;
        bool onFullDisk;
        const char* name;
        QImage picture;
        bool earlier;
    };
    const Case cases[] = {
        {"in a folder that is not there", false, "missing/picture.png", noise(8, 8, QImage::Format_ARGB32), false},
        {"a null picture", false, "picture.png", QImage(), true},
        // Room for the earlier file, not for the picture, which is over QSaveFile's write buffer.
        {"a full disk", true, "picture.png", noise(300, 300, QImage::Format_ARGB32), true},
    };
    QTemporaryDir folder;
    SmallFileSystem disk("256k");
    if (disk.unavailableReason().isEmpty()) {
        // The 6000 bytes of the earlier file still fit in these 64 KB; the noise, 300 x 300 x 4 =
        // 360000 bytes before compression, does not.
        ASSERT_TRUE(disk.fillLeaving(64 * 1024));
    }
    for (const Case& c : cases) {
        if (c.onFullDisk && !disk.unavailableReason().isEmpty()) {
            // Printed by hand, since GTEST_SKIP would end the whole test and not just this case.
            std::cout << "[  SKIPPED ] " << c.what << ": " << disk.unavailableReason().toStdString() << std::endl;
            continue;
        }
        const QString path = c.onFullDisk ? disk.filePath(QLatin1String(c.name)) : folder.filePath(QLatin1String(c.name));
        const QString parent = QFileInfo(path).path();
        const QByteArray earlier(6000, 'e');
        if (c.earlier) {
            ASSERT_TRUE(writeFileBytes(path, earlier)) << c.what;
        }
        const QStringList before = entries(parent);

        EXPECT_FALSE(savePicture(c.picture, path)) << c.what;
        EXPECT_EQ(QFileInfo::exists(path), c.earlier) << c.what;
        if (c.earlier) {
            EXPECT_EQ(fileBytes(path), earlier) << c.what;
        }
        EXPECT_EQ(entries(parent), before) << c.what << ": no temporary is left";
        // The one case without an earlier file is the one whose folder is missing, so the same
        // flag tells whether the parent should exist.
        EXPECT_EQ(QFileInfo::exists(parent), c.earlier) << c.what << ": no folder is made";
    }
}
