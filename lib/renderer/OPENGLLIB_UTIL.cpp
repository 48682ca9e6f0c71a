#include "OPENGLLIB_UTIL.h"

#include "DebugOutput.h"
#include "GLCapabilities.h"
#include "GLProcess.h"
#include "GlyphText.h"
#include "shader/ShaderProgram.h"
#include "shader/TextShaderSource.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <QLoggingCategory>
#include <QPainter>
#include <QSurfaceFormat>
#include <QThread>

#include <cstdio>

namespace {

// The renderer's set-up, for debugging only: off unless QT_LOGGING_RULES asks for it.
Q_LOGGING_CATEGORY(lcRendererSetUp, "orvexa.renderer.setup", QtInfoMsg)

// Long enough for a frame on a software GL, short enough that a stuck thread is noticed.
constexpr unsigned long kRenderThreadWaitMs = 10000;

void setLights()
{
    const GLfloat light0Position[] = {-1, 1, 1, 0};
    const GLfloat light0Ambient[] = {0, 0, 0, 1};
    const GLfloat white[] = {1, 1, 1, 1};
    const GLfloat light1Position[] = {1, 1, 1, 0};
    const GLfloat dim[] = {0.1f, 0.1f, 0.1f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, light0Position);
    glLightfv(GL_LIGHT0, GL_AMBIENT, light0Ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT1, GL_POSITION, light1Position);
    glLightfv(GL_LIGHT1, GL_AMBIENT, dim);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, dim);
    glLightfv(GL_LIGHT1, GL_SPECULAR, dim);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);
}

}  // namespace

// An object made on the GUI thread makes its surface (and the process its GL
// information) there and then, and never asks that thread again: a Start on the
// player's engine thread then never waits for the GUI thread, which may itself be
// waiting for the engine thread to get through that Start (a stop or a clear).
OPENGLLIB_UTIL::OPENGLLIB_UTIL(CGLClock::TimeSource now)
    : madeOnGuiThread_(RenderWindow::onGuiThread()), clock_(ClockPlayTimer::systemTicks, std::move(now))
{
    resetPlayState();
    if (madeOnGuiThread_)
        window_.createSurface(GLProcess::contextFormat());
}

OPENGLLIB_UTIL::~OPENGLLIB_UTIL() = default;

void OPENGLLIB_UTIL::Release()
{
    if (!stopRenderThread()) {
        // The render thread still uses this object; leaking it is the safe choice.
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @Release: render thread did not end"));
        return;
    }
    if (window_.makeCurrent()) {
        releaseGLObjects(true);
        window_.doneCurrent();
    }
    delete this;
}

void OPENGLLIB_UTIL::SetTargetDC(QImage* target, int width, int height)
{
    target_ = target;
    targetWidth_ = width;
    targetHeight_ = height;
}

int OPENGLLIB_UTIL::Start(int x, int y, int width, int height)
{
    // An offscreen surface has no place on the screen, so x and y have no use.
    (void)x;
    (void)y;
    areaWidth_ = width;
    areaHeight_ = height;
    // A preview's render thread holds the context; take it back before it may be remade.
    if (!stopRenderThread()) {
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @IniOPENGLWindow32"));
        return 0;
    }
    if (!window_.hasSurface() && (madeOnGuiThread_ || !window_.createSurface(GLProcess::contextFormat()))) {
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @m_bSucCreateWin32"));
        return 0;
    }
    if (!IniOPENGLWindow32()) {
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @IniOPENGLWindow32"));
        return 0;
    }
    started_ = true;
    stopRequest_ = false;
    if (!manual_)
        startRenderThread();
    return 0;
}

bool OPENGLLIB_UTIL::IniOPENGLWindow32()
{
    const GLProcess::GLInfo& gl = GLProcess::info();
    if (!window_.hasContext() || areaWidth_ != contextWidth_ || areaHeight_ != contextHeight_) {
        contextWidth_ = areaWidth_;
        contextHeight_ = areaHeight_;
        if (window_.makeCurrent()) {
            releaseGLObjects(true);
            window_.doneCurrent();
        }
        if (!window_.createContext(GLProcess::contextFormat())) {
            debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @m_OPENGLLIB_hRC == NULL in IniOPENGLWindow32()"));
            return false;
        }
        if (gl.succeeded && gl.version.number() >= GLCapabilities::kShaders && window_.makeCurrent()) {
            if (!InitShaderProgramByString())
                m_program1 = 0;
            window_.doneCurrent();
        }
    }
    // Frames are drawn into framebuffer objects, which come with the extensions.
    if (!gl.succeeded)
        return false;
    qCDebug(lcRendererSetUp, "OPENGLLIB_UTIL m_program1=%u        m_texture1=0", unsigned(m_program1));
    textDrawer_.setProgram(m_program1);
    textAnimator_.setupParticles(m_program1);
    backgroundShown_ = particleBackground_;
    lastFrameRepeatable_ = false;
    if (backgroundShown_)
        background_.Init();
    if (fpsOverlay_) {
        frameCount_ = 0;
        fpsStart_ = std::chrono::steady_clock::now();
    }
    return true;
}

