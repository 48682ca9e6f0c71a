/*
 * Plays a window's materials in turn on its surface and supplies the layers the screen draws for
 * it. run() takes the pending material or asks nextMaterial(), lays out the surface, begins the
 * enter transition and registers the material with the engine. When the material finishes,
 * onEvent() begins the leave transition, whose end is posted back and leads through advance() to
 * the next run(). The tree lock guards this state and is taken again in nested calls; clear()
 * alone must be entered without it.
 */
#include "playback/ActContent.h"

#include "IMessageEngine.h"
#include "playback/Act.h"
#include "playback/Background.h"
#include "playback/DisplayDevice.h"
#include "playback/PlaybackEvent.h"
#include "records/MaterialBase.h"
#include "runtime/CThreadLockHandle.h"
#include "transitions/PixelOps.h"

#include <QPainter>
#include <QString>

// The surface gets the address of the record's Transparency, not its value. Bases are built before
// members, so data() is usable here.
ActContent::ActContent() : surface_(&data().Transparency) {}

ActContent::~ActContent()
{
    if (background_)
        background_->release();
    if (act_)
        act_->release();
}

void ActContent::init(IMessageEngine* engine, Act* act)
{
    mode_ = Normal;
    // Binding to its own record is what makes isWindow() true.
    bindTo(engine, act, &data());
    background_ = new Background();
    background_->addRef();
    background_->bind(engine, act, &data());
}

void ActContent::bindTo(IMessageEngine* engine, Act* act, const WindowData* windowData)
{
    act->addRef();
    // Set before the window is registered, so that an engine call takes the act's lock and not the
    // window's own.
    act_ = act;
    engine_ = engine;
    surface_.setClock(engine->clock());
    engine_->registerObject(this, 0);
    paused_ = false;
    pending_ = nullptr;
    dataInUse_ = windowData;
}

IThreadLock& ActContent::treeLock()
{
    // Until it is bound, a window has no tree to share and falls back on its own lock.
    return act_ ? act_->treeLock() : lock();
}

void ActContent::playMaterial(Material* material, int mode)
{
    {
        CThreadLockHandle tree(&treeLock(), true);
        mode_ = mode;
        pending_ = material;
    }
    ActContent* self = this;
    // The act answers by making this the asking window; its next start then calls run(false),
    // which finds the mode and pending material set above.
    engine_->post(kPlayWindow, &self, sizeof self, act_, 0);
}

int ActContent::run(bool restart)
{
    CThreadLockHandle tree(&treeLock(), true);
    // A restart ends any repeat or quiet loop that playMaterial() set.
    if (restart)
        mode_ = Normal;
    paused_ = false;
    // A chosen material goes before the list order. This must precede dropCurrent(), since
    // nextMaterial() finds its place in the list from current_.
    if (!pending_)
        pending_ = nextMaterial();
    dropCurrent();
    if (isWindow())
        background_->refresh();
    int result = -1;
    if (pending_) {
        current_ = pending_;
        current_->addRef();
        pending_ = nullptr;
        layoutFor(current_);
        const MaterialBase& record = current_->data();
        // No listener is passed: the end of an enter transition moves nothing on, unlike that of a
        // leave transition.
        surface_.beginTransition(record.EnterAnimationType, record.EnterAnimationTime, nullptr);
        // What a material draws shows at its screen's next frame: its steps need no
        // wake-up of their own.
        engine_->registerObject(current_, IMessageEngine::FollowsOtherWork);
        result = 0;
    }
    if (!data().strBorderPath.empty())
        border_.load(QString::fromStdString(data().strBorderPath));
    return result;
}

Material* ActContent::nextMaterial()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (!current_)
        passCount_ = 0;
    // Repeating returns before the wrap test, so it neither counts a pass nor asks the act.
    if (mode_ == RepeatCurrent)
        return current_;
    bool wrapped = false;
    Material* next = ElementManager<Material>::next(current_, wrapped);
    if (!wrapped)
        return next;
    // In a list of A and B, going on from B wraps to A and counts one pass. In Normal mode the act
    // is then asked, and if it is over, A is not started and run() returns -1.
    ++passCount_;
    if (mode_ == Normal && act_->onEvent(kWindowWrapped, this))
        return nullptr;
    return next;
}

void ActContent::dropCurrent()
{
    if (!current_)
        return;
    Material* old = current_;
    // Cleared first, so nothing called while the material is unregistered and released can find it
    // as current.
    current_ = nullptr;
    engine_->unregisterObject(old, 0);
    old->release();
}

void ActContent::stopPlay()
{
    CThreadLockHandle tree(&treeLock(), true);
    // pending_ is left alone: Act::startPlay() stops the windows before it runs them, and a
    // requested material must survive that.
    dropCurrent();
    if (isWindow() && background_)
        background_->stopPlay();
}

