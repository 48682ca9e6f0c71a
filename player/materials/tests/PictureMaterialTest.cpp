#include "PictureFixture.h"

namespace {

using PictureMaterial = PictureFixture;

TEST_F(PictureMaterial, IsDrawnOnceAndFinishesAfterItsShowingTime)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    KVPicture* picture = addPicture(window, pictureFile("red.png", kRed), 2000);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    run(1950);
    EXPECT_EQ(window->currentMaterial(), picture);
    run(40);
    EXPECT_EQ(window->currentMaterial(), after);
}

TEST_F(PictureMaterial, AFileThatCannotBeReadFinishesAtOnceAndTheWindowGoesOn)
{
    QFile damaged(dir.filePath("damaged.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x89PNG\r\n\x1a\nnot really a picture");
    damaged.close();
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    addPicture(window, dir.filePath("missing.png"), 60000);
    addPicture(window, damaged.fileName(), 60000);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(window->currentMaterial(), after);
    EXPECT_EQ(sink.pixel(50, 50), kGreen);
}

TEST_F(PictureMaterial, ReadsPngJpegAndBmp)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    addPicture(window, pictureFile("red.png", kRed), 100);
    addPicture(window, pictureFile("green.jpg", kGreen), 100);
    addPicture(window, pictureFile("blue.bmp", kBlue), 100);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    run(100);
    const QRgb jpeg = sink.pixel(50, 50);
    EXPECT_GT(qGreen(jpeg), 240);
    EXPECT_LT(qRed(jpeg) + qBlue(jpeg), 30);
    run(100);
    EXPECT_EQ(sink.pixel(50, 50), kBlue);
}

} // namespace
