#include "text/tests/TextFixture.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

using namespace TextFixture;

const QSize kWindow(120, 32);

TEST(TextLine, LeftMovingTextMovesByItsSpeedEveryStep)
{
    ColourCounters counters;
    SingleLineTxtData record = textRecord("HI", 402);
    record.AnimationSpeed = 3;
    TextLine line(record, kWindow);
    const QImage tenth = runSteps(line, kWindow, 10, counters);
    const QImage fifteenth = runSteps(line, kWindow, 5, counters);
    ASSERT_FALSE(inkBounds(tenth).isEmpty());
    EXPECT_EQ(inkBounds(tenth).left() - inkBounds(fifteenth).left(), 15);
    // The text entered at the right edge and has moved 45 pixels in fifteen steps.
    EXPECT_EQ(line.motion().position().x(), kWindow.width() - 45);
    EXPECT_TRUE(shiftedEqual(fifteenth, tenth, 15));
}

TEST(TextLine, SeamlessTextWrapsWithoutAGapOrAJump)
{
    ColourCounters counters;
    SingleLineTxtData record = textRecord("AB", 402);
    record.closeMove = true;
    record.AnimationSpeed = 7;
    record.FontSpace = 2;
    record.Times = 5;
    TextLine line(record, kWindow);
    const int copyWidth = line.strip().copyWidth();
    ASSERT_GT(copyWidth, 0);
    EXPECT_EQ(line.copies(), kWindow.width() / copyWidth + 2);
    QImage previous = runSteps(line, kWindow, 1, counters);
    bool wrapped = false;
    for (int step = 0; step < 3 * copyWidth / 7 && !line.motion().finished(); ++step) {
        const int passes = line.motion().passCount();
        const QImage next = runSteps(line, kWindow, 1, counters);
        wrapped = wrapped || line.motion().passCount() > passes;
        ASSERT_TRUE(shiftedEqual(next, previous, 7)) << "step " << step;
        // Every copy follows the one before it at once, to the right edge.
        ASSERT_TRUE(shiftedEqual(next, next, copyWidth)) << "step " << step;
        previous = next;
    }
    EXPECT_TRUE(wrapped);
}

TEST(TextLine, StandingTextIsCentred)
{
    ColourCounters counters;
    const QSize window(100, 50);
    SingleLineTxtData record = textRecord(kBlock + kBlock, 403, 16);
    const QImage picture = drawFresh(record, window, counters, 3);
    const QRect ink = inkBounds(picture);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left(), window.width() - 1 - ink.right(), 2);
    // The glyph may reach a pixel past its line, so ink is near the middle, not exactly there.
    EXPECT_NEAR(ink.top(), window.height() - 1 - ink.bottom(), 2);

    // A line in the middle stands (H - line height) / 2 lower than one whose top is at 0
    // (drawn here 4 pixels lower, so that nothing of it is cut at the window's top).
    record.y = 4;
    const QImage nearTop = drawFresh(record, window, counters);
    const int lineHeight = TextLine(record, window).strip().lineHeight();
    EXPECT_EQ(ink.top() - inkBounds(nearTop).top(), (window.height() - lineHeight) / 2 - 4);
}

TEST(TextLine, CharactersTakeTheirModesColours)
{
    ColourCounters counters;
    const QSize window(200, 30);
    struct Case {
        int mode;
        std::vector<int> list;
        QRgb first;
        QRgb last;
    } cases[] = {
        {0, {}, 0x3366CC, 0x3366CC},
        {40, {0xFF0000, 0x00FF00, 0x0000FF}, 0xFF0000, 0x00FF00},
        {37, {0xFF0000, 0x00FF00, 0x0000FF}, 0xFF0000, 0xFF0000},
    };
    for (const Case& c : cases) {
        SingleLineTxtData record = textRecord(kBlock + kBlock + kBlock + kBlock + kBlock + kBlock + kBlock, 403);
        record.TxtColorMode = c.mode;
        record.FontColorList = c.list;
        record.FontColor = 0x3366CC;
        TextLine line(record, window);
        const QImage picture = runSteps(line, window, 1, counters);
        const QRect ink = inkBounds(picture);
        const int middle = ink.center().y();
        EXPECT_EQ(picture.pixel(ink.left() + 2, middle) & 0xFFFFFF, c.first) << c.mode;
        EXPECT_EQ(picture.pixel(ink.right() - 2, middle) & 0xFFFFFF, c.last) << c.mode;
    }
}

TEST(TextLine, ShadowAndRaisedStylesDrawDarkCopiesBehind)
{
    ColourCounters counters;
    const QSize window(160, 160);  // the largest text and its shadow stay inside
    struct Case {
        int style;
        int size;
        QPoint reach; // how far the dark copy reaches right and down
        QRgb dark;
    } cases[] = {
        {2, 24, {5, 2}, 0x323232},
        {2, 96, {12, 6}, 0x323232},
        {3, 60, {2, 2}, 0x7F0000},
    };
    for (const Case& c : cases) {
        SingleLineTxtData plainRecord = textRecord(kBlock, 403, c.size);
        plainRecord.FontColor = 0xFF0000;
        const QRect plain = inkBounds(drawFresh(plainRecord, window, counters));
        SingleLineTxtData styled = plainRecord;
        styled.TxtEffect = c.style;
        const QImage picture = drawFresh(styled, window, counters);
        const QRect ink = inkBounds(picture);
        EXPECT_NEAR(ink.right() - plain.right(), c.reach.x(), 1) << c.style << " " << c.size;
        EXPECT_NEAR(ink.bottom() - plain.bottom(), c.reach.y(), 1) << c.style << " " << c.size;
        EXPECT_EQ(picture.pixel(plain.right() + c.reach.x() - 1, plain.center().y()) & 0xFFFFFF, c.dark);
        EXPECT_EQ(picture.pixel(plain.center()) & 0xFFFFFF, 0xFF0000u);
    }
}

