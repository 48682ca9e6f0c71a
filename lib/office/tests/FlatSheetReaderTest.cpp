/*
 * Feeds small hand-written flat spreadsheets to the reader from memory and checks the status, used
 * range, formats and text that come back. Most cases wrap a sheet's XML with workbook(), pass it
 * through read() and look at single cells with cellAt(). The limit tests sit right at an edge, so
 * that the last accepted value and the first refused one are both pinned where it matters. One
 * test reads in a child process to bound memory, and the last replays the fuzz corpus through the
 * same checks the fuzzer uses.
 */
#include "FlatSheetReader.h"

#include "BoundedChild.h"
#include "CorpusReplay.h"
#include "FlatSheetFuzz.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Ends with the office:document element still open; whoever appends to it has to add the body and
// the closing tag.
const char kHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">\n";

// Styles as LibreOffice writes them: a font face table, a default cell style, a
// named parent style and automatic styles that inherit from it.
const char kStyles[] =
    "<office:font-face-decls><style:font-face style:name=\"Sans1\" svg:font-family=\"'DejaVu Sans'\"/>"
    "</office:font-face-decls>"
    "<office:styles>"
    "<style:default-style style:family=\"table-cell\"><style:text-properties style:font-name=\"Sans1\""
    " fo:font-size=\"10pt\"/></style:default-style>"
    "<style:style style:name=\"Default\" style:family=\"table-cell\"/>"
    "<style:style style:name=\"Loud\" style:family=\"table-cell\" style:parent-style-name=\"Default\">"
    "<style:text-properties fo:font-weight=\"bold\" fo:color=\"#0000ff\"/></style:style>"
    "</office:styles>"
    "<office:automatic-styles>"
    "<style:style style:name=\"co1\" style:family=\"table-column\">"
    "<style:table-column-properties style:column-width=\"1in\"/></style:style>"
    "<style:style style:name=\"co2\" style:family=\"table-column\">"
    "<style:table-column-properties style:column-width=\"2.54cm\"/></style:style>"
    "<style:style style:name=\"ro1\" style:family=\"table-row\">"
    "<style:table-row-properties style:row-height=\"0.139in\"/></style:style>"
    "<style:style style:name=\"ce1\" style:family=\"table-cell\" style:parent-style-name=\"Loud\">"
    "<style:table-cell-properties fo:background-color=\"#ff0000\" style:vertical-align=\"top\"/>"
    "<style:paragraph-properties fo:text-align=\"center\"/>"
    "<style:text-properties fo:font-size=\"14pt\" fo:font-style=\"italic\" style:text-underline-style=\"solid\"/>"
    "</style:style>"
    "</office:automatic-styles>\n";

// The used range begins at B3; B3:C4 is merged; the sheet names a million empty rows.
const char kFirstSheet[] =
    "<table:table table:name=\"First\">"
    "<table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"2\"/>"
    "<table:table-column table:style-name=\"co2\" table:number-columns-repeated=\"1022\"/>"
    "<table:table-row table:style-name=\"ro1\" table:number-rows-repeated=\"2\">"
    "<table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
    "<table:table-row table:style-name=\"ro1\"><table:table-cell/>"
    "<table:table-cell table:style-name=\"ce1\" office:value-type=\"string\" table:number-columns-spanned=\"2\""
    " table:number-rows-spanned=\"2\"><text:p>Merged<text:s text:c=\"2\"/>cell</text:p><text:p>two</text:p>"
    "</table:table-cell><table:covered-table-cell/><table:table-cell table:number-columns-repeated=\"1021\"/>"
    "</table:table-row>"
    "<table:table-row-group><table:table-row table:style-name=\"ro1\"><table:table-cell/>"
    "<table:covered-table-cell table:number-columns-repeated=\"2\"/>"
    "<table:table-cell office:value-type=\"float\" office:value=\"0.30000000000000004\"><text:p>0.3</text:p>"
    "</table:table-cell></table:table-row></table:table-row-group>"
    "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
    "</table:table-row>"
    "</table:table>";

// Sheets that follow the one under test. Placed after an empty first sheet, they show that the
// reader doesn't move on to the next sheet that has content.
const char kOtherSheets[] =
    "<table:table table:name=\"Second\"><table:table-row><table:table-cell office:value-type=\"string\">"
    "<text:p>second sheet</text:p></table:table-cell></table:table-row></table:table>"
    "<table:table table:name=\"Third\"/>";

