// Play control of the main window: play, pause, continue and stop of all screens,
// the placement of the output window, the layout while playing, the acts' music
// and the output mode sent to the configuration program.
#include "topMainWidget.h"

#include "BackgroundMusicLink.h"
#include "ClockTimer.h"
#include "FragmentAttrWidget.h"
#include "ConfiguratorLink.h"
#include "DisplayScreenWidget.h"
#include "IAssistantScreens.h"
#include "IBackgroundMusic.h"
#include "IP7Bar.h"
#include "IPlayBar.h"
#include "IRecordWindow.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "archive/DataFolder.h"
#include "controlEditWidget.h"
#include "menuWidget.h"
#include "overlay/MaterialSpots.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"
#include "project/CopyAndPaste.h"
#include "records/LEDGlobalData.h"
#include "records/WeatherData.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/WeatherItem.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>

namespace {

// Period of m_playTimer: playTick runs about once a second while something plays.
constexpr int kPlayTickMs = 1000;
// Fixed widths of the play area: 800 beside the menu and the editor, 392 when applyPlayingLayout
// has hidden both.
constexpr int kEditingPlayWidth = 800;
constexpr int kPlayingPlayWidth = 392;
// A remembered position this close to a single monitor's right or bottom edge is not used.
constexpr int kSingleMonitorMargin = 10;

// The selector names widget_play, so the background does not spread to the widgets inside the play
// area.
const char* const kEditingPlayStyle = "QWidget#widget_play{background-color:#93D4DA; \n border-radius: 0; \n}";
const char* const kPlayingPlayStyle =
    "QWidget#widget_play{background-color:#93D4DA; \n border-radius: 8px 8px 8px 8px; \n}";

// Takes positions from 0 up to, but not including, the size less the margin. On a monitor 1920
// wide, margin 10 accepts x from 0 to 1909 and margin 0 accepts up to 1919. Negative positions are
// refused.
bool holdsPoint(const MonitorInfo& monitor, const QPoint& point, int margin)
{
    return point.x() >= 0 && point.y() >= 0 && point.x() < monitor.width - margin
        && point.y() < monitor.height - margin;
}

// The two flags say which kinds of monitor are accepted; the first match in list order wins. The
// result points into the passed list, so it lasts only as long as that list is unchanged, and it
// is null when no monitor fits.
const MonitorInfo* firstMonitor(const QList<MonitorInfo>& monitors, bool primary, bool secondary)
{
    for (const MonitorInfo& monitor : monitors) {
        if ((monitor.primary && primary) || (!monitor.primary && secondary))
            return &monitor;
    }
    return nullptr;
}

} // namespace

// Needs m_clock and m_editWidget to be set already, since the timers and the music link are built
// from them. It should run once, because a second run would connect the window's own signals
// twice.
void topMainWidget::initPlayControl()
{
    // Act* crosses threads in the music signals: the editor, made before, registered it.
    m_recordPollTimer = new ClockTimer(*m_clock, this);
    connect(m_recordPollTimer, &ClockTimer::timeout, this, &topMainWidget::recordPollTick);
    m_playTimer = new ClockTimer(*m_clock, this);
    connect(m_playTimer, &ClockTimer::timeout, this, &topMainWidget::playTick);
    connect(this, &topMainWidget::checkSendMode, this, &topMainWidget::slotCheckSendMode);
    connect(this, &topMainWidget::resetProject, this, &topMainWidget::resetProjectPlay);
    connect(this, &topMainWidget::activeActMusic, this, &topMainWidget::slotPlayMusic);
    connect(this, &topMainWidget::stopMusicPlay, this, &topMainWidget::stopMusic);
    connect(this, &topMainWidget::signalPlaySinglePath, this, &topMainWidget::slotSpotsItemPlay);
    connect(this, &topMainWidget::signalShowHotkeysAwoke, this, &topMainWidget::slotShowHotkeysAwoke);
    // The program editor's music player plays the acts' music.
    m_musicLink = std::make_unique<BackgroundMusicLink>(*m_editWidget->fragmentAttrWidget()->musicPlayer(), this);
    // A plain pointer to the object m_musicLink owns; play control uses this one and must not
    // delete it.
    m_musicPlayer = m_musicLink.get();
    // These three are queued: the slot runs later from the event loop of the window, not inside
    // the emit, so a signal raised in another thread does not touch widgets there.
    connect(this, &topMainWidget::timedCommandDue, this, &topMainWidget::runTimedCommandNow, Qt::QueuedConnection);
    connect(this, &topMainWidget::playLogWriteFailed, this, &topMainWidget::showWriteError, Qt::QueuedConnection);
    connect(this, &topMainWidget::videoProgressArrived, this, &topMainWidget::showVideoProgress, Qt::QueuedConnection);
}

