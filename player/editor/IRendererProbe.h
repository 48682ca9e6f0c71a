#pragma once

// Asks the effect renderer for the OpenGL version it can draw with, as an integer
// such as 330 for version 3.3.
class IRendererProbe {
public:
    virtual ~IRendererProbe() = default;
    // 0 when the renderer library or a GL context cannot be had.
    virtual int glVersion() = 0;
};

// Coloured text and the other renderer effects need OpenGL 1.20 or later.
constexpr int kOpenGLEffectsVersion = 120;

inline bool hasOpenGLEffects(IRendererProbe& probe)
{
    return probe.glVersion() >= kOpenGLEffectsVersion;
}
