#pragma once

#include "NearColour.h"
#include "VideoClips.h"
#include "playback/tests/PlaybackFixture.h"
#include "video/VideoVlc.h"

#include <vlc/vlc.h>

#include <cstdint>
#include <mutex>
#include <vector>

// What the video material's tests share: a screen of 320 x 240 on a running engine,
// a video played in a window of its own with a white picture after it, and what
// the progress callback was told.

inline bool isNear(QRgb actual, QRgb expected)
{
    return isNearColour(actual, expected, 24); // through YUV and back
}

// What the progress callback was told, for the test to look at.
struct Progress {
    std::mutex mutex;
    std::vector<int32_t> times;
    libvlc_media_player_t* player = nullptr;

    static Progress& instance()
    {
        static Progress progress;
        return progress;
    }
    static void record(int32_t timeMs, VideoVlc*, libvlc_media_player_t* player)
    {
        Progress& p = instance();
        std::lock_guard<std::mutex> guard(p.mutex);
        p.times.push_back(timeMs);
        p.player = player;
    }
    // The media time last reported; the play times are in the media's time.
    int32_t lastTime()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return times.empty() ? -1 : times.back();
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(mutex);
        times.clear();
        player = nullptr;
    }
};

// Video decodes in real time, so these tests play on a running engine and wait on
// the frames the screen shows.
class VideoMaterial : public VideoClipSuite {
protected:
    VideoMaterial() : sink(320, 240)
    {
        VideoVlc::setAudioOutput("adummy");
        VideoVlc::setProgressCallback(&Progress::record);
        Progress::instance().clear();
        root.config().mFrequency = 20;
        engine.init(0);
        screen = new DisplayDevice();
        screen->addRef();
        screen->data().screenWidth = 320;
        screen->data().screenHeight = 240;
        screen->init(&engine, &sink);
    }
    ~VideoMaterial() override
    {
        screen->stopPlay();
        sink.waitUntil([&] { return !screen->isPlaying(); });
        engine.shutdown();
        screen->clear();
        screen->release();
        VideoVlc::setProgressCallback(nullptr);
    }
    // Plays a video in a 100 x 100 window, with a white picture after it.
    VideoVlc* play(const QString& path, void (*edit)(MediaData&) = nullptr)
    {
        EXPECT_FALSE(path.isEmpty()) << "ffmpeg made the clip";
        Act* act = screen->createAct(false);
        window = act->createActContent();
        window->data().width = 100;
        window->data().height = 100;
        auto* video = new VideoVlc();
        video->setFilePath(path);
        if (edit)
            edit(video->data());
        window->addMaterial(video);
        after = new SolidMaterial(kWhite, 60000);
        window->addMaterial(after);
        EXPECT_EQ(screen->play(act), 0);
        return video;
    }
    bool windowMovedOn()
    {
        return window->currentMaterial() == after;
    }

    TestRoot root;
    MessageEngine engine;
    RecordingSink sink;
    DisplayDevice* screen = nullptr;
    ActContent* window = nullptr;
    SolidMaterial* after = nullptr;
};