// Keeps the address, not a copy, so the clock has to outlive this window. Timers that exist
// already are switched over too; m_lcdTimer may still be null, as it is made at the first play.
void topMainWidget::setClock(const IClock& clock)
{
    m_clock = &clock;
    m_timedActChoice.setClock(clock);
    for (ClockTimer* timer : {m_recordPollTimer, m_playTimer, m_lcdTimer}) {
        if (timer)
            timer->setClock(clock);
    }
}

void topMainWidget::setOutputWindow(QWidget* window, const QList<MonitorInfo>& monitors)
{
    m_outputWindow = window;
    m_monitors = monitors;
}

// The video progress is gated after both flags are set, so that the gate does not decide on a
// half-changed state.
void topMainWidget::setPreviewState(bool previewing, bool actPreview)
{
    m_previewing = previewing;
    m_actPreview = actPreview;
    gateVideoProgress();
}

// Changes of the play state go through here instead of writing m_playing directly, because the
// video progress has to be gated again each time.
void topMainWidget::setPlaying(bool playing)
{
    m_playing = playing;
    gateVideoProgress();
}

// The pictures are cleared once neither a preview nor the list plays; ending just one of the two
// leaves the frames of the other on the views.
void topMainWidget::setEditorPlayState(bool previewing, bool actPreview, bool listPlaying)
{
    setPreviewState(previewing, actPreview);
    setPlaying(listPlaying);
    if (!previewing && !listPlaying)
        clearScreenPictures();
}

// Returns a reference into the configuration, so an assignment to the call changes the setting
// itself. It is a different value from m_recordMode, which is read from the record window at play
// and stop.
int& topMainWidget::recordType()
{
    return m_ledSystem.config().recordInfo.recordType;
}

// No separator is put in between, so m_dataDir has to end with one.
QString topMainWidget::standInRecordingPath() const
{
    return m_dataDir + QStringLiteral("KV_P7.bp");
}

// Acts in working mode 0 alone. The geometry is sent after the attempt to start, also when the
// output was running already or the start failed.
void topMainWidget::outputOn()
{
    if (m_workingMode != 0 || !m_deviceManager)
        return;
    if (!m_deviceManager->isOutputStarted())
        startFrameOutput();
    sendPlayModeGeometry(2);
}

// Starts the output and reports a failure without repeating itself: three plays that fail for the
// same reason write three log lines but open one box. A different reason opens a new one.
void topMainWidget::startFrameOutput()
{
    if (m_deviceManager->startOutput() == 0) {
        // Forgets the last reason after a success, so that the same failure is shown again if it
        // comes back later.
        m_outputFailureShown.clear();
        return;
    }
    const QString reason = m_deviceManager->outputError();
    qWarning().noquote() << "The frames for the LED screens are not published:" << reason;
    if (reason == m_outputFailureShown)
        return;
    m_outputFailureShown = reason;
    // After the play step that tried: the box waits for the user, play goes on.
    QTimer::singleShot(0, this, [this, reason] {
        m_dialogs->warning(this, tr("warning"), tr("The frames for the LED screens cannot be published: %1").arg(reason));
    });
}

