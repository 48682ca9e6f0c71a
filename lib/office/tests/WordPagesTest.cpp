#include "WordPages.h"

#include "OfficeTestSupport.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Twenty lines that need more than one page of 300 pixels, a blank page, a page with only a
// picture, and a last page of text on a red background.
QString document()
{
    QString html = QStringLiteral("<html><body>");
    for (int line = 1; line <= 20; ++line)
        html += QStringLiteral("<p style=\"font-size:12pt\">Line %1</p>").arg(line);
    html += QStringLiteral("<p style=\"page-break-before: always\"><br/></p>"
                           "<p style=\"page-break-before: always\"><img src=\"pic.png\" width=\"50\" height=\"50\"/></p>"
                           "<p style=\"page-break-before: always; font-size:20pt\">"
                           "<span style=\"background-color:#ff0000\">Last words</span></p>"
                           "</body></html>");
    return html;
}

class WordPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage picture(50, 50, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(folders_.path(QStringLiteral("pic.png")));
        baseUrl_ = QUrl::fromLocalFile(folders_.path(QStringLiteral("doc.html")));
        pages_ = WordPages::paginate(document(), baseUrl_, kPage);
    }

    static QString text(const QString& html)
    {
        QTextDocument page;
        page.setHtml(html);
        return page.toPlainText();
    }

    OfficeTestFolders folders_;
    QUrl baseUrl_;
    QStringList pages_;
};

TEST_F(WordPagesTest, PagesOfOurLayoutWithTextOnly)
{
    // Qt's own layout decides the pages; the blank and the picture-only pages give none.
    QTextDocument layout;
    layout.setHtml(document());
    layout.setPageSize(kPage);
    ASSERT_GE(layout.pageCount(), 5);
    ASSERT_EQ(pages_.size(), layout.pageCount() - 2);
    EXPECT_TRUE(text(pages_[0]).startsWith(QStringLiteral("Line 1\n")));
    EXPECT_EQ(text(pages_.last()).trimmed(), QStringLiteral("Last words"));

    // Every line lands on exactly one page: nothing lost or doubled at a page edge.
    QString lines;
    for (const QString& page : qAsConst(pages_))
        lines += text(page) + QLatin1Char('\n');
    for (int line = 1; line <= 20; ++line)
        EXPECT_EQ(lines.count(QRegularExpression(QStringLiteral("\\bLine %1\\b").arg(line))), 1) << line;
    EXPECT_FALSE(text(pages_[1]).contains(QStringLiteral("Line 1\n")));
}

TEST_F(WordPagesTest, RendersEachPageAtTheTopOfAWhitePageWithoutTextBackgrounds)
{
    for (const QString& page : qAsConst(pages_)) {
        const QImage image = WordPages::render(page, baseUrl_, kPage);
        ASSERT_EQ(image.size(), kPage);
        EXPECT_GT(darkPixels(image, QRect(0, 0, kPage.width(), 40)), 20);
        EXPECT_EQ(image.pixel(kPage.width() - 1, kPage.height() - 1), qRgb(255, 255, 255));
    }
    const QImage last = WordPages::render(pages_.last(), baseUrl_, kPage);
    int red = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x)
            red += last.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 0);
}

} // namespace
