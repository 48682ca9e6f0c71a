// Spreadsheets as hostile or just large files make them: looking up cells among many
// merged areas, and reading a flat sheet of many sized columns.
//   BM_MergedCellLookup/100000   one look-up among that many merged areas
//   BM_FlatSheetManyColumns/4096 a flat sheet of that many sized columns, 30 rows
//   BM_TallMergedAreas/98304     one look-up among that many areas a column wide and
//                                up to 1/6 of the sheet tall; bytes_per_merge is the
//                                index's memory
//   BM_ImportedMerges/100000     the table editor recording that many merged areas of
//                                2 by 5 cells while it walks their 1,000,000 cells
//   BM_BuildMergeIndex/500000    indexing that many areas of 2 cells, the most a sheet
//                                is read with, the check that none overlap included
#include "FlatSheetReader.h"
#include "MergeIndex.h"
#include "TableSpanRecord.h"

#include <QBuffer>

#include <malloc.h>

#include <benchmark/benchmark.h>

namespace {

// Looks up cells of rows 1 to rows, each row `stride` on from the last, and of columns 1 to columns in turn.
void lookUpCells(benchmark::State& state, const MergeIndex& index, int rows, int stride, int columns)
{
    int row = 1;
    int column = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.find(row, column));
        row = int((qint64(row) + stride - 1) % rows) + 1;
        column = column % columns + 1;
    }
}

// Areas of one size in rows of perRow, each `pitch` columns and rows from the last.
MergeIndex areaRows(int count, int perRow, QSize size, QSize pitch)
{
    QVector<QRect> areas;
    areas.reserve(count);
    for (int i = 0; i < count; ++i)
        areas.append(QRect(QPoint(1 + (i % perRow) * pitch.width(), 1 + (i / perRow) * pitch.height()), size));
    MergeIndex index;
    index.build(areas);
    return index;
}

void BM_MergedCellLookup(benchmark::State& state)
{
    // Areas of 2 by 2 cells in rows of 100, as a sheet of many merges has them.
    const int count = static_cast<int>(state.range(0));
    const MergeIndex index = areaRows(count, 100, QSize(2, 2), QSize(3, 3));
    lookUpCells(state, index, count / 100 * 3, 1, 300);
}
BENCHMARK(BM_MergedCellLookup)->Arg(1000)->Arg(100000);

void BM_TallMergedAreas(benchmark::State& state)
{
    // Six areas down each column, each starting a row below the last one's end.
    const int count = static_cast<int>(state.range(0));
    constexpr int perColumn = 6;
    constexpr int band = 1048576 / perColumn;
    QVector<QRect> areas;
    areas.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int top = 2 + (i % perColumn) * band;
        areas.append(QRect(QPoint(1 + i / perColumn, top), QPoint(1 + i / perColumn, top + band - 3)));
    }
    const std::size_t before = mallinfo2().uordblks;
    MergeIndex index;
    index.build(areas);
    const std::size_t after = mallinfo2().uordblks;
    lookUpCells(state, index, 1048576, 7919, count / perColumn);
    state.counters["bytes_per_merge"] = double(after - before) / count;
}
BENCHMARK(BM_TallMergedAreas)->Arg(98304);

void BM_ImportedMerges(benchmark::State& state)
{
    // Rows of 200 areas of 2 rows by 5 columns fill 1000 columns.
    const int count = static_cast<int>(state.range(0));
    constexpr int columns = 1000;
    const int rows = count / 200 * 2;
    const MergeIndex index = areaRows(count, 200, QSize(5, 2), QSize(5, 2));
    for (auto _ : state) {
        TableSpanRecord spans(columns);
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= columns; ++column) {
                const QRect* area = index.find(row, column);
                if (area && !spans.startsAt(area->top() - 1, area->left() - 1))
                    spans.record(TableSpan{area->top() - 1, area->left() - 1, area->height(), area->width()});
            }
        }
        benchmark::DoNotOptimize(spans.spans().size());
    }
    state.SetItemsProcessed(state.iterations() * qint64(rows) * columns);
}
BENCHMARK(BM_ImportedMerges)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BuildMergeIndex(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QVector<QRect> areas;
    areas.reserve(count);
    for (int i = 0; i < count; ++i)
        areas.append(QRect(1 + (i % 500) * 2, 1 + i / 500, 2, 1));
    for (auto _ : state) {
        MergeIndex index;
        benchmark::DoNotOptimize(index.build(areas));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BuildMergeIndex)->Arg(500000)->Unit(benchmark::kMillisecond);

QByteArray manyColumnSheet(int columns)
{
    QByteArray styles;
    QByteArray columnRuns;
    QByteArray cells;
    for (int c = 0; c < columns; ++c) {
        const QByteArray name = "w" + QByteArray::number(c);
        styles += "<style:style style:name=\"" + name + "\" style:family=\"table-column\"><style:table-column-properties"
                  " style:column-width=\"" + QByteArray::number(10 + c % 50) + "pt\"/></style:style>";
        columnRuns += "<table:table-column table:style-name=\"" + name + "\"/>";
        cells += "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
           " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
           " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\">"
           "<office:automatic-styles>" + styles + "</office:automatic-styles><office:body><office:spreadsheet>"
           "<table:table>" + columnRuns + "<table:table-row table:number-rows-repeated=\"30\">" + cells +
           "</table:table-row></table:table></office:spreadsheet></office:body></office:document>";
}

void BM_FlatSheetManyColumns(benchmark::State& state)
{
    const QByteArray xml = manyColumnSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(xml);
        buffer.open(QIODevice::ReadOnly);
        SheetData sheet;
        benchmark::DoNotOptimize(FlatSheetReader::readFirstSheet(buffer, &sheet));
    }
}
BENCHMARK(BM_FlatSheetManyColumns)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
