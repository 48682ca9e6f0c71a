/*
 * Provides an off-screen colour texture for a first pass and puts it on the screen in a second.
 * After setupRenderTarget, a frame calls bindRenderTarget, draws, and then calls drawRenderTarget,
 * or useTexture when the caller brings its own geometry. The stored size sets the viewport in both
 * passes.
 */
#include "RenderTarget.h"

#include "DebugOutput.h"

#include <GL/glew.h>

void RenderTarget::setupRenderTarget(int width, int height)
{
    // Runs before the size is stored, because release sets width and height back to zero.
    release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // The null pointer reserves storage without filling it; bindRenderTarget clears it before
    // drawing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLint previous = 0;
    // The caller may be drawing into a framebuffer other than 0, so the current one is noted and
    // bound again at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @SetupFBO"));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTarget::bindRenderTarget()
{
    // The texture must not be bound for sampling while it is being drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::useTexture(unsigned windowFramebuffer)
{
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glViewport(0, 0, width_, height_);
    // In the fixed pipeline the texel replaces the vertex colour, so an earlier glColor does not
    // tint the picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

void RenderTarget::drawRenderTarget(unsigned windowFramebuffer, int texCoordLocation)
{
    useTexture(windowFramebuffer);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_POLYGON);
    // The corners span -1 to 1, which fills the viewport when the matrices in force are identity.
    texturedVertex(texCoordLocation, 1, 1, 1, 1, 0);
    texturedVertex(texCoordLocation, 0, 1, -1, 1, 0);
    texturedVertex(texCoordLocation, 0, 0, -1, -1, 0);
    texturedVertex(texCoordLocation, 1, 0, 1, -1, 0);
    glEnd();
}

void RenderTarget::release()
{
    if (texture_) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &texture_);
    }
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    texture_ = framebuffer_ = 0;
    width_ = height_ = 0;
}

void RenderTarget::texturedVertex(int texCoordLocation, float u, float v, float x, float y, float z)
{
    glTexCoord2f(u, v);
    if (texCoordLocation >= 0)
        glVertexAttrib2f(texCoordLocation, u, v);
    // Comes last: glVertex completes the vertex with the texture coordinates current at that
    // moment.
    glVertex3f(x, y, z);
}
