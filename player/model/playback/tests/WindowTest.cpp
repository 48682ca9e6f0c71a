/*
 * Checks how a window steps through its list of materials, when it reports a finished pass to its
 * act, and how its borders and background are drawn. The tests attach the screen first, build an
 * act with windows and timed solid materials, and start it through the screen. They then either
 * advance time with run or drain queued requests with runPending, because a requested change of
 * material shows only after the engine has handled it. Results are read from pass and start
 * counts, from the current material and from pixels of the sink.
 */
#include "playback/tests/PlaybackFixture.h"

#include "playback/Background.h"
#include "playback/WindowVisitors.h"

namespace {

using WindowTest = PlaybackFixture;

TEST_F(WindowTest, AnEmptyWindowNeverRunsNorAsksItsAct)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    engine.runPending();
    // With no material the direct run is refused with -1, and neither the window nor its act
    // counts a pass.
    EXPECT_EQ(window->run(true), -1);
    EXPECT_EQ(window->passCount(), 0);
    EXPECT_EQ(act->passCount(), 0);
    EXPECT_EQ(screen->play(act), 0); // asked for, but nothing to play
    EXPECT_TRUE(act->isStopped());
}

TEST_F(WindowTest, ASingleMaterialWrapsAtEveryEndAndAsksTheActEachTime)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    // High enough that the act cannot reach its count during the run: a 100 ms material wraps
    // about every 101 ms, so 1000 ms gives about nine passes, and the check for eight leaves
    // slack.
    act->data().PlayCount = 1000;
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    SolidMaterial* m = addSolid(window, kRed, 100);
    ASSERT_EQ(screen->play(act), 0);
    run(1000);
    EXPECT_GE(window->passCount(), 8);
    EXPECT_EQ(act->passCount(), window->passCount());
    // The first start comes before any wrap, so starts stay one ahead of passes: nine passes mean
    // ten starts.
    EXPECT_EQ(m->starts, window->passCount() + 1);
}

TEST_F(WindowTest, RepeatModePlaysTheChosenMaterialAgainWithoutAskingTheAct)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    SolidMaterial* first = addSolid(window, kRed, 100);
    SolidMaterial* second = addSolid(window, kGreen, 100);
    ASSERT_EQ(screen->play(act), 0);
    // Lets the first material start before the switch, which is why its start count below is
    // exactly one.
    engine.runPending();
    window->playMaterial(second, ActContent::RepeatCurrent);
    run(1000);
    EXPECT_EQ(window->currentMaterial(), second);
    EXPECT_EQ(window->mode(), ActContent::RepeatCurrent);
    EXPECT_GE(second->starts, 8);
    EXPECT_EQ(first->starts, 1);
    // Repeats of one chosen material are not passes of the list, so an act that ends by count is
    // not brought nearer its end by them.
    EXPECT_EQ(act->passCount(), 0);
}

TEST_F(WindowTest, AWindowRemovedWithItsPlayRequestQueuedIsNotPlayedAndTheActPlaysOn)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    ActContent* stayingWindow = addWindow(act, {0, 0, 100, 100});
    SolidMaterial* staying = addSolid(stayingWindow, kRed, 60000);
    ActContent* removed = addWindow(act, {100, 0, 100, 100});
    SolidMaterial* asked = addSolid(removed, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();
    ASSERT_EQ(staying->starts, 1);
    // Held by the test so that a fault shows as a wrong play, not a use after free.
    removed->addRef();
    removed->playMaterial(asked, ActContent::Normal);
    // The play request is still queued when its window leaves the act, so the engine meets it only
    // after the removal.
    act->removeActContent(removed);
    engine.runPending();
    EXPECT_EQ(removed->currentMaterial(), nullptr);
    EXPECT_EQ(stayingWindow->currentMaterial(), staying);
    // A second start here would mean that the request, or the removal, had made the act play its
    // remaining window afresh.
    EXPECT_EQ(staying->starts, 1);
    // Gives back the test's own reference, only after the last check that reads the window.
    removed->release();
}

