/*
 * Keeps two framebuffers of one size: a multisampled one with depth and stencil for drawing, and a
 * single-sampled one for the resolved colours, because glReadPixels cannot read multisampled
 * pixels. A frame goes through bind(), the drawing and then readBack(), which leaves framebuffer 0
 * bound, so the next frame has to bind again. release() drops the whole set and a later bind()
 * rebuilds it.
 */
#include "FrameTarget.h"

#include <GL/glew.h>

#include <algorithm>

namespace {

constexpr GLint kWantedSamples = 4;

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER; 0 samples give plain single-sampled
// storage.
void attachRenderbuffer(GLuint buffer, GLint samples, GLenum format, GLenum attachment, int w, int h)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

bool FrameTarget::bind(int width, int height)
{
    // GLEW's entry points are null pointers until loaded, so they can be tested like this before
    // any call.
    if (width <= 0 || height <= 0 || !glGenFramebuffers || !glRenderbufferStorageMultisample
        || !glBlitFramebuffer)
        return false;
    if (drawFbo_ && (width != width_ || height != height_))
        release();
    if (!drawFbo_) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Asking for more samples than GL_MAX_SAMPLES is a GL error, so the wish is capped.
        const GLint samples = std::min(kWantedSamples, maxSamples);
        glGenFramebuffers(1, &drawFbo_);
        glGenRenderbuffers(1, &drawColour_);
        glGenRenderbuffers(1, &drawDepth_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        attachRenderbuffer(drawColour_, samples, GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
        attachRenderbuffer(drawDepth_, samples, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, width, height);
        const bool drawComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glGenFramebuffers(1, &resolveFbo_);
        glGenRenderbuffers(1, &resolveColour_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        attachRenderbuffer(resolveColour_, 0, GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
        const bool resolveComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        width_ = width;
        height_ = height;
        if (!drawComplete || !resolveComplete) {
            // release() also zeroes the names and the size, so the next bind() starts afresh
            // instead of taking a half-built target for a finished one.
            release();
            return false;
        }
        // The particle bursts that leave trails draw over the last picture: the
        // first must find black, not whatever the new buffer held.
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    return true;
}

bool FrameTarget::readBack(QImage& picture)
{
    if (!drawFbo_)
        return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // Blitting from the multisampled buffer to the plain one is what averages the samples; for
    // that, both rectangles must have the same size.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    // A picture that already fits is reused, which spares an allocation for each frame.
    if (picture.size() != QSize(width_, height_) || picture.format() != QImage::Format_RGB32)
        picture = QImage(width_, height_, QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    // RGB32 rows are width * 4 bytes without padding. Pack settings left by other code would shift
    // the rows or write outside the image.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // On a little-endian machine, BGRA bytes are the memory order of RGB32 pixels, so no
    // conversion is needed.
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, picture.bits());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom-up; the picture's top-down.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.scanLine(top), picture.scanLine(top) + picture.bytesPerLine(),
                         picture.scanLine(bottom));
    return true;
}

void FrameTarget::release()
{
    // drawFbo_ stands for the whole set, as bind() makes all the names together; a second
    // release() therefore deletes nothing.
    if (drawFbo_) {
        glDeleteFramebuffers(1, &drawFbo_);
        glDeleteFramebuffers(1, &resolveFbo_);
        const GLuint buffers[] = {drawColour_, drawDepth_, resolveColour_};
        glDeleteRenderbuffers(3, buffers);
    }
    drawFbo_ = drawColour_ = drawDepth_ = resolveFbo_ = resolveColour_ = 0;
    width_ = height_ = 0;
}