void ActContent::relayout()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (current_)
        layoutFor(current_);
}

void ActContent::addMaterial(Material* material)
{
    if (!material)
        return;
    CThreadLockHandle tree(&treeLock(), true);
    // Bound before it is listed, so the engine thread never plays a material without its window.
    if (!material->window()) {
        material->setWindow(this);
        material->clearPauseTime();
        material->setEngine(engine_);
    }
    append(material);
}

void ActContent::removeMaterial(Material* material)
{
    if (!material)
        return;
    material->addRef();
    {
        CThreadLockHandle tree(&treeLock(), true);
        // The window then shows no material until the next run(); removal does not start the
        // following one.
        if (material == current_)
            stopPlay();
        // A material chosen to play next must not outlive its place in the list.
        if (material == pending_)
            pending_ = nullptr;
        material->flushPlayLog();
        remove(material);
    }
    material->release();
}

void ActContent::pause()
{
    CThreadLockHandle tree(&treeLock(), true);
    // With nothing playing, paused_ stays false, so a later resume() has nothing to undo.
    if (paused_ || !current_)
        return;
    paused_ = true;
    current_->pause();
}

void ActContent::resume()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (!paused_)
        return;
    paused_ = false;
    if (current_)
        current_->resume();
}

// Unregistering waits for a call of this window under way on the engine thread,
// and that call may be waiting for the tree lock: so no tree lock here.
void ActContent::clear()
{
    if (engine_)
        engine_->unregisterObject(this, 0);
    {
        CThreadLockHandle tree(&treeLock(), true);
        stopPlay();
        paused_ = false;
        passCount_ = 0;
        pending_ = nullptr;
    }
    while (Material* material = first()) {
        // Done before the removal, which may drop the last reference to the material.
        material->flushPlayLog();
        remove(material);
    }
    // The Background goes with its window, so nothing of the window stays registered.
    if (isWindow() && background_)
        background_->clear();
}

int ActContent::addLayers(FrameComposer::Layers& layers)
{
    CThreadLockHandle tree(&treeLock(), true);
    // Set by the background or the picture; a border alone leaves the result at 0.
    int drew = 0;
    if (background_ && dataInUse_->bBackGround)
        drew |= background_->addLayers(layers);
    if (addPictureLayer(layers))
        drew = 1;
    if (data().bBackBorder)
        addBorder(layers);
    return drew;
}

bool ActContent::addPictureLayer(FrameComposer::Layers& layers)
{
    FrameLayer picture;
    // The window's transparency, read as its picture is blended, belongs to its look.
    if (!FrameLayer::ofSurface(surface_, nullptr, uint8_t(surface_.transparency()), picture))
        return false;
    layers.push_back(std::move(picture));
    return true;
}

ActContent::EarlyDrawing ActContent::earlyDrawing()
{
    CThreadLockHandle tree(&treeLock(), true);
    EarlyDrawing drawing;
    if (background_ && dataInUse_->bBackGround)
        drawing = background_->earlyDrawing();
    drawing.bringsDecodedFrame = drawing.bringsDecodedFrame || (surface_.isMemoryMode() && surface_.isPending());
    // The same conditions under which addBorder() adds a layer marked everyTime.
    const bool movingBorder = data().bBackBorder && data().BorderType != 0 && border_.isLoaded();
    drawing.movesOn = drawing.movesOn || surface_.transitionType() != 0 || movingBorder;
    return drawing;
}

void ActContent::addBorder(FrameComposer::Layers& layers)
{
    const WindowData& d = data();
    const QRect r = windowRect();
    FrameLayer border;
    border.owner = &border_;
    border.rect = r;
    if (d.BorderType != 0) {
        // A picture border without its picture draws nothing; one with it moves on with every drawing.
        if (!border_.isLoaded())
            return;
        border.everyTime = true;
        // Reads the record at drawing time through this, so the window must outlive the layer. The
        // plain border below captures its values instead.
        border.draw = [this](const FrameLayer&, QImage& picture, const QRect&) {
            const WindowData& w = data();
            border_.draw(picture, w.LeftBorder, w.TopBorder, w.BorderWidth, w.BorderHeight, w.width, w.height,
                         w.BorderSpeed, w.BorderStyle_);
        };
        layers.push_back(std::move(border));
        return;
    }
    const uint32_t pixel = PixelOps::kBlack | (uint32_t(d.BorderColor) & 0xFFFFFFu);
    // BorderHeight is the thickness of the top and bottom strips, BorderWidth that of the left and
    // right ones.
    const int across = d.BorderHeight;
    const int down = d.BorderWidth;
    // Packs colour and thicknesses into one value that changes when they do: colour in the upper
    // half, then 16 bits each. Thicknesses of 2 and 3 give a lower half of 0x00020003.
    border.look = uint64_t(pixel) << 32 ^ uint64_t(uint32_t(across)) << 16 ^ uint64_t(uint32_t(down));
    border.pixelByPixel = true;
    border.draw = [pixel, across, down](const FrameLayer& self, QImage& picture, const QRect& clip) {
        const QRect r = self.rect;
        if (across > 0) {
            PixelOps::fill(picture, QRect(r.left(), r.top(), r.width(), across) & clip, pixel);
            // QRect::bottom() is the last row inside, hence the + 1. With top 10, height 100 and
            // thickness 2, bottom() is 109 and the strip starts at row 108.
            PixelOps::fill(picture, QRect(r.left(), r.bottom() + 1 - across, r.width(), across) & clip, pixel);
        }
        if (down > 0) {
            PixelOps::fill(picture, QRect(r.left(), r.top(), down, r.height()) & clip, pixel);
            PixelOps::fill(picture, QRect(r.right() + 1 - down, r.top(), down, r.height()) & clip, pixel);
        }
    };
    layers.push_back(std::move(border));
}

