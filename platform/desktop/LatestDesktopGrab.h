#pragma once

#include <QImage>
#include <QRect>

#include <memory>

// Desktop pictures for a thread that must never wait for the GUI thread, which may
// itself be waiting for it (a player's engine thread, whose stop or clear the GUI
// thread waits for). request() asks the GUI thread for a grab and returns at once;
// newest() then gives the picture once the GUI thread has made it. On the GUI thread
// itself the grab is made in request(). Only one grab is asked at a time: requests
// while one is under way are dropped, so a busy GUI thread is not flooded.
//
// Each object answers one thread. A grab that arrives after the object or its
// forget() is dropped.
class LatestDesktopGrab {
public:
    LatestDesktopGrab();
    ~LatestDesktopGrab();
    LatestDesktopGrab(const LatestDesktopGrab&) = delete;
    LatestDesktopGrab& operator=(const LatestDesktopGrab&) = delete;

    // Asks for the rectangle in desktop pixels, as DesktopGrab::grab takes it. Never waits.
    void request(const QRect& rect);
    // The picture of the last grab that arrived since the previous call, once; null
    // when none did (also when the grab got no picture).
    QImage newest();
    // Drops the pictures asked for so far, arrived or not.
    void forget();

private:
    struct Answer;
    std::shared_ptr<Answer> answer_;
};
