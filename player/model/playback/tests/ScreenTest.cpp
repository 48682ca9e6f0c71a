#include "playback/tests/PlaybackFixture.h"

#include "output/VideoOut.h"
#include "output/tests/RecordingTestFiles.h"
#include "playback/DisplayAssistant.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

using ScreenTest = PlaybackFixture;

TEST_F(ScreenTest, PlayNeedsAnOutputWindow)
{
    screen->init(&engine, nullptr);
    addSolidAct(kRed, 1000);
    EXPECT_EQ(screen->play(), -1);
    EXPECT_TRUE(screen->playRequested());
}

TEST_F(ScreenTest, RepeatingAnActWithoutContentStartsNothing)
{
    attach();
    Act* full = addSolidAct(kRed, 1000);
    ASSERT_EQ(screen->play(), 0);
    root.actStates.clear();
    Act* empty = addAct(false);
    EXPECT_EQ(screen->play(empty, true), -1);
    EXPECT_TRUE(screen->playRequested());
    EXPECT_TRUE(root.actStates.empty());
    EXPECT_EQ(screen->currentAct(), full);
}

TEST_F(ScreenTest, StepingBackThroughActsWithoutContentFindsNone)
{
    attach();
    addAct(false);
    addAct(false);
    EXPECT_EQ(screen->playPrevious(), -1);
    EXPECT_EQ(screen->currentAct(), nullptr);
    EXPECT_EQ(screen->nextPlayable(false, nullptr), nullptr);
}

TEST_F(ScreenTest, TwoActsTakeTurnsAndAnEmptyOneIsSkipped)
{
    attach();
    Act* a = addSolidAct(kRed, 200);
    addAct(false); // no content
    Act* b = addSolidAct(kGreen, 200);
    ASSERT_EQ(screen->play(), 0);
    EXPECT_EQ(screen->currentAct(), a);
    run(250);
    EXPECT_EQ(screen->currentAct(), b);
    EXPECT_TRUE(a->isStopped());
    run(250);
    EXPECT_EQ(screen->currentAct(), a);
    const std::vector<std::pair<Act*, bool>> expected{{a, true}, {a, false}, {b, true}, {b, false}, {a, true}};
    EXPECT_EQ(root.actStates, expected);
}

// An act that is over asks the host which act follows: the screen plays the host's
// choice, and nothing when the host names none.
TEST_F(ScreenTest, AnActThatIsOverPlaysTheActTheHostChooses)
{
    attach();
    Act* a = addSolidAct(kRed, 200);
    Act* b = addSolidAct(kGreen, 200);
    Act* c = addSolidAct(kBlue, 200);
    root.nextActChooser = [&](DisplayDevice* asking, Act* over) -> Act* {
        EXPECT_EQ(asking, screen);
        return over == a ? c : nullptr;
    };
    ASSERT_EQ(screen->play(), 0);
    run(250);
    EXPECT_EQ(screen->currentAct(), c);
    EXPECT_TRUE(b->isStopped());
    run(250);
    EXPECT_TRUE(c->isStopped());
    EXPECT_FALSE(a->isPlaying() || b->isPlaying());
    EXPECT_EQ(root.overActs, (std::vector<Act*>{a, c}));
}

TEST_F(ScreenTest, ASinglePlayableActKeepsLooping)
{
    attach();
    Act* a = addAct(false);
    ActContent* window = addWindow(a, {0, 0, 100, 100});
    addSolid(window, kRed, 100);
    ASSERT_EQ(screen->play(), 0);
    run(1000);
    EXPECT_EQ(screen->currentAct(), a);
    EXPECT_GE(window->passCount(), 8);
    EXPECT_EQ(root.actStates.size(), 1u);
}

