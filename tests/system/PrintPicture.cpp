/*
 * Packs 32-bit frames into three bytes a pixel, hashes such pictures and unpacks them into images.
 * A picture carries no size, so toImage needs the print that fromFrame was given.
 */
#include "PrintPicture.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace PrintPicture {

QByteArray fromFrame(const unsigned char* pixels, int width, int height, int bytesPerLine, const QSize& print)
{
    // Zero bytes are black, so what the frame does not cover needs no filling later; a 320 by 160
    // print takes 153600 bytes.
    QByteArray picture(3 * print.width() * print.height(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(picture.data());
    const int rows = std::min(height, print.height());
    const int columns = std::min(width, print.width());
    for (int row = 0; row < rows; ++row) {
        const unsigned char* in = pixels + static_cast<size_t>(row) * static_cast<size_t>(bytesPerLine);
        unsigned char* line = out + static_cast<size_t>(row) * 3 * static_cast<size_t>(print.width());
        for (int x = 0; x < columns; ++x) {
            line[3 * x] = in[4 * x];
            line[3 * x + 1] = in[4 * x + 1];
            line[3 * x + 2] = in[4 * x + 2];
        }
    }
    return picture;
}

// Equal pictures give equal keys within one run; std::hash promises nothing across runs.
uint64_t key(const QByteArray& picture)
{
    return std::hash<std::string_view>()(std::string_view(picture.constData(), static_cast<size_t>(picture.size())));
}

QImage toImage(const QByteArray& picture, const QSize& print)
{
    QImage image(print, QImage::Format_RGB32);
    const auto* in = reinterpret_cast<const unsigned char*>(picture.constData());
    for (int row = 0; row < print.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // in runs on from row to row, as the picture has no padding.
        for (int x = 0; x < print.width(); ++x, in += 3)
            line[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

} // namespace PrintPicture
