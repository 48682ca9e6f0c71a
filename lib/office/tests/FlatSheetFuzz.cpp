/*
 * Feeds raw bytes to the flat sheet reader and aborts when a sheet reported as read breaks the
 * reader's own limits, so a wrong result stops the run as a crash would. Refused input simply
 * returns.
 */
#include "FlatSheetFuzz.h"

#include "FlatSheetReader.h"
#include "SheetTextLimits.h"

#include <QBuffer>

#include <cstdlib>

void fuzzFlatSheet(const uint8_t* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), int(size));
    buffer.open(QIODevice::ReadOnly);
    SheetData sheet;
    if (FlatSheetReader::readFirstSheet(buffer, &sheet) != FlatSheetReader::Status::Read)
        return;
    // A sheet read is a whole used range, within the limits of cells and text.
    if (sheet.rowCount < 0 || sheet.columnCount < 0
        || qint64(sheet.rowCount) * sheet.columnCount > FlatSheetReader::kMaxCells
        || sheet.cells.size() != sheet.rowCount * sheet.columnCount)
        std::abort();
    // Summed in 64 bits; a repeated cell counts once per copy in the list.
    qint64 characters = 0;
    for (const SheetCell& cell : sheet.cells) {
        if (cell.text.size() > SheetTextLimits::kMostCellCharacters)
            std::abort();
        characters += cell.text.size();
    }
    if (characters > SheetTextLimits::kMostSheetCharacters)
        std::abort();
}
