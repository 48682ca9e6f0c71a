#include "DesktopGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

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
    QImage shot;
    QMetaObject::invokeMethod(app, [&] { shot = grabOnGuiThread(rect); }, Qt::BlockingQueuedConnection);
    return shot;
}
