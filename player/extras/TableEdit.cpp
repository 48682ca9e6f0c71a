/*
 * Runs the table editor's window: it sets up the grid and its setting widgets, tracks the table
 * file and whether there are changes, and drives saving and the making of pictures. File and
 * picture steps are done by fileSteps_, which gets the editor itself and may report back through
 * workGoesOn, workWaitsFor and warnAfterWork. Long steps run inside asWork; while its working_
 * flag is set, a new save or generation is not started and closing turns into a request to stop.
 * Changes to the table's shape set modified_ and refresh the page guide, and closeEvent uses
 * modified_ and openedForEdit_ to choose what is still to be written.
 */
#include "TableEdit.h"

#include "DeleteColumnWindow.h"
#include "EventWait.h"
#include "FontSizeChoices.h"
#include "Form.h"
#include "IClock.h"
#include "IDialogs.h"
#include "ITableFileSteps.h"
#include "ITablePageSize.h"
#include "InsertRowWindow.h"
#include "LineWidget.h"
#include "OffScreenTable.h"
#include "PanelResources.h"
#include "SelectTableItemWindow.h"
#include "SelectTableNdsWindow.h"
#include "TableSqlEditWindow.h"
#include "WorkbookReader.h"
#include "archive/DataFolder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableWidget>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

namespace {

// Rows and columns the editor makes get these sizes.
constexpr int kNewColumnWidth = 60;
constexpr int kNewRowHeight = 25;
// How long the progress window gets to show itself before loading goes on.
constexpr qint64 kProgressSettleMs = 1000;
// Rendering that ends sooner shows no progress window.
constexpr int kWorkShowsAfterMs = 500;

} // namespace

// The dialogs, page size and file steps are held by reference and must outlive the editor. Signals
// are connected last, so the starting values set by initUi do not run slots or mark the table as
// modified.
TableEdit::TableEdit(dialogs::IDialogs& dialogs, ITablePageSize& pageSize, ITableFileSteps& fileSteps,
                     QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), pageSize_(pageSize), fileSteps_(fileSteps),
      gridColor_(QStringLiteral("#ff0000")), tableName_(tr("Table1")), tableColor_(QStringLiteral("#ff0000")),
      tableBack_(QStringLiteral("#000000")), lastFolder_(getResourceDirPath())
{
    // The format icons live in this static library: nothing else would pull them in.
    Q_INIT_RESOURCE(extras);
    ui_.setupUi(this);
    initUi();
    connectSignals();
}

TableEdit::~TableEdit()
{
    // The guide is a child of the table's viewport; deleted here, it leaves its parent and is not
    // deleted a second time.
    delete pageGuide_;
    // The table's children go after this body: nothing they emit may reach a slot here.
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    disconnectFormatSignals();
}

// The table is set up before the page guide, which is laid over the table's viewport. The form's
// own size becomes the window's minimum.
void TableEdit::initUi()
{
    setPlayerWindowIcon(this);
    // Makes it a window of its own even when it has a parent.
    setWindowFlags(Qt::Window);
    setMinimumSize(size());
    initTable();
    initSettingWidgets();
    initButtons();

    pageGuide_ = new LineWidget(ui_.tableWidget->viewport());
    pageGuide_->setAttribute(Qt::WA_TranslucentBackground);
    // The guide lies over the cells, so clicks have to pass through it to reach them.
    pageGuide_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pageGuide_->show();

    ui_.groupBox_ItemSetting->setEnabled(false);
}

// The form's 8 x 8 grid keeps its counts and gets the editor's own heads and cells.
void TableEdit::initTable()
{
    QTableWidget* table = ui_.tableWidget;
    table->clear();
    // Qt's own smallest sections are wider and higher than the sizes the boxes offer.
    table->horizontalHeader()->setMinimumSectionSize(TableEditForm::kSmallestSize);
    table->verticalHeader()->setMinimumSectionSize(TableEditForm::kSmallestSize);
    table->setFont(QFont(QStringLiteral("Arial"), 10, 0));
    // The smallest section sizes are lowered before this, because a header raises a smaller size
    // to its minimum.
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, kNewColumnWidth);
    numberColumnHeads(ui_.tableWidget);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, kNewRowHeight);
        fillRow(row, defaultCellFont());
    }
}

