/*
 * Drives the complex connection editor through its own dialogs and checks the table rows, the card
 * lists and port maps it computes, and the XML it reads and writes. A helper fills in and confirms
 * the add dialog for each row, and the computed groups are flattened into simple cards for
 * comparison. The table and the dialog count sending cards and ports from 1, while the computed
 * lists and the XML count them from 0.
 */
#include "ConnectionMapFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

using namespace ConnectionMap;
using namespace StandardGrid;

namespace {

// What is entered in the add dialog for one card. The port also counts from 1, and scan is the
// number as typed, which the computed lists replace with their own.
struct Row {
    int send; // as shown, from 1
    int port;
    int scan;
    int x;
    int y;
    int width;
    int height;
};

// A computed card cut down to the fields the tests compare. Width, height and screen number are
// left out, so a difference there does not fail a comparison.
struct Card {
    int send;
    int port;
    int num;
    int x;
    int y;
    bool operator==(const Card& other) const
    {
        return send == other.send && port == other.port && num == other.num && x == other.x && y == other.y;
    }
};

// GoogleTest finds this by argument-dependent look-up and prints cards with it when a comparison
// fails, so it has to stay in the namespace of Card.
void PrintTo(const Card& card, std::ostream* out)
{
    *out << "(" << card.send << ", " << card.port << ") #" << card.num << " at " << card.x << ", " << card.y;
}

// Sending card and port are taken from the group, not from the card's own fields, so the
// comparison shows which group a card was filed under.
std::vector<Card> cardsOf(const QList<RecvCardPosInoListInSend>& groups)
{
    std::vector<Card> cards;
    for (const RecvCardPosInoListInSend& group : groups)
        for (const RecvCardPosInfo& card : group.recvCardList)
            cards.push_back({group.sendNum, group.portNum, card.num, card.startX, card.startY});
    return cards;
}

// A port's cards as an earlier screen could have left them, numbered from 0 at 32-pixel steps:
// chain(3, 1, 2) has cards at x 0 and 32.
RecvCardPosInoListInSend chain(int send, int port, int cards)
{
    RecvCardPosInoListInSend group;
    group.sendNum = send;
    group.portNum = port;
    for (int num = 0; num < cards; ++num) {
        RecvCardPosInfo card;
        card.sendNum = send;
        card.portNum = port;
        card.num = num;
        card.startX = 32 * num;
        group.recvCardList.append(card);
    }
    return group;
}

// The complex editor on the hub the fixture started, rows added through its dialog.
class ComplexEditor {
public:
    ComplexEditor() { editor.resize(800, 400); }

    // A failed ASSERT_NE returns from this method only, which is why it must return void; the
    // calling test carries on.
    void add(const Row& row)
    {
        editor.form().btnAdd->click();
        const ComplexEditForm* form = editor.addForm();
        ASSERT_NE(form, nullptr);
        // When the two boxes are disabled, as in the raw Ethernet test, the row's sending card and
        // port are ignored. The box indexes count from 0, hence the - 1.
        if (form->comboxSend->isEnabled()) {
            form->comboxSend->setCurrentIndex(row.send - 1);
            form->comboxPort->setCurrentIndex(row.port - 1);
        }
        // The dialog opens with proposed values, so every field is overwritten to make the row
        // independent of the rows before it.
        form->spinBoxScan->setValue(row.scan);
        form->spinBoxX->setValue(row.x);
        form->spinBoxY->setValue(row.y);
        form->spinBoxWidth->setValue(row.width);
        form->spinBoxHeight->setValue(row.height);
        form->btnOK->click();
    }

    QTableWidget* table() const { return editor.form().tableWidget; }
    // The texts come in the order sending card, port, number, x, y, width, height, hidden columns
    // included. Every cell of the row must have an item.
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int column = 0; column < table()->columnCount(); ++column)
            texts << table()->item(row, column)->text();
        return texts;
    }

    QString saved() const
    {
        return xmlOf([&](QXmlStreamWriter* writer) { editor.saveToXml(writer); });
    }

    void load(const QString& xml)
    {
        readXml(xml, [&](QXmlStreamReader* reader) { editor.loadFromXml(reader); });
    }

    ComplexConnectSetting editor;
};

