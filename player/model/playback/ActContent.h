#pragma once

#include "playback/Material.h"
#include "records/WindowData.h"
#include "runtime/CustomData.h"
#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"
#include "surface/DisplaySub.h"
#include "surface/FrameComposer.h"
#include "surface/WindowBorder.h"
#include "transitions/ISpecialeffects.h"

#include <QImage>
#include <QRect>

class Act;
class Background;
class IMessageEngine;
class IThreadLock;

// One window of an act: plays its materials one after the other in its own
// surface, with an enter transition when one starts and a leave transition when
// it finishes. A window owns a Background that covers the same rectangle.
//
// Every operation holds the tree lock (its screen's act list), so the engine
// thread and the GUI thread see the window's play state consistently.
class ActContent : public LedBase<ActContent>,
                   public ISpecialeffects,
                   public ElementManager<Material>,
                   public CustomData<WindowData> {
public:
    enum Mode {
        Normal = 0,        // a wrap of the play list asks the act whether it is over
        RepeatCurrent = 1, // the current material plays again until a restart
        LoopQuietly = 2,   // the list loops without telling the act (backgrounds)
    };

    ActContent();

    // Binds the window to its act and the engine, and makes its Background.
    void init(IMessageEngine* engine, Act* act);
    // Plays this material next, in this mode, by asking the act to run only this window.
    void playMaterial(Material* material, int mode);
    // Starts the pending (or next) material; 0 when one started, -1 otherwise.
    int run(bool restart);
    // The material to play after the current one; null when the act is over.
    virtual Material* nextMaterial();
    // Ends the current material (and the Background's).
    void stopPlay();
    // The current material's picture follows the record's place and size, without
    // a restart: it shows at the new place from its next picture on.
    void relayout();
    void addMaterial(Material* material);
    void removeMaterial(Material* material);
    void pause();
    void resume();
    // Ends play, unregisters and drops every material. The caller must not hold the tree lock.
    void clear();
    // Adds the parts the window draws into the screen's picture (its background,
    // its picture, its border), bottom first; 1 when its picture is among them.
    virtual int addLayers(FrameComposer::Layers& layers);

    bool onEvent(int type, void* param) override;
    // The leave transition is over: the window moves on, through the engine.
    void transitionOver() override;

    DisplaySub& surface() { return surface_; }
    Background* background() const { return background_; }
    // A window of its act, not the Background under one.
    bool isWindow() const { return dataInUse_ == &data(); }
    Act* act() const { return act_; }
    Material* currentMaterial();
    int passCount();
    bool isPaused();
    int mode();
    // What drawing the window now, between its screen's frame periods, would do.
    struct EarlyDrawing {
        // A decoder's new frame waits in a surface the decoder fills at its own pace.
        bool bringsDecodedFrame = false;
        // Something whose pace is the frame period's would move on: a transition, a moving border.
        bool movesOn = false;
    };
    EarlyDrawing earlyDrawing();
    // Set on the notice window: a material that finishes leaves the list instead of
    // being followed by the next one.
    bool noticeMark() const { return noticeMark_; }
    void setNoticeMark(bool mark) { noticeMark_ = mark; }

protected:
    friend class LedBase<ActContent>;
    ~ActContent() override;

    // Joins the act and the engine, playing by the given record.
    void bindTo(IMessageEngine* engine, Act* act, const WindowData* windowData);
    IThreadLock& treeLock();
    // The window's own picture as a layer, when it has one.
    bool addPictureLayer(FrameComposer::Layers& layers);
    // The window's rectangle in its screen.
    QRect windowRect() const;
    IFrameSink* outputWindow() const;
    void dropCurrent();

    IMessageEngine* engine_ = nullptr;
    DisplaySub surface_;
    Material* current_ = nullptr;
    Material* pending_ = nullptr;
    Act* act_ = nullptr;
    int passCount_ = 0;
    bool paused_ = false;
    Background* background_ = nullptr;
    const WindowData* dataInUse_ = nullptr;
    int mode_ = Normal;
    bool noticeMark_ = false;

private:
    void advance();
    void layoutFor(Material* material);
    void addBorder(FrameComposer::Layers& layers);

    WindowBorder border_;
};
