#include "callgif.h"

#include <QFileInfo>
#include <QPainter>

callgif::~callgif() = default;

GIF_LOAD_RETURN_VALUE callgif::load_gif(const QString& path)
{
    frameCount_ = 0;
    path_ = path;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return GIF_LOAD_NO_FILE;
    if (!restart() || reader_->format() != "gif")
        return GIF_LOAD_NOT_GIF;
    const int count = reader_->imageCount();
    if (count <= 0 || !decodeUpTo(0))
        return GIF_LOAD_NO_FRAMES;
    frameCount_ = unsigned(count);
    return GIF_LOAD_SUCCESS;
}

bool callgif::restart()
{
    reader_ = std::make_unique<QImageReader>(path_, "gif");
    decoded_ = -1;
    return reader_->canRead();
}

// Reads on to the frame; a file that ends early keeps the last frame it gave.
bool callgif::decodeUpTo(unsigned index)
{
    if (decoded_ > int(index) && !restart())
        return false;
    while (decoded_ < int(index)) {
        QImage next;
        if (!reader_->read(&next))
            return decoded_ >= 0;
        frame_ = next;
        const int delay = reader_->nextImageDelay();
        delay_ = delay > 0 ? delay : kDefaultDelayMs;
        ++decoded_;
    }
    return true;
}

int callgif::play_one_frame(QImage& dc, unsigned index, QRect rect)
{
    if (frameCount_ == 0)
        return 0;
    decodeUpTo(std::min(index, frameCount_ - 1));
    QPainter painter(&dc);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, frame_);
    return delay_;
}
