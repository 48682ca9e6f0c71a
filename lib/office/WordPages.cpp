/*
 * Splits an HTML document into pages and draws them one at a time. paginate lays the whole
 * document out at the page size, finds which characters fall on each page and returns each such
 * range with text as HTML of its own. render lays one of those pieces out again and paints it on
 * white. Both need the same base URL and page size, or pictures and line breaks would differ
 * between the two.
 */
#include "WordPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <cmath>
#include <map>
#include <memory>

namespace {

// Character positions in the document, with end just past the last character; -1 means that no
// line has been seen yet.
struct PageSpan {
    int start = -1;
    int end = -1;
};

std::unique_ptr<QTextDocument> makeDocument(const QString& html, const QUrl& baseUrl, QSize pageSize)
{
    auto document = std::make_unique<QTextDocument>();
    // Relative picture paths in the HTML are resolved against this URL.
    document->setMetaInformation(QTextDocument::DocumentUrl, baseUrl.toString());
    document->setHtml(html);
    document->setPageSize(pageSize);
    return document;
}

void clearBackground(QTextFormat& format)
{
    format.clearProperty(QTextFormat::BackgroundBrush);
}

// The page's own white shows through wherever the document painted text or paragraphs.
void makeBackgroundsTransparent(QTextDocument& document)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The whole format is written back without the brush, since merging a format can only add
        // or replace properties, not remove one.
        QTextBlockFormat blockFormat = block.blockFormat();
        if (blockFormat.hasProperty(QTextFormat::BackgroundBrush)) {
            clearBackground(blockFormat);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(blockFormat);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            if (!charFormat.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            clearBackground(charFormat);
            // The first call drops the old selection and the second extends it over the fragment,
            // so only that text changes.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(charFormat);
        }
    }
}

// The character range of each page, from the lines the layout put on it.
std::map<int, PageSpan> pageSpans(QTextDocument& document)
{
    const qreal pageHeight = document.pageSize().height();
    std::map<int, PageSpan> spans;
    document.pageCount(); // finishes the layout, which long documents get lazily
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int index = 0; layout && index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            // A line's y counts from its block, so the block's position is added. With pages 600
            // high, a block at 1150 and a line at 60 give 1210, which is page 2 counted from 0.
            const int page = static_cast<int>(std::floor((layout->position().y() + line.y()) / pageHeight));
            PageSpan& span = spans[page];
            const int lineStart = block.position() + line.textStart();
            // The first line seen on a page fixes its start, while each later one moves the end. A
            // paragraph that crosses a page boundary is thus split between two lines.
            if (span.start < 0)
                span.start = lineStart;
            span.end = lineStart + line.textLength();
        }
    }
    return spans;
}

// Pictures count as no text, so a page holding only pictures or blanks is left out by paginate.
bool hasText(const QTextDocumentFragment& fragment)
{
    QString text = fragment.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter); // pictures
    return !text.trimmed().isEmpty();
}

} // namespace

QStringList WordPages::paginate(const QString& html, const QUrl& baseUrl, QSize pageSize)
{
    const auto document = makeDocument(html, baseUrl, pageSize);
    makeBackgroundsTransparent(*document);
    QStringList pages;
    QTextCursor cursor(document.get());
    // The map is ordered by page number, so the pieces come out in page order; a page without any
    // line has no entry.
    for (const auto& entry : pageSpans(*document)) {
        cursor.setPosition(entry.second.start);
        cursor.setPosition(entry.second.end, QTextCursor::KeepAnchor);
        const QTextDocumentFragment fragment = cursor.selection();
        if (hasText(fragment))
            pages.append(fragment.toHtml());
    }
    return pages;
}

QImage WordPages::render(const QString& pageHtml, const QUrl& baseUrl, QSize pageSize)
{
    const auto document = makeDocument(pageHtml, baseUrl, pageSize);
    QImage image(pageSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Drawing is clipped to this rectangle, so if the piece runs longer than one page when laid
    // out again, the rest is not painted.
    document->drawContents(&painter, QRectF(QPointF(0, 0), pageSize));
    return image;
}