// Element order and spelling must match the editor's output exactly, because the tests compare
// whole strings. Sending card and port are the file's values, counted from 0.
QString unitBox(int num, int send, int port, int x, int y, int width, int height)
{
    return QString("<UnitBoxInfo><num>%1</num><sendNum>%2</sendNum><portNum>%3</portNum><startX>%4</startX>"
                   "<startY>%5</startY><width>%6</width><height>%7</height></UnitBoxInfo>")
        .arg(num)
        .arg(send)
        .arg(port)
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height);
}

} // namespace

TEST_F(SendingCardGrid, ComplexRowsAreNumberedAlongEachPortWhileTheFileKeepsTheEnteredNumbers)
{
    ComplexEditor complex;
    for (const Row& row : {Row{1, 1, 7, 0, 0, 64, 32}, Row{1, 1, 9, 64, 0, 64, 32}, Row{1, 2, 3, 0, 32, 64, 32}})
        complex.add(row);
    // Set before the lists are computed, because the cards take their screenNum from it.
    complex.editor.m_screenIndex = 2;

    const QList<RecvCardPosInoListInSend> groups = complex.editor.calcUnitBoxInfoList();
    // The typed 7 and 9 become 0 and 1 on the first port, and 3 becomes 0 on the second. That last
    // card was entered at y 32 but stands at 0, since positions are relative to the port's own
    // least start.
    EXPECT_EQ(cardsOf(groups), std::vector<Card>({{0, 0, 0, 0, 0}, {0, 0, 1, 64, 0}, {0, 1, 0, 0, 0}}));
    EXPECT_EQ(groups.at(0).recvCardList.at(1).screenNum, 2);
    EXPECT_EQ(complex.saved(), "<ComplexCSetting>" + unitBox(7, 0, 0, 0, 0, 64, 32) + unitBox(9, 0, 0, 64, 0, 64, 32)
                                   + unitBox(3, 0, 1, 0, 32, 64, 32) + "</ComplexCSetting>");
}

TEST_F(SendingCardGrid, ComplexRowsContinueThePortsOfTheScreensBeforeAndReplaceTheirCards)
{
    ComplexEditor complex;
    // The first port already has numbers 0 to 4, so the new rows go on at 5. No row uses sending
    // card 3, so its group must come through unchanged.
    complex.editor.setPreUnitBoxInfoList({chain(0, 0, 5), chain(3, 1, 2)});
    complex.add({1, 1, 20, 0, 0, 64, 32});
    complex.add({1, 1, 21, 64, 0, 64, 32});

    const QList<RecvCardPosInoListInSend> groups = complex.editor.calcUnitBoxInfoList();
    // The first group keeps its place in the list but holds just the two new cards; the five from
    // before are gone.
    EXPECT_EQ(cardsOf(groups),
              std::vector<Card>({{0, 0, 5, 0, 0}, {0, 0, 6, 64, 0}, {3, 1, 0, 0, 0}, {3, 1, 1, 32, 0}}));
}

TEST_F(SendingCardGrid, ComplexPortMapsCoverTheCardsOfEachFoundSendingCard)
{
    // Port maps are made only for sending cards that have been found, so the search has to come
    // before the lists are computed.
    findCards();
    ComplexEditor complex;
    complex.add({1, 1, 0, 100, 50, 64, 32});
    complex.add({1, 1, 1, 164, 50, 64, 32});
    complex.add({2, 1, 0, 0, 0, 64, 32}); // sending card 1 was not found: no port map

    const QList<RecvCardPosInoListInSend> groups = complex.editor.calcUnitBoxInfoList();
    EXPECT_EQ(cardsOf(groups), std::vector<Card>({{0, 0, 0, 0, 0}, {0, 0, 1, 64, 0}, {1, 0, 0, 0, 0}}));
    SendCardPortShip area;
    // The origin is the least start of the two cards. In x they reach from 100 to 164 + 64 = 228,
    // which makes the width 128, and in y from 50 to 82, which makes the height 32. The cards
    // themselves are already relative to that origin.
    area.portPosMap.insert(0, QPoint(100, 50));
    area.portSizeMap.insert(0, QPoint(128, 32));
    const QList<SendCardPortShip> expected = {area};
    EXPECT_EQ(complex.editor.getSendCardPortMapShipList(), expected);

    // A manager without a sending-card list leaves the port maps of the last compute.
    CentralHub::instance()->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    // The new row would give a 32 x 32 area at (0, 0), so finding the old map below shows that it
    // was not computed again.
    complex.editor.slotClearUnitBox();
    complex.add({1, 1, 0, 0, 0, 32, 32});
    complex.editor.calcUnitBoxInfoList();
    EXPECT_EQ(complex.editor.getSendCardPortMapShipList(), expected);
}

