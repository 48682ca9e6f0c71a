#include "WorkbookFuzz.h"

#include "WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

void fuzzWorkbook(const uint8_t* data, size_t size)
{
    static QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("fuzz.xlsx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    WorkbookReader reader;
    if (reader.open(path) != WorkbookReader::Status::Opened)
        return;
    for (int index = 0; index < reader.sheetNames().size(); ++index) {
        Worksheet sheet;
        if (!reader.readSheet(index, sheet))
            continue;
        // The corners of the used range and a little around them, as the table editor looks at them.
        const int lastRow = sheet.firstRow + std::max(sheet.rowCount, 1) - 1;
        const int lastColumn = sheet.firstColumn + std::max(sheet.columnCount, 1) - 1;
        for (int row : {sheet.firstRow, sheet.firstRow + 1, lastRow}) {
            for (int column : {sheet.firstColumn, sheet.firstColumn + 1, lastColumn})
                sheet.cell(row, column);
        }
    }
}
