#pragma once

#include "IExportOpenGLLib.h"
#include "PixelForgeLibrary.h"
#include "playback/MaterialKind.h"
#include "surface/DisplaySub.h"
#include "transitions/PixelOps.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstring>

// 0xRRGGBB to red in the low byte, as the renderer takes colours: the lowest and the
// third byte change places.
inline int toRendererColour(int rgb)
{
    return (rgb & ~0xFFFFFF) | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// Whether a kind's frames often repeat the last one (a clock between two of its
// seconds). Telling a repeated frame costs a compare per frame and a copy of each new
// one, which pays only where frames repeat.
enum class FrameRepeats { Seldom, Often };

// A material (record D) that a PixelForge renderer draws into the window's surface:
// the kind's record goes to the renderer at start, one frame is drawn then and one
// every frame period after, until the renderer reports the end. The material owns
// one renderer object from construction to destruction; all its calls come from the
// engine's thread. A renderer that cannot be made or gets no GL context, or a surface
// without area, would never draw nor report the end, so the play then fails at start
// (Material::fail): the window shows nothing for a while and moves on.
template <typename D>
class RendererMaterial : public MaterialKind<D> {
public:
    int start() override
    {
        Material::start();
        finished_ = false;
        // The surface starts again from whatever it shows: the first frame is new.
        lastFrame_ = QImage();
        DisplaySub* target = this->surface();
        if (!target) {
            this->finish();
            return 0;
        }
        if (!renderer_)
            return this->fail(QStringLiteral("no renderer can be made"));
        const QRect area = target->rect();
        renderer_->SetTargetDC(&target->beginDrawFront(), area.width(), area.height());
        target->endDrawFront(true);
        renderer_->SetMaterialKind(kind_);
        applyParams(*renderer_, area.width(), area.height());
        if (area.width() <= 0 || area.height() <= 0)
            return this->fail(QStringLiteral("its window has no area to draw in"));
        renderer_->Start(area.left(), area.top(), area.width(), area.height());
        // Start answers 0 whatever happened; without a context no frame and no end would come.
        if (!renderer_->HasGLContext())
            return this->fail(QStringLiteral("the renderer has no OpenGL context"));
        renderFrame();
        return 1;
    }

    int work() override
    {
        if (this->failed())
            return this->holdFailure();
        if (finished_)
            return 0;
        renderFrame();
        finished_ = renderer_->GetPlayState();
        if (finished_) {
            this->finish();
            return 0;
        }
        return frameMs_;
    }

    void stop() override
    {
        if (renderer_)
            renderer_->Stop();
        Material::stop();
    }

    bool hasTransparentBlack() const override { return true; }

protected:
    // The renderer's material kind and the milliseconds between frames.
    RendererMaterial(int kind, int frameMs, FrameRepeats repeats = FrameRepeats::Seldom)
        : RendererMaterial(kind, frameMs, PixelForgeLibrary::create(), repeats)
    {
    }
    // The same with a renderer of the caller's, given back with PixelForgeLibrary::destroy.
    RendererMaterial(int kind, int frameMs, IExportOpenGLLib* renderer, FrameRepeats repeats = FrameRepeats::Seldom)
        : renderer_(renderer), kind_(kind), frameMs_(frameMs), repeats_(repeats)
    {
    }
    ~RendererMaterial() override { PixelForgeLibrary::destroy(renderer_); }

    // Hands the kind's record to the renderer for an area of width × height pixels.
    virtual void applyParams(IExportOpenGLLib& renderer, int width, int height) = 0;

private:
    // The renderer draws the whole picture in place; a frame it fails to draw
    // leaves the last picture, which is shown again. Where frames often repeat, one
    // the same as the last is no new picture: the screen and the output then need
    // not draw, send or paint that part again.
    void renderFrame()
    {
        DisplaySub* target = this->surface();
        if (!target)
            return;
        const QImage& picture = target->beginDrawFront();
        renderer_->RenderFrame();
        target->endDrawFront(repeats_ == FrameRepeats::Seldom || target->isBlank() || isNewFrame(picture));
    }

    // Keeps a copy of a picture that differs from the last one kept.
    bool isNewFrame(const QImage& picture)
    {
        const bool same = lastFrame_.size() == picture.size() && lastFrame_.format() == picture.format()
            && lastFrame_.bytesPerLine() == picture.bytesPerLine()
            && std::memcmp(lastFrame_.constBits(), picture.constBits(), size_t(picture.sizeInBytes())) == 0;
        if (same)
            return false;
        if (lastFrame_.size() != picture.size() || lastFrame_.format() != picture.format())
            lastFrame_ = QImage(picture.size(), picture.format());
        PixelOps::copyBlock(lastFrame_, QPoint(0, 0), picture, picture.rect());
        return true;
    }

    IExportOpenGLLib* renderer_;
    const int kind_;
    const int frameMs_;
    const FrameRepeats repeats_;
    bool finished_ = false;
    // The last new frame drawn, to tell a repeated one.
    QImage lastFrame_;
};