TEST_F(ScreenTest, ACountedActEndsWhenEveryWindowHasFinishedItsPasses)
{
    attach();
    Act* a = addAct(false, Act::EndsAfterCount);
    a->data().PlayCount = 3;
    addSolid(addWindow(a, {0, 0, 100, 100}), kRed, 100);   // wraps at 101, 202, 303, 404
    addSolid(addWindow(a, {100, 0, 100, 100}), kRed, 300); // wraps at 301
    Act* b = addSolidAct(kGreen, 60000);
    ASSERT_EQ(screen->play(), 0);
    run(250);
    EXPECT_EQ(a->passCount(), 0); // the slow window has not finished a pass yet
    run(100);
    EXPECT_EQ(a->passCount(), 2);
    EXPECT_EQ(screen->currentAct(), a);
    run(70);
    EXPECT_EQ(screen->currentAct(), b);
}

TEST_F(ScreenTest, TheGlobalActLoopsOnTopAndNeverEnds)
{
    attach();
    Act* a = addAct(false);
    addSolid(addWindow(a, {0, 0, 1024, 128}), kGreen, 60000);
    Act* global = addAct(true, Act::EndsAfterCount); // made later, listed first
    ActContent* top = addWindow(global, {0, 0, 256, 128});
    addSolid(top, kRed, 100);
    EXPECT_EQ(screen->createAct(true), global);
    EXPECT_EQ(screen->at(0), global);
    ASSERT_EQ(screen->play(), 0);
    run(1000);
    EXPECT_TRUE(global->isPlaying());
    EXPECT_GE(top->passCount(), 8);
    EXPECT_EQ(global->passCount(), 0);
    EXPECT_EQ(sink.pixel(100, 64), kRed);
    EXPECT_EQ(sink.pixel(600, 64), kGreen);
}

TEST_F(ScreenTest, WithOnlyTimedActsOnlyTheGlobalActPlays)
{
    attach();
    Act* global = addAct(true);
    addSolid(addWindow(global, {0, 0, 100, 100}), kRed, 1000);
    Act* timed = addAct(false, Act::EndsByTimedTask);
    addSolid(addWindow(timed, {0, 0, 100, 100}), kGreen, 1000);
    EXPECT_EQ(screen->play(), 0);
    EXPECT_TRUE(global->isPlaying());
    EXPECT_EQ(screen->currentAct(), nullptr);
    EXPECT_TRUE(screen->isPlaying());
}

TEST_F(ScreenTest, PlayingAnotherActWaitsForTheScreen)
{
    attach();
    addSolidAct(kRed, 60000);
    Act* b = addSolidAct(kGreen, 60000);
    ASSERT_EQ(screen->play(), 0);
    EXPECT_EQ(b->play(), 0);
    EXPECT_TRUE(b->isStopped());
    engine.runPending();
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(screen->currentAct(), b);
}

TEST_F(ScreenTest, APausedScreenKeepsItsLastPictureUntilResumed)
{
    attach();
    addSolidAct(kRed, 60000);
    ASSERT_EQ(screen->play(), 0);
    run(100);
    const int before = sink.frames();
    screen->pause();
    EXPECT_TRUE(screen->isPaused());
    run(300);
    EXPECT_EQ(sink.frames(), before);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    screen->resume();
    run(100);
    EXPECT_GT(sink.frames(), before);
}

TEST_F(ScreenTest, StoppingForgetsTheActsPlay)
{
    attach();
    Act* a = addSolidAct(kRed, 60000);
    ASSERT_EQ(screen->play(), 0);
    run(100);
    screen->stopPlay();
    EXPECT_FALSE(screen->isPlaying());
    EXPECT_FALSE(screen->playRequested());
    EXPECT_EQ(root.actStates.back(), std::make_pair(a, false));
    a->stopPlay(); // already stopped: the host hears nothing more
    EXPECT_EQ(root.actStates.size(), 2u);
}