void TableEdit::initSettingWidgets()
{
    ui_.checkShowHeader->setCheckable(true);
    ui_.checkShowHeader->setChecked(false);
    ui_.comBox_headerRow->setEnabled(false);
    // The number of rows is stored as item data too, which is where headerHeight reads it.
    for (int rows = 1; rows <= 3; ++rows)
        ui_.comBox_headerRow->addItem(QString::number(rows), rows);

    ui_.spinBox_columnWidth->setValue(kNewColumnWidth);
    ui_.spinBox_rowHeight->setValue(kNewRowHeight);
    ui_.editTableName->setText(tableName_);

    ui_.comTabTextSize->addItems(fontSizeChoices());
    ui_.comTabTextSize->setCurrentIndex(4);
    ui_.comboBox_font_Table->setFontFilters(QFontComboBox::ScalableFonts);
    ui_.comboBox_font_Table->setEditable(false);
    Form::fitShownFamily(ui_.comboBox_font_Table);
}

void TableEdit::initButtons()
{
    ui_.btnGenerateProgram->setFocus();
    ui_.btnGenerateProgram->setDefault(true);

    showColour(ui_.pBtn_tableColor, tableColor_);
    // The cell buttons start with the table's colours because newCell gives those to the cells it
    // makes.
    showColour(ui_.pBtn_itemColor, tableColor_);
    showColour(ui_.pBtn_tableBackColor, tableBack_);
    showColour(ui_.pBtn_itemBackColor, tableBack_);
    showColour(ui_.pBtn_gridColor, gridColor_);
    showGridColour();

    const std::pair<QPushButton*, const char*> formatIcons[] = {
        {ui_.btnTabBold, ":/main_page/images/Bold.png"},
        {ui_.btnTabItalic, ":/main_page/images/Italic.png"},
        {ui_.btnTabBaseLine, ":/main_page/images/Underline.png"},
        {ui_.btnTabLeft, ":/main_page/images/text_left_icon.png"},
        {ui_.btnTabCenter, ":/main_page/images/text_center_icon.png"},
        {ui_.btnTabRight, ":/main_page/images/text_right_icon.png"},
    };
    for (const auto& [button, icon] : formatIcons) {
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        // Checkable, so that a button can show whether the cell has that format.
        button->setCheckable(true);
    }
}

void TableEdit::connectSignals()
{
    QTableWidget* table = ui_.tableWidget;
    // The handles are kept so that the destructor can cut these connections before the child
    // widgets go.
    connections_ = {
        connect(ui_.editTableName, &QLineEdit::textChanged, this, &TableEdit::slotTableNameChanged),
        connect(ui_.comLineWidth, &QComboBox::textActivated, this, &TableEdit::slotLineWidthChange),
        connect(ui_.pBtn_gridColor, &QPushButton::clicked, this, &TableEdit::slotLineColorChange),
        connect(ui_.pBtn_tableColor, &QPushButton::clicked, this, &TableEdit::slotTableTextColorChange),
        connect(ui_.pBtn_tableBackColor, &QPushButton::clicked, this, &TableEdit::slotTableBackColorChange),
        connect(ui_.btnLoadTBS, &QPushButton::clicked, this, &TableEdit::slotLoadTabs),
        connect(ui_.btnLoadExcel, &QPushButton::clicked, this, &TableEdit::slotLoadExcel),
        connect(ui_.btnLoadAccess, &QPushButton::clicked, this, &TableEdit::slotLoadAccess),
        connect(ui_.btnSave, &QPushButton::clicked, this, &TableEdit::slotSaveTabs),
        connect(ui_.btnSaveAs, &QPushButton::clicked, this, &TableEdit::slotSaveAsTabs),
        connect(ui_.btnGenerateProgram, &QPushButton::clicked, this, &TableEdit::slotGenerateProgram),
        connect(ui_.btnTabInsert, &QPushButton::clicked, this, &TableEdit::slotNewItem),
        connect(ui_.btnTabDelete, &QPushButton::clicked, this, &TableEdit::slotDeleteItem),
        connect(ui_.btnTabUnmerge, &QPushButton::clicked, this, &TableEdit::slotMergeTable),
        connect(ui_.btnTabMerge, &QPushButton::clicked, this, &TableEdit::slotUnmergeTable),
        connect(ui_.btnTabAutoSize, &QPushButton::clicked, this, &TableEdit::slotAutoSizeTable),
        connect(table, &QTableWidget::itemSelectionChanged, this, &TableEdit::slotSelectedItemChanged),
        connect(table, &QTableWidget::itemClicked, this, &TableEdit::slotSelectItemChange),
        connect(ui_.checkShowHeader, &QCheckBox::stateChanged, this, &TableEdit::slotDisplayHeaderChange),
    };
    connectFormatSignals();
}

