/*
 * Answers for a Flash movie without playing it, working the current frame out from the clock.
 * Loading reads the movie's header and colour; gotoFrame, play and the two stops move an anchor of
 * frame and tick, and frameAt counts on from it. The public methods take the lock, so frameAt and
 * halt rely on their caller holding it.
 */
#include "PlaceholderFlashControl.h"

#include "IClock.h"
#include "SwfMovieFile.h"

#include <QColor>
#include <QPainter>

namespace {
constexpr int kReadyStateComplete = 4;
// Flash plays a movie that asks for 0 frames per second at its own default pace.
constexpr int kDefaultPeriodMs = 40;
} // namespace

PlaceholderFlashControl::PlaceholderFlashControl(IClock& clock) : clock_(clock) {}

bool PlaceholderFlashControl::host(int width, int height)
{
    std::lock_guard<std::mutex> guard(mutex_);
    hosted_ = width >= 0 && height >= 0;
    return hosted_;
}

bool PlaceholderFlashControl::loadMovie(int, const std::wstring& url)
{
    SwfMovieFile movie;
    SwfMovieHeader header;
    // The file is read before the lock is taken, and a failed load leaves the previous movie as it
    // was.
    if (!movie.open(QString::fromStdWString(url)) || !movie.readSignature() || !movie.readHeader(header))
        return false;
    uint32_t background = 0xffffff;
    movie.readBackground(background);

    std::lock_guard<std::mutex> guard(mutex_);
    loaded_ = true;
    // At least 1, because frameAt takes a remainder by frames_.
    frames_ = header.frameCount > 0 ? header.frameCount : 1;
    // Rounds 1000 / rate to the nearest millisecond: 24 gives 2024 / 48 = 42.
    periodMs_ = header.frameRate > 0 ? (2000 + header.frameRate) / (2 * header.frameRate) : kDefaultPeriodMs;
    background_ = background;
    playing_ = false;
    anchorFrame_ = 0;
    return true;
}

int PlaceholderFlashControl::readyState()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return loaded_ ? kReadyStateComplete : 0;
}

bool PlaceholderFlashControl::totalFrames(int& frames)
{
    std::lock_guard<std::mutex> guard(mutex_);
    frames = frames_;
    return loaded_;
}

bool PlaceholderFlashControl::currentFrame(int& frame)
{
    std::lock_guard<std::mutex> guard(mutex_);
    frame = frameAt(clock_.tickMs());
    return loaded_;
}

bool PlaceholderFlashControl::gotoFrame(int frame)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (!loaded_ || frame < 0 || frame >= frames_)
        return false;
    anchorFrame_ = frame;
    anchorTick_ = clock_.tickMs();
    return true;
}

bool PlaceholderFlashControl::play()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (!loaded_)
        return false;
    // A second play keeps the anchor; a new tick would throw the timeline back to anchorFrame_.
    if (!playing_) {
        anchorTick_ = clock_.tickMs();
        playing_ = true;
    }
    return true;
}

bool PlaceholderFlashControl::stop()
{
    std::lock_guard<std::mutex> guard(mutex_);
    halt();
    return loaded_;
}

bool PlaceholderFlashControl::stopPlay()
{
    std::lock_guard<std::mutex> guard(mutex_);
    halt();
    return loaded_;
}

bool PlaceholderFlashControl::setScaleMode(int mode)
{
    return mode >= 0 && mode <= 2;
}

bool PlaceholderFlashControl::queryView()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return hosted_;
}

bool PlaceholderFlashControl::draw(QPainter& painter, const QRect& bounds)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (!hosted_ || !loaded_)
        return false;
    painter.fillRect(bounds, QColor(QRgb(background_)));
    return true;
}

// The timeline loops at its end, as Flash does.
int PlaceholderFlashControl::frameAt(int64_t tick) const
{
    if (!playing_)
        return anchorFrame_;
    // Only whole periods count: from frame 28 of 30, 130 ms at 40 ms is 3 periods, so 31 % 30 =
    // frame 1.
    const int64_t advanced = (tick - anchorTick_) / periodMs_;
    return static_cast<int>((anchorFrame_ + advanced) % frames_);
}

void PlaceholderFlashControl::halt()
{
    // The frame must be taken while playing_ is still true; afterwards frameAt returns the old
    // anchor.
    anchorFrame_ = frameAt(clock_.tickMs());
    playing_ = false;
}
