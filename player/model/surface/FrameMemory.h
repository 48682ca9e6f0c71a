#pragma once

#include <QImage>
#include <QSize>

#include <functional>

// Where the surfaces' picture buffers come from: plain images, or the memory the
// program sets at its start, such as memory shared with the display server, which
// then shows a finished picture on a window without a copy in this process.
class FrameMemory {
public:
    // Makes a buffer of the size and format; what it makes must be usable as any
    // QImage of them.
    using Maker = std::function<QImage(const QSize&, QImage::Format)>;

    // Where the buffers come from from now on; none: plain images.
    static void setMaker(Maker maker);
    // A buffer of the size and format, its pixels not yet set. Any thread.
    static QImage make(const QSize& size, QImage::Format format);
};
