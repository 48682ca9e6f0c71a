/*
 * Builds text records for a small area, starts a renderer on them, draws frames and reduces a
 * frame to the centre of its lit pixels. Tests change the record between textRecord and startText,
 * then compare centres or single pixels.
 */
#pragma once

// Colourful text drawn for real by a renderer object, and what its frames show.
#include "RendererFixture.h"

#include <gtest/gtest.h>

#include <QPointF>

constexpr int kTextWidth = 512;
constexpr int kTextHeight = 128;
inline const QString kBlock = QStringLiteral("\u2588");  // fills its whole cell

inline TextEffectParam textRecord(const QString& text, int effect, int variant = 402)
{
    TextEffectParam p;
    p.text = text;
    p.fontFace = QStringLiteral("DejaVu Sans");
    p.fontSize = 64;
    p.colours = {0xFFFFFF};
    p.effect = effect;
    p.variant = variant;
    p.speed = 10;
    p.continuous = false;
    p.topOffset = 32;
    p.pauseMs = 100000;
    p.width = kTextWidth;
    p.height = kTextHeight;
    return p;
}

inline RendererPtr startText(const TextEffectParam& param)
{
    RendererPtr renderer = makeRenderer();
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kTextKind);
    renderer->SetTextEffectParam(param);
    // The area comes from the record, so the surface and the text layout agree on the size.
    renderer->Start(0, 0, param.width, param.height);
    EXPECT_TRUE(renderer->HasGLContext());
    return renderer;
}

inline void renderFrames(OPENGLLIB_UTIL& renderer, int frames)
{
    for (int i = 0; i < frames; ++i)
        renderer.RenderFrame();
}

// The centre of the frame's lit pixels; (-1, -1) when there are none.
inline QPointF inkCentroid(const QImage& frame)
{
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Grey levels up to 40 are left out, and the rest count equally however bright.
            if (qGray(frame.pixel(x, y)) > 40) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    return count ? QPointF(sumX / count, sumY / count) : QPointF(-1, -1);
}