bool ActContent::onEvent(int type, void* param)
{
    CThreadLockHandle tree(&treeLock(), true);
    switch (type) {
    case kMaterialFinished: {
        // A finish that was queued before the window moved on belongs to no one now.
        Material* finished = param ? *static_cast<Material**>(param) : nullptr;
        if (!current_ || finished != current_)
            break;
        const MaterialBase& record = current_->data();
        // A nonzero result means there is no leave transition to wait for, so the window advances
        // now. Otherwise transitionOver() brings it on later.
        if (surface_.beginTransition(record.LeaveAnimationType, record.LeaveAnimationTime, this) != 0)
            advance();
        break;
    }
    case kTransitionOver:
        advance();
        break;
    case kNextMaterial:
        // This argument leaves the mode as it is: Normal stays Normal, and the other modes pass
        // false. A repeating window therefore starts the same material again.
        run(mode_ == Normal);
        break;
    case kPreviousMaterial: {
        bool wrapped = false;
        // Set as pending, the material bypasses nextMaterial(), so stepping back over the start
        // counts no pass and cannot end the act.
        pending_ = previous(current_, wrapped);
        run(mode_ == Normal);
        break;
    }
    default:
        break;
    }
    return true;
}

void ActContent::advance()
{
    if (!current_)
        return;
    if (noticeMark_) {
        // The notice text is shown once: it leaves the list but stays current.
        current_->flushPlayLog();
        // run() took a reference of its own, so the material stays valid while current.
        remove(current_);
        return;
    }
    // A global window returns to Normal mode here; others keep the mode they were given.
    run(data().bGlobal);
}

void ActContent::transitionOver()
{
    ActContent* self = this;
    // Posted rather than calling advance() directly, so the material is not replaced and the
    // surface not reopened in the middle of the surface's own call.
    engine_->post(kTransitionOver, &self, sizeof self, this, 0);
}

QRect ActContent::windowRect() const
{
    return QRect(dataInUse_->LeftBorder, dataInUse_->TopBorder, dataInUse_->width, dataInUse_->height);
}

IFrameSink* ActContent::outputWindow() const
{
    return act_->screen()->outputWindow();
}

void ActContent::layoutFor(Material* material)
{
    QRect rect = windowRect();
    const WindowData& own = data();
    // The picture lies inside the border: a window of 200 by 100 with BorderWidth 3 and
    // BorderHeight 2 leaves 194 by 96.
    if (own.bBackBorder)
        rect.adjust(own.BorderWidth, own.BorderHeight, -own.BorderWidth, -own.BorderHeight);
    surface_.open(outputWindow(), material->usesFrameBuffer(), rect);
    MaterialLook look;
    look.sourceRect = QRect(QPoint(0, 0), rect.size()); // the whole frame, for the material to crop
    look.cropped = material->cropRect(look.sourceRect);
    look.transparentBlack = material->hasTransparentBlack();
    look.windowTransparent = own.IsTransparent;
    look.rotateVal = material->data().RotateVal;
    surface_.setMaterial(look);
}

Material* ActContent::currentMaterial()
{
    CThreadLockHandle tree(&treeLock(), true);
    // No reference is added for the caller, who must hold the tree lock or a reference to keep
    // using the material.
    return current_;
}

int ActContent::passCount()
{
    CThreadLockHandle tree(&treeLock(), true);
    // Starts again from 0 when a material is chosen with none current, and after clear().
    return passCount_;
}

bool ActContent::isPaused()
{
    CThreadLockHandle tree(&treeLock(), true);
    return paused_;
}

int ActContent::mode()
{
    CThreadLockHandle tree(&treeLock(), true);
    return mode_;
}
