#pragma once

#include "records/FlashData.h"
#include "playback/MaterialKind.h"

#include <QString>

#include <memory>

class FlashWorker;

// A Flash movie (".swf") played once through in its window. The host library's
// instance lives on a worker thread of the material's own (FlashWorker); work asks
// it for one frame per call, paced by the movie's frame interval, and holds the
// surface lock while the worker draws, so the window never shows a half-drawn frame.
//
// Time limits, on the engine's clock: the instance must be there within 15 s of
// start, a frame within 3 s of its request (else the surface keeps its picture),
// and stop waits up to 6 s for the worker before it goes on closing without it.
class VideoFlash : public MaterialKind<FlashData> {
public:
    VideoFlash() = default;

    void setFilePath(const QString& path);

    int start() override;
    int work() override;
    void stop() override;

private:
    ~VideoFlash() override;
    int failStart(const QString& reason);
    void endWorker(int timeoutMs);

    std::shared_ptr<FlashWorker> worker_;
};
