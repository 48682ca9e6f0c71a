/*
 * Passes desktop pictures from the GUI thread to another thread through a shared Answer, whose
 * mutex guards the picture and the asked flag. request() queues a grab, take() stores its result,
 * and newest() moves it out.
 */
#include "LatestDesktopGrab.h"

#include "DesktopGrab.h"

#include <QGuiApplication>
#include <QThread>

#include <mutex>
#include <utility>

// Shared with the queued grab, which may run after its asker has gone.
struct LatestDesktopGrab::Answer {
    std::mutex mutex;
    bool asked = false;
    QImage picture;

    void take(QImage shot)
    {
        std::lock_guard<std::mutex> guard(mutex);
        picture = std::move(shot);
        // Cleared for a null picture too, so a failed grab does not block later requests.
        asked = false;
    }
};

LatestDesktopGrab::LatestDesktopGrab() : answer_(std::make_shared<Answer>()) {}

LatestDesktopGrab::~LatestDesktopGrab() = default;

void LatestDesktopGrab::request(const QRect& rect)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    if (QThread::currentThread() == app->thread()) {
        answer_->take(DesktopGrab::grab(rect));
        return;
    }
    {
        std::lock_guard<std::mutex> guard(answer_->mutex);
        if (answer_->asked)
            return;
        answer_->asked = true;
    }
    // The call holds the Answer, not this object, which may be gone by then.
    QMetaObject::invokeMethod(app, [answer = answer_, rect] { answer->take(DesktopGrab::grab(rect)); },
                              Qt::QueuedConnection);
}

QImage LatestDesktopGrab::newest()
{
    std::lock_guard<std::mutex> guard(answer_->mutex);
    return std::exchange(answer_->picture, QImage());
}

void LatestDesktopGrab::forget()
{
    // A grab under way still fills the old Answer, while the new one accepts a request at once.
    answer_ = std::make_shared<Answer>();
}
