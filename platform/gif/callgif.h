#pragma once

#include <QImage>
#include <QIODevice>
#include <QImageReader>
#include <QRect>
#include <QString>

#include <memory>

// What load_gif answers; only GIF_LOAD_SUCCESS means the file can be played.
enum GIF_LOAD_RETURN_VALUE {
    GIF_LOAD_NO_FILE = 1,
    GIF_LOAD_NOT_GIF = 2,
    GIF_LOAD_NO_FRAMES = 3,
    GIF_LOAD_SUCCESS = 4,
};

// An animated GIF decoder that draws one frame at a time, over Qt's GIF reader,
// which already composes each frame over the ones before it by their disposal.
//
// Frames are decoded in order as they are asked for, so a long animation never sits
// in memory whole; asking for an earlier frame reads the file again from its start.
// An index at or past the frame count draws the last frame again. Only whole frames
// are drawn: a file whose first frame is cut short does not load, and one cut in a
// later frame plays the frames before it, the frame count dropping to theirs once
// the cut is read (cutShort then says so). A frame whose
// stored delay is 0 (common in GIF files) is shown for the usual 100 ms, so a caller
// that takes the delay as the time to the next frame always gets a next frame.
//
// Not thread-safe: one thread loads and plays.
class callgif {
public:
    static constexpr int kDefaultDelayMs = 100;

    callgif() = default;
    ~callgif();
    callgif(const callgif&) = delete;
    callgif& operator=(const callgif&) = delete;

    GIF_LOAD_RETURN_VALUE load_gif(const QString& path);
    // The number of frames, valid after a successful load; it drops to the number of
    // whole frames when a frame is found cut short.
    unsigned frameCount() const { return frameCount_; }
    // A frame was found cut short, so the file holds fewer frames than it announced.
    bool cutShort() const { return cutShort_; }
    // Draws the frame, scaled to the rectangle, into the picture; returns how many
    // milliseconds it should stay (0 when nothing is loaded).
    int play_one_frame(QImage& dc, unsigned index, QRect rect);

private:
    bool decodeUpTo(unsigned index);
    bool restart();

    QString path_;
    std::unique_ptr<QIODevice> file_; // the reader's device, which outlives it
    std::unique_ptr<QImageReader> reader_;
    unsigned frameCount_ = 0;
    bool cutShort_ = false;
    int decoded_ = -1; // index of the frame held in frame_, -1 before the first
    QImage frame_;
    int delay_ = 0;
};
