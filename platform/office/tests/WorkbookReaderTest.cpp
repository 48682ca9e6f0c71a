#include "BoundedChild.h"
#include "ImportWorkbook.h"
#include "WorkbookReader.h"

#include <memory>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xlsxwriter.h>
#include <zip.h>

namespace {

class WorkbookReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("book.xlsx"));
        writeImportWorkbook(path_);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(WorkbookReaderTest, ReadsUsedRangeValuesAndMergesInExcelTerms)
{
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path_), WorkbookReader::Status::Opened);
    EXPECT_EQ(reader.sheetNames(), (QStringList{"First", "Data", "Sparse"}));
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(1, sheet));
    EXPECT_EQ(sheet.firstRow, 3);
    EXPECT_EQ(sheet.firstColumn, 2);
    EXPECT_EQ(sheet.rowCount, 3);
    EXPECT_EQ(sheet.columnCount, 3);

    const WorkbookCell title = sheet.cell(3, 2);
    EXPECT_EQ(title.value2, QStringLiteral("Title"));
    EXPECT_TRUE(title.mergeCells);
    EXPECT_EQ(title.mergeRow, 3);
    EXPECT_EQ(title.mergeColumn, 2);
    EXPECT_EQ(title.mergeRowCount, 1);
    EXPECT_EQ(title.mergeColumnCount, 2);
    EXPECT_TRUE(sheet.cell(3, 3).mergeCells);
    EXPECT_FALSE(sheet.cell(3, 4).mergeCells);
    EXPECT_DOUBLE_EQ(title.rowHeight, 30);
    EXPECT_DOUBLE_EQ(title.columnWidth, 20);
    EXPECT_DOUBLE_EQ(sheet.cell(4, 3).columnWidth, 8.43);
    EXPECT_DOUBLE_EQ(sheet.cell(4, 3).rowHeight, 15);

    EXPECT_EQ(sheet.cell(3, 4).value2, QStringLiteral("12.5"));
    EXPECT_FALSE(sheet.cell(3, 4).dateValue.isValid());
    EXPECT_EQ(sheet.cell(4, 2).dateValue.toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("2024/03/05"));
    EXPECT_TRUE(sheet.cell(4, 3).format.numberFormat.contains(QStringLiteral("h:mm")));
    EXPECT_NEAR(sheet.cell(4, 3).number * 86400, 7 * 3600 + 5 * 60, 1e-6);
    EXPECT_TRUE(sheet.cell(5, 2).value2.isEmpty());
}

TEST_F(WorkbookReaderTest, ReportsFormatsAsExcelCodes)
{
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path_), WorkbookReader::Status::Opened);
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(1, sheet));

    const WorkbookCellFormat head = sheet.cell(3, 2).format;
    EXPECT_TRUE(head.font.bold);
    EXPECT_TRUE(head.font.italic);
    EXPECT_EQ(head.font.underline, ExcelCode::UnderlineSingle);
    EXPECT_EQ(head.font.name, QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(head.font.size, 14);
    // Red lowest: 0x336699 is red 0x33, green 0x66, blue 0x99.
    EXPECT_EQ(head.interiorColor, 0x996633);
    EXPECT_EQ(head.font.color, 0x0000FF);
    EXPECT_EQ(head.borderColor, 0x00FF00);
    EXPECT_EQ(head.horizontalAlignment, ExcelCode::HAlignCenter);
    EXPECT_EQ(head.verticalAlignment, ExcelCode::VAlignTop);

    const WorkbookCellFormat plain = sheet.cell(3, 4).format;
    EXPECT_FALSE(plain.font.bold);
    EXPECT_EQ(plain.font.underline, ExcelCode::UnderlineNone);
    EXPECT_EQ(plain.interiorColor, ExcelCode::NoFill);
    EXPECT_EQ(plain.font.color, 0);
    EXPECT_EQ(plain.horizontalAlignment, ExcelCode::HAlignGeneral);
    EXPECT_EQ(plain.verticalAlignment, ExcelCode::VAlignBottom);
    EXPECT_EQ(sheet.cell(5, 4).format.font.underline, ExcelCode::UnderlineDouble);
}

