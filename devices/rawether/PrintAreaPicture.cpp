#include "PrintAreaPicture.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace {

// The tables as the bits of an opaque 32-bit RGB pixel that each channel's value
// gives: a pixel is the three looked up, or'ed.
struct PixelTables {
    explicit PixelTables(const ColourTables& tables)
    {
        for (size_t value = 0; value < 256; ++value) {
            red[value] = 0xFF000000u | uint32_t(tables[0][value]) << 16;
            green[value] = uint32_t(tables[1][value]) << 8;
            blue[value] = tables[2][value];
        }
    }
    QRgb operator()(QRgb pixel) const
    {
        return red[pixel >> 16 & 0xFF] | green[pixel >> 8 & 0xFF] | blue[pixel & 0xFF];
    }
    std::array<uint32_t, 256> red, green, blue;
};

} // namespace

QImage PrintAreaPicture::fit(const QImage& grabbed, const QSize& size, const ColourTables* tables)
{
    if (grabbed.isNull() || size.isEmpty())
        return QImage();
    if (isFitted(grabbed, size, tables))
        return m_picture;
    // The shared grab is 32-bit RGB already; a grab of another format is converted first.
    const QImage source =
        grabbed.format() == QImage::Format_RGB32 ? grabbed : grabbed.convertToFormat(QImage::Format_RGB32);
    m_fitted.reset();
    if (m_picture.size() != size || !m_picture.isDetached())
        m_picture = QImage(size, QImage::Format_RGB32);
    if (m_grabbedSize != source.size() || int(m_columns.size()) != size.width()
        || int(m_rows.size()) != size.height()) {
        m_grabbedSize = source.size();
        nearest(m_columns, source.width(), size.width());
        nearest(m_rows, source.height(), size.height());
    }
    const int width = size.width();
    const PixelTables pixels(tables ? *tables : ColourTables{});
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(m_rows[size_t(y)]));
        auto* to = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
        if (tables) {
            for (int x = 0; x < width; ++x)
                to[x] = pixels(from[m_columns[size_t(x)]]);
        } else {
            for (int x = 0; x < width; ++x)
                to[x] = from[m_columns[size_t(x)]] | 0xFF000000u;
        }
    }
    m_fitted = Fitted{grabbed.cacheKey(), tables ? std::optional<ColourTables>(*tables) : std::nullopt};
    return m_picture;
}

bool PrintAreaPicture::isFitted(const QImage& grabbed, const QSize& size, const ColourTables* tables) const
{
    return m_fitted && m_fitted->grabbed == grabbed.cacheKey() && m_picture.size() == size
        && m_fitted->tables.has_value() == (tables != nullptr) && (!tables || *m_fitted->tables == *tables);
}

void PrintAreaPicture::applyTables(QImage& picture, const ColourTables& tables)
{
    if (picture.isNull())
        return;
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const PixelTables pixels(tables);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = pixels(row[x]);
    }
}

void PrintAreaPicture::nearest(std::vector<int>& indices, int from, int to)
{
    // In 16.16 fixed point from the middle of the first pixel, as Qt's fast scaling
    // steps, so that the picture is the one that scaling makes.
    const auto step = unsigned(65536.0 / (double(to) / double(from)));
    const auto start = unsigned(std::ceil(0.5 * step)) - 1u;
    indices.resize(size_t(to));
    for (int i = 0; i < to; ++i)
        indices[size_t(i)] = std::min(int((start + unsigned(i) * step) >> 16), from - 1);
}
