/*
 * Checks how a workbook cell becomes display text, alignment flags, a colour and a font. The cells
 * are built by hand, so no workbook is read. Each test goes through a table of inputs and results,
 * and a failing row names itself in the message.
 */
#include "SheetCellImport.h"

#include <gtest/gtest.h>

namespace {

// The value text has 15 significant digits, so 12.5 gives "12.5". dateValue stays unset, which
// means that the cases for times alone must be worked out from the number.
WorkbookCell numberCell(double serial, const QString& numberFormat)
{
    WorkbookCell cell;
    cell.isNumber = true;
    cell.number = serial;
    cell.value2 = QString::number(serial, 'g', 15);
    cell.format.numberFormat = numberFormat;
    return cell;
}

// A number cell of a date format, with the date the workbook reader gives it (1900 system).
WorkbookCell datedCell(double serial, const QString& numberFormat)
{
    WorkbookCell cell = numberCell(serial, numberFormat);
    // Day 0 is 1899-12-30, which makes serial 45356 fall on 2024-03-05. Rounding to whole
    // milliseconds removes the small error of a fraction such as 2 / 86400.
    cell.dateValue = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addMSecs(qRound64(serial * 86400000.0));
    return cell;
}

TEST(SheetCellImportTest, TextOfValuesDatesAndTimes)
{
    // 2026-12-31 23:59.
    const double newYearsEve = 46387 + (23 * 3600 + 59 * 60) / 86400.0;
    WorkbookCell dated = numberCell(45356.25, QStringLiteral("yyyy-mm-dd"));
    dated.dateValue = QDateTime(QDate(2024, 3, 5), QTime(6, 0), Qt::UTC);
    WorkbookCell text;
    text.value2 = QStringLiteral("Title");
    // The format decides which parts appear, not how they are written: "d/m/yy" still gives
    // year/month/day, and "h:mm" still gives seconds. 45356.25 is six in the morning, but its
    // format has only a date, so the time is left out. In the last row the d and y of "days" are
    // quoted text and must not be taken for date parts.
    const struct {
        const char* what;
        WorkbookCell cell;
        QString expected;
    } cases[] = {
        {"text", text, QStringLiteral("Title")},
        {"number", numberCell(12.5, QStringLiteral("General")), QStringLiteral("12.5")},
        {"date", dated, QStringLiteral("2024/03/05")},
        {"time", numberCell((7 * 3600 + 5 * 60) / 86400.0, QStringLiteral("h:mm:ss")), QStringLiteral("7:05:00")},
        // A float truncated to whole seconds would show 0:00:01.
        {"two seconds", numberCell(2 / 86400.0, QStringLiteral("h:mm:ss")), QStringLiteral("0:00:02")},
        {"date and time keep both", datedCell(newYearsEve, QStringLiteral("yyyy-mm-dd h:mm:ss")),
         QStringLiteral("2026/12/31 23:59:00")},
        {"a dated time keeps its seconds",
         datedCell(45356 + (13 * 3600 + 7) / 86400.0, QStringLiteral("yyyy/m/d h:mm")),
         QStringLiteral("2024/03/05 13:00:07")},
        {"day first", datedCell(newYearsEve, QStringLiteral("d/m/yy\\ h:mm")), QStringLiteral("2026/12/31 23:59:00")},
        {"a time with a locale and quoted text", datedCell(newYearsEve, QStringLiteral("[$-409]h:mm \"days\"")),
         QStringLiteral("23:59:00")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetCellImport::text(c.cell), c.expected) << c.what;
}

TEST(SheetCellImportTest, AlignmentFromExcelCodes)
{
    // The expected values are Qt's alignment flags, one horizontal and one vertical. General
    // alignment depends on the content: numbers go right (0x02) and text goes left (0x01).
    const struct {
        int horizontal;
        int vertical;
        bool isNumber;
        int expected;
    } cases[] = {
        {ExcelCode::HAlignLeft, ExcelCode::VAlignTop, true, 0x01 | 0x20},
        {ExcelCode::HAlignCenter, ExcelCode::VAlignCenter, false, 0x04 | 0x80},
        {ExcelCode::HAlignRight, ExcelCode::VAlignBottom, false, 0x02 | 0x40},
        {ExcelCode::HAlignGeneral, ExcelCode::VAlignBottom, false, 0x01 | 0x40},
        {ExcelCode::HAlignGeneral, ExcelCode::VAlignBottom, true, 0x02 | 0x40},
    };
    for (const auto& c : cases) {
        WorkbookCell cell;
        cell.isNumber = c.isNumber;
        cell.format.horizontalAlignment = c.horizontal;
        cell.format.verticalAlignment = c.vertical;
        EXPECT_EQ(SheetCellImport::alignment(cell), c.expected) << c.horizontal << " " << c.vertical;
    }
}

TEST(SheetCellImportTest, ColoursHaveRedLowest)
{
    // The lowest byte, 0x33, is red and the highest, 0x99, is blue.
    EXPECT_EQ(SheetCellImport::color(0x996633), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(SheetCellImport::color(ExcelCode::NoFill), QColor(Qt::white));
    // Zero is a real colour, black, and must not be confused with the code for no fill.
    EXPECT_EQ(SheetCellImport::color(0), QColor(Qt::black));
}

TEST(SheetCellImportTest, FontUnderlinedOnlyForNonNegativeCodes)
{
    WorkbookFont format;
    format.name = QStringLiteral("DejaVu Sans");
    format.size = 14;
    format.bold = true;
    format.italic = true;
    // Double underline has a negative code, as no underline does, so neither gives an underlined
    // font.
    const struct {
        int code;
        bool underlined;
    } cases[] = {{ExcelCode::UnderlineNone, false}, {ExcelCode::UnderlineDouble, false},
                 {ExcelCode::UnderlineSingle, true}, {ExcelCode::UnderlineSingleAccounting, true}};
    for (const auto& c : cases) {
        format.underline = c.code;
        const QFont font = SheetCellImport::font(format);
        EXPECT_EQ(font.underline(), c.underlined) << c.code;
        EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
        // 75 and 50 are Qt 5's bold and normal weights.
        EXPECT_EQ(font.weight(), 75);
        EXPECT_TRUE(font.italic());
        EXPECT_EQ(font.pointSize(), 14);
    }
    format.bold = false;
    EXPECT_EQ(SheetCellImport::font(format).weight(), 50);
}

} // namespace