TEST_F(SendingCardGrid, TheAddDialogProposesTheNextCardAndSkipsDuplicates)
{
    ComplexEditor complex;
    // Three cards take the numbers 0 to 2, which makes 3 the first proposal.
    complex.editor.setPreUnitBoxInfoList({chain(0, 0, 3)});
    complex.editor.form().btnAdd->click();
    const ComplexEditForm* form = complex.editor.addForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(complex.editor.unitBoxDialog()->isVisible());
    EXPECT_EQ(form->btnOK->text(), "Add");
    EXPECT_EQ(form->spinBoxScan->value(), 3) << "after the previous screens' last card on sending card 1, port 1";
    EXPECT_EQ(form->spinBoxWidth->value(), 128);

    form->spinBoxScan->setValue(2); // a previous screen's card
    form->btnOK->click();
    EXPECT_EQ(complex.table()->rowCount(), 0);
    // 4 leaves a gap after 2 and is still accepted: numbers need not follow on, they only must not
    // repeat.
    form->spinBoxScan->setValue(4);
    form->spinBoxX->setValue(10);
    form->btnOK->click();
    EXPECT_EQ(form->spinBoxScan->value(), 5) << "the dialog stays open for the next card";
    // Goes back from the proposed 5 to the number just added, so the click meets a duplicate in
    // the table itself and not in the previous screens.
    form->spinBoxScan->setValue(4);
    form->btnOK->click();
    EXPECT_EQ(complex.table()->rowCount(), 1) << "a row with the same card is not added";
    EXPECT_EQ(complex.rowTexts(0), QStringList({"1", "1", "4", "10", "0", "128", "128"}));
    EXPECT_FALSE(complex.table()->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(complex.table()->item(0, 1)->flags() & Qt::ItemIsEditable);

    // With rows, the last row is the proposal.
    complex.editor.form().btnAdd->click();
    // The number moves on from 4 to 5 but x stays at 10: the position is copied from the last row
    // and not advanced by its width.
    EXPECT_EQ(complex.editor.addForm()->spinBoxScan->value(), 5);
    EXPECT_EQ(complex.editor.addForm()->spinBoxX->value(), 10);
    complex.editor.addForm()->btnCancel->click();
    EXPECT_FALSE(complex.editor.unitBoxDialog()->isVisible());
}

TEST_F(SendingCardGrid, EditChangesOnlyTheRectangleOfTheCurrentRow)
{
    ComplexEditor complex;
    complex.add({2, 2, 6, 0, 0, 64, 32});
    // Editing works on the current row, so one has to be set before the button is clicked.
    complex.table()->setCurrentCell(0, 2);
    // Queued before the click, because the edit dialog runs its own event loop and the click
    // returns only once the dialog has closed. The timer fires inside that loop, while the locals
    // captured by reference still exist.
    QTimer::singleShot(0, [&] {
        const ComplexEditForm* form = complex.editor.editForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->btnOK->text(), "Edit");
        EXPECT_FALSE(form->spinBoxScan->isEnabled());
        EXPECT_EQ(form->comboxSend->currentText(), "2");
        form->spinBoxX->setValue(7);
        form->spinBoxHeight->setValue(16);
        form->btnOK->click();
    });
    complex.editor.form().btnEdit->click();
    EXPECT_EQ(complex.rowTexts(0), QStringList({"2", "2", "6", "7", "0", "64", "16"}));
}