// What the import takes of each cell of the used range, one line per cell.
QStringList summary(const Worksheet& sheet)
{
    QStringList lines{QStringLiteral("%1,%2 %3x%4").arg(sheet.firstRow).arg(sheet.firstColumn)
                          .arg(sheet.rowCount).arg(sheet.columnCount)};
    for (int r = sheet.firstRow; r < sheet.firstRow + sheet.rowCount; ++r) {
        for (int c = sheet.firstColumn; c < sheet.firstColumn + sheet.columnCount; ++c) {
            const WorkbookCell cell = sheet.cell(r, c);
            const WorkbookCellFormat& f = cell.format;
            const bool isTime = f.numberFormat.contains(QStringLiteral("h:mm"));
            lines << QStringLiteral("%1,%2 [%3] %4 %5 merge %6 %7,%8 %9x%10 b%11 i%12 u%13 %14/%15/%16 %17 %18 %19 h%20 w%21")
                         .arg(r).arg(c).arg(isTime ? QString::number(qRound64(cell.number * 86400)) : cell.value2, cell.dateValue.toString(QStringLiteral("yyyy/MM/dd")))
                         .arg(isTime)
                         .arg(cell.mergeCells).arg(cell.mergeRow).arg(cell.mergeColumn)
                         .arg(cell.mergeRowCount).arg(cell.mergeColumnCount)
                         .arg(f.font.bold).arg(f.font.italic).arg(f.font.underline)
                         .arg(f.interiorColor).arg(f.font.color).arg(f.borderColor)
                         .arg(f.font.name).arg(f.horizontalAlignment).arg(f.verticalAlignment)
                         .arg(qRound(cell.rowHeight)).arg(qRound(cell.columnWidth));
        }
    }
    return lines;
}

// LibreOffice saves the workbook as .xls and .ods; the reader converts each back
// and must see the same worksheet as in the .xlsx.
TEST_F(WorkbookReaderTest, OtherWorkbookFormatsReadAsTheirXlsx)
{
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path_), WorkbookReader::Status::Opened);
    Worksheet original;
    ASSERT_TRUE(reader.readSheet(1, original));
    OfficeConverter saver;
    WorkbookReader other;
    for (const QString& format : {QStringLiteral("xls"), QStringLiteral("ods")}) {
        SCOPED_TRACE(format.toStdString());
        const OfficeConverter::Result saved = saver.convert(path_, format, dir_.path());
        ASSERT_EQ(saved.outcome, OfficeConverter::Outcome::Converted);
        ASSERT_EQ(other.open(saved.outputFile), WorkbookReader::Status::Opened);
        EXPECT_EQ(other.sheetNames(), reader.sheetNames());
        Worksheet sheet;
        ASSERT_TRUE(other.readSheet(1, sheet));
        EXPECT_EQ(summary(sheet).join('\n').toStdString(), summary(original).join('\n').toStdString());
    }
}

