#pragma once

#include "playback/MaterialKind.h"
#include "records/SingleLineTxtData.h"
#include "text/TextLine.h"

#include <cstdint>

// The single-line text material (type 12): one line of text standing still in the
// middle of its window for its show time, or scrolling left, right, up or down for
// its number of passes, drawn every 33 ms on black, which the window shows through.
// A text that cannot be drawn (no characters, no colours, an unknown motion) shows
// the black background for its show time and then finishes, so its window never
// waits for it.
class SimpleText : public MaterialKind<SingleLineTxtData> {
public:
    static constexpr int kStepMs = 33;

    SimpleText();

    int start() override;
    int work() override;
    void stop() override;
    bool hasTransparentBlack() const override { return true; }
    int serialize(ILedFile& archive, bool saving) override;
    int copyTo(Material* other) override;

    const TextLine& line() const { return line_; }

private:
    ~SimpleText() override = default;
    int64_t tickMs() const;
    bool showTimeOver() const;

    TextLine line_;
    int64_t startTick_ = 0;
    bool finished_ = false;
};
