#pragma once

#include <QString>

// The workbook the spreadsheet import is tested on, written with libxlsxwriter.
// Sheets "First" (empty), "Data" and "Sparse".
// "Data": used range B3:D5; B3:C3 merged "Title" (bold, italic, single underline,
// DejaVu Sans 14, fill 0x336699, font 0xFF0000, border 0x00FF00, centred at the top);
// D3 12.5; B4 the date 2024-03-05; C4 7:05:00 and D4 0:00:02 as h:mm:ss; D5 "under"
// (double underline, fill 0xFFCC00, font 0x0000FF, border 0x808080); row 3 30 points
// high, column B 20 characters wide.
// "Sparse": B2 "a" and D4 "b" only; row 3 40 points high and column C 30 characters
// wide without any text in them.
void writeImportWorkbook(const QString& path);
