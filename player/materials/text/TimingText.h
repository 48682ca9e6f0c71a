#pragma once

#include "playback/MaterialKind.h"
#include "records/TimingData.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>

// The timer material (type 26): a fixed text followed by the days, hours, minutes
// and seconds until its destination, or since it once that has passed, redrawn
// every 33 ms from the engine's clock on black, which the window shows through. It
// finishes after its play time (AnimationTime, in seconds).
class TimingText : public MaterialKind<TimingData> {
public:
    static constexpr int kStepMs = 33;

    TimingText() = default;

    int start() override;
    int work() override;
    void stop() override;
    bool hasTransparentBlack() const override { return true; }
    int serialize(ILedFile& archive, bool saving) override;
    int copyTo(Material* other) override;

    // Draws the timer for the calendar second `now` onto a black surface.
    void drawStep(QImage& surface, int64_t now) const;

private:
    ~TimingText() override = default;
    int64_t tickMs() const;

    QString fixedText_;
    QFont font_;
    std::optional<int64_t> destination_;
    int64_t startTick_ = 0;
    bool finished_ = false;
};
