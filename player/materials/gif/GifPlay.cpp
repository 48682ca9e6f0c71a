#include "gif/GifPlay.h"

#include "archive/ProjectFolder.h"
#include "callgif.h"
#include "surface/DisplaySub.h"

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
    if (!target || decoder->load_gif(resolveMediaPath(QString::fromStdString(data().widgetdisplaypath))) != GIF_LOAD_SUCCESS) {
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
    DisplaySub* target = surface();
    lastFrameDelay_ = decoder_->play_one_frame(target->beginDraw(), frameIndex_, drawRect_);
    target->endDraw(true);
    if (++frameIndex_ > frameCount_) {
        frameIndex_ = 0;
        finish();
        return 0;
    }
    return lastFrameDelay_;
}

void GifPlay::stop()
{
    decoder_.reset();
    Material::stop();
}
