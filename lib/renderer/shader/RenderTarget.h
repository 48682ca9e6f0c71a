#pragma once

// The texture the glyphs of a two-pass effect are drawn into, with its framebuffer
// object, and the full-area quad that puts it on the screen. Holds GL names, so it is
// made, used and released with the renderer's context current.
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool exists() const { return framebuffer_ != 0; }
    // Makes an RGBA texture of this size and its framebuffer; an incomplete framebuffer
    // is reported to the debug output only.
    void setupRenderTarget(int width, int height);
    // Draws into the texture from now on, cleared to transparent black.
    void bindRenderTarget();
    // Draws the texture over the area of the window's framebuffer, with texture
    // coordinates also as the attribute at `texCoordLocation` (-1: none).
    void drawRenderTarget(unsigned windowFramebuffer, int texCoordLocation);
    // Binds the window's framebuffer and the texture, as the flag mesh is drawn.
    void useTexture(unsigned windowFramebuffer);
    void release();

    // One vertex with its texture coordinates, given both ways: to the fixed pipeline
    // and as the attribute at `texCoordLocation` (-1: none).
    static void texturedVertex(int texCoordLocation, float u, float v, float x, float y, float z);

private:
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};
