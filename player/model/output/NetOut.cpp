/*
 * Publishes frames in the shared block, along two paths. VideoOut::work calls writeFrom, which
 * passes the surface's picture to the writer with no queue between and, given a maker, names only
 * the rows changed since the last one published. work and kick instead drain the queue given to
 * open. Both drop what comes while the block is closed.
 */
#include "output/NetOut.h"

#include "output/FrameQueue.h"
#include "output/IFrameMaker.h"
#include "surface/DisplaySub.h"

#include <algorithm>

namespace {

ipc::FrameBitmap bitmapOf(const FrameRecord& frame)
{
    ipc::FrameBitmap bitmap;
    bitmap.type = frame.type;
    bitmap.width = frame.width;
    bitmap.height = frame.height;
    bitmap.widthBytes = frame.bytesPerLine;
    bitmap.planes = frame.planes;
    bitmap.bitsPixel = frame.bitsPerPixel;
    return bitmap;
}

// The description a grabbed record of the picture would carry.
ipc::FrameBitmap bitmapOf(const QImage& picture)
{
    ipc::FrameBitmap bitmap;
    bitmap.width = picture.width();
    bitmap.height = picture.height();
    bitmap.widthBytes = FrameRecord::bytesPerLineFor(picture.width(), DisplaySub::kBitsPerPixel);
    bitmap.bitsPixel = DisplaySub::kBitsPerPixel;
    return bitmap;
}

// The rows a region touches, each band once, top to bottom.
ipc::FrameBlockWriter::Rows rowsOf(const QRegion& region)
{
    ipc::FrameBlockWriter::Rows rows;
    for (const QRect& rect : region) {
        // QRegion yields its rectangles ordered by top edge, so comparing with the last band is
        // enough. Rows 0 to 9 are {0, 10}; a rectangle with top 10 and bottom 14 touches them, so
        // end is 15 and the band becomes {0, 15}.
        if (!rows.empty() && rows.back().first + rows.back().second >= rect.top()) {
            const int32_t end = std::max(rows.back().first + rows.back().second, rect.bottom() + 1);
            rows.back().second = end - rows.back().first;
        } else {
            rows.emplace_back(rect.top(), rect.height());
        }
    }
    return rows;
}

} // namespace

NetOut::~NetOut()
{
    close();
}

int NetOut::open(IMessageEngine*, FrameQueue* queue, const QString& name, int64_t frameBytes)
{
    queue_ = queue;
    const std::string blockName = name.toStdString();
    // The writer is tied to its block name, so another name needs a new one; for the same name it
    // is kept and opened again.
    if (!writer_ || writer_->name() != blockName) {
        close();
        writer_ = std::make_unique<ipc::FrameBlockWriter>(blockName);
    }
    if (frameBytes <= 0 || !writer_->open(static_cast<size_t>(frameBytes)))
        return -1;
    return 0;
}

int NetOut::work()
{
    if (!queue_)
        return 0;
    while (FrameRecord* frame = queue_->takeReady()) {
        // A frame that does not fit the block is refused by the writer, never copied past it.
        if (isOpen())
            writer_->publish(bitmapOf(*frame), frame->pixels(), static_cast<size_t>(frame->imageSize()));
        // Given back even when nothing was published, so the queue still empties while the block
        // is closed.
        queue_->putFree(frame);
    }
    return 0;
}

bool NetOut::writeFrom(DisplaySub& surface, const IFrameMaker* maker)
{
    surface.readFrame([this, maker](const QImage& picture) {
        if (!isOpen())
            return;
        const QRegion changed = maker ? maker->changedSince(published_, picture) : QRegion(picture.rect());
        const bool published =
            writer_->publishRows(bitmapOf(picture), picture.constBits(), size_t(picture.sizeInBytes()), rowsOf(changed));
        // After a failure the key is 0, which names no published picture, so the maker should
        // report the whole picture as changed next time.
        published_ = published ? picture.cacheKey() : 0;
    });
    // True even when nothing was published: false would make VideoOut::work grab the frame through
    // the queue.
    return true;
}

void NetOut::setInterval(int ms)
{
    if (writer_)
        writer_->setInterval(ms);
}

int NetOut::interval() const
{
    return writer_ ? writer_->interval() : 0;
}

QString NetOut::errorString() const
{
    return writer_ ? QString::fromStdString(writer_->errorString()) : QString();
}

void NetOut::close()
{
    // Once the block is closed, a later close, such as the destructor's, leaves the queue alone;
    // its owner may have destroyed it by then.
    if (queue_ && isOpen())
        queue_->clear();
    if (writer_)
        writer_->close();
}