TEST_F(SendingCardGrid, DeleteRemovesTheLastRowWhateverIsSelected)
{
    ComplexEditor complex;
    for (int scan : {0, 1, 2})
        complex.add({1, 1, scan, 0, 0, 32, 32});
    // Selects the first row to show that the selection does not matter: number 2, the last one, is
    // deleted.
    complex.table()->selectRow(0);
    complex.editor.form().btnDelate->click();
    ASSERT_EQ(complex.table()->rowCount(), 2);
    EXPECT_EQ(complex.rowTexts(0).at(2), "0");
    EXPECT_EQ(complex.rowTexts(1).at(2), "1");
    complex.editor.form().btnClear->click();
    EXPECT_EQ(complex.table()->rowCount(), 0);
    // Deleting from an empty table must do nothing.
    complex.editor.form().btnDelate->click();
    EXPECT_EQ(complex.table()->rowCount(), 0);
}

TEST_F(SendingCardGrid, ASendingCardsNewAddressRenumbersItsRows)
{
    ComplexEditor complex;
    complex.add({1, 1, 0, 0, 0, 32, 32});
    complex.add({2, 1, 0, 0, 0, 32, 32});
    // Addresses count from 0 here, so changing 0 to 3 turns the shown 1 into 4. The row of the
    // other sending card stays as it is.
    complex.editor.changeSendNum(0, 3);
    EXPECT_EQ(complex.rowTexts(0).at(0), "4");
    EXPECT_EQ(complex.rowTexts(1).at(0), "2");
}

TEST_F(SendingCardGrid, TheFileHoldsTheTableAsItStandsAndReadsOldSpellings)
{
    ComplexEditor complex;
    complex.add({1, 1, 0, 0, 0, 32, 32});
    // Computed before the second row and the cell edit below, so a file written from this result
    // would lack both.
    complex.editor.calcUnitBoxInfoList();
    complex.add({1, 2, 8, 32, 0, 32, 32}); // after the last apply
    complex.table()->item(0, 3)->setText("5");
    EXPECT_EQ(complex.saved(), "<ComplexCSetting>" + unitBox(0, 0, 0, 5, 0, 32, 32) + unitBox(8, 0, 1, 32, 0, 32, 32)
                                   + "</ComplexCSetting>");

    // The UnitBoxInfo inside the unknown element is skipped, "wdith" is read as the width, the
    // unreadable height becomes 0 and the unknown colour is ignored. The missing port stays 0 and
    // is shown as 1. The two rows from before are replaced, which leaves one.
    complex.load("<ComplexCSetting><Other><UnitBoxInfo/></Other><UnitBoxInfo><sendNum>2</sendNum><wdith>64</wdith>"
                 "<height>x</height><colour>3</colour></UnitBoxInfo></ComplexCSetting>");
    ASSERT_EQ(complex.table()->rowCount(), 1);
    EXPECT_EQ(complex.rowTexts(0), QStringList({"3", "1", "0", "0", "0", "64", "0"}));
}

TEST_F(RawEthernetGrid, ARawEthernetComplexListHidesSendingCardAndPort)
{
    ComplexEditor complex;
    EXPECT_TRUE(complex.table()->isColumnHidden(0));
    EXPECT_TRUE(complex.table()->isColumnHidden(1));
    EXPECT_FALSE(complex.table()->isColumnHidden(2));
    // Sending card 5 and port 2 never reach the dialog, because both boxes are disabled; the row
    // gets 1 and 1.
    complex.add({5, 2, 0, 0, 0, 32, 32});
    const ComplexEditForm* form = complex.editor.addForm();
    EXPECT_FALSE(form->comboxSend->isEnabled());
    EXPECT_FALSE(form->comboxPort->isEnabled());
    EXPECT_EQ(complex.rowTexts(0).mid(0, 2), QStringList({"1", "1"}));
}
