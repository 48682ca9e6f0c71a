// A soak of the player's model and its output: two screens of a video (libvlc,
// decoding for real), a picture, a scrolling text and a clock, merged into the
// frame block and recorded, driven for a fixed time by a seeded random schedule of
// what the program does to them: play, pause, continue, stop, start and stop of
// the output and of a recording, screens added and removed, windows laid out
// larger and smaller while their videos decode, a project loaded, the program
// cleared. After each step the frame in the block is whole and of the merged
// size, and an open output of playing screens publishes; at the end nothing is
// left behind.
//
// ORVEXA_SOAK_SECONDS sets how long it runs; ORVEXA_SOAK_SEED replays the schedule
// of a run, whose seed it prints first.
#include "FrameBlockReader.h"
#include "KVPicture.h"
#include "LockFile.h"
#include "MaterialFactory.h"
#include "NewMaterialDefaults.h"
#include "SharedMemory.h"
#include "UniqueName.h"
#include "VideoClips.h"
#include "WaitUntil.h"
#include "clock/CClock.h"
#include "output/tests/RecordingTestFiles.h"
#include "playback/tests/PlaybackFixture.h"
#include "project/ProgramFile.h"
#include "runtime/CThreadLockHandle.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"
#include "tests/EngineGate.h"
#include "text/SimpleText.h"
#include "video/VideoVlc.h"

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <atomic>
#include <chrono>
#include <iostream>
#include <random>

namespace {

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 120;
constexpr int kSlots = 2;
constexpr int kDefaultSeconds = 60;
// A frame an open output of playing screens publishes comes within this time, a
// sanitizer and a loaded machine included.
const int kPublishWaitMs = hangDeadlineMs();
constexpr int kFrameWaitMs = 10;

// The windows of every screen; the video's grows and shrinks within its area.
const QRect kStampWindow(0, 0, 24, 12);
const QRect kVideoArea(24, 0, 96, 72);
const QRect kPictureWindow(120, 0, 60, 60);
const QRect kClockWindow(180, 0, 60, 60);
const QRect kTextWindow(0, 84, 240, 36);

// Fills its window with one colour, a new one on every drawing, and never ends:
// a frame whose stamp window holds two colours was torn, part of one drawing and
// part of the next. Counts the stamps alive, so the end can tell none was left.
class StampMaterial : public MaterialKind<ImageData> {
public:
    static constexpr unsigned kKind = 250;
    static constexpr int kPeriodMs = 15;

    StampMaterial()
    {
        data().itemtype = kKind;
        ++alive;
    }
    int start() override
    {
        Material::start();
        return 1;
    }
    int work() override
    {
        static std::atomic<uint32_t> drawings{0};
        const uint32_t colour = 0x404040u | ((++drawings * 2654435761u) & 0xBFBFBFu);
        surface()->beginDraw().fill(colour);
        surface()->endDraw(true);
        return kPeriodMs;
    }

    static inline std::atomic<int> alive{0};

protected:
    ~StampMaterial() override { --alive; }
};

const bool stampRegistered = registerMaterialKind(StampMaterial::kKind, [] { return static_cast<Material*>(new StampMaterial); });

// The root of the soak: the screens a loaded project makes are handed over here.
class SoakRoot : public TestRoot {
public:
    void screenCreated(DisplayDevice* screen) override { created.push_back(screen); }
    std::vector<DisplayDevice*> created;
};

enum class Step {
    Play,
    Pause,
    Continue,
    Stop,
    StartOutput,
    StopOutput,
    StartRecording,
    StopRecording,
    AddScreen,
    RemoveScreen,
    Relayout,
    LoadProject,
    Clear,
};
constexpr const char* kStepNames[] = {"play", "pause", "continue", "stop", "start output", "stop output",
                                      "start recording", "stop recording", "add screen", "remove screen",
                                      "relayout", "load project", "clear"};
// How often each step comes, in the order above.
constexpr std::array<double, 13> kStepWeights = {8, 6, 6, 4, 8, 5, 4, 4, 3, 3, 12, 2, 2};

int soakSeconds()
{
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("ORVEXA_SOAK_SECONDS", &given);
    return given && seconds > 0 ? seconds : kDefaultSeconds;
}

uint64_t soakSeed()
{
    bool given = false;
    const qulonglong seed = qEnvironmentVariable("ORVEXA_SOAK_SEED").toULongLong(&given);
    return given ? seed : std::random_device()() * 65536ull + std::random_device()();
}

int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

class FrameRoadSoak : public ::testing::Test {
protected:
    FrameRoadSoak()
    {
        VideoVlc::setAudioOutput("adummy");
        root.config().mFrequency = 20;
        root.config().recordInfo.outputPath = dir.filePath(QStringLiteral("screen.bp")).toStdString();
        manager.setOutputBlockName(QString::fromStdString(blockName));
        manager.init(&root, &engine);
        manager.setOutputParent(&parent);
    }
    ~FrameRoadSoak() override
    {
        manager.stopOutput();
        manager.clear();
        engine.shutdown();
    }

