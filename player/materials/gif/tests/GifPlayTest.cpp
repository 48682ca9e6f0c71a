#include "GifFiles.h"
#include "gif/GifPlay.h"
#include "playback/tests/PlaybackFixture.h"

namespace {

class GifMaterial : public PlaybackFixture {
protected:
    GifPlay* addGif(ActContent* window, const QString& path)
    {
        auto* gif = new GifPlay();
        gif->setFilePath(path);
        window->addMaterial(gif);
        return gif;
    }
    // Plays a GIF in a window with a solid material after it.
    void play(const QString& path)
    {
        attach();
        Act* act = addAct(false);
        window = addWindow(act, {0, 0, 100, 100});
        gif = addGif(window, path);
        after = addSolid(window, kWhite, 60000);
        ASSERT_EQ(screen->play(act), 0);
        engine.runPending();
    }
    ActContent* window = nullptr;
    GifPlay* gif = nullptr;
    SolidMaterial* after = nullptr;
};

// The fourth step draws index 3 (the last frame again) and finishes: 300 ms after
// the first frame, which the first step draws 1 ms after the start.
TEST_F(GifMaterial, ShowsEachFrameForItsDelayAndFinishesAfterOnePass)
{
    const QString path = dir.filePath("three.gif");
    ASSERT_TRUE(makeSolidGif(path, {kRed, kGreen, kBlue}));
    play(path);
    const struct {
        int untilMs;
        QRgb colour;
    } shown[] = {{100, kRed}, {200, kGreen}, {300, kBlue}};
    int now = 0;
    for (const auto& frame : shown) {
        run(frame.untilMs - now);
        now = frame.untilMs;
        EXPECT_TRUE(isNearColour(sink.pixel(50, 50), frame.colour)) << now;
        EXPECT_EQ(window->currentMaterial(), gif) << now;
    }
    run(2);
    EXPECT_EQ(window->currentMaterial(), after);
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kWhite);
}

TEST_F(GifMaterial, FramesStoredWithoutADelayStillAdvance)
{
    const QString path = dir.filePath("nodelay.gif");
    ASSERT_TRUE(makeSolidGif(path, {kRed, kGreen, kBlue}));
    ASSERT_TRUE(zeroGifDelays(path));
    play(path);
    run(150);
    EXPECT_TRUE(isNearColour(sink.pixel(50, 50), kGreen));
    run(300);
    EXPECT_EQ(window->currentMaterial(), after);
}

// A GIF of one frame is a still picture: it stays for its record's time, as a
// picture does, not for the usual delay of a frame stored without one.
TEST_F(GifMaterial, AStillGifStaysAsLongAsAPicture)
{
    const QString path = dir.filePath("still.gif");
    ASSERT_TRUE(makeSolidGif(path, {kRed}));
    ASSERT_TRUE(zeroGifDelays(path));
    attach();
    Act* act = addAct(false);
    window = addWindow(act, {0, 0, 100, 100});
    gif = addGif(window, path);
    gif->data().MidAnimationTime = 5000;
    after = addSolid(window, kWhite, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(4990);
    EXPECT_EQ(window->currentMaterial(), gif);
    EXPECT_TRUE(isNearColour(sink.pixel(50, 50), kRed));
    run(20);
    EXPECT_EQ(window->currentMaterial(), after);
}

// Cut inside its third frame, a GIF shows its first two, never a part of the third,
// and its play is logged as a failure: the file is damaged.
TEST_F(GifMaterial, AFileCutInALaterFramePlaysTheWholeFramesBeforeIt)
{
    const QString path = dir.filePath("cut.gif");
    ASSERT_TRUE(makeSolidGif(path, {kRed, kGreen, kBlue, kBlue}, 64));
    ASSERT_TRUE(cutGifInFrame(path, 2));
    root.config().mEnblelayerlog = true;
    play(path);
    int shownMs = 0;
    for (; shownMs < 1000 && window->currentMaterial() == gif; shownMs += 10) {
        run(10);
        EXPECT_FALSE(isNearColour(sink.pixel(50, 50), kBlue)) << shownMs;
        if (shownMs == 150) {
            EXPECT_TRUE(isNearColour(sink.pixel(50, 50), kGreen));
        }
    }
    EXPECT_EQ(window->currentMaterial(), after);
    EXPECT_LE(shownMs, 300);
    const std::vector<PlayLog> plays = gif->takePlayLogs();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].failed);
}

// A GIF's playing time is known only from its frames: a failed one keeps its window
// for the time of a material that cannot tell.
TEST_F(GifMaterial, AFileThatDoesNotLoadFailsAndWaitsBeforeTheWindowGoesOn)
{
    const QString notGif = pictureFile("still.png", kRed);
    for (const QString& path : {dir.filePath("missing.gif"), notGif}) {
        auto* material = new GifPlay();
        material->addRef();
        material->setEngine(&engine);
        material->setFilePath(path);
        root.config().mEnblelayerlog = true;
        EXPECT_EQ(material->start(), Material::kUnknownPlayPeriodMs);
        EXPECT_TRUE(material->failed()) << path.toStdString();
        clock.advance(Material::kUnknownPlayPeriodMs);
        EXPECT_EQ(material->work(), 0);
        const std::vector<PlayLog> plays = material->takePlayLogs();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_TRUE(plays[0].failed);
        material->stop();
        material->release();
    }
}

} // namespace
