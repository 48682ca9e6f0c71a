/*
 * Drives the table editor's format controls and compares three things: the cells, what the
 * controls show, and whether the table counts as modified. Some tests click the real widgets,
 * others call the slots directly, which leaves the sending widget as it was. Colour dialogs are
 * answered from a queue that must be filled before the click; with an empty queue the click acts
 * as a cancelled dialog. Slots that format cells work on the selection, so those tests select
 * cells first.
 */
#include "TableEditFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Icons have no comparison of their own, so both sides are drawn at the same 16 x 16 size and
// compared as images.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST_F(TableEditTest, ColumnWidthSetsEveryColumnAndAClickShowsTheCellsOwnSizes)
{
    widget<QSpinBox>("spinBox_columnWidth")->setValue(80);
    for (int column = 0; column < table()->columnCount(); ++column)
        EXPECT_EQ(table()->columnWidth(column), 80);
    EXPECT_TRUE(editor->modified());

    table()->setColumnWidth(3, 45);
    table()->setRowHeight(2, 33);
    // Showing a cell's sizes puts new values in the spin boxes. If these flowed on to the table,
    // column 0 would go from 80 to 45 and row 0 from 25 to 33, which the last two checks rule out.
    editor->slotSelectItemChange(table()->item(2, 3));
    EXPECT_EQ(widget<QSpinBox>("spinBox_columnWidth")->value(), 45);
    EXPECT_EQ(widget<QSpinBox>("spinBox_rowHeight")->value(), 33);
    EXPECT_EQ(table()->columnWidth(0), 80);
    EXPECT_EQ(table()->rowHeight(0), 25);
}

TEST_F(TableEditTest, SameSizeChangesNothingAndLeavesTheTableUnmarked)
{
    // These are the sizes the table already has, so a call with an unchanged value must not mark
    // it as modified.
    editor->slotTableColumnWidthChange(60);
    editor->slotTableRowHeightChange(25);
    EXPECT_FALSE(editor->modified());
}

TEST_F(TableEditTest, ColourButtonShowsTheBlackIconOnlyForPureBlack)
{
    const QImage black = iconImage(QIcon(QStringLiteral(":/main_page/images/FontColor_black.png")));
    const QImage other = iconImage(QIcon(QStringLiteral(":/main_page/images/FontColor.png")));
    ASSERT_FALSE(black.isNull());
    // If the two icons were missing or looked alike, the comparisons below would pass whatever the
    // button showed.
    ASSERT_NE(black, other);
    // #010101 is one step from black in each channel, so a test for "nearly black" would choose
    // the wrong icon.
    const std::pair<QColor, QImage> cases[] = {{QColor("#000000"), black}, {QColor("#010101"), other}};
    for (const auto& [colour, icon] : cases) {
        dialogs.colorAnswers.enqueue(colour);
        widget<QPushButton>("pBtn_tableColor")->click();
        EXPECT_EQ(iconImage(widget<QPushButton>("pBtn_tableColor")->icon()), icon) << colour.name().toStdString();
        EXPECT_EQ(widget<QPushButton>("pBtn_tableColor")->styleSheet(),
                  QStringLiteral("background-color: %1; ").arg(colour.name()));
        EXPECT_EQ(editor->tableColor(), colour.name());
    }
}