    static void SetUpTestSuite()
    {
        clipFolder = std::make_unique<QTemporaryDir>();
        clips = std::make_unique<VideoClips>(clipFolder->path());
    }
    static void TearDownTestSuite()
    {
        clips.reset();
        clipFolder.reset();
    }

    QString pictureFile()
    {
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        if (!QFileInfo::exists(path)) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(QColor(Qt::darkCyan));
            EXPECT_TRUE(picture.save(path));
        }
        return path;
    }
    // A screen in the free slot given, playing nothing yet: its act of a stamp, two
    // videos, a picture, a clock and a scrolling text.
    DisplayDevice* addScreen(int slot)
    {
        DisplayDevice* screen = manager.createDisplayDevice(nullptr);
        {
            // As the editor fills a new act in: under the tree lock, which the engine's timer takes.
            CThreadLockHandle tree(&screen->treeLock(), true);
            LEDScreenData& data = screen->data();
            data.screenId = slot + 1;
            data.screenWidth = kScreenWidth;
            data.screenHeight = kScreenHeight;
            Act* act = screen->createAct(false);
            act->data().playMode = Act::EndsAfterOnePass;
            addWindowAt(*act, kStampWindow)->addMaterial(new StampMaterial);
            ActContent* video = addWindowAt(*act, kVideoArea);
            for (const QString& clip : {clips->pattern(), clips->red()}) {
                auto* material = new VideoVlc();
                material->setFilePath(clip);
                video->addMaterial(material);
            }
            auto* picture = new KVPicture();
            picture->setFilePath(pictureFile());
            picture->data().MidAnimationTime = 5000;
            addWindowAt(*act, kPictureWindow)->addMaterial(picture);
            auto* clock = NewMaterialDefaults::make<CClock>(CClock::kKind);
            NewMaterialDefaults::setClock(clock->data());
            addWindowAt(*act, kClockWindow)->addMaterial(clock);
            auto* text = NewMaterialDefaults::make<SimpleText>(12);
            NewMaterialDefaults::setTypedText(text->data(), QStringLiteral("LED soak"), kTextWindow.height(), true);
            text->data().Font = "DejaVu Sans";
            addWindowAt(*act, kTextWindow)->addMaterial(text);
        }
        attach(screen, slot);
        return screen;
    }
    void attach(DisplayDevice* screen, int slot)
    {
        screen->attachWindow(windows[slot].get());
        placed[slot] = screen;
    }
    int freeSlot() const
    {
        for (int slot = 0; slot < kSlots; ++slot)
            if (!placed[slot])
                return slot;
        return -1;
    }
    std::vector<DisplayDevice*> screens() const
    {
        std::vector<DisplayDevice*> all;
        for (DisplayDevice* screen : placed)
            if (screen)
                all.push_back(screen);
        return all;
    }

    void clear()
    {
        manager.stopAll();
        manager.clear();
        placed.fill(nullptr);
    }
    void loadProject()
    {
        clear();
        root.created.clear();
        ASSERT_EQ(ProgramFile(manager, manager.commandTimer(), engine).load(projectPath()), 0);
        ASSERT_EQ(int(root.created.size()), kSlots);
        for (int slot = 0; slot < kSlots; ++slot)
            attach(root.created[size_t(slot)], slot);
    }
    QString projectPath() const { return dir.filePath(QStringLiteral("soak.kvpro")); }

