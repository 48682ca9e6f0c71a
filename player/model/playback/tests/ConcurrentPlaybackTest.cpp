#include "output/DataOut.h"
#include "output/FrameQueue.h"
#include "output/VideoOut.h"
#include "playback/tests/PlaybackFixture.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <random>
#include <thread>

namespace {

// A recording target whose finishing waits until the test lets it go, as a slow
// disk would; the frames it is given are dropped.
class SlowFinishingTarget : public DataOut {
public:
    int open(IMessageEngine*, FrameQueue* queue, const QString&, int64_t) override
    {
        queue_ = queue;
        return 0;
    }
    void kick() override
    {
        while (FrameRecord* frame = queue_->takeReady())
            queue_->putFree(frame);
    }
    void close() override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return letGo_; });
    }
    QString errorString() const override { return {}; }
    bool isFile() const override { return true; }
    void setInterval(int) override {}
    int interval() const override { return 40; }

    bool waitUntilFinishing()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return finishing_; });
    }
    void letGo()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        letGo_ = true;
        changed_.notify_all();
    }

private:
    FrameQueue* queue_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool finishing_ = false;
    bool letGo_ = false;
};


// The GUI thread drives and edits a playing screen while the engine's thread
// plays it: nothing may deadlock, crash or race.
TEST(ConcurrentPlayback, TheGuiThreadDrivesAPlayingScreen)
{
    TestRoot root;
    root.config().mFrequency = 5;
    MessageEngine engine;
    engine.init(0);
    RecordingSink sink(256, 64);
    auto* screen = new DisplayDevice();
    screen->addRef();
    screen->data().screenWidth = 256;
    screen->data().screenHeight = 64;
    screen->init(&engine, &sink);

    Act* global = screen->createAct(true);
    std::vector<ActContent*> windows;
    for (int i = 0; i < 3; ++i) {
        Act* act = screen->createAct(false);
        ActContent* window = act->createActContent();
        window->data().width = 128;
        window->data().height = 64;
        windows.push_back(window);
    }
    ActContent* top = global->createActContent();
    top->data().width = 32;
    top->data().height = 32;
    windows.push_back(top);
    for (ActContent* window : windows)
        for (int m = 0; m < 3; ++m) {
            auto* material = new SolidMaterial(kRed + m, 2 + m);
            material->data().EnterAnimationType = m == 1 ? 40 : 0;
            material->data().LeaveAnimationType = m == 2 ? 21 : 0;
            window->addMaterial(material);
        }
    // Plays that fail are held while the GUI thread stops, starts and edits.
    for (ActContent* window : windows) {
        auto* failing = new FailingMaterial(2);
        failing->data().LeaveAnimationType = 21;
        window->addMaterial(failing);
    }

    ASSERT_EQ(screen->play(), 0);
    ASSERT_TRUE(sink.waitForFramesAbove(0));
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        ActContent* window = windows[random() % windows.size()];
        switch (random() % 9) {
        case 0:
            screen->pause();
            break;
        case 1:
            screen->resume();
            break;
        case 2:
            screen->playNext();
            break;
        case 3:
            screen->playPrevious();
            break;
        case 4:
            screen->stopPlay();
            break;
        case 5:
            screen->play();
            break;
        case 6:
            window->act()->nextMaterial();
            break;
        case 7: {
            auto* material = new SolidMaterial(kBlue, 3);
            window->addMaterial(material);
            break;
        }
        case 8:
            if (window->count() > 1)
                window->removeMaterial(window->first());
            break;
        }
    }
    screen->resume();
    ASSERT_EQ(screen->play(), 0);
    const int frames = sink.frames();
    EXPECT_TRUE(sink.waitForFramesAbove(frames));

    screen->clear();
    engine.shutdown();
    EXPECT_EQ(screen->refCount(), 1);
    screen->release();
}

// A recording stopped from the GUI thread is finished there, with no lock of the
// screen held: while its last frames are written, this screen and the others go on.
TEST(ConcurrentPlayback, ARecordingFinishingSlowlyHoldsUpNoScreen)
{
    TestRoot root;
    MessageEngine engine;
    engine.init(0);
    {
        PlayingScreen recorded(engine);
        PlayingScreen other(engine);
        recorded.addAct(kRed, 60000);
        other.addAct(kRed, 60000);
        auto* target = new SlowFinishingTarget;
        recorded.screen->recorder()->setDataOut(target);
        ASSERT_EQ(recorded.screen->startRecord(), 0);
        ASSERT_EQ(recorded.screen->play(), 0);
        ASSERT_EQ(other.screen->play(), 0);
        ASSERT_TRUE(recorded.goesOn());

        std::thread gui([&recorded] { recorded.screen->stopRecord(); });
        const bool finishing = target->waitUntilFinishing();
        const bool othersGoOn = other.goesOn();
        const bool recordedGoesOn = recorded.goesOn();
        target->letGo();
        gui.join();
        EXPECT_TRUE(finishing);
        EXPECT_TRUE(othersGoOn);
        EXPECT_TRUE(recordedGoesOn);
        EXPECT_FALSE(recorded.screen->isRecording());
        EXPECT_EQ(root.recordingsStopped, 1);
    }
    engine.shutdown();
}

// Recordings of two screens to one file begin and end from the GUI thread while the
// engine's thread begins one at every switch of act: a run that ends is finished
// with no lock held while the next may begin, each with a data output and frames
// of its own, and each screen's runs go into a file of the screen's own.
TEST(ConcurrentPlayback, RecordingsEndAndBeginWhileActsSwitch)
{
    TestRoot root;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loop.bp"));
    root.config().recordInfo.recordType = 2;
    root.config().recordInfo.outputPath = path.toStdString();
    MessageEngine engine;
    engine.init(0);
    {
        PlayingScreen first(engine);
        PlayingScreen second(engine);
        PlayingScreen* const screens[] = {&first, &second};
        for (int s = 0; s < 2; ++s) {
            screens[s]->screen->data().screenId = s + 1;
            for (int i = 0; i < 3; ++i)
                screens[s]->addAct(kBlue + i, 3);
            ASSERT_EQ(screens[s]->screen->play(), 0);
        }
        std::mt19937 random(11);
        for (int i = 0; i < 600; ++i) {
            DisplayDevice* screen = screens[random() % 2]->screen;
            switch (random() % 4) {
            case 0:
                screen->startRecord();
                break;
            case 1:
                screen->stopRecord();
                break;
            case 2:
                screen->stopPlay();
                break;
            case 3:
                screen->play();
                break;
            }
        }
        for (PlayingScreen* each : screens) {
            each->screen->play();
            ASSERT_TRUE(each->goesOn());
            each->screen->stopPlay();
            EXPECT_FALSE(each->screen->isRecording());
        }
    }
    engine.shutdown();
    // The screen that recorded first has the file itself; which one did is the engine's.
    const QFileInfoList files = QDir(dir.path()).entryInfoList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << "part files left, or the screens' runs in more files";
    EXPECT_EQ(files[0].fileName(), QStringLiteral("loop.bp"));
    EXPECT_TRUE(files[1].fileName() == QStringLiteral("loop_screen1.bp")
                || files[1].fileName() == QStringLiteral("loop_screen2.bp"))
        << files[1].fileName().toStdString();
    for (const QFileInfo& file : files)
        EXPECT_GT(file.size(), 1024) << file.fileName().toStdString();
}

} // namespace
