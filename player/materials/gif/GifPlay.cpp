/*
 * Plays a GIF by having a callgif decoder draw one frame per work step. start loads the file into
 * a local decoder and hands it to decoder_ only when the load succeeded and a surface is there, so
 * work checks for a failed play before it touches the decoder. stop frees the decoder.
 */
#include "gif/GifPlay.h"

#include "archive/ProjectFolder.h"
#include "callgif.h"
#include "surface/DisplaySub.h"

#include <algorithm>

namespace {

QString loadFailure(GIF_LOAD_RETURN_VALUE loaded)
{
    switch (loaded) {
    case GIF_LOAD_NO_FILE:
        return QStringLiteral("no readable file");
    case GIF_LOAD_NOT_GIF:
        return QStringLiteral("not a GIF picture");
    default:
        return QStringLiteral("no frame can be read");
    }
}

} // namespace

GifPlay::GifPlay() = default;
GifPlay::~GifPlay() = default;

void GifPlay::setFilePath(const QString& path)
{
    data().widgetdisplaypath = path.toStdString();
}

int GifPlay::start()
{
    Material::start();
    decoder_.reset();
    lastFrameDelay_ = 0;
    frameIndex_ = 0;
    auto decoder = std::make_unique<callgif>();
    DisplaySub* target = surface();
    const QString path = resolveMediaPath(QString::fromStdString(data().widgetdisplaypath));
    const GIF_LOAD_RETURN_VALUE loaded = decoder->load_gif(path);
    if (loaded != GIF_LOAD_SUCCESS)
        return fail(QStringLiteral("%1: %2").arg(path, loadFailure(loaded)));
    // Checked after the load, so a bad file is reported as a failure even without a surface, while
    // a good one simply finishes.
    if (!target) {
        finish();
        return 0;
    }
    decoder_ = std::move(decoder);
    frameCount_ = decoder_->frameCount();
    drawRect_ = QRect(QPoint(0, 0), target->rect().size());
    return kFirstFrameDelayMs;
}

int GifPlay::work()
{
    if (failed())
        return holdFailure();
    DisplaySub* target = surface();
    lastFrameDelay_ = decoder_->play_one_frame(target->beginDraw(), frameIndex_, drawRect_);
    target->endDraw(true);
    // The count drops to the whole frames of a file cut short once the cut is read.
    frameCount_ = decoder_->frameCount();
    if (decoder_->cutShort())
        playFailed(QStringLiteral("%1: the file ends inside frame %2, the frames before it are played")
                       .arg(resolveMediaPath(QString::fromStdString(data().widgetdisplaypath)))
                       .arg(frameCount_ + 1));
    // With three frames, the fourth step draws index 3, raises it to 4 and finishes, as 4 > 3. If
    // the third frame is cut, the count drops to 2 in the third step, the index becomes 3 and the
    // play ends there.
    if (++frameIndex_ > frameCount_) {
        frameIndex_ = 0;
        finish();
        return 0;
    }
    // A GIF of one frame is a still picture: it stays as long as a picture does.
    if (frameCount_ == 1)
        return std::max(data().MidAnimationTime, lastFrameDelay_);
    return lastFrameDelay_;
}

void GifPlay::stop()
{
    decoder_.reset();
    Material::stop();
}
