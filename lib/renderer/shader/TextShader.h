#pragma once

#include <array>

struct TextSettings;

// The text program as the colourful text uses it: the inputs it looks up each frame,
// the per-frame uniforms of the effect, and the matrices handed over for every glyph.
// Which mode and pass an effect takes is answered by pure functions, so it can be
// checked without a GL; the rest needs the context current and the program in use.
class TextShader {
public:
    enum Input {
        ModelProjectMatrix, ModelViewMatrix, InMode, InTime, InCenter, InFontHeight, InWinRate,
        ColorMap, NormalMatrix, MV, MVP, LightPosition, EyePosition, Ambient, Diffuse, Specular,
        InPosition, InColor, VTexCoords, InputCount
    };
    enum class LitView { None, Flat, Perspective };
    static constexpr int kNoSecondPass = -1;
    static constexpr int kFlagMode = 8;

    // The first pass of an effect drawn through the render target.
    static bool drawsIntoRenderTarget(const TextSettings& settings);
    // The mode of the glyph pass.
    static int glyphMode(const TextSettings& settings);
    // The mode of the pass that puts the render target on the screen (kFlagMode: the
    // flag mesh), or kNoSecondPass.
    static int secondPassMode(const TextSettings& settings);
    static LitView litView(const TextSettings& settings);
    // The vertical centre handed to split, searchlight and magnifier: the middle of the
    // line, cut toward zero to hundredths.
    static float centre(float lineTop, float lineHeight);

    TextShader() { locations_.fill(-1); }

    void setProgram(unsigned program) { program_ = program; }
    unsigned program() const { return program_; }

    void lookupShaderInputs();
    int location(Input input) const { return locations_[input]; }
    void setEffectUniforms(const TextSettings& settings, float phase, float lineHeight);
    void setMode(int mode);
    void setShaderMatrices(const TextSettings& settings);

private:
    unsigned program_ = 0;
    std::array<int, InputCount> locations_;  // -1 while not looked up
};
