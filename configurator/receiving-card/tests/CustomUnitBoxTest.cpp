/*
 * Drives the custom unit box dialog, in which the operator traces the order of points on a grid.
 * The CustomUnitBoxGrid tests need only the dialog and work it through its widgets. The
 * CustomUnitBoxOnCard tests press OK against a simulated sending card and follow the result to
 * three places: the caller's record, the row table frame the card receives and the scan count kept
 * by the deck. Points are 1-based (column, row) pairs, while the grid model counts rows and
 * columns from 0. Without socat the card tests are skipped.
 */
#include "CustomUnitBox.h"

#include "CardOnPtyFixture.h"
#include "ModalAnswer.h"
#include "RowPythonTable.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the operator does on the grid.
struct Step {
    enum Kind { Click, Back, Reset, Rows, Columns, ArrowWithoutCurrent, ArrowAt } kind;
    // For Rows and Columns these are new grid sizes, and only the matching one is read:
    // {Step::Columns, 0, 2} sets two columns. For Click and ArrowAt they are a 0-based cell; the
    // other kinds ignore them.
    int row = 0;
    int column = 0;
};

// Row first and 0-based, the opposite of the expected points: click(0, 2) marks the point (3, 1).
Step click(int row, int column) { return {Step::Click, row, column}; }

// Goes through the real widgets, so the dialog's own signal and event handling is tested along
// with the marking.
void perform(CustomUnitBox& dialog, const Step& step)
{
    const Ui::CustomUnitBox& form = dialog.form();
    QTableView* table = form.tableView;
    switch (step.kind) {
    case Step::Click:
        // An item view receives its mouse events on the viewport, and visualRect() is in viewport
        // coordinates, so the click must go there and not to the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(dialog.gridModel()->index(step.row, step.column)).center());
        break;
    case Step::Back:
        form.btnBack->click();
        break;
    case Step::Reset:
        form.btnReset->click();
        break;
    case Step::Rows:
        form.spinBoxRow->setValue(step.row);
        break;
    case Step::Columns:
        form.spinBoxColumn->setValue(step.column);
        break;
    case Step::ArrowAt:
        // Only the key release is sent. A press would make the view move its current cell, whereas
        // here the mark must land on the cell just set: row 2, column 1 becomes the point (2, 3).
        table->setCurrentIndex(dialog.gridModel()->index(step.row, step.column));
        QTest::keyRelease(table, Qt::Key_Down);
        break;
    case Step::ArrowWithoutCurrent:
        // An invalid index leaves the table without a current cell; the dialog then marks (1, 1).
        table->setCurrentIndex(QModelIndex());
        QTest::keyRelease(table, Qt::Key_Left);
        break;
    }
}

// Every cell of the grid empty but the traced ones, which show their step numbers.
void expectGridShows(const CustomUnitBox& dialog, const QList<QPoint>& traced)
{
    const QStandardItemModel* grid = dialog.gridModel();
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            // QPoint takes the column first, and both parts are 1-based: row 1, column 2 is looked
            // up as (3, 2). indexOf() gives -1 for a cell that is not traced, otherwise a position
            // from 0, hence the + 1 in the shown number.
            const int step = traced.indexOf(QPoint(column + 1, row + 1));
            EXPECT_EQ(grid->item(row, column)->text(), step < 0 ? QString() : QString::number(step + 1))
                << row << "," << column;
        }
    }
}

