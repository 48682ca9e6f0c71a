/*
 * Runs one screen: work asks source_ for a picture once per period, normally the screen's own
 * pick, and presents it through fanOut_ to the window and then the assistants. Switching acts goes
 * through requested_, which switchToRequested makes current. The tree lock guards this state and
 * is taken again inside nested calls, so one thread must be able to hold it repeatedly. A
 * recording is ended under that lock, handed back as an EndedRun and finished once the lock is
 * released. init must come before acts are added or frames drawn, since it sets engine_.
 */
#include "playback/DisplayDevice.h"

#include "archive/ProjectFolder.h"
#include "IMessageEngine.h"
#include "output/FileOut.h"
#include "output/VideoOut.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/PlaybackEvent.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "records/LedSysConfig.h"
#include "runtime/CThreadLockHandle.h"
#include "surface/FrameShortcuts.h"
#include "surface/IFrameSink.h"
#include "transitions/PixelOps.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {
// Visits every window with a material of each playing act; acts are walked last
// to first so the first act of the list, the global act, lands on top.
class PlayingWindows : public IElement<Act> {
public:
    explicit PlayingWindows(std::function<void(ActContent*)> visitWindow) : visitWindow_(std::move(visitWindow)) {}
    bool visit(Act* act) override
    {
        if (!act->isPlaying())
            return false;
        // Set for a playing act even when none of its windows has a material, so pick can tell an
        // idle screen from one with nothing to draw.
        foundPlaying = true;
        struct Windows : IElement<ActContent> {
            const std::function<void(ActContent*)>* visitWindow;
            bool visit(ActContent* window) override
            {
                if (window->currentMaterial())
                    (*visitWindow)(window);
                return false;
            }
        } windows;
        windows.visitWindow = &visitWindow_;
        act->forEach(windows);
        return false;
    }
    bool foundPlaying = false;

private:
    std::function<void(ActContent*)> visitWindow_;
};
// The act an act's event names.
Act* actIn(void* param)
{
    // The event carries the address of an act pointer, not the act itself; a null param gives no
    // act.
    return param ? *static_cast<Act**>(param) : nullptr;
}
} // namespace

// Screens are drawn fully opaque: their surface has no transparency.
DisplayDevice::DisplayDevice() : surface_(nullptr), source_(this) {}

DisplayDevice::~DisplayDevice()
{
    // Gives back the references the screen took for itself on its global act and its recorder.
    if (global_)
        global_->release();
    if (recorder_)
        recorder_->release();
}

void DisplayDevice::init(IMessageEngine* engine, IFrameSink* window)
{
    current_ = nullptr;
    requested_ = nullptr;
    source_ = this;
    engine_ = engine;
    surface_.setClock(engine->clock());
    // Made once: a second init keeps the recorder. Without a system root there is none, which is
    // why the recording methods test for null.
    if (!recorder_ && systemRoot()) {
        recorder_ = new VideoOut(engine, &surface_, &systemRoot()->config().recordInfo);
        recorder_->addRef();
    }
    if (window)
        attachWindow(window);
}

void DisplayDevice::attachWindow(IFrameSink* window)
{
    window_ = window;
    attached_ = true;
    const LEDScreenData& d = data();
    surface_.open(window, false, QRect(window->placeInParent(), QSize(d.screenWidth, d.screenHeight)));
    // Registered last, when the window and the surface are ready, because the frame loop uses
    // both.
    engine_->registerObject(this, 0);
}

QRect DisplayDevice::FrameFanOut::clientRect() const
{
    return screen_.window_->clientRect();
}

void DisplayDevice::FrameFanOut::showFrame(const QImage& frame)
{
    // Compared before shownInWindow_ is overwritten: the region must be measured against the
    // picture the window shows now, not against this one.
    const QRegion changed = screen_.composer_.changedBetween(screen_.shownInWindow_, frame);
    screen_.shownInWindow_ = frame.cacheKey();
    screen_.window_->showChangedFrame(frame, changed);
    screen_.assistants_.drawAll(frame, screen_.data().screenWidth, screen_.data().screenHeight);
}

