/*
 * Runs the real TableFile on the fixture's editor and checks the file's bytes, the JSON inside
 * them and the table that a load gives back. Cells go from fill() through write() into a temporary
 * folder, from where they are decoded for inspection or loaded again; loadJson() takes the other
 * way and loads hand-made content. The fixture's own editor still has recording file steps, so
 * these tests call TableFile directly, and only the test about failed loads builds an editor on
 * the real steps. File choosers take their answers from a queue filled beforehand, and an empty
 * queue means a cancel.
 */
#include "TableEditFixture.h"
#include "TableFile.h"
#include "TableFileReader.h"
#include "TableFileSteps.h"
#include "TableFileText.h"
#include "archive/DataFolder.h"

#include <QCheckBox>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the file does
// not open, the test is marked as failed and goes on with empty bytes.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Column or row records without members.
QJsonArray emptyObjects(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{});
    return list;
}

// Replaces any earlier content. The file is closed when the function returns, so the bytes can be
// read back at once. A failed ASSERT leaves only this function, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class TableFileTest : public TableEditTest {
protected:
    // The base creates the editor and must run first. Emptying it then removes the default 8 x 8
    // cells, whose fonts and colours would otherwise end up in the files these tests compare.
    void SetUp() override
    {
        TableEditTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        emptyTable(*editor);
    }
    QString path(const char* name) const { return temp.filePath(QLatin1String(name)); }
    // A rows x columns table of unformatted cells holding "r,c", without head items.
    void fill(int rows, int columns, const QString& prefix = QString())
    {
        table()->setRowCount(rows);
        table()->setColumnCount(columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                table()->setItem(r, c, new QTableWidgetItem(prefix + QStringLiteral("%1,%2").arg(r).arg(c)));
    }
    // Writes the table and returns the JSON decoded from the file, which stays in the folder under
    // that name for a later load. If decoding fails, the caller gets an empty object, so its
    // lookups find nothing but do not crash.
    QJsonObject written(const char* name)
    {
        EXPECT_TRUE(file.write(*editor, path(name)));
        const std::optional<QJsonObject> json = decodeTableText(readBytes(path(name)));
        EXPECT_TRUE(json.has_value());
        return json.value_or(QJsonObject());
    }
    // Drops the result of the load, so callers judge by the table.
    void loadJson(const QJsonObject& json)
    {
        writeBytes(path("in.kvtbs"), encodeTableText(json));
        file.load(*editor, path("in.kvtbs"));
    }

    QTemporaryDir temp;
    // Shares the fixture's dialogs, so choosers and warnings raised by TableFile show up in
    // dialogs.shown.
    TableFile file{dialogs};
};

// The cells have no brushes and no alignment of their own, so the values in the file are the
// writer's defaults: black on white, centred (132 is Qt's AlignCenter). The load then sets them on
// the items explicitly.
TEST_F(TableFileTest, UnformattedCellsAreWrittenWhiteAndCentredAndReadBackSo)
{
    fill(3, 2);
    const QJsonArray cells = written("t.kvtbs").value(QStringLiteral("tableItem")).toArray();
    ASSERT_EQ(cells.size(), 6);
    for (const QJsonValue& cell : cells) {
        EXPECT_EQ(cell[QStringLiteral("fontColor")].toString(), QStringLiteral("#000000"));
        EXPECT_EQ(cell[QStringLiteral("backColor")].toString(), QStringLiteral("#ffffff"));
        EXPECT_EQ(cell[QStringLiteral("textAlig")].toInt(), 132);
    }
    // X holds the row and Y the column: the last of the 3 x 2 cells is row 2, column 1.
    EXPECT_EQ(cells[5][QStringLiteral("X")].toInt(), 2);
    EXPECT_EQ(cells[5][QStringLiteral("Y")].toInt(), 1);

    ASSERT_TRUE(file.load(*editor, path("t.kvtbs")));
    ASSERT_EQ(table()->rowCount(), 3);
    ASSERT_EQ(table()->columnCount(), 2);
    const QTableWidgetItem* cell = table()->item(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), QStringLiteral("2,1"));
    EXPECT_EQ(cell->background().color(), QColor(Qt::white));
    EXPECT_EQ(cell->textAlignment(), 132);
}

