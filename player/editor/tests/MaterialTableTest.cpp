/*
 * Checks how the editor lists a window's materials in its table and what it does when the current
 * one changes. The fixture gathers materials in a vector and windowOf() puts them into a new
 * window in that order, so row numbers follow from the order of creation. setActContent() then
 * fills the table, and the tests read the items, the window's mode and the records behind them. A
 * change to the window after that reaches the table through slotRefershTableTree().
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "MaterialFactory.h"
#include "PaneFixture.h"
#include "TreeNodeTypes.h"
#include "live/DesktopShotcut.h"
#include "records/ImageData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/WinPrintData.h"

#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class MaterialTableTest : public PaneFixture {
protected:
    MaterialTableTest()
    {
        act = addAct(*addScreen("s", "LED", 1), false, "a", "Act");
        picture = addMaterial(11);
        static_cast<ImageData&>(picture->data()).path = "/media/a.png";
        text = addMaterial(12);
        auto& record = static_cast<SingleLineTxtData&>(text->data());
        record.FilePath = "/media/t.txt";
        record.simpletext = "Good morning, city";
    }

    // Call this before windowOf(), which adds just the materials gathered so far. The kind is also
    // written into the record, because the tests compare the table with itemtype.
    Material* addMaterial(int kind)
    {
        Material* material = createMaterial(kind);
        material->data().itemtype = kind;
        materials.push_back(material);
        return material;
    }

    // The same material pointers are added on each call, so a test makes one window and keeps it.
    ActContent* windowOf(int type)
    {
        ActContent* window = addWindow(*act, "w" + std::to_string(type), "W", type);
        for (Material* material : materials)
            window->addMaterial(material);
        return window;
    }

    QTableWidget* table() { return editor.findChild<QTableWidget*>(QStringLiteral("tableWidget")); }

    FakeRendererProbe probe;
    CommonDlgAttrWidget editor{nullptr, probe};
    Act* act = nullptr;
    std::vector<Material*> materials;
    Material* picture = nullptr;
    Material* text = nullptr;
};

// A file window lists each material by its path. The kind is kept in both columns, and the
// material itself lies behind the second one, one role further.
TEST_F(MaterialTableTest, OneRowPerMaterialWithKindAndMaterial)
{
    editor.setActContent(windowOf(7));
    ASSERT_EQ(table()->rowCount(), 2);
    Material* expected[] = {picture, text};
    const char* texts[] = {"/media/a.png", "/media/t.txt"};
    for (int row = 0; row < 2; ++row) {
        QTableWidgetItem* icon = table()->item(row, 0);
        QTableWidgetItem* item = table()->item(row, 1);
        EXPECT_TRUE(icon->text().isEmpty());
        EXPECT_FALSE(icon->icon().isNull());
        EXPECT_EQ(icon->data(Qt::UserRole).toInt(), expected[row]->data().itemtype);
        EXPECT_EQ(item->data(Qt::UserRole).toInt(), expected[row]->data().itemtype);
        EXPECT_EQ(item->data(Qt::UserRole + 1).value<Material*>(), expected[row]);
        EXPECT_EQ(item->text(), QLatin1String(texts[row]));
        EXPECT_EQ(table()->rowHeight(row), 20);
    }
    // Pins the stored type to the base pointer, since readers ask the variant for exactly that
    // type.
    EXPECT_STREQ(table()->item(0, 1)->data(Qt::UserRole + 1).typeName(), "Material*");
}

// The same text that shows its path in a window of type 7 shows its content in type 34, cut after
// ten characters: "Good morni" and three dots.
TEST_F(MaterialTableTest, TextWindowsShowTheTextsBeginning)
{
    editor.setActContent(windowOf(34));
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(table()->item(1, 1)->text(), QStringLiteral("Good morni..."));
}

TEST_F(MaterialTableTest, MovingUpAndDownReordersTheRows)
{
    ActContent* window = windowOf(7);
    window->moveUp(picture); // first: no change
    window->moveDown(text);  // last: no change
    editor.setActContent(window);
    EXPECT_EQ(table()->item(0, 1)->data(Qt::UserRole + 1).value<Material*>(), picture);
    // The table was filled before this move, so the new order appears after the refresh. The row
    // count then shows that rows were replaced and not appended.
    window->moveUp(text);
    editor.slotRefershTableTree();
    EXPECT_EQ(table()->item(0, 1)->data(Qt::UserRole + 1).value<Material*>(), text);
    EXPECT_EQ(table()->rowCount(), 2);
}


// The weather must come first: the mode is still Normal then, and the picture afterwards changes
// it to RepeatCurrent. The save signal is expected in each case, so its count goes on rising.
TEST_F(MaterialTableTest, AChangedMaterialPlaysAgainUnlessItIsAWeather)
{
    Material* weather = addMaterial(28);
    Material* capture = addMaterial(30);
    auto& area = static_cast<WinPrintData&>(capture->data());
    area.startX = 10;
    area.startY = 20;
    area.width = 300;
    area.height = 200;
    ActContent* window = windowOf(7);
    editor.setActContent(window);
    QSignalSpy saved(&editor, &CommonDlgAttrWidget::changeSaveFlag);

    editor.setCurrentMaterial(&weather->data());
    editor.applyMaterialChange();
    EXPECT_EQ(window->mode(), ActContent::Normal);
    EXPECT_EQ(saved.count(), 1);

    editor.setCurrentMaterial(&picture->data());
    editor.applyMaterialChange();
    EXPECT_EQ(window->mode(), ActContent::RepeatCurrent);
    EXPECT_EQ(saved.count(), 2);

    // The capture takes its rectangle from its record before it plays again.
    editor.setCurrentMaterial(&capture->data());
    editor.applyMaterialChange();
    // A QRect made from two points includes both, so the corner is 10 + 300 - 1 = 309 and 20 + 200
    // - 1 = 219.
    EXPECT_EQ(static_cast<DesktopShotcut*>(capture)->captureRect(), QRect(QPoint(10, 20), QPoint(309, 219)));
    EXPECT_EQ(saved.count(), 3);
}

// Both a current material and a current row are needed. The first attempt has the material but no
// row and must leave the colour at 0.
TEST_F(MaterialTableTest, BackColourGoesToTheCurrentMultiLineText)
{
    Material* multiLine = addMaterial(13);
    editor.setActContent(windowOf(7));
    auto backColour = [&] { return static_cast<TableData&>(multiLine->data()).BackGroundColor; };
    editor.setCurrentMaterial(&multiLine->data());
    editor.setCurrentItemBackColor(0x123456); // no current row
    EXPECT_EQ(backColour(), 0);
    // The multi-line text was added third, after the two from the fixture, so it is in row 2.
    table()->setCurrentCell(2, 1);
    editor.setCurrentItemBackColor(0x123456);
    EXPECT_EQ(backColour(), 0x123456);
}

} // namespace
