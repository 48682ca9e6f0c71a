#pragma once

#include "playback/MaterialKind.h"
#include "records/ClockData.h"

class IExportOpenGLLib;

// A clock (type 15): the PixelForge renderer draws it into the window's surface,
// one frame at start and then every 200 ms, until the renderer reports that the
// record's play time (AnimationTime × Times) is over. The material owns one renderer
// object from construction to destruction; all its calls come from the engine's thread.
// A renderer that cannot be made, or gets no GL context, would never draw nor report
// the end, so the material then finishes at start.
class CClock : public MaterialKind<ClockData> {
public:
    CClock();

    int start() override;
    int work() override;
    void stop() override;
    bool hasTransparentBlack() const override { return true; }

    // The record as the renderer takes it: the area in front, the colours with red in
    // the low byte. The texts stay UTF-8, which is what the renderer reads.
    static ClockParam clockParam(const ClockData& record, int width, int height);

private:
    ~CClock() override;
    void renderFrame();

    bool finished_ = false;
    IExportOpenGLLib* renderer_;
};
