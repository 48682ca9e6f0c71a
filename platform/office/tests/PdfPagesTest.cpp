/*
 * Checks renderPdfPages on a PDF drawn with QPdfWriter: the order, size and content of the images
 * its sink receives, and what it returns when the sink stops it or the file is no PDF. The black
 * bar stands elsewhere on each page, so isDark can tell which page an image shows.
 */
#include "PdfPages.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A PDF of three pages, each black on its own third of the width.
QString writePdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(72);
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    for (int index = 0; index < 3; ++index) {
        // The writer begins on a first page of its own; a call before it would leave that page
        // blank.
        if (index > 0)
            writer.newPage();
        const int third = page.width() / 3;
        painter.fillRect(QRect(index * third, 0, third, page.height()), Qt::black);
    }
    return path;
}

bool isDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 64;
}

TEST(PdfPagesTest, RendersEveryPageInOrderAtTheAskedSize)
{
    QTemporaryDir dir;
    const QString pdf = writePdf(dir.filePath(QStringLiteral("three.pdf")));
    // Thirds of 111 pixels are sampled at 55, 166 and 277, their middles, clear of blurred edges.
    const QSize size(333, 120);
    QVector<QImage> pages;
    const int count = renderPdfPages(pdf, size, [&](int index, const QImage& image) {
        EXPECT_EQ(index, pages.size());
        pages.append(image);
        return true;
    });
    ASSERT_EQ(count, 3);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(pages[index].size(), size);
        for (int third = 0; third < 3; ++third)
            EXPECT_EQ(isDark(pages[index], third * 111 + 55, 60), third == index);
    }
}

TEST(PdfPagesTest, StopsWhenTheSinkSaysSoAndRefusesWhatIsNoPdf)
{
    QTemporaryDir dir;
    const QString pdf = writePdf(dir.filePath(QStringLiteral("three.pdf")));
    // The page the sink turns down is not counted, so 0 differs from the -1 of an unreadable file.
    EXPECT_EQ(renderPdfPages(pdf, QSize(10, 10), [](int, const QImage&) { return false; }), 0);

    const QString text = dir.filePath(QStringLiteral("not.pdf"));
    QFile file(text);
    file.open(QIODevice::WriteOnly);
    file.write("plain text");
    file.close();
    EXPECT_EQ(renderPdfPages(text, QSize(10, 10), [](int, const QImage&) { return true; }), -1);
}

} // namespace
