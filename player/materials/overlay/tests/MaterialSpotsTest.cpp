/*
 * Tests the succession of inserted files in two ways. The picture tests step a manual clock, so
 * they can check that a wait has not yet ended as well as that it has. The last test lets a real
 * engine run and waits for frames to show the expected colour. In both, a program plays
 * underneath, is paused while the spots are attached and must resume after the detach.
 */
#include "overlay/MaterialSpots.h"

#include "NearColour.h"
#include "VideoClips.h"
#include "playback/ISpotsManager.h"
#include "tests/PictureFixture.h"
#include "video/VideoVlc.h"

#include <deque>
#include <mutex>
#include <utility>

namespace {

// The main window's queue of files to insert.
class InsertQueue : public ISpotsManager {
public:
    void add(const QString& path, int type)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        files_.emplace_back(path, type);
    }
    int nextInsertFile(QString& path) override
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // 0 stands for no file; it is none of the types that show something.
        if (files_.empty())
            return 0;
        path = files_.front().first;
        const int type = files_.front().second;
        files_.pop_front();
        return type;
    }

private:
    std::mutex mutex_;
    std::deque<std::pair<QString, int>> files_;
};

// Inserted pictures on the manual clock: the waits between files are exact.
class InsertedPictures : public PictureFixture {
protected:
    InsertedPictures() : spots(engine)
    {
        // The spots keep only a pointer to the queue, which is declared before them and so
        // outlives them.
        spots.setFileSource(&queue);
        attach();
        program = addSolidAct(kBlue, 600000);
        EXPECT_EQ(screen->play(program), 0);
        run(50);
    }
    ~InsertedPictures() override { spots.detachDevice(); }

    // Runs until the frame shows the colour; the milliseconds that took, or -1.
    int runUntil(QRgb colour, int limitMs)
    {
        // The colour is checked before the clock moves, so a frame that already matches gives 0;
        // the result is otherwise a multiple of 10.
        for (int ms = 0; ms <= limitMs; ms += 10) {
            if (sink.pixel(50, 50) == colour)
                return ms;
            run(10);
        }
        return -1;
    }

    InsertQueue queue;
    MaterialSpots spots;
    Act* program = nullptr;
};

TEST_F(InsertedPictures, EachPictureWaitsItsTimeThenTheNextFileFollows)
{
    // Green waits in the queue from the start and is taken only when red has finished.
    queue.add(pictureFile("green.png", kGreen), 11);
    spots.attachDevice(screen);
    run(50); // the screen picks from the spots once, so items know where to draw
    EXPECT_TRUE(program->isPaused()) << "an attached screen pauses its acts";
    spots.showFile(pictureFile("red.png", kRed), 11);
    EXPECT_GE(runUntil(kRed, 500), 0);
    // 1800 ms stays inside the 2000 ms wait, so red must still stand; the further 400 ms allowed
    // below reach past its end.
    run(1800);
    EXPECT_EQ(sink.pixel(50, 50), kRed) << "a picture waits 2000 ms for its successor";
    EXPECT_GE(runUntil(kGreen, 400), 0);

    spots.detachDevice();
    EXPECT_FALSE(program->isPaused());
    EXPECT_GE(runUntil(kBlue, 200), 0) << "the program shows again";
}

TEST_F(InsertedPictures, ANewFileCutsTheWaitShortAndUnknownTypesShowNothing)
{
    queue.add(pictureFile("green.png", kGreen), 11);
    spots.attachDevice(screen);
    run(50);
    spots.showFile(pictureFile("red.png", kRed), 11);
    EXPECT_GE(runUntil(kRed, 500), 0);
    run(100); // red has finished and waits to hand over to green
    // Green has already left the queue as red's successor, so dropping that wait drops green for
    // good.
    spots.showFile(pictureFile("white.png", kWhite), 11);
    EXPECT_GE(runUntil(kWhite, 500), 0);
    // Longer than white's own 2000 ms wait; with the queue empty, nothing may replace it.
    run(3000);
    EXPECT_EQ(sink.pixel(50, 50), kWhite) << "the waiting green picture was dropped";

    // Type 12 is not a picture or video type, so white is taken away and no item takes its place.
    spots.showFile(QStringLiteral("notice.txt"), 12);
    EXPECT_FALSE(spots.hasCurrentItem());
}

// A picture and then a video, on the real clock, as the player runs them.
class InsertedFiles : public VideoClipSuite {
protected:
    // Members are built in declaration order, so the engine exists before the spots that refer to
    // it, and the spots are destroyed before it.
    InsertedFiles() : sink(320, 240), spots(engine)
    {
        VideoVlc::setAudioOutput("adummy");
        root.config().mFrequency = 20;
        engine.init(0);
        screen = new DisplayDevice();
        // This reference is the fixture's own and is given back by the release in the destructor.
        screen->addRef();
        screen->init(&engine, &sink);
        spots.setFileSource(&queue);
    }
    ~InsertedFiles() override
    {
        // Detaching comes first, while the engine is still running; the screen is cleared only
        // once the engine has shut down.
        spots.detachDevice();
        engine.shutdown();
        screen->clear();
        screen->release();
    }
    // Looks at the centre of the 320 by 240 frame and allows for the colour shift of a decoded
    // clip.
    bool shows(QRgb colour) { return isNearColour(sink.pixel(160, 120), colour, 40); }

    TestRoot root;
    MessageEngine engine;
    RecordingSink sink;
    DisplayDevice* screen = nullptr;
    InsertQueue queue;
    MaterialSpots spots;
};

TEST_F(InsertedFiles, APictureThenAVideoPlayOverTheScreenAndTheProgramResumes)
{
    const QString video = clips->red();
    ASSERT_FALSE(video.isEmpty()) << "ffmpeg made the clip";
    Act* program = screen->createAct(false);
    ActContent* window = program->createActContent();
    window->data().width = 320;
    window->data().height = 240;
    window->addMaterial(new SolidMaterial(kGreen, 600000));
    ASSERT_EQ(screen->play(program), 0);
    ASSERT_TRUE(sink.waitForFramesAbove(0));
    // Green must be on the frame before anything is inserted, or its return at the end would prove
    // nothing.
    ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(160, 120) == kGreen; }));

    QImage white(64, 64, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString picture = folder->filePath("white.png");
    ASSERT_TRUE(white.save(picture));
    queue.add(video, 21);
    spots.attachDevice(screen);
    // No pause is needed after attaching: the engine runs on its own, and loading waits up to 5000
    // ms for the screen's first pick.
    spots.showFile(picture, 11);
    ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(160, 120) == kWhite; }));
    ASSERT_TRUE(sink.waitUntil([&] { return shows(kRed); })) << "the video follows";
    EXPECT_TRUE(program->isPaused());

    spots.detachDevice();
    // The last frame of the clip may still stand right after the detach, so the test waits for
    // green.
    ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(160, 120) == kGreen; })) << "the program shows again";
    EXPECT_FALSE(program->isPaused());
}

} // namespace
