#include "gif/GifPlay.h"

#include "archive/ProjectFolder.h"
#include "callgif.h"
#include "surface/DisplaySub.h"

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
