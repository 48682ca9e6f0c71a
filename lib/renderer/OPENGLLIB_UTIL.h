#pragma once

#include "CGLClock.h"
#include "CTextAnimator.h"
#include "FrameTarget.h"
#include "GlyphShapes.h"
#include "IExportOpenGLLib.h"
#include "RenderWindow.h"
#include "TextFrameDrawer.h"
#include "particles/CParticalSystem.h"

#include <QImage>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class QThread;

// The renderer object behind IExportOpenGLLib. It owns a hidden surface and one GL
// context and draws each frame into a multisampled framebuffer object.
//
// Host-driven mode (the default, the player's): the host thread calls Start,
// RenderFrame, Stop and Release; each RenderFrame draws, reads the frame back and
// stretches it into the host's picture. Preview mode (SetManualRender(false) before
// Start): a render thread draws every frame interval and nothing reaches the host;
// the context is handed to that thread while it runs and handed back when it ends.
//
// The threads meet through atomics; every wait has a time limit, so a Stop after a
// failed Start, or a thread that never answers, never hangs the host. An object
// made on the GUI thread has its surface from then on, so its host waits for that
// thread at no time. The context is current only around each use, on the thread
// that holds it.
class OPENGLLIB_UTIL final : public IExportOpenGLLib {
public:
    // now: the time a clock shows (plus its offset), the system's unless a host keeps one of its own.
    explicit OPENGLLIB_UTIL(CGLClock::TimeSource now = CGLClock::systemTime);

    void Release() override;
    void SetTargetDC(QImage* target, int width, int height) override;
    int Start(int x, int y, int width, int height) override;
    void RenderFrame() override;
    bool GetPlayState() override;
    void Stop() override;
    void SetIntParam(int value) override;
    void SetManualRender(bool manual) override;
    void SetTextEffectParam(TextEffectParam param) override;
    void SetOverlayA(bool on) override;
    void SetOverlayB(bool on) override;
    int GetGLVersion() override;
    std::string GetGLVersionString() override;
    bool IsEffectSupported(int textEffect, int colourEffect) override;
    bool IsModeSupported(int textEffect, int textStyle) override;
    void SetMaterialKind(int kind) override;
    void SetClockParam(ClockParam param) override;
    void SetFrameInterval(int milliseconds) override;
    bool HasGLContext() override;

    // The clock, for a host in the same process that wants to know what it showed.
    const CGLClock& clock() const { return clock_; }
    // The colourful text and its glyph outlines, likewise.
    const CTextAnimator& textAnimator() const { return textAnimator_; }
    const GlyphShapes& glyphShapes() const { return glyphShapes_; }
    // The text program of the current context (0: none).
    unsigned program() const { return m_program1; }
    // The last frame read back (empty before the first).
    const QImage& lastFrame() const { return frame_; }
    // The background particle layer, off by default and outside the library's interface;
    // switched on, it is made at the next Start and drawn under every frame whose text
    // effect is no particle burst.
    void setParticleBackground(bool on) { particleBackground_ = on; }
    const CParticalSystem& particleBackground() const { return background_; }

    static constexpr int kTextKind = 33;
    static constexpr int kClockKind = 15;
    static constexpr int kBackgroundParticles = 100;
    static constexpr float kBackgroundGravity = -15.0f;

private:
    ~OPENGLLIB_UTIL();

    bool IniOPENGLWindow32();
    // Builds the text program into m_program1 with the context current.
    bool InitShaderProgramByString();
    // Frees what the context holds for this object (the context current).
    void releaseGLObjects(bool withProgram);
    bool drawFrame(int width, int height);
    void drawParticleBackground();
    void drawFpsOverlay();
    void drawGridOverlay();
    // Whether the picture read back last is the one this frame would draw.
    bool repeatsLastFrame() const;
    // Reads the frame back and paints it into the host's picture.
    void copyFrameToDC();
    // Paints the frame read back last into the host's picture.
    void paintTarget();
    void startRenderThread();
    void renderThread();
    bool stopRenderThread();
    void resetPlayState();

    const bool madeOnGuiThread_;
    std::atomic<bool> started_{false};
    std::atomic<bool> stopRequest_{false};
    std::atomic<bool> manual_{true};
    std::atomic<int> frameInterval_{10};
    std::atomic<bool> particleBackground_{false};
    // The switch as the last Start found it: the layer is made there, so it is drawn from there.
    bool backgroundShown_ = false;
    // The frame read back last is a clock's picture that depends on its shown time alone.
    bool lastFrameRepeatable_ = false;
    int areaWidth_ = 512;
    int areaHeight_ = 512;
    int contextWidth_ = 0;
    int contextHeight_ = 0;
    int materialKind_ = 0;
    QImage* target_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool fpsOverlay_ = false;
    bool gridOverlay_ = false;
    double frameCount_ = 0;
    std::chrono::steady_clock::time_point fpsStart_;
    int intParam_ = 0;
    unsigned m_program1 = 0;

    RenderWindow window_;
    FrameTarget frameTarget_;
    QImage frame_;
    CGLClock clock_;
    GlyphShapes glyphShapes_;
    CTextAnimator textAnimator_{glyphShapes_};
    TextFrameDrawer textDrawer_{glyphShapes_};
    CParticalSystem background_{kBackgroundParticles, kBackgroundGravity};

    QThread* renderThread_ = nullptr;
    QThread* hostThread_ = nullptr;
    std::mutex wakeMutex_;
    std::condition_variable wake_;
};