TEST(TextLine, OutlineDrawsOnlyTheEdges)
{
    ColourCounters counters;
    const QSize window(80, 60);
    SingleLineTxtData record = textRecord(kBlock, 403, 40);
    const QImage filled = drawFresh(record, window, counters);
    record.TxtEffect = 1;
    const QImage outline = drawFresh(record, window, counters);
    EXPECT_TRUE(isInk(filled.pixel(inkBounds(filled).center())));
    EXPECT_FALSE(isInk(outline.pixel(inkBounds(filled).center())));
    EXPECT_GT(inkCount(outline), 40);
    record.TxtEffect = 4;
    EXPECT_EQ(inkCount(drawFresh(record, window, counters)), 0);
}

TEST(TextLine, UpsideDownGlyphsStayInTheirCell)
{
    ColourCounters counters;
    const QSize window(80, 60);
    SingleLineTxtData record = textRecord("\xE2\x96\x80", 403, 40); // upper half block
    const QImage upright = drawFresh(record, window, counters);
    record.RotateDirection = 2;
    const QImage turned = drawFresh(record, window, counters);
    const QRect a = inkBounds(upright);
    const QRect b = inkBounds(turned);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(a.left(), b.left(), 1);
    EXPECT_NEAR(a.right(), b.right(), 1);
    // The ink is now in the lower half of the cell the upright glyph stood in.
    EXPECT_GT(b.top(), a.top() + a.height() / 2);
}

TEST(TextLine, ChineseTextIsDrawnWithARealFont)
{
    EXPECT_FALSE(QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty());
    ColourCounters counters;
    const QSize window(60, 40);
    SingleLineTxtData record = textRecord("中", 403, 30);
    record.Font = "隶书";
    const QImage middle = drawFresh(record, window, counters);
    record.simpletext = "文";
    const QImage text = drawFresh(record, window, counters);
    EXPECT_GT(inkCount(middle), 40);
    EXPECT_GT(inkCount(text), 40);
    // A missing glyph would be the same empty box for both characters.
    EXPECT_NE(middle, text);
}

TEST(TextLine, OffSurfaceDrawsMakeUpForTheTextNotYetShown)
{
    ColourCounters counters;
    SingleLineTxtData record = textRecord("HI", 402);
    for (int style : {0, 2}) {
        record.TxtEffect = style;
        TextLine line(record, kWindow);
        runSteps(line, kWindow, 1, counters);
        // Only the first character has entered the window.
        const int expected = static_cast<int>(kWindow.width() / double(line.strip().wholeWidth()) + 3) - 1;
        EXPECT_EQ(line.pacingDraws(), expected * (style == 2 ? 2 : 1)) << style;
    }
    record.closeMove = true;
    TextLine seamless(record, kWindow);
    runSteps(seamless, kWindow, 1, counters);
    EXPECT_EQ(seamless.pacingDraws(), 0);
}

// 1,200 "W" make a strip far longer than the 32,767 pixels a painter reaches: whatever
// part of it stands in the window is lit, seamless or not.
TEST(TextLine, EveryPartOfATextLongerThanAPainterReachesIsDrawn)
{
    ColourCounters counters;
    const QSize window(200, 60);
    for (const bool seamless : {false, true}) {
        SingleLineTxtData record = textRecord(std::string(1200, 'W'), 402, 42);
        record.closeMove = seamless;
        record.AnimationSpeed = 997;
        record.Times = 2;
        TextLine line(record, window);
        const int textWidth = line.strip().textWidth();
        ASSERT_GT(textWidth, 40000);
        int beyondTheLimit = 0;
        while (line.motion().passCount() == 0) {
            QImage surface = blackSurface(window);
            ASSERT_TRUE(line.drawStep(surface, counters));
            const int x = line.motion().position().x();
            // Not seamless, the text fills the window only once it has entered and until its end shows.
            if (!seamless && (x > 0 || x + textWidth < window.width()))
                continue;
            ASSERT_GT(inkCount(surface), 500) << "seamless " << seamless << " at " << -x;
            beyondTheLimit += -x > 32767 ? 1 : 0;
        }
        EXPECT_GT(beyondTheLimit, 3) << seamless;
    }
}

TEST(TextLine, TextThatCannotBeLaidOutDrawsNothing)
{
    ColourCounters counters;
    SingleLineTxtData empty = textRecord("", 402);
    SingleLineTxtData noColours = textRecord("HI", 402);
    noColours.TxtColorMode = 42;
    SingleLineTxtData unknownMotion = textRecord("HI", 410);
    for (const SingleLineTxtData* record : {&empty, &noColours, &unknownMotion}) {
        TextLine line(*record, kWindow);
        EXPECT_FALSE(line.canPlay());
        QImage surface = blackSurface(kWindow);
        EXPECT_FALSE(line.drawStep(surface, counters));
        EXPECT_EQ(inkCount(surface), 0);
    }
}

} // namespace