// The connections that showing a cell's format cuts while it sets the widgets.
void TableEdit::connectFormatSignals()
{
    // The list is replaced, so the old connections must be cut first; otherwise they would stay
    // active without a handle, and a click would run its slot twice.
    formatConnections_ = {
        connect(ui_.spinBox_columnWidth, qOverload<int>(&QSpinBox::valueChanged), this,
                &TableEdit::slotTableColumnWidthChange),
        connect(ui_.spinBox_rowHeight, qOverload<int>(&QSpinBox::valueChanged), this,
                &TableEdit::slotTableRowHeightChange),
        connect(ui_.comboBox_font_Table, &QComboBox::textActivated, this, &TableEdit::slotItemFontChange),
        connect(ui_.comTabTextSize, &QComboBox::textActivated, this, &TableEdit::slotItemNameSizeChange),
        connect(ui_.btnTabBold, &QPushButton::clicked, this, &TableEdit::slotItemBoldChange),
        connect(ui_.btnTabItalic, &QPushButton::clicked, this, &TableEdit::slotItemItalicChange),
        connect(ui_.btnTabBaseLine, &QPushButton::clicked, this, &TableEdit::slotItemUnderlineChange),
        connect(ui_.btnTabLeft, &QPushButton::clicked, this, &TableEdit::slotItemLeftTextChange),
        connect(ui_.btnTabCenter, &QPushButton::clicked, this, &TableEdit::slotItemCenterTextChange),
        connect(ui_.btnTabRight, &QPushButton::clicked, this, &TableEdit::slotItemRightTextChange),
        connect(ui_.pBtn_itemColor, &QPushButton::clicked, this, &TableEdit::slotItemTextColorChange),
        connect(ui_.pBtn_itemBackColor, &QPushButton::clicked, this, &TableEdit::slotItemBackColorChange),
    };
}

void TableEdit::disconnectFormatSignals()
{
    for (const QMetaObject::Connection& connection : formatConnections_)
        disconnect(connection);
    // Emptied so that a second call finds nothing to cut.
    formatConnections_.clear();
}

QFont TableEdit::defaultCellFont()
{
    return QFont(QStringLiteral("Arial"), 10, QFont::Normal);
}

// Returns a cell without an owner; the table takes it over in setItem. It gets the table colours
// of this moment, and a later change of those does not reach it by itself.
QTableWidgetItem* TableEdit::newCell(const QFont& font) const
{
    auto* cell = new QTableWidgetItem;
    cell->setFont(font);
    cell->setForeground(QColor(tableColor_));
    cell->setBackground(QColor(tableBack_));
    cell->setTextAlignment(kAlignCentre);
    return cell;
}

// setItem deletes the cell that was there, so a row with content loses its texts and formats.
void TableEdit::fillRow(int row, const QFont& font)
{
    for (int column = 0; column < ui_.tableWidget->columnCount(); ++column)
        ui_.tableWidget->setItem(row, column, newCell(font));
}

// Like fillRow, replaces what the column held.
void TableEdit::fillColumn(int column, const QFont& font)
{
    for (int row = 0; row < ui_.tableWidget->rowCount(); ++row)
        ui_.tableWidget->setItem(row, column, newCell(font));
}

// Heads count from 0. A column that was just added, or whose head was cleared, has no head item
// and gets one here.
void TableEdit::numberColumnHeads(QTableWidget* table)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        QTableWidgetItem* head = table->horizontalHeaderItem(column);
        if (!head) {
            head = new QTableWidgetItem;
            table->setHorizontalHeaderItem(column, head);
        }
        head->setText(QString::number(column));
    }
}

