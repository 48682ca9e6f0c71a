#pragma once

#include <QColor>
#include <QString>
#include <QVector>
#include <Qt>

// The first worksheet of a workbook as the page pictures need it: the used range
// and, for every cell in it, its value as text, its sizes and its look.

struct SheetFont {
    QString family;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

struct SheetCell {
    // Counted from 0 within the used range.
    int row = 0;
    int column = 0;
    QString text;
    double rowHeightPoints = 0;
    // In characters of the standard font, as spreadsheets measure columns.
    double columnWidthChars = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignBottom;
    QColor background = Qt::white;
    SheetFont font;
};

// A merged cell area, counted from 0 within the used range.
struct MergedArea {
    int row = 0;
    int column = 0;
    int rowCount = 1;
    int columnCount = 1;
};

struct SheetData {
    int rowCount = 0;
    int columnCount = 0;
    // Where the used range begins on the sheet, counted from 1.
    int firstRow = 1;
    int firstColumn = 1;
    // Row by row, every cell of the used range.
    QVector<SheetCell> cells;
    QVector<MergedArea> mergedAreas;
};
