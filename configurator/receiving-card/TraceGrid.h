#pragma once

class QStandardItemModel;

// What the two point-tracing tables share (the custom unit box and the wizard's
// tracing step): cells that take no typing and centre their step numbers, and the
// arrow keys that mark the current cell.
namespace TraceGrid {

// Gives every cell that has no item yet a centred, read-only one.
void fillCells(QStandardItemModel& model);
bool isArrowKey(int key);

} // namespace TraceGrid
