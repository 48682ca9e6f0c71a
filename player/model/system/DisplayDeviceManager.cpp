/*
 * Keeps the list of screens, connects the engine with the timed-command and play-log services, and
 * produces the merged output picture. The frame loop and the drawing are separate: work only sets
 * a mark once per period, and makeFrame, called when the output takes a frame, clears the mark and
 * merges. A merge collects a layer from each playing screen, then either shares a single picture
 * that fills the output or composes the layers into the merged surface. Each merge also records
 * which picture it started from and which it made, so that changedSince can answer with a small
 * region instead of the whole picture. Start and stop follow a fixed order, because the output
 * keeps a pointer to the merged surface.
 */
#include "system/DisplayDeviceManager.h"

#include "FrameBlockLayout.h"
#include "IMessageEngine.h"
#include "output/VideoOut.h"
#include "playback/DisplayDevice.h"
#include "playback/SystemRoot.h"
#include "runtime/ElementWalk.h"
#include "surface/DisplaySub.h"
#include "surface/IFrameSink.h"

#include <QCoreApplication>

#include <algorithm>

DisplayDeviceManager::DisplayDeviceManager()
    : commandTimer_(*this), logManager_(*this), blockName_(QString::fromLatin1(ipc::FrameBlockLayout::DefaultName))
{
    // Releases by the engine never destroy these: their owner does.
    addRef();
    commandTimer_.addRef();
    logManager_.addRef();
}

DisplayDeviceManager::~DisplayDeviceManager()
{
    shutdown();
}

void DisplayDeviceManager::shutdown()
{
    // The frame loop, both services and the engine end before the screens are cleared, so no
    // engine work walks the list while it is emptied.
    stopOutput();
    if (engine_) {
        engine_->unregisterObject(&commandTimer_, 0);
        engine_->unregisterObject(&logManager_, 0);
        engine_->shutdown();
    }
    // The host embeds this manager and is being destroyed: what the screens' stop
    // would tell it (a recording closed) has no one to go to.
    host_ = nullptr;
    clear();
    // The plays since the last pass, which the cleared materials handed over: the
    // engine is gone, so this last pass runs here, bounded as every pass is.
    if (playLogEnabled())
        logManager_.writePending();
    // The output goes before merged_, whose surface it was built on.
    if (output_)
        output_->release();
    output_ = nullptr;
    merged_.reset();
}

int DisplayDeviceManager::init(UIControlPanel* host, IMessageEngine* engine)
{
    host_ = host;
    engine_ = engine ? engine : GetMessageEngine();
    if (engine_) {
        engine_->init(0);
        // Engine and clock are handed over before each service is registered, so its first pass
        // already reads the engine's time.
        commandTimer_.setEngine(engine_);
        engine_->registerObject(&commandTimer_, 0);
        logManager_.setClock(&engine_->clock());
        engine_->registerObject(&logManager_, 0);
    }
    return host_ && engine_ ? 1 : 0;
}

DisplayDevice* DisplayDeviceManager::createDisplayDevice(IFrameSink* window)
{
    auto* screen = new DisplayDevice;
    // Initialised before it joins the list, so a walk does not meet a screen without its engine.
    screen->init(engine_, window);
    append(screen);
    return screen;
}

void DisplayDeviceManager::removeDisplayDevice(DisplayDevice* screen)
{
    if (!screen)
        return;
    // This reference keeps the screen alive once the list lets go of it. It leaves the list first,
    // so walks no longer reach it while it is cleared.
    screen->addRef();
    remove(screen);
    screen->clear();
    screen->release();
}

bool DisplayDeviceManager::isPlaying()
{
    bool playing = false;
    forEachIn<DisplayDevice>(*this, [&playing](DisplayDevice* screen) { playing = playing || screen->isPlaying(); });
    return playing;
}

void DisplayDeviceManager::playAll()
{
    // The flag changes before the screens do, here and in stopAll, so code that runs during the
    // change already reads the new state.
    playAll_ = true;
    forEachIn<DisplayDevice>(*this, [](DisplayDevice* screen) { screen->play(nullptr, false); });
}

void DisplayDeviceManager::stopAll()
{
    playAll_ = false;
    forEachIn<DisplayDevice>(*this, [](DisplayDevice* screen) { screen->stopPlay(); });
}

int DisplayDeviceManager::startOutput()
{
    prepareMergedSurface();
    if (!engine_)
        return failOutput(QCoreApplication::translate("DisplayDeviceManager", "no message engine"));
    if (!merged_)
        return failOutput(QCoreApplication::translate("DisplayDeviceManager", "no window holds the screens' output windows"));
    // Created once and kept over a stop or a failed open, so a later start opens the same object.
    // The block name is passed only here: a name set afterwards does not reach an existing output.
    if (!output_) {
        output_ = new VideoOut(engine_, merged_.get());
        output_->addRef();
        output_->setBlockName(blockName_);
        output_->setFrameMaker(this);
    }
    if (output_->open() != 0)
        return failOutput(output_->errorString());
    outputError_.clear();
    // Guards against a second registration when the output is started again while the loop runs;
    // stopOutput unregisters under the same flag.
    if (!looping_) {
        looping_ = true;
        // It only marks a merge due, for the output's next frame to make.
        engine_->registerObject(this, IMessageEngine::FollowsOtherWork);
    }
    return 0;
}

