/*
 * Turns the shared block's current frame into a picture of the print size, or lends its rows
 * directly to a sender. take() copies the visible rows into m_staged while the reader has the
 * block, then cuts and converts them into m_picture and blackens the rest. readRows() skips those
 * copies for 32-bit frames without adjustment and otherwise falls back to take(). Both pass
 * readyFor() first, which opens the block and drops one whose writer is gone.
 */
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

// Rounds up to whole bytes: 15 bits take 2 bytes, 24 take 3.
int bytesPerPixel(int bitsPixel)
{
    return (bitsPixel + 7) / 8;
}

} // namespace

FrameBlockPicture::FrameBlockPicture(std::string blockName) : m_reader(std::move(blockName)) {}

QImage FrameBlockPicture::take(int printWidth, int printHeight, const std::function<void(QImage&)>& adjust)
{
    if (!readyFor(printWidth, printHeight))
        return {};
    // Done before readFrame, so that allocating the picture does not happen while the writer is
    // kept waiting.
    preparePicture(printWidth, printHeight);
    QSize shown;
    const bool read = m_reader.readFrame(m_bitmap, kMutexWaitMs,
        [&](const ipc::FrameBitmap& frame, const ipc::FrameBlockReader::PixelReader& pixels) {
            shown = copyShown(frame, pixels);
        });
    if (!read || shown.isEmpty())
        return {};
    // 32-bit rows already have the picture's layout and need only cutting to width; the other
    // formats go through a conversion.
    if (m_bitmap.bitsPixel == 32)
        copyRows(m_staged.data(), m_bitmap.widthBytes, shown);
    else
        convertStaged(shown);
    // m_picture is reused, so pixels outside the frame would otherwise still show an earlier
    // picture.
    blackenBeyond(shown);
    if (adjust)
        adjust(m_picture);
    return m_picture;
}

bool FrameBlockPicture::readRows(int printWidth, int printHeight, const std::function<void(QImage&)>& adjust,
                                 const std::function<void(const PixelRows&)>& send)
{
    if (!readyFor(printWidth, printHeight))
        return false;
    bool sent = false;
    // An adjustment writes into the pixels, which must not happen in the shared block, so it goes
    // straight to the copying path.
    bool converted = adjust != nullptr;
    if (!converted) {
        m_reader.visitFrame(m_bitmap, kMutexWaitMs,
            [&](const ipc::FrameBitmap& frame, const unsigned char* pixels, const std::function<bool()>& whole) {
                // Only noted here; take() reads the block itself, so it runs after visitFrame has
                // returned.
                converted = frame.bitsPixel != 32;
                const QSize shown = shownOf(frame, QSize(printWidth, printHeight));
                if (converted || shown.isEmpty())
                    return;
                PixelRows rows;
                rows.width = printWidth;
                rows.height = printHeight;
                rows.pixels = pixels;
                rows.bytesPerLine = frame.widthBytes;
                rows.shown = shown;
                rows.whole = whole;
                send(rows);
                sent = true;
            });
    }
    // False here means a 32-bit frame was sent, could not be shown, or could not be visited;
    // copying it would not help.
    if (!converted)
        return sent;
    const QImage picture = take(printWidth, printHeight, adjust);
    if (picture.isNull())
        return false;
    send(PixelRows::of(picture));
    return true;
}

bool FrameBlockPicture::readyFor(int printWidth, int printHeight)
{
    // The size is checked first, so a useless size does not open the block.
    if (printWidth < 1 || printHeight < 1 || !ensureOpen())
        return false;
    if (writerGone()) {
        // Closing makes the next call open the block again, which is how a successor's block gets
        // picked up.
        m_reader.close();
        return false;
    }
    return true;
}

bool FrameBlockPicture::ensureOpen()
{
    return m_reader.isOpen() || m_reader.open();
}

bool FrameBlockPicture::writerGone() const
{
    return m_reader.state() == ipc::FrameBlockLayout::StateClosed || !m_reader.writerAlive() || !m_reader.isCurrent();
}

void FrameBlockPicture::preparePicture(int printWidth, int printHeight)
{
    if (m_picture.size() != QSize(printWidth, printHeight))
        m_picture = QImage(printWidth, printHeight, QImage::Format_RGB32);
    // Takes the picture back from a caller that kept the last one now, not under the mutex.
    m_picture.bits();
}

QSize FrameBlockPicture::copyShown(const ipc::FrameBitmap& frame, const ipc::FrameBlockReader::PixelReader& pixels)
{
    const QSize shown = shownOf(frame, m_picture.size());
    if (shown.isEmpty())
        return {};
    // Whole rows are staged, padding and cut-off pixels included, because one move needs them
    // contiguous: 100 rows of 3200 bytes take 320000.
    m_staged.resize(size_t(shown.height()) * size_t(frame.widthBytes));
    return pixels(0, m_staged.data(), m_staged.size()) ? shown : QSize();
}

QSize FrameBlockPicture::shownOf(const ipc::FrameBitmap& frame, QSize print)
{
    // A row must hold its pixels: 101 pixels of 24 bits need 303 bytes, so a row of 304 passes.
    // The product is 64-bit because the header's width may be large. A height below 1 needs no
    // test, as it makes the returned size empty.
    if (formatOf(frame.bitsPixel) == QImage::Format_Invalid || frame.width < 1
        || int64_t(frame.width) * bytesPerPixel(frame.bitsPixel) > frame.widthBytes)
        return {};
    return QSize(std::min(frame.width, print.width()), std::min(frame.height, print.height()));
}

// The view points into m_staged, which must not be resized until the conversion is done.
void FrameBlockPicture::convertStaged(QSize shown)
{
    // A view of the staged rows, cut at the shown width without copying.
    const QImage staged(m_staged.data(), shown.width(), shown.height(), m_bitmap.widthBytes,
        formatOf(m_bitmap.bitsPixel));
    const QImage converted = staged.convertToFormat(QImage::Format_RGB32);
    copyRows(converted.constBits(), converted.bytesPerLine(), shown);
}

void FrameBlockPicture::copyRows(const unsigned char* from, int bytesPerLine, QSize shown)
{
    const size_t rowBytes = size_t(shown.width()) * 4;
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(m_picture.scanLine(y), from + size_t(y) * size_t(bytesPerLine), rowBytes);
}

void FrameBlockPicture::blackenBeyond(QSize shown)
{
    for (int y = 0; y < m_picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
        // With a 320 x 240 frame in a 400 x 300 picture, rows 0 to 239 are filled from column 320
        // and rows 240 to 299 from column 0.
        std::fill(line + (y < shown.height() ? shown.width() : 0), line + m_picture.width(), qRgb(0, 0, 0));
    }
}
