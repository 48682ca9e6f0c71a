#include "overlay/MaterialSpots.h"

#include "overlay/tests/InsertQueue.h"
#include "tests/PictureFixture.h"

namespace {

// Inserted pictures on the manual clock: the waits between files are exact.
class InsertedPictures : public PictureFixture {
protected:
    InsertedPictures() : spots(engine)
    {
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
    queue.add(pictureFile("green.png", kGreen), 11);
    spots.attachDevice(screen);
    run(50); // the screen picks from the spots once, so items know where to draw
    EXPECT_TRUE(program->isPaused()) << "an attached screen pauses its acts";
    spots.showFile(pictureFile("red.png", kRed), 11);
    EXPECT_GE(runUntil(kRed, 500), 0);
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
    spots.showFile(pictureFile("white.png", kWhite), 11);
    EXPECT_GE(runUntil(kWhite, 500), 0);
    run(3000);
    EXPECT_EQ(sink.pixel(50, 50), kWhite) << "the waiting green picture was dropped";

    spots.showFile(QStringLiteral("notice.txt"), 12);
    EXPECT_FALSE(spots.hasCurrentItem());
}

} // namespace
