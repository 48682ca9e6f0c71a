/*
 * Renders the editor's own table widget into numbered PNG files, either as strips of the whole
 * table or as one picture for each page. Both ways set the rendering look, show all rows before
 * measuring them, hide what a picture must not contain, draw with renderTable and store with
 * writeNumbered. The list of paths reaches the editor only at the end, so a stop by the user
 * leaves the editor's former list in place. Because the live widget is resized and its columns and
 * rows are hidden on the way, the order of these steps matters.
 */
#include "TablePictures.h"

#include "OffScreenTable.h"
#include "SavePicture.h"
#include "TableEdit.h"
#include "TableFolders.h"
#include "TablePictureFile.h"
#include "TablePictureFolder.h"
#include "archive/DataFolder.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

namespace {

// These two names must match the ones clearPictureFolders empties, or old pictures would stay
// behind.
const char* const kPageFolder = "Common";
const char* const kScrollFolder = "MoveUpConnect";
// Any height works that stays below what a painter reaches; bandsOf and renderTable must share it,
// or the count of steps would be wrong.
constexpr int kBandHeight = 8192;

QVector<int> rowHeights(const QTableWidget& table)
{
    QVector<int> heights(table.rowCount());
    for (int row = 0; row < heights.size(); ++row)
        heights[row] = table.rowHeight(row);
    return heights;
}

QVector<int> columnWidths(const QTableWidget& table)
{
    QVector<int> widths(table.columnCount());
    for (int column = 0; column < widths.size(); ++column)
        widths[column] = table.columnWidth(column);
    return widths;
}

} // namespace

// The folder is fixed here from the editor's present table path; a path set later needs a new
// object.
TablePictures::TablePictures(TableEdit& editor)
    : editor_(editor), table_(editor.table()), folder_(tablePictureFolder(getTempDocDirPath(), editor.tablePath()))
{
}

void TablePictures::clearFolders() const
{
    clearPictureFolders(folder_);
}

void TablePictures::applyRenderingLook()
{
    const QString grid = editor_.gridColor();
    table_->setStyleSheet(QStringLiteral("border: 2px solid %1; gridline-color: %2;").arg(grid, grid));
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    editor_.hidePageGuide();
    // The pictures show the table alone: no cell the user was on, highlighted or framed.
    table_->clearSelection();
    table_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    table_->clearFocus();
}

// Pages of an earlier rendering may have hidden rows, whose heights then read 0.
void TablePictures::showAllRows()
{
    for (int row = 0; row < table_->rowCount(); ++row)
        table_->setRowHidden(row, false);
}

// Rounds up: a height of 8192 gives 1 band, 8193 gives 2, and 0 gives none.
int TablePictures::bandsOf(int height)
{
    return (height + kBandHeight - 1) / kBandHeight;
}