// A package of one worksheet "S" holding the given rows (and the styles and shared
// strings parts, when given): workbooks as other programs, or a damaged or hostile
// file, may write them. A sheet part claimed larger than it is (by claimedSheetSize
// bytes, when given) is stored as it is with that size in its headers.
void writeOneSheetPackage(const QString& path, const QByteArray& rows, const QByteArray& styles = {},
                          quint64 claimedSheetSize = 0, const QByteArray& sharedStrings = {})
{
    const QVector<QPair<const char*, QByteArray>> parts = {
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Target="worksheets/sheet1.xml" )"
         R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"/>)"
         R"(</Relationships>)"},
        {"xl/worksheets/sheet1.xml",
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" + rows +
             "</sheetData></worksheet>"},
        {"xl/styles.xml", styles},
        {"xl/sharedStrings.xml", sharedStrings.isEmpty() ? QByteArray() : R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + sharedStrings + "</sst>"}};
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& part : parts) {
        if (part.second.isEmpty())
            continue;
        const bool lying = claimedSheetSize > 0 && QByteArray(part.first).contains("worksheets");
        ASSERT_EQ(zipOpenNewFileInZip2_64(zip, part.first, nullptr, nullptr, 0, nullptr, 0, nullptr,
                                          lying ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, lying ? 1 : 0, 0),
                  ZIP_OK);
        zipWriteInFileInZip(zip, part.second.constData(), unsigned(part.second.size()));
        if (lying)
            zipCloseFileInZipRaw64(zip, claimedSheetSize, 0);
        else
            zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// A column's letters: 1 is A, 27 AA.
QByteArray columnName(int column)
{
    QByteArray name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(char('A' + (column - 1) % 26));
    return name;
}

// Cell addresses count within Excel's grid; one beyond it makes the sheet unreadable
// instead of a used range of millions of cells (or an overflowing column number).
TEST_F(WorkbookReaderTest, CellAddressesOutsideTheGridMakeTheSheetUnreadable)
{
    const struct {
        const char* address;
        bool readable;
    } cases[] = {
        {"XFD1048576", true}, {"XFE1", false}, {"A1048577", false}, {"AAAAAAAAAAAAAAA1", false}, {"A0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const QString path = dir_.filePath(QStringLiteral("%1.xlsx").arg(QLatin1String(c.address)));
        writeOneSheetPackage(path, QByteArray(R"(<row r="1"><c r="A1"><v>1</v></c><c r=")") + c.address +
                                       R"("><v>2</v></c></row>)");
        WorkbookReader reader;
        ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
        Worksheet sheet;
        EXPECT_EQ(reader.readSheet(0, sheet), c.readable);
        if (c.readable) {
            EXPECT_EQ(sheet.rowCount, 1048576);
            EXPECT_EQ(sheet.columnCount, 16384);
            EXPECT_EQ(sheet.cell(1048576, 16384).value2, QStringLiteral("2"));
        }
    }
}

// Column ranges are kept as ranges and cut to the sheet's columns: a hostile range
// of two thousand million columns costs nothing.
TEST_F(WorkbookReaderTest, ColumnAndRowNumbersBeyondTheSheetAreCut)
{
    const QString path = dir_.filePath(QStringLiteral("ranges.xlsx"));
    // 10 and 20 characters wide, as stored with the padding.
    writeOneSheetPackage(path, R"(<col min="-2000000000" max="2" width="10.7109375"/>)"
                               R"(<col min="16000" max="2000000000" width="20.7109375"/>)"
                               R"(<col min="5" max="3" width="30"/>)"
                               R"(<row r="-5" ht="40" customHeight="1"/><row r="2000000" ht="40" customHeight="1"/>)"
                               R"(<row r="1"><c r="A1"><v>1</v></c></row>)");
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(0, sheet));
    const struct {
        int column;
        double width;
    } columns[] = {{1, 10}, {2, 10}, {3, 8.43}, {4, 8.43}, {15999, 8.43}, {16000, 20}, {16384, 20}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        EXPECT_DOUBLE_EQ(sheet.cell(1, c.column).columnWidth, c.width);
    }
    EXPECT_DOUBLE_EQ(sheet.cell(1, 1).rowHeight, 15);
    EXPECT_DOUBLE_EQ(sheet.cell(1048576, 1).rowHeight, 15);
}

// Where column ranges overlap, each column has the width of the last range that covers
// it; what an earlier range covers beyond a later one keeps the earlier width.
TEST_F(WorkbookReaderTest, OverlappingColumnRangesLeaveEachColumnTheLastWidthGivenIt)
{
    const QString path = dir_.filePath(QStringLiteral("overlaps.xlsx"));
    // 10, 20, 30 and 40 characters wide, as stored with the padding.
    writeOneSheetPackage(path, R"(<col min="2" max="10" width="10.7109375"/>)"
                               R"(<col min="4" max="5" width="20.7109375"/>)"
                               R"(<col min="2" max="3" width="30.7109375"/>)"
                               R"(<col min="9" max="12" width="40.7109375"/>)"
                               R"(<row r="1"><c r="A1"><v>1</v></c></row>)");
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(0, sheet));
    const double widths[] = {8.43, 30, 30, 20, 20, 10, 10, 10, 40, 40, 40, 40, 8.43};
    for (int column = 1; column <= 13; ++column) {
        SCOPED_TRACE(column);
        EXPECT_DOUBLE_EQ(sheet.cell(1, column).columnWidth, widths[column - 1]);
    }
}

// The size a package claims for a part is allocated no further than its stored bytes
// could inflate to: the part is read as far as it goes.
TEST_F(WorkbookReaderTest, APartClaimingAHugeSizeIsReadAsFarAsItGoes)
{
    const QString path = dir_.filePath(QStringLiteral("claims.xlsx"));
    writeOneSheetPackage(path, R"(<row r="1"><c r="B1"><v>7</v></c></row>)", {}, 400ull * 1024 * 1024);
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(0, sheet));
    EXPECT_EQ(sheet.cell(1, 2).value2, QStringLiteral("7"));
}

