#pragma once

#include "ManualClock.h"
#include "WaitUntil.h"
#include "MessageEngine.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/MaterialKind.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "records/ImageData.h"
#include "records/LedSysConfig.h"
#include "surface/IFrameSink.h"
#include "tests/TestColours.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// An output or assistant window: keeps a copy of the last frame and counts them.
class RecordingSink : public IFrameSink {
public:
    RecordingSink(int width, int height, QPoint place = {}) : client_(0, 0, width, height), place_(place) {}
    QRect clientRect() const override { return client_; }
    QPoint placeInParent() const override { return place_; }
    void showFrame(const QImage& frame) override
    {
        std::lock_guard<std::mutex> guard(mutex_);
        last_ = frame.copy();
        ++frames_;
        shown_.notify_all();
    }
    void showNoFrame() override
    {
        std::lock_guard<std::mutex> guard(mutex_);
        last_ = QImage();
    }
    // Waits (up to a deadline that only catches a hang) until more than `count` frames were shown.
    bool waitForFramesAbove(int count, std::chrono::milliseconds deadline = std::chrono::milliseconds(hangDeadlineMs()))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return shown_.wait_for(lock, deadline, [&] { return frames_ > count; });
    }
    // Waits frame by frame (up to a deadline that only catches a hang) until the
    // condition holds, for what a running engine and real decoders bring about in their own time.
    template <typename Condition>
    bool waitUntil(Condition condition, std::chrono::milliseconds deadline = std::chrono::milliseconds(hangDeadlineMs()))
    {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            waitForFramesAbove(frames(), std::chrono::milliseconds(200));
        }
        return true;
    }
    QImage last()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return last_;
    }
    int frames()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return frames_;
    }
    QRgb pixel(int x, int y) { return last().pixel(x, y) & 0xFFFFFF; }

private:
    QRect client_;
    QPoint place_;
    std::mutex mutex_;
    std::condition_variable shown_;
    QImage last_;
    int frames_ = 0;
};

// A material that fills its surface with one colour, keeps it for its showing
// time and finishes, like a picture that needs no file.
class SolidMaterial : public MaterialKind<ImageData> {
public:
    explicit SolidMaterial(QRgb colour, int showMs) : colour_(colour) { data().MidAnimationTime = showMs; }
    int start() override
    {
        Material::start();
        drawn_ = false;
        ++starts;
        return 1;
    }
    int work() override
    {
        if (drawn_) {
            finish();
            return 0;
        }
        surface()->beginDraw().fill(colour_);
        surface()->endDraw(true);
        drawn_ = true;
        return data().MidAnimationTime;
    }
    int starts = 0;

private:
    QRgb colour_;
    bool drawn_ = false;
};

// A material whose every play fails at once, like a picture whose file is gone: it
// draws nothing and keeps its window for its showing time.
class FailingMaterial : public MaterialKind<ImageData> {
public:
    explicit FailingMaterial(int showMs) { data().MidAnimationTime = showMs; }
    int start() override
    {
        Material::start();
        ++starts;
        return fail(QStringLiteral("no file"));
    }
    int work() override { return holdFailure(); }
    int playPeriodMs() override { return data().MidAnimationTime; }
    std::atomic<int> starts{0};
};

// The system root and its host, noting what the host is told.
class TestRoot : public ISystemRoot, public UIControlPanel {
public:
    TestRoot() { setSystemRoot(this); }
    ~TestRoot() override { setSystemRoot(nullptr); }
    UIControlPanel* host() override { return this; }
    LedSysConfig& config() override { return config_; }