int DisplayDeviceManager::failOutput(const QString& reason)
{
    outputError_ = reason;
    return -1;
}

bool DisplayDeviceManager::isOutputStarted() const
{
    return output_ && output_->isOpen();
}

int DisplayDeviceManager::stopOutput()
{
    if (engine_ && looping_) {
        looping_ = false;
        engine_->unregisterObject(this, 0);
    }
    if (output_)
        output_->close();
    return 0;
}

void DisplayDeviceManager::prepareMergedSurface()
{
    if (!outputParent_)
        return;
    bool hasOutputWindow = false;
    forEachIn<DisplayDevice>(*this, [&hasOutputWindow](DisplayDevice* screen) {
        hasOutputWindow = hasOutputWindow || screen->outputWindow();
    });
    if (!hasOutputWindow)
        return;
    // Resized rather than replaced, because the output holds a plain pointer to this surface.
    if (merged_) {
        merged_->resize(false, outputParent_->clientRect());
        return;
    }
    auto merged = std::make_unique<DisplaySub>();
    // Kept only once it has opened, so that a null merged_ tells startOutput there is nothing to
    // merge into.
    if (merged->open(outputParent_, false, QRect()) == 0)
        merged_ = std::move(merged);
}

void DisplayDeviceManager::clear()
{
    while (DisplayDevice* screen = first())
        removeDisplayDevice(screen);
}

int DisplayDeviceManager::start()
{
    addRef();
    return 1;
}

int DisplayDeviceManager::work()
{
    mergeDue_ = true;
    // A period of 0 would ask for no further call and end the loop, so it becomes 1; a period of
    // 40 stays 40.
    return std::max(1, framePeriodMs());
}

void DisplayDeviceManager::makeFrame()
{
    // The surface is tested first, so without one the mark stays set. The exchange clears it
    // before the merge: several periods between two frames cost one merge, and a mark set during
    // the merge counts for the next frame.
    if (merged_ && mergeDue_.exchange(false))
        mergeScreens();
}

void DisplayDeviceManager::mergeScreens()
{
    FrameComposer::Layers layers;
    DisplayDevice* top = nullptr;
    forEachIn<DisplayDevice>(*this, [&layers, &top](DisplayDevice* screen) {
        if (!screen->isPlaying())
            return;
        screen->refresh();
        const QRect place = screen->placeInOutput();
        FrameLayer layer;
        // Layers follow the order of the list, so top ends as the last screen that gave one. A
        // screen without a usable surface is left out.
        if (FrameLayer::ofSurface(screen->surface(), &place, 0, layer)) {
            layers.push_back(std::move(layer));
            top = screen;
        }
    });
    // Nothing drawn: the merged picture stays as it was, and no new frame is made.
    if (!top)
        return;
    // Read before either path below changes the merged picture.
    lastChange_.from = mergedPicture();
    if (!shareScreen(*top, layers)) {
        // Composed in place: the area of a screen that does not draw keeps its last picture.
        QImage& merged = merged_->beginDrawFront();
        composer_.compose(merged, layers);
        merged_->endDrawFront(true);
        // Read after drawing has ended, since a QImage gets a new cache key when it is altered.
        lastChange_.to = mergedPicture();
        lastChange_.where = composer_.changedBetween(lastChange_.from, merged_->shownPicture());
    }
}

bool DisplayDeviceManager::shareScreen(DisplayDevice& screen, const FrameComposer::Layers& layers)
{
    // Only the size of the merged surface counts, so the area is placed at the origin. A null
    // picture means that no single one fills it, and the caller composes instead.
    const QImage picture = FrameComposer::wholePicture(layers, QRect(QPoint(0, 0), merged_->rect().size()));
    if (picture.isNull())
        return false;
    merged_->showPicture(picture);
    lastChange_.to = picture.cacheKey();
    lastChange_.where = screen.changedBetween(lastChange_.from, picture);
    return true;
}

qint64 DisplayDeviceManager::mergedPicture() const
{
    return merged_->shownPicture().cacheKey();
}

QRegion DisplayDeviceManager::changedSince(qint64 before, const QImage& now) const
{
    // The recorded region holds for exactly one step. If the last merge went from key 7 to key 9,
    // asking from 7 with picture 9 gives that region; asking from 5 means a merge was missed, so
    // the whole picture counts as changed.
    if (before == lastChange_.from && now.cacheKey() == lastChange_.to)
        return lastChange_.where;
    return now.rect();
}
