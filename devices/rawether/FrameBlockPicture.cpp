#include "FrameBlockPicture.h"

#include <algorithm>
#include <cstring>

namespace {

// The pixel formats a frame may come in, as its bits per pixel say.
QImage::Format formatOf(int bitsPixel)
{
    switch (bitsPixel) {
    case 15:
        return QImage::Format_RGB555;
    case 16:
        return QImage::Format_RGB16;
    case 24:
        return QImage::Format_BGR888;
    case 32:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}

int bytesPerPixel(int bitsPixel)
{
    return (bitsPixel + 7) / 8;
}

} // namespace

FrameBlockPicture::FrameBlockPicture(std::string blockName) : m_reader(std::move(blockName)) {}

QImage FrameBlockPicture::take(int printWidth, int printHeight)
{
    if (printWidth < 1 || printHeight < 1 || !ensureOpen())
        return {};
    if (writerGone()) {
        m_reader.close();
        return {};
    }
    if (!m_reader.readFrame(m_bitmap, m_pixels, kMutexWaitMs, printHeight))
        return {};
    return toPicture(printWidth, printHeight);
}

bool FrameBlockPicture::ensureOpen()
{
    return m_reader.isOpen() || m_reader.open();
}

bool FrameBlockPicture::writerGone() const
{
    return m_reader.state() == ipc::FrameBlockLayout::StateClosed || !m_reader.writerAlive();
}

QImage FrameBlockPicture::toPicture(int printWidth, int printHeight) const
{
    const QImage::Format format = formatOf(m_bitmap.bitsPixel);
    const int width = m_bitmap.width;
    if (format == QImage::Format_Invalid || width < 1
        || int64_t(width) * bytesPerPixel(m_bitmap.bitsPixel) > m_bitmap.widthBytes)
        return {};
    const int shownWidth = std::min(width, printWidth);
    const int shownHeight = int(m_pixels.size() / size_t(m_bitmap.widthBytes));
    // A view of the copied rows, cut at the print width without copying.
    QImage shown(m_pixels.data(), shownWidth, shownHeight, m_bitmap.widthBytes, format);
    if (format != QImage::Format_RGB32)
        shown = shown.convertToFormat(QImage::Format_RGB32);

    QImage picture(printWidth, printHeight, QImage::Format_RGB32);
    if (shownWidth < printWidth || shownHeight < printHeight)
        picture.fill(Qt::black);
    const size_t rowBytes = size_t(shownWidth) * 4;
    for (int y = 0; y < shownHeight; ++y)
        std::memcpy(picture.scanLine(y), shown.constScanLine(y), rowBytes);
    return picture;
}
