#include "StandardGridFixture.h"

#include "LineWidget.h"

#include "NearColour.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace StandardGrid;

namespace {

using Numbers = QVector<QVector<int>>;

QStringList visibleTexts(const std::array<QToolButton*, 10>& buttons, const QWidget* editor)
{
    QStringList texts;
    for (QToolButton* button : buttons)
        if (button->isVisibleTo(editor))
            texts << button->text();
    return texts;
}

} // namespace

TEST_F(SendingCardGrid, PresetsNumberTheGridAsOneSerpentineChain)
{
    findCardsThenEdit();
    const struct {
        int key;
        Numbers numbers;
    } cases[] = {
        {21, {{1, 2, 3}, {6, 5, 4}}}, // rows from the top left
        {25, {{1, 4, 5}, {2, 3, 6}}}, // columns from the top left
        {24, {{4, 5, 6}, {3, 2, 1}}}, // rows from the bottom right, leftwards first
        {99, {{1, 2, 3}, {6, 5, 4}}}, // unknown keys act as the first
    };
    setGrid(3, 2);
    for (const auto& c : cases) {
        ui().btn_Connect[0]->setProperty("key_btn", c.key);
        ui().btn_Connect[0]->click();
        EXPECT_EQ(boardNumbers(), c.numbers) << "key " << c.key;
        EXPECT_EQ(editor->unitBoxTableList().size(), 6);
    }
    // One chain: a single line through all six cells.
    LineWidget* arrows = editor->lineWidget();
    EXPECT_EQ(arrows->findLine(0, 0), 0);
    EXPECT_EQ(arrows->findLine(3, 0), -1);

    setGrid(1, 1);
    ASSERT_EQ(editor->unitBoxTableList().size(), 1) << "a single cell is assigned at once";
    ui().btn_Connect[4]->click();
    EXPECT_EQ(editor->unitBoxTableList().size(), 1);
    EXPECT_EQ(boardNumbers(), Numbers({{1}}));
}

// Each preset button pictures its path: the dot where the cable starts in the
// preset's corner, and no two pictures alike.
TEST_F(RawEthernetGrid, EachPresetButtonPicturesWhereItsPathStarts)
{
    const struct {
        bool right;
        bool bottom;
    } starts[] = {{false, false}, {true, false}, {false, true}, {true, true},
                  {false, false}, {true, false}, {false, true}, {true, true}};
    QList<QImage> pictures;
    for (int i = 0; i < int(ui().btn_Connect.size()); ++i) {
        const QImage shot = ui().btn_Connect[i]->grab().toImage();
        ASSERT_GE(shot.width(), 32);
        ASSERT_GE(shot.height(), 32);
        // The start dot's red, by the quarter of the picture it is in.
        bool redIn[2][2] = {};
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (isNearColour(shot.pixel(x, y), qRgb(200, 40, 40), 24))
                    redIn[y * 2 / shot.height()][x * 2 / shot.width()] = true;
            }
        }
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column)
                EXPECT_EQ(redIn[row][column], row == int(starts[i].bottom) && column == int(starts[i].right))
                    << "button " << i + 1 << ", quarter " << row << "," << column;
        }
        EXPECT_FALSE(pictures.contains(shot)) << "button " << i + 1;
        pictures << shot;
    }
}

