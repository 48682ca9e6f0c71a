#include "playback/Material.h"

#include "IMessageEngine.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/LogManager.h"
#include "playback/PlaybackEvent.h"
#include "playback/SystemRoot.h"
#include "runtime/CThreadLockHandle.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstdint>

Q_LOGGING_CATEGORY(lcMaterials, "orvexa.materials")

namespace {

// The screen the material plays on; none while it is in no window of a screen.
DisplayDevice* screenOf(const Material& material)
{
    ActContent* window = material.window();
    Act* act = window ? window->act() : nullptr;
    return act ? act->screen() : nullptr;
}

// The play log has the plays of a program's windows; a window's background loops
// under it for as long as the window plays and is no play of the program.
bool playIsLoggedFor(const Material& material)
{
    ActContent* window = material.window();
    return (!window || window->isWindow()) && playIsLogged(screenOf(material));
}

} // namespace

Material::~Material()
{
    if (window_)
        window_->release();
}

int Material::start()
{
    CThreadLockHandle guard(&lock_, true);
    startTime_ = now();
    startTick_ = clockOf(engine_).tickMs();
    pausedMs_ = 0;
    failed_ = false;
    holding_ = false;
    addRef();
    return 0;
}

std::pair<int, int> Material::playState(int value, bool flag)
{
    if (hasTransparentBlack())
        return {2, 0};
    return flag ? std::make_pair(1, value) : std::make_pair(0, 0);
}

bool Material::cropRect(QRect&)
{
    return false;
}

bool Material::load(const QString&)
{
    return false;
}

int Material::serialize(ILedFile&, bool)
{
    return 0;
}

int Material::copyTo(Material*)
{
    return 0;
}

void Material::finish()
{
    {
        CThreadLockHandle guard(&lock_, true);
        endTime_ = now();
        if (playIsLoggedFor(*this))
            playLogs_.push_back(PlayLog{startTime_, endTime_, shownSeconds(), failed_});
        if (!failed_)
            failureSaid_.clear();
    }
    if (engine_ && window_) {
        Material* self = this;
        engine_->post(kMaterialFinished, &self, sizeof self, window_, 0);
    }
}

int Material::fail(const QString& reason)
{
    const int period = playPeriodMs();
    const int hold = std::max(period > 0 ? period : kUnknownPlayPeriodMs, kLeastFailedPlayMs);
    {
        CThreadLockHandle guard(&lock_, true);
        holding_ = true;
        failedUntil_ = clockOf(engine_).tickMs() + hold;
    }
    playFailed(reason);
    return hold;
}

void Material::playFailed(const QString& reason)
{
    bool said = false;
    {
        CThreadLockHandle guard(&lock_, true);
        failed_ = true;
        said = reason == failureSaid_;
        failureSaid_ = reason;
    }
    if (!said)
        qCWarning(lcMaterials).noquote()
            << QStringLiteral("Cannot play \"%1\": %2").arg(QString::fromStdString(data().name), reason);
}

int Material::holdFailure()
{
    int64_t until = 0;
    {
        CThreadLockHandle guard(&lock_, true);
        until = failedUntil_;
    }
    const int64_t left = until - clockOf(engine_).tickMs();
    if (left > 0)
        return int(std::min<int64_t>(left, INT32_MAX));
    finish();
    return 0;
}

void Material::stop()
{
    {
        CThreadLockHandle guard(&lock_, true);
        paused_ = false;
    }
    LedBase<Material>::stop();
}

void Material::pause()
{
    CThreadLockHandle guard(&lock_, true);
    pauseTick_ = clockOf(engine_).tickMs();
    paused_ = true;
    if (engine_)
        engine_->suspend(this);
}

void Material::resume()
{
    CThreadLockHandle guard(&lock_, true);
    pausedMs_ += pauseLength();
    paused_ = false;
    if (engine_)
        engine_->resume(this, 0);
}

void Material::wake()
{
    CThreadLockHandle guard(&lock_, true);
    if (!paused_ && engine_)
        engine_->resume(this, 0);
}

DisplaySub* Material::surface() const
{
    return window_ ? &window_->surface() : nullptr;
}

void Material::setWindow(ActContent* window)
{
    if (window_ || !window)
        return;
    window->addRef();
    window_ = window;
}

void Material::setNoticeValues(int32_t first, int32_t second)
{
    noticeValues_[0] = first;
    noticeValues_[1] = second;
}

void Material::clearPauseTime()
{
    CThreadLockHandle guard(&lock_, true);
    pauseTick_ = 0;
}

int32_t Material::pausedSeconds()
{
    CThreadLockHandle guard(&lock_, true);
    return static_cast<int32_t>(pausedMs_ / 1000);
}

int64_t Material::pauseLength() const
{
    return paused_ ? std::max<int64_t>(clockOf(engine_).tickMs() - pauseTick_, 0) : 0;
}

// On the monotonic clock: a wall clock set back or forward during the play changes
// its logged start and end, not its length.
int32_t Material::shownSeconds() const
{
    const int64_t shownMs = clockOf(engine_).tickMs() - startTick_ - pausedMs_ - pauseLength();
    return static_cast<int32_t>(std::clamp<int64_t>(shownMs / 1000, 0, INT32_MAX));
}

std::vector<PlayLog> Material::takePlayLogs()
{
    CThreadLockHandle guard(&lock_, true);
    std::vector<PlayLog> taken;
    taken.swap(playLogs_);
    return taken;
}

void Material::flushPlayLog()
{
    LogManager::keepUnwritten(*this);
}

int64_t Material::now() const
{
    return clockOf(engine_).calendarSeconds();
}

// The picture's own orientation decides the side it fills, not the target's
// proportions: a landscape picture always takes the full width and, when that
// makes it taller than the target, starts at the top and is cut off at the bottom.
QRect Material::fitRectKeepRatio(const QRect& target, const QRect& source)
{
    const int w = target.width();
    const int h = target.height();
    const int sw = source.width();
    const int sh = source.height();
    if (sw <= 0 || sh <= 0)
        return QRect();
    if (sw > sh) {
        const int scaled = static_cast<int>(float(sh) / float(sw) * float(w));
        const int top = std::max(0, (h - scaled) / 2);
        return QRect(target.left(), target.top() + top, w, scaled);
    }
    const int scaled = static_cast<int>(float(sw) / float(sh) * float(h));
    const int left = std::max(0, (w - scaled) / 2);
    return QRect(target.left() + left, target.top(), scaled, h);
}