// However its acts stop (the screen stopped, or its acts one by one as the editor
// does when it shows another act), a screen that no longer plays has its window drop
// the last picture, and its program no longer plays. A paused screen keeps both.
TEST_F(ScreenTest, AScreenThatNoLongerPlaysHasItsWindowDropTheLastPicture)
{
    attach();
    Act* act = addSolidAct(kRed, 60000);
    struct Case {
        const char* what;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"the screen stopped", [&] { screen->stopPlay(); }},
        {"its acts stopped one by one", [&] { act->stopPlay(); }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(screen->play(), 0) << c.what;
        run(100);
        EXPECT_EQ(sink.pixel(50, 50), kRed) << c.what;
        screen->pause();
        run(100);
        EXPECT_FALSE(sink.last().isNull()) << c.what;
        EXPECT_TRUE(screen->playsProgram()) << c.what;
        screen->resume();
        c.stop();
        run(100);
        EXPECT_TRUE(sink.last().isNull()) << c.what;
        EXPECT_FALSE(screen->playsProgram()) << c.what;
    }
}

TEST_F(ScreenTest, AnOverActThatWasStoppedMeanwhileDoesNotRestartTheScreen)
{
    attach();
    Act* a = addSolidAct(kRed, 60000);
    addSolidAct(kGreen, 60000);
    ASSERT_EQ(screen->play(), 0);
    Act* over = a;
    engine.post(5, &over, sizeof over, screen, 0);
    screen->stopPlay();
    engine.runPending();
    EXPECT_FALSE(screen->isPlaying());
}

TEST_F(ScreenTest, RemovingThePlayingActLeavesNothingBehind)
{
    attach();
    Act* a = addSolidAct(kRed, 60000);
    ASSERT_EQ(screen->play(), 0);
    run(100);
    screen->removeAct(a);
    EXPECT_EQ(screen->currentAct(), nullptr);
    EXPECT_EQ(screen->count(), 0);
    run(100);
    EXPECT_FALSE(screen->isPlaying());
}

TEST_F(ScreenTest, TheFramePeriodFollowsTheConfiguration)
{
    attach();
    const std::pair<int, int> cases[] = {{0, 1}, {30, 30}, {60, 60}, {61, 30}, {-5, 30}};
    for (auto [configured, period] : cases) {
        root.config().mFrequency = configured;
        EXPECT_EQ(screen->work(), period) << configured;
    }
}

TEST_F(ScreenTest, TheCurrentActsBackgroundFillsTheScreenUnderItsWindows)
{
    const QString path = pictureFile("background.png", kWhite, 8, 8);
    attach();
    Act* coloured = addSolidAct(kRed, 100);
    coloured->data().colorName = int(kBlue);
    Act* pictured = addSolidAct(kGreen, 100);
    pictured->data().bgImagePath = path.toStdString();
    ASSERT_EQ(screen->play(), 0);
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    EXPECT_EQ(sink.pixel(500, 50), kBlue);
    run(100);
    EXPECT_EQ(screen->currentAct(), pictured);
    EXPECT_EQ(sink.pixel(50, 50), kGreen);
    EXPECT_EQ(sink.pixel(500, 50), kWhite);
}

// A background picture is copied as it is, its transparency ignored: nothing of
// an earlier frame shows through it.
// A screen where nothing changed shows the picture it has again and draws
// nothing; a window over all of the screen is the screen's picture itself, shared.
TEST_F(ScreenTest, AnUnchangedScreenDrawsNothingAndAWindowOverAllOfItIsItsPicture)
{
    attach();
    Act* composed = addAct(false);
    addSolid(addWindow(composed, {0, 0, 1024, 128}), kRed, 100000);
    addSolid(addWindow(composed, {10, 10, 20, 20}), kBlue, 100000);
    ASSERT_EQ(screen->play(composed), 0);
    run(200);
    const qint64 picture = screen->surface().shownPicture().cacheKey();
    const int frames = sink.frames();
    run(200);
    EXPECT_GT(sink.frames(), frames) << "the window is shown a frame every period";
    EXPECT_EQ(screen->surface().shownPicture().cacheKey(), picture) << "and nothing was drawn";
    EXPECT_EQ(sink.pixel(15, 15), kBlue & 0xFFFFFF);
    EXPECT_EQ(sink.pixel(500, 100), kRed & 0xFFFFFF);

    Act* whole = addAct(false);
    ActContent* window = addWindow(whole, {0, 0, 1024, 128});
    addSolid(window, kGreen, 100000);
    ASSERT_EQ(screen->play(whole), 0);
    run(200);
    EXPECT_EQ(screen->surface().shownPicture().constBits(), window->surface().shownPicture().constBits());
    EXPECT_EQ(sink.pixel(500, 100), kGreen & 0xFFFFFF);
}

