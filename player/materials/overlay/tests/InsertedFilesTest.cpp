/*
 * Runs inserted files against a real engine and clock, with frames recorded by a sink. A green
 * program plays first, a white picture and a red clip are laid over it, and detaching must bring
 * the green back. The checks wait on frames, since the timing is not exact.
 */
#include "overlay/MaterialSpots.h"

#include "NearColour.h"
#include "VideoClips.h"
#include "overlay/tests/InsertQueue.h"
#include "playback/tests/PlaybackFixture.h"
#include "video/VideoVlc.h"

namespace {

// A picture and then a video, on the real clock, as the player runs them.
class InsertedFiles : public VideoClipSuite {
protected:
    InsertedFiles() : sink(320, 240), spots(engine)
    {
        // VLC's dummy audio output lets the clip play without a sound device.
        VideoVlc::setAudioOutput("adummy");
        root.config().mFrequency = 20;
        engine.init(0);
        screen = new DisplayDevice();
        screen->addRef();
        screen->init(&engine, &sink);
        spots.setFileSource(&queue);
    }
    ~InsertedFiles() override
    {
        // The spots let go of the screen while the engine still runs; the screen is cleared and
        // released only after the shutdown.
        spots.detachDevice();
        engine.shutdown();
        screen->clear();
        screen->release();
    }
    // Video coding shifts colours a little, so the clip is matched with a tolerance while the
    // solid colours are compared exactly.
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
    ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(160, 120) == kGreen; }));

    QImage white(64, 64, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString picture = folder->filePath("white.png");
    ASSERT_TRUE(white.save(picture));
    // Queued before the picture is shown, so the video is there to be taken when the picture
    // finishes.
    queue.add(video, 21);
    spots.attachDevice(screen);
    spots.showFile(picture, 11);
    ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(160, 120) == kWhite; }));
    ASSERT_TRUE(sink.waitUntil([&] { return shows(kRed); })) << "the video follows";
    EXPECT_TRUE(program->isPaused());

    spots.detachDevice();
    ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(160, 120) == kGreen; })) << "the program shows again";
    EXPECT_FALSE(program->isPaused());
}

} // namespace
