// The text shader's modes drawn for real on a small framebuffer object: a full-area
// quad through one mode, then its pixels compared with what the mode must do.
#include "FrameTarget.h"
#include "GLProcess.h"
#include "RenderWindow.h"
#include "shader/ShaderProgram.h"
#include "shader/TextShader.h"
#include "shader/TextShaderSource.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QSurfaceFormat>

#include <vector>

namespace {

constexpr int kFboSide = 64;

struct Uniforms {
    int mode = 0;
    float time = 0;
    float centre = 0;
    float fontHeight = 0;
    float winRate = 1;
};

class ShaderModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QSurfaceFormat format = GLProcess::contextFormat();
        ASSERT_TRUE(window_.createSurface(format) && window_.createContext(format) && window_.makeCurrent());
        ASSERT_GE(GLProcess::info().version.number(), GLCapabilities::kShaders);
        std::vector<ShaderProgram::Stage> stages = {{GL_VERTEX_SHADER, TextShaderSource::kVertex},
                                                    {GL_FRAGMENT_SHADER, TextShaderSource::kFragment}};
        program_ = ShaderProgram::buildShaderProgram(stages, {{0, "inPosition"}});
        ASSERT_NE(program_, 0u) << "the text shader compiles and links";
        ASSERT_TRUE(target_.bind(kFboSide, kFboSide));
        shader_.setProgram(program_);
    }

    void TearDown() override
    {
        if (texture_)
            glDeleteTextures(1, &texture_);
        target_.release();
        if (program_)
            glDeleteProgram(program_);
        window_.doneCurrent();
    }

    // A 64 × 64 texture: transparent black with an opaque white square at texels
    // x 24..39, y 40..55 (rows counted from the bottom, as GL does).
    void useSquareTexture()
    {
        std::vector<unsigned char> texels(kFboSide * kFboSide * 4, 0);
        for (int y = 40; y < 56; ++y) {
            for (int x = 24; x < 40; ++x)
                std::fill_n(&texels[(y * kFboSide + x) * 4], 4, 255);
        }
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kFboSide, kFboSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }

    // Draws the quad over the whole target in this colour and reads it back; pixel
    // (x, y) of the result counts y from the bottom, like the texture.
    QImage draw(const Uniforms& u, QColor colour = QColor(51, 102, 153))
    {
        target_.bind(kFboSide, kFboSide);
        glViewport(0, 0, kFboSide, kFboSide);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(program_);
        shader_.lookupShaderInputs();
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        glUniformMatrix4fv(shader_.location(TextShader::ModelProjectMatrix), 1, GL_FALSE, identity);
        glUniformMatrix4fv(shader_.location(TextShader::ModelViewMatrix), 1, GL_FALSE, identity);
        glUniform1i(shader_.location(TextShader::ColorMap), 0);
        glUniform1i(shader_.location(TextShader::InMode), u.mode);
        glUniform1f(shader_.location(TextShader::InTime), u.time);
        glUniform1f(shader_.location(TextShader::InCenter), u.centre);
        glUniform1f(shader_.location(TextShader::InFontHeight), u.fontHeight);
        glUniform1f(shader_.location(TextShader::InWinRate), u.winRate);
        glVertexAttrib4f(shader_.location(TextShader::InColor), colour.redF(), colour.greenF(), colour.blueF(), 1);
        const int texCoords = shader_.location(TextShader::VTexCoords);
        glBegin(GL_QUADS);
        for (const auto& corner : {std::make_pair(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
            glVertexAttrib2f(texCoords, corner.first, corner.second);
            glVertexAttrib4f(0, corner.first * 2.0f - 1, corner.second * 2.0f - 1, 0, 1);
        }
        glEnd();
        glUseProgram(0);
        QImage frame;
        EXPECT_TRUE(target_.readBack(frame));
        return frame.mirrored();
    }

    RenderWindow window_;
    FrameTarget target_;
    TextShader shader_;
    unsigned program_ = 0;
    unsigned texture_ = 0;
};

bool black(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == 0;
}

QRgb inverted(QColor colour)
{
    return qRgb(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

int countLit(const QImage& frame)
{
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            lit += black(frame.pixel(x, y)) ? 0 : 1;
    }
    return lit;
}

void expectNear(QRgb actual, QRgb expected, const char* what)
{
    EXPECT_NEAR(qRed(actual), qRed(expected), 2) << what;
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 2) << what;
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 2) << what;
}

TEST_F(ShaderModes, ModeZeroDrawsTheColourAsItIs)
{
    const QImage frame = draw({});
    expectNear(frame.pixel(10, 10), qRgb(51, 102, 153), "colour");
    EXPECT_EQ(countLit(frame), kFboSide * kFboSide);
}

TEST_F(ShaderModes, DissolveDrawsNothingAtPhaseZeroAndWhereTheNoiseIsAboveThePhase)
{
    EXPECT_EQ(countLit(draw({2, 0})), 0) << "the dissolve starts from an empty area";
    // Unbound texture reads as black: red 0 is below any phase, so all is drawn.
    EXPECT_EQ(countLit(draw({2, 0.5f})), kFboSide * kFboSide);
    useSquareTexture();
    // Sampled at the clip position, the texture repeats once per unit (32 pixels): in
    // each of the 4 repeats the square's 8 × 8 pixels of red 1, above 0.5, are discarded.
    EXPECT_EQ(countLit(draw({2, 0.5f})), kFboSide * kFboSide - 4 * 8 * 8);
}

