/*
 * Checks the colourful text both as a conversion and as a play. The conversion tests call the
 * static functions with hand-made records and compare what the renderer would receive. The play
 * tests put a short text in a window with a solid material after it, move the clock on, and tell
 * from the window's current material whether the text is still playing.
 */
#include "colourtext/DynamicText.h"
#include "MaterialFactory.h"
#include "playback/tests/PlaybackFixture.h"

namespace {

constexpr int kPlain = 0x123456;       // 0xRRGGBB as the record stores it
constexpr std::uint32_t kPlainForRenderer = 0x563412;

// The default variant only has to differ from 300, so that no plain colour is appended unless a
// case asks for it.
SingleLineTxtData colourRecord(int mode, std::vector<int> list, int variant = 402)
{
    SingleLineTxtData r(33);
    r.FontColor = kPlain;
    r.TxtColorMode = mode;
    r.FontColorList = std::move(list);
    r.SimpleTxtType = variant;
    return r;
}

TEST(DynamicTextColours, EachModeSendsItsListWithRedInTheLowByte)
{
    struct Case {
        const char* name;
        SingleLineTxtData record;
        std::vector<std::uint32_t> colours;
    };
    // The expected colours are already swapped: red, stored as 0xFF0000, is expected as 0x0000FF.
    // Mode 5 shows that a list of one colour is too short to be used, and mode 40 that the third
    // colour is left out. The two cases of mode 45 separate an empty list from one that holds only
    // the appended colour.
    const std::vector<Case> cases{
        {"plain", colourRecord(0, {0xFF0000, 0x00FF00}), {kPlainForRenderer}},
        {"one list colour falls back to the plain colour", colourRecord(5, {0xFF0000}), {kPlainForRenderer}},
        {"the list", colourRecord(7, {0xFF0000, 0x00FF00, 0x0000FF}), {0x0000FF, 0x00FF00, 0xFF0000}},
        {"two of the list", colourRecord(40, {0xFF0000, 0x00FF00, 0x0000FF}), {0x0000FF, 0x00FF00}},
        {"edge mask", colourRecord(41, {0xFF0000, 0x00FF00}), {kPlainForRenderer}},
        {"variant 300 adds the plain colour", colourRecord(0, {}, 300), {kPlainForRenderer, kPlainForRenderer}},
        {"unknown mode", colourRecord(45, {0xFF0000, 0x00FF00}), {}},
        {"unknown mode, variant 300", colourRecord(45, {}, 300), {kPlainForRenderer}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DynamicText::colourList(c.record), c.colours) << c.name;
    // Mode 32 brings its own twelve colours, so the record's list stays empty. After the swap,
    // entries 0 and 6 are red and entry 2 is blue.
    const std::vector<std::uint32_t> rainbow = DynamicText::colourList(colourRecord(32, {}));
    ASSERT_EQ(rainbow.size(), 12u);
    EXPECT_EQ(rainbow[0], 0x0000FFu);
    EXPECT_EQ(rainbow[2], 0xFF0000u);
    EXPECT_EQ(rainbow[6], 0x0000FFu);
}

TEST(DynamicTextParam, TheRecordBecomesTheRenderersRecord)
{
    SingleLineTxtData r(33);
    // Chinese, accented Latin and an emoji outside the 16-bit range all take the route through the
    // ANSI text and back, so a lossy step would show in the comparison below.
    r.simpletext = "炫彩 Ünïcode 😀";
    r.Font = "楷体";
    r.FontSize = 48;
    r.BeBold = true;
    r.BeItalic = true;
    r.TxtEffect = 3;
    r.closeMove = true;
    r.AnimationSpeed = 7;
    r.FontSpace = 2;
    r.y = 12;
    r.TxtColorTemplate = 26;
    r.SimpleTxtType = 404;
    r.Times = 3;
    r.AnimationTime = 2500;
    r.RotateDirection = 3;
    r.TxtColorMode = 21;
    r.FontColorList = {0xFF0000, 0x0000FF};
    const TextEffectParam p = DynamicText::textEffectParam(r, 320, 64);
    EXPECT_EQ(p.text, QStringLiteral("炫彩 Ünïcode 😀"));
    EXPECT_EQ(p.fontFace, QStringLiteral("楷体"));
    EXPECT_EQ(p.fontSize, 48);
    EXPECT_EQ(p.colourEffect, 21);
    EXPECT_EQ(p.colours, (std::vector<std::uint32_t>{0x0000FF, 0xFF0000}));
    EXPECT_TRUE(p.bold);
    EXPECT_EQ(p.textStyle, 3);
    EXPECT_TRUE(p.italic);
    EXPECT_TRUE(p.continuous);
    EXPECT_EQ(p.speed, 7);
    // The conversion sets neither spin, so both keep the parameter record's default.
    EXPECT_EQ(p.spinX, 0);
    EXPECT_EQ(p.spinY, 0);
    EXPECT_EQ(p.letterSpacing, 2);
    EXPECT_EQ(p.topOffset, 12);
    EXPECT_EQ(p.effect, 26);
    EXPECT_EQ(p.variant, 404);
    EXPECT_EQ(p.repeatCount, 3);
    EXPECT_EQ(p.pauseMs, 2500);
    EXPECT_EQ(p.width, 320);
    EXPECT_EQ(p.height, 64);
    EXPECT_EQ(p.angleZ, 270);
}

TEST(DynamicTextParam, ANewMaterialHasItsTestText)
{
    Material* material = createMaterial(33);
    ASSERT_NE(material, nullptr);
    // The destructor is private, so the test cannot delete the material; it holds a reference and
    // gives it back at the end.
    material->addRef();
    auto* text = dynamic_cast<DynamicText*>(material);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->data().simpletext, "炫彩字测试文本");
    EXPECT_EQ(text->data().itemtype, 33);
    EXPECT_TRUE(text->hasTransparentBlack());
    material->release();
}

class DynamicTextPlay : public PlaybackFixture {
protected:
    // A typewriter of two glyphs, one glyph a frame and no pause: three frames a cycle.
    DynamicText* addText(ActContent* window, int times)
    {
        auto* text = new DynamicText();
        SingleLineTxtData& r = text->data();
        r.simpletext = "\xE2\x96\x88\xE2\x96\x88";  // two full blocks
        r.Font = "DejaVu Sans";
        r.FontSize = 40;
        r.TxtColorTemplate = 33;
        r.AnimationSpeed = 10;
        r.AnimationTime = 0;
        r.Times = times;
        r.y = 10;
        window->addMaterial(text);
        return text;
    }
    // One pixel brighter than grey 60 is enough. The loops cover the 128 x 64 window the finishing
    // test uses, and the threshold keeps nearly black pixels from counting as text.
    bool inkShown()
    {
        const QImage frame = sink.last();
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 128; ++x) {
                if (qGray(frame.pixel(x, y)) > 60)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(DynamicTextPlay, FinishesWhenTheRendererHasPlayedItsRepeats)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 128, 64});
    DynamicText* text = addText(window, 3);
    // Sixty seconds is far longer than the test runs, so this material is still the current one
    // when the last check looks.
    SolidMaterial* after = addSolid(window, kBlue, 60000);
    ASSERT_EQ(screen->play(act), 0);
    // Frame 1 at start, frame 2 a millisecond later, then one every 33 ms: the ninth
    // frame, at 232 ms, counts the third cycle.
    run(200);
    EXPECT_EQ(window->currentMaterial(), text);
    // inkShown reads the last frame the sink received, so one must have arrived first.
    ASSERT_TRUE(sink.waitForFramesAbove(0));
    EXPECT_TRUE(inkShown());
    // Brings the clock to 260 ms. Three cycles of three frames make nine, and the ninth falls at 1
    // + 7 * 33 = 232 ms, between the two checks.
    run(60);
    EXPECT_EQ(window->currentMaterial(), after);
}

// Nothing can be drawn: the play fails at start and keeps its window for a while, as
// a play that cannot tell its time does, then the window moves on.
TEST_F(DynamicTextPlay, ASurfaceWithoutAreaFailsAtStartAndTheWindowMovesOnAfterAWhile)
{
    // A window without size takes its output's, and this output has none either.
    RecordingSink noArea(0, 0);
    screen->init(&engine, &noArea);
    engine.runPending();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 0, 64});
    Material* text = addText(window, 1);
    SolidMaterial* after = addSolid(window, kBlue, 60000);
    ASSERT_EQ(screen->play(act), 0);
    // Long enough for the start to fail, and far too short for the failed play to give up its
    // window.
    run(5);
    EXPECT_TRUE(text->failed());
    EXPECT_EQ(window->currentMaterial(), text);
    // The hold is counted from the failed start, so a full period on top of the 5 ms already run
    // lands just past its end.
    run(Material::kUnknownPlayPeriodMs);
    EXPECT_EQ(window->currentMaterial(), after);
    // The screen was given the address of a sink local to this test, so it is cleared and the
    // engine's pending work is run while that sink still exists.
    screen->clear();
    engine.runPending();
}

}  // namespace
