#pragma once

#include "playback/MaterialKind.h"
#include "records/GifData.h"

#include <QRect>
#include <QString>

#include <memory>

class callgif;

// An animated GIF played once through in its window, one frame per work step.
// The decoder's answer for a frame sets the delay to the next step. Frame indexes
// 0 to the frame count are drawn, both included (the decoder repeats the last frame
// for the count), and the call after the last one finishes. A GIF of one frame is a
// still picture and stays for the record's MidAnimationTime, as a picture does (at
// least its frame's delay). Each start loads the file again; a file the decoder
// cannot load, its first frame cut short included, fails the play (Material::fail).
// A file cut short in a later frame plays the whole frames before the cut, and the
// play is logged as a failure, said once (Material::playFailed).
class GifPlay : public MaterialKind<GifData> {
public:
    static constexpr int kFirstFrameDelayMs = 1;

    GifPlay();

    void setFilePath(const QString& path);

    int start() override;
    int work() override;
    void stop() override;

private:
    ~GifPlay() override;

    std::unique_ptr<callgif> decoder_;
    unsigned frameCount_ = 0;
    unsigned frameIndex_ = 0;
    int lastFrameDelay_ = 0;
    QRect drawRect_;
};