// Mirrors outputOn in reverse order: the geometry goes out first, then the output is stopped.
void topMainWidget::outputOff()
{
    if (m_workingMode != 0 || !m_deviceManager)
        return;
    sendPlayModeGeometry(0);
    if (m_deviceManager->isOutputStarted())
        m_deviceManager->stopOutput();
}

void topMainWidget::showOutputs()
{
    showAllScreen();
    m_screensHidden = false;
}

// m_screensHidden remembers that the outputs are to be hidden. restoreOutputs reads it after a
// play or stop, so hidden outputs do not come back by themselves. The window, the bar and the
// assistants may each be absent.
void topMainWidget::hideOutputs()
{
    if (m_outputWindow)
        m_outputWindow->hide();
    if (m_p7Bar)
        m_p7Bar->setScreenButtonText(false);
    m_screensHidden = true;
    if (m_assistants)
        m_assistants->setAssistantsVisible(false);
}

// Applies the remembered choice again after steps that may have shown or hidden windows. The
// assistants then follow what is really visible: without an output window they are hidden, even if
// m_screensHidden is false.
void topMainWidget::restoreOutputs()
{
    if (m_screensHidden)
        hideOutputs();
    else
        showOutputs();
    if (m_assistants)
        m_assistants->setAssistantsVisible(m_outputWindow && m_outputWindow->isVisible());
}

void topMainWidget::moveOutput(const QPoint& position)
{
    if (m_outputWindow)
        m_outputWindow->move(position);
}

// The caller has to check m_outputWindow first. The old position is remembered only if the window
// is not on the target yet. Moving from (100, 50) to a monitor at (1920, 0) keeps (100, 50) as
// home; a second call leaves it, where it would otherwise be overwritten with (1920, 0) and the
// way back lost.
void topMainWidget::moveOutputOnto(const MonitorInfo& monitor)
{
    const QPoint target(monitor.x, monitor.y);
    if (m_outputWindow->pos() != target)
        m_homePos = m_outputWindow->pos();
    moveOutput(target);
    if (m_assistants)
        m_assistants->moveAssistants(target.x(), target.y());
}

// In working mode 1 with several monitors the output goes to the first one that is not primary, or
// stays put if there is none. Otherwise it returns to its home position.
void topMainWidget::placeOutputBeforePlay()
{
    if (!m_outputWindow || m_monitors.isEmpty())
        return;
    const bool several = m_monitors.size() > 1;
    if (several && m_workingMode == 1) {
        if (const MonitorInfo* second = firstMonitor(m_monitors, false, true))
            moveOutputOnto(*second);
        return;
    }
    // With a single 1920 x 1080 monitor a home of (1915, 20) is refused, because x has to be below
    // 1910. With several monitors the margin is 0 and the same position is used.
    if (holdsPoint(m_monitors.first(), m_homePos, several ? 0 : kSingleMonitorMargin)) {
        moveOutput(m_homePos);
        return;
    }
    // Here the home position itself is replaced, so the refused one is not tried again at the next
    // play.
    m_homePos = QPoint(0, 0);
    moveOutput(m_homePos);
}

// Unlike the placement before a play, this leaves m_homePos untouched and falls back to (0, 0)
// just for the move. With several monitors and a working mode other than 0 or 1 the window stays
// where it is.
void topMainWidget::placeOutputWhenNothingPlays()
{
    if (m_monitors.isEmpty())
        return;
    const bool several = m_monitors.size() > 1;
    if (several && m_workingMode == 1) {
        moveOutput(QPoint(0, 0));
        if (m_assistants)
            m_assistants->moveAssistants(0, 0);
        return;
    }
    if (several && m_workingMode != 0)
        return;
    // A single monitor is taken whether or not it is marked primary. Among several the primary one
    // counts, and if none is marked the window does not move.
    const MonitorInfo* monitor = several ? firstMonitor(m_monitors, true, false) : &m_monitors.first();
    if (monitor)
        moveOutput(holdsPoint(*monitor, m_homePos, 0) ? m_homePos : QPoint(0, 0));
}

