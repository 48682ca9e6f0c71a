/*
 * Reads GL version texts and answers from fixed tables what a GL version can draw.
 * effectSupported() needs two tables to agree, one for the text effect and version, one for the
 * pairing with a colour effect; modeSupported() judges the text style separately.
 */
#include "GLCapabilities.h"

#include <cstdio>

namespace GLCapabilities {

GLVersion parseGLVersion(const char* versionText, GLVersion version)
{
    // sscanf stops at the first mismatch: "2.1 Mesa" sets major and minor and leaves release as
    // passed in.
    if (versionText)
        std::sscanf(versionText, "%d.%d.%d", &version.major, &version.minor, &version.release);
    return version;
}

std::string describeGL(const char* version, const char* shadingLanguage, const char* vendor,
                       const char* renderer)
{
    std::string text;
    const auto line = [&text](const char* label, const char* value) {
        if (value)
            text.append(label).append(value).append("\r\n");
    };
    line("OpenGL version: ", version);
    line("GLSL version: ", shadingLanguage);
    line("GL_VENDOR: ", vendor);
    line("GL_RENDERER: ", renderer);
    return text;
}

namespace {

bool textEffectDrawable(int t, int c, int glVersion)
{
    switch (t) {
    case 0:
        // Effect 0 is the one case in this table that looks at the colour number.
        return c >= 0 && c <= 41;
    case 3: case 4: case 5: case 6: case 8: case 18: case 19:
    case 21: case 22: case 23: case 24: case 25: case 26: case 27:
    case 32: case 33: case 37: case 38: case 39:
        return true;
    case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17:
    case 20: case 28: case 29: case 30: case 31: case 34: case 35: case 36:
        return glVersion >= kFullEffects;
    default:
        return false;
    }
}

bool colourEffectAllowed(int t, int c)
{
    if (t == 12)
        return !(c >= 1 && c <= 41);
    // Effect 14 refuses exactly the colour effects that draw an overlay.
    if (t == 14)
        return !(c >= 1 && c <= 34) && c != 41;
    if (c == 41)
        return t == 0 || t == 3 || t == 4;
    return true;
}

}  // namespace

bool effectSupported(int textEffect, int colourEffect, int glVersion)
{
    return textEffectDrawable(textEffect, colourEffect, glVersion)
        && colourEffectAllowed(textEffect, colourEffect);
}

bool modeSupported(int textEffect, int textStyle, int glVersion)
{
    switch (textStyle) {
    case 0:
        return true;
    // This does not say whether the text effect itself can be drawn; effectSupported() answers
    // that.
    case 1:
        return textEffect != 16;
    case 2:
        return glVersion >= kFullEffects && textEffect == 0;
    case 3:
        return textEffect == 0;
    default:
        return false;
    }
}

}  // namespace GLCapabilities