void DisplayDevice::updateWindowRect()
{
    if (window_)
        surface_.resize(false, QRect(window_->placeInParent(), window_->clientRect().size()));
}

// The first screen's start X and Y say where the container of the screens' windows
// stands on the desktop, not where the screen lies in it; the windows know their
// places, whatever moved them.
QRect DisplayDevice::placeInOutput()
{
    return QRect(window_ ? window_->placeInParent() : QPoint(), surface_.rect().size());
}

int DisplayDevice::start()
{
    addRef();
    return 1;
}

int DisplayDevice::work()
{
    const int period = framePeriodMs();
    // Taken before the lock, so time spent waiting for it counts as part of the frame.
    const int64_t began = engine_->clock().tickMs();
    {
        CThreadLockHandle tree(&treeLock(), true);
        // A pick of -1 presents nothing and the window keeps its last picture; noticeStop still
        // runs, since a stopped screen is just such a case.
        if (source_->pick(&surface_) != -1 && window_)
            surface_.present(fanOut_);
        noticeStop();
    }
    const int spent = static_cast<int>(engine_->clock().tickMs() - began);
    // The wait is what is left of the period: 40 ms with 15 spent gives 25, and with 55 spent it
    // gives 1 rather than a negative wait.
    return std::max(1, period - spent);
}

// However its acts stopped (the screen stopped, the editor stopped them one by one,
// the last one ended), a screen that no longer plays no longer plays its program,
// and its window drops the last picture: the view shows its own background again.
// A picture another source gives the screen (the score board) stays.
void DisplayDevice::noticeStop()
{
    const bool playing = isPlaying();
    // Acts only on the change from playing to stopped, so the window is cleared once and not at
    // every idle frame.
    if (wasPlaying_ && !playing) {
        playsProgram_ = false;
        if (window_ && source_ == this)
            window_->showNoFrame();
    }
    wasPlaying_ = playing;
}

int DisplayDevice::pick(DisplaySub* target)
{
    CThreadLockHandle tree(&treeLock(), true);
    Act* global = globalAct();
    // Leaves before beginDraw, so a screen with nothing to play does not touch the surface's
    // buffer.
    if (!current_ && (!global || global->isStopped()))
        return -1;
    QImage& back = target->beginDraw();
    FrameComposer::Layers layers;
    addActBackground(layers, back.rect());
    int drew = 0;
    // The windows' results are joined bit by bit: 0 and 1 give 1, while a -1 among them makes the
    // whole -1 and the test at the end fails.
    PlayingWindows windows([&layers, &drew](ActContent* window) { drew |= window->addLayers(layers); });
    forEachReverse(windows);
    // Tries the cheapest way first: a single picture that covers everything is shown as it is, an
    // unchanged picture is repeated, and only otherwise are the layers composed into the buffer.
    // Each way ends the drawing that beginDraw started, also when -1 is returned below.
    const QImage whole = FrameComposer::wholePicture(layers, back.rect());
    const QImage* shown = target->repeatablePicture();
    if (!whole.isNull()) {
        target->endDrawShowing(whole);
    } else if (shown && composer_.shows(*shown, layers)) {
        target->endDrawRepeat();
    } else {
        composer_.compose(back, layers);
        target->endDraw(true);
    }
    return windows.foundPlaying && drew == 1 ? 0 : -1;
}

void DisplayDevice::refresh()
{
    CThreadLockHandle tree(&treeLock(), true);
    // With another source in place the surface holds that source's picture, which the acts must
    // not overwrite.
    if (source_ == this && drawsBetweenPeriods())
        pick(&surface_);
}

QRegion DisplayDevice::changedBetween(qint64 before, const QImage& after)
{
    CThreadLockHandle tree(&treeLock(), true);
    return composer_.changedBetween(before, after);
}

bool DisplayDevice::drawsBetweenPeriods()
{
    bool decodedFrame = false;
    bool movesOn = false;
    // The answers are gathered over all playing windows: one that moves on by being drawn forbids
    // the early drawing, even when a decoded frame waits in another.
    PlayingWindows windows([&decodedFrame, &movesOn](ActContent* window) {
        const ActContent::EarlyDrawing drawing = window->earlyDrawing();
        decodedFrame = decodedFrame || drawing.bringsDecodedFrame;
        movesOn = movesOn || drawing.movesOn;
    });
    forEach(windows);
    return decodedFrame && !movesOn;
}