// Pins the layout of a QString written by QDataStream: a 32-bit big-endian byte count, then UTF-16
// text in big-endian order.
TEST_F(TableFileTest, FileIsOneLengthPrefixedUtf16Text)
{
    fill(1, 1);
    written("t.kvtbs");
    const QByteArray bytes = readBytes(path("t.kvtbs"));
    ASSERT_GT(bytes.size(), 4);
    const quint32 count = qFromBigEndian<quint32>(bytes.constData());
    // The count is in bytes, not characters, and leaves out its own four.
    EXPECT_EQ(count, quint32(bytes.size() - 4));
    QByteArray start;
    // Each ASCII character takes two bytes with the zero first, so "{" becomes 00 7B.
    for (const char c : QByteArray("{\"HeaderRowNum\""))
        start.append('\0').append(c);
    EXPECT_TRUE(bytes.mid(4).startsWith(start));
}

// A merged area gives one record for its top left cell and none for the cells it covers. A column
// without a head item is written under its index, so after the load column 0 has a real item with
// the text "0".
TEST_F(TableFileTest, MergeIsOneSpanAndMissingHeadIsItsIndex)
{
    fill(3, 3);
    table()->setSpan(1, 1, 2, 2);
    table()->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Name")));
    const QJsonObject json = written("t.kvtbs");
    const QJsonArray spans = json.value(QStringLiteral("spanItem")).toArray();
    ASSERT_EQ(spans.size(), 1);
    EXPECT_EQ(spans[0].toObject(), (QJsonObject{{QStringLiteral("column"), 1},
                                                {QStringLiteral("columnCount"), 2},
                                                {QStringLiteral("row"), 1},
                                                {QStringLiteral("rowCount"), 2}}));
    const QJsonArray heads = json.value(QStringLiteral("tableHHeard")).toArray();
    EXPECT_EQ(heads[0][QStringLiteral("headName")].toString(), QStringLiteral("0"));
    EXPECT_EQ(heads[1][QStringLiteral("headName")].toString(), QStringLiteral("Name"));
    ASSERT_EQ(file.spans().size(), 1);

    ASSERT_TRUE(file.load(*editor, path("t.kvtbs")));
    EXPECT_EQ(table()->rowSpan(1, 1), 2);
    EXPECT_EQ(table()->columnSpan(1, 1), 2);
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), QStringLiteral("0"));
}

// Comparing two written files covers the whole format at once: a value that the load drops or
// alters comes out differently the second time. For that the cell, the sizes and the name must
// differ from the defaults.
TEST_F(TableFileTest, WriteReadWriteGivesTheSameBytes)
{
    fill(2, 3, QStringLiteral("表格 "));
    QTableWidgetItem* cell = table()->item(0, 2);
    cell->setForeground(QBrush(QColor(QStringLiteral("#12ab34"))));
    cell->setBackground(QBrush(QColor(QStringLiteral("#fe0000"))));
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font(QStringLiteral("DejaVu Sans"), 17);
    font.setBold(true);
    cell->setFont(font);
    table()->setRowHeight(1, 44);
    table()->setColumnWidth(2, 91);
    // The name goes into both the box and the editor, so the result does not depend on which of
    // the two the writer reads.
    editor->form().editTableName->setText(QStringLiteral("名单"));
    editor->setTableName(QStringLiteral("名单"));
    written("a.kvtbs");
    ASSERT_TRUE(file.load(*editor, path("a.kvtbs")));
    written("b.kvtbs");
    EXPECT_EQ(readBytes(path("a.kvtbs")), readBytes(path("b.kvtbs")));
}