TEST_F(SendingCardGrid, CardButtonsFollowTheCardsFound)
{
    makeEditor(); // before any search: no card known
    EXPECT_EQ(visibleTexts(ui().btnSend, editor.get()),
              QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    findCards();
    editor.reset();
    makeEditor();
    EXPECT_EQ(visibleTexts(ui().btnSend, editor.get()), QStringList({"0", "3"}));
    EXPECT_EQ(ui().btnSend[1]->styleSheet(), "background-color: #00ffff") << "the colour of card 3";
    // Card 0 is selected; it has four ports.
    for (QToolButton* port : ui().btnPort)
        EXPECT_TRUE(port->isVisibleTo(editor.get()));
    ui().btnSend[1]->click(); // card 3: two ports
    EXPECT_TRUE(ui().btnPort[1]->isVisibleTo(editor.get()));
    EXPECT_FALSE(ui().btnPort[2]->isVisibleTo(editor.get()));

    for (int address = 4; address < 14; ++address) {
        auto* extra = new SendCardInfo; // the manager owns its list
        extra->card_addr = uchar(address);
        deck->getSendCardList()->append(extra);
    }
    editor->updateSendCardButtons(); // the editor keeps the manager's list
    EXPECT_EQ(visibleTexts(ui().btnSend, editor.get()), QStringList({"0", "3", "3", "4", "5", "6", "7", "8", "9", "10"}))
        << "all ten shown, texts as they were";
}

TEST_F(SendingCardGrid, CellsChainPerCardAndPortAndAssignedCellsSelectTheirChain)
{
    findCardsThenEdit();
    setGrid(3, 2);
    click(0, 0); // card 0, port 1
    ui().btnSend[1]->click();
    click(0, 1); // card 3, port 1: a chain of its own
    EXPECT_EQ(boardNumber(0, 0), 1);
    EXPECT_EQ(boardNumber(0, 1), 1);
    EXPECT_TRUE(text(0, 1).contains("Sending#:3\nPort:1\n")) << text(0, 1).toStdString();

    click(0, 0); // assigned: no record, its card and port become current
    EXPECT_EQ(editor->unitBoxTableList().size(), 2);
    EXPECT_TRUE(ui().btnSend[0]->isChecked());
    EXPECT_EQ(ui().edit_curCardId->text(), "1");
    click(0, 2);
    EXPECT_EQ(boardNumber(0, 2), 2) << "continues card 0's chain";
    ui().btnPort[1]->click();
    click(1, 0);
    EXPECT_TRUE(text(1, 0).contains("Sending#:0\nPort:2\n"));

    // "Apply Port" reaches port 1 of both cards, not port 2.
    click(0, 1);
    ui().editWidth->setValue(200);
    ui().btnSizePort->click();
    QList<int> widths;
    for (const UnitBoxTableInfo& record : editor->unitBoxTableList())
        widths << record.width;
    EXPECT_EQ(widths, QList<int>({200, 200, 200, 128}));

    // "Back" removes the cell assigned last, whatever its chain; the right button the one under it.
    ui().btnBack->click();
    EXPECT_EQ(boardNumber(1, 0), 0);
    rightClick(0, 0);
    EXPECT_EQ(boardNumber(0, 0), 0);
    EXPECT_EQ(editor->unitBoxTableList().size(), 2);
    // A new row count discards every assignment.
    ui().editRows->setValue(3);
    EXPECT_TRUE(editor->unitBoxTableList().isEmpty());
}

TEST_F(SendingCardGrid, BlankCellsStayBlankAndGetNoArrow)
{
    findCardsThenEdit();
    blankBetweenTwo();
    EXPECT_TRUE(editor->unitBoxTableList().at(1).isBlank);
    EXPECT_EQ(grid()->item(0, 1)->background().color(), QColor(Qt::black));
    EXPECT_EQ(grid()->item(0, 1)->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(editor->lineWidget()->findLine(0, 0), 0);

    // "Set Blank" on an unassigned cell: a blank record, the box unchecked, the record stays blank.
    click(0, 2);
    rightClick(0, 2);
    ui().checkBoxBlank->setChecked(true);
    EXPECT_FALSE(ui().checkBoxBlank->isChecked());
    ASSERT_EQ(editor->unitBoxTableList().size(), 3);
    EXPECT_TRUE(editor->unitBoxTableList().last().isBlank);
    EXPECT_EQ(editor->unitBoxTableList().last().tableX, 2);

    // The last clicked cell went with the narrower grid: nothing to blank.
    setGrid(2, 1);
    ui().checkBoxBlank->setChecked(true);
    EXPECT_TRUE(editor->unitBoxTableList().isEmpty());
}

TEST_F(RawEthernetGrid, ModeZeroHasOneCardAndPortAndNoPortControls)
{
    EXPECT_FALSE(ui().groupBox_port->isVisibleTo(editor.get()));
    EXPECT_FALSE(ui().btnBack->isVisibleTo(editor.get()));
    EXPECT_EQ(ui().btnSizePort->text(), "Back");
    setGrid(2, 1);
    click(0, 0);
    click(0, 1);
    EXPECT_EQ(text(0, 1), "ScanBoard:2\n\nWidth:128\n\nHeight:128\n");
    EXPECT_EQ(text(0, 0).count("\n"), 5);
    for (const UnitBoxTableInfo& record : editor->unitBoxTableList())
        EXPECT_TRUE(record.sendNum == 0 && record.portNum == 0);
    ui().btnSizePort->click(); // reads "Back"
    EXPECT_EQ(editor->unitBoxTableList().size(), 1);
    EXPECT_TRUE(editor->calcUnitBoxInfoList().size() == 1);
    EXPECT_TRUE(editor->getSendCardPortMapShipList().isEmpty()) << "no card list, no port areas";
}

// The receiving-card panel gives the grid's cells its load size, which may pass the
// size boxes' own limits (a W1 box's load width goes to 640): every cell takes it
// whole, so that the cells and the size the cards are sent agree.
TEST_F(RawEthernetGrid, TheLoadSizeGivenSizesEveryCellWholePastTheSizeBoxesLimits)
{
    setGrid(2, 1);
    click(0, 0);
    click(0, 1);
    for (const QSize size : {QSize(640, 128), QSize(96, 800), QSize(512, 768)}) {
        editor->setUnitBoxSize(size.width(), size.height());
        for (const UnitBoxTableInfo& record : editor->unitBoxTableList())
            EXPECT_EQ(QSize(record.width, record.height), size) << record.tableX;
    }
}

TEST_F(SendingCardGrid, HeaderClicksSizeAWholeColumnOrRow)
{
    findCardsThenEdit();
    setGrid(2, 2);
    ui().btn_Connect[0]->click();
    editor->slotSelectColumn(1);
    EXPECT_FALSE(ui().editHeight->isEnabled());
    EXPECT_EQ(grid()->item(0, 1)->background().color(), QColor(51, 153, 255));
    ui().editWidth->setValue(64);
    editor->slotSelectRow(0);
    EXPECT_FALSE(ui().editWidth->isEnabled());
    ui().editHeight->setValue(96);
    QList<QPair<int, int>> sizes; // by cell, row by row
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            for (const UnitBoxTableInfo& record : editor->unitBoxTableList())
                if (record.tableX == column && record.tableY == row)
                    sizes << qMakePair(record.width, record.height);
    const QList<QPair<int, int>> expected = {{128, 96}, {64, 96}, {128, 128}, {64, 128}};
    EXPECT_EQ(sizes, expected);
}

TEST_F(RawEthernetGrid, ARebuildScrollsCellsHeaderAndArrowsBackTogether)
{
    setGrid(30, 1);
    ui().btn_Connect[0]->click();
    grid()->horizontalScrollBar()->setValue(4);
    ASSERT_LT(grid()->visualItemRect(grid()->item(0, 0)).left(), 0);
    ui().btnResetAll->click();
    EXPECT_EQ(grid()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid()->horizontalHeader()->offset(), 0);
    EXPECT_EQ(grid()->visualItemRect(grid()->item(0, 0)).left(), 0) << "the cells scrolled back as well";
    EXPECT_EQ(editor->lineWidget()->x(), 0);
}
