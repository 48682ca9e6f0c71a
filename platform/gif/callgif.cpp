#include "callgif.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace {

// Qt's GIF reader hands out a frame that the file's end cuts short as if it were
// whole, once its device says it is at its end; a device that never says so makes
// it hand out whole frames only.
class WholeFramesFile : public QFile {
public:
    using QFile::QFile;
    bool atEnd() const override { return false; }
};

} // namespace

callgif::~callgif() = default;

GIF_LOAD_RETURN_VALUE callgif::load_gif(const QString& path)
{
    frameCount_ = 0;
    cutShort_ = false;
    path_ = path;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return GIF_LOAD_NO_FILE;
    if (!restart() || reader_->format() != "gif")
        return GIF_LOAD_NOT_GIF;
    const int count = reader_->imageCount();
    frameCount_ = unsigned(std::max(count, 0));
    if (count <= 0 || !decodeUpTo(0)) {
        frameCount_ = 0;
        return GIF_LOAD_NO_FRAMES;
    }
    return GIF_LOAD_SUCCESS;
}

bool callgif::restart()
{
    reader_.reset();
    decoded_ = -1;
    auto file = std::make_unique<WholeFramesFile>(path_);
    if (!file->open(QIODevice::ReadOnly)) {
        file_.reset();
        return false;
    }
    file_ = std::move(file);
    reader_ = std::make_unique<QImageReader>(file_.get(), "gif");
    return reader_->canRead();
}

// Reads on to the frame; a file that ends early keeps the last whole frame it gave,
// and its frame count becomes the number of its whole frames.
bool callgif::decodeUpTo(unsigned index)
{
    if (decoded_ > int(index) && !restart())
        return false;
    while (decoded_ < int(index)) {
        QImage next;
        if (!reader_->read(&next)) {
            if (decoded_ >= 0 && unsigned(decoded_ + 1) < frameCount_) {
                frameCount_ = unsigned(decoded_ + 1);
                cutShort_ = true;
            }
            return decoded_ >= 0;
        }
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