// The changed flag is reset after loading, as filling the widgets may have set it. The path is
// kept on success alone, because closeEvent writes an opened table back to that path.
void TableEdit::openTableFile(const QString& path)
{
    openedForEdit_ = fileSteps_.loadTableFile(*this, path);
    modified_ = false;
    if (openedForEdit_)
        tablePath_ = path;
    else
        forgetTableFile();
}

void TableEdit::forgetTableFile()
{
    openedForEdit_ = false;
    tablePath_.clear();
}

// Counts as modified from the start, so closing it goes through slotGenerateProgram, which saves
// before it renders.
void TableEdit::startUntitled()
{
    forgetTableFile();
    modified_ = true;
}

bool TableEdit::isHeaderShown() const
{
    return ui_.checkShowHeader->isChecked();
}

// The height of the chosen head rows plus the line width: a line of 2 and two rows of 25 give 52.
// Without a chosen entry the rows count as none, and a line width that is not a number counts as
// 0.
int TableEdit::headerHeight() const
{
    int height = ui_.comLineWidth->currentText().toInt();
    const int headRows = ui_.comBox_headerRow->currentIndex() < 0 ? 0 : ui_.comBox_headerRow->currentData().toInt();
    for (int row = 0; row < headRows; ++row)
        height += ui_.tableWidget->rowHeight(row);
    return height;
}

// Holds until the next updatePageGuide, which takes the size from pageSize_ again.
void TableEdit::setTextEditSize(QSize size)
{
    pageWidth_ = size.width();
    pageHeight_ = size.height();
    pageGuide_->setPageSize(pageWidth_, pageHeight_);
}

QSize TableEdit::currentWindowSize() const
{
    return pageSize_.currentWindowSize();
}

void TableEdit::hidePageGuide()
{
    pageGuide_->hide();
}

// visualRect is in viewport coordinates and moves with scrolling, which is why the reshaping steps
// scroll to the top before they call this.
void TableEdit::updatePageGuide()
{
    QTableWidget* table = ui_.tableWidget;
    const QRect lastCell =
        table->visualRect(table->model()->index(table->rowCount() - 1, table->columnCount() - 1));
    const QSize page = pageSize_.currentWindowSize();
    pageWidth_ = page.width();
    pageHeight_ = page.height();
    pageGuide_->setPageSize(pageWidth_, pageHeight_);
    // Without rows or columns the index is invalid and the rectangle empty, with right and bottom
    // at -1, so the last two arguments become 0.
    pageGuide_->setLineGeometry(0, -1, lastCell.right() + 1, lastCell.bottom() + 1);
}

void TableEdit::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    updatePageGuide();
}

// Runs for the user's own change of the box, so the table counts as modified; setHeaderShown sets
// the same widgets without that.
void TableEdit::slotDisplayHeaderChange(int /*state*/)
{
    const bool shown = ui_.checkShowHeader->isChecked();
    ui_.comBox_headerRow->setEnabled(shown);
    ui_.comLineWidth->setEnabled(shown);
    if (shown)
        ui_.comLineWidth->setCurrentIndex(1);
    modified_ = true;
    updatePageGuide();
}

void TableEdit::setHeaderShown(bool shown)
{
    {
        // Blocked so that setting the box from code does not run slotDisplayHeaderChange, which
        // would mark the table as modified.
        const QSignalBlocker blocker(ui_.checkShowHeader);
        ui_.checkShowHeader->setChecked(shown);
    }
    ui_.comBox_headerRow->setEnabled(shown);
    ui_.comLineWidth->setEnabled(shown);
    ui_.comLineWidth->setCurrentIndex(1);
}

// Joins the selection into one cell, from the top left of the first range to the bottom right of
// the last. A selection of rows 1 to 2 and columns 1 to 3 gives a span of 2 rows by 3 columns.
void TableEdit::slotMergeTable()
{
    QTableWidget* table = ui_.tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    // Fewer selected items than ranges means that some range holds places without a cell item;
    // such a selection is not joined.
    if (ranges.isEmpty() || table->selectedItems().size() < ranges.size())
        return;
    const QTableWidgetSelectionRange& first = ranges.first();
    const QTableWidgetSelectionRange& last = ranges.last();
    // A cell that already spans several rows and several columns is left as it is. One that spans
    // in a single direction may still be widened.
    if (table->rowSpan(first.topRow(), first.leftColumn()) > 1 &&
        table->columnSpan(first.topRow(), first.leftColumn()) > 1)
        return;
    table->setSpan(first.topRow(), first.leftColumn(), last.bottomRow() - first.topRow() + 1,
                   last.rightColumn() - first.leftColumn() + 1);
    finishReshape();
}

