#include "CaptureDeviceList.h"
#include "FakeVideoDevices.h"
#include "playback/tests/PlaybackFixture.h"
#include "video/VideoVlc.h"

namespace {

// Starts the media on its own, with play logging on, and tells whether it finished
// within start.
// Whether the play fails within start, to wait for the time of a material that
// cannot tell its own.
bool failsWithinStart(MessageEngine& engine, const std::string& path)
{
    auto* video = new VideoVlc();
    video->addRef();
    video->setEngine(&engine);
    video->data().widgetdisplaypath = path;
    const int delay = video->start();
    const bool failed = video->failed();
    EXPECT_TRUE(!failed || delay == Material::kUnknownPlayPeriodMs) << path;
    video->stop();
    video->release();
    return failed;
}

class CameraMaterial : public PlaybackFixture {
protected:
    CameraMaterial() : fake(dir.path())
    {
        VideoVlc::setAudioOutput("adummy");
        fake.add("video0", "USB Camera: HD Webcam");
        fake.add("video1", "USB Camera: HD Webcam", "1");
        fake.add("video2", "Hall Camera");
        VideoVlc::setCaptureDeviceList(CaptureDeviceList(fake.deviceFolder(), fake.classFolder()));
    }
    ~CameraMaterial() override { VideoVlc::setCaptureDeviceList(CaptureDeviceList()); }

    VideoVlc* addCamera(ActContent* window, const std::string& name, int type, int timeMs)
    {
        auto* camera = new VideoVlc();
        camera->setCaptureDevice(name);
        camera->data().itemtype = 40;
        camera->data().MidAnimationType = type;
        camera->data().MidAnimationTime = timeMs;
        window->addMaterial(camera);
        return camera;
    }

    FakeVideoDevices fake;
};

TEST_F(CameraMaterial, TheDeviceListGivesTheCardNames)
{
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(VideoVlc::listCaptureDevices(names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "USB Camera: HD Webcam", "Hall Camera"}));
}

// A name that is no listed device (here one that tries to smuggle in an option)
// never reaches libvlc, yet the camera plays its time like one that shows nothing,
// and the play log has that play as a failure.
TEST_F(CameraMaterial, AnUnknownNameOpensNothingAndATimedCameraStillEndsOnTimeAsAFailedPlay)
{
    root.config().mEnblelayerlog = true;
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    VideoVlc* camera = addCamera(window, "Hall Camera :v4l2-dev=/dev/video9", 0, 30000);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();
    EXPECT_EQ(camera->mediaPlayer(), nullptr);
    run(29990);
    EXPECT_EQ(window->currentMaterial(), camera);
    run(20);
    EXPECT_EQ(window->currentMaterial(), after);
    const std::vector<PlayLog> plays = camera->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
    EXPECT_NEAR(double(plays[0].endTime - plays[0].startTime), 30.0, 1.0);
}

TEST_F(CameraMaterial, AListedNameWithBlanksOpensItsDeviceAndAnUntimedCameraPlaysOn)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    VideoVlc* camera = addCamera(window, "USB Camera: HD Webcam", 2, 30000);
    addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();
    EXPECT_NE(camera->mediaPlayer(), nullptr);
    run(60000);
    EXPECT_EQ(window->currentMaterial(), camera);
}

// A listed device that gives no picture in the camera's time: the window keeps its
// time, and the play log has no success for a play that showed nothing.
TEST_F(CameraMaterial, ATimedCameraThatGaveNoPictureIsAFailedPlay)
{
    root.config().mEnblelayerlog = true;
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    VideoVlc* camera = addCamera(window, "USB Camera: HD Webcam", 0, 3000);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();
    ASSERT_NE(camera->mediaPlayer(), nullptr);
    run(3020);
    EXPECT_EQ(window->currentMaterial(), after);
    const std::vector<PlayLog> plays = camera->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
}

TEST_F(CameraMaterial, MediaThatCannotBeOpenedFailAtOnce)
{
    for (const std::string& path : {std::string("Capture::"), dir.filePath("missing.mp4").toStdString(), dir.path().toStdString()})
        EXPECT_TRUE(failsWithinStart(engine, path)) << path;
    EXPECT_FALSE(failsWithinStart(engine, "Capture::Someone Else's Camera"));
}

TEST(VideoRecord, VolumeAndMuteWhileIdleOnlyChangeTheRecord)
{
    auto* video = new VideoVlc();
    video->addRef();
    video->setVolume(30);
    video->setMute(true);
    video->setPosition(0.5f);
    EXPECT_EQ(video->data().Volume, 30);
    EXPECT_TRUE(video->data().IsMuted);
    EXPECT_EQ(video->mediaPlayer(), nullptr);
    video->release();
}

} // namespace
