#pragma once

#include "SheetData.h"

#include <QImage>
#include <QSize>

#include <functional>

class QTableWidget;

// The borderless table that draws a worksheet's pages: made once per sheet and
// never shown on screen.
namespace SheetTable {

// Style sheet "border: 0px solid white;", frameless, no scroll bars, no headers.
void setUp(QTableWidget& table, QSize pageSize);

// Puts the used range into the table: values, column widths of 8 pixels per
// character and row heights of 2 pixels per point (taken from the cells with text,
// so the last such cell of a row or column wins), colours, fonts, merged areas.
// onCell is called once per cell, for progress.
void copySheet(const SheetData& sheet, QTableWidget& table, const std::function<void()>& onCell);

// Hides the columns from the first one after column 1 that crosses the width.
void fitColumns(QTableWidget& table, int width);

// Cuts the rows into pages of pageSize and hands each page's picture over in order.
// Each page keeps room for the header, as tall as it would be if it were shown,
// although it is hidden. A row that does not fit on an empty page ends the paging;
// the last, partly filled page is kept. Gives the number of pages handed over.
int pageRows(QTableWidget& table, QSize pageSize, const std::function<void(const QImage&)>& onPage);

} // namespace SheetTable