// With one monitor, or outside working mode 1, the window moves only if the home position does not
// fit, and then to (0, 0).
void topMainWidget::placeOutputOnStop()
{
    if (m_monitors.isEmpty())
        return;
    if (m_monitors.size() == 1) {
        if (!holdsPoint(m_monitors.first(), m_homePos, kSingleMonitorMargin))
            moveOutput(QPoint(0, 0));
        return;
    }
    if (m_workingMode == 1) {
        // Undoes moveOutputOnto: the output and the assistants return to the position remembered
        // before the play.
        moveOutput(m_homePos);
        if (m_assistants)
            m_assistants->moveAssistants(m_homePos.x(), m_homePos.y());
        return;
    }
    for (const MonitorInfo& monitor : m_monitors) {
        if (monitor.primary && !holdsPoint(monitor, m_homePos, 0))
            moveOutput(QPoint(0, 0));
    }
}

// False for an empty device list and for screens without acts, so allScreenPlay then takes its
// stopped branch.
bool topMainWidget::anyActHasContent()
{
    return std::any_of(m_deviceList.begin(), m_deviceList.end(), [](DisplayDevice* screen) {
        const std::vector<Act*> acts = TimedActChoice::actsOf(screen);
        return std::any_of(acts.begin(), acts.end(), [](Act* act) { return act->hasContent(); });
    });
}

// Ends what plays, sets up recording and weather, starts the devices and then decides by the
// result between the playing and the editing state. It returns early when there are no views or no
// device manager.
void topMainWidget::allScreenPlay()
{
    if (m_screenViews.isEmpty() || !m_deviceManager)
        return;
    // Resets timers, music and recording of the last run. When nothing plays and no preview runs,
    // the call returns without doing anything.
    allScreenStop(false);
    setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
    show();
    placeOutputBeforePlay();

    // Read once per play, so pause and continue work with the mode this play began with. Without a
    // record window it is 0.
    m_recordMode = m_recordWindow ? m_recordWindow->recordType() : 0;
    if (m_recordWindow && m_recordWindow->recordsOnPlay()) {
        recordType() = 2;
        m_recordPollTimer->start(m_recordPollInterval);
    } else {
        // Written also when nothing is recorded; otherwise the 2 of an earlier play would stay in
        // the configuration.
        recordType() = 0;
    }
    // At every play, not only the start-up one: a program opened or switched to
    // later brings weather materials of its own.
    prepareWeatherItems();

    m_deviceManager->playAll();
    // Both are needed: a device manager that reports playing over acts without content counts as
    // not playing, so the editor layout comes back.
    setPlaying(m_deviceManager->isPlaying() && anyActHasContent());
    if (m_playing)
        outputOn();
    else
        outputOff();

    if (m_playing) {
        // Follows setPlaying, because slotPlayMusic refuses to start music while m_playing is
        // false.
        chooseActMusic();
        emit playStatusChanged(StatusPlaying);
        if (m_p7Bar)
            m_p7Bar->setPlayState(1);
        applyPlayingLayout();
        m_playTimer->start(kPlayTickMs);
        // The play time counts from zero while something plays.
        if (!m_lcdTimer)
            makeLcdTimer();
        startTimer();
        placeBesideContainer(this);
        // During the start the flag is still false and the window is left alone; initLedSystem
        // minimizes it at its end if the setting asks for it.
        if (m_systemStarted) {
            if (m_outputWindow && m_outputWindow->isVisible())
                showOutputs();
            showMinimized();
        }
        setViewsPlayState(false);
    } else {
        emit playStatusChanged(StatusStopped);
        slotChangePlayMode(ModeEditing);
        showWindowSelection(nullptr, false);
        setViewsPlayState(true);
        placeOutputWhenNothingPlays();
    }

    if (m_assistants)
        m_assistants->showAssistants();
    // Comes after showAssistants so that hidden outputs hide the assistants again.
    restoreOutputs();

    if (m_playing && !m_systemStarted)
        emit signalShowHotkeysAwoke();
}

