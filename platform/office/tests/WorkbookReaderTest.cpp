#include "ImportWorkbook.h"
#include "WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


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
    for (const QString format : {QStringLiteral("xls"), QStringLiteral("ods")}) {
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