TEST_F(ScreenTest, ABackgroundPictureIsCopiedOpaque)
{
    QImage halfRed(8, 8, QImage::Format_ARGB32);
    halfRed.fill(QColor(255, 0, 0, 128));
    const QString path = dir.filePath("half-red.png");
    ASSERT_TRUE(halfRed.save(path));
    attach();
    Act* coloured = addSolidAct(kGreen, 100);
    coloured->data().colorName = int(kBlue);
    Act* pictured = addSolidAct(kGreen, 60000);
    pictured->data().bgImagePath = path.toStdString();
    ASSERT_EQ(screen->play(), 0);
    run(40);
    EXPECT_EQ(sink.pixel(500, 50), kBlue);
    run(100);
    ASSERT_EQ(screen->currentAct(), pictured);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(sink.pixel(500, 50), kRed) << frame;
        run(30);
    }
}

TEST_F(ScreenTest, TheRecorderFollowsPlayWhenAskedTo)
{
    const QString path = dir.filePath("screen.bp");
    root.config().recordInfo.recordType = 2;
    root.config().recordInfo.outputPath = path.toStdString();
    attach();
    addSolidAct(kRed, 60000);
    ASSERT_EQ(screen->play(), 0);
    EXPECT_TRUE(screen->isRecording());
    run(200);
    screen->stopPlay();
    EXPECT_FALSE(screen->isRecording());
    EXPECT_EQ(root.recordingsStopped, 1);
    engine.runPending();
    EXPECT_GT(QFileInfo(path).size(), 1024 + 1024 * 128 * 3);
}

TEST_F(ScreenTest, TheRecorderStartsAndStopsOnRequest)
{
    root.config().recordInfo.outputPath = dir.filePath("screen.bp").toStdString();
    attach();
    EXPECT_EQ(screen->startRecord(), 0);
    EXPECT_TRUE(screen->isRecording());
    screen->pauseRecord();
    screen->resumeRecord();
    screen->stopRecord();
    EXPECT_FALSE(screen->isRecording());
    screen->stopRecord(); // already closed: the host hears it once
    EXPECT_EQ(root.recordingsStopped, 1);
}

// A recording whose file cannot take its name fails only as it is finished. The
// screens stop on that notice, unless a recording was begun before it reached
// them: the failure is not the later recording's.
TEST_F(ScreenTest, ARecordingThatFailsAsItIsFinishedStopsNoLaterOne)
{
    for (const bool laterRecording : {false, true}) {
        SCOPED_TRACE(laterRecording);
        const QString first = dir.filePath(QStringLiteral("first%1.bp").arg(laterRecording));
        root.config().recordInfo.outputPath = first.toStdString();
        if (!laterRecording)
            attach();
        addSolidAct(kRed, 60000);
        ASSERT_EQ(screen->play(), 0);
        ASSERT_EQ(screen->startRecord(), 0);
        run(100);
        // A folder with something in it where the file is to take its name.
        ASSERT_TRUE(QDir(first).mkpath(QStringLiteral("taken")));
        screen->stopRecord();
        if (laterRecording) {
            root.config().recordInfo.outputPath = dir.filePath(QStringLiteral("second.bp")).toStdString();
            ASSERT_EQ(screen->startRecord(), 0);
        }
        run(100);
        EXPECT_EQ(screen->isPlaying(), laterRecording);
        EXPECT_EQ(screen->isRecording(), laterRecording);
        EXPECT_EQ(root.recordingsStopped, 1);
        screen->stopPlay();
        root.recordingsStopped = 0;
    }
}