// Puts the given tables into a complete document. The shared styles are part of it, so even a cell
// without a style name gets the 10 point default font. An empty argument gives a well-formed
// spreadsheet without any sheet.
QByteArray workbook(const QByteArray& sheets)
{
    return QByteArray(kHead) + kStyles + "<office:body><office:spreadsheet>" + sheets +
           "</office:spreadsheet></office:body></office:document>";
}

// Runs the reader over bytes in memory. The buffer has to be open for reading before the call and
// lives only as long as it.
FlatSheetReader::Status read(const QByteArray& xml, SheetData* sheet)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return FlatSheetReader::readFirstSheet(buffer, sheet);
}

// Cells lie row by row, and both indexes count from 0 within the used range, not from A1. With 3
// columns, row 1 and column 2 give index 1 * 3 + 2 = 5. Check the sheet's size before calling, as
// an index outside the list is not handled here.
const SheetCell& cellAt(const SheetData& sheet, int row, int column)
{
    return sheet.cells.at(row * sheet.columnCount + column);
}

// Expected values come from kFirstSheet and the style chain ce1, Loud, Default and the default
// cell style.
TEST(FlatSheetReaderTest, FirstSheetFromItsUsedRange)
{
    SheetData sheet;
    ASSERT_EQ(read(workbook(QByteArray(kFirstSheet) + kOtherSheets), &sheet), FlatSheetReader::Status::Read);
    // Sheet positions count from 1: two empty rows come before the first value, which makes row 3,
    // and one empty cell makes column 2, that is B.
    EXPECT_EQ(sheet.firstRow, 3);
    EXPECT_EQ(sheet.firstColumn, 2);
    // Rows 3 and 4 and columns B to D remain, 2 * 3 = 6 cells. The 1,048,570 empty rows at the end
    // and the empty cells to the right add nothing.
    EXPECT_EQ(sheet.rowCount, 2);
    EXPECT_EQ(sheet.columnCount, 3);
    ASSERT_EQ(sheet.cells.size(), 6);
    ASSERT_EQ(sheet.mergedAreas.size(), 1);
    const MergedArea area = sheet.mergedAreas.first();
    // Unlike firstRow and firstColumn, a merged area is placed from 0 within the used range, so B3
    // is 0, 0.
    EXPECT_EQ(area.row, 0);
    EXPECT_EQ(area.column, 0);
    EXPECT_EQ(area.rowCount, 2);
    EXPECT_EQ(area.columnCount, 2);

    const SheetCell& merged = cellAt(sheet, 0, 0);
    // The text:s element with a count of 2 becomes two spaces, and the second paragraph starts
    // after a line feed.
    EXPECT_EQ(merged.text, QStringLiteral("Merged  cell\ntwo"));
    // The row is 0.139 inches high: 0.139 * 72 = 10.008 points, which the tolerance of 0.01 just
    // admits.
    EXPECT_NEAR(merged.rowHeightPoints, 10.0, 0.01);
    // 1 inch is 96 pixels: (96 - 5) / 7 characters.
    EXPECT_NEAR(merged.columnWidthChars, 13.0, 0.01);
    // Background, alignment, size, italic and underline come from ce1 itself.
    EXPECT_EQ(merged.background, QColor(Qt::red));
    EXPECT_EQ(merged.alignment, Qt::AlignHCenter | Qt::AlignTop);
    // The family is found through the font face Sans1 of the default style, and the single quotes
    // around the name in the file are gone.
    EXPECT_EQ(merged.font.family, QStringLiteral("DejaVu Sans"));
    // The cell's own 14 points win over the default 10.
    EXPECT_DOUBLE_EQ(merged.font.pointSize, 14.0);
    // Bold and the blue colour are set only in the parent style Loud, so they prove that
    // inheritance works.
    EXPECT_TRUE(merged.font.bold);
    EXPECT_TRUE(merged.font.italic);
    EXPECT_TRUE(merged.font.underline);
    EXPECT_EQ(merged.font.color, QColor(Qt::blue));

    // The stored number, right-aligned; plain cells take the defaults.
    const SheetCell& number = cellAt(sheet, 1, 2);
    // The file stores 0.30000000000000004 for this cell; the text must not show those digits.
    EXPECT_EQ(number.text, QStringLiteral("0.3"));
    EXPECT_EQ(number.alignment, Qt::AlignRight | Qt::AlignBottom);
    // Column D falls in the second run of columns, whose width is given as 2.54 cm. That is the
    // same inch as in the first run, so both units have to give 13 characters.
    EXPECT_NEAR(number.columnWidthChars, 13.0, 0.01);
    EXPECT_EQ(number.background, QColor(Qt::white));
    EXPECT_FALSE(number.font.bold);
    EXPECT_DOUBLE_EQ(number.font.pointSize, 10.0);
    // C4 lies under the merge: it still has its place in the list, but no text.
    EXPECT_TRUE(cellAt(sheet, 1, 1).text.isEmpty());
}

