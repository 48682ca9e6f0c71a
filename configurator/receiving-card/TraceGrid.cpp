/*
 * Fills the gaps of a tracing table with uniform cells and recognises the four arrow keys.
 */
#include "TraceGrid.h"

#include <QStandardItemModel>

namespace TraceGrid {

void fillCells(QStandardItemModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            // An existing item stays, with its text, so the call can be repeated after the table
            // has grown.
            if (model.item(row, column))
                continue;
            auto* cell = new QStandardItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setEditable(false);
            // The model takes ownership of the cell.
            model.setItem(row, column, cell);
        }
    }
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace TraceGrid