// A recording stopped is ended under the screen's lock and finished after it; a
// switch of act may begin the next run on the same file meanwhile. The late finish
// takes nothing from the next run: it goes on, is finished as the recording of
// that name, and no screen stops.
TEST_F(ScreenTest, ARecordingFinishedLateLeavesTheNextRunOnItsFileWhole)
{
    const QString path = dir.filePath(QStringLiteral("screen.bp"));
    root.config().recordInfo.recordType = 2;
    root.config().recordInfo.outputPath = path.toStdString();
    attach();
    addSolidAct(kRed, 100);
    addSolidAct(kBlue, 100);
    ASSERT_EQ(screen->play(), 0);
    run(60);
    VideoOut::EndedRun late = screen->recorder()->end();
    run(100);
    ASSERT_TRUE(screen->isRecording()) << "the switch of act began the next run";
    run(100);
    late.finish();
    const RecordingCheck first = checkRecording(readWholeFile(path));
    EXPECT_TRUE(first.accepted) << first.fault;
    run(200);
    EXPECT_EQ(partFilesOf(path).size(), 1);
    const RecordingCheck running = checkRecording(readWholeFile(partFileOf(path)));
    EXPECT_TRUE(running.accepted) << running.fault;

    // Recording turned off: no switch of act begins another run.
    root.config().recordInfo.recordType = 0;
    screen->stopRecord();
    run(200);
    EXPECT_TRUE(screen->isPlaying()) << "a failure of the recording stopped the screen";
    EXPECT_TRUE(partFilesOf(path).isEmpty());
    const RecordingCheck next = checkRecording(readWholeFile(path));
    EXPECT_TRUE(next.accepted) << next.fault;
    EXPECT_GE(next.frames, running.frames);
}

namespace {

// The folder holds these finished recordings, each of frames of its size, and
// nothing else: no part file, no file of another name.
template <size_t N>
void expectOnlyRecordings(const QTemporaryDir& dir, const std::pair<QString, uint32_t> (&files)[N])
{
    for (const auto& [name, frameBytes] : files) {
        SCOPED_TRACE(name.toStdString());
        const RecordingCheck recording = checkRecording(readWholeFile(dir.filePath(name)));
        ASSERT_TRUE(recording.accepted) << recording.fault;
        EXPECT_EQ(recording.frameBytes, frameBytes);
        EXPECT_GT(recording.frames, 0u);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), int(N));
}

} // namespace

// Three screens record to the recording file of the configuration at once, two of
// them under one number: the screen that began first records into that file, each
// other one into a file of its own named by its number, and none stops a screen.
// The first screen's recording, finished first, is not replaced by another's.
TEST_F(ScreenTest, ScreensRecordingToOneFileAtOnceEachRecordIntoAFileOfTheirOwn)
{
    const QString path = dir.filePath(QStringLiteral("screen.bp"));
    root.config().recordInfo.outputPath = path.toStdString();
    screen->data().screenId = 1;
    attach();
    addSolidAct(kRed, 60000);
    PlayingScreen second(engine);
    PlayingScreen third(engine);
    second.screen->data().screenId = 2;
    third.screen->data().screenId = 2;
    for (PlayingScreen* other : {&second, &third})
        other->addAct(kBlue, 60000);
    const std::vector<DisplayDevice*> screens{screen, second.screen, third.screen};
    for (DisplayDevice* each : screens)
        ASSERT_EQ(each->play(), 0);
    for (DisplayDevice* each : screens)
        ASSERT_EQ(each->startRecord(), 0);
    run(200);

    for (DisplayDevice* each : screens) {
        each->stopRecord();
        run(100);
    }
    for (DisplayDevice* each : screens)
        EXPECT_TRUE(each->isPlaying());
    EXPECT_EQ(root.recordingsStopped, 3);
    const std::pair<QString, uint32_t> files[] = {
        {QStringLiteral("screen.bp"), 1024 * 3 * 128},
        {QStringLiteral("screen_screen2.bp"), 64 * 3 * 32},
        {QStringLiteral("screen_screen2_2.bp"), 64 * 3 * 32},
    };
    expectOnlyRecordings(dir, files);
}