// The width and height boxes go down to 5: every size from there up stays, on screen
// and through the file.
TEST_F(TableFileTest, SmallColumnWidthsAndRowHeightsAreKept)
{
    // Qt's header views have a minimum section size and enlarge anything below it, so 5 survives
    // only if the table lowers that minimum.
    const int widths[] = {5, 20, 36};
    const int heights[] = {5, 10, 25};
    QJsonArray columns, rows;
    for (int width : widths)
        columns.append(QJsonObject{{QStringLiteral("width"), width}});
    for (int height : heights)
        rows.append(QJsonObject{{QStringLiteral("height"), height}});
    // The sizes alone make the table: three column records and three row records give 3 x 3
    // without a single cell record.
    loadJson({{QStringLiteral("tableHHeard"), columns}, {QStringLiteral("tableVHeard"), rows}});
    ASSERT_EQ(table()->columnCount(), 3);
    ASSERT_EQ(table()->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table()->columnWidth(i), widths[i]) << i;
        EXPECT_EQ(table()->rowHeight(i), heights[i]) << i;
    }
    const QJsonObject saved = written("small.kvtbs");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saved[QStringLiteral("tableHHeard")][i][QStringLiteral("width")].toInt(), widths[i]) << i;
        EXPECT_EQ(saved[QStringLiteral("tableVHeard")][i][QStringLiteral("height")].toInt(), heights[i]) << i;
    }

    // As the boxes set them.
    table()->setCurrentCell(0, 0);
    // The boxes act on the column and row of the current cell, which is why (0, 0) was made
    // current first.
    editor->form().spinBox_columnWidth->setValue(7);
    editor->form().spinBox_rowHeight->setValue(6);
    EXPECT_EQ(table()->columnWidth(0), 7);
    EXPECT_EQ(table()->rowHeight(0), 6);
}

// Each record is judged by itself, so one bad cell or span does not cost the others. The good cell
// comes last in the list to show that reading goes on after the two bad ones.
TEST_F(TableFileTest, ReadingTakesWhatIsThereAndSkipsTheRest)
{
    const QJsonObject cell{{QStringLiteral("X"), 0},        {QStringLiteral("Y"), 1},
                           {QStringLiteral("backColor"), QStringLiteral("#ff0000")},
                           {QStringLiteral("content"), QStringLiteral("kept")},
                           {QStringLiteral("font"), QFont().toString()},
                           {QStringLiteral("fontColor"), QStringLiteral("#00ff00")},
                           {QStringLiteral("textAlig"), 129}};
    QJsonObject outside = cell;
    // Row 5 does not exist in a table of two rows, so this cell must be dropped.
    outside[QStringLiteral("X")] = 5;
    QJsonObject lacking = cell;
    // One missing member is enough to drop a cell. This one is moved to column 0, so that item (0,
    // 0) staying null proves it.
    lacking.remove(QStringLiteral("font"));
    lacking[QStringLiteral("Y")] = 0;
    const bool shownBefore = editor->form().checkShowHeader->isChecked();
    loadJson({{QStringLiteral("displayHeader"), 1},
              {QStringLiteral("tableHHeard"), QJsonArray{QJsonObject{}, QJsonObject{}}},
              {QStringLiteral("tableVHeard"), QJsonArray{QJsonObject{{QStringLiteral("height"), 30}}, QJsonObject{}}},
              {QStringLiteral("tableItem"), QJsonArray{outside, lacking, cell}},
              {QStringLiteral("spanItem"),
               QJsonArray{QJsonObject{{QStringLiteral("column"), 1}, {QStringLiteral("columnCount"), 2},
                                      {QStringLiteral("row"), 0}, {QStringLiteral("rowCount"), 1}},
                          QJsonObject{{QStringLiteral("column"), 0}, {QStringLiteral("row"), 0}},
                          QJsonObject{{QStringLiteral("column"), 0}, {QStringLiteral("columnCount"), 1},
                                      {QStringLiteral("row"), 1}, {QStringLiteral("rowCount"), 2147483647}}}}});
    // The file gives displayHeader as the number 1, and that leaves the check box as it was.
    EXPECT_EQ(editor->form().checkShowHeader->isChecked(), shownBefore);
    ASSERT_EQ(table()->rowCount(), 2);
    ASSERT_EQ(table()->columnCount(), 2);
    EXPECT_EQ(table()->rowHeight(0), 30);
    // A row record without a height still makes a row, with height 0.
    EXPECT_EQ(table()->rowHeight(1), 0);
    EXPECT_EQ(table()->item(0, 0), nullptr);
    ASSERT_NE(table()->item(0, 1), nullptr);
    EXPECT_EQ(table()->item(0, 1)->text(), QStringLiteral("kept"));
    EXPECT_EQ(table()->item(0, 1)->foreground().color(), QColor(Qt::green));
    // None of the three spans is taken. The first starts at column 1 and is 2 wide, which reaches
    // past the second and last column. The second has no counts. The third has the largest int as
    // its row count, so adding its start row 1 would overflow an int.
    EXPECT_EQ(table()->columnSpan(0, 1), 1);
    EXPECT_EQ(table()->columnSpan(0, 0), 1);
    EXPECT_EQ(table()->rowSpan(1, 0), 1);
}

