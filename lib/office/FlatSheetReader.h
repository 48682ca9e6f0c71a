#pragma once

#include "SheetData.h"

#include <QIODevice>

// Reads the first worksheet of a flat OpenDocument spreadsheet (".fods", one XML
// file: LibreOffice turns any workbook into one). Only the used range is
// expanded: sheets name their empty rows and columns by the million through
// repeat counts, which are skipped by arithmetic. The used range is the smallest
// rectangle holding every cell with a value and every merged area.
class FlatSheetReader {
public:
    enum class Status {
        Read,
        NoSheet,    // a readable workbook without worksheets
        Unreadable, // not a flat spreadsheet, or runs past the sheet's limits
        TooLarge,   // a used range of more than kMaxCells cells, or more text than SheetTextLimits allow
    };

    static Status readFirstSheet(QIODevice& device, SheetData* sheet);

    // Used ranges beyond this many cells are refused rather than exhausting memory.
    static constexpr qint64 kMaxCells = 2000000;
    // A sheet's own limits: a run of rows or columns, or a merged area, past them
    // makes the sheet unreadable.
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
};