void DisplayDevice::addActBackground(FrameComposer::Layers& layers, const QRect& all)
{
    if (!backgroundLoaded_) {
        layers.push_back(FrameLayer::filled(&backgroundColour_, all, backgroundColour_));
        return;
    }
    FrameLayer picture;
    picture.owner = &backgroundPicture_;
    // The cache key changes with the picture, so the layer looks different once another background
    // is loaded.
    picture.look = uint64_t(backgroundPicture_.cacheKey());
    picture.rect = all;
    picture.opaque = true;
    picture.pixelByPixel = true;
    picture.draw = [this](const FrameLayer& self, QImage& back, const QRect& clip) {
        const QRect all = self.rect;
        if (FrameShortcuts::enabled()) {
            // The clip is in surface coordinates and the scaled picture starts at its own (0, 0):
            // for a layer at (10, 20), a clip at (15, 30) is read from (5, 10).
            PixelOps::copyBlock(back, clip.topLeft(), scaledBackground(all.size()), clip.translated(-all.topLeft()));
            return;
        }
        QPainter painter(&back);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(all, backgroundPicture_);
    };
    layers.push_back(std::move(picture));
}

// The picture is opaque, so what it is drawn over does not show: drawn once onto
// a picture of its own, it is what drawing it onto the surface gives.
const QImage& DisplayDevice::scaledBackground(const QSize& size)
{
    // The size is the only test needed, because loadActBackground empties this copy whenever it
    // reads another picture.
    if (backgroundScaled_.size() != size) {
        backgroundScaled_ = QImage(size, DisplaySub::kFormat);
        backgroundScaled_.fill(PixelOps::kBlack);
        QPainter painter(&backgroundScaled_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), backgroundPicture_);
    }
    return backgroundScaled_;
}

// The picture is read again only when the act names another one.
void DisplayDevice::loadActBackground(Act* act)
{
    backgroundColour_ = static_cast<uint32_t>(act->data().colorName);
    const QString path = QString::fromStdString(act->data().bgImagePath);
    if (path != backgroundPath_) {
        backgroundPath_ = path;
        backgroundPicture_ = path.isEmpty() ? QImage() : QImageReader(resolveMediaPath(path)).read();
        // Copied opaque, its transparency ignored: nothing of the frame before shows through.
        if (!backgroundPicture_.isNull())
            backgroundPicture_ = backgroundPicture_.convertToFormat(DisplaySub::kFormat);
        // A picture that cannot be read leaves the path empty, so the act's colour is drawn
        // instead and the same path is tried again when an act that names it is next loaded.
        if (backgroundPicture_.isNull())
            backgroundPath_.clear();
        backgroundScaled_ = QImage();
    }
    backgroundLoaded_ = !backgroundPath_.isEmpty();
}

bool DisplayDevice::isPlaying()
{
    CThreadLockHandle tree(&treeLock(), true);
    Act* global = globalAct();
    return (current_ && !current_->isStopped()) || (global && !global->isStopped());
}

bool DisplayDevice::isPaused()
{
    CThreadLockHandle tree(&treeLock(), true);
    // Only the current act is asked; without one the answer is false, whatever the global act
    // does.
    return current_ && current_->isPaused();
}

bool DisplayDevice::playRequested()
{
    CThreadLockHandle tree(&treeLock(), true);
    return playRequested_;
}

Act* DisplayDevice::currentAct()
{
    CThreadLockHandle tree(&treeLock(), true);
    return current_;
}

Act* DisplayDevice::globalAct()
{
    CThreadLockHandle tree(&treeLock(), true);
    // Searched for once and then kept with a reference of the screen's own, until the act is
    // removed or the screen is cleared or destroyed. While no global act is listed, each call
    // searches again.
    if (global_)
        return global_;
    struct FindGlobalAct : IElement<Act> {
        Act* found = nullptr;
        bool visit(Act* act) override
        {
            if (!act->data().bGlobal)
                return false;
            found = act;
            return true;
        }
    } find;
    forEach(find);
    if (find.found) {
        global_ = find.found;
        global_->addRef();
    }
    return global_;
}

