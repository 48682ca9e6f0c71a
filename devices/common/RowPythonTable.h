#pragma once

#include "ScanPointPara.h"

#include <QList>
#include <QPoint>

#include <array>
#include <cstdint>
#include <vector>

// The row table a receiving card shifts its pixel data out by: 512 read addresses,
// one per position of the card's output sequence. The addresses 0 to 511 are dealt
// to R rows of S = 512 / R entries in blocks of 16 (block b to row b mod R), so the
// address in row r, column c is 16 x (R x (c / 16) + r) + c mod 16. A table comes
// either from a scan-point record or from the points an operator traced. Every
// computation here ends and stays inside its 512 entries whatever the record or
// trace holds. Stateless; the sending-card and raw-Ethernet managers share it.
namespace RowPythonTable {

constexpr int kEntries = 512;
using Table = std::array<uint16_t, kEntries>;

// Read addresses of total addresses over rows rows, as one array of rows of
// total / rows entries one after another. A row whose columns reach past its end
// runs on into the next row, where the later address wins; nothing is written
// past total entries. rows is taken as 1 when 0.
std::vector<uint16_t> fill_read_addr(int total, int rows);
// The same layout as rows separate rows of total / rows entries; columns past a
// row's end are dropped.
std::vector<std::vector<uint16_t>> fill_read_addr_rows(int total, int rows);

// The row count R of a record: its runs per group when it has one group, else the
// number of different run rows (at most 16); never 0.
int calu_row_per_col_data(const scanPoint_para& record);
// Divides the run rows of the record by its scan count (1 when 0).
void relocation_y(scanPoint_para& record);
// Bits needed to count v values: 0 for 0 and 1, 1 for 2, ..., 5 for 17 to 32, 0 above.
uint8_t calu_ht_def(uint8_t v);
// Its twins for the scan and the table counts: the same bits.
uint8_t calu_sm_def(uint8_t v);
uint8_t calu_tb_def(uint8_t v);

// The table of a scan-point record. Runs, rows and columns the record cannot
// have are left out: a pass that places nothing ends the table, the rest stays 0.
Table calu_python_line(const scanPoint_para& record);

// The table of a receiving card's box phony type: of mainRecord for a custom scan
// table (254), else of the type's table entry.
Table tableOfBoxPhonyType(int type, const scanPoint_para& mainRecord);

// The table of a traced point list into out; false (out untouched) for no points.
// Positions the trace cannot fill keep what out held.
bool getRowPythonTableByPointList(Table& out, const QList<QPoint>& points);

} // namespace RowPythonTable