// Hands the weather materials of the program to the weather client one after another, with attach
// and location in the same pass. Materials of another type are skipped by the cast.
void topMainWidget::prepareWeatherItems()
{
    WeatherDataTransfer* transfer = WeatherDataTransfer::instance();
    for (Material* material : m_editWidget->collectWeatherItems()) {
        auto* weather = dynamic_cast<WeatherItem*>(material);
        if (!weather)
            continue;
        // Also one attached already, by a play or by the editor: it takes its
        // window's size now and asks for its place's weather again.
        transfer->attachItem(weather);
        const WeatherData& data = weather->data();
        transfer->setLocation(data.cityId, data.preCityId, data.dirctCityId);
    }
    // The materials keep what the client gave them; the client keeps no record of a
    // material that goes with its program.
    transfer->detachItem();
}

// Picks the music for each screen in turn. The first act marked bGlobal is preferred over the
// timed act, provided it has content and a music list. Example: the timed act A has music and is
// not global, the global act B has both, so B is played and A stays silent.
void topMainWidget::chooseActMusic()
{
    for (DisplayDevice* screen : m_deviceList) {
        m_actScratchList = TimedActChoice::actsOf(screen);
        if (m_actScratchList.empty())
            continue;
        const auto topPosition = std::find_if(m_actScratchList.begin(), m_actScratchList.end(),
                                              [](Act* act) { return act->data().bGlobal; });
        Act* top = topPosition == m_actScratchList.end() ? nullptr : *topPosition;
        Act* chosen = m_timedActChoice.chooseTimedAct(m_actScratchList);
        // Without a timed act, or with one that has no music files, the screen leaves the player
        // and m_globalActMusic as the screen before it left them.
        if (!chosen || chosen->data().imgList.empty())
            continue;
        const bool ownMusic = !chosen->data().uid.empty() && !m_globalActMusic;
        if (!chosen->data().bGlobal && top && top->hasContent() && !top->data().imgList.empty()) {
            // Has to come before the flag is set: slotPlayMusic returns at once when
            // m_globalActMusic is true, and the global music would not start.
            slotPlayMusic(top);
            m_globalActMusic = true;
            continue;
        }
        if (ownMusic) {
            if (m_musicPlayer) {
                m_musicPlayer->stop();
                m_musicPlayer->closeAuxDevice();
            }
            playActMusic(chosen);
        }
        // Carries over to the next screen in the loop, where a global act here makes ownMusic
        // false.
        m_globalActMusic = chosen->data().bGlobal;
    }
}

void topMainWidget::applyPlayingLayout()
{
    ui.widget_menu->hide();
    ui.widget_edit->hide();
    ui.widget_play->setFixedWidth(kPlayingPlayWidth);
    // Painted when the layout has placed it, not at once: a bar painted before
    // shows a moment where it does not stay.
    ui.widget_play->setStyleSheet(QLatin1String(kPlayingPlayStyle));
}

