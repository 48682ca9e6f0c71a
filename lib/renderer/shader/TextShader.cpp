/*
 * Translates the text settings into the modes, uniforms and matrices of the text program. The
 * static functions decide from effect and style which passes run and how a glyph is lit. On the GL
 * side, lookupShaderInputs fills the location table first; setEffectUniforms then sets the values
 * of the frame, and setShaderMatrices follows the current fixed-pipeline matrices for each glyph.
 * Inputs the program lacks stay at -1, which GL ignores for uniforms.
 */
#include "TextShader.h"

#include "MathConstants.h"
#include "ShaderProgram.h"
#include "TextSettings.h"

#include <GL/glew.h>

#include <QMatrix4x4>

#include <cmath>

namespace {

// Same order as the Input enum, which indexes this table: uniforms come first, attributes start at
// InPosition. A new name needs its enum entry at the same place.
constexpr const char* kInputNames[TextShader::InputCount] = {
    "modelProjectMatrix", "modelViewMatrix", "inMode", "inTime", "inCenter", "inFontHeight", "inWinRate",
    "colorMap", "NormalMatrix", "MV", "MVP", "LightPosition", "EyePosition", "ambient", "diffuse", "specular",
    "inPosition", "inColor", "vTexCoords"};

bool oneOf(int effect, std::initializer_list<int> effects)
{
    for (int e : effects) {
        if (effect == e)
            return true;
    }
    return false;
}

bool effectZeroStyle(const TextSettings& s, int style)
{
    return s.effect == 0 && s.textStyle == style;
}

void uniformMatrix(int location, const QMatrix4x4& matrix)
{
    if (location >= 0)
        glUniformMatrix4fv(location, 1, GL_FALSE, matrix.constData());
}

}  // namespace

// These effects must be the ones for which secondPassMode gives a mode, or the texture would be
// filled and not shown.
bool TextShader::drawsIntoRenderTarget(const TextSettings& s)
{
    return oneOf(s.effect, {14, 17, 34, 35, 36}) || effectZeroStyle(s, 2);
}

int TextShader::glyphMode(const TextSettings& s)
{
    // Glyphs go plain into the texture; the effect's own mode belongs to the second pass. Effect
    // 14, for example, has glyph mode 0 and second mode 5.
    if (drawsIntoRenderTarget(s))
        return 0;
    switch (s.effect) {
    case 10: return 1;
    case 11: return 2;
    case 12: return 3;
    case 13: return 4;
    case 15: return 6;
    case 16: return 7;
    case 30: return 10;
    case 31: return 11;
    default: break;
    }
    if (oneOf(s.effect, {3, 4, 5, 18, 19, 20, 28, 29, 37, 38, 39}) || effectZeroStyle(s, 3))
        return 6;
    return 0;
}

int TextShader::secondPassMode(const TextSettings& s)
{
    switch (s.effect) {
    case 14: return 5;
    case 17: return kFlagMode;
    case 34: return 12;
    case 35: return 13;
    case 36: return 14;
    default: break;
    }
    return effectZeroStyle(s, 2) ? 9 : kNoSecondPass;
}

// Matches the effects with glyph mode 6 or 7, whose vertices are placed by MVP. An effect given
// one of those modes needs a view here too, or MVP is not loaded for it.
TextShader::LitView TextShader::litView(const TextSettings& s)
{
    if (oneOf(s.effect, {20, 28, 29}))
        return LitView::Perspective;
    if (oneOf(s.effect, {3, 4, 5, 15, 16, 18, 19, 37, 38, 39}) || effectZeroStyle(s, 3))
        return LitView::Flat;
    return LitView::None;
}

float TextShader::centre(float lineTop, float lineHeight)
{
    // A top of 0.5 and a height of 0.25 give 0.375, cut to 0.37.
    return std::trunc((lineTop - lineHeight * 0.5f) * 100) / 100;
}

void TextShader::lookupShaderInputs()
{
    // Cleared first, so no location of an earlier program survives when there is none now.
    locations_.fill(-1);
    if (!program_)
        return;
    for (int i = 0; i < InputCount; ++i) {
        locations_[i] = i < InPosition ? glGetUniformLocation(program_, kInputNames[i])
                                       : glGetAttribLocation(program_, kInputNames[i]);
    }
}

void TextShader::setMode(int mode)
{
    glUniform1i(locations_[InMode], mode);
}

void TextShader::setEffectUniforms(const TextSettings& s, float phase, float lineHeight)
{
    glUniform1f(locations_[InTime], phase);
    glUniform1f(locations_[InFontHeight], lineHeight);
    // An area of 400 by 200 gives 2; a height of zero falls back to 1 instead of dividing.
    glUniform1f(locations_[InWinRate],
                s.areaHeight > 0 ? static_cast<float>(s.areaWidth) / static_cast<float>(s.areaHeight) : 1.0f);
    glUniform3f(locations_[LightPosition], -999, 999, 0);
    glUniform3f(locations_[EyePosition], 0, 0, 999);
    for (Input colour : {Ambient, Diffuse, Specular})
        glUniform4f(locations_[colour], 1, 1, 1, 1);
    setMode(glyphMode(s));
    if (oneOf(s.effect, {10, 30, 31}))
        glUniform1f(locations_[InCenter], centre(s.lineTop, lineHeight));
    if (drawsIntoRenderTarget(s))
        glUniform1i(locations_[ColorMap], 0);
    // Overrides the fixed light set above, so it has to come later. A phase of 0.25 puts the light
    // at about (0, 999, 0).
    if (s.effect == 15) {
        // The light circles the text once per phase.
        glUniform3f(locations_[LightPosition], 999 * std::cos(kTwoPi * phase), 999 * std::sin(kTwoPi * phase), 0);
    }
}

void TextShader::setShaderMatrices(const TextSettings& s)
{
    ShaderProgram::loadCurrentMatrices(locations_[ModelProjectMatrix], locations_[ModelViewMatrix]);
    const LitView lit = litView(s);
    if (lit == LitView::None)
        return;
    QMatrix4x4 modelView;
    // The non-const data() also drops Qt's note that the matrix is identity, so the product below
    // uses the values GL writes here.
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
    QMatrix4x4 view;
    QMatrix4x4 projection;
    if (lit == LitView::Flat) {
        view.lookAt({0, 0, 1}, {0, 0, 0}, {0, 1, 0});
        projection.ortho(-1, 1, -1, 1, -1000, 1000);
    } else {
        // From 1.5 away with a near plane at 1, the plane z = 0 shows -1.5 to 1.5, so text there
        // looks smaller than in the flat view.
        view.lookAt({0, 0, 1.5f}, {0, 0, 0}, {0, 1, 0});
        projection.frustum(-1, 1, -1, 1, 1, 1000);
    }
    const QMatrix4x4 mv = view * modelView;
    uniformMatrix(locations_[MV], mv);
    uniformMatrix(locations_[MVP], projection * mv);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    if (locations_[NormalMatrix] >= 0)
        glUniformMatrix3fv(locations_[NormalMatrix], 1, GL_FALSE, mv.normalMatrix().constData());
}