TEST(CustomUnitBoxGrid, MarksCellsInTracingOrder)
{
    struct Case {
        const char* name;
        int rows;
        int columns;
        QList<Step> steps;
        QList<QPoint> traced; // 1-based (column, row)
    };
    // In the column change case, for example, click(0, 0) marks (1, 1), the change to two columns
    // drops it, and click(1, 1) then marks (2, 2) as step 1 of a new trace.
    const Case cases[] = {
        {"four clicks fill 2 x 2, the fifth is ignored", 2, 2,
         {click(0, 0), click(1, 1), click(0, 1), click(1, 0), click(1, 1)},
         {{1, 1}, {2, 2}, {2, 1}, {1, 2}}},
        {"a marked cell clicked again changes nothing", 3, 3,
         {click(1, 1), click(0, 2), click(1, 1), click(2, 0)},
         {{2, 2}, {3, 1}, {1, 3}}},
        {"back on an empty grid", 2, 3, {{Step::Back}, {Step::Back}, click(1, 2)}, {{3, 2}}},
        {"back undoes the last mark only", 2, 3, {click(0, 0), click(0, 1), {Step::Back}, click(1, 2)},
         {{1, 1}, {3, 2}}},
        {"reset clears everything", 2, 3, {click(0, 0), click(0, 1), {Step::Reset}, click(1, 0)}, {{1, 2}}},
        {"a row change clears the marks", 2, 3, {click(0, 0), click(1, 1), {Step::Rows, 3}}, {}},
        {"a column change clears the marks", 2, 3, {click(0, 0), {Step::Columns, 0, 2}, click(1, 1)}, {{2, 2}}},
        {"an arrow without a current cell marks the first", 3, 3, {click(2, 2), {Step::ArrowWithoutCurrent}},
         {{3, 3}, {1, 1}}},
        {"an arrow marks the current cell", 3, 3, {{Step::ArrowAt, 2, 1}}, {{2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dialog per case, so that no marks or sizes carry over.
        CustomUnitBox dialog;
        dialog.form().spinBoxRow->setValue(c.rows);
        dialog.form().spinBoxColumn->setValue(c.columns);
        dialog.form().checkBox->click(); // the grid takes clicks only while the box is ticked
        dialog.show();
        // Clicks are aimed at cell rectangles, so the window has to be up and laid out before the
        // first step.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, hangDeadlineMs()));
        for (const Step& step : c.steps)
            perform(dialog, step);
        EXPECT_EQ(dialog.points(), c.traced);
        expectGridShows(dialog, c.traced);
    }
}

TEST(CustomUnitBoxGrid, ShowsARecordMarkingOnlyItsPointsInsideTheGrid)
{
    CustomUnitBox dialog;
    EXPECT_EQ(dialog.windowTitle(), "Custom unitBox");
    EXPECT_EQ(dialog.size(), QSize(835, 674));
    EXPECT_EQ(dialog.form().spinBoxRow->value(), 64);
    EXPECT_EQ(dialog.gridModel()->rowCount(), 64);
    EXPECT_FALSE(dialog.form().widget->isEnabled());
    // The list must be filled before the record is loaded, because the record names its scan mode
    // by index: 2 selects "1/3".
    for (const char* mode : {"1/1", "1/2", "1/3"})
        dialog.addScanMode(mode);

    // The grid has 2 rows and 3 columns. (4, 1) lies right of it, (1, 3) below it and (0, 1) left
    // of the first column, so three of the six points remain, renumbered 1 to 3 without gaps.
    CustomUnitBoxRecord record{true, 2, 3, 2, {{1, 1}, {4, 1}, {3, 2}, {1, 3}, {0, 1}, {2, 2}}};
    dialog.setCustomUnitBox(&record);
    EXPECT_EQ(dialog.points(), QList<QPoint>({{1, 1}, {3, 2}, {2, 2}}));
    expectGridShows(dialog, dialog.points());
    EXPECT_EQ(dialog.gridModel()->columnCount(), 3);
    EXPECT_EQ(dialog.form().comboBoxScanMode->currentText(), "1/3");
    EXPECT_TRUE(dialog.form().checkBox->isChecked());
    EXPECT_TRUE(dialog.form().widget->isEnabled());
    // Sections count from 0 but their labels from 1.
    EXPECT_EQ(dialog.gridModel()->headerData(1, Qt::Horizontal).toString(), "2");
    EXPECT_FALSE(dialog.gridModel()->item(0, 0)->isEditable());
    EXPECT_EQ(record.pointList.size(), 6) << "nothing is written before OK";

    dialog.form().checkBox->click();
    EXPECT_FALSE(dialog.form().widget->isEnabled());
}

TEST(CustomUnitBoxGrid, CellsStayThirtyPixelsSquareAsTheGridChanges)
{
    CustomUnitBox dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, hangDeadlineMs()));
    const QTableView* table = dialog.form().tableView;
    // Width is the number of columns, height the number of rows. The second and third sizes grow
    // one direction while shrinking the other, so cells added after the start are measured too.
    for (const QSize& grid : {QSize(64, 64), QSize(200, 2), QSize(3, 256)}) {
        dialog.form().spinBoxColumn->setValue(grid.width());
        dialog.form().spinBoxRow->setValue(grid.height());
        // ASSERT stops at the first wrong cell instead of reporting hundreds.
        for (int column = 0; column < grid.width(); ++column)
            ASSERT_EQ(table->columnWidth(column), 30) << grid.width() << " columns, column " << column;
        for (int row = 0; row < grid.height(); ++row)
            ASSERT_EQ(table->rowHeight(row), 30) << grid.height() << " rows, row " << row;
        // The bottom right cell is the last to be created when the grid grows, so it shows that
        // added cells get the same alignment and read-only flag.
        const QStandardItem* last = dialog.gridModel()->item(grid.height() - 1, grid.width() - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->textAlignment(), Qt::AlignCenter);
        EXPECT_FALSE(last->isEditable());
    }
}

TEST(CustomUnitBoxGrid, CancelAsksAndOnlyYesCloses)
{
    dialogs::RecordingDialogs boxes;
    CustomUnitBox dialog;
    dialog.setDialogs(boxes);
    boxes.choiceAnswers << 1 << -1 << 0; // No, closed, Yes
    bool openAfterNo = false;
    // Set up before exec(), which does not return until the dialog closes. The flag is read after
    // two of the three answers, so it covers both "No" and a box closed without a choice.
    answerNextModal<CustomUnitBox>([&openAfterNo](CustomUnitBox* shown) {
        shown->form().btnCancel->click();
        shown->form().btnCancel->click();
        openAfterNo = shown->isVisible();
        shown->form().btnCancel->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterNo);
    ASSERT_EQ(boxes.shown.size(), 3);
    EXPECT_EQ(boxes.shown[0].title, "Zerur");
    EXPECT_EQ(boxes.shown[0].text, "Do you want to cancel the setting ?");
    EXPECT_EQ(boxes.shown[0].buttons, QStringList({"Yes", "No"}));
    EXPECT_EQ(boxes.shown[0].defaultButton, 1);
}

constexpr uchar kRowTableCommand = 0xAA;
// Two bytes for each 16-bit table entry, so 512 entries.
constexpr int kTableBytes = 1024;

// The dialog on the hub's sending-card manager, with a simulated card over a pty pair.
class CustomUnitBoxOnCard : public CardOnPtyFixture {
protected:
    void SetUp() override
    {
        CardOnPtyFixture::SetUp();
        // A skip or a failed ASSERT in the base SetUp() returns from that function only, so it
        // must be asked for here before building a dialog on a hub that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        dialog = std::make_unique<CustomUnitBox>();
        dialog->setDialogs(boxes);
        // Enough entries for the highest index chosen below, 32.
        for (int mode = 0; mode < 40; ++mode)
            dialog->addScanMode(QStringLiteral("mode %1").arg(mode));
    }

    void TearDown() override
    {
        // The dialog goes before the base class destroys the hub it works on.
        dialog.reset();
        CardOnPtyFixture::TearDown();
    }

    // Traces on a grid of rows x columns with the box ticked or not and presses OK inside the running dialog.
    int traceAndComplete(bool enabled, int scanMode, const QList<QPoint>& trace)
    {
        // Binds the dialog to the record that OK writes to. It also loads the record's content, so
        // the settings below must follow it.
        dialog->setCustomUnitBox(&record);
        // A click toggles, and the starting state comes from the record, which an earlier round
        // may have left ticked.
        if (dialog->form().checkBox->isChecked() != enabled)
            dialog->form().checkBox->click();
        // Changing the size clears the marks, so both sizes are set before tracing.
        dialog->form().spinBoxRow->setValue(4);
        dialog->form().spinBoxColumn->setValue(8);
        dialog->form().comboBoxScanMode->setCurrentIndex(scanMode);
        for (const QPoint& point : trace)
            dialog->markCell(point.x(), point.y());
        answerNextModal<CustomUnitBox>([](CustomUnitBox* shown) { shown->form().btnOK->click(); });
        return dialog->exec();
    }

    // Hands out frames one at a time in order of arrival. The counter moves on to all frames seen
    // so far, so a surplus frame shows up in rowTables. After a timeout value() gives an empty
    // array, which fails the callers' checks instead of reading past the end.
    QByteArray nextRowTableFrame()
    {
        const int seen = rowTables;
        const QList<QByteArray> frames = framesWith(kRowTableCommand, seen + 1);
        rowTables = frames.size();
        return frames.value(seen);
    }

    // Builds the expected payload with the table function itself, low byte first: an entry 0x0102
    // becomes 02 01.
    static QByteArray tableBytes(const QList<QPoint>& trace)
    {
        RowPythonTable::Table table{};
        RowPythonTable::getRowPythonTableByPointList(table, trace);
        QByteArray bytes;
        for (uint16_t entry : table)
            bytes.append(char(entry & 0xFF)).append(char(entry >> 8));
        return bytes;
    }

    // Row table frames already counted; also the index of the next one to hand out.
    int rowTables = 0;
    std::unique_ptr<CustomUnitBox> dialog;
    CustomUnitBoxRecord record;
};

// Two rows of four points, all inside the 4 x 8 grid, so none is dropped.
const QList<QPoint> kTrace = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};

TEST_F(CustomUnitBoxOnCard, OkWithTheBoxTickedStoresTheTraceAndSendsItsTable)
{
    EXPECT_EQ(traceAndComplete(true, 3, kTrace), QDialog::Accepted);
    EXPECT_TRUE(record.enableCustomUnitBox);
    EXPECT_EQ(record.scanModeIndex, 3);
    EXPECT_EQ(record.row, 4);
    EXPECT_EQ(record.column, 8);
    EXPECT_EQ(record.pointList, kTrace);

    const QByteArray frame = nextRowTableFrame();
    // 9 bytes before the payload, 2 leading bytes, 1024 of table and 2 at the end: 1037 in all.
    ASSERT_EQ(frame.size(), kPayload + 2 + kTableBytes + 2);
    EXPECT_EQ(frame.mid(kPayload, 2), QByteArray::fromHex("0201"));
    EXPECT_EQ(frame.mid(kPayload + 2, kTableBytes), tableBytes(kTrace));
    EXPECT_EQ(deck->customScanPoint().scanCount, 4) << "scan mode 3 is four lines";
}

TEST_F(CustomUnitBoxOnCard, OkWithTheBoxUntickedStoresTheTraceButSendsNoTable)
{
    EXPECT_EQ(traceAndComplete(false, 7, kTrace), QDialog::Accepted);
    EXPECT_FALSE(record.enableCustomUnitBox);
    EXPECT_EQ(record.pointList, kTrace);

    // A frame does go out in this case; it differs in its two leading bytes and carries a table of
    // zeros instead of the trace.
    const QByteArray frame = nextRowTableFrame();
    ASSERT_EQ(frame.size(), kPayload + 2 + kTableBytes + 2);
    EXPECT_EQ(frame.mid(kPayload, 2), QByteArray::fromHex("0300"));
    EXPECT_EQ(frame.mid(kPayload + 2, kTableBytes), QByteArray(kTableBytes, 0));
}

TEST_F(CustomUnitBoxOnCard, OkWithoutATraceAcceptsAndTouchesNothing)
{
    record = {true, 16, 16, 9, {{1, 1}}};
    dialog->setCustomUnitBox(&record);
    // Empties the trace while the box stays ticked, so OK has nothing to store and the record must
    // keep its old point and size.
    dialog->form().btnReset->click();
    answerNextModal<CustomUnitBox>([](CustomUnitBox* shown) { shown->form().btnOK->click(); });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_EQ(record.pointList, QList<QPoint>({{1, 1}}));
    EXPECT_EQ(record.row, 16);

    // A send of the test's own is the first row table the card gets.
    deck->SetRowPythonTable(nullptr, 8, 1);
    // Absence is shown by order: a table sent by OK would have arrived ahead of this one, and with
    // the box ticked it would begin with 0201.
    EXPECT_EQ(nextRowTableFrame().mid(kPayload, 2), QByteArray::fromHex("0300"));
    EXPECT_EQ(rowTables, 1);
}

TEST_F(CustomUnitBoxOnCard, ScanModesBecomeScanCounts)
{
    // Index and count follow no single formula: 2 gives 3, but 6 to 8 double from 8 to 32, 9 falls
    // back to 7, and 16 and 17 step from 15 to 17, as index 7 already stands for 16. The record
    // keeps the index, the deck the count.
    const QList<QPair<int, int>> modeToCount = {{0, 0}, {2, 3}, {6, 8}, {7, 16}, {8, 32}, {9, 7},
                                                {10, 9}, {16, 15}, {17, 17}, {31, 31}, {32, 8}};
    for (const auto& pair : modeToCount) {
        EXPECT_EQ(traceAndComplete(true, pair.first, kTrace), QDialog::Accepted);
        EXPECT_EQ(record.scanModeIndex, pair.first);
        EXPECT_EQ(deck->customScanPoint().scanCount, pair.second) << "scan mode " << pair.first;
    }
}

} // namespace
