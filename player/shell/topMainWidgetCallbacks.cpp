// The program model's calls into the main window, its timer ticks and the play time.
// The model calls from its playback threads; what touches the editor, the
// configuration program's socket or the attribute panel is handed to the GUI thread.
#include "topMainWidget.h"

#include "ClockTimer.h"
#include "ConfiguratorLink.h"
#include "IPlayBar.h"
#include "controlEditWidget.h"
#include "playback/Act.h"
#include "records/timingtask_data.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"
#include "video/VideoVlc.h"

#include <algorithm>

namespace {

constexpr int kLcdIntervalMs = 1000;

// Timed commands the main window carries out.
enum TimedCommand { ScreensOn = 6, ScreensOff = 7, PlayProject = 8, Brightness = 9 };

template <typename T>
bool holds(const std::vector<T*>& list, const T* wanted)
{
    return std::find(list.begin(), list.end(), wanted) != list.end();
}

void forwardVideoProgress(int32_t timeMs, VideoVlc* material, libvlc_media_player_t*)
{
    topMainWidget* hub = topMainWidget::existingInstance();
    if (!hub)
        return;
    emit hub->videoProgressArrived(timeMs, material);
}

} // namespace

void topMainWidget::gateVideoProgress()
{
    VideoVlc::setProgressCallback(m_playing || m_actPreview ? nullptr : &forwardVideoProgress);
}

// One sent before the gate closed is dropped here.
void topMainWidget::showVideoProgress(int timeMs, Material* material)
{
    if (!m_playing && !m_actPreview && m_editWidget)
        m_editWidget->forwardVideoProgress(timeMs, material);
}

void topMainWidget::screenCreated(DisplayDevice* screen)
{
    createScreenView(screen);
}

Act* topMainWidget::chooseNextAct(DisplayDevice* screen, Act* act)
{
    if (!screen || !act)
        return nullptr;
    // Only the model is read here: the screen asks from the engine's thread, with its lock held.
    Act* next = TimedActChoice::nextPlayableAct(screen, act);
    if (!next)
        return nullptr;
    const bool playsNow = m_timedActChoice.checkTimedAct(next);
    const bool moved = playsNow && next->data().uid != act->data().uid;
    // Later, also on the GUI thread: the screen's lock is held now, and the editor
    // and the model's screen list take theirs in the other order.
    QMetaObject::invokeMethod(this, [this, screen, next, moved] { followChosenAct(screen, next, moved); },
                              Qt::QueuedConnection);
    return playsNow ? next : nullptr;
}

void topMainWidget::followChosenAct(DisplayDevice* screen, Act* act, bool moved)
{
    // Pointers are compared only until the act is found in the model.
    if (!m_deviceManager || !holds(childrenOf<DisplayDevice>(*m_deviceManager), screen)
        || !holds(childrenOf<Act>(*screen), act))
        return;
    m_editWidget->setCurrentAct(act);
    if (moved)
        m_actMusicPending = true;
}

int topMainWidget::actPlayStateChanged(Act* act, bool started)
{
    // Connected automatically: queued when the model calls from its own thread.
    if (started)
        emit activeActMusic(act);
    else
        emit stopMusicPlay(act);
    return 0;
}

void topMainWidget::recordingStopped()
{
    m_autoStopFlag = true;
}

void topMainWidget::runTimedCommand(timingtask_data* task)
{
    if (!task)
        return;
    emit timedCommandDue(task->extend_data.endMode, task->extend_data.brightValue, task->extend_data.proFilePath);
}

void topMainWidget::playLogNotWritten(const QString& path, const QString& error)
{
    emit playLogWriteFailed(path, error);
}

void topMainWidget::runTimedCommandNow(int type, int value, const QString& path)
{
    m_configuratorLink->ensureConfigurator();
    switch (type) {
    case ScreensOn:
        sendDevicePower(1);
        break;
    case ScreensOff:
        sendDevicePower(0);
        break;
    case PlayProject:
        emit resetProject(path);
        break;
    case Brightness:
        sendBrightness(static_cast<quint16>(value));
        break;
    default:
        break;
    }
}

void topMainWidget::recordPollTick()
{
    if (!m_autoStopFlag) {
        m_recordPollTimer->start(m_recordPollInterval);
        return;
    }
    m_recordPollTimer->stop();
    emit signalScreenStopRecord();
    if (m_playBar)
        m_playBar->beginRecord(false);
    m_autoStopFlag = false;
}

void topMainWidget::playTick()
{
    if (m_actMusicPending) {
        playActMusic(m_editWidget->currentAct());
        m_actMusicPending = false;
    }
}

void topMainWidget::makeLcdTimer()
{
    m_lcdTimer = new ClockTimer(*m_clock, this);
    connect(m_lcdTimer, &ClockTimer::timeout, this, &topMainWidget::updateLCDTime);
}

void topMainWidget::updateLCDTime()
{
    if (!m_lcdTimer) {
        makeLcdTimer();
        m_lcdTimer->start(kLcdIntervalMs);
    }
    m_lcdText = m_playTime.tick();
    emit updataLCDTime(m_lcdText);
}

void topMainWidget::startTimer()
{
    m_playTime.reset();
    if (m_lcdTimer)
        m_lcdTimer->start(kLcdIntervalMs);
}

void topMainWidget::stopTimer()
{
    if (m_lcdTimer)
        m_lcdTimer->stop();
}

void topMainWidget::freezeFrameTimer(QString tstr)
{
    m_playTime.freeze(tstr);
}
