/*
 * Checks what the grid editor hands on: the receiving cards of each port with their positions, the
 * area each port covers, and the saved XML. Tests assign cells by clicks or a preset button and
 * then call calcUnitBoxInfoList(), which groups the cells by sending card and port. Positions in a
 * group start at zero, while the X and Y offsets go into the port area. Screens placed earlier are
 * passed in beforehand, because numbering within a port continues after them. The look-up helpers
 * are tested on their own, without an editor.
 */
#include "StandardGridFixture.h"

#include "UnitBoxInfoLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

using namespace StandardGrid;

namespace {

// Holds just the number and start position, so a test can compare a whole group without spelling
// out its other fields.
struct Place {
    int num;
    int x;
    int y;
    bool operator==(const Place& other) const { return num == other.num && x == other.x && y == other.y; }
};

// GoogleTest finds this through the namespace of Place and prints a mismatch as "#1 (128, 0)"
// instead of raw bytes.
void PrintTo(const Place& place, std::ostream* out)
{
    *out << "#" << place.num << " (" << place.x << ", " << place.y << ")";
}

// Keeps the order of the group, so comparing the results also checks the order of the cards.
std::vector<Place> places(const RecvCardPosInoListInSend& group)
{
    std::vector<Place> out;
    for (const RecvCardPosInfo& card : group.recvCardList)
        out.push_back({card.num, card.startX, card.startY});
    return out;
}

// y falls as x grows, so the least x and the least y belong to different cards: x of 40, 7 and 90
// gives y of 60, 93 and 10.
RecvCardPosInfo cardAt(int num, int x)
{
    RecvCardPosInfo card;
    card.num = num;
    card.startX = x;
    card.startY = 100 - x;
    return card;
}

} // namespace

TEST(UnitBoxInfoListsTest, LookUpsFindTheFirstGroupAndTheLeastStarts)
{
    RecvCardPosInoListInSend a;
    a.sendNum = 1;
    a.portNum = 2;
    RecvCardPosInoListInSend b = a;
    b.recvCardList = {cardAt(0, 40), cardAt(1, 7), cardAt(2, 90)};
    // The three groups share card 1 and port 2, so the search has to stop at index 0. Swapping the
    // two numbers in the next look-up must find nothing.
    const QList<RecvCardPosInoListInSend> groups = {b, a, b};
    EXPECT_EQ(findUnitBoxInfoList(groups, 1, 2), 0);
    EXPECT_EQ(findUnitBoxInfoList(groups, 2, 1), -1);
    EXPECT_EQ(findUnitBoxInfoList({}, 0, 0), -1);
    EXPECT_EQ(getMinStartX(b.recvCardList), 7);
    EXPECT_EQ(getMinStartY(b.recvCardList), 10);
    // An empty list gives 0, which can't be told apart from a real start at 0.
    EXPECT_EQ(getMinStartX({}), 0);
    EXPECT_EQ(getMinStartY({}), 0);
}

TEST_F(SendingCardGrid, TwoBoxesOnOnePortGiveTheirPlacesAndThePortArea)
{
    findCardsThenEdit();
    setGrid(2, 1);
    click(0, 0);
    click(0, 1);
    // The offset shows up in the port area as (10, 0); the boxes themselves still start at 0 and
    // 128.
    ui().editX->setValue(10);
    editor->m_screenIndex = 2;
    const QList<RecvCardPosInoListInSend> groups = editor->calcUnitBoxInfoList();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.at(0).sendNum, 0);
    EXPECT_EQ(groups.at(0).portNum, 0);
    EXPECT_EQ(places(groups.at(0)), std::vector<Place>({{0, 0, 0}, {1, 128, 0}}));
    EXPECT_EQ(groups.at(0).recvCardList.at(1).screenNum, 2);
    EXPECT_EQ(groups.at(0).recvCardList.at(1).width, 128);

    SendCardPortShip area;
    area.sendNum = 0;
    area.portNum = 0;
    area.portPosMap.insert(0, QPoint(10, 0));
    // A QPoint serves as width and height here: two boxes of 128 side by side make 256 x 128.
    area.portSizeMap.insert(0, QPoint(256, 128));
    EXPECT_EQ(editor->getSendCardPortMapShipList(), QList<SendCardPortShip>({area})) << "card 3 has no boxes";
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SendingCardGrid, BlankCellsTakeRoomButAreNotOutput)
{
    findCardsThenEdit();
    blankBetweenTwo();
    const QList<RecvCardPosInoListInSend> groups = editor->calcUnitBoxInfoList();
    // The third cell starts at 2 * 128 = 256, after the blank one, yet it is card number 1.
    ASSERT_EQ(groups.size(), 1);
    // The blank cell keeps its number in the grid, the output numbers only cards.
    EXPECT_EQ(places(groups.at(0)), std::vector<Place>({{0, 0, 0}, {1, 256, 0}}));
}

