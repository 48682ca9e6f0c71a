#pragma once

#include "RendererMaterial.h"
#include "records/ClockData.h"

// A clock (type 15): the PixelForge renderer draws it every 200 ms until the
// record's play time (AnimationTime × Times) is over.
class CClock : public RendererMaterial<ClockData> {
public:
    static constexpr int kKind = 15;
    static constexpr int kFrameMs = 200;

    CClock();

    // The record as the renderer takes it: the area in front, the colours with red in
    // the low byte. The texts stay UTF-8, which is what the renderer reads.
    static ClockParam clockParam(const ClockData& record, int width, int height);

private:
    ~CClock() override = default;
    void applyParams(IExportOpenGLLib& renderer, int width, int height) override;
};
