#pragma once

#include "records/TimingData.h"
#include "text/TextMaterial.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>

// The timer material (type 26): a fixed text followed by the days, hours, minutes
// and seconds until its destination, or since it once that has passed, redrawn from
// the engine's clock at every step. It finishes after its play time (AnimationTime,
// in seconds).
class TimingText : public TextMaterial<TimingText, TimingData> {
public:
    TimingText() = default;

    int start() override;
    void stop() override;

private:
    ~TimingText() override = default;
    bool drawStep(QImage& back) override;

    QString fixedText_;
    QFont font_;
    std::optional<int64_t> destination_;
};
