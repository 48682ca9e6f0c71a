// The table editor's spreadsheet import: one worksheet's used range replaces the
// table, cell by cell with its text, sizes, alignment, merges, colours and font.
#include "TableEdit.h"

#include "IDialogs.h"
#include "SheetCellImport.h"
#include "TableSpanRecord.h"
#include "WorkbookReader.h"
#include "archive/DocumentsFolder.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

void TableEdit::clearTable(QTableWidget* table)
{
    table->clear();
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    for (int column = table->columnCount() - 1; column >= 0; --column)
        table->removeColumn(column);
    table->clearContents();
}

void TableEdit::setConverterSettings(const ConverterSettings& settings)
{
    converterSettings_ = settings;
    workbookReader_.reset();
}

bool TableEdit::checkOfficeInstalled()
{
    if (OfficeConverter(converterSettings_).isInstalled())
        return true;
    dialogs_.warning(nullptr, tr("Zerur"), tr("Please install Microsoft Office first!"));
    return false;
}

void TableEdit::slotLoadExcel()
{
    if (!checkOfficeInstalled())
        return;
    const QString path = dialogs_.openFileName(nullptr, tr("Select your excel file"), getDocumentsPath(),
                                               tr("Excel Files (*.xls *.xlsx )"));
    if (path.isEmpty())
        return;
    Worksheet sheet;
    if (!chooseWorksheet(path, sheet))
        return;
    sheetFirstRow_ = sheet.firstRow;
    sheetFirstColumn_ = sheet.firstColumn;
    sheetRowCount_ = sheet.rowCount;
    sheetColumnCount_ = sheet.columnCount;
    ReadDataToTable(sheet, ui_.tableWidget);
    ui_.tableWidget->scrollToTop();
    updatePageGuide();
    startUntitled();
}

// Opens the workbook (converting it when it is not an .xlsx) and lets the user pick
// a worksheet. The table stays as it is until a worksheet was read.
bool TableEdit::chooseWorksheet(const QString& path, Worksheet& sheet)
{
    if (!workbookReader_)
        workbookReader_ = std::make_unique<WorkbookReader>(converterSettings_);
    showProgress(100);
    // The event loop runs while LibreOffice converts: the editor takes no input
    // meanwhile, so no second import can start over this one.
    setEnabled(false);
    const WorkbookReader::Status status = workbookReader_->open(path);
    setEnabled(true);
    slotUpdateProgress(20);
    const QStringList names = workbookReader_->sheetNames();
    slotUpdateProgress(50);
    slotUpdateProgress(100);
    closeProgress();
    const QString damaged =
        tr("The Office you installed version don't support the operation and perhaps this file had been damaged.");
    if (status == WorkbookReader::Status::NotConverted) {
        dialogs_.information(nullptr, tr("warning !"), tr("The Office program you installed exception !"));
        return false;
    }
    if (status == WorkbookReader::Status::Damaged) {
        dialogs_.information(nullptr, tr("warning !"), damaged);
        return false;
    }
    const int index = chooseTableItem(names, 0);
    if (index < 0)
        return false;
    // A used range of more cells (a sheet with one far-off cell) is refused rather
    // than filled with millions of empty items.
    if (!workbookReader_->readSheet(index, sheet) ||
        qint64(sheet.rowCount) * sheet.columnCount > WorkbookReader::kMostCells) {
        dialogs_.information(nullptr, tr("warning !"), damaged);
        return false;
    }
    return true;
}

bool TableEdit::ReadDataToTable(const Worksheet& sheet, QTableWidget* table)
{
    if (!table)
        return false;
    clearTable(table);
    showProgress(sheetRowCount_ * sheetColumnCount_);
    table->setColumnCount(sheetColumnCount_);
    table->setRowCount(sheetRowCount_);
    numberColumnHeads(table);
    TableSpanRecord spans(sheetColumnCount_);
    for (int row = 0; row < sheetRowCount_; ++row) {
        for (int column = 0; column < sheetColumnCount_; ++column) {
            slotUpdateProgress(row * sheetColumnCount_ + column);
            const WorkbookCell cell = sheet.cell(sheetFirstRow_ + row, sheetFirstColumn_ + column);
            importCell(cell, row, column, table);
            const TableSpan merged{cell.mergeRow - sheetFirstRow_, cell.mergeColumn - sheetFirstColumn_,
                                   cell.mergeRowCount, cell.mergeColumnCount};
            if (cell.mergeCells && !spans.startsAt(merged.row, merged.column))
                spans.record(merged);
        }
    }
    for (const TableSpan& span : spans.spans())
        table->setSpan(span.row, span.column, span.rowCount, span.columnCount);
    slotSelectItemChange(table->item(0, 0));
    setGridColor(gridColor_);
    closeProgress();
    modified_ = true;
    return true;
}

// One cell; the table's border, text and background colours follow the cell last read.
void TableEdit::importCell(const WorkbookCell& cell, int row, int column, QTableWidget* table)
{
    auto* item = new QTableWidgetItem(SheetCellImport::text(cell));
    table->setItem(row, column, item);
    if (!item->text().isEmpty()) {
        // As the automation values convert to integers: rounded.
        const int width = qRound(cell.columnWidth) * 8;
        const int height = qRound(cell.rowHeight) * 2;
        table->setColumnWidth(column, width);
        table->setRowHeight(row, height);
        const QSignalBlocker widthBlocker(ui_.spinBox_columnWidth);
        const QSignalBlocker heightBlocker(ui_.spinBox_rowHeight);
        ui_.spinBox_columnWidth->setValue(width);
        ui_.spinBox_rowHeight->setValue(height);
    }
    item->setTextAlignment(SheetCellImport::alignment(cell));
    const QColor back = SheetCellImport::color(cell.format.interiorColor);
    item->setBackground(back);
    tableBack_ = back.name();
    gridColor_ = SheetCellImport::color(cell.format.borderColor).name();
    item->setFont(SheetCellImport::font(cell.format.font));
    const QColor text = SheetCellImport::color(cell.format.font.color);
    item->setForeground(text);
    tableColor_ = text.name();
}