    void screenCreated(DisplayDevice*) override {}
    // The screen's own choice unless the test gives one.
    Act* chooseNextAct(DisplayDevice* screen, Act* act) override
    {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            overActs.push_back(act);
        }
        return nextActChooser ? nextActChooser(screen, act) : UIControlPanel::chooseNextAct(screen, act);
    }
    int actPlayStateChanged(Act* act, bool started) override
    {
        std::lock_guard<std::mutex> guard(mutex_);
        actStates.emplace_back(act, started);
        return 0;
    }
    void recordingStopped() override { ++recordingsStopped; }
    void runTimedCommand(timingtask_data*) override {}
    void playLogNotWritten(const QString& path, const QString& error) override
    {
        std::lock_guard<std::mutex> guard(mutex_);
        playLogFailures.push_back({path, error});
    }

    std::vector<std::pair<Act*, bool>> actStates;
    // The play log files the host was told could not be written, with why.
    std::vector<std::pair<QString, QString>> playLogFailures;
    // The acts the host was asked to follow, in order.
    std::vector<Act*> overActs;
    std::function<Act*(DisplayDevice*, Act*)> nextActChooser;
    int recordingsStopped = 0;

private:
    std::mutex mutex_;
    LedSysConfig config_;
};

// A window of the act at the rectangle, in the screen's coordinates.
inline ActContent* addWindowAt(Act& act, const QRect& rect)
{
    ActContent* window = act.createActContent();
    window->data().LeftBorder = rect.left();
    window->data().TopBorder = rect.top();
    window->data().width = rect.width();
    window->data().height = rect.height();
    return window;
}

// A screen of 64 x 32 on a running engine.
struct PlayingScreen {
    explicit PlayingScreen(MessageEngine& engine) : sink(64, 32)
    {
        screen = new DisplayDevice();
        screen->addRef();
        screen->data().screenWidth = 64;
        screen->data().screenHeight = 32;
        screen->init(&engine, &sink);
    }
    ~PlayingScreen()
    {
        screen->clear();
        screen->release();
    }
    // An act whose one window covers the screen in one colour for showMs.
    void addAct(QRgb colour, int showMs)
    {
        ActContent* window = screen->createAct(false)->createActContent();
        window->data().width = 64;
        window->data().height = 32;
        window->addMaterial(new SolidMaterial(colour, showMs));
    }
    // Waits until the window was shown a few more frames.
    bool goesOn() { return sink.waitForFramesAbove(sink.frames() + 2); }

    RecordingSink sink;
    DisplayDevice* screen;
};

// A screen of 1024 x 128 on a manual engine.
class PlaybackFixture : public ::testing::Test {
protected:
    // Tests that play for many seconds take a small screen: every frame composes it.
    explicit PlaybackFixture(QSize screenSize = {1024, 128}) : engine(clock), sink(screenSize.width(), screenSize.height())
    {
        engine.init(0);
        screen = new DisplayDevice();
        screen->addRef();
    }
    ~PlaybackFixture() override
    {
        screen->clear();
        engine.runPending();
        screen->release();
        engine.shutdown();
    }

    void attach()
    {
        screen->init(&engine, &sink);
        engine.runPending();
    }
    Act* addAct(bool global, int playMode = Act::EndsAfterOnePass)
    {
        Act* act = screen->createAct(global);
        act->data().playMode = playMode;
        return act;
    }
    ActContent* addWindow(Act* act, const QRect& rect) { return addWindowAt(*act, rect); }
    SolidMaterial* addSolid(ActContent* window, QRgb colour, int showMs, int enter = 0, int leave = 0)
    {
        auto* material = new SolidMaterial(colour, showMs);
        material->data().EnterAnimationType = enter;
        material->data().LeaveAnimationType = leave;
        window->addMaterial(material);
        return material;
    }
    // An act with one window of one solid material.
    Act* addSolidAct(QRgb colour, int showMs, int playMode = Act::EndsAfterOnePass)
    {
        Act* act = addAct(false, playMode);
        addSolid(addWindow(act, {0, 0, 100, 100}), colour, showMs);
        return act;
    }
    // A picture file of one colour, written by Qt's own writer.
    QString pictureFile(const QString& name, QRgb colour, int w = 64, int h = 32)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(colour));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Time passes in steps of a millisecond, so every call lands when it is due.
    void run(int ms)
    {
        for (int i = 0; i < ms; ++i)
            engine.advance(1);
    }

    TestRoot root;
    ManualClock clock;
    MessageEngine engine;
    RecordingSink sink;
    DisplayDevice* screen;
    QTemporaryDir dir;
};