// Many merged areas are found by index, each where it lies, the cells between them in none.
TEST_F(WorkbookReaderTest, ManyMergedAreasAreEachFound)
{
    QByteArray merges;
    // Areas of 2 columns by 2 rows in a chequer; rows 1 to 400, column pairs from A.
    for (int row = 1; row <= 400; row += 2) {
        for (int column = (row % 4 == 1) ? 1 : 3; column <= 60; column += 4)
            merges += "<mergeCell ref=\"" + columnName(column) + QByteArray::number(row) + ":" +
                      columnName(column + 1) + QByteArray::number(row + 1) + "\"/>";
    }
    merges += R"(<mergeCell ref="A1000:XFD1048576"/>)";
    const QString path = dir_.filePath(QStringLiteral("merges.xlsx"));
    writeOneSheetPackage(path, R"(<row r="1"><c r="A1"><v>1</v></c></row>)" + merges);
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(0, sheet));
    for (int row = 1; row <= 402; ++row) {
        for (int column = 1; column <= 64; ++column) {
            const int top = row % 2 == 1 ? row : row - 1;
            const bool shifted = top % 4 == 3;
            const int offset = (column - 1 - (shifted ? 2 : 0)) % 4;
            const bool merged = row <= 400 && column <= 60 && (!shifted || column >= 3) && offset >= 0 && offset < 2;
            const WorkbookCell cell = sheet.cell(row, column);
            ASSERT_EQ(cell.mergeCells, merged) << row << "," << column;
            if (merged) {
                EXPECT_EQ(cell.mergeRow, top);
                EXPECT_EQ(cell.mergeColumn, column - offset);
                EXPECT_EQ(cell.mergeRowCount, 2);
                EXPECT_EQ(cell.mergeColumnCount, 2);
            }
        }
    }
    const WorkbookCell far = sheet.cell(1048576, 16384);
    EXPECT_TRUE(far.mergeCells);
    EXPECT_EQ(far.mergeRow, 1000);
    EXPECT_EQ(far.mergeColumn, 1);
    EXPECT_FALSE(sheet.cell(999, 16384).mergeCells);
}

// Half a million areas of two cells fill a sheet the table editor can take; one
// more makes the sheet unreadable before any is indexed.
TEST_F(WorkbookReaderTest, MoreMergedAreasThanASheetCanHoldMakeItUnreadable)
{
    const struct {
        int areas;
        bool readable;
    } cases[] = {{500000, true}, {500001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areas);
        QByteArray merges = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
        for (int row = 1; row <= c.areas; ++row) {
            const QByteArray number = QByteArray::number(row);
            merges += "<mergeCell ref=\"A" + number + ":B" + number + "\"/>";
        }
        const QString path = dir_.filePath(QStringLiteral("merges%1.xlsx").arg(c.areas));
        writeOneSheetPackage(path, merges);
        WorkbookReader reader;
        ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
        Worksheet sheet;
        ASSERT_EQ(reader.readSheet(0, sheet), c.readable);
        if (c.readable) {
            EXPECT_EQ(sheet.cell(c.areas, 2).mergeColumn, 1);
        }
    }
}