TEST_F(ShaderModes, ScanInvertsTheBandFromThePhaseToATenthBeyond)
{
    const QColor colour(51, 102, 153);
    struct Case {
        float time;
        std::vector<int> invertedColumns;
        std::vector<int> plainColumns;
    };
    // Pixel i has its centre at x = -1 + (i + 0.5) / 32.
    const Case cases[] = {{-1, {0, 1, 2}, {3, 32, 63}}, {0.95f, {62, 63}, {0, 32, 61}}, {0, {32, 33, 34}, {31, 36, 63}}};
    for (const Case& c : cases) {
        const QImage frame = draw({4, c.time}, colour);
        for (int x : c.invertedColumns)
            expectNear(frame.pixel(x, 20), inverted(colour), "inside the band");
        for (int x : c.plainColumns)
            expectNear(frame.pixel(x, 20), colour.rgb(), "outside the band");
    }
}

TEST_F(ShaderModes, SplitCutsACrossOfHalfWidthThePhaseThroughTheCentre)
{
    const QImage frame = draw({1, 0.25f, 0.0f});
    EXPECT_TRUE(black(frame.pixel(32, 32))) << "the centre";
    EXPECT_TRUE(black(frame.pixel(32, 5))) << "the vertical bar";
    EXPECT_TRUE(black(frame.pixel(5, 32))) << "the horizontal bar";
    EXPECT_FALSE(black(frame.pixel(5, 5))) << "a quarter";
    EXPECT_FALSE(black(frame.pixel(58, 58))) << "the opposite quarter";
}

TEST_F(ShaderModes, SearchlightShowsOnlyADiscAroundThePhaseAndTheCentre)
{
    // Radius 0.3 / 1.5 = 0.2 units = 6.4 pixels around (0.5, 0) with x not scaled.
    const QImage frame = draw({10, 0.5f, 0.0f, 0.3f, 1.0f});
    EXPECT_FALSE(black(frame.pixel(48, 32))) << "the disc's centre";
    EXPECT_FALSE(black(frame.pixel(48 + 5, 32)));
    EXPECT_TRUE(black(frame.pixel(48 + 8, 32)));
    EXPECT_TRUE(black(frame.pixel(16, 32))) << "far from the light";
    // A wide area (rate 2) measures x twice over: the disc is half as wide.
    const QImage wide = draw({10, 0.5f, 0.0f, 0.3f, 2.0f});
    EXPECT_TRUE(black(wide.pixel(48 + 5, 32)));
    EXPECT_FALSE(black(wide.pixel(48, 32 + 5)));
}

TEST_F(ShaderModes, TextureModesShowTheTextureWhereTheyHaveNothingToChange)
{
    useSquareTexture();
    // Flag (8), ripple at its end (12, t 1: amplitude 0) and blur at its end (13, t 1:
    // width 0) all show the texture itself.
    for (const Uniforms& u : {Uniforms{8, 0}, Uniforms{12, 1}, Uniforms{13, 1}}) {
        const QImage frame = draw(u);
        EXPECT_EQ(frame.pixel(32, 48) & 0xFFFFFF, 0xFFFFFFu) << "mode " << u.mode;
        EXPECT_TRUE(black(frame.pixel(32, 20))) << "mode " << u.mode;
        EXPECT_TRUE(black(frame.pixel(20, 48))) << "mode " << u.mode;
        EXPECT_EQ(countLit(frame), 16 * 16) << "mode " << u.mode;
    }
}

TEST_F(ShaderModes, ReflectionMirrorsTheTextureAtAQuarterIntoItsBlackPart)
{
    useSquareTexture();
    const QImage frame = draw({14, 0});
    EXPECT_EQ(frame.pixel(32, 48) & 0xFFFFFF, 0xFFFFFFu) << "the text itself";
    // Row 15 mirrors row 48.
    expectNear(frame.pixel(32, 15), qRgb(64, 64, 64), "the reflection");
    EXPECT_TRUE(black(frame.pixel(10, 15))) << "no text above, no reflection";
}

TEST_F(ShaderModes, ShadowPutsGreyBelowRightOfTheText)
{
    useSquareTexture();
    const QImage frame = draw({9, 0});
    EXPECT_EQ(frame.pixel(32, 48) & 0xFFFFFF, 0xFFFFFFu) << "the text keeps its colour";
    // 0.03 of the texture is about 1.9 texels: the shadow sits that far right and down.
    expectNear(frame.pixel(40, 38), qRgb(51, 51, 51), "the shadow");
    EXPECT_TRUE(black(frame.pixel(22, 58))) << "nothing above left";
}

TEST_F(ShaderModes, OutlineKeepsTheTextAndLeavesTheFarAreaEmpty)
{
    useSquareTexture();
    const QImage frame = draw({5, 0});
    EXPECT_EQ(frame.pixel(32, 48) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(black(frame.pixel(5, 5)));
}

TEST_F(ShaderModes, SpeckleTakesItsColourFromTheTextureAtTheClipPosition)
{
    useSquareTexture();
    const QImage frame = draw({3, 0});
    // Clip x 0..1 covers the texture once: pixel (48, 56) is texel (32, 48).
    EXPECT_EQ(frame.pixel(32 + 16, 32 + 24) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(black(frame.pixel(32 + 2, 32 + 2)));
}

}  // namespace
