/*
 * Keeps one GL texture in step with the animator's pixels, by comparing the stored generation with
 * that of the data and uploading when they differ.
 */
#include "EffectTexture.h"

#include <GL/glew.h>

void EffectTexture::sync(const EffectTextureData& data)
{
    if (data.kind == EffectTextureData::Kind::None) {
        release();
        return;
    }
    if (texture_ && generation_ == data.generation) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        return;
    }
    // A new picture, or a new effect without one yet: a fresh texture, so nothing of
    // the picture before shows through.
    release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    generation_ = data.generation;
    const bool noise = data.kind == EffectTextureData::Kind::Noise;
    const size_t texels = static_cast<size_t>(data.width) * static_cast<size_t>(data.height);
    // Without fitting pixels the new texture stays bound but empty, and its generation is already
    // stored, so the upload waits for the next generation.
    if (texels == 0 || data.bytes.size() != texels * (noise ? 1 : 4))
        return;
    // Noise rows are one byte per texel and tightly packed: a row of 5 would be read as 8 under
    // the default alignment of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, noise ? GL_R8 : GL_RGBA8, data.width, data.height, 0, noise ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, data.bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void EffectTexture::release()
{
    if (texture_) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &texture_);
    }
    texture_ = 0;
    generation_ = -1;
}
