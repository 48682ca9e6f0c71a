/*
 * Rebuilds the editor's table widget and settings from a decoded JSON object. The old table goes
 * first, then the size is judged, the settings are applied, and the widget gets its row and column
 * counts. Heads, heights, cells and merges follow in that order, because their helpers measure
 * themselves against the counts the widget has at that moment. Entries that do not fit are passed
 * over one by one, without failing the whole load.
 */
#include "TableFileReader.h"

#include "TableEdit.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QJsonArray>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include <initializer_list>

namespace {

bool hasMembers(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (!object.contains(QLatin1String(key)))
            return false;
    return true;
}

// A member that is missing or not a whole number reads as 0, so a caller that has to tell a
// missing member from 0 tests for it first.
int number(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toInt();
}

// The setter is called only for a member that is a string; otherwise the editor keeps the value it
// had.
void applyString(const QJsonObject& json, const char* key, TableEdit& editor,
                 void (TableEdit::*apply)(const QString&))
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isString())
        (editor.*apply)(value.toString());
}

void applySettings(TableEdit& editor, const QJsonObject& json)
{
    const TableEditForm& form = editor.form();
    if (json.value(QLatin1String("displayHeader")).isBool())
        editor.setHeaderShown(json.value(QLatin1String("displayHeader")).toBool());
    if (json.contains(QLatin1String("HeaderRowNum"))) {
        const int rows = number(json, "HeaderRowNum");
        editor.setHeaderRowNum(rows);
        // findData gives -1 for a number the box does not offer, and the maximum turns that into
        // the first entry.
        form.comBox_headerRow->setCurrentIndex(std::max(0, form.comBox_headerRow->findData(rows)));
    }
    if (json.contains(QLatin1String("lineWidth")))
        editor.setLineWidth(number(json, "lineWidth"));
    applyString(json, "gridColor", editor, &TableEdit::setGridColor);
    applyString(json, "tableName", editor, &TableEdit::setTableName);
    applyString(json, "tableColor", editor, &TableEdit::setTableColor);
    applyString(json, "tableBack", editor, &TableEdit::setTableBack);
    for (const auto& [key, box] : {std::pair{"tableColumnWidth", form.spinBox_columnWidth},
                                   std::pair{"tableRowHeight", form.spinBox_rowHeight}}) {
        if (!json.contains(QLatin1String(key)))
            continue;
        // setValue would emit valueChanged to whatever is connected to the box. The blocker lasts
        // for one turn of the loop, so each box is silent only while it is set.
        const QSignalBlocker blocker(box);
        box->setValue(number(json, key));
    }
}

void applyColumns(QTableWidget& table, const QJsonArray& columns)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        // An entry that is not an object reads as an empty one, and its column keeps the default
        // width and head.
        const QJsonObject object = columns.at(column).toObject();
        if (object.contains(QLatin1String("width")))
            table.setColumnWidth(column, number(object, "width"));
        if (object.contains(QLatin1String("headName")))
            table.setHorizontalHeaderItem(column,
                                          new QTableWidgetItem(object.value(QLatin1String("headName")).toString()));
    }
}

void applyRows(QTableWidget& table, const QJsonArray& rows)
{
    for (int row = 0; row < table.rowCount(); ++row)
        if (rows.at(row).isObject())
            table.setRowHeight(row, number(rows.at(row).toObject(), "height"));
}

// The new item has no owner until setItem takes it, so the caller checks the position before it
// calls this.
QTableWidgetItem* cellFromJson(const QJsonObject& object)
{
    auto* item = new QTableWidgetItem(object.value(QLatin1String("content")).toString());
    QFont font;
    font.fromString(object.value(QLatin1String("font")).toString());
    item->setFont(font);
    item->setForeground(QBrush(QColor(object.value(QLatin1String("fontColor")).toString())));
    item->setBackground(QBrush(QColor(object.value(QLatin1String("backColor")).toString())));
    item->setTextAlignment(number(object, "textAlig"));
    return item;
}

