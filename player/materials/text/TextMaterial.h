#pragma once

#include "IMessageEngine.h"
#include "playback/MaterialKind.h"
#include "surface/DisplaySub.h"

#include <QImage>

#include <cstdint>

// The common play of the text materials (Kind, with record D): every 33 ms the
// window's surface is cleared to black, which the window shows through, and the kind
// draws one step on it, until the kind says its play is over.
template <typename Kind, typename D>
class TextMaterial : public MaterialKind<D> {
public:
    static constexpr int kStepMs = 33;

    // Start time and reference as every material; the first step follows after 1 ms.
    int start() override
    {
        Material::start();
        startTick_ = tickMs();
        finished_ = false;
        return 1;
    }

    int work() override
    {
        if (finished_)
            return 0;
        DisplaySub* target = this->surface();
        if (!target) {
            this->finish();
            return 0;
        }
        QImage& back = target->beginDraw();
        back.fill(Qt::black);
        finished_ = drawStep(back);
        target->endDraw(true);
        if (finished_) {
            this->finish();
            return 0;
        }
        return kStepMs;
    }

    bool hasTransparentBlack() const override { return true; }
protected:
    TextMaterial() = default;
    // Draws one step on the black back buffer; true when play is over.
    virtual bool drawStep(QImage& back) = 0;
    // Milliseconds of the engine's tick since start.
    int64_t elapsedMs() const { return tickMs() - startTick_; }

private:
    int64_t tickMs() const { return clockOf(this->engine()).tickMs(); }

    int64_t startTick_ = 0;
    bool finished_ = false;
};