TEST_F(WindowTest, NextAndPreviousStepThroughTheListAndWrap)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    SolidMaterial* a = addSolid(window, kRed, 60000);
    SolidMaterial* b = addSolid(window, kGreen, 60000);
    SolidMaterial* c = addSolid(window, kBlue, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();
    ASSERT_EQ(window->currentMaterial(), a);
    // The first material is current, so a step back wraps to the last, c; the next step forward
    // wraps from c to a, and one more reaches b. Each step is drained before the following one is
    // asked for.
    act->previousMaterial();
    engine.runPending();
    EXPECT_EQ(window->currentMaterial(), c);
    act->nextMaterial();
    engine.runPending();
    EXPECT_EQ(window->currentMaterial(), a);
    act->nextMaterial();
    engine.runPending();
    EXPECT_EQ(window->currentMaterial(), b);
}

TEST_F(WindowTest, ALeaveTransitionHoldsTheMaterialUntilItIsOver)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    act->data().PlayCount = 1000;
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    // The last two arguments are the enter and leave transitions: this material appears at once
    // but fades out.
    SolidMaterial* fading = addSolid(window, kRed, 500, 0, 40);
    SolidMaterial* plain = addSolid(window, kGreen, 500, 0, 0);
    ASSERT_EQ(screen->play(act), 0);
    run(600); // finished at 501, now fading out for 1000 ms
    EXPECT_EQ(window->currentMaterial(), fading);
    // About 100 ms into the fade the pixel must be a blend, neither the full colour nor empty.
    const QRgb midFade = sink.pixel(50, 50);
    EXPECT_NE(midFade, kRed);
    EXPECT_NE(midFade, 0u);
    // The fade ends near 1501 ms, so at 1600 ms the second material is current.
    run(1000);
    EXPECT_EQ(window->currentMaterial(), plain);
    run(500); // no leave transition: the next one at once
    EXPECT_EQ(window->currentMaterial(), fading);
}

// A material that showed nothing has nothing to fade out: its window goes on when
// its play ends, instead of waiting for a transition that is never drawn.
TEST_F(WindowTest, AFailedPlayThatShowedNothingLeavesWithoutItsLeaveTransition)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    act->data().PlayCount = 1000;
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    // Its showing time is 1500 ms. At 1400 ms it must still be current and at 1600 ms gone; a
    // leave transition of 1000 ms would have held it until about 2500 ms.
    auto* failing = new FailingMaterial(1500);
    failing->data().LeaveAnimationType = 40;
    window->addMaterial(failing);
    SolidMaterial* plain = addSolid(window, kGreen, 500, 0, 0);
    ASSERT_EQ(screen->play(act), 0);
    run(1400);
    EXPECT_EQ(window->currentMaterial(), failing) << "kept for its showing time";
    run(200);
    EXPECT_EQ(window->currentMaterial(), plain);
    EXPECT_EQ(failing->starts, 1);
}

TEST_F(WindowTest, AnEnterTransitionRevealsTheMaterial)
{
    attach();
    Act* act = addAct(false);
    addSolid(addWindow(act, {0, 0, 100, 100}), kRed, 60000, 40, 0);
    ASSERT_EQ(screen->play(act), 0);
    // Stops partway through the reveal, where red must be present but not full; the wide bounds
    // allow for frame timing.
    run(500);
    const QRgb half = sink.pixel(50, 50);
    EXPECT_GT(qRed(half), 60);
    EXPECT_LT(qRed(half), 200);
    run(1000);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
}

TEST_F(WindowTest, AFinishQueuedBeforeTheWindowMovedOnIsIgnored)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    SolidMaterial* a = addSolid(window, kRed, 60000);
    SolidMaterial* b = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();
    act->nextMaterial();
    Material* stale = a;
    // The message carries the address of the finished material, here a, and is queued behind the
    // step to b. With two materials in the list, obeying it would step from b back to a, so
    // finding b proves it was ignored.
    engine.post(1, &stale, sizeof stale, window, 0);
    engine.runPending();
    EXPECT_EQ(window->currentMaterial(), b);
}

TEST_F(WindowTest, PlainBorderStripsFollowTheirThickness)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {100, 20, 200, 60});
    window->data().bBackBorder = true;
    window->data().BorderType = 0;
    // Width sets the side strips and height the top and bottom ones, so zero here leaves the sides
    // without a border.
    window->data().BorderWidth = 0;
    window->data().BorderHeight = 5;
    window->data().BorderColor = int(kWhite);
    addSolid(window, kRed, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    // The window covers rows 20 to 79. A thickness of 5 gives white rows 20 to 24 and 75 to 79,
    // with the material from 25 to 74.
    EXPECT_EQ(sink.pixel(150, 20), kWhite);
    EXPECT_EQ(sink.pixel(150, 24), kWhite);
    EXPECT_EQ(sink.pixel(150, 25), kRed);
    EXPECT_EQ(sink.pixel(150, 74), kRed);
    EXPECT_EQ(sink.pixel(150, 75), kWhite);
    EXPECT_EQ(sink.pixel(150, 79), kWhite);
    EXPECT_EQ(sink.pixel(100, 50), kRed); // no side strips
    EXPECT_EQ(sink.pixel(299, 50), kRed);
    EXPECT_EQ(sink.pixel(99, 50), 0u);
}