// Returns the window to editing from a play or a preview and does nothing if neither runs.
// fromExit just keeps the editor's preview from being ended here.
void topMainWidget::allScreenStop(bool fromExit)
{
    if (!(m_deviceManager && m_deviceManager->isPlaying()) && !m_previewing)
        return;
    setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
    show();
    setViewsPlayState(false);
    placeOutputOnStop();
    outputOff();
    m_recordMode = m_recordWindow ? m_recordWindow->recordType() : 0;
    // The default recording file of an earlier run; a failed delete changes nothing.
    if (QFile::exists(standInRecordingPath()))
        QFile::remove(standInRecordingPath());

    m_deviceManager->stopAll();
    // After stopAll, because a screen that still plays could put a new frame over the cleared
    // picture.
    clearScreenPictures();
    setPlaying(false);
    m_playTimer->stop();
    stopTimer();
    m_actMusicPending = false;
    if (m_musicPlayer)
        m_musicPlayer->stop();
    // The recording is ended and the configured type set back to 0 only for mode 2, the one
    // allScreenPlay sets up.
    if (m_recordMode == 2) {
        if (m_playBar)
            m_playBar->beginRecord(false);
        recordType() = 0;
    }
    if (m_musicPlayer)
        m_musicPlayer->closeAuxDevice();
    // Lets the next play choose its music afresh; a flag left true would block slotPlayMusic.
    m_globalActMusic = false;
    // The editor ends its own preview and shows it stopped; the exit leaves it be.
    if (m_previewing && !fromExit)
        m_editWidget->slotStopPreview();

    emit playStatusChanged(StatusStopped);
    slotChangePlayMode(ModeEditing);
    m_editWidget->slotChangeWindowAttributes(nullptr);
    m_recordPauseState = -1;
    m_previewing = false;
    // Puts back the stay-on-top state the settings ask for, after the flag was taken off the main
    // window above.
    setScreenTopMost(startSettings().topMost);
    if (m_currentScreenView) {
        m_currentScreenView->hide();
        m_currentScreenView->show();
    }
    // Inserted files give the screens their own pictures back.
    if (m_insertDialog && m_spots)
        m_spots->detachDevice(nullptr);
    if (m_assistants)
        m_assistants->updateAssistants();
    // Last, so that hidden outputs stay hidden whatever the steps above showed.
    restoreOutputs();
}

// m_playing stays true during a pause; that is what lets allScreenContinue pass the check in
// continueAllActs. The output is switched in working mode 0 alone.
void topMainWidget::allScreenPause()
{
    outputOff();
    pauseAllActs();
}

// The output is started before the acts resume, so that their first frames have somewhere to go.
void topMainWidget::allScreenContinue()
{
    outputOn();
    continueAllActs();
}

void topMainWidget::pauseAllActs()
{
    if (!m_playing && !m_previewing)
        return;
    // The loop walks its own copy of the list, so a change to m_deviceList during the calls does
    // not disturb it.
    const QList<DisplayDevice*> screens = m_deviceList;
    for (DisplayDevice* screen : screens) {
        if (screen && screen->isPlaying())
            screen->pause();
    }
    // togglePause works in both directions. Without the check, music that is paused already would
    // start again on a pause.
    if (m_musicPlayer && m_musicPlayer->isPlaying())
        m_musicPlayer->togglePause();
    stopTimer();
    if (m_recordMode == 2) {
        if (m_playBar)
            m_playBar->beginRecord(false);
        m_recordPauseState = 0;
    }
    emit playStatusChanged(StatusPaused);
}

void topMainWidget::continueAllActs()
{
    if (!m_playing && !m_previewing)
        return;
    const QList<DisplayDevice*> screens = m_deviceList;
    for (DisplayDevice* screen : screens) {
        // This relies on a paused screen still reporting isPlaying; screens that were stopped are
        // not started here.
        if (screen && screen->isPlaying())
            screen->resume();
    }
    // Music, play time and recording go on for a real play; a preview just resumes its screens.
    if (m_playing) {
        if (m_musicPlayer)
            m_musicPlayer->togglePause();
        startTimer();
        if (m_recordMode == 2 && m_playBar)
            m_playBar->beginRecord(true);
    }
    emit playStatusChanged(StatusPlaying);
}

// With several views the current device plays alone and m_playing is not touched. With a single
// view this is a full play with layout, timers and music, and with none it does nothing.
void topMainWidget::playCurrentScreen()
{
    if (!m_currentDevice)
        return;
    if (m_screenViews.size() > 1)
        m_currentDevice->play(nullptr, false);
    else if (m_screenViews.size() == 1)
        allScreenPlay();
}

