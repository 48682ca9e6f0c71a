/*
 * Checks the fixed effect tables and the lists the editor derives from them. Names, colour counts
 * and font sizes are looked up by number, while the colour word, font effect and gradient lists
 * keep only the entries the renderer supports. The probe plays that renderer and counts how many
 * were made and how many are still alive.
 */
#include "CommonDlgAttrWidget.h"
#include "EffectTables.h"
#include "FakeRenderer.h"
#include "FontSizeChoices.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectTablesTest, NamesPastTheTablesAreEmpty)
{
    FakeRendererProbe probe;
    CommonDlgAttrWidget editor(nullptr, probe);
    // The last valid numbers are 39, 3 and 41; one step further, or -1, gives an empty name rather
    // than a failure.
    EXPECT_EQ(editor.colorWordEffectName(0), CommonDlgAttrWidget::tr("Custom"));
    EXPECT_EQ(editor.colorWordEffectName(39), CommonDlgAttrWidget::tr("TxtColorRotateZ"));
    EXPECT_EQ(editor.fontEffectName(3), CommonDlgAttrWidget::tr("TxtEffect3D"));
    EXPECT_EQ(editor.gradientName(41), CommonDlgAttrWidget::tr("GradientFade"));
    for (const QString& name : {editor.colorWordEffectName(40), editor.colorWordEffectName(-1),
                                editor.fontEffectName(4), editor.gradientName(42)})
        EXPECT_TRUE(name.isEmpty()) << name.toStdString();
}

TEST(EffectTablesTest, GradientColourCounts)
{
    // From 1 to 5 the count is the number plus one, and 25 still has six. 35 and 40 take two, and
    // the rest, including numbers outside the table, take none.
    for (const auto& [gradient, colors] : {std::pair{0, 0}, {1, 2}, {4, 5}, {5, 6}, {25, 6}, {31, 0}, {34, 0},
                                          {35, 2}, {40, 2}, {41, 0}, {42, 0}, {-1, 0}}) {
        SCOPED_TRACE(gradient);
        EXPECT_EQ(EffectTables::gradientColorCount(gradient), colors);
    }
}

TEST(EffectTablesTest, FontSizesRunFrom8To200AndStartAt15)
{
    const QStringList sizes = fontSizeChoices();
    ASSERT_EQ(sizes.size(), 77);
    EXPECT_EQ(sizes.mid(0, 3), (QStringList{"8", "9", "10"}));
    EXPECT_EQ(sizes.mid(74), (QStringList{"180", "190", "200"}));
    EXPECT_EQ(sizes.at(EffectTables::kInitialFontSizeIndex), QStringLiteral("15"));
}

TEST(EffectTablesTest, ExitListsWithoutConnectKeepTheOrder)
{
    QVector<int> numbers;
    // Effect 3 is the one left out; the others keep their places, so the numbers still rise.
    for (const auto& entry : EffectTables::transitionEffectsWithoutConnect())
        numbers.append(entry.number);
    EXPECT_EQ(numbers, (QVector<int>{0, 1, 20, 21, 22, 23, 40, 81, 140, 141}));
}

struct ColorWordCase {
    const char* name;
    bool available;
    QSet<int> supported;
    QVector<int> offered;
};

TEST(EffectTablesTest, ColourWordsOfferOnlyWhatTheRendererDraws)
{
    // 0 is offered even without a renderer. 40 is supported in the second case but lies past the
    // name table, so it is not offered.
    const ColorWordCase cases[] = {
        {"none supported", true, {}, {0}},
        {"3 and 27", true, {27, 3, 40}, {0, 3, 27}},
        {"no renderer", false, {3}, {0}},
    };
    for (const ColorWordCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRendererProbe probe;
        // The probe must be set up before the editor is built, as the constructor already asks it
        // for colour words.
        probe.available = c.available;
        probe.colorWords = c.supported;
        CommonDlgAttrWidget editor(nullptr, probe);
        editor.buildColorWordList();
        EXPECT_EQ(editor.colorWordNumbers(), c.offered);
        EXPECT_EQ(editor.colorWordNames().first(), CommonDlgAttrWidget::tr("Custom"));
        EXPECT_EQ(editor.colorWordNames().size(), c.offered.size());
        EXPECT_EQ(probe.alive, 0);
    }
}

TEST(EffectTablesTest, FontEffectsAndGradientsAskForTheirColourWord)
{
    FakeRendererProbe probe;
    // The first number of a pair is the colour word, the second the effect. Asking for 5 must
    // therefore leave out 1 and 2 of colour word 6.
    probe.modes = {{5, 0}, {5, 2}, {6, 1}};
    probe.effects = {{5, 1}, {5, 41}, {6, 2}};
    CommonDlgAttrWidget editor(nullptr, probe);
    // Construction asks once, for the colour words.
    EXPECT_EQ(probe.made, 1);

    editor.buildFontEffectList(5);
    EXPECT_EQ(editor.fontEffectNumbers(), (QVector<int>{0, 2}));
    EXPECT_EQ(editor.fontEffectNames(), (QStringList{CommonDlgAttrWidget::tr("None"), CommonDlgAttrWidget::tr("TxtEffectShadow")}));
    editor.buildGradientList(5);
    EXPECT_EQ(editor.gradientNumbers(), (QVector<int>{1, 41}));
    EXPECT_EQ(editor.gradientNames(), (QStringList{CommonDlgAttrWidget::tr("HorizontalColor2"), CommonDlgAttrWidget::tr("GradientFade")}));
    // One renderer for the constructor and one for each of the two lists built since.
    EXPECT_EQ(probe.made, 3);
    EXPECT_EQ(probe.alive, 0);

    // Without a renderer the lists are emptied; the entries found before must not stay on offer.
    probe.available = false;
    editor.buildFontEffectList(5);
    editor.buildGradientList(5);
    EXPECT_TRUE(editor.fontEffectNumbers().isEmpty());
    EXPECT_TRUE(editor.gradientNames().isEmpty());
}

} // namespace
