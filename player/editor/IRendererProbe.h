#pragma once

#include <memory>

// One renderer object, made only to ask what the renderer can draw; destroying it
// gives the object back to the renderer library.
class IRendererObject {
public:
    virtual ~IRendererObject() = default;
    // Colour-word effect group with variant 0, or a gradient variant of an effect.
    virtual bool isEffectSupported(int group, int variant) = 0;
    // Font effect mode of a colour-word effect.
    virtual bool isModeSupported(int effect, int mode) = 0;
};

// Asks the effect renderer what it can do.
class IRendererProbe {
public:
    virtual ~IRendererProbe() = default;
    // The OpenGL version it can draw with, as an integer such as 330 for version 3.3;
    // 0 when the renderer library or a GL context cannot be had.
    virtual int glVersion() = 0;
    // A new renderer object; null when the library or the object cannot be had.
    virtual std::unique_ptr<IRendererObject> createRenderer() = 0;
};

// Coloured text and the other renderer effects need OpenGL 1.20 or later.
constexpr int kOpenGLEffectsVersion = 120;

inline bool hasOpenGLEffects(IRendererProbe& probe)
{
    return probe.glVersion() >= kOpenGLEffectsVersion;
}