// The full stop is used when the one screen is the whole play; otherwise the device is stopped and
// the other screens go on.
void topMainWidget::stopCurrentScreen()
{
    if (!m_currentDevice)
        return;
    if (m_playing && m_screenViews.size() == 1)
        allScreenStop(false);
    else
        m_currentDevice->stopPlay();
}

void topMainWidget::playNextAct()
{
    stepActs(true);
}

void topMainWidget::playPrevAct()
{
    stepActs(false);
}

void topMainWidget::stepActs(bool forward)
{
    if (!m_playing && !m_previewing)
        return;
    const QList<DisplayDevice*> screens = m_deviceList;
    for (DisplayDevice* screen : screens) {
        if (screen)
            stepScreen(screen, forward);
    }
}

// The current act is read after the step, so the editor and the music follow the new one. With
// several screens the music is replaced at every screen, and the last one that has a current act
// decides what is heard.
void topMainWidget::stepScreen(DisplayDevice* screen, bool forward)
{
    if (forward)
        screen->playNext();
    else
        screen->playPrevious();
    if (Act* act = screen->currentAct()) {
        m_editWidget->setCurrentAct(act);
        m_actMusicPending = false;
        playActMusic(act);
    }
}

// Flips the remembered choice first; the rest follows the new value.
void topMainWidget::allScreenVisible()
{
    m_screensHidden = !m_screensHidden;
    // While playing, the frame output is brought in line with the working mode regardless of
    // whether the screens are being shown or hidden: mode 0 needs it running, mode 1 needs it
    // stopped.
    if (m_playing && m_deviceManager) {
        if (m_workingMode == 0 && !m_deviceManager->isOutputStarted())
            startFrameOutput();
        else if (m_workingMode == 1 && m_deviceManager->isOutputStarted())
            m_deviceManager->stopOutput();
    }
    if (m_screensHidden) {
        hideOutputs();
        return;
    }
    showOutputs();
    for (DisplayDevice* screen : m_deviceList)
        screen->updateWindowRect();
}

void topMainWidget::hideAllScreen()
{
    hideOutputs();
}

// Changes the look of the window and not the play itself: the cases show, hide or resize areas,
// and starting or stopping is left to the callers.
void topMainWidget::slotChangePlayMode(PLAYER_PLAY_MODE mode)
{
    if (m_p7Bar)
        m_p7Bar->setPlayState(mode);
    switch (mode) {
    case ModeEditing:
        ui.widget_menu->show();
        ui.widget_edit->show();
        ui.widget_play->setFixedWidth(kEditingPlayWidth);
        ui.widget_play->setStyleSheet(QLatin1String(kEditingPlayStyle));
        break;
    case ModePlaying:
        applyPlayingLayout();
        break;
    case ModeMinimize:
        showMinimized();
        m_screensHidden = !isVisible();
        break;
    case ModeShowEditor:
        ui.widget_edit->show();
        break;
    case ModeHideEditor:
        ui.widget_edit->hide();
        break;
    }
}

// Playing and recording are ended before the editor and the screens are emptied, so nothing plays
// from content that is going away.
void topMainWidget::slotRemoveAll()
{
    if ((m_playing || m_previewing) && m_deviceManager)
        m_deviceManager->stopAll();
    if (m_recordMode == 2 && m_playBar)
        m_playBar->beginRecord(false);
    emit playStatusChanged(StatusStopped);
    slotChangePlayMode(ModeEditing);
    stopTimer();
    m_editWidget->clearAll();
    removeAllScreens();
    // The pointers to the current screen are cleared here, in the copy and paste helper and in the
    // view, as the screens they named have just been removed.
    m_currentDevice = nullptr;
    m_editWidget->copyAndPaste()->setCurrentScreen(nullptr);
    m_currentScreenView = nullptr;
    showWindowSelection(nullptr, false);
    if (m_assistants)
        m_assistants->release();
    setPlaying(false);
    m_previewing = false;
}