Act* DisplayDevice::createAct(bool global)
{
    CThreadLockHandle tree(&treeLock(), true);
    // A screen that has a global act returns it instead of making a second one.
    if (global) {
        if (Act* existing = globalAct())
            return existing;
    }
    Act* act = newAct();
    // Must be set before addAct, which chooses the act's place in the list by this flag.
    act->data().bGlobal = global;
    addAct(act);
    return act;
}

Act* DisplayDevice::newAct()
{
    auto* act = new Act(this);
    act->setEngine(engine_);
    return act;
}

void DisplayDevice::addAct(Act* act)
{
    CThreadLockHandle tree(&treeLock(), true);
    engine_->registerObject(act, 0);
    // globalAct is asked before the act is listed, because it searches the list by the same flag
    // and would find this very act. A further global act is appended like an ordinary one.
    if (act->data().bGlobal && !globalAct()) {
        add(act, act); // not yet an element: goes first
        act->addRef();
        global_ = act;
    } else {
        append(act);
    }
}

// The screen keeps no pointer to an act it no longer holds.
VideoOut::EndedRun DisplayDevice::forgetAct(Act* act)
{
    VideoOut::EndedRun recording;
    if (act == global_) {
        act->stopPlay();
        global_ = nullptr;
        act->release();
    }
    if (act == current_) {
        // Removing the current act stops the whole screen, the global act included. The recording
        // this may end goes back to the caller, who still holds the lock here.
        recording = stopPlaying();
        current_ = nullptr;
    }
    if (act == previous_)
        previous_ = nullptr;
    if (act == requested_)
        requested_ = nullptr;
    return recording;
}

void DisplayDevice::removeAct(Act* act)
{
    if (!act)
        return;
    // Keeps the act alive past its removal from the list, since it is still cleared afterwards.
    act->addRef();
    VideoOut::EndedRun recording;
    {
        CThreadLockHandle tree(&treeLock(), true);
        recording = forgetAct(act);
        remove(act);
    }
    // Stands outside the block above so that the tree lock is released before the file is written.
    finishRecording(std::move(recording));
    act->clear();
    act->release();
}

void DisplayDevice::clear()
{
    // Null when init was never called; there is then no registration to undo.
    if (engine_)
        engine_->unregisterObject(this, 0);
    VideoOut::EndedRun recording;
    {
        CThreadLockHandle tree(&treeLock(), true);
        recording = stopPlaying();
        current_ = nullptr;
        if (global_) {
            global_->release();
            global_ = nullptr;
        }
    }
    finishRecording(std::move(recording));
    while (Act* act = first()) {
        // Held across remove for the same reason as in removeAct: clear still needs the act.
        act->addRef();
        remove(act);
        act->clear();
        act->release();
    }
    assistants_.dropAll();
}

bool DisplayDevice::holds(Act* act)
{
    return contains(act);
}

Act* DisplayDevice::nextPlayable(bool forward)
{
    CThreadLockHandle tree(&treeLock(), true);
    return nextPlayable(forward, previous_);
}

// Walks the list from an act until one may play. With acts G (global), A, B (timed) and C,
// stepping forward from A passes over B and gives C; if C has no content, the walk wraps, passes
// over G and comes back to A. A null result means that nothing may play.
Act* DisplayDevice::nextPlayable(bool forward, Act* from)
{
    CThreadLockHandle tree(&treeLock(), true);
    Act* global = globalAct();
    int wraps = 0;
    for (;;) {
        bool wrapped = false;
        Act* element = nullptr;
        if (forward) {
            element = next(from, wrapped);
        } else {
            // Stepping back from the first act, or from one no longer listed, wraps to the last.
            const bool wrapsBack = from && (from == first() || !holds(from));
            element = previous(from, wrapped);
            // Replaces the flag that previous reported. Starting from no act does not count as a
            // wrap.
            wrapped = wrapsBack;
        }
        if (!element)
            return nullptr;
        if (wrapped)
            ++wraps;
        const bool timed = element->data().playMode == Act::EndsByTimedTask;
        if (!timed && element != global && element->hasContent())
            return element;
        // Back at the act played before, the search ends. That act is returned even without
        // content, unless it is timed; switchToRequested tests the content again.
        if (element == previous_)
            return timed ? nullptr : element;
        // Ends the walk when previous_ is null or no longer listed and so is never met: after the
        // second wrap every act has been tried.
        if (wraps > 1)
            return nullptr;
        from = element;
    }
}