TEST_F(SendingCardGrid, NumbersContinueAfterTheScreensBefore)
{
    findCardsThenEdit();
    RecvCardPosInoListInSend before;
    before.sendNum = 0;
    before.portNum = 0;
    // Numbers 0 to 5 are taken on port 0, so this grid's box gets 6, which the cell shows counted
    // from one as 7.
    for (int num = 0; num <= 5; ++num)
        before.recvCardList.append(cardAt(num, num * 64));
    RecvCardPosInoListInSend other = before;
    other.portNum = 1;
    editor->setPreUnitBoxInfoList({before, other});
    EXPECT_EQ(boardNumber(0, 0), 7) << "the single cell shows its number after the screens before";

    const QList<RecvCardPosInoListInSend> groups = editor->calcUnitBoxInfoList();
    ASSERT_EQ(groups.size(), 2);
    // The six earlier cards are left out of this group, and the box starts at 0 because positions
    // count from this grid's own corner.
    EXPECT_EQ(places(groups.at(0)), std::vector<Place>({{6, 0, 0}})) << "only this grid's boxes for the port";
    EXPECT_EQ(groups.at(1).recvCardList.size(), 6) << "other ports pass unchanged";
}

// With a count of 2 and boxes 128 wide, mode 0 moves each following column 126 on, giving 0, 126,
// 252, and mode 1 moves it 130, giving 0, 130, 260.
TEST_F(SendingCardGrid, InsertAndExtractShiftColumnsWithinThePort)
{
    findCardsThenEdit();
    setGrid(3, 1);
    ui().btn_Connect[0]->click();
    ui().checkBox_insertOrextract->click();
    EXPECT_TRUE(ui().widget_2->isVisibleTo(editor.get()));
    ui().spinBox_columnCount->setValue(2);
    const struct {
        int mode;
        std::vector<Place> places;
    } cases[] = {{0, {{0, 0, 0}, {1, 126, 0}, {2, 252, 0}}}, {1, {{0, 0, 0}, {1, 130, 0}, {2, 260, 0}}}};
    for (const auto& c : cases) {
        // The same grid is calculated again after the switch, so shifts must start from the plain
        // positions and not add up on the last result.
        ui().comboBox_insertColumn->setCurrentIndex(c.mode);
        const QList<RecvCardPosInoListInSend> groups = editor->calcUnitBoxInfoList();
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(places(groups.at(0)), c.places) << "mode " << c.mode;
        EXPECT_EQ(groups.at(0).recvCardList.at(2).insertColumn, c.mode);
        EXPECT_EQ(groups.at(0).recvCardList.at(2).insertColCount, 2);
    }
}

TEST_F(SendingCardGrid, AnAreaBeyondThePcScreenIsToldOncePerPort)
{
    findCardsThenEdit();
    setGrid(2, 1);
    click(0, 0);
    click(0, 1);
    // Two boxes of 500 make 1000, so an offset of 20 still fits the 1024 wide screen and 30 gives
    // 1030, which doesn't.
    ui().editWidth->setValue(500);
    ui().btnSizeAll->click();
    ui().editX->setValue(20); // 1020 of 1024
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ui().editX->setValue(30);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(dialogs.shown.at(0).title, "Zerur");
    EXPECT_EQ(dialogs.shown.at(0).text, "The display width exceeds the width of the PC screen," + QString(124, ' ')
                                            + "please change the x coordinates to the appropriate value!");
    EXPECT_EQ(ui().editX->value(), 30) << "the offset stays as entered";

    // The boxes are 128 high, so this puts their lower edge one pixel past the screen. The width
    // is still too large at this point, but must not be told again.
    ui().editY->setValue(kPcScreenHeight - 128 + 1);
    ASSERT_EQ(dialogs.shown.size(), 2) << "the Y offset checks the height only";
    EXPECT_TRUE(dialogs.shown.at(1).text.startsWith("The display height exceeds the height of the PC screen,"));
}