TEST_F(WindowTest, APictureBorderIsDrawnRoundTheWindow)
{
    const QString path = pictureFile("border.png", kWhite, 10, 5);
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {100, 20, 200, 60});
    window->data().bBackBorder = true;
    window->data().BorderType = 1;
    window->data().BorderStyle_ = 1;
    window->data().strBorderPath = path.toStdString();
    addSolid(window, kRed, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(sink.pixel(150, 22), kWhite);
    // Unlike the plain border above with its zero width, the picture also covers the sides: column
    // 102 lies just inside the left edge at 100.
    EXPECT_EQ(sink.pixel(102, 50), kWhite);
    EXPECT_EQ(sink.pixel(150, 50), kRed);
}

TEST_F(WindowTest, ABackgroundColourShowsThroughATransparentWindow)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    window->data().bBackGround = true;
    window->data().bBackColorEnable = true;
    window->data().BackColor = int(kBlue);
    window->data().IsTransparent = true;
    // At 255 the material is fully transparent, so the red one leaves no trace and only the
    // background colour is seen.
    window->data().Transparency = 255;
    addSolid(window, kRed, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(sink.pixel(50, 50), kBlue);
    // The background colour stays within its window, which ends at column 99.
    EXPECT_EQ(sink.pixel(150, 50), 0u);
}

TEST_F(WindowTest, BackgroundMaterialsLoopWithoutTellingTheAct)
{
    attach();
    Act* act = addAct(false, Act::EndsAfterCount);
    act->data().PlayCount = 1000;
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    window->data().bBackGround = true;
    // With the colour off, the background shows its own materials instead.
    window->data().bBackColorEnable = false;
    window->data().IsTransparent = true;
    window->data().Transparency = 255;
    addSolid(window, kRed, 60000);
    Background* background = window->background();
    auto* under = new SolidMaterial(kBlue, 100);
    background->addMaterial(under);
    ASSERT_EQ(screen->play(act), 0);
    run(40);
    EXPECT_EQ(background->currentMaterial(), under);
    EXPECT_EQ(background->mode(), ActContent::LoopQuietly);
    EXPECT_EQ(sink.pixel(50, 50), kBlue);
    run(500);
    EXPECT_GE(under->starts, 4);
    // The background has wrapped several times by now, while the window's own material, 60000 ms
    // long, has not finished once; the act counts only the latter.
    EXPECT_EQ(act->passCount(), 0);
}

TEST_F(WindowTest, RemovingTheCurrentMaterialStopsTheWindow)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 100, 100});
    SolidMaterial* a = addSolid(window, kRed, 60000);
    addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    engine.runPending();
    window->removeMaterial(a);
    engine.runPending();
    // Removal does not move on to the remaining green material: the window is left with no current
    // one.
    EXPECT_EQ(window->currentMaterial(), nullptr);
    EXPECT_EQ(window->count(), 1);
}

TEST_F(WindowTest, TheNoticeWindowShowsItsTextOnceAndTakesItOutOfTheList)
{
    attach();
    Act* global = addAct(true, Act::EndsAfterCount);
    ActContent* window = addWindow(global, {0, 0, 100, 100});
    // The mark changes how the list ends: an unmarked window of a global act would loop its 100 ms
    // material several times within the 500 ms run.
    window->setNoticeMark(true);
    SolidMaterial* text = addSolid(window, kRed, 100);
    addSolid(addWindow(global, {100, 0, 100, 100}), kBlue, 100);
    ASSERT_EQ(screen->play(), 0);
    run(500);
    EXPECT_EQ(window->count(), 0) << "the finished text left the list";
    EXPECT_EQ(window->currentMaterial(), text) << "and stays current";
    EXPECT_EQ(text->starts, 1);

    FindNoticeAC find;
    // The visitor goes through both windows of the act and must pick the marked one, even though
    // its list is now empty.
    global->forEach(find);
    EXPECT_EQ(find.found, window);
}

} // namespace