// Separates a workbook without sheets from one whose first sheet is empty: the former is NoSheet,
// the latter a successful read of 0 cells.
TEST(FlatSheetReaderTest, WorkbooksWithoutSheetsOrValues)
{
    // The cell count is checked for refusals too, since a refused workbook must leave no cells
    // behind. The range that is too large has 100,000 * 100 = 10,000,000 cells, written as a
    // single repeated cell in a single repeated row.
    const struct {
        const char* name;
        QByteArray xml;
        FlatSheetReader::Status status;
        int cells;
    } cases[] = {
        {"no worksheet", workbook(""), FlatSheetReader::Status::NoSheet, 0},
        {"empty first sheet", workbook(QByteArray("<table:table table:name=\"Empty\"/>") + kOtherSheets),
         FlatSheetReader::Status::Read, 0},
        {"not a spreadsheet", "<html><body>no</body></html>", FlatSheetReader::Status::Unreadable, 0},
        {"broken XML", workbook(kFirstSheet).left(900), FlatSheetReader::Status::Unreadable, 0},
        {"used range too large",
         workbook("<table:table><table:table-row table:number-rows-repeated=\"100000\">"
                  "<table:table-cell table:number-columns-repeated=\"100\" office:value-type=\"float\""
                  " office:value=\"1\"/></table:table-row></table:table>"),
         FlatSheetReader::Status::TooLarge, 0},
    };
    // The broken XML is cut after 900 bytes, which falls among the styles, so the reader meets the
    // end of input before any table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetData sheet;
        EXPECT_EQ(read(c.xml, &sheet), c.status);
        EXPECT_EQ(sheet.cells.size(), c.cells);
    }
}