void topMainWidget::resetProjectPlay(const QString& path)
{
    // The load clears the program only once the file was read: a project that
    // cannot be read leaves the one on the screens playing.
    if (!m_menu->loadProjectFile(path, 0))
        return;
    const LedScreenManager* configuration = LedScreenProcess::instance()->ledScreenManager();
    // The screens are reloaded only if the configuration lists some; otherwise those the project
    // load left are used for the first act.
    if (configuration && configuration->screenList() && !configuration->screenList()->isEmpty())
        reloadScreens();
    playFirstAct();
}

// Adjusts a running output after the working mode changed: mode 0 follows m_playing, mode 1 stops
// the frame output, and other modes change nothing.
void topMainWidget::slotCheckSendMode()
{
    if (m_workingMode == 0) {
        if (m_playing)
            outputOn();
        else
            outputOff();
    } else if (m_workingMode == 1 && m_deviceManager && m_deviceManager->isOutputStarted()) {
        m_deviceManager->stopOutput();
    }
}

// Selects the act in the editor whatever the check says, so a false result still moves the
// selection. A null act leaves it alone.
bool topMainWidget::checkTimedAct(Act* act)
{
    const bool result = m_timedActChoice.checkTimedAct(act);
    if (act)
        m_editWidget->setCurrentAct(act);
    return result;
}

bool topMainWidget::currentScreenHasPlayableAct()
{
    if (!m_currentDevice)
        return false;
    // Overwrites the list chooseActMusic also fills, so its content must not be relied on across
    // calls.
    m_actScratchList = TimedActChoice::actsOf(m_currentDevice);
    return std::any_of(m_actScratchList.begin(), m_actScratchList.end(), [](Act* act) { return act->hasContent(); });
}

// Plays the files of the act from the first one on and treats a result of 0 as started.
void topMainWidget::playActMusic(Act* act)
{
    if (!act || !m_musicPlayer)
        return;
    const std::vector<std::string>& files = act->data().imgList;
    if (!files.empty()) {
        QStringList list;
        for (const std::string& file : files)
            list << QString::fromStdString(file);
        m_musicPlayer->setMusicList(list);
        if (m_musicPlayer->play(QDir::toNativeSeparators(list.first()), 100) == 0)
            return;
    }
    // Reached by an act without files and by a failed start, so that the music of the act before
    // does not play on.
    m_musicPlayer->stop();
    m_musicPlayer->closeAuxDevice();
}

// The flag goes straight to setWindowsShown: allScreenPlay passes false while something plays and
// true when nothing does.
void topMainWidget::setViewsPlayState(bool playing)
{
    for (DisplayScreenWidget* view : m_screenViews) {
        view->setWindowsShown(playing);
        view->update();
        view->clearMousePressed();
    }
}

void topMainWidget::clearScreenPictures()
{
    for (DisplayScreenWidget* view : qAsConst(m_screenViews))
        view->frameSink()->showNoFrame();
}

// Starts an act's music on request, unless global music holds the player, nothing plays or the act
// has no uid.
void topMainWidget::slotPlayMusic(Act* cur)
{
    if (!cur || cur->data().uid.empty() || m_globalActMusic || !m_playing)
        return;
    if (m_musicPlayer && m_musicPlayer->isPlaying()) {
        m_musicPlayer->stop();
        m_musicPlayer->closeAuxDevice();
    }
    playActMusic(cur);
}

// Music of a global act is not stopped by the end of a single act; allScreenStop ends it.
void topMainWidget::stopMusic(Act* act)
{
    if (!act || act->data().uid.empty() || m_globalActMusic || !m_musicPlayer)
        return;
    m_musicPlayer->stop();
    m_musicPlayer->closeAuxDevice();
}