TEST_F(TableEditTest, TableColoursReplaceColoursSetCellByCell)
{
    select(1, 1, 2, 2);
    dialogs.colorAnswers.enqueue(QColor("#00ff00"));
    widget<QPushButton>("pBtn_itemColor")->click();
    dialogs.colorAnswers.enqueue(QColor("#0000ff"));
    widget<QPushButton>("pBtn_itemBackColor")->click();
    EXPECT_EQ(table()->item(2, 2)->foreground().color().name(), QStringLiteral("#00ff00"));
    EXPECT_EQ(table()->item(2, 2)->background().color().name(), QStringLiteral("#0000ff"));
    // takeItem hands the cell over to the caller, so it has to be deleted here.
    delete table()->takeItem(5, 5); // a gap a loaded file may leave

    dialogs.colorAnswers.enqueue(QColor("#ffffff"));
    widget<QPushButton>("pBtn_tableColor")->click();
    dialogs.colorAnswers.enqueue(QColor("#123456"));
    widget<QPushButton>("pBtn_tableBackColor")->click();
    // Cell (0, 0) never had a colour of its own, while (2, 2) was coloured above; both must end
    // with the table's colours.
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{2, 2}}) {
        EXPECT_EQ(table()->item(row, column)->foreground().color().name(), QStringLiteral("#ffffff"));
        EXPECT_EQ(table()->item(row, column)->background().color().name(), QStringLiteral("#123456"));
    }
    // The gap is passed over: colouring neither fails on the null cell nor fills it with a new
    // one.
    EXPECT_EQ(table()->item(5, 5), nullptr);
    EXPECT_EQ(editor->tableBack(), QStringLiteral("#123456"));
}

TEST_F(TableEditTest, CancelledColourChangesNothing)
{
    select(0, 0, 0, 0);
    // No answers are queued, so all four dialogs are cancelled.
    for (const char* button : {"pBtn_tableColor", "pBtn_tableBackColor", "pBtn_gridColor", "pBtn_itemColor"})
        widget<QPushButton>(button)->click();
    EXPECT_EQ(table()->item(0, 0)->foreground().color().name(), QStringLiteral("#ff0000"));
    EXPECT_EQ(editor->gridColor(), QStringLiteral("#ff0000"));
    EXPECT_EQ(table()->styleSheet(), QStringLiteral("gridline-color: #ff0000; "));
    EXPECT_FALSE(editor->modified());
    // Each dialog starts from the table's colour of its kind.
    ASSERT_EQ(dialogs.shown.size(), 4);
    // The second dialog belongs to the background button. Its starting colour is recorded with
    // alpha first, so black reads #ff000000.
    EXPECT_EQ(dialogs.shown[1].text, QColor("#000000").name(QColor::HexArgb));
}

TEST_F(TableEditTest, GridColourShowsInTheTable)
{
    dialogs.colorAnswers.enqueue(QColor("#00ff00"));
    widget<QPushButton>("pBtn_gridColor")->click();
    EXPECT_EQ(table()->styleSheet(), QStringLiteral("gridline-color: #00ff00; "));
    EXPECT_EQ(editor->gridColor(), QStringLiteral("#00ff00"));
    EXPECT_TRUE(editor->modified());
}

TEST_F(TableEditTest, ItalicKeepsEachCellsOwnWeight)
{
    QFont bold = table()->item(0, 0)->font();
    bold.setWeight(QFont::Bold);
    table()->item(0, 0)->setFont(bold);
    select(0, 0, 0, 1);
    // The selection mixes a bold and a normal cell. Setting one shared font on both would level
    // their weights, so italic has to be changed in each cell's own font.
    widget<QPushButton>("btnTabItalic")->click();
    EXPECT_TRUE(table()->item(0, 0)->font().italic());
    EXPECT_TRUE(table()->item(0, 1)->font().italic());
    EXPECT_EQ(table()->item(0, 0)->font().weight(), QFont::Bold);
    EXPECT_EQ(table()->item(0, 1)->font().weight(), QFont::Normal);
    EXPECT_TRUE(widget<QPushButton>("btnTabItalic")->isChecked());
}

TEST_F(TableEditTest, FontSlotsChangeOnlyTheSelectedCells)
{
    select(1, 1, 1, 1);
    editor->slotItemNameSizeChange(QStringLiteral("20"));
    editor->slotItemBoldChange(true);
    editor->slotItemUnderlineChange(true);
    const QFont font = table()->item(1, 1)->font();
    EXPECT_EQ(font.pointSize(), 20);
    // 75 is QFont::Bold on the weight scale that runs from 0 to 99.
    EXPECT_EQ(font.weight(), 75);
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(widget<QPushButton>("btnTabBold")->isChecked());
    EXPECT_EQ(table()->item(0, 0)->font().pointSize(), 10);
}

