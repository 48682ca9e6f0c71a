#pragma once

#include "output/VideoOut.h"
#include "playback/AssistantList.h"
#include "playback/IPickPixmap.h"
#include "records/LEDScreenData.h"
#include "runtime/CustomData.h"
#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"
#include "surface/DisplaySub.h"
#include "surface/FrameComposer.h"
#include "surface/IFrameSink.h"

#include <QImage>
#include <QString>

#include <atomic>

class Act;
class IMessageEngine;

// One LED screen: owns its acts, chooses the current one, and once per frame
// period draws the current act and the global act (on top) into its surface and
// hands the picture to its output window and its assistant screens. Its picture is
// composed of the parts its windows draw (FrameComposer): only what changed since
// the picture in the buffer at hand is drawn again, and an unchanged picture is
// shown again as it is.
//
// Its act list's lock is the tree lock: every operation on the screen, its acts
// and their windows holds it, so the engine thread and the GUI thread agree.
class DisplayDevice : public LedBase<DisplayDevice>,
                      public IPickPixmap,
                      public ElementManager<Act>,
                      public CustomData<LEDScreenData> {
public:
    DisplayDevice();

    void init(IMessageEngine* engine, IFrameSink* window);
    // Opens the surface on the window and starts the frame loop.
    void attachWindow(IFrameSink* window);
    // Follows the output window's size and place.
    void updateWindowRect();
    // Where the screen's picture lies in the screens' merged output: its output
    // window's place in the window that holds them all (the first screen's at its
    // corner), at the surface's size.
    QRect placeInOutput();
    IFrameSink* outputWindow() const { return window_; }
    IThreadLock& treeLock() { return lock(); }
    DisplaySub& surface() { return surface_; }
    AssistantList& assistants() { return assistants_; }

    // Plays this act, or (none) the global act and the next playable act. With
    // repeatOne the act plays again whenever it ends. 0 once the request is made,
    // also when there was nothing to switch to; -1 without an output window, or
    // with repeatOne and no act with content.
    int play(Act* act = nullptr, bool repeatOne = false);
    // A playing act whose time is up: it stops and the screen moves on to the
    // next playable act, also when it would repeat one act.
    void endAct(Act* act);
    int playNext();
    int playPrevious();
    void stopPlay();
    void pause();
    void resume();
    bool isPlaying();
    bool isPaused();
    bool playRequested();
    // The screen plays its program, for the audience: from a play of the program
    // (no act named) until it stops, or until the editor previews one act on it.
    bool playsProgram() const { return playsProgram_; }

    Act* createAct(bool global);
    // An act of this screen that is in no list yet, for the caller to fill and then
    // add, or clear and release.
    Act* newAct();
    // Registers an act made by newAct and lists it: first, as the screen's global
    // act, when it is global and the screen has none; otherwise at the end.
    void addAct(Act* act);
    void removeAct(Act* act);
    // Stops, leaves the engine and drops every act and assistant. The caller must not
    // hold the tree lock.
    void clear();
    Act* globalAct();
    Act* currentAct();
    // The next act that may play, stepping forward or backward from `from`; timed
    // acts, the global act and acts without content are passed over.
    Act* nextPlayable(bool forward, Act* from);
    // The same from the previous act.
    Act* nextPlayable(bool forward);

    // The screen's recorder writes what the screen shows to the recording file of
    // the system configuration. 0 when it records.
    int startRecord();
    void stopRecord();
    void pauseRecord();
    void resumeRecord();
    bool isRecording();
    // Null until the screen is initialised with a system root.
    VideoOut* recorder() const { return recorder_; }

    // Draws from another source (content laid over the program) instead of the
    // acts; the acts pause meanwhile. None: back to the acts.
    void setPickPixmap(IPickPixmap* source);
    void resetPickPixmap();

    int start() override;
    int work() override;
    bool onEvent(int type, void* param) override;
    int pick(DisplaySub* target) override;
    // Brings the picture in the surface up to date now, between frame periods, for
    // an output that takes it, when a decoder's new frame waits in one of its
    // windows: so a video reaches the output frame by frame. Only when the screen
    // draws its own acts and nothing in them moves on by being drawn (a transition,
    // a moving border), whose pace is the frame period's. The output window is
    // shown the picture at the next period.
    void refresh();
    // Where the picture after may differ from the picture of this screen whose cache
    // key is before: all of it unless the screen composed both.
    QRegion changedBetween(qint64 before, const QImage& after);

private:
    friend class LedBase<DisplayDevice>;
    ~DisplayDevice() override;

    int switchToRequested();
    // Engine thread, under the tree lock.
    void noticeStop();
    bool holds(Act* act);
    void loadActBackground(Act* act);
    void addActBackground(FrameComposer::Layers& layers, const QRect& all);
    // The act background picture stretched over the surface, as drawn there; made again for another size.
    const QImage& scaledBackground(const QSize& size);
    bool drawsBetweenPeriods();
    // Under the tree lock; the caller finishes the recording it ended, if any, after.
    VideoOut::EndedRun forgetAct(Act* act);
    VideoOut::EndedRun stopPlaying();
    VideoOut::EndedRun endRecording();
    // Under the tree lock: the recorder begins a run, its file named after this screen
    // when another screen's recordings hold the configuration's.
    int openRecorder();
    // With no lock held: finishes the recording and tells the host it stopped.
    void finishRecording(VideoOut::EndedRun recording);
    void onActOver(Act* act);
    void moveOnFrom(Act* over);

    bool attached_ = false;
    bool playRequested_ = false;
    // Read by the materials' play log in the engine's thread.
    std::atomic<bool> playsProgram_{false};
    // Whether the screen played at the last frame (noticeStop).
    bool wasPlaying_ = false;
    IFrameSink* window_ = nullptr;
    DisplaySub surface_;
    AssistantList assistants_;
    IMessageEngine* engine_ = nullptr;
    Act* current_ = nullptr;
    Act* previous_ = nullptr;
    Act* requested_ = nullptr;
    Act* global_ = nullptr;
    bool repeatOne_ = false;
    VideoOut* recorder_ = nullptr;
    IPickPixmap* source_;
    bool backgroundLoaded_ = false;
    QImage backgroundPicture_;
    QImage backgroundScaled_;
    FrameComposer composer_;
    // The cache key of the picture the output window was shown last.
    qint64 shownInWindow_ = 0;
    uint32_t backgroundColour_ = 0;
    QString backgroundPath_;

    // Hands each finished picture to the output window, then to the assistants.
    class FrameFanOut : public IFrameSink {
    public:
        explicit FrameFanOut(DisplayDevice& screen) : screen_(screen) {}
        QRect clientRect() const override;
        void showFrame(const QImage& frame) override;

    private:
        DisplayDevice& screen_;
    };
    FrameFanOut fanOut_{*this};
};