bool OPENGLLIB_UTIL::InitShaderProgramByString()
{
    if (GLProcess::info().version.number() < GLCapabilities::kShaders) {
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error1 @InitShaderProgramByString"));
        return false;
    }
    std::vector<ShaderProgram::Stage> stages = {{GL_VERTEX_SHADER, TextShaderSource::kVertex},
                                                {GL_FRAGMENT_SHADER, TextShaderSource::kFragment}};
    // The glyphs send fixed-function vertices, which reach the program as attribute 0.
    m_program1 = ShaderProgram::buildShaderProgram(stages, {{0, "inPosition"}});
    if (!m_program1) {
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error2 @InitShaderProgramByString"));
        return false;
    }
    return true;
}

void OPENGLLIB_UTIL::releaseGLObjects(bool withProgram)
{
    frameTarget_.release();
    textDrawer_.releaseTextures();
    if (withProgram && m_program1) {
        glUseProgram(0);
        glDeleteProgram(m_program1);
        m_program1 = 0;
    }
}

void OPENGLLIB_UTIL::RenderFrame()
{
    if (!started_ || stopRequest_ || !window_.makeCurrent())
        return;
    // A frame that cannot be drawn still counts towards the clock's play time, so a
    // host waiting for the end is not kept waiting for ever.
    if (materialKind_ == kClockKind)
        clock_.advance();
    if (repeatsLastFrame())
        paintTarget();
    else if (drawFrame(contextWidth_, contextHeight_) && manual_)
        copyFrameToDC();
    window_.doneCurrent();
}