int DisplayDevice::play(Act* act, bool repeatOne)
{
    CThreadLockHandle tree(&treeLock(), true);
    // Set before the checks below, so the request to play is remembered even when this returns -1
    // for want of a window.
    playRequested_ = true;
    // One act played into a playing program (hot keys, timed tasks) keeps its standing.
    if (!act)
        playsProgram_ = true;
    else if (repeatOne)
        playsProgram_ = false;
    if (!attached_)
        return -1;
    repeatOne_ = repeatOne;
    if (repeatOne && (!act || !act->hasContent()))
        return -1;
    if (!act) {
        // The global act runs beside the program, so it is started here and not through the switch
        // below.
        if (Act* global = globalAct())
            global->startPlay();
        // Goes on after the current act: with A current in A, B, C it asks for B. stopPlaying
        // keeps current_, so playing again after a stop also moves on to the next act.
        requested_ = nextPlayable(true, current_);
    } else {
        requested_ = act;
    }
    // The request stands even when nothing could be switched to: the act plays
    // once it has content, through the screen's next switch.
    switchToRequested();
    return 0;
}

int DisplayDevice::switchToRequested()
{
    Act* requested = requested_;
    // A request without content stays in requested_, so a later switch can still take it up.
    if (!requested || !requested->hasContent())
        return -1;
    // A requested global act leaves the current act running and the background as it is. Otherwise
    // the old act stops before the new one takes its place; when both are the same act, it starts
    // afresh.
    if (requested != globalAct()) {
        if (current_)
            current_->stopPlay();
        previous_ = current_;
        current_ = requested;
        loadActBackground(requested);
    }
    if (recordType() == 2)
        openRecorder();
    requested->startPlay();
    requested_ = nullptr;
    return 0;
}

// Unlike play, this reports -1 when there was nothing to switch to, and it neither starts the
// global act nor marks the program as playing.
int DisplayDevice::playNext()
{
    CThreadLockHandle tree(&treeLock(), true);
    requested_ = nextPlayable(true, current_);
    return switchToRequested();
}

int DisplayDevice::playPrevious()
{
    CThreadLockHandle tree(&treeLock(), true);
    requested_ = nextPlayable(false, current_);
    return switchToRequested();
}

void DisplayDevice::stopPlay()
{
    // stopPlaying has let go of the lock by the time its result is finished; a caller that holds
    // the tree lock itself would keep it held during the writing.
    finishRecording(stopPlaying());
}

VideoOut::EndedRun DisplayDevice::stopPlaying()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (current_)
        current_->stopPlay();
    if (Act* global = globalAct())
        global->stopPlay();
    // Ended under the lock, so that no frame is added after it; the slow part is left to
    // finishRecording.
    VideoOut::EndedRun recording = endRecording();
    surface_.clear();
    // Unlike current_, these are cleared: the next search has no act to count back to, and a
    // request left waiting does not start after the stop.
    previous_ = nullptr;
    requested_ = nullptr;
    // Each listed act starts its next play with its passes counted from the beginning.
    struct ResetFinish : IElement<Act> {
        bool visit(Act* act) override
        {
            act->resetPasses();
            return false;
        }
    } resetfinish;
    forEach(resetfinish);
    playRequested_ = false;
    playsProgram_ = false;
    return recording;
}

void DisplayDevice::pause()
{
    // Both acts pause together; the recorder is left alone and has its own pause.
    CThreadLockHandle tree(&treeLock(), true);
    if (current_)
        current_->pause();
    if (Act* global = globalAct())
        global->pause();
}