TEST_F(TableEditTest, FontSlotsWithNothingSelectedLeaveTheTableUnmarked)
{
    // With no selection there is no cell to change, so the slots must not mark the table as
    // modified either.
    editor->slotItemBoldChange(true);
    editor->slotItemFontChange(QStringLiteral("Courier"));
    editor->slotItemUnderlineChange(true);
    EXPECT_FALSE(editor->modified());
}

TEST_F(TableEditTest, AlignmentButtonsAlignEvenWhenUncheckedAndShowOnlyTheClickedOne)
{
    QPushButton* left = widget<QPushButton>("btnTabLeft");
    QPushButton* centre = widget<QPushButton>("btnTabCenter");
    QPushButton* right = widget<QPushButton>("btnTabRight");
    select(0, 0, 0, 0);
    right->click();
    // Alignments are sums of Qt flags: right (2) plus vertical centre (128) gives 130, and left
    // (1) plus 128 gives the 129 below.
    EXPECT_EQ(table()->item(0, 0)->textAlignment(), 130);
    EXPECT_TRUE(right->isChecked());

    // Checked beforehand so that the click turns it off. The cell is aligned left all the same,
    // which shows that the click counts and not the button's state.
    left->setChecked(true);
    left->click(); // unchecks it
    EXPECT_EQ(table()->item(0, 0)->textAlignment(), 129);
    EXPECT_FALSE(left->isChecked());
    EXPECT_FALSE(centre->isChecked());
    // The right button was on from the first click; clicking another alignment button switches it
    // off.
    EXPECT_FALSE(right->isChecked());
}

TEST_F(TableEditTest, ClickOnACellShowsItsFormatAndChangesNothing)
{
    QTableWidgetItem* cell = table()->item(3, 4);
    QFont font = cell->font();
    font.setPointSize(7);
    font.setItalic(true);
    cell->setFont(font);
    cell->setTextAlignment(130);
    cell->setForeground(QColor("#000000"));
    editor->slotSelectItemChange(cell);
    // The box shows 8 for a size of 7, yet the cell must keep its 7. So filling the controls from
    // a cell must not run the slots that write back to cells.
    EXPECT_EQ(widget<QComboBox>("comTabTextSize")->currentText(), QStringLiteral("8"));
    EXPECT_EQ(cell->font().pointSize(), 7);
    EXPECT_TRUE(widget<QPushButton>("btnTabItalic")->isChecked());
    EXPECT_FALSE(widget<QPushButton>("btnTabBold")->isChecked());
    EXPECT_TRUE(widget<QPushButton>("btnTabRight")->isChecked());
    EXPECT_FALSE(widget<QPushButton>("btnTabCenter")->isChecked());
    EXPECT_EQ(widget<QPushButton>("pBtn_itemColor")->styleSheet(), QStringLiteral("background-color: #000000; "));
    EXPECT_TRUE(editor->modified());

    // The format connections are back: a later change reaches the cells again.
    select(3, 4, 3, 4);
    widget<QPushButton>("btnTabBold")->click();
    EXPECT_EQ(cell->font().weight(), QFont::Bold);
}

TEST_F(TableEditTest, ItemSettingsFollowTheSelection)
{
    select(0, 0, 0, 0);
    EXPECT_TRUE(widget<QGroupBox>("groupBox_ItemSetting")->isEnabled());
    // Clearing the selection alone must disable the group, without a click on another cell.
    table()->clearSelection();
    EXPECT_FALSE(widget<QGroupBox>("groupBox_ItemSetting")->isEnabled());
}

TEST_F(TableEditTest, LineWidthAndNameChangeOnlyTheirMembers)
{
    editor->slotLineWidthChange(QStringLiteral("5"));
    EXPECT_EQ(editor->lineWidth(), 5);
    // The slot was called directly, so the box still shows its old entry; the slot does not write
    // back to it.
    EXPECT_EQ(widget<QComboBox>("comLineWidth")->currentText(), QStringLiteral("1"));
    editor->slotLineWidthChange(QStringLiteral("x"));
    // Text that is not a number gives a width of 0; the earlier 5 is not kept.
    EXPECT_EQ(editor->lineWidth(), 0);
    EXPECT_TRUE(editor->modified());
}

} // namespace
