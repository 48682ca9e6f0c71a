#pragma once

#include <QImage>

// Where a renderer object draws its frame: a multisampled framebuffer object of the
// frame's size, resolved into a plain one and read back from there, so the picture
// never depends on the surface or on a swap. Holds GL names, so it is made, used and
// released with the object's context current.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget() = default;  // release() with the context current frees the GL names
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds a target of this size for drawing, making it first when needed; false
    // when the GL has no framebuffer objects or the size is empty.
    bool bind(int width, int height);
    // Resolves the samples and reads the frame, top row first, into the picture.
    bool readBack(QImage& picture);
    void release();

private:
    unsigned drawFbo_ = 0;
    unsigned drawColour_ = 0;
    unsigned drawDepth_ = 0;
    unsigned resolveFbo_ = 0;
    unsigned resolveColour_ = 0;
    int width_ = 0;
    int height_ = 0;
};