// Repeat counts and spans add up in 64 bits against the sheet's own limits; a run
// past them refuses the sheet before anything is allocated for it.
TEST(FlatSheetReaderTest, RunsPastTheSheetsLimitsAreRefused)
{
    // Wraps the cells in one row that can itself be repeated. Without column elements, the
    // position of a cell follows from the cell runs alone.
    const auto oneRow = [](const QByteArray& cells, const QByteArray& rowRepeat = "1") {
        return workbook("<table:table><table:table-row table:number-rows-repeated=\"" + rowRepeat + "\">" + cells +
                        "</table:table-row></table:table>");
    };
    // Carries the end of the tag, so it has to come last, after any repeat or span attribute of
    // the same cell.
    const QByteArray value = " office:value-type=\"float\" office:value=\"1\"/>";
    // The largest signed 32-bit number. Each run fits an int by itself, but two of them add up to
    // 4,294,967,294, which doesn't.
    const QByteArray most = "2147483647";
    // The limits are 1,048,576 rows and 16,384 columns. Several cases miss them by one: 16,383
    // cells and then a span of 2 reach column 16,385. The last case lands exactly on the corner,
    // 1,048,575 + 1 rows and 16,383 + 1 columns, and must still be read, so a check that is one
    // too strict fails as well.
    const struct {
        const char* name;
        QByteArray xml;
        FlatSheetReader::Status status;
    } cases[] = {
        {"cells repeated past 32 bits", oneRow("<table:table-cell table:number-columns-repeated=\"" + most + "\"/>"
                                               "<table:table-cell table:number-columns-repeated=\"" + most + "\"" + value),
         FlatSheetReader::Status::Unreadable},
        {"rows repeated past 32 bits",
         workbook("<table:table><table:table-row table:number-rows-repeated=\"" + most + "\"><table:table-cell/>"
                  "</table:table-row><table:table-row table:number-rows-repeated=\"" + most + "\">"
                  "<table:table-cell" + value + "</table:table-row></table:table>"),
         FlatSheetReader::Status::Unreadable},
        {"columns repeated past the last column",
         workbook("<table:table><table:table-column table:number-columns-repeated=\"16385\"/>"
                  "<table:table-row><table:table-cell" + value + "</table:table-row></table:table>"),
         FlatSheetReader::Status::Unreadable},
        {"a cell past the last column",
         oneRow("<table:table-cell table:number-columns-repeated=\"16384\"/><table:table-cell" + value),
         FlatSheetReader::Status::Unreadable},
        {"a row past the last row", oneRow("<table:table-cell" + value, "1048577"), FlatSheetReader::Status::Unreadable},
        {"a merge past the last row", oneRow("<table:table-cell table:number-rows-spanned=\"" + most + "\"" + value),
         FlatSheetReader::Status::Unreadable},
        {"a merge past the last column",
         oneRow("<table:table-cell table:number-columns-repeated=\"16383\"/>"
                "<table:table-cell table:number-columns-spanned=\"2\"" + value),
         FlatSheetReader::Status::Unreadable},
        {"the last cell of the sheet",
         workbook("<table:table><table:table-column table:number-columns-repeated=\"16384\"/>"
                  "<table:table-row table:number-rows-repeated=\"1048575\"><table:table-cell/></table:table-row>"
                  "<table:table-row><table:table-cell table:number-columns-repeated=\"16383\"/>"
                  "<table:table-cell" + value + "</table:table-row></table:table>"),
         FlatSheetReader::Status::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetData sheet;
        EXPECT_EQ(read(c.xml, &sheet), c.status);
        // Only the corner case is read: its used range is one cell, however many empty rows and
        // columns come before it.
        if (c.status == FlatSheetReader::Status::Read) {
            EXPECT_EQ(sheet.firstRow, 1048576);
            EXPECT_EQ(sheet.firstColumn, 16384);
            ASSERT_EQ(sheet.cells.size(), 1);
            EXPECT_EQ(sheet.cells.first().text, QStringLiteral("1"));
        } else {
            // A refusal must not hand over a half-filled sheet.
            EXPECT_TRUE(sheet.cells.isEmpty());
        }
    }
}

// A merged area reaching past the last row written makes empty rows of the rest: every
// cell of the used range is there.
TEST(FlatSheetReaderTest, AMergeBelowTheLastRowWrittenGetsEmptyRows)
{
    // Just one row with one cell is written, but its span of 3 rows and 2 columns sets the used
    // range.
    SheetData sheet;
    ASSERT_EQ(read(workbook("<table:table><table:table-row><table:table-cell office:value-type=\"string\""
                            " table:number-rows-spanned=\"3\" table:number-columns-spanned=\"2\"><text:p>m</text:p>"
                            "</table:table-cell></table:table-row></table:table>"),
                   &sheet),
              FlatSheetReader::Status::Read);
    EXPECT_EQ(sheet.rowCount, 3);
    EXPECT_EQ(sheet.columnCount, 2);
    ASSERT_EQ(sheet.cells.size(), 6);
    EXPECT_EQ(cellAt(sheet, 0, 0).text, QStringLiteral("m"));
    // Index 2 * 2 + 1 = 5, the last of the 6 cells. Each cell also carries its own position, which
    // has to be filled in for the added rows as well.
    EXPECT_EQ(cellAt(sheet, 2, 1).row, 2);
    EXPECT_EQ(cellAt(sheet, 2, 1).column, 1);
    EXPECT_TRUE(cellAt(sheet, 2, 1).text.isEmpty());
    ASSERT_EQ(sheet.mergedAreas.size(), 1);
    EXPECT_EQ(sheet.mergedAreas.first().rowCount, 3);
}

// One "text:s" stands for at most a few thousand spaces, not as many as it claims.
TEST(FlatSheetReaderTest, ASpaceRunIsCapped)
{
    // The claimed count is the largest 32-bit one, about 2 GB of spaces even at one byte each. The
    // text that comes back has 1 + 4,096 + 1 = 4,098 characters, and the b shows that reading goes
    // on after the capped run.
    SheetData sheet;
    ASSERT_EQ(read(workbook("<table:table><table:table-row><table:table-cell office:value-type=\"string\">"
                            "<text:p>a<text:s text:c=\"2147483647\"/>b</text:p></table:table-cell></table:table-row>"
                            "</table:table>"),
                   &sheet),
              FlatSheetReader::Status::Read);
    ASSERT_EQ(sheet.cells.size(), 1);
    EXPECT_EQ(sheet.cells.first().text, QLatin1Char('a') + QString(4096, QLatin1Char(' ')) + QLatin1Char('b'));
}

// A cell keeps at most the 32,767 characters a spreadsheet cell holds, however its
// text is made up: space runs, paragraphs or plain characters. The cell after it is
// read as usual.
TEST(FlatSheetReaderTest, ACellsTextIsCappedInTotal)
{
    // Builds the long inputs by repeating a piece of XML.
    const auto repeated = [](const QByteArray& piece, int times) {
        QByteArray text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    // Exactly as long as a cell's text may be, used both as input and as the expected result.
    const QString longest(32767, QLatin1Char('x'));
    // Each input offers more than fits, and the cut may fall inside a unit. For the paragraphs,
    // 10,922 whole "ab" lines make 32,766 characters, so the text ends with the a of the next one.
    // Tabs and line breaks come in pairs: 16,384 pairs are 32,768 characters, so the last line
    // break is dropped. After a full cell, neither the separating line feed nor the y has room.
    const struct {
        const char* what;
        QByteArray paragraphs;
        QString text;
    } cases[] = {
        {"space runs", "<text:p>" + repeated("<text:s text:c=\"4096\"/>", 100) + "</text:p>",
         QString(32767, QLatin1Char(' '))},
        {"paragraphs", repeated("<text:p>ab</text:p>", 20000), QString("ab\n").repeated(10923).left(32767)},
        {"characters", "<text:p>" + QByteArray(40000, 'x') + "</text:p>", longest},
        {"a full cell's next paragraph", "<text:p>" + longest.toLatin1() + "</text:p><text:p>y</text:p>", longest},
        {"tabs and line breaks", "<text:p>" + repeated("<text:tab/><text:line-break/>", 20000) + "</text:p>",
         QString("\t\n").repeated(16384).left(32767)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetData sheet;
        // The neighbour in the same row shows that the rest of an overlong cell is skipped up to
        // its end tag, not taken for the next cell.
        ASSERT_EQ(read(workbook("<table:table><table:table-row><table:table-cell office:value-type=\"string\">" +
                                c.paragraphs +
                                "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>next"
                                "</text:p></table:table-cell></table:table-row></table:table>"),
                       &sheet),
                  FlatSheetReader::Status::Read);
        ASSERT_EQ(sheet.cells.size(), 2);
        // A wrong length shows up as two numbers, easier to read than two strings of 32,767
        // characters.
        EXPECT_EQ(cellAt(sheet, 0, 0).text.size(), c.text.size());
        EXPECT_EQ(cellAt(sheet, 0, 0).text, c.text);
        EXPECT_EQ(cellAt(sheet, 0, 1).text, QStringLiteral("next"));
    }
}

// A sheet's cells hold at most 32 M characters together, counted as the sheet shows
// them (a repeated cell's text in each copy): a small file of cells full of space
// runs is refused as too large, not read into gigabytes.
TEST(FlatSheetReaderTest, ASheetsTextIsCappedInTotal)
{
    // Builds one row with the given number of cell elements, each repeated as asked. Eight runs of
    // 4,096 spaces are 32,768 characters, one more than a cell keeps, so every cell is full.
    const auto fullCells = [](int cells, int repeat) {
        QByteArray cell = "<table:table-cell office:value-type=\"string\" table:number-columns-repeated=\""
            + QByteArray::number(repeat) + "\"><text:p>";
        for (int run = 0; run < 8; ++run)
            cell += "<text:s text:c=\"4096\"/>";
        cell += "</text:p></table:table-cell>";
        return workbook("<table:table><table:table-row>" + cell.repeated(cells) + "</table:table-row></table:table>");
    };
    // 1,024 full cells hold 1,024 * 32,767 = 33,553,408 characters, just below 32 * 1,048,576 =
    // 33,554,432. One more cell makes 33,586,175 and goes over. The repeated cell reaches the same
    // total from a single element, so its copies have to be counted too.
    const struct {
        const char* what;
        QByteArray xml;
        FlatSheetReader::Status status;
    } cases[] = {
        {"1,024 full cells", fullCells(1024, 1), FlatSheetReader::Status::Read},
        {"1,025 full cells", fullCells(1025, 1), FlatSheetReader::Status::TooLarge},
        {"a full cell repeated 1,025 times", fullCells(1, 1025), FlatSheetReader::Status::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetData sheet;
        EXPECT_EQ(read(c.xml, &sheet), c.status);
        qint64 characters = 0;
        for (const SheetCell& cell : sheet.cells)
            characters += cell.text.size();
        // A refused sheet must come back without any text, not with the cells read before the
        // limit was met.
        EXPECT_EQ(characters, c.status == FlatSheetReader::Status::Read ? 1024 * 32767 : 0);
    }
}

// The shape a reviewer measured: 10,000 cells of space runs in a 2.6 MB file grew to
// 327 M characters and 679 MB. It is refused before it costs much.
TEST(FlatSheetReaderTest, ASmallFileOfSpaceRunsIsRefusedCheaply)
{
    // Eleven runs offer 45,056 spaces, more than a cell keeps, so 10,000 cells would come to
    // 10,000 * 32,767 = 327,670,000 characters.
    QByteArray cell = "<table:table-cell office:value-type=\"string\"><text:p>";
    for (int run = 0; run < 11; ++run)
        cell += "<text:s text:c=\"4096\"/>";
    cell += "</text:p></table:table-cell>";
    const QByteArray row = "<table:table-row>" + cell.repeated(1000) + "</table:table-row>";
    const QByteArray xml = workbook("<table:table>" + row.repeated(10) + "</table:table>");
    // The XML is built beforehand, so the child's own work is just the read. Its lambda returns
    // true only for TooLarge; a sheet that is read or found unreadable fails the test.
    BoundedChild child(
        [&xml] {
            SheetData sheet;
            return read(xml, &sheet) == FlatSheetReader::Status::TooLarge;
        },
        {20, 1024});
    ASSERT_TRUE(child.wait().succeeded()) << child.describe();
    // Checks the cost as well as the status: a reader that refused the sheet only after building
    // all of it would still return TooLarge.
    EXPECT_LT(child.peakGrowthMb(), 200) << child.describe();
}

// Columns and cells of many runs are each found: a sheet of many sized columns.
TEST(FlatSheetReaderTest, EveryColumnOfManyRunsKeepsItsWidthAndCell)
{
    // The document is put together by hand, since workbook() has fixed styles and this one needs a
    // style for each column.
    QByteArray styles;
    QByteArray columns;
    QByteArray cells;
    // No two columns share a width or a value, so a lookup that lands one run too early or too
    // late shows up as a mismatch.
    for (int c = 0; c < 300; ++c) {
        styles += "<style:style style:name=\"w" + QByteArray::number(c) + "\" style:family=\"table-column\">"
                  "<style:table-column-properties style:column-width=\"" + QByteArray::number(10 + c) + "pt\"/>"
                  "</style:style>";
        columns += "<table:table-column table:style-name=\"w" + QByteArray::number(c) + "\"/>";
        cells += "<table:table-cell office:value-type=\"float\" office:value=\"" + QByteArray::number(c) + "\"/>";
    }
    const QByteArray xml = QByteArray(kHead) + "<office:automatic-styles>" + styles +
                           "</office:automatic-styles><office:body><office:spreadsheet><table:table>" + columns +
                           "<table:table-row table:number-rows-repeated=\"3\">" + cells +
                           "</table:table-row></table:table></office:spreadsheet></office:body></office:document>";
    SheetData sheet;
    ASSERT_EQ(read(xml, &sheet), FlatSheetReader::Status::Read);
    ASSERT_EQ(sheet.columnCount, 300);
    ASSERT_EQ(sheet.rowCount, 3);
    for (int c = 0; c < 300; ++c) {
        SCOPED_TRACE(c);
        // Taken from the last of the three repeated rows, so the copies are checked and not only
        // the row as written.
        const SheetCell& cell = cellAt(sheet, 2, c);
        // These cells have no text:p, so the text has to come from the stored value.
        EXPECT_EQ(cell.text, QString::number(c));
        // Points to pixels, then pixels to characters. Column 0 has 10 points, 13.33 pixels and
        // (13.33 - 5) / 7 = 1.19 characters; column 299 has 309 points, 412 pixels and 58.14
        // characters.
        EXPECT_NEAR(cell.columnWidthChars, ((10 + c) * 96.0 / 72 - 5) / 7, 1e-9);
    }
}

// Without libFuzzer, the flat spreadsheet target replays its checked-in corpus.
TEST(FlatSheetFuzzReplay, CorpusRunsClean)
{
    // The callback reports a broken limit through std::abort, not through a test expectation.
    replayFuzzCorpus(QStringLiteral(FUZZ_CORPUS_DIR), fuzzFlatSheet);
}

} // namespace