void TableEdit::slotUnmergeTable()
{
    QTableWidget* table = ui_.tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    // A span of one by one takes the join away; the cells that it covered show again.
    if (!ranges.isEmpty())
        table->setSpan(ranges.first().topRow(), ranges.first().leftColumn(), 1, 1);
    finishReshape();
}

void TableEdit::finishReshape()
{
    ui_.tableWidget->scrollToTop();
    modified_ = true;
    updatePageGuide();
}

void TableEdit::slotAutoSizeTable()
{
    QTableWidget* table = ui_.tableWidget;
    table->resizeRowsToContents();
    table->scrollToTop();
    if (table->rowCount() > 0) {
        // Blocked so that showing the new height of the first row does not run
        // slotTableRowHeightChange as if the user had entered it.
        const QSignalBlocker blocker(ui_.spinBox_rowHeight);
        ui_.spinBox_rowHeight->setValue(table->rowHeight(0));
    }
    modified_ = true;
    updatePageGuide();
}

void TableEdit::slotLoadTabs()
{
    fileSteps_.chooseTableFile(*this);
}

void TableEdit::slotSaveTabs()
{
    // Events are handled while work runs, so the button can be pressed again in the middle of a
    // save; a second one must not start inside the first.
    if (!working_)
        asWork([this] { fileSteps_.saveTableFile(*this); });
}

void TableEdit::slotSaveAsTabs()
{
    if (!working_)
        asWork([this] { fileSteps_.saveTableFileAs(*this); });
}

// A table whose file was not written (chooser cancelled, write failed or stopped)
// is not rendered: its pictures would belong to a file that does not hold it; the
// editor stays. Pictures stopped half-way are no program: the editor closes without
// one (the table file is written).
void TableEdit::slotGenerateProgram()
{
    if (working_)
        return;
    bool rendered = false;
    const bool finished = asWork([this, &rendered] {
        // An unmodified table is not written again. A failed save sets unsaved, and the check
        // below then leaves before the page folders are touched.
        const bool unsaved = modified_ && !fileSteps_.saveTableFile(*this);
        QTableWidget* table = ui_.tableWidget;
        table->clearSelection();
        table->setStyleSheet(
            QStringLiteral("border: 2px solid %1; gridline-color: %2;").arg(gridColor_, gridColor_));
        if (unsaved || tablePath_.isEmpty() || table->rowCount() == 0 || table->columnCount() == 0)
            return;
        // Cleared once rendering is sure to follow, so a refused save or an empty table leaves the
        // earlier pages in place.
        fileSteps_.clearPageFolders(*this);
        renderPictures();
        // Set even when the pictures were stopped or failed; whether they were stopped is told by
        // what asWork returns.
        rendered = true;
    });
    if (!rendered)
        return;
    // Has to wait until asWork has returned: accept and reject both go through done, which refuses
    // to end the dialog while working_ is set.
    if (finished)
        accept();
    else
        reject();
}

// A failure of the pages is told and the pictures made so far stay.
void TableEdit::renderPictures()
{
    // Off screen from the first picture to the last: the table does not come back between them.
    const OffScreenTable offScreen(*ui_.widget, *ui_.tableWidget);
    fileSteps_.renderScrollPictures(*this);
    // A stop during the scroll pictures must not go on to the page cutting.
    if (workStopped())
        return;
    try {
        if (isHeaderShown())
            fileSteps_.cutPagesWithHead(*this);
        else
            fileSteps_.cutPagesWithoutHead(*this);
    } catch (const std::exception&) {
        // Held back until the work has ended, as this runs inside asWork. The exception stops
        // here, so asWork can still clear its flag.
        warnAfterWork(tr("warning"), tr("Create failed!"));
    }
}