    // A window of a video laid out again, larger or smaller, while the video
    // decodes: the screen moves it on to its other video.
    void relayout(std::mt19937_64& random)
    {
        std::vector<DisplayDevice*> all = screens();
        if (all.empty())
            return;
        DisplayDevice* screen = all[random() % all.size()];
        ActContent* window = nullptr;
        {
            CThreadLockHandle tree(&screen->treeLock(), true);
            Act* act = screen->first();
            window = act ? childrenOf<ActContent>(*act).at(1) : nullptr;
            if (!window)
                return;
            window->data().width = 16 + int(random() % uint64_t(kVideoArea.width() - 15));
            window->data().height = 12 + int(random() % uint64_t(kVideoArea.height() - 11));
        }
        Material* current = window->currentMaterial();
        if (!screen->isPlaying() || screen->isPaused() || !current)
            return;
        const std::vector<Material*> videos = childrenOf<Material>(*window);
        window->playMaterial(current == videos.front() ? videos.back() : videos.front(), ActContent::Normal);
    }

    void take(Step step, std::mt19937_64& random)
    {
        const std::vector<DisplayDevice*> all = screens();
        DisplayDevice* recorded = placed[0];
        switch (step) {
        case Step::Play:
            manager.playAll();
            break;
        case Step::Pause:
            for (DisplayDevice* screen : all)
                if (screen->isPlaying())
                    screen->pause();
            break;
        case Step::Continue:
            for (DisplayDevice* screen : all)
                if (screen->isPlaying())
                    screen->resume();
            break;
        case Step::Stop:
            manager.stopAll();
            break;
        case Step::StartOutput:
            EXPECT_EQ(manager.startOutput(), 0) << manager.outputError().toStdString();
            break;
        case Step::StopOutput:
            manager.stopOutput();
            break;
        case Step::StartRecording:
            if (recorded) {
                EXPECT_EQ(recorded->startRecord(), 0);
            }
            break;
        case Step::StopRecording:
            if (recorded && recorded->isRecording()) {
                recorded->stopRecord();
                const RecordingCheck check = checkRecording(readWholeFile(dir.filePath(QStringLiteral("screen.bp"))));
                EXPECT_TRUE(check.accepted) << check.fault;
            }
            break;
        case Step::AddScreen:
            if (freeSlot() >= 0)
                addScreen(freeSlot());
            for (DisplayDevice* screen : screens())
                screen->updateWindowRect();
            break;
        case Step::RemoveScreen:
            if (all.size() > 1) {
                DisplayDevice* gone = all[random() % all.size()];
                placed[gone == placed[0] ? 0 : 1] = nullptr;
                manager.removeDisplayDevice(gone);
            }
            break;
        case Step::Relayout:
            relayout(random);
            break;
        case Step::LoadProject:
            loadProject();
            break;
        case Step::Clear:
            clear();
            break;
        }
    }

    // Some screen plays and has drawn: its picture is merged every period.
    bool somethingToPublish() const
    {
        for (DisplayDevice* screen : screens())
            if (screen->isPlaying() && !screen->surface().isBlank())
                return true;
        return false;
    }
    // The frame in the block is whole: of the merged size, and every screen's stamp
    // window of one colour. An open output of playing screens brings a new one.
    void checkPublished()
    {
        if (!manager.isOutputStarted())
            return;
        if (!reader.isOpen() || !reader.isCurrent()) {
            reader.close();
            ASSERT_TRUE(reader.open()) << "an open output without its block: " << reader.errorString();
        }
        ASSERT_EQ(reader.state(), ipc::FrameBlockLayout::StateLive);
        if (somethingToPublish()) {
            reader.waitForFrame(0); // a signal of a frame before this step
            // The GUI thread's events run meanwhile: the clock's renderer makes its surfaces there.
            ASSERT_TRUE(waitUntil([&] { return reader.waitForFrame(kFrameWaitMs); }, kPublishWaitMs))
                << "an open output of playing screens publishes nothing";
        }
        ipc::FrameBitmap bitmap;
        std::vector<unsigned char> pixels;
        if (!reader.readFrame(bitmap, pixels, kPublishWaitMs))
            return; // nothing published yet
        ASSERT_EQ(bitmap.width, kSlots * kScreenWidth);
        ASSERT_EQ(bitmap.height, kScreenHeight);
        ASSERT_EQ(pixels.size(), bitmap.pixelBytes());
        const QImage frame(pixels.data(), bitmap.width, bitmap.height, bitmap.widthBytes, QImage::Format_RGB32);
        for (int slot = 0; slot < kSlots; ++slot) {
            const QRect stamp = kStampWindow.translated(windows[size_t(slot)]->placeInParent());
            const QRgb first = frame.pixel(stamp.topLeft());
            for (int y = stamp.top(); y <= stamp.bottom(); ++y)
                for (int x = stamp.left(); x <= stamp.right(); ++x)
                    ASSERT_EQ(frame.pixel(x, y), first) << "a torn frame: two stamps in screen " << slot;
        }
    }

