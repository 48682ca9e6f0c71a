/*
 * Plays text materials on a whole screen with a simulated clock and checks when they end, what
 * reaches the sink and what they share. The timing tests put a solid colour behind the text in the
 * same window: the moment it becomes current is the moment the text finished. The expected times
 * come from stepTime(), since a text can only end on one of its steps. The last two tests use
 * materials without a screen and check the factory and the copying of records.
 */
#include "MaterialFactory.h"
#include "playback/tests/PlaybackFixture.h"
#include "text/SimpleText.h"
#include "text/TimingText.h"
#include "text/tests/TextFixture.h"

namespace {

using namespace TextFixture;

class SimpleTextPlay : public PlaybackFixture {
protected:
    SimpleText* addText(ActContent* window, const SingleLineTxtData& record)
    {
        auto* text = new SimpleText();
        // The record is copied in before the window gets the text, so later changes to the
        // caller's record do not reach it.
        text->data() = record;
        window->addMaterial(text);
        return text;
    }
    // Plays a window of one text followed by a solid colour, and returns the
    // milliseconds after which the solid colour is current (or -1 after `limit`).
    int msUntilTheWindowMovesOn(const SingleLineTxtData& record, int limit)
    {
        attach();
        Act* act = addAct(false);
        ActContent* window = addWindow(act, {0, 0, 200, 40});
        addText(window, record);
        SolidMaterial* after = addSolid(window, kGreen, 60000);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a
        // function returning int does not allow.
        EXPECT_EQ(screen->play(act), 0);
        for (int ms = 1; ms <= limit; ++ms) {
            // One millisecond at a time, so that the returned time is exact.
            run(1);
            if (window->currentMaterial() == after)
                return ms;
        }
        return -1;
    }
};

// Steps come 1 ms after start and then every 33 ms; step k (from 1) is at 1 + 33 (k - 1).
int stepTime(int step)
{
    return 1 + SimpleText::kStepMs * (step - 1);
}

TEST_F(SimpleTextPlay, ScrollingTextEndsAfterItsPasses)
{
    SingleLineTxtData record = textRecord("HI", 402);
    record.AnimationSpeed = 10;
    record.Times = 2;
    const int copyWidth = TextLine(record, QSize(200, 40)).strip().copyWidth();
    // Rounded up: a pass covers the window and one copy, and a last part shorter than 10 pixels
    // still costs a step. A copy 25 wide gives (200 + 25 + 9) / 10 = 23 steps for 225 pixels.
    const int stepsPerPass = (200 + copyWidth + 9) / 10;
    const int ms = msUntilTheWindowMovesOn(record, 20000);
    EXPECT_GE(ms, stepTime(2 * stepsPerPass));
    // A few milliseconds are allowed for the window to change over after the last step.
    EXPECT_LE(ms, stepTime(2 * stepsPerPass) + 5);
}

TEST_F(SimpleTextPlay, StandingTextEndsOnTheFirstStepAfterItsShowTime)
{
    SingleLineTxtData record = textRecord("HI", 403);
    // In milliseconds here, while TimingText multiplies its own AnimationTime by 1000.
    record.AnimationTime = 500;
    record.AnimationSpeed = 50;
    const int ms = msUntilTheWindowMovesOn(record, 5000);
    // 1 + 33 x 15 = 496 is not yet more than 500 ms; the next step is.
    EXPECT_GE(ms, stepTime(17));
    // Step 17 is at 1 + 33 x 16 = 529 ms.
    EXPECT_LE(ms, stepTime(17) + 5);
}

TEST_F(SimpleTextPlay, TextThatCannotBeDrawnEndsAfterItsShowTime)
{
    SingleLineTxtData empty = textRecord("", 402);
    SingleLineTxtData noColours = textRecord("HI", 402);
    noColours.TxtColorMode = 50;
    SingleLineTxtData unknownMotion = textRecord("HI", 399);
    // The times must be set before the addText loop below, as addText copies the records.
    for (SingleLineTxtData* record : {&empty, &noColours, &unknownMotion})
        record->AnimationTime = 300;
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 200, 40});
    for (const SingleLineTxtData* record : {&empty, &noColours, &unknownMotion})
        addText(window, *record);
    SolidMaterial* after = addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    // Still within the first text's 300 ms, so this looks at the empty text.
    run(200);
    EXPECT_EQ(sink.pixel(100, 20), 0u) << "only the black background is drawn";
    // 400 ms for each text cover its 300 ms and the wait for the next step; with the 200 above,
    // 1400 ms have passed.
    run(3 * 400);
    EXPECT_EQ(window->currentMaterial(), after);
}

TEST_F(SimpleTextPlay, ShowsItsTextOnTheScreen)
{
    SingleLineTxtData record = textRecord(kBlock + kBlock, 403);
    record.FontColor = 0x3366CC;
    // Long enough that the text cannot end during the test.
    record.AnimationTime = 60000;
    attach();
    Act* act = addAct(false);
    addText(addWindow(act, {0, 0, 200, 40}), record);
    ASSERT_EQ(screen->play(act), 0);
    run(100);
    // The middle of the window, where the two centred blocks meet; a block fills its cell, so the
    // colour is exact.
    EXPECT_EQ(sink.pixel(100, 20), 0x3366CCu);
}

TEST_F(SimpleTextPlay, TextsInTheSameMovingModeShareItsCounter)
{
    SingleLineTxtData record = textRecord("HI", 403);
    record.TxtColorMode = 22;
    record.FontColorList = {0xFF0000, 0x0000FF};
    record.AnimationTime = 60000;
    attach();
    Act* act = addAct(false);
    addText(addWindow(act, {0, 0, 200, 40}), record);
    addText(addWindow(act, {0, 50, 200, 40}), record);
    // The counter is shared by the whole process and earlier tests may have moved it, so only the
    // difference counts: from 90, twenty moves lead to 10.
    const int before = ColourCounters::shared().fadePosition;
    ASSERT_EQ(screen->play(act), 0);
    run(stepTime(10));
    // Ten steps of each text: twenty moves of the one fade position (of 100).
    EXPECT_EQ(ColourCounters::shared().fadePosition, (before + 20) % 100);
}

TEST_F(SimpleTextPlay, FactoryMakesTextsAndTimers)
{
    Material* text = createMaterial(12);
    ASSERT_NE(dynamic_cast<SimpleText*>(text), nullptr);
    // The test holds its own reference and gives it up with release(). Deleting is not an option
    // for a TimingText, whose destructor is private.
    text->addRef();
    Material* timer = createMaterial(26);
    ASSERT_NE(dynamic_cast<TimingText*>(timer), nullptr);
    timer->addRef();
    // A new material already carries the type number it was created by, before any record is
    // loaded.
    EXPECT_EQ(timer->data().itemtype, 26);
    EXPECT_TRUE(timer->hasTransparentBlack());
    EXPECT_TRUE(text->hasTransparentBlack());
    timer->release();
    text->release();
}

TEST_F(SimpleTextPlay, NewTextHasNoTextAndCopiesItsRecord)
{
    auto* text = new SimpleText();
    text->addRef();
    EXPECT_EQ(text->data().itemtype, 12);
    EXPECT_TRUE(text->data().simpletext.empty());
    text->data().simpletext = "你好";
    text->data().TxtColorMode = 31;
    auto* copy = new SimpleText();
    copy->addRef();
    // The copy starts with default values, so both fields checked below can only have come from
    // copyTo.
    text->copyTo(copy);
    EXPECT_EQ(copy->data().simpletext, "你好");
    EXPECT_EQ(copy->data().TxtColorMode, 31);
    copy->release();
    text->release();
}

} // namespace