// Two screens record while they play, each opening a run at every switch of act,
// and a run of the first is finished late, after its next began: each screen's
// runs keep the file the screen took first, whichever screen began a run since.
TEST_F(ScreenTest, ScreensRecordingWhileActsSwitchKeepTheirOwnFiles)
{
    const QString path = dir.filePath(QStringLiteral("screen.bp"));
    root.config().recordInfo.recordType = 2;
    root.config().recordInfo.outputPath = path.toStdString();
    screen->data().screenId = 1;
    attach();
    addSolidAct(kRed, 100);
    addSolidAct(kBlue, 100);
    PlayingScreen second(engine);
    second.screen->data().screenId = 2;
    second.addAct(kRed, 70);
    second.addAct(kBlue, 70);
    ASSERT_EQ(screen->play(), 0);
    ASSERT_EQ(second.screen->play(), 0);
    run(60);
    VideoOut::EndedRun late = screen->recorder()->end();
    run(300);
    late.finish();
    run(200);

    root.config().recordInfo.recordType = 0;
    screen->stopRecord();
    second.screen->stopRecord();
    run(100);
    EXPECT_TRUE(screen->isPlaying());
    EXPECT_TRUE(second.screen->isPlaying());
    const std::pair<QString, uint32_t> files[] = {
        {QStringLiteral("screen.bp"), 1024 * 3 * 128},
        {QStringLiteral("screen_screen2.bp"), 64 * 3 * 32},
    };
    expectOnlyRecordings(dir, files);
}

TEST(AssistantRotation, ChoicesGiveTheirAngles)
{
    const std::pair<int, int> cases[] = {{1, 315}, {2, 45}, {3, 270}, {4, 90}, {5, 180}, {0, 0}, {6, 0}};
    for (auto [choice, angle] : cases)
        EXPECT_EQ(assistantRotationAngle(choice), angle) << choice;
}

TEST_F(ScreenTest, AssistantsMirrorTheScreenScaledAndTurned)
{
    attach();
    RecordingSink straight(64, 64);
    RecordingSink turned(64, 64);
    screen->assistants().addAssistant(); // no window: skipped
    DisplayAssistant* plain = screen->assistants().addAssistant();
    plain->setWindow(&straight);
    DisplayAssistant* rotated = screen->assistants().addAssistant();
    rotated->setWindow(&turned);
    EXPECT_EQ(rotated->setRotateAngle(assistantRotationAngle(4)), 0);
    EXPECT_EQ(screen->assistants().findAssistant(&turned), rotated);
    RecordingSink stranger(1, 1);
    EXPECT_EQ(screen->assistants().findAssistant(&stranger), nullptr);

    Act* a = addAct(false);
    addSolid(addWindow(a, {0, 0, 256, 128}), kRed, 60000);
    addSolid(addWindow(a, {256, 0, 768, 128}), kGreen, 60000);
    ASSERT_EQ(screen->play(), 0);
    run(40);
    // The left quarter of the screen is red: on the left unturned, on top turned a quarter clockwise.
    EXPECT_EQ(straight.pixel(5, 32), kRed);
    EXPECT_EQ(straight.pixel(50, 32), kGreen);
    EXPECT_EQ(turned.pixel(32, 5), kRed);
    EXPECT_EQ(turned.pixel(32, 50), kGreen);
    EXPECT_EQ(turned.pixel(5, 32), kGreen);

    screen->assistants().removeAssistant(rotated);
    EXPECT_EQ(screen->assistants().findAssistant(&turned), nullptr);
}

// The engine may hold the screen a while after it leaves and drop it on its own
// thread: an assistant kept by the sub-screen manager must already have no way back
// into the screen by then.
TEST_F(ScreenTest, AScreenThatLeavesLetsGoOfItsAssistants)
{
    attach();
    RecordingSink window(64, 64);
    DisplayAssistant* kept = screen->assistants().addAssistant();
    kept->addRef();
    kept->setWindow(&window);
    screen->assistants().addAssistant();
    ASSERT_EQ(kept->owner(), &screen->assistants());

    screen->clear();
    EXPECT_EQ(kept->owner(), nullptr);
    EXPECT_EQ(screen->assistants().count(), 0);
    EXPECT_EQ(kept->refCount(), 1);
    kept->release();
}

} // namespace
