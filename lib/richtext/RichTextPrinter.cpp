#include "RichTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

RichTextPrinter::RichTextPrinter(const QTextDocument& document, int width)
    : layout_(document.clone()), width_(qMax(1, width))
{
    layout_->setDocumentMargin(0);
    layout_->setTextWidth(width_);
}

RichTextPrinter::~RichTextPrinter() = default;

int RichTextPrinter::pageCount(int pageHeight)
{
    paginate(pageHeight);
    return qMax(1, layout_->pageCount());
}

QImage RichTextPrinter::page(int index, QSize pageSize, quint32 background)
{
    paginate(pageSize.height());
    QImage picture(pageSize, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(background));
    draw(picture, index * pageSize.height());
    return picture;
}

int RichTextPrinter::documentHeight()
{
    paginate(0);
    return int(std::ceil(layout_->documentLayout()->documentSize().height()));
}

void RichTextPrinter::drawDocument(QImage& picture)
{
    paginate(0);
    draw(picture, 0);
}

void RichTextPrinter::paginate(int pageHeight)
{
    // A page height of 0 lays the document out as one endless page.
    const QSizeF pageSize(width_, pageHeight > 0 ? pageHeight : -1);
    if (layout_->pageSize() != pageSize)
        layout_->setPageSize(pageSize);
}

// A painter reaches about 32,767 pixels, so a tall picture is drawn in bands, each a
// view of the picture's own rows.
void RichTextPrinter::draw(QImage& picture, int top)
{
    if (picture.isNull())
        return;
    for (int bandTop = 0; bandTop < picture.height(); bandTop += kBandHeight) {
        const int rows = qMin(kBandHeight, picture.height() - bandTop);
        QImage band(picture.scanLine(bandTop), picture.width(), rows, picture.bytesPerLine(), picture.format());
        drawBand(band, top + bandTop);
    }
}

void RichTextPrinter::drawBand(QImage& picture, int top)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without its own colour is drawn black, as the editor's control shows it.
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(0, top, picture.width(), picture.height());
    painter.setClipRect(context.clip);
    layout_->documentLayout()->draw(&painter, context);
}
