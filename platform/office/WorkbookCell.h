#pragma once

#include <QDateTime>
#include <QString>

// Excel's own codes for the values a cell reports.
namespace ExcelCode {
constexpr int HAlignGeneral = 1;
constexpr int HAlignLeft = -4131;
constexpr int HAlignCenter = -4108;
constexpr int HAlignRight = -4152;
constexpr int HAlignFill = 5;
constexpr int HAlignJustify = -4130;
constexpr int HAlignCenterAcrossSelection = 7;
constexpr int HAlignDistributed = -4117;
constexpr int VAlignTop = -4160;
constexpr int VAlignCenter = -4108;
constexpr int VAlignBottom = -4107;
constexpr int VAlignJustify = -4130;
constexpr int VAlignDistributed = -4117;
constexpr int UnderlineNone = -4142;
constexpr int UnderlineSingle = 2;
constexpr int UnderlineDouble = -4119;
constexpr int UnderlineSingleAccounting = 4;
constexpr int UnderlineDoubleAccounting = 5;
// Colours are one integer, red in the lowest byte; this is "no fill".
constexpr int NoFill = 16777215;
} // namespace ExcelCode

// A cell's Font object.
struct WorkbookFont {
    QString name = QStringLiteral("Calibri");
    double size = 11;
    bool bold = false;
    bool italic = false;
    int underline = ExcelCode::UnderlineNone;
    int color = 0;
};

// The formatting a cell reports, shared by every cell of one style.
struct WorkbookCellFormat {
    QString numberFormat = QStringLiteral("General");
    bool isDateFormat = false;
    int horizontalAlignment = ExcelCode::HAlignGeneral;
    int verticalAlignment = ExcelCode::VAlignBottom;
    int interiorColor = ExcelCode::NoFill;
    int borderColor = 0;
    WorkbookFont font;
};

// One worksheet cell as the import reads it, in Excel's terms.
struct WorkbookCell {
    // Value2: the raw value as text (a date or time is its serial number).
    QString value2;
    bool isNumber = false;
    double number = 0;
    // Set when Value is a date: the cell holds a number shown with a date format.
    QDateTime dateValue;
    double rowHeight = 15;   // points
    double columnWidth = 8.43; // characters of the standard font
    WorkbookCellFormat format;
    // MergeArea: the merged range holding the cell (1-based sheet row and column).
    bool mergeCells = false;
    int mergeRow = 0;
    int mergeColumn = 0;
    int mergeRowCount = 1;
    int mergeColumnCount = 1;
};