// The caller has already hidden the unwanted columns and rows, and width and height are the sums
// of what is left. The result is null when either is 0, when the picture cannot be allocated, or
// when bandDone asks to stop.
QImage TablePictures::renderTable(int width, int height, const BandDone& bandDone)
{
    QWidget* container = editor_.form().widget;
    container->setFixedSize(width, height);
    table_->setFixedSize(width, height);
    table_->setGeometry(0, 0, width, height);
    QImage image(container->size(), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // A painter reaches about 32,767 pixels: a tall table is drawn in bands, each
    // into a view of the picture's own rows.
    for (int top = 0; top < image.height(); top += kBandHeight) {
        // The callback is told how many bands are finished before the next one is drawn. A stop
        // throws away the bands already drawn.
        if (bandDone && !bandDone(top / kBandHeight))
            return QImage();
        const int rows = std::min(kBandHeight, image.height() - top);
        // The band uses the memory of image without copying it, so drawing into it fills the
        // picture itself. A height of 20000 gives bands starting at 0, 8192 and 16384, the last
        // one 3616 rows high.
        QImage band(image.scanLine(top), image.width(), rows, image.bytesPerLine(), image.format());
        container->render(&band, QPoint(), QRegion(0, top, image.width(), rows),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return image;
}

QString TablePictures::writeNumbered(const QImage& picture, const char* subFolder, int number) const
{
    const QString folder = folder_ + QLatin1Char('/') + QLatin1String(subFolder);
    const QString path = folder + QLatin1Char('/') + QString::number(number) + QStringLiteral(".png");
    // makeFolder makes one level only, so the table's folder comes before its sub-folder.
    if (makeFolder(folder_) && makeFolder(folder))
        savePicture(picture, path);
    return path;
}

void TablePictures::renderScrollPictures()
{
    const OffScreenTable offScreen(*editor_.form().widget, *table_);
    applyRenderingLook();
    showAllRows();
    const int pageWidth = editor_.pageWidth();
    const int pageHeight = editor_.pageHeight();
    const QVector<int> widths = columnWidths(*table_);
    // A page 250 wide and three columns of 100 give 2 shown columns and a width of 200. A page
    // width of 0 or less shows none, so renderTable returns a null picture and the editor gets an
    // empty list.
    const int shownColumns = pageWidth > 0 ? fittingColumns(widths, pageWidth) : 0;
    int width = 0;
    for (int column = 0; column < widths.size(); ++column) {
        table_->setColumnHidden(column, column >= shownColumns);
        if (column < shownColumns)
            width += widths[column];
    }
    const QVector<int> heights = rowHeights(*table_);
    const int height = std::accumulate(heights.begin(), heights.end(), 0);

    // The work: the bands of the whole table, then the strips.
    const int bands = bandsOf(height);
    // Rounded up, so a shorter last strip counts too: a table 2500 high on pages 1000 high gives 3
    // strips, the last one 500 high. With its single band that makes 4 steps.
    const int strips = pageHeight > 0 ? (height + pageHeight - 1) / pageHeight : 0;
    bool stopped = false;
    // Once stopped, the answer stays no and the editor is not asked again. The flag is captured by
    // reference because the code after the loop needs it to tell a stop from a picture that could
    // not be made.
    const auto goesOn = [this, &stopped, steps = bands + strips](int done) {
        stopped = stopped || !editor_.workGoesOn(TableEdit::Work::RenderingPictures, done, steps);
        return !stopped;
    };
    const QImage whole = pageHeight > 0 ? renderTable(width, height, goesOn) : QImage();
    QStringList pictures;
    if (!whole.isNull()) {
        // Each strip is cut, then stretched to the page's width: the rows keep their
        // height, and no scaling has to reach past what a painter reaches.
        for (int top = 0, number = 0; top < height && goesOn(bands + number); top += pageHeight, ++number) {
            const int rows = std::min(pageHeight, height - top);
            const QImage strip = finishedPicture(whole.copy(0, top, width, rows), QSize(pageWidth, rows));
            pictures << writeNumbered(finishedPicture(strip, strip.size()), kScrollFolder, number);
        }
    }
    if (!stopped)
        editor_.setScrollPictures(pictures);
    // This has to run after a stop as well, so nothing above may return early; otherwise the
    // editor would be left with hidden columns.
    for (int column = 0; column < widths.size(); ++column)
        table_->setColumnHidden(column, false);
}

// Needs a table with at least one row, which holds because cutTablePages asks for padding only
// then. The height and colours are taken from the last row before the first insertion, so every
// added row copies the same original.
void TablePictures::appendEmptyRows(int count)
{
    const int lastRow = table_->rowCount() - 1;
    const int height = table_->rowHeight(lastRow);
    const QTableWidgetItem* model = table_->item(lastRow, 0);
    const QTableWidgetItem plain;
    // Binds to one of the two items without copying; plain supplies the default brushes when the
    // last row has no item in its first column.
    const QTableWidgetItem& look = model ? *model : plain;
    for (int i = 0; i < count; ++i) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setRowHeight(row, height);
        for (int column = 0; column < table_->columnCount(); ++column) {
            auto* cell = new QTableWidgetItem(QString());
            cell->setForeground(look.foreground());
            cell->setBackground(look.background());
            cell->setTextAlignment(Qt::AlignCenter);
            table_->setItem(row, column, cell);
        }
    }
}

void TablePictures::cutPages(bool withHead)
{
    applyRenderingLook();
    showAllRows();
    // Must come before the cut: the number set here is read back as the count of head rows, and
    // again in renderPages.
    if (withHead)
        editor_.setHeaderRowNum(editor_.form().comBox_headerRow->currentData().toInt());
    const TablePageCut cut = cutTablePages(rowHeights(*table_), columnWidths(*table_),
                                           withHead ? editor_.headerRowNum() : 0,
                                           QSize(editor_.pageWidth(), editor_.pageHeight()));
    // The rows must exist before rendering, as the last page counts on them. Take 10 rows, 1 of
    // them head, and 4 body rows to a page: the last page starts at row 9 and gets 2 empty rows,
    // 10 and 11. Its record names row 12 as the last, which the loop in renderPages never reaches.
    if (cut.paddingRows > 0)
        appendEmptyRows(cut.paddingRows);
    renderPages(cut.pages);
}

void TablePictures::renderPages(const QVector<TablePage>& pages)
{
    const QSize size = editor_.currentWindowSize();
    if (pages.isEmpty())
        return;
    const int headRows = editor_.isHeaderShown() ? editor_.headerRowNum() : 0;
    const OffScreenTable offScreen(*editor_.form().widget, *table_);
    QStringList pictures;
    for (int number = 0; number < pages.size(); ++number) {
        // Pictures written before a stop stay in the folder, but the editor is not told of them.
        if (!editor_.workGoesOn(TableEdit::Work::RenderingPictures, number, pages.size()))
            return;
        const TablePage& page = pages[number];
        int width = 0;
        for (int column = 0; column < table_->columnCount(); ++column) {
            const bool shown = page.firstColumn <= column && column <= page.lastColumn;
            // Visibility is set before the width is read, because a column hidden for an earlier
            // page reads 0 until it is shown again. The rows below follow the same order.
            table_->setColumnHidden(column, !shown);
            width += shown ? table_->columnWidth(column) : 0;
        }
        int height = 0;
        for (int row = 0; row < table_->rowCount(); ++row) {
            // Head rows are shown on every page above the page's own range, so their heights count
            // towards each picture.
            const bool shown = row < headRows || (page.firstRow <= row && row <= page.lastRow);
            table_->setRowHidden(row, !shown);
            height += shown ? table_->rowHeight(row) : 0;
        }
        const QImage image = renderTable(width, height);
        // A page whose picture is null is left out of the list, and the files after it still carry
        // their own page numbers.
        if (!image.isNull())
            pictures << writeNumbered(finishedPicture(image, size), kPageFolder, number);
    }
    editor_.setPagePictures(pictures);
}
