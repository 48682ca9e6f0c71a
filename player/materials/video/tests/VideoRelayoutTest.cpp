// A window laid out again while its old video still decodes: the next material
// starts on a surface of the new size before the engine has stopped the old
// player, whose frames libvlc writes at the size it was told.
#include "NearColour.h"
#include "VideoClips.h"
#include "playback/tests/PlaybackFixture.h"
#include "runtime/CThreadLockHandle.h"
#include "tests/EngineGate.h"
#include "video/VideoVlc.h"

#include <vlc/vlc.h>

namespace {

constexpr QSize kScreen(320, 240);

class VideoRelayout : public VideoClipSuite {
protected:
    VideoRelayout() : sink(kScreen.width(), kScreen.height())
    {
        VideoVlc::setAudioOutput("adummy");
        root.config().mFrequency = 20;
        engine.init(0);
        screen = new DisplayDevice();
        screen->addRef();
        screen->data().screenWidth = kScreen.width();
        screen->data().screenHeight = kScreen.height();
        screen->init(&engine, &sink);
    }
    ~VideoRelayout() override
    {
        screen->stopPlay();
        engine.shutdown();
        screen->clear();
        screen->release();
    }

    void resizeWindow(const QSize& size)
    {
        CThreadLockHandle tree(&screen->treeLock(), true);
        window->data().width = size.width();
        window->data().height = size.height();
    }
    VideoVlc* addVideo(const QString& path)
    {
        EXPECT_FALSE(path.isEmpty()) << "ffmpeg made the clip";
        auto* video = new VideoVlc();
        video->setFilePath(path);
        window->addMaterial(video);
        return video;
    }
    TestRoot root;
    MessageEngine engine;
    EngineGate gate{engine};
    RecordingSink sink;
    DisplayDevice* screen = nullptr;
    ActContent* window = nullptr;
};

TEST_F(VideoRelayout, ASurfaceOfANewSizeTakesNoFrameOfTheOldPlayerAndTheNextVideoFillsIt)
{
    const struct {
        QSize from, to;
    } cases[] = {{{320, 240}, {80, 60}}, {{80, 60}, {320, 240}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1x%2 to %3x%4").arg(c.from.width()).arg(c.from.height()).arg(c.to.width())
                         .arg(c.to.height()).toStdString());
        Act* act = screen->createAct(false);
        window = act->createActContent();
        resizeWindow(c.from);
        VideoVlc* old = addVideo(clips->pattern());
        VideoVlc* next = addVideo(clips->red());
        ASSERT_EQ(screen->play(act), 0);
        // The test pattern is shown.
        ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(c.from.width() / 2, c.from.height() / 2) != 0; }));

        resizeWindow(c.to);
        gate.hold(); // from here on the engine runs one step at a time
        window->playMaterial(next, ActContent::Normal);
        gate.hold(); // the act asks its screen to play the window
        gate.hold(); // the window moved on; the old player's stop waits while it decodes on
        ASSERT_EQ(window->currentMaterial(), next);
        // Read while the engine waits in the gate, which orders it after the start that set it.
        libvlc_media_player_t* const oldPlayer = old->mediaPlayer();
        const int64_t switched = libvlc_media_player_get_time(oldPlayer);
        ASSERT_TRUE(sink.waitUntil([&] { return libvlc_media_player_get_time(oldPlayer) > switched + 300; }))
            << "the old video decodes on";
        EXPECT_FALSE(window->surface().isPending()) << "a frame of the old size was taken";
        gate.release();

        const QPoint inside(c.to.width() / 2, c.to.height() / 2);
        EXPECT_TRUE(sink.waitUntil([&] { return isNearColour(sink.pixel(inside.x(), inside.y()), kRed, 24); }))
            << "the next video shows in the window";
        if (c.to.width() < kScreen.width()) {
            EXPECT_EQ(sink.pixel(c.to.width() + 10, c.to.height() / 2), 0u) << "nothing outside the window";
        }
        screen->stopPlay();
        screen->removeAct(act);
    }
}

} // namespace