// Positions count from 0: a table of 3 rows and 2 columns holds row 2, column 1, but not row 3.
bool insideTable(const QTableWidget& table, int row, int column)
{
    return row >= 0 && column >= 0 && row < table.rowCount() && column < table.columnCount();
}

void applyCells(TableEdit& editor, const QJsonArray& cells)
{
    QTableWidget& table = *editor.table();
    // The list may be longer than the table, so the work is capped at one entry for each cell:
    // with 3 rows and 2 columns, only the first 6 of 10 entries are looked at, skipped ones
    // included. The product fits an int because tableFromJson has refused tables above
    // kMaxTableCells.
    const int count = std::min<int>(cells.size(), table.rowCount() * table.columnCount());
    for (int k = 0; k < count; ++k) {
        editor.slotUpdateProgress(k);
        const QJsonObject object = cells.at(k).toObject();
        if (!hasMembers(object, {"X", "Y", "backColor", "content", "font", "fontColor", "textAlig"}))
            continue;
        // "X" holds the row and "Y" the column, as cellToJson writes them; swapping them here
        // would transpose the table.
        const int row = number(object, "X");
        const int column = number(object, "Y");
        // Where two entries name the same cell the later one wins, since setItem deletes the item
        // it replaces.
        if (insideTable(table, row, column))
            table.setItem(row, column, cellFromJson(object));
    }
}

void applySpans(QTableWidget& table, const QJsonArray& spans)
{
    for (const QJsonValue& value : spans) {
        const QJsonObject object = value.toObject();
        if (!hasMembers(object, {"column", "columnCount", "row", "rowCount"}))
            continue;
        const int row = number(object, "row");
        const int column = number(object, "column");
        const int rowCount = number(object, "rowCount");
        const int columnCount = number(object, "columnCount");
        // The counts are compared with the room left instead of adding them to the position, so a
        // huge count cannot overflow. With 5 rows, a merge starting at row 3 may take 2 rows at
        // most. The subtraction relies on insideTable having passed.
        if (rowCount < 1 || columnCount < 1 || !insideTable(table, row, column) ||
            rowCount > table.rowCount() - row || columnCount > table.columnCount() - column)
            continue;
        table.setSpan(row, column, rowCount, columnCount);
    }
}

} // namespace

void emptyTable(TableEdit& editor)
{
    QTableWidget& table = *editor.table();
    // clear() drops the items and heads but keeps the table's dimensions, so the merges and the
    // counts are reset separately.
    table.clear();
    table.clearSpans();
    table.setColumnCount(0);
    table.setRowCount(0);
}

// The cell limit is tested on a 64-bit product, so two long lists cannot wrap round to a small
// number and pass.
bool tableFromJson(TableEdit& editor, const QJsonObject& json)
{
    emptyTable(editor);
    const QJsonArray columns = json.value(QLatin1String("tableHHeard")).toArray();
    const QJsonValue rowsValue = json.value(QLatin1String("tableVHeard"));
    const QJsonArray rows = rowsValue.toArray();
    // Refused as unreadable: the settings keep their values too.
    if (qint64(rows.size()) * columns.size() > kMaxTableCells)
        return false;
    applySettings(editor, json);
    // Without a list of rows only the settings are taken over. The table stays empty, the load
    // still succeeds, and no progress display has been opened that would need closing.
    if (!rowsValue.isArray())
        return true;

    QTableWidget& table = *editor.table();
    editor.showProgress(rows.size() * columns.size());
    // Both counts must stand before the helpers run: with 0 rows or columns insideTable would turn
    // every cell and merge away.
    table.setRowCount(rows.size());
    table.setColumnCount(columns.size());
    applyColumns(table, columns);
    applyRows(table, rows);
    applyCells(editor, json.value(QLatin1String("tableItem")).toArray());
    applySpans(table, json.value(QLatin1String("spanItem")).toArray());
    table.scrollToTop();
    editor.updatePageGuide();
    editor.closeProgress();
    return true;
}
