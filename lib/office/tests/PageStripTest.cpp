/*
 * Saves small coloured pages as PNG files, has savePageStrip stack them into one picture, and
 * reads single pixels back from the saved strip. Each page owns a slot of the given width and
 * height, so its place follows from its index alone.
 */
#include "PageStrip.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Index 54, the highest used, gives 216 and 39, so no channel leaves 0 to 255. The fixed blue of
// 128 keeps every page colour apart from the red marker.
QRgb pageColour(int index)
{
    return qRgb(index * 4, 255 - index * 4, 128);
}

// 55 pages of 600 rows: the strip runs far past the 32,767 rows a painter reaches,
// and every page still lands at its place.
TEST(PageStrip, EveryPageOfALongDocumentLandsAtItsPlace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr int kPages = 55;
    constexpr QSize kPage(40, 600);
    QStringList pictures;
    for (int index = 0; index < kPages; ++index) {
        QImage page(kPage, QImage::Format_RGB32);
        page.fill(pageColour(index));
        page.setPixel(0, 0, qRgb(255, 0, 0));  // each page's first row stays its own
        pictures << folder.filePath(QStringLiteral("%1.png").arg(index + 1));
        ASSERT_TRUE(page.save(pictures.back()));
    }
    const QString file = folder.filePath(QStringLiteral("word.png"));
    savePageStrip(pictures, kPage.width(), kPage.height(), file);

    const QImage strip(file);
    ASSERT_EQ(strip.size(), QSize(kPage.width(), kPages * kPage.height()));
    for (int index = 0; index < kPages; ++index) {
        const int top = index * kPage.height();
        EXPECT_EQ(strip.pixel(0, top), qRgb(255, 0, 0)) << index;
        EXPECT_EQ(strip.pixel(kPage.width() - 1, top + kPage.height() / 2), pageColour(index)) << index;
        // The last page starts at row 32,400, so its middle row, 32,700, is still within a
        // painter's reach, but this one, 32,999, is not.
        EXPECT_EQ(strip.pixel(1, top + kPage.height() - 1), pageColour(index)) << index;
    }
}

TEST(PageStrip, NarrowAndShortPagesLeaveTheRestClear)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage page(10, 20, QImage::Format_RGB32);
    page.fill(pageColour(1));
    const QString picture = folder.filePath(QStringLiteral("1.png"));
    ASSERT_TRUE(page.save(picture));
    const QString file = folder.filePath(QStringLiteral("excel.png"));
    // The missing picture still takes its slot of 25 rows, hence a height of 50.
    savePageStrip({picture, folder.filePath(QStringLiteral("missing.png"))}, 30, 25, file);

    const QImage strip(file);
    ASSERT_EQ(strip.size(), QSize(30, 50));
    // The last pixel of the 10 x 20 page, then one to its right, one below it and one in the
    // missing page's slot.
    EXPECT_EQ(strip.pixel(9, 19), pageColour(1));
    EXPECT_EQ(qAlpha(strip.pixel(10, 0)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(0, 20)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(0, 30)), 0);
}

}  // namespace
