/*
 * Opens a PDF, renders its pages in turn at the resolution that fills the asked size, and passes
 * each picture to the sink before rendering the next.
 */
#include "PdfPages.h"

#include <poppler-qt5.h>

#include <memory>

namespace {

const double kPointsPerInch = 72.0;

QImage renderPage(const Poppler::Page& page, QSize size)
{
    const QSizeF points = page.pageSizeF();
    if (points.width() <= 0 || points.height() <= 0)
        return QImage();
    // Separate horizontal and vertical resolutions stretch the page to the asked size;
    // the crop rectangle fixes rounding to the exact pixel size.
    const double xDpi = size.width() * kPointsPerInch / points.width();
    // A page 842 points high asked for at 1684 pixels needs 1684 * 72 / 842 = 144 dpi.
    const double yDpi = size.height() * kPointsPerInch / points.height();
    QImage image = page.renderToImage(xDpi, yDpi, 0, 0, size.width(), size.height());
    if (image.isNull())
        return image;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int renderPdfPages(const QString& pdfFile, QSize size, const std::function<bool(int, const QImage&)>& sink)
{
    std::unique_ptr<Poppler::Document> document(Poppler::Document::load(pdfFile));
    // A document still locked by a password counts as unreadable.
    if (!document || document->isLocked())
        return -1;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    int rendered = 0;
    for (int index = 0; index < document->numPages(); ++index) {
        std::unique_ptr<Poppler::Page> page(document->page(index));
        const QImage image = page ? renderPage(*page, size) : QImage();
        // Stops at the first page that fails or is refused, leaving it uncounted: if the third of
        // five fails, the result is 2.
        if (image.isNull() || !sink(index, image))
            break;
        ++rendered;
    }
    return rendered;
}