    // Every start, work and stop asked for so far has run.
    void settle()
    {
        gate.hold();
        gate.release();
    }
    // Nothing of the run is left: no stamp (so no tree, which holds them), no
    // frame block or its names, no recording half-written, no descriptor.
    void checkNothingLeft(int descriptors)
    {
        EXPECT_EQ(StampMaterial::alive, 0) << "materials still held";
        EXPECT_FALSE(ipc::LockFile::isHeld(blockName));
        for (const std::string& name : {blockName, blockName + "_mutex", blockName + "_event"})
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ipc::SharedMemory::folder() + name))) << name;
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.part")}).isEmpty()) << "a recording never finished";
        EXPECT_EQ(openDescriptors(), descriptors) << "descriptors left open";
    }

    static inline std::unique_ptr<QTemporaryDir> clipFolder;
    static inline std::unique_ptr<VideoClips> clips;

    QTemporaryDir dir;
    SoakRoot root;
    MessageEngine engine;
    EngineGate gate{engine};
    RecordingSink parent{kSlots * kScreenWidth, kScreenHeight};
    std::array<std::unique_ptr<RecordingSink>, kSlots> windows{
        std::make_unique<RecordingSink>(kScreenWidth, kScreenHeight, QPoint(0, 0)),
        std::make_unique<RecordingSink>(kScreenWidth, kScreenHeight, QPoint(kScreenWidth, 0))};
    std::array<DisplayDevice*, kSlots> placed{};
    std::string blockName = uniqueName("SOAK");
    DisplayDeviceManager manager;
    ipc::FrameBlockReader reader{blockName};
};

TEST_F(FrameRoadSoak, ARandomScheduleKeepsEveryPublishedFrameWholeAndLeavesNothingBehind)
{
    ASSERT_TRUE(stampRegistered);
    const uint64_t seed = soakSeed();
    const int seconds = soakSeconds();
    std::cout << "soak seed " << seed << ", " << seconds << " s (ORVEXA_SOAK_SEED, ORVEXA_SOAK_SECONDS)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937_64 random(seed);
    std::discrete_distribution<int> steps(kStepWeights.begin(), kStepWeights.end());

    for (int slot = 0; slot < kSlots; ++slot)
        addScreen(slot);
    ASSERT_EQ(ProgramFile(manager, manager.commandTimer(), engine).save(projectPath()), 0);
    // A first round opens for good what the run keeps open (the clock's display, the
    // decoders' plugins, the fonts); stopped, the program holds nothing else.
    manager.playAll();
    ASSERT_TRUE(waitUntil([&] { return windows[0]->frames() > 0; }, kPublishWaitMs));
    ASSERT_EQ(manager.startOutput(), 0);
    ASSERT_EQ(placed[0]->startRecord(), 0);
    placed[0]->stopRecord();
    manager.stopOutput();
    manager.stopAll();
    settle();
    const int descriptors = openDescriptors();

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int taken = 0;
    while (std::chrono::steady_clock::now() < end) {
        const auto step = static_cast<Step>(steps(random));
        SCOPED_TRACE(std::string("step ") + std::to_string(taken) + ": " + kStepNames[int(step)]);
        take(step, random);
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(checkPublished());
        ++taken;
    }
    std::cout << taken << " steps" << std::endl;

    reader.close();
    manager.stopOutput();
    clear();
    settle();
    checkNothingLeft(descriptors);
}

} // namespace