TEST_F(SendingCardGrid, SavedConnectionsLoadBackUnchanged)
{
    findCardsThenEdit();
    setGrid(3, 2);
    // This preset runs from the top right and back, so cell (1, 1) becomes number 5 and sits at
    // index 4 of the records.
    ui().btn_Connect[1]->click();
    ui().btnSend[1]->click();
    click(0, 0); // assigned: back to card 0
    click(1, 1);
    ui().checkBoxBlank->setChecked(true);
    ui().checkBox_insertOrextract->click();
    ui().comboBox_insertRow->setCurrentIndex(1);
    ui().spinBox_rowCount->setValue(3);
    ui().checkBoxLine->setChecked(true);
    editor->calcUnitBoxInfoList();
    const QString first = saved();

    // A new editor has none of the old state, so what it saves can come from the loaded text
    // alone.
    editor.reset();
    makeEditor();
    load(first);
    EXPECT_EQ(saved(), first);
    EXPECT_EQ(boardNumbers(), QVector<QVector<int>>({{3, 2, 1}, {4, 5, 6}}));
    EXPECT_TRUE(editor->unitBoxTableList().at(4).isBlank);
    EXPECT_FALSE(editor->lineWidget()->isVisibleTo(editor.get())) << "lines hidden";
}

TEST_F(SendingCardGrid, OlderAndOutOfRangeElementsLoadSafely)
{
    findCardsThenEdit();
    // Each arg() fills the lowest marker left: number, width, column, then the blank flag. The
    // spelling "wdith" is the element's real name and has to stay for the width to be read.
    const QString cell = "<UnitBoxTableInfo><num>%1</num><sendNum>3</sendNum><portNum>1</portNum>"
                         "<startX>0</startX><startY>0</startY><wdith>%2</wdith><height>64</height>"
                         "<tableX>%3</tableX><tableY>0</tableY>%4<extra>9</extra></UnitBoxTableInfo>";
    // The unknown element wraps an x of 5: skipping just its opening tag would let that x be taken
    // for the offset.
    load("<StandaedCSetting><columns>3</columns><rows>1</rows><unknown><x>5</x></unknown>"
         "<UnitBoxTableInfoList>" + cell.arg(0).arg(96).arg(0).arg("<isBlank>0</isBlank>") + "</UnitBoxTableInfoList>"
         "<UnitBoxTableInfoBlankList>" + cell.arg(1).arg(80).arg(1).arg("<isBlank>0</isBlank>")
         + "</UnitBoxTableInfoBlankList>"
         "<InsertOrExtract><InsertOrExtractEnable>1</InsertOrExtractEnable><InsertColumn>5</InsertColumn>"
         "<InsertColCount>-3</InsertColCount><InsertRow>1</InsertRow><InsertRowCount>x</InsertRowCount>"
         "</InsertOrExtract></StandaedCSetting>");
    ASSERT_EQ(editor->unitBoxTableList().size(), 2);
    EXPECT_EQ(editor->unitBoxTableList().at(0).width, 96);
    EXPECT_FALSE(editor->unitBoxTableList().at(0).isBlank);
    EXPECT_EQ(editor->unitBoxTableList().at(1).width, 80);
    EXPECT_TRUE(editor->unitBoxTableList().at(1).isBlank) << "the blank list's cells are blank whatever they say";
    EXPECT_EQ(ui().editX->value(), 0) << "unknown elements are skipped whole";
    // Choice 5 doesn't exist and a count of -3 is below the range, so both fall back to 0, while
    // the valid row choice beside them is kept.
    EXPECT_EQ(ui().comboBox_insertColumn->currentIndex(), 0);
    EXPECT_EQ(ui().spinBox_columnCount->value(), 0);
    EXPECT_EQ(ui().comboBox_insertRow->currentIndex(), 1);
    EXPECT_TRUE(ui().widget_2->isVisibleTo(editor.get()));
    EXPECT_EQ(grid()->columnCount(), 3);
    // Ports are stored from zero and shown from one, so the saved 1 reads as Port:2; the card
    // number 3 is shown as it is.
    EXPECT_TRUE(text(0, 0).contains("Sending#:3\nPort:2\nWidth:96\n"));
}