// Runs the steps with the editor marked as busy and returns false when the user stopped them.
// Callers check working_ first, since work does not nest. The steps must not throw: working_ would
// stay set, and the editor would refuse to close from then on.
bool TableEdit::asWork(const std::function<void()>& steps)
{
    working_ = true;
    steps();
    // Read before the progress window is dropped, because the stop is remembered in that window.
    const bool stopped = workStopped();
    work_.reset();
    working_ = false;
    // Taken out of the member first: a warning dialog handles events, and work started meanwhile
    // may collect warnings of its own. The flag is already clear, so the editor can be used
    // normally behind them.
    const auto warnings = std::exchange(warningsAfterWork_, {});
    for (const auto& warning : warnings)
        dialogs_.warning(nullptr, warning.first, warning.second);
    return !stopped;
}

void TableEdit::warnAfterWork(const QString& title, const QString& text)
{
    if (working_)
        warningsAfterWork_.append({title, text});
    else
        dialogs_.warning(nullptr, title, text);
}

// No progress window means that no step has reported yet, so there was nothing the user could have
// stopped.
bool TableEdit::workStopped() const
{
    return work_ && work_->wasCanceled();
}

// The steps call this as they advance and must end when it returns false. Outside asWork it shows
// nothing and lets the caller go on.
bool TableEdit::workGoesOn(Work what, int done, int total)
{
    if (!working_)
        return true;
    if (!work_) {
        work_ = std::make_unique<QProgressDialog>(QString(), tr("Stop"), 0, 1, this);
        work_->setWindowTitle(windowTitle());
        work_->setWindowModality(Qt::WindowModal);
        work_->setMinimumDuration(kWorkShowsAfterMs);
        // One window serves both the writing and the pictures; with these switches on, it would
        // reset and close itself when the first of them reached its end.
        work_->setAutoReset(false);
        work_->setAutoClose(false);
    }
    if (!work_->wasCanceled()) {
        const QString text =
            what == Work::WritingTable ? tr("Writing the table file...") : tr("Generating the table's pictures...");
        if (work_->labelText() != text)
            work_->setLabelText(text);
        // A range of 0 to 0 would show a busy bar, so a total of 0 becomes the range 0 to 1 with
        // the value 0.
        work_->setMaximum(std::max(total, 1));
        work_->setValue(std::min(done, total));
        // Until its progress window shows, nobody may act on the editor in the middle of its work.
        QCoreApplication::processEvents(work_->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
    }
    // Asked again, because the stop may have been pressed during the event handling just above.
    return !work_->wasCanceled();
}

// Runs the job on a second thread while this one keeps the window alive, and returns when the job
// is done. The job must not touch widgets and must not throw, as an exception leaving a thread
// ends the program. Stop does not interrupt it; the result just tells the caller not to go on.
bool TableEdit::workWaitsFor(const std::function<void()>& job)
{
    if (!working_) {
        job();
        return true;
    }
    std::atomic<bool> over{false};
    std::thread worker([this, &job, &over] {
        job();
        // Set before the wake-up is posted, so that the loop finds it set when that event arrives.
        over = true;
        // Wakes the wait below.
        QMetaObject::invokeMethod(this, [] {}, Qt::QueuedConnection);
    });
    while (!over) {
        // Looked up on each turn: user input is let in only while the progress window is visible
        // to take it.
        const bool shown = work_ && work_->isVisible();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents
                                        | (shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
    }
    // The thread uses the job and the flag of this call by reference, so it must have ended before
    // the call returns.
    worker.join();
    return !workStopped();
}

void TableEdit::closeEvent(QCloseEvent* event)
{
    // Closed while long work runs: the work stops, and the close is refused (a
    // generation stopped in its pictures closes the editor itself).
    if (working_) {
        if (work_)
            work_->cancel();
        event->ignore();
        return;
    }
    // An opened table is written back to its own file, changed or not, and its pictures are made
    // again only if the write succeeded. An untitled or unloaded table takes the other branch, and
    // only when it is modified.
    if (openedForEdit_) {
        asWork([this] {
            if (fileSteps_.writeTableFile(*this, tablePath_))
                renderPictures();
        });
    } else if (modified_) {
        // If pictures were made, accept or reject has already ended the dialog when the base class
        // gets the event below; if not, the base class ends it.
        slotGenerateProgram();
    }
    QDialog::closeEvent(event);
}

// Accept, reject and the Escape key come through here, so this guard covers the ways of ending the
// dialog that send no close event.
void TableEdit::done(int result)
{
    // Never while its own work runs in it: that ends it first.
    if (working_) {
        if (work_)
            work_->cancel();
        return;
    }
    QDialog::done(result);
}

// Shows the window of a load with count steps, numbered from 0: a count of 10 gives the range 0 to
// 9. A window still open from before is used again with its value set back.
void TableEdit::showProgress(int count)
{
    if (!progressWindow_) {
        progressWindow_ = std::make_unique<QDialog>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        progressWindow_->setObjectName(QStringLiteral("UpdateDialog"));
        progressWindow_->setWindowTitle(QCoreApplication::translate("UpdateDialog", "Dialog"));
        progressWindow_->resize(486, 103);
        progressBar_ = new QProgressBar(progressWindow_.get());
        progressBar_->setObjectName(QStringLiteral("UpdateProgressBar"));
        progressBar_->setGeometry(30, 40, 451, 23);
    }
    progressBar_->setRange(0, count - 1);
    progressBar_->setValue(0);
    progressWindow_->raise();
    progressWindow_->show();
    if (!clock_)
        return;
    // Handles events for a while so that the window gets painted before the loading keeps this
    // thread busy. Without a clock the load starts at once.
    processEventsFor(*clock_, kProgressSettleMs);
}

void TableEdit::slotUpdateProgress(int value)
{
    // The bar ends a step before the count; the count itself is its end too, not a value the bar drops.
    if (progressWindow_)
        progressBar_->setValue(qMin(value, progressBar_->maximum()));
}

void TableEdit::closeProgress()
{
    if (!progressWindow_)
        return;
    progressWindow_->hide();
    progressWindow_.reset();
    // The bar is a child of the window and was deleted with it, so the pointer must not be kept.
    progressBar_ = nullptr;
}

// Returns 1 for Access, 2 for ODBC, 3 for SQL and -1 when the choice was not accepted. The window
// is kept, so the next call starts with the last choice.
int TableEdit::chooseDatabaseSource()
{
    if (!sourceChooser_)
        sourceChooser_ = std::make_unique<SelectTableNdsWindow>();
    if (sourceChooser_->exec() != QDialog::Accepted)
        return -1;
    if (sourceChooser_->radioAccess->isChecked())
        return 1;
    return sourceChooser_->radioODBC->isChecked() ? 2 : 3;
}

// Returns the chosen row, or -1 when the dialog was not accepted. Mode 1 shows the Access hint and
// needs the larger window.
int TableEdit::chooseTableItem(const QStringList& names, int mode)
{
    if (!tableChooser_)
        tableChooser_ = std::make_unique<SelectTableItemWindow>();
    const bool showHint = mode == 1;
    tableChooser_->label->setVisible(showHint);
    // At least what the hint and the buttons need, measured with the hint shown or hidden.
    tableChooser_->layout()->invalidate();
    const QSize size = showHint ? QSize(530, 330) : QSize(240, 180);
    // Grows where the contents need more: with a least size of 560 by 300, the hinted window
    // becomes 560 by 330.
    tableChooser_->setFixedSize(size.expandedTo(tableChooser_->minimumSizeHint()));
    auto namesModel = std::make_unique<QStringListModel>(names);
    // The view leaves its old selection model to whoever replaces its model.
    QItemSelectionModel* oldSelection = tableChooser_->listView->selectionModel();
    tableChooser_->listView->setModel(namesModel.get());
    // Deleted after setModel, when the view has moved to a new selection model. On the first call
    // there is no old one, and deleting null does nothing.
    delete oldSelection;
    // This frees the names of the previous call, so it has to come after the view has been given
    // the new model.
    tableNames_ = std::move(namesModel);
    if (tableChooser_->exec() != QDialog::Accepted)
        return -1;
    const QModelIndex current = tableChooser_->listView->currentIndex();
    // Accepting without picking a name means the first row. With an empty list the result is still
    // 0, and value gives an empty name instead of reading past the end.
    const int row = current.isValid() ? current.row() : 0;
    // Changing the text also runs slotTableNameChanged, so the table takes the chosen name as if
    // it had been typed.
    ui_.editTableName->setText(names.value(row));
    return row;
}

#include "moc_TableEdit.cpp"