// Merged areas that overlap come only from a damaged or hostile file: the sheet is
// unreadable, however many of them pile up; areas that only touch are read.
TEST_F(WorkbookReaderTest, OverlappingMergedAreasMakeTheSheetUnreadable)
{
    QByteArray copies;
    for (int i = 0; i < 500000; ++i)
        copies += R"(<mergeCell ref="A1:J100000"/>)";
    const struct {
        const char* what;
        QByteArray merges;
        bool readable;
    } cases[] = {
        {"touching", R"(<mergeCell ref="A1:B2"/><mergeCell ref="C1:D2"/><mergeCell ref="A3:D3"/>)", true},
        {"sharing a corner", R"(<mergeCell ref="A1:B2"/><mergeCell ref="B2:C3"/>)", false},
        {"half a million copies of one area", copies, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir_.filePath(QStringLiteral("overlap.xlsx"));
        QFile::remove(path);
        writeOneSheetPackage(path, R"(<row r="1"><c r="A1"><v>1</v></c></row>)" + c.merges);
        WorkbookReader reader;
        ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
        Worksheet sheet;
        ASSERT_EQ(reader.readSheet(0, sheet), c.readable);
        EXPECT_EQ(sheet.cell(2, 2).mergeCells, c.readable);
    }
}

// A small package may write millions of empty cells: the reader stops at the table
// editor's limit instead of keeping them all, and the sheet it was given stays as it was.
TEST_F(WorkbookReaderTest, MoreCellsThanTheEditorTakesMakeTheSheetUnreadable)
{
    QByteArray rows;
    for (int row = 1; row <= 1000; ++row) {
        const QByteArray number = QByteArray::number(row);
        rows += "<row r=\"" + number + "\">";
        for (int column = 1; column <= 1000; ++column)
            rows += "<c r=\"" + columnName(column) + number + "\"/>";
        rows += "</row>";
    }
    const struct {
        int cells;
        bool readable;
    } cases[] = {{1000000, true}, {1000001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        const QString path = dir_.filePath(QStringLiteral("cells%1.xlsx").arg(c.cells));
        writeOneSheetPackage(path, rows + (c.cells > 1000000 ? R"(<row r="1001"><c r="A1001"/></row>)" : ""));
        WorkbookReader reader;
        ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
        Worksheet sheet;
        sheet.rowCount = -1;
        ASSERT_EQ(reader.readSheet(0, sheet), c.readable);
        EXPECT_EQ(sheet.rowCount, c.readable ? 1000 : -1);
    }
}

// Rich text runs do not nest in a sound file; a small package nesting them a million
// deep, in a shared or an inline string, overflowed the stack of the player. A
// styles part of a million formats took three regular expressions each and froze
// the editor for 42 s. Each is read, or refused, in little time and memory.
TEST_F(WorkbookReaderTest, HostileNestingAndFormatsCostLittle)
{
    const QByteArray deep = QByteArray("<r>").repeated(1000000) + "<t>x</t>" + QByteArray("</r>").repeated(1000000);
    const QByteArray million = R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                               "<cellXfs>" + QByteArray("<xf/>").repeated(1000000) + "</cellXfs></styleSheet>";
    const struct {
        const char* what;
        QByteArray rows;
        QByteArray styles;
        QByteArray sharedStrings;
        const char* value; // nullptr: the workbook is refused
    } cases[] = {
        {"runs nested in a shared string", R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)", {}, "<si>" + deep + "</si>",
         "x"},
        {"runs nested in an inline string", R"(<row r="1"><c r="A1" t="inlineStr"><is>)" + deep + "</is></c></row>", {},
         {}, "x"},
        {"a million cell formats", R"(<row r="1"><c r="A1"><v>1</v></c></row>)", million, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir_.filePath(QStringLiteral("hostile.xlsx"));
        QFile::remove(path);
        writeOneSheetPackage(path, c.rows, c.styles, 0, c.sharedStrings);
        BoundedChild child(
            [&] {
                WorkbookReader reader;
                if (reader.open(path) != WorkbookReader::Status::Opened)
                    return !c.value;
                Worksheet sheet;
                return c.value && reader.readSheet(0, sheet) && sheet.cell(1, 1).value2 == QLatin1String(c.value);
            },
            {10, 1024});
        ASSERT_TRUE(child.wait().succeeded()) << child.describe();
        EXPECT_LT(child.peakGrowthMb(), 200) << child.describe();
    }
}

// A cell keeps at most the 32,767 characters an Excel cell holds, whichever way its
// text comes: a shared string, an inline one, rich text runs or a formula's string.
TEST_F(WorkbookReaderTest, ACellKeepsTheCharactersAnExcelCellHolds)
{
    const QByteArray longText(40000, 'x');
    const QByteArray run = "<r><t>" + QByteArray(20000, 'x') + "</t></r>";
    const struct {
        const char* what;
        QByteArray cell;
        QByteArray sharedStrings;
    } cases[] = {
        {"a shared string", R"(<c r="A1" t="s"><v>0</v></c>)", "<si><t>" + longText + "</t></si>"},
        {"an inline string", R"(<c r="A1" t="inlineStr"><is><t>)" + longText + "</t></is></c>", {}},
        {"rich text runs", R"(<c r="A1" t="inlineStr"><is>)" + run.repeated(3) + "</is></c>", {}},
        {"a formula's string", R"(<c r="A1" t="str"><f>A2</f><v>)" + longText + "</v></c>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir_.filePath(QStringLiteral("long.xlsx"));
        QFile::remove(path);
        writeOneSheetPackage(path, "<row r=\"1\">" + c.cell + R"(<c r="B1" t="inlineStr"><is><t>next</t></is></c></row>)",
                             {}, 0, c.sharedStrings);
        WorkbookReader reader;
        ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
        Worksheet sheet;
        ASSERT_TRUE(reader.readSheet(0, sheet));
        EXPECT_EQ(sheet.cell(1, 1).value2, QString(32767, QLatin1Char('x')));
        EXPECT_EQ(sheet.cell(1, 2).value2, QStringLiteral("next"));
    }
}

// Text pieces past a full cell cost no more than reading past them: a string item of
// four million one-character pieces (a 32 MB part, small zipped) copied the whole
// kept text for each, several times the processor time of reading the part. The
// text is cut where it was, and the items after it are read. What reading the part
// costs is measured beside it, on the same bytes in a phonetic hint the reader skips
// whole, so that a busy machine slows both alike.
TEST_F(WorkbookReaderTest, PiecesPastAFullCellCostLittle)
{
    const QByteArray pieces = QByteArray("<t>x</t>").repeated(4000000);
    const auto readPieces = [&](const QByteArray& item, const QString& first) {
        const QString path = dir_.filePath(QStringLiteral("pieces.xlsx"));
        QFile::remove(path);
        writeOneSheetPackage(path, R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)", {},
                             0, "<si>" + item + "</si><si><t>next</t></si>");
        auto child = std::make_unique<BoundedChild>(
            [&] {
                WorkbookReader reader;
                Worksheet sheet;
                return reader.open(path) == WorkbookReader::Status::Opened && reader.readSheet(0, sheet)
                       && sheet.cell(1, 1).value2 == first && sheet.cell(1, 2).value2 == QLatin1String("next");
            },
            BoundedChild::Limits{60, 1024});
        child->wait();
        return child;
    };
    const auto skipped = readPieces("<t>x</t><rPh>" + pieces + "</rPh>", QStringLiteral("x"));
    ASSERT_TRUE(skipped->succeeded()) << skipped->describe();
    const auto past = readPieces(pieces, QString(32767, QLatin1Char('x')));
    ASSERT_TRUE(past->succeeded()) << past->describe();
    EXPECT_LT(past->cpuMs(), 2 * skipped->cpuMs() + 250)
        << "pieces past a full cell: " << past->describe() << "; the same read past: " << skipped->describe();
}

// What a small package may list without end is refused before it is all kept: more
// shared strings than the editor takes cells, more text in them or in a sheet's own
// cells than a sheet may hold, more formats than Excel keeps.
TEST_F(WorkbookReaderTest, WorkbooksListingMoreThanTheyMayHoldAreRefused)
{
    const QByteArray full = "<si><t>" + QByteArray(32767, 'x') + "</t></si>";
    const QByteArray inlineFull = R"(<is><t>)" + QByteArray(32767, 'x') + "</t></is>";
    const auto inlineCells = [&](int count) {
        QByteArray row = "<row r=\"1\">";
        for (int column = 1; column <= count; ++column)
            row += "<c r=\"" + columnName(column) + "1\" t=\"inlineStr\">" + inlineFull + "</c>";
        return row + "</row>";
    };
    const auto styles = [](const char* list, const char* record, int count) {
        return R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><)" + QByteArray(list)
            + ">" + QByteArray(record).repeated(count) + "</" + list + "></styleSheet>";
    };
    const QByteArray oneCell = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
    const struct {
        const char* what;
        QByteArray rows;
        QByteArray styles;
        QByteArray sharedStrings;
        WorkbookReader::Status opened;
        bool readable;
    } cases[] = {
        {"a million shared strings", oneCell, {}, QByteArray("<si/>").repeated(1000000), WorkbookReader::Status::Opened,
         true},
        {"one more", oneCell, {}, QByteArray("<si/>").repeated(1000001), WorkbookReader::Status::Damaged, false},
        {"32 M characters of shared strings", oneCell, {}, full.repeated(1024), WorkbookReader::Status::Opened, true},
        {"one string more", oneCell, {}, full.repeated(1025), WorkbookReader::Status::Damaged, false},
        {"32 M characters of a sheet's own", inlineCells(1024), {}, {}, WorkbookReader::Status::Opened, true},
        {"one cell more", inlineCells(1025), {}, {}, WorkbookReader::Status::Opened, false},
        {"as many cell formats as Excel keeps", oneCell, styles("cellXfs", "<xf/>", 65490),
         {}, WorkbookReader::Status::Opened, true},
        {"one more cell format", oneCell, styles("cellXfs", "<xf/>", 65491), {}, WorkbookReader::Status::Damaged, false},
        {"one more font", oneCell, styles("fonts", "<font/>", 65491), {}, WorkbookReader::Status::Damaged, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir_.filePath(QStringLiteral("many.xlsx"));
        QFile::remove(path);
        writeOneSheetPackage(path, c.rows, c.styles, 0, c.sharedStrings);
        WorkbookReader reader;
        ASSERT_EQ(reader.open(path), c.opened);
        EXPECT_EQ(reader.sheetNames().isEmpty(), c.opened == WorkbookReader::Status::Damaged);
        Worksheet sheet;
        EXPECT_EQ(reader.readSheet(0, sheet), c.readable);
    }
}

// The shades of Excel's colour chooser: a theme or plain colour with a tint.
TEST_F(WorkbookReaderTest, TintedColoursAreTheShadesExcelShows)
{
    const QByteArray styles = R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<fonts><font><sz val="11"/><name val="Calibri"/></font>)"
        R"(<font><color theme="1" tint="0.499984740745262"/><sz val="11"/><name val="Calibri"/></font></fonts>)"
        R"(<fills><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>)"
        R"(<fill><patternFill patternType="solid"><fgColor theme="0" tint="-4.9989318521683403E-2"/></patternFill></fill>)"
        R"(<fill><patternFill patternType="solid"><fgColor rgb="FF4F81BD" tint="0.79998168889431442"/></patternFill></fill>)"
        R"(</fills><borders><border/></borders>)"
        R"(<cellXfs><xf/><xf fontId="1" fillId="2"/><xf fillId="3"/></cellXfs></styleSheet>)";
    const QString path = dir_.filePath(QStringLiteral("tints.xlsx"));
    writeOneSheetPackage(path, R"(<row r="1"><c r="A1" s="1"/><c r="B1" s="2"/></row>)", styles);
    WorkbookReader reader;
    ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(0, sheet));

    // Excel's own values, red lowest; a rounding step apart is the same shade.
    const auto expectShade = [](int actual, int expected) {
        for (int shift : {0, 8, 16})
            EXPECT_NEAR((actual >> shift) & 0xFF, (expected >> shift) & 0xFF, 1) << std::hex << actual;
    };
    expectShade(sheet.cell(1, 1).format.interiorColor, 0xF2F2F2); // white, 5 % darker
    expectShade(sheet.cell(1, 1).format.font.color, 0x7F7F7F);    // black, 50 % lighter
    expectShade(sheet.cell(1, 2).format.interiorColor, 0xF1E6DC); // 4F81BD, 80 % lighter
}