bool OPENGLLIB_UTIL::drawFrame(int width, int height)
{
    if (!frameTarget_.bind(width, height)) {
        debugOutput(width * height == 0 ? QStringLiteral("OPENGLLIB_UTIL Error @glGetIntegerv")
                                        : QStringLiteral("OPENGLLIB_UTIL Error @glBindFramebuffer"));
        return false;
    }
    clock_.setViewport(width, height);
    textAnimator_.setView(width, height);
    textDrawer_.setView(width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 999, 0, 0, 0, 0, 1, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    setLights();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_MULTISAMPLE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The particle bursts 7 and 9 draw over the picture they left, so their stars trail;
    // so does the background layer, under any text effect that is no burst.
    const int effect = textAnimator_.settings().effect;
    const bool burst = materialKind_ == kTextKind && CTextAnimator::particleEffect(effect);
    const bool trails = burst && (effect == 7 || effect == 9);
    const bool background = backgroundShown_ && !burst;
    glClear(trails || background ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (background)
        drawParticleBackground();
    if (materialKind_ == kClockKind)
        clock_.draw();
    else if (materialKind_ == kTextKind)
        textDrawer_.drawTextFrame(textAnimator_);
    if (fpsOverlay_)
        drawFpsOverlay();
    if (gridOverlay_)
        drawGridOverlay();
    glPopAttrib();
    glFinish();
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        std::fprintf(stderr, "%s\n", reinterpret_cast<const char*>(gluErrorString(error)));
    return true;
}

void OPENGLLIB_UTIL::drawParticleBackground()
{
    constexpr float kStep = 0.005f;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glUseProgram(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The layer lies beyond the far side of the view box: clamped there, it stays
    // behind everything instead of being cut away.
    glEnable(GL_DEPTH_CLAMP);
    background_.Age(kStep);
    background_.Gravitate();
    background_.Move(kStep);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(0, 0, -35);
    glScalef(0.1f, 0.1f, 0.1f);
    background_.Draw();
    glPopMatrix();
    glPopAttrib();
}

void OPENGLLIB_UTIL::drawFpsOverlay()
{
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glUseProgram(0);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(-0.9f, -0.8f, 999);
    glScalef(0.1f, 0.1f, 0.1f);
    glScalef(1000.0f / areaWidth_, 1000.0f / areaHeight_, 1000.0f / areaWidth_);
    frameCount_ += 1;
    const double elapsedMs = std::chrono::duration<double, std::milli>(
        std::chrono::steady_clock::now() - fpsStart_).count();
    const double fps = elapsedMs > 0 ? frameCount_ * 1000 / elapsedMs : 0;
    GlyphText(QString::asprintf("%.4g fps", fps), QStringLiteral("华文隶书"), false, false).draw();
    glPopMatrix();
}

void OPENGLLIB_UTIL::drawGridOverlay()
{
    glDisable(GL_LIGHTING);
    glUseProgram(0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_LINES);
    for (int i = -10; i <= 10; ++i) {
        const float at = i / 10.0f;
        if (i == 0)
            glColor3f(1, 1, 0);
        else
            glColor3f(1, 1, 1);
        glVertex2f(-1, at);
        glVertex2f(1, at);
        glVertex2f(at, -1);
        glVertex2f(at, 1);
    }
    glEnd();
    glPopMatrix();
}

bool OPENGLLIB_UTIL::repeatsLastFrame() const
{
    // A preview's render thread reads back nothing: it has no last frame to repeat.
    return manual_ && lastFrameRepeatable_ && materialKind_ == kClockKind && clock_.drawsLastPicture();
}

void OPENGLLIB_UTIL::copyFrameToDC()
{
    // Only the clock alone draws the same picture for the same shown time: the
    // overlays and the background layer move on at every frame.
    lastFrameRepeatable_ = false;
    if (!frameTarget_.readBack(frame_)) {
        debugOutput(QStringLiteral("OPENGLLIB_UTIL Error @GetBitFromOPENGL"));
        return;
    }
    lastFrameRepeatable_ = materialKind_ == kClockKind && !fpsOverlay_ && !gridOverlay_ && !backgroundShown_;
    paintTarget();
}

void OPENGLLIB_UTIL::paintTarget()
{
    if (!target_ || targetWidth_ <= 0 || targetHeight_ <= 0 || target_->isNull())
        return;
    QPainter painter(target_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, targetWidth_, targetHeight_), frame_);
}

bool OPENGLLIB_UTIL::GetPlayState()
{
    if (materialKind_ == kClockKind)
        return clock_.finished();
    if (materialKind_ == kTextKind)
        return textAnimator_.finished();
    return true;
}

void OPENGLLIB_UTIL::Stop()
{
    // Nothing was started (or Start failed): nothing to wait for.
    if (!started_)
        return;
    stopRequest_ = true;
    if (!stopRenderThread())
        return;
    if (window_.makeCurrent()) {
        releaseGLObjects(false);
        window_.doneCurrent();
    }
    resetPlayState();
}

void OPENGLLIB_UTIL::startRenderThread()
{
    hostThread_ = QThread::currentThread();
    renderThread_ = QThread::create([this] { renderThread(); });
    window_.moveContextTo(renderThread_);
    renderThread_->start();
}

void OPENGLLIB_UTIL::renderThread()
{
    RenderFrame();
    while (!stopRequest_) {
        std::unique_lock<std::mutex> lock(wakeMutex_);
        wake_.wait_for(lock, std::chrono::milliseconds(frameInterval_.load()), [this] { return stopRequest_.load(); });
        lock.unlock();
        RenderFrame();
    }
    window_.moveContextTo(hostThread_);
}

bool OPENGLLIB_UTIL::stopRenderThread()
{
    if (!renderThread_)
        return true;
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        stopRequest_ = true;
    }
    wake_.notify_all();
    if (!renderThread_->wait(kRenderThreadWaitMs))
        return false;
    delete renderThread_;
    renderThread_ = nullptr;
    return true;
}

void OPENGLLIB_UTIL::resetPlayState()
{
    frame_ = QImage();
    lastFrameRepeatable_ = false;
    clock_.resetPlayTimer();
    textAnimator_.restart();
}

void OPENGLLIB_UTIL::SetIntParam(int value)
{
    intParam_ = value;
}

void OPENGLLIB_UTIL::SetManualRender(bool manual)
{
    manual_ = manual;
}

void OPENGLLIB_UTIL::SetTextEffectParam(TextEffectParam param)
{
    textAnimator_.setParam(param);
}

void OPENGLLIB_UTIL::SetOverlayA(bool on)
{
    fpsOverlay_ = on;
    lastFrameRepeatable_ = false;
}

void OPENGLLIB_UTIL::SetOverlayB(bool on)
{
    gridOverlay_ = on;
    lastFrameRepeatable_ = false;
}

int OPENGLLIB_UTIL::GetGLVersion()
{
    return GLProcess::info().version.number();
}

std::string OPENGLLIB_UTIL::GetGLVersionString()
{
    return GLProcess::info().description;
}

bool OPENGLLIB_UTIL::IsEffectSupported(int textEffect, int colourEffect)
{
    return GLCapabilities::effectSupported(textEffect, colourEffect, GetGLVersion());
}

bool OPENGLLIB_UTIL::IsModeSupported(int textEffect, int textStyle)
{
    return GLCapabilities::modeSupported(textEffect, textStyle, GetGLVersion());
}

void OPENGLLIB_UTIL::SetMaterialKind(int kind)
{
    materialKind_ = kind;
    lastFrameRepeatable_ = false;
}

void OPENGLLIB_UTIL::SetClockParam(ClockParam param)
{
    clock_.setParam(param);
}

void OPENGLLIB_UTIL::SetFrameInterval(int milliseconds)
{
    if (milliseconds >= 0)
        frameInterval_ = milliseconds;
}

bool OPENGLLIB_UTIL::HasGLContext()
{
    return started_ && window_.hasContext();
}
