/*
 * Checks that the colour pickers and the current text's FontColorList change together when a
 * gradient is chosen. showColorPickers() fits both to the gradient's colour count, while
 * applyGradient() can also hide the whole block and empty the list. The tests write the list
 * directly, call one of the two, then compare the list with what the pickers show.
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "SelectedRow.h"
#include "lineEditControl.h"
#include "records/ImageData.h"
#include "records/SingleLineTxtData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ColorBlockTest : public ::testing::Test {
protected:
    ColorBlockTest()
    {
        selectMaterialTableRow(editor);
        editor.setCurrentMaterial(&text);
    }

    lineEditControl* picker(int i)
    {
        // Object names count from 1, so index 0 finds pEdit_color1.
        return editor.findChild<lineEditControl*>(QStringLiteral("pEdit_color%1").arg(i + 1));
    }
    // The colours of the pickers shown, in order; every picker after a hidden one must be hidden too.
    std::vector<int> shownColors()
    {
        std::vector<int> colors;
        for (int i = 0; i < 6; ++i) {
            // The editor is never shown here, so isVisible() would be false throughout; isHidden()
            // tells whether the picker itself was hidden.
            if (picker(i)->isHidden())
                continue;
            EXPECT_EQ(static_cast<int>(colors.size()), i) << "picker " << i << " shown after a hidden one";
            // The mask drops the alpha byte, so the result compares with plain 0xRRGGBB values.
            colors.push_back(static_cast<int>(picker(i)->color() & 0xFFFFFF));
        }
        return colors;
    }
    bool colorBlockShown() { return !editor.findChild<QWidget*>(QStringLiteral("widget_color"))->isHidden(); }

    // Declared before the editor, which takes it in its constructor, and so destroyed after it.
    FakeRendererProbe probe;
    CommonDlgAttrWidget editor{nullptr, probe};
    SingleLineTxtData text{33};
};

TEST_F(ColorBlockTest, PickersFitTheTextsColoursToTheGradient)
{
    text.FontColorList = {0x111111, 0x222222};
    editor.showColorPickers(4);
    // The new colours are those the pickers 2, 3 and 4 hold: blue, yellow, magenta by default.
    const std::vector<int> five{0x111111, 0x222222, 0x0000FF, 0xFFFF00, 0xFF00FF};
    EXPECT_EQ(text.FontColorList, five);
    EXPECT_EQ(shownColors(), five);

    // Gradient 2 takes three colours: the list is cut from the end, and the first three keep their
    // values.
    editor.showColorPickers(2);
    const std::vector<int> three{0x111111, 0x222222, 0x0000FF};
    EXPECT_EQ(text.FontColorList, three);
    EXPECT_EQ(shownColors(), three);

    // Gradients without colours leave list and pickers as the previous call set them; only
    // applyGradient() below empties anything.
    for (int colourless : {0, 31, 41, 42, -1}) {
        SCOPED_TRACE(colourless);
        editor.showColorPickers(colourless);
        EXPECT_EQ(text.FontColorList, three);
        EXPECT_EQ(shownColors(), three);
    }
}

TEST_F(ColorBlockTest, GradientsWithoutColoursHideTheBlockAndEmptyTheList)
{
    text.FontColorList = {0x111111, 0x222222};
    editor.applyGradient(3, false);
    EXPECT_TRUE(colorBlockShown());
    EXPECT_TRUE(editor.findChild<QWidget*>(QStringLiteral("widget_color"))->isEnabled());
    EXPECT_EQ(shownColors().size(), 4u);

    // 42 has no colours either, yet the block stays and the four colours of gradient 3 survive; 0
    // clears them.
    editor.applyGradient(42, false);
    EXPECT_TRUE(colorBlockShown());
    EXPECT_EQ(text.FontColorList.size(), 4u);

    editor.applyGradient(0, false);
    EXPECT_FALSE(colorBlockShown());
    EXPECT_TRUE(text.FontColorList.empty());
}

TEST_F(ColorBlockTest, OnlyATextHasColoursToFitAndNothingIsAppliedWithoutAWindow)
{
    ImageData picture;
    editor.setCurrentMaterial(&picture);
    // Gradient 1 would leave two pickers for a text; with a picture current the six stay.
    editor.showColorPickers(1);
    EXPECT_EQ(shownColors().size(), 6u);

    editor.setCurrentMaterial(&text);
    QSignalSpy saved(&editor, &CommonDlgAttrWidget::changeSaveFlag);
    // The list is still fitted to two colours, but no changeSaveFlag goes out.
    editor.applyGradient(1, true);
    EXPECT_EQ(text.FontColorList.size(), 2u);
    EXPECT_EQ(saved.count(), 0);
}

} // namespace