void DisplayDevice::resume()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (current_)
        current_->resume();
    if (Act* global = globalAct())
        global->resume();
}

int DisplayDevice::startRecord()
{
    CThreadLockHandle tree(&treeLock(), true);
    return openRecorder();
}

int DisplayDevice::openRecorder()
{
    if (!recorder_)
        return -1;
    // Given before open, because the file's name may depend on it.
    recorder_->setScreenNumber(data().screenId);
    return recorder_->open();
}

void DisplayDevice::stopRecord()
{
    VideoOut::EndedRun recording;
    {
        CThreadLockHandle tree(&treeLock(), true);
        recording = endRecording();
    }
    finishRecording(std::move(recording));
}

VideoOut::EndedRun DisplayDevice::endRecording()
{
    // Without a recorder the run is empty, and finishRecording returns at once on an empty run.
    return recorder_ ? recorder_->end() : VideoOut::EndedRun();
}

// Writing and syncing what is left of a recording may take long: every frame loop
// would wait for it behind the tree lock, so it is done with none held.
void DisplayDevice::finishRecording(VideoOut::EndedRun recording)
{
    if (!recording)
        return;
    recording.finish();
    // The host is told only after finish returns, and only about a recording that really ran.
    if (UIControlPanel* host = systemHost())
        host->recordingStopped();
}

void DisplayDevice::pauseRecord()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (recorder_)
        recorder_->pause();
}

void DisplayDevice::resumeRecord()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (recorder_)
        recorder_->resume();
}

bool DisplayDevice::isRecording()
{
    CThreadLockHandle tree(&treeLock(), true);
    return recorder_ && recorder_->isOpen();
}

void DisplayDevice::setPickPixmap(IPickPixmap* source)
{
    CThreadLockHandle tree(&treeLock(), true);
    // The pause and the change of source happen under one lock, so no frame falls between them.
    pause();
    source_ = source ? source : this;
}

void DisplayDevice::resetPickPixmap()
{
    CThreadLockHandle tree(&treeLock(), true);
    source_ = this;
    resume();
}

bool DisplayDevice::onEvent(int type, void* param)
{
    // Events handled here return true even when they lead to nothing, such as a kPlayAct that
    // names no act.
    switch (type) {
    case kActOver:
        onActOver(actIn(param));
        return true;
    case kPlayAct:
        if (Act* act = actIn(param))
            play(act, false);
        return true;
    case kOutputFailed:
        // A late report from an output that is no longer in use must not stop the screen.
        if (!FileOut::isOutdated(param))
            stopPlay();
        return true;
    default:
        return false;
    }
}

void DisplayDevice::onActOver(Act* act)
{
    CThreadLockHandle tree(&treeLock(), true);
    // An act stopped after it said it was over (the screen was stopped meanwhile)
    // must not start the screen again.
    if (!act || act->isStopped())
        return;
    // The global act repeats on its own and does not move the program on.
    if (act == globalAct()) {
        act->stopPlay();
        act->play();
        return;
    }
    if (repeatOne_) {
        // Playing the act that is already current stops it and starts it again, through
        // switchToRequested.
        play(act, true);
        return;
    }
    moveOnFrom(current_);
}

void DisplayDevice::endAct(Act* act)
{
    CThreadLockHandle tree(&treeLock(), true);
    // An act that has stopped already is ignored, so a second call for it does not skip the act
    // that follows.
    if (act && act->isPlaying())
        moveOnFrom(act);
}

void DisplayDevice::moveOnFrom(Act* over)
{
    // Set before the choice below, because nextPlayable without a starting act counts from
    // previous_.
    previous_ = over;
    if (over)
        over->stopPlay();
    // The host chooses, so that the editor and the timed acts follow; without one the screen does.
    UIControlPanel* host = systemHost();
    requested_ = host && over ? host->chooseNextAct(this, over) : nextPlayable(true);
    // When no act was chosen this changes nothing: the finished act stays current but stopped, and
    // noticeStop clears the window at the next frame unless the global act still plays.
    switchToRequested();
}
