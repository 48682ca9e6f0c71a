#include "MessageLog.h"
#include "StandardErrorCapture.h"
#include "VideoMaterialFixture.h"
#include "tests/EngineGate.h"
#include "video/VlcFrameTarget.h"
#include "video/VlcLog.h"
#include "video/VlcProcessInstance.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>

namespace {

TEST_F(VideoMaterial, ARedClipFillsItsWindowAndFinishesAtItsEnd)
{
    play(clips->red());
    ASSERT_TRUE(sink.waitUntil([&] { return isNear(sink.pixel(50, 50), kRed); }));
    EXPECT_TRUE(isNear(sink.pixel(1, 1), kRed) && isNear(sink.pixel(98, 98), kRed)) << "scaled to the whole window";
    EXPECT_EQ(sink.pixel(150, 50), 0u) << "nothing outside the window";
    ASSERT_TRUE(sink.waitUntil([&] { return windowMovedOn(); }));
    const int32_t played = Progress::instance().lastTime();
    EXPECT_LE(played, 2500) << "the end of the media finishes it";
    EXPECT_GE(played, 1500);
}

// Playback starts at a quarter of the 4 s pattern and ends on the first work step
// that reads half of it.
TEST_F(VideoMaterial, AnExcerptPlaysOnlyItsPart)
{
    play(clips->pattern(), [](MediaData& d) {
        d.NeedsExcerpt = true;
        d.mfstart = 0.25;
        d.mfend = 0.5;
    });
    ASSERT_TRUE(sink.waitUntil([&] { return windowMovedOn(); }));
    Progress& progress = Progress::instance();
    std::lock_guard<std::mutex> guard(progress.mutex);
    std::vector<int32_t> played;
    std::copy_if(progress.times.begin(), progress.times.end(), std::back_inserter(played), [](int32_t t) { return t > 0; });
    ASSERT_FALSE(played.empty());
    EXPECT_GE(*std::min_element(played.begin(), played.end()), 900) << "started at 1 s";
    EXPECT_LE(*std::max_element(played.begin(), played.end()), 2100) << "ended at 2 s";
}

TEST_F(VideoMaterial, CropMarginsCutTheFrameAndTheRestIsCentred)
{
    play(clips->split(), [](MediaData& d) {
        d.NeedsAeraCrop = true;
        d.mcutleft = 50;
        d.mcuttop = 20;
    });
    // The window shows the frame's columns 50 to 99 (red) at 25 to 74, rows 20 to 99 at 10 to 89.
    ASSERT_TRUE(sink.waitUntil([&] { return isNear(sink.pixel(50, 50), kRed); }));
    EXPECT_EQ(sink.pixel(10, 50), 0u);
    EXPECT_TRUE(isNear(sink.pixel(30, 50), kRed));
    EXPECT_EQ(sink.pixel(90, 50), 0u);
    EXPECT_EQ(sink.pixel(50, 5), 0u);
    EXPECT_TRUE(isNear(sink.pixel(50, 85), kRed));
    EXPECT_EQ(sink.pixel(50, 95), 0u);
}

// Mappings of libvlc's plugin files in this process.
int vlcPluginMappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count("/vlc/plugins/"));
}

TEST_F(VideoMaterial, WhileThePlayersInstanceLivesAVideosStopUnloadsNoPlugin)
{
    EngineGate gate(engine);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "the player's instance held" : "no instance of the player's");
        std::unique_ptr<VlcProcessInstance> vlc;
        if (held) {
            vlc = std::make_unique<VlcProcessInstance>();
            ASSERT_TRUE(vlc->isValid());
        }
        play(clips->red());
        ASSERT_TRUE(sink.waitUntil([&] { return isNear(sink.pixel(50, 50), kRed); }));
        const int playing = vlcPluginMappings();
        screen->stopPlay();
        // The video's stop, queued to the engine, has run.
        gate.hold();
        gate.release();
        if (held)
            EXPECT_EQ(vlcPluginMappings(), playing);
        else
            EXPECT_LT(vlcPluginMappings(), playing);
    }
}