// Whatever is wrong with the file, the old table must be gone afterwards, and the old name must
// stay. A file with columns but no rows still counts as readable, although it too ends as 0 x 0.
TEST_F(TableFileTest, UnreadableFilesGiveAnEmptyTable)
{
    const QJsonArray columns{QJsonObject{}, QJsonObject{}};
    // 100000 rows by 10000 columns make a billion cells from a file that lists no cell at all, so
    // the reader has to judge the claimed size before it builds the table.
    const QJsonArray rows = emptyObjects(100000);
    const QJsonArray manyColumns = emptyObjects(10000);
    const QByteArray good = encodeTableText({{QStringLiteral("tableHHeard"), columns},
                                             {QStringLiteral("tableVHeard"), QJsonArray{QJsonObject{}}}});
    // The true count is the size less 4. One less is odd, which cannot be a whole number of
    // two-byte characters, although enough bytes are there.
    QByteArray odd = good;
    qToBigEndian<quint32>(quint32(good.size() - 5), odd.data());
    // Correctly framed text and valid JSON, but with an array at the top instead of an object.
    QByteArray array;
    QDataStream out(&array, QIODevice::WriteOnly);
    out << QString::fromLatin1("[1,2]");
    const struct {
        const char* name;
        QByteArray bytes;
        bool readable;
    } cases[] = {
        {"no rows", encodeTableText({{QStringLiteral("tableHHeard"), columns}}), true},
        {"odd count", odd, false},
        {"short file", good.left(good.size() - 2), false},
        {"three bytes", good.left(3), false},
        {"not an object", array, false},
        {"a billion cells",
         encodeTableText({{QStringLiteral("tableHHeard"), manyColumns},
                          {QStringLiteral("tableVHeard"), rows},
                          {QStringLiteral("tableName"), QStringLiteral("claimed")}}),
         false},
    };
    for (const auto& c : cases) {
        // Filled again for each case, so an empty table is the work of this load and not left over
        // from the one before.
        fill(2, 2);
        editor->setTableName(QStringLiteral("before"));
        writeBytes(path("in.kvtbs"), c.bytes);
        EXPECT_EQ(file.load(*editor, path("in.kvtbs")), c.readable) << c.name;
        EXPECT_EQ(table()->rowCount(), 0) << c.name;
        EXPECT_EQ(table()->columnCount(), 0) << c.name;
        // The oversized file carries the name "claimed", so this also shows that it is refused
        // before its name is taken over.
        EXPECT_EQ(editor->form().editTableName->text(), QStringLiteral("before")) << c.name;
    }
}

// However a file failed to load, the table shown is not its table: closing the
// editor leaves that file and the material's file as they were, and a save proposes
// a new file.
TEST_F(TableFileTest, AFileThatFailedToLoadIsNeverWrittenBack)
{
    fill(2, 3);
    ASSERT_TRUE(file.write(*editor, path("material.kvtbs")));
    // Kept in memory as the reference for the file on disk, and cut short below to make the
    // damaged files.
    const QByteArray material = readBytes(path("material.kvtbs"));
    // A billion cells: more than the reader takes.
    const QByteArray overLimit = encodeTableText(
        {{QStringLiteral("tableHHeard"), emptyObjects(10000)}, {QStringLiteral("tableVHeard"), emptyObjects(100000)}});
    const struct {
        const char* name;
        QByteArray bytes;
        bool throughChooser;
    } cases[] = {
        {"damaged, through Load tbs", material.left(material.size() - 2), true},
        {"over the limit, through Load tbs", overLimit, true},
        {"damaged, opened as the material's file", material.left(3), false},
    };
    for (const auto& c : cases) {
        // Both files are written anew for each case, so a file overwritten in one case cannot
        // affect the next.
        writeBytes(path("material.kvtbs"), material);
        writeBytes(path("other.kvtbs"), c.bytes);
        // The real steps are needed because the recording ones never touch a file. They are
        // declared before the editor that uses them and so outlive it.
        TableFileSteps realSteps{dialogs};
        TableEdit edit(dialogs, pageSize, realSteps);
        // The first way opens the material's file successfully and then loads a bad one over it,
        // which must also end the tie to the material. The second way meets the bad file at once.
        if (c.throughChooser) {
            edit.openTableFile(path("material.kvtbs"));
            ASSERT_TRUE(edit.openedForEdit()) << c.name;
            dialogs.fileAnswers.enqueue(path("other.kvtbs"));
            edit.findChild<QPushButton*>(QStringLiteral("btnLoadTBS"))->click();
        } else {
            edit.openTableFile(path("other.kvtbs"));
            // Closing an unchanged new table does nothing, so it is marked here to make closing
            // reach the save chooser.
            edit.setModified(true);
        }
        EXPECT_FALSE(edit.openedForEdit()) << c.name;
        EXPECT_TRUE(edit.tablePath().isEmpty()) << c.name;
        // Forgets the dialogs of the loading, so the last entry below comes from closing.
        dialogs.shown.clear();
        edit.show();
        edit.close();  // the save chooser is cancelled
        EXPECT_EQ(readBytes(path("other.kvtbs")), c.bytes) << c.name;
        EXPECT_EQ(readBytes(path("material.kvtbs")), material) << c.name;
        ASSERT_FALSE(dialogs.shown.isEmpty()) << c.name;
        EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("Save Table file")) << c.name;
        // The chooser may not propose the file that failed to load, or a quick confirmation would
        // overwrite it.
        EXPECT_NE(dialogs.shown.last().text, path("other.kvtbs")) << c.name;
    }
}

