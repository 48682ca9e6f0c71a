#pragma once

#include "records/SingleLineTxtData.h"
#include "text/TextLine.h"
#include "text/TextMaterial.h"

// The single-line text material (type 12): one line of text standing still in the
// middle of its window for its show time, or scrolling left, right, up or down for
// its number of passes. A text that cannot be drawn (no characters, no colours, an
// unknown motion) shows the black background for its show time and then finishes,
// so its window never waits for it.
class SimpleText : public TextMaterial<SimpleText, SingleLineTxtData> {
public:
    SimpleText();

    int start() override;
    void stop() override;

    const TextLine& line() const { return line_; }

private:
    ~SimpleText() override = default;
    bool drawStep(QImage& back) override;

    TextLine line_;
};
