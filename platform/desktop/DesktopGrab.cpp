/*
 * Grabs the desktop on the GUI thread whichever thread asks. A caller on that thread grabs
 * directly; another queues the grab and sleeps until the shared Pending is marked ready or the
 * time limit passes.
 */
#include "DesktopGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
QImage grabOnGuiThread(const QRect& rect)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || rect.isEmpty())
        return QImage();
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}
} // namespace

QImage DesktopGrab::grab(const QRect& rect)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return QImage();
    if (QThread::currentThread() == app->thread())
        return grabOnGuiThread(rect);
    // Shared with the queued call, which may run after this one has given up.
    struct Pending {
        std::mutex mutex;
        std::condition_variable done;
        bool ready = false;
        QImage shot;
    };
    auto pending = std::make_shared<Pending>();
    QMetaObject::invokeMethod(app, [pending, rect] {
        // Grabbed before locking, since a waiter whose time is up needs the mutex to return.
        QImage shot = grabOnGuiThread(rect);
        std::lock_guard<std::mutex> guard(pending->mutex);
        pending->shot = std::move(shot);
        pending->ready = true;
        pending->done.notify_all();
    }, Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(pending->mutex);
    // The ready flag covers a grab finished before the wait began and spurious wakeups. A null
    // picture sets it too, so a failed grab ends the wait early.
    if (!pending->done.wait_for(lock, std::chrono::milliseconds(kGuiWaitMs), [&] { return pending->ready; }))
        return QImage();
    return pending->shot;
}
