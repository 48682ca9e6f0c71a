#pragma once

#include "CommonDlgAttrWidget.h"

#include <QTableWidget>

// The attribute pages are enabled only while a row of the material table is
// selected: this selects the row, as a user's choice would, standing in an empty
// one when the table has none.
inline void selectMaterialTableRow(CommonDlgAttrWidget& editor, int row = 0)
{
    auto* table = editor.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    if (table->rowCount() <= row) {
        table->setRowCount(row + 1);
        table->setItem(row, 1, new QTableWidgetItem);
    }
    table->setCurrentCell(row, 1);
}
