#pragma once

#include "WorkbookCell.h"

#include <QColor>
#include <QFont>
#include <QString>

// How one worksheet cell, as the workbook reader reports it in Excel's terms,
// becomes a cell of the table editor.
namespace SheetCellImport {

// The value as text; a date cell as "yyyy/MM/dd"; a cell whose number format
// holds "h:mm" as the time of day "h:mm:ss", or, when its format shows a date
// too, as "yyyy/MM/dd h:mm:ss", rounded to the nearest second.
QString text(const WorkbookCell& cell);

// Qt alignment flags: left, centre, right and top, centre, bottom. General puts
// numbers right and everything else left.
int alignment(const WorkbookCell& cell);

// Excel's colour integer, red in the lowest byte.
QColor color(int excelColor);

// Bold weighs 75, else 50; underlined for Excel's non-negative underline codes
// (single and the accounting ones; "none" and "double" are negative).
QFont font(const WorkbookFont& font);

} // namespace SheetCellImport
