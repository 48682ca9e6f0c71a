#pragma once

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QSurfaceFormat;
class QThread;

// The hidden surface and the GL context of one renderer object. The surface must be
// made on the GUI thread: from any other thread the request is posted there and
// waited for with a time limit, so a GUI thread that never answers makes a failure,
// not a hang. The context belongs to the thread that made it; moveContextTo hands
// it to another thread, which must hand it back the same way. Kept apart from the
// drawing code because Qt's GL headers and GLEW's cannot meet in one file.
class RenderWindow {
public:
    RenderWindow();
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // True on the thread of the GUI application, where a surface is made without a wait.
    static bool onGuiThread();
    // Makes the surface; false without a GUI application or when it did not answer.
    bool createSurface(const QSurfaceFormat& format);
    bool hasSurface() const { return surface_ != nullptr; }

    // Replaces the context with a new one of this format; false when none can be made.
    bool createContext(const QSurfaceFormat& format);
    bool hasContext() const { return context_ != nullptr; }
    void deleteContext();

    // False without a surface or context, or off the thread that holds the context.
    bool makeCurrent();
    void doneCurrent();
    void moveContextTo(QThread* thread);

private:
    struct SurfaceDeleter {
        void operator()(QOffscreenSurface* surface) const;
    };
    std::unique_ptr<QOffscreenSurface, SurfaceDeleter> surface_;
    std::unique_ptr<QOpenGLContext> context_;
};
