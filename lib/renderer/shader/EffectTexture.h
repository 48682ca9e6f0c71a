#pragma once

#include <cstdint>
#include <vector>

// The pixels an effect samples through the text shader: the dissolve's noise (one
// channel) or the speckles (RGBA), made by the animator without a GL. `generation`
// grows with every new picture, so the drawer uploads each one once.
struct EffectTextureData {
    enum class Kind { None, Noise, Speckle };
    Kind kind = Kind::None;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    int generation = 0;
};

// The GL texture of EffectTextureData: mipmapped, linear, on texture unit 0. Made,
// bound and released with the renderer's context current.
class EffectTexture {
public:
    EffectTexture() = default;
    EffectTexture(const EffectTexture&) = delete;
    EffectTexture& operator=(const EffectTexture&) = delete;

    // Follows the data: made anew for every generation, released without a picture kind,
    // and bound while it exists.
    void sync(const EffectTextureData& data);
    void release();

private:
    unsigned texture_ = 0;
    int generation_ = -1;
};
