#pragma once

#include "RendererMaterial.h"
#include "records/SingleLineTxtData.h"

// Colourful text (type 33): the PixelForge renderer animates the record's text with
// its text effect and colour effect, one frame every 33 ms, and says when the effect
// has played its repeats. The record is the single-line text's.
class DynamicText : public RendererMaterial<SingleLineTxtData> {
public:
    static constexpr int kKind = 33;
    static constexpr int kFrameMs = 33;

    DynamicText();

    // The record as the renderer takes it, for a surface of width × height pixels.
    static TextEffectParam textEffectParam(const SingleLineTxtData& record, int width, int height);
    // The colour list of the record's colour mode, red in the low byte.
    static std::vector<std::uint32_t> colourList(const SingleLineTxtData& record);

private:
    ~DynamicText() override = default;
    void applyParams(IExportOpenGLLib& renderer, int width, int height) override;
};