// The first chooser is cancelled and must change nothing. The second loads the file, remembers its
// folder with a slash at the end, and marks the table as modified although it has just been read.
TEST_F(TableFileTest, OpenChooserReadsTheChosenFileAndMarksTheTable)
{
    fill(2, 3);
    ASSERT_TRUE(file.write(*editor, path("t.kvtbs")));
    emptyTable(*editor);
    // Without a last folder the chooser starts in the resource folder.
    editor->setLastFolder(QString());
    file.open(*editor);
    EXPECT_EQ(table()->rowCount(), 0) << "cancelled";
    EXPECT_FALSE(editor->modified());

    dialogs.fileAnswers.enqueue(path("t.kvtbs"));
    file.open(*editor);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, getResourceDirPath());
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Select Table"));
    EXPECT_EQ(dialogs.shown[1].filter, QStringLiteral("Image Files (*.kvtbs )"));
    EXPECT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(table()->columnCount(), 3);
    EXPECT_EQ(editor->lastFolder(), temp.path() + QLatin1Char('/'));
    EXPECT_EQ(editor->tablePath(), path("t.kvtbs"));
    EXPECT_TRUE(editor->modified());
}

// Cancelling "save as" clears even the path the table had before. The next plain save therefore
// has to ask as well, and it proposes the last folder joined with the name in the box, without an
// extension.
TEST_F(TableFileTest, CancelledSaveLeavesNoPathAndNextProposesFolderAndName)
{
    fill(1, 1);
    // Ends with a slash because the proposal puts the name directly behind it.
    editor->setLastFolder(temp.path() + QLatin1Char('/'));
    editor->form().editTableName->setText(QStringLiteral("scores"));
    editor->setTablePath(path("old.kvtbs"));
    EXPECT_FALSE(file.saveAs(*editor));
    EXPECT_TRUE(editor->tablePath().isEmpty());
    dialogs.fileAnswers.enqueue(path("scores.kvtbs"));
    editor->setModified(true);
    EXPECT_TRUE(file.save(*editor));
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Save as Table file"));
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Save Table file"));
    EXPECT_EQ(dialogs.shown[1].text, temp.path() + QStringLiteral("/scores"));
    EXPECT_FALSE(editor->modified());
    EXPECT_TRUE(QFile::exists(path("scores.kvtbs")));
}

// The modified mark may go only after a successful write, or the changes would count as saved.
TEST_F(TableFileTest, FailedWriteWarnsAndKeepsModified)
{
    fill(1, 1);
    // "plain" is a file, so no path below it can be created, whatever rights the test runs with.
    writeBytes(path("plain"), "not a folder");
    dialogs.fileAnswers.enqueue(path("plain/t.kvtbs"));
    editor->setModified(true);
    EXPECT_FALSE(file.save(*editor));
    EXPECT_TRUE(editor->modified());
    // The chooser comes first and the warning second.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("warning"));
}

} // namespace
