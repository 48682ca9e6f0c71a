#include "RenderWindow.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Long enough for a busy GUI thread, short enough that a dead one is noticed.
constexpr std::chrono::milliseconds kGuiThreadWait{5000};

QOffscreenSurface* newSurface(const QSurfaceFormat& format)
{
    auto* surface = new QOffscreenSurface;
    surface->setFormat(format);
    surface->create();
    if (surface->isValid())
        return surface;
    delete surface;
    return nullptr;
}

// The hand-over between the waiting thread and the GUI thread. Shared, so that a
// GUI thread answering after the waiter gave up still has somewhere to put the surface.
struct SurfaceRequest {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool abandoned = false;
    QOffscreenSurface* surface = nullptr;
};

QOffscreenSurface* newSurfaceOnGuiThread(const QSurfaceFormat& format)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (RenderWindow::onGuiThread())
        return newSurface(format);
    auto request = std::make_shared<SurfaceRequest>();
    QMetaObject::invokeMethod(qApp, [request, format] {
        QOffscreenSurface* surface = newSurface(format);
        std::lock_guard<std::mutex> lock(request->mutex);
        if (request->abandoned) {
            delete surface;
            return;
        }
        request->surface = surface;
        request->done = true;
        request->answered.notify_all();
    }, Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(request->mutex);
    if (!request->answered.wait_for(lock, kGuiThreadWait, [&] { return request->done; })) {
        request->abandoned = true;
        return nullptr;
    }
    return request->surface;
}

}  // namespace

RenderWindow::RenderWindow() = default;

bool RenderWindow::onGuiThread()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == qApp->thread();
}

RenderWindow::~RenderWindow()
{
    deleteContext();
}

void RenderWindow::SurfaceDeleter::operator()(QOffscreenSurface* surface) const
{
    // The surface lives on the GUI thread and goes away there.
    if (QCoreApplication::instance() && QThread::currentThread() != qApp->thread())
        surface->deleteLater();
    else
        delete surface;
}

bool RenderWindow::createSurface(const QSurfaceFormat& format)
{
    surface_.reset(newSurfaceOnGuiThread(format));
    return hasSurface();
}

bool RenderWindow::createContext(const QSurfaceFormat& format)
{
    deleteContext();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!context->create())
        return false;
    context_ = std::move(context);
    return true;
}

void RenderWindow::deleteContext()
{
    context_.reset();
}

bool RenderWindow::makeCurrent()
{
    // Qt ends the process when a context is made current off its own thread; a
    // host that calls from another thread (say, destroys the object on the GUI
    // thread) gets no GL instead, and the context takes its objects with it.
    return surface_ && context_ && context_->thread() == QThread::currentThread()
        && context_->makeCurrent(surface_.get());
}

void RenderWindow::doneCurrent()
{
    if (context_)
        context_->doneCurrent();
}

void RenderWindow::moveContextTo(QThread* thread)
{
    if (context_)
        context_->moveToThread(thread);
}
