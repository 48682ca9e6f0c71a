/*
 * Plays small solid-colour GIF files through callgif and checks what it draws and returns. The
 * fixture writes a whole three-frame file before each test; tests of damaged input alter that file
 * or make their own. A test loads a file, draws frames by index into a 40 by 20 image and samples
 * pixels to tell which frame was drawn, while the return value of play_one_frame is checked as
 * that frame's delay.
 */
#include "callgif.h"
#include "GifFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kBlue = 0x0000FF;

QRgb centre(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

class GifDeckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath("three.gif");
        ASSERT_TRUE(makeSolidGif(path, {kRed, kGreen, kBlue}));
    }
    QTemporaryDir dir;
    QString path;
    QImage dc{40, 20, QImage::Format_RGB32};
};

TEST_F(GifDeckTest, DrawsEachFrameScaledWithItsDelayAndRepeatsTheLastPastTheCount)
{
    callgif gif;
    ASSERT_EQ(gif.load_gif(path), GIF_LOAD_SUCCESS);
    ASSERT_EQ(gif.frameCount(), 3u);
    // Indexes 3 and 4 lie past the count of 3, so both must still give the last frame, blue.
    const QRgb expected[] = {kRed, kGreen, kBlue, kBlue, kBlue};
    for (unsigned index = 0; index < 5; ++index) {
        // Cleared each time, so that a call that draws nothing cannot pass on the pixels of the
        // frame before.
        dc.fill(Qt::black);
        EXPECT_EQ(gif.play_one_frame(dc, index, dc.rect()), 100) << index;
        EXPECT_TRUE(isNearColour(centre(dc), expected[index])) << index;
        EXPECT_TRUE(isNearColour(dc.pixel(39, 19), expected[index])) << "fills the rectangle, frame " << index;
    }
    dc.fill(Qt::black);
    gif.play_one_frame(dc, 0, QRect(0, 0, 20, 20));
    EXPECT_TRUE(isNearColour(dc.pixel(10, 10), kRed)) << "an earlier frame reads the file again";
    // An RGB32 image reads back with alpha 0xFF, so black is 0xFF000000; the mask leaves the
    // colour alone to compare with 0.
    EXPECT_EQ(dc.pixel(30, 10) & 0xFFFFFF, 0u) << "nothing outside the rectangle";
}

TEST_F(GifDeckTest, AStoredDelayOfZeroIsShownForTheUsualTime)
{
    ASSERT_TRUE(zeroGifDelays(path));
    callgif gif;
    ASSERT_EQ(gif.load_gif(path), GIF_LOAD_SUCCESS);
    // The bound is inclusive on purpose: the last index is one past the count and checks the
    // repeated frame's delay too.
    for (unsigned index = 0; index <= gif.frameCount(); ++index)
        EXPECT_EQ(gif.play_one_frame(dc, index, dc.rect()), callgif::kDefaultDelayMs);
}

// A file cut short inside a frame: a frame is drawn only whole, so a cut first frame
// does not load, and a cut later frame leaves the frames before it as all there is.
TEST_F(GifDeckTest, AFileCutInAFrameHasOnlyTheWholeFramesBeforeIt)
{
    const QString cutPath = dir.filePath("cut.gif");
    ASSERT_TRUE(makeSolidGif(cutPath, {kRed, kGreen, kBlue, kGreen}, 64));
    // Copied while still whole, because each cut changes its file in place.
    ASSERT_TRUE(QFile::copy(cutPath, dir.filePath("first.gif")));
    ASSERT_TRUE(cutGifInFrame(dir.filePath("first.gif"), 0));
    callgif first;
    EXPECT_EQ(first.load_gif(dir.filePath("first.gif")), GIF_LOAD_NO_FRAMES);
    EXPECT_EQ(first.frameCount(), 0u);

    ASSERT_TRUE(cutGifInFrame(cutPath, 2));
    callgif gif;
    ASSERT_EQ(gif.load_gif(cutPath), GIF_LOAD_SUCCESS);
    EXPECT_FALSE(gif.cutShort()) << "not known before the cut is read";
    // The cut falls in frame 2, so frames 0 and 1 are whole and indexes 2 and 3 repeat green; blue
    // would mean that the incomplete frame was drawn.
    const QRgb expected[] = {kRed, kGreen, kGreen, kGreen};
    for (unsigned index = 0; index < 4; ++index) {
        dc.fill(Qt::black);
        EXPECT_EQ(gif.play_one_frame(dc, index, dc.rect()), 100) << index;
        EXPECT_TRUE(isNearColour(centre(dc), expected[index])) << index;
    }
    EXPECT_TRUE(gif.cutShort());
    EXPECT_EQ(gif.frameCount(), 2u);
    EXPECT_TRUE(gif.load_gif(path) == GIF_LOAD_SUCCESS && !gif.cutShort()) << "a whole file again";
}

TEST_F(GifDeckTest, FilesThatAreNotPlayableGifsDoNotLoad)
{
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(dir.filePath("still.png")));
    QFile cut(dir.filePath("cut.gif"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The signature alone: enough to be taken for a GIF, unlike the PNG, but with no frame to
    // play.
    cut.write("GIF89a");
    cut.close();
    const struct {
        QString path;
        GIF_LOAD_RETURN_VALUE result;
    } cases[] = {
        {dir.filePath("missing.gif"), GIF_LOAD_NO_FILE},
        {dir.path(), GIF_LOAD_NO_FILE},
        {dir.filePath("still.png"), GIF_LOAD_NOT_GIF},
        {cut.fileName(), GIF_LOAD_NO_FRAMES},
    };
    for (const auto& c : cases) {
        callgif gif;
        EXPECT_EQ(gif.load_gif(c.path), c.result) << c.path.toStdString();
        EXPECT_EQ(gif.frameCount(), 0u);
        EXPECT_EQ(gif.play_one_frame(dc, 0, dc.rect()), 0) << "nothing to draw";
    }
}

} // namespace
