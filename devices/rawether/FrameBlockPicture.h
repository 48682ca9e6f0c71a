#pragma once

#include "FrameBlockReader.h"
#include "PixelRows.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

// Pictures of the print size from the player's shared frame block, one per call.
// The block is opened on the first call and kept open until its writer marks it
// closed or is gone, or until close(); a later call opens the block again. Under
// the block's mutex only the rows of the frame that show are copied, in one move;
// they are cut to the picture and converted after the mutex is released. So the
// writer waits as little as possible. Size and pixel format come from the block's
// own header. A mutex that stays held (a hung writer) costs one empty picture,
// never a hang, and so does a block cut short while it is copied.
// The picture's memory is kept from call to call. Not thread-safe: one thread
// takes the pictures.
class FrameBlockPicture {
public:
    static constexpr int kMutexWaitMs = 20;

    explicit FrameBlockPicture(std::string blockName);

    // The top-left printWidth x printHeight of the current frame, black where the
    // frame ends, 32-bit RGB; a null picture when no frame could be read. adjust,
    // when given, changes the picture in place before it is handed out, while it is
    // not shared yet, so it costs no copy.
    QImage take(int printWidth, int printHeight, const std::function<void(QImage&)>& adjust = nullptr);
    // The same picture, handed to send while it holds still, for a sender that
    // reads it once, as it sends it: a frame of 32-bit pixels is read from where it
    // lies in the block, under the block's mutex for as long as send runs; any
    // other frame, or one adjust changes, is the picture take() makes. False,
    // without calling send, where take() would give a null picture. A block cut
    // short while send runs turns the rows' whole() false.
    bool readRows(int printWidth, int printHeight, const std::function<void(QImage&)>& adjust,
                  const std::function<void(const PixelRows&)>& send);
    void close() { m_reader.close(); }
    bool isOpen() const { return m_reader.isOpen(); }

private:
    // The block is open and its writer still there, for a picture of that size.
    bool readyFor(int printWidth, int printHeight);
    bool ensureOpen();
    // The block has no writer any more: closed by it, or left behind by one that
    // died, perhaps with a successor writing a new block under its name.
    bool writerGone() const;
    void preparePicture(int printWidth, int printHeight);
    // Under the mutex: copies the rows of the frame that show; the size that
    // shows, empty when the frame cannot be shown or was not copied whole.
    QSize copyShown(const ipc::FrameBitmap& frame, const ipc::FrameBlockReader::PixelReader& pixels);
    // The size of the part of frame that shows in a picture of size print; empty
    // when the frame cannot be shown.
    static QSize shownOf(const ipc::FrameBitmap& frame, QSize print);
    void convertStaged(QSize shown);
    void copyRows(const unsigned char* from, int bytesPerLine, QSize shown);
    void blackenBeyond(QSize shown);

    ipc::FrameBlockReader m_reader;
    ipc::FrameBitmap m_bitmap;
    std::vector<unsigned char> m_staged; // the rows that show, before they are cut and converted
    QImage m_picture;
};
