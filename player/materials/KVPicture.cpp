/*
 * Shows a still picture: start hands the file to a background load, and repeated calls of work
 * wait for it, draw the image once and finish on the next call. A failed load ends in fail
 * instead. The load is dropped as soon as its result is taken, and also on restart, stop and
 * destruction.
 */
#include "KVPicture.h"

#include "archive/ProjectFolder.h"
#include "PictureLoad.h"
#include "surface/DisplaySub.h"

#include <QFileInfo>
#include <QPainter>

KVPicture::~KVPicture()
{
    dropLoad();
}

void KVPicture::setFilePath(const QString& path)
{
    data().path = path.toStdString();
    image_ = QImage();
}

void KVPicture::dropLoad()
{
    if (!load_)
        return;
    // The load was given this object when it started, so it is detached before the pointer to it
    // is let go.
    load_->detach();
    load_.reset();
}

// The picture is read on a worker; work runs when the worker is done. A file that
// is not there or may not be read fails at once; one that turns out damaged fails
// as soon as its reader has found out.
int KVPicture::start()
{
    Material::start();
    drawCount_ = 0;
    image_ = QImage();
    dropLoad();
    const QFileInfo file(resolveMediaPath(QString::fromStdString(data().path)));
    if (!file.exists())
        return fail(QStringLiteral("%1: no such file").arg(file.filePath()));
    if (file.isDir() || !file.isReadable())
        return fail(QStringLiteral("%1: not a readable file").arg(file.filePath()));
    load_ = PictureLoad::start(file.filePath(), this);
    return 0;
}

int KVPicture::work()
{
    if (failed())
        return holdFailure();
    if (drawCount_ > 0) {
        finish();
        return 0;
    }
    QString error;
    if (load_) {
        if (!load_->isDone())
            return 0;
        // Image and error text are both taken before dropLoad, which resets load_.
        image_ = load_->takeImage();
        error = load_->errorString();
        dropLoad();
    }
    DisplaySub* target = surface();
    // Checked before the surface, so an unreadable picture fails even when there is nothing to
    // draw on.
    if (image_.isNull())
        return fail(QStringLiteral("%1: %2").arg(resolveMediaPath(QString::fromStdString(data().path)), error));
    if (!target) {
        finish();
        return 0;
    }
    drawFitted(target->beginDraw(), image_, data().imageFitMode);
    target->endDraw(true);
    ++drawCount_;
    return data().MidAnimationTime;
}

int KVPicture::playPeriodMs()
{
    return data().MidAnimationTime;
}

void KVPicture::stop()
{
    dropLoad();
    image_ = QImage();
    Material::stop();
}

void KVPicture::drawFitted(QImage& back, const QImage& picture, int fitMode)
{
    const int w = back.width();
    const int h = back.height();
    QPainter painter(&back);
    // Source mode writes the picture's transparent pixels over the surface instead of blending
    // them with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (fitMode) {
    case FitStretch:
        painter.drawImage(QRect(0, 0, w, h), picture);
        break;
    case FitOriginalSize:
        // Unscaled and cut to the surface: of a 1000x800 picture, a 640x480 surface shows the top
        // left 640x480.
        painter.drawImage(QPoint(0, 0), picture, QRect(0, 0, w, h));
        break;
    case FitHeight:
        // Takes the full width but only the first h rows: the same picture has its top 1000x480
        // squeezed into 640x480.
        painter.drawImage(QRect(0, 0, w, h), picture, QRect(0, 0, picture.width(), h));
        break;
    case FitWidth:
        painter.drawImage(QRect(0, 0, w, h), picture, QRect(0, 0, w, picture.height()));
        break;
    case Zoom:
        painter.drawImage(fitRectKeepRatio(QRect(0, 0, w, h), picture.rect()), picture);
        break;
    default:
        break;
    }
}

