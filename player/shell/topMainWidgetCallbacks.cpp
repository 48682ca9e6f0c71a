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
#include "video/VideoVlc.h"

#include <QThread>

namespace {

constexpr int kLcdIntervalMs = 1000;

// Timed commands the main window carries out.
enum TimedCommand { ScreensOn = 6, ScreensOff = 7, PlayProject = 8, Brightness = 9 };

bool onThreadOf(const QObject* object)
{
    return QThread::currentThread() == object->thread();
}

void forwardVideoProgress(int32_t timeMs, VideoVlc* material, libvlc_media_player_t*)
{
    topMainWidget* hub = topMainWidget::existingInstance();
    if (!hub)
        return;
    emit hub->videoProgressArrived(timeMs, material);
}

} // namespace

void topMainWidget::installVideoProgress()
{
    VideoVlc::setProgressCallback(&forwardVideoProgress);
}

// While the screens play, or an act is previewed, the progress is dropped.
void topMainWidget::showVideoProgress(int timeMs, Material* material)
{
    if (!m_playing && !m_actPreview && m_editWidget)
        m_editWidget->forwardVideoProgress(timeMs, material);
}

void topMainWidget::screenCreated(DisplayDevice* screen)
{
    createScreenView(screen);
}

void topMainWidget::actEdited(Act*) {}

Act* topMainWidget::chooseNextAct(DisplayDevice* screen, Act* act)
{
    if (onThreadOf(this))
        return chooseNextActNow(screen, act);
    // The question and the answer pass under a lock of our own, not inside a queued call.
    std::unique_lock<std::mutex> lock(m_nextActMutex);
    if (m_nextActClosed)
        return nullptr;
    ++m_nextActAskers;
    m_nextActChanged.wait(lock, [this] { return !m_nextActQuestion.asked || m_nextActClosed; });
    Act* next = nullptr;
    if (!m_nextActClosed) {
        m_nextActQuestion = {screen, act, nullptr, true, false};
        QMetaObject::invokeMethod(this, "answerNextAct", Qt::QueuedConnection);
        m_nextActChanged.wait(lock, [this] { return m_nextActQuestion.answered || m_nextActClosed; });
        next = m_nextActQuestion.answered ? m_nextActQuestion.next : nullptr;
        m_nextActQuestion = {};
    }
    --m_nextActAskers;
    m_nextActChanged.notify_all();
    return next;
}

void topMainWidget::answerNextAct()
{
    std::lock_guard<std::mutex> lock(m_nextActMutex);
    if (!m_nextActQuestion.asked || m_nextActQuestion.answered)
        return;
    m_nextActQuestion.next = chooseNextActNow(m_nextActQuestion.screen, m_nextActQuestion.act);
    m_nextActQuestion.answered = true;
    m_nextActChanged.notify_all();
}

void topMainWidget::releaseNextActAskers()
{
    std::unique_lock<std::mutex> lock(m_nextActMutex);
    m_nextActClosed = true;
    m_nextActChanged.notify_all();
    // They leave before the lock and the condition they wait on go.
    m_nextActChanged.wait(lock, [this] { return m_nextActAskers == 0; });
}

Act* topMainWidget::chooseNextActNow(DisplayDevice* screen, Act* act)
{
    if (!screen || !act)
        return nullptr;
    Act* next = TimedActChoice::nextPlayableAct(screen, act);
    if (!checkTimedAct(next))
        return nullptr;
    if (next->data().uid != act->data().uid) {
        m_actMusicPending = true;
        m_editWidget->setCurrentAct(next);
    }
    return next;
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
