#include "PageStrip.h"

#include "SavePicture.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace {

// Copies the page's rows into the strip from row `top` on, as far as both reach. Rows are
// copied, not painted: a painter reaches only about 32,767 pixels down a strip.
void copyRows(QImage& strip, const QImage& page, int top)
{
    const QImage rows = page.convertToFormat(strip.format());
    const int width = std::min(strip.width(), rows.width());
    const int count = std::min(rows.height(), strip.height() - top);
    for (int y = std::max(0, -top); y < count; ++y)
        std::memcpy(strip.scanLine(top + y), rows.constScanLine(y), size_t(width) * 4);
}

}  // namespace

void savePageStrip(const QStringList& pictures, int width, int height, const QString& file)
{
    if (pictures.isEmpty())
        return;
    QImage strip(width, pictures.size() * height, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int index = 0; index < pictures.size(); ++index) {
        const QImage page(pictures[index]);
        if (!page.isNull())
            copyRows(strip, page, index * page.height());
    }
    savePicture(strip, file);
}