TEST_F(WorkbookReaderTest, ChartSheetsAreNotOffered)
{
    const QString path = dir_.filePath(QStringLiteral("charted.xlsx"));
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* data = workbook_add_worksheet(book, "Data");
    worksheet_write_number(data, 0, 0, 1, nullptr);
    lxw_chartsheet* chartSheet = workbook_add_chartsheet(book, "Chart");
    lxw_worksheet* more = workbook_add_worksheet(book, "More");
    worksheet_write_string(more, 1, 1, "more", nullptr);
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_COLUMN);
    chart_add_series(chart, nullptr, "=Data!$A$1:$A$1");
    chartsheet_set_chart(chartSheet, chart);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    WorkbookReader reader;
    ASSERT_EQ(reader.open(path), WorkbookReader::Status::Opened);
    EXPECT_EQ(reader.sheetNames(), (QStringList{"Data", "More"}));
    Worksheet sheet;
    ASSERT_TRUE(reader.readSheet(1, sheet));
    EXPECT_EQ(sheet.cell(2, 2).value2, QStringLiteral("more"));
}

TEST_F(WorkbookReaderTest, DamagedFileIsReported)
{
    QFile bad(dir_.filePath(QStringLiteral("bad.xlsx")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a workbook");
    bad.close();
    WorkbookReader reader;
    EXPECT_EQ(reader.open(bad.fileName()), WorkbookReader::Status::Damaged);
    Worksheet sheet;
    EXPECT_FALSE(reader.readSheet(0, sheet));
}

} // namespace
