/*
 * Builds the JSON object that tableFromJson reads back. One pass over the table, row by row,
 * collects the cells and the merged ranges, asking the editor before each row whether to go on.
 * After the last row the ranges are handed to the caller, and the settings, heads and row heights
 * are read and joined to them. A stop drops everything gathered so far.
 */
#include "TableFileWriter.h"

#include "TableEdit.h"
#include "TableSpanRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// A cell never formatted reads as black on black, unaligned: it is kept as the editor shows it.
constexpr int kCentredText = Qt::AlignHCenter | Qt::AlignVCenter;
// QColor::name() gives lower-case "#rrggbb", so colours can be compared as text. A brush that was
// never set has the colour black and therefore gives this name.
const QString kBlack = QStringLiteral("#000000");

QJsonObject cellToJson(const QTableWidgetItem& item, int row, int column)
{
    const QString fontColor = item.foreground().color().name();
    QString backColor = item.background().color().name();
    int alignment = item.textAlignment();
    // All three signs must agree before the defaults are replaced. A cell with red text on black,
    // or a black one with an alignment, has been formatted and is written with the values it has.
    if (fontColor == kBlack && backColor == kBlack && alignment == 0) {
        backColor = QStringLiteral("#ffffff");
        alignment = kCentredText;
    }
    return QJsonObject{{QStringLiteral("X"), row},
                       {QStringLiteral("Y"), column},
                       {QStringLiteral("backColor"), backColor},
                       {QStringLiteral("content"), item.text()},
                       {QStringLiteral("font"), item.font().toString()},
                       {QStringLiteral("fontColor"), fontColor},
                       {QStringLiteral("textAlig"), alignment}};
}

QJsonArray columnsToJson(const QTableWidget& table)
{
    QJsonArray columns;
    for (int column = 0; column < table.columnCount(); ++column) {
        // A column without a head item gives null here and is named by its number, counted from 0,
        // so the third column becomes "2".
        const QTableWidgetItem* head = table.horizontalHeaderItem(column);
        columns.append(QJsonObject{{QStringLiteral("headName"), head ? head->text() : QString::number(column)},
                                   {QStringLiteral("width"), table.columnWidth(column)}});
    }
    return columns;
}

// Each row gets an entry, because the reader takes the table's row count from the length of this
// list.
QJsonArray rowsToJson(const QTableWidget& table)
{
    QJsonArray rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.append(QJsonObject{{QStringLiteral("height"), table.rowHeight(row)}});
    return rows;
}

// Spans are looked for at every cell, so each is found first at its top-left cell.
void recordSpan(const QTableWidget& table, int row, int column, TableSpanRecord& spans)
{
    // Qt reports the size of a merge at every cell inside it, not just at its first. A merge of 2
    // by 2 at row 1, column 1 is recorded there, and the same sizes met at its other three cells
    // are turned away by covers.
    const int rowCount = table.rowSpan(row, column);
    const int columnCount = table.columnSpan(row, column);
    if ((rowCount > 1 || columnCount > 1) && !spans.covers(row, column))
        spans.record(TableSpan{row, column, rowCount, columnCount});
}

QJsonArray spansToJson(const TableSpans& spans)
{
    QJsonArray array;
    for (const TableSpan& span : spans)
        array.append(QJsonObject{{QStringLiteral("column"), span.column},
                                 {QStringLiteral("columnCount"), span.columnCount},
                                 {QStringLiteral("row"), span.row},
                                 {QStringLiteral("rowCount"), span.rowCount}});
    return array;
}

} // namespace

std::optional<QJsonObject> tableToJson(TableEdit& editor, TableSpans& spans)
{
    QTableWidget& table = *editor.table();
    const TableEditForm& form = editor.form();
    table.clearSelection();
    const int rows = table.rowCount();
    const int columns = table.columnCount();

    // Ranges gather in a local record so that a stop part way leaves the caller's spans untouched.
    TableSpanRecord record(columns);
    QJsonArray cells;
    for (int row = 0; row < rows; ++row) {
        if (!editor.workGoesOn(TableEdit::Work::WritingTable, row, rows))
            return std::nullopt;
        for (int column = 0; column < columns; ++column) {
            // A cell that has no item is left out of the list; on reading, its place simply stays
            // without an item. The list is thus never longer than rows times columns, which is the
            // cap applyCells sets.
            if (const QTableWidgetItem* item = table.item(row, column))
                cells.append(cellToJson(*item, row, column));
            recordSpan(table, row, column, record);
        }
    }
    // Must come before the object is built, since its "spanItem" list is made from spans.
    spans = record.spans();

    // The header row count is taken from the data of the chosen box entry, which reads as 0 when
    // nothing is chosen.
    return QJsonObject{{QStringLiteral("HeaderRowNum"), form.comBox_headerRow->currentData().toInt()},
                       {QStringLiteral("displayHeader"), form.checkShowHeader->isChecked()},
                       {QStringLiteral("gridColor"), editor.gridColor()},
                       {QStringLiteral("lineWidth"), editor.lineWidth()},
                       {QStringLiteral("spanItem"), spansToJson(spans)},
                       {QStringLiteral("tableBack"), editor.tableBack()},
                       {QStringLiteral("tableColor"), editor.tableColor()},
                       {QStringLiteral("tableColumnWidth"), form.spinBox_columnWidth->value()},
                       {QStringLiteral("tableHHeard"), columnsToJson(table)},
                       {QStringLiteral("tableItem"), cells},
                       {QStringLiteral("tableName"), editor.tableName()},
                       {QStringLiteral("tableRowHeight"), form.spinBox_rowHeight->value()},
                       {QStringLiteral("tableVHeard"), rowsToJson(table)}};
}
