#pragma once

#include "MergeIndex.h"
#include "OfficeConverter.h"
#include "WorkbookCell.h"
#include "XlsxStyles.h"
#include "ZipPackage.h"

#include <QHash>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

// One worksheet's used range and cells (rows and columns 1-based, as the sheet counts them).
class Worksheet {
public:
    int firstRow = 1;
    int firstColumn = 1;
    int rowCount = 0;
    int columnCount = 0;

    // Every address has a cell, as in Excel: one never written reads empty with its row's and column's sizes.
    WorkbookCell cell(int row, int column) const;

private:
    friend class WorkbookReader;
    // Columns first to last of one width, in characters.
    struct ColumnSpan {
        int last = 0;
        double width = 0;
    };

    double columnWidth(int column) const;
    // Columns first to last get width; ranges given before keep what they cover beyond it.
    void setColumnWidth(int first, int last, double width);

    QHash<quint64, WorkbookCell> cells_;
    QMap<int, double> rowHeights_;
    QMap<int, ColumnSpan> columnWidths_; // by first column, not overlapping
    double defaultRowHeight_ = 15;
    double defaultColumnWidth_ = 8.43;
    MergeIndex merges_;
    const XlsxStyles* styles_ = nullptr;
};

// Stands in for Excel's automation on a workbook: reads an .xlsx directly; any
// other workbook LibreOffice opens (.xls, .ods, ...) is first converted to .xlsx
// in a private temporary folder, and LibreOffice has ended before open() returns.
// GUI thread only; a Worksheet read from a reader must not outlive it.
class WorkbookReader {
public:
    enum class Status { Opened, NotConverted, Damaged };

    // No reader of ours takes a sheet of more cells (the table editor's limit).
    static constexpr int kMostCells = 1000000;

    explicit WorkbookReader(ConverterSettings converter = ConverterSettings());

    // Damaged also for a workbook that lists more shared strings than kMostCells,
    // more text in them than a sheet may hold (SheetTextLimits), or more formats
    // than Excel keeps. A cell's text is cut to the characters an Excel cell holds.
    Status open(const QString& path);
    QStringList sheetNames() const { return sheetNames_; }
    // False when the sheet is missing, its part cannot be read, or it is damaged:
    // merged areas overlap, or it writes more than kMostCells cells, or more text of
    // its own (not shared strings) than a sheet may hold. sheet is left as it was then.
    bool readSheet(int index, Worksheet& sheet) const;

private:
    // False for more strings or text than a workbook may hold.
    bool readSharedStrings();
    void forgetSheets();

    // Kept across opens: LibreOffice starts much faster on a profile it made before.
    OfficeConverter converter_;
    std::unique_ptr<QTemporaryDir> converted_;
    QString xlsxPath_;
    // Reading a part moves the archive's place in it, nothing a reader's user sees.
    mutable ZipPackage package_;
    QStringList sheetNames_;
    QStringList sheetParts_;
    bool date1904_ = false;
    XlsxStyles styles_;
    QStringList sharedStrings_;
};
