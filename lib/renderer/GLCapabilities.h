#pragma once

#include <string>

// What the renderer can draw for a GL version number, and how that number is read.
// Pure functions, so the tables can be checked for any version without a GL.
namespace GLCapabilities {

// The version thresholds the renderer compares with.
constexpr int kExtensions = 120;   // GL extensions are loaded
constexpr int kShaders = 200;      // shader programs, textures and buffers
constexpr int kArbContext = 300;   // the context is asked for by version and profile
constexpr int kFullEffects = 330;  // the effects and the style that need GLSL 330

struct GLVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    // major × 100 + minor × 10 + release: 3.3.0 gives 330, 4.5.13497 gives 13947.
    int number() const { return major * 100 + minor * 10 + release; }
};

// Reads up to three numbers "%d.%d.%d" from a GL_VERSION text; a number that is
// not there keeps its value from the version given.
GLVersion parseGLVersion(const char* versionText, GLVersion version = {});

// The text GetGLVersionString answers: each line only when its GL string exists.
std::string describeGL(const char* version, const char* shadingLanguage, const char* vendor,
                       const char* renderer);

// Whether a text effect can be drawn with a colour effect at this GL version.
bool effectSupported(int textEffect, int colourEffect, int glVersion);
// Whether a text effect can be drawn in a text style (0 solid, 1 outline, 2 shadowed,
// 3 lit relief) at this GL version.
bool modeSupported(int textEffect, int textStyle, int glVersion);

}  // namespace GLCapabilities
