/*
 * Finds out once per process what the GL offers and derives the surface format for later contexts
 * from it. The first info() call runs initGLEW() on a temporary window and keeps the outcome;
 * contextFormat() asks info() itself, so neither has to be called first.
 */
#include "GLProcess.h"

#include "DebugOutput.h"
#include "RenderWindow.h"

#include <GL/glew.h>

#include <QSurfaceFormat>

#include <mutex>

namespace GLProcess {
namespace {

const char* glText(GLenum name)
{
    // Needs a current context; the result can be null, which the callers handle.
    return reinterpret_cast<const char*>(glGetString(name));
}

// Reads the version and loads the extensions with a temporary context, then drops it.
GLInfo initGLEW()
{
    GLInfo result;
    RenderWindow window;
    if (!window.createSurface(QSurfaceFormat()) || !window.createContext(QSurfaceFormat())
        || !window.makeCurrent())
        return result;
    const char* version = glText(GL_VERSION);
    result.version = GLCapabilities::parseGLVersion(version);
    debugOutput(QStringLiteral("OPENGLLIB_UTIL GL_VERSION:   ") + QString::fromLatin1(version ? version : ""));
    // The strings belong to the GL, so they are copied into the description while the context is
    // still current.
    result.description = GLCapabilities::describeGL(version, glText(GL_SHADING_LANGUAGE_VERSION),
                                                    glText(GL_VENDOR), glText(GL_RENDERER));
    if (result.version.number() >= GLCapabilities::kExtensions) {
        // Has to be set before glewInit(), which then also loads entry points whose extensions the
        // driver does not list.
        glewExperimental = GL_TRUE;
        result.succeeded = glewInit() == GLEW_OK;
    }
    window.doneCurrent();
    return result;
}

}  // namespace

const GLInfo& info()
{
    static std::once_flag once;
    static GLInfo result;
    // Other threads wait here until the first has finished, so the returned reference shows a
    // complete result. A failure is kept too and not tried again.
    std::call_once(once, [] {
        result = initGLEW();
        if (!result.succeeded)
            debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @InitGLEW() failure!"));
    });
    return result;
}

QSurfaceFormat contextFormat()
{
    const GLInfo& gl = info();
    QSurfaceFormat format;
    if (gl.succeeded && gl.version.number() >= GLCapabilities::kArbContext) {
        format.setVersion(gl.version.major, gl.version.minor);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        // Without it Qt asks for a forward-compatible context, which drops the fixed pipeline.
        format.setOption(QSurfaceFormat::DeprecatedFunctions);
        format.setDepthBufferSize(24);
        format.setStencilBufferSize(8);
        format.setSamples(4);
    } else {
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Using Old hRC"));
        format.setDepthBufferSize(32);
    }
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

}  // namespace GLProcess