TEST(VideoCrop, NoCropWithoutTheSwitchOrWithoutMargins)
{
    const struct {
        bool needsCrop;
        int left, top, right, bottom;
        bool cropped;
        QRect shown;
    } cases[] = {
        {false, 5, 5, 5, 5, false, QRect(0, 0, 100, 80)},
        {true, 0, 0, 0, 0, false, QRect(0, 0, 100, 80)},
        {true, 10, 5, 20, 15, true, QRect(10, 5, 70, 60)},
    };
    for (const auto& c : cases) {
        auto* video = new VideoVlc();
        video->addRef();
        MediaData& d = video->data();
        d.NeedsAeraCrop = c.needsCrop;
        d.mcutleft = c.left;
        d.mcuttop = c.top;
        d.mcutright = c.right;
        d.mcutdown = c.bottom;
        QRect source(0, 0, 100, 80);
        EXPECT_EQ(video->cropRect(source), c.cropped);
        EXPECT_EQ(source, c.shown);
        video->release();
    }
}

// libvlc plays a cut file as far as it can and reports the end of what it read as
// the end of the media, which finishes the material.
TEST_F(VideoMaterial, ATruncatedFilePlaysWhatItCanAndEndsThere)
{
    play(clips->truncated());
    ASSERT_TRUE(sink.waitUntil([&] { return sink.pixel(50, 50) != 0; })) << "its first frames are shown";
    ASSERT_TRUE(sink.waitUntil([&] { return windowMovedOn(); }));
    EXPECT_LT(Progress::instance().lastTime(), 3000) << "ends before the whole pattern's 4 s";
}

// A clip damaged all through: its decoder complains of every broken picture, into
// libvlc's messages (the program's log), never straight onto standard error.
TEST_F(VideoMaterial, TheDecodersComplaintsOfADamagedClipStayOffStandardError)
{
    QFile whole(clips->pattern());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QByteArray bytes = whole.readAll();
    for (int at = 2000; at < bytes.size() - 2000; at += 97)
        bytes[at] = char(bytes[at] ^ 0x5A);
    QTemporaryDir dir;
    QFile damaged(dir.filePath("damaged.mp4"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes);
    damaged.close();
    StandardErrorCapture standardError;
    play(damaged.fileName());
    ASSERT_TRUE(sink.waitUntil([&] { return windowMovedOn(); }));
    const QString written = standardError.text();
    EXPECT_FALSE(written.contains(QStringLiteral(" @ 0x"))) << written.toStdString();
}

// No sound device libvlc can open (ALSA with an empty configuration, the only
// output it may take): said once in the program's log, and the pictures play all
// the same, the next video's without trying a device again.
TEST_F(VideoMaterial, WithoutASoundDeviceAVideoWithSoundPlaysItsPicturesAndSaysSoOnce)
{
    QTemporaryDir config;
    const QString empty = config.filePath("asound.conf");
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("ALSA_CONFIG_PATH", empty.toLocal8Bit());
    VideoVlc::setAudioOutput("alsa");
    MessageLog log;
    const QString said = QStringLiteral("No audio output can be opened");
    for (int round = 0; round < 2; ++round) {
        play(clips->redWithSound());
        ASSERT_TRUE(sink.waitUntil([&] { return isNear(sink.pixel(50, 50), kRed); })) << round;
        ASSERT_TRUE(sink.waitUntil([&] { return windowMovedOn(); })) << round;
        screen->stopPlay();
        ASSERT_TRUE(sink.waitUntil([&] { return !screen->isPlaying(); }));
    }
    EXPECT_TRUE(VlcLog::noAudioOutput());
    EXPECT_EQ(log.lines().filter(said).size(), 1) << log.lines().join("\n").toStdString();
    qunsetenv("ALSA_CONFIG_PATH");
}

TEST(VideoPitch, IsFourBytesAPixelRoundedToFour)
{
    EXPECT_EQ(VlcFrameTarget::linePitch(101), 404u);
    EXPECT_EQ(VlcFrameTarget::linePitch(1920), 7680u);
}

} // namespace
