/*
 * Lets the operator trace cells on a grid and turns the trace into a row table for the device.
 * Mouse clicks, arrow keys and the points of a loaded record all end in itemClicked, which appends
 * to m_points and writes the step number into the cell, so the list and the grid always change
 * together. A new row or column count clears the trace before the grid is resized. The caller's
 * record stays untouched until complete() copies the form into it and sends the table.
 */
#include "CustomUnitBox.h"

#include "CentralHub.h"
#include "ConfiguratorWidgetResources.h"
#include "FormParts.h"
#include "LedScreenBase.h"
#include "TraceGrid.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <iterator>

namespace {

constexpr int kCellSide = 30;
constexpr QSize kFormSize(835, 674);
constexpr int kWithParameters = 1; // row-table mode: the table goes to every card with the parameters

// The scan count of an entry of the panel's scan-mode list. 0 stays 0: the row-table
// builder reads it as 1.
int scanCountOfScanMode(int index)
{
    // The list is not in numeric order: index 1 gives 2, index 7 gives 16 and index 9 gives 7. The
    // two ranges below fill in the rest, so index 10 gives 9, index 16 gives 15 and index 17 gives
    // 17.
    static const int kFirstModes[] = {0, 2, 3, 4, 5, 6, 8, 16, 32, 7};
    if (index >= 0 && index < int(std::size(kFirstModes)))
        return kFirstModes[index];
    if (index >= 10 && index <= 16)
        return index - 1;
    if (index >= 17 && index <= 31)
        return index;
    // Reached by an index above 31 and by the -1 of a combo box with no current entry.
    return 8;
}

} // namespace

CustomUnitBox::CustomUnitBox(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowTitle(tr("Custom unitBox"));
    initConfiguratorWidgetResources();
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    setStyleSheet(FormParts::styleSheetFrom(QStringLiteral(":theme/Theme1/Theme-Dialog.qss")));
    // Tracing starts locked; the check box or a loaded record unlocks it through
    // enableCustomUnitbox.
    ui.widget->setEnabled(false);
    setUpGrid();
    connectControls();
    // The controls are connected by now, so a value that changes here already runs setRows or
    // setColumns, which need the model made by setUpGrid.
    ui.spinBoxRow->setValue(m_rows);
    ui.spinBoxColumn->setValue(m_columns);
}

CustomUnitBox::~CustomUnitBox() = default;

void CustomUnitBox::showEvent(QShowEvent* event)
{
    // The form's size where the desktop has room for it; on a smaller one the grid
    // scrolls. Fixed before it appears, so that it never changes under the pointer.
    WindowPlacement::fixSize(this, kFormSize.expandedTo(minimumSizeHint()));
    QDialog::showEvent(event);
}

void CustomUnitBox::setUpGrid()
{
    m_model = new QStandardItemModel(m_rows, m_columns, this);
    ui.tableView->setModel(m_model);
    ui.tableView->setStyleSheet(
        QStringLiteral("QTableView{color:gray;background:cyan;border:0px solid gray;}"));
    ui.tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The headers' own minimum follows the font and would widen the cells past it.
    for (QHeaderView* header : {ui.tableView->horizontalHeader(), ui.tableView->verticalHeader()}) {
        header->setMinimumSectionSize(kCellSide);
        header->setDefaultSectionSize(kCellSide);
    }
    styleCells();
}

void CustomUnitBox::connectControls()
{
    connect(ui.btnReset, &QPushButton::clicked, this, &CustomUnitBox::slotResetDescribleDots);
    connect(ui.btnBack, &QPushButton::clicked, this, &CustomUnitBox::slotBackOneDot);
    connect(ui.checkBox, &QCheckBox::clicked, this, &CustomUnitBox::enableCustomUnitbox);
    connect(ui.tableView, &QTableView::clicked, this, &CustomUnitBox::itemClicked);
    connect(ui.btnCancel, &QPushButton::clicked, this, &CustomUnitBox::cancel);
    connect(ui.btnOK, &QPushButton::clicked, this, &CustomUnitBox::complete);
    connect(ui.spinBoxRow, QOverload<int>::of(&QSpinBox::valueChanged), this, &CustomUnitBox::setRows);
    connect(ui.spinBoxColumn, QOverload<int>::of(&QSpinBox::valueChanged), this, &CustomUnitBox::setColumns);
}

void CustomUnitBox::styleCells()
{
    // Runs again after each resize, because rows and columns added to the model have no items yet
    // and itemClicked ignores a cell without one.
    TraceGrid::fillCells(*m_model);
    QStringList header;
    // setHorizontalHeaderLabels adds columns when it gets more labels than there are, so the count
    // must not exceed m_columns. Columns past the labels show Qt's own default number.
    for (int number = 1; number <= qMin(m_rows, m_columns); ++number)
        header << QString::number(number);
    m_model->setHorizontalHeaderLabels(header);
}

void CustomUnitBox::addScanMode(const QString& text)
{
    ui.comboBoxScanMode->addItem(QIcon(), text, QVariant());
}

void CustomUnitBox::setCustomUnitBox(CustomUnitBoxRecord* record)
{
    m_record = record;
    if (!record)
        return;
    // The grid size has to be set before the points are marked: a changed size runs
    // slotResetDescribleDots and would wipe them.
    ui.spinBoxColumn->setValue(record->column);
    ui.spinBoxRow->setValue(record->row);
    ui.comboBoxScanMode->setCurrentIndex(record->scanModeIndex);
    ui.checkBox->setChecked(record->enableCustomUnitBox);
    for (const QPoint& point : qAsConst(record->pointList))
        markCell(point.x(), point.y());
    // setChecked does not emit clicked, so the tracing area has to be switched by hand.
    enableCustomUnitbox(record->enableCustomUnitBox);
}

void CustomUnitBox::markCell(int x, int y)
{
    // Points are 1-based with the column first, while the model wants a 0-based row and then
    // column: x 3, y 1 becomes index(0, 2). A point outside the grid gives an invalid index, which
    // itemClicked drops.
    itemClicked(m_model->index(y - 1, x - 1));
}

void CustomUnitBox::itemClicked(const QModelIndex& cell)
{
    QStandardItem* item = m_model->itemFromIndex(cell);
    // The cell's text doubles as its "already traced" mark, so a cell enters the trace once and a
    // second click on it changes nothing.
    if (!item || !item->text().isEmpty() || m_points.size() >= m_rows * m_columns)
        return;
    m_points.append(QPoint(cell.column() + 1, cell.row() + 1));
    // The size after the append is the step number, so the first cell shows 1.
    item->setText(QString::number(m_points.size()));
}

void CustomUnitBox::slotBackOneDot()
{
    if (m_points.isEmpty())
        return;
    // Only the newest point can be taken back, which keeps the remaining numbers running from 1
    // without a gap.
    const QPoint last = m_points.takeLast();
    if (QStandardItem* item = m_model->item(last.y() - 1, last.x() - 1))
        item->setText(QString());
}

void CustomUnitBox::slotResetDescribleDots()
{
    // The items are used without a null check because the points still lie inside the current
    // grid; that holds as long as the reset comes before a resize.
    for (const QPoint& point : qAsConst(m_points))
        m_model->item(point.y() - 1, point.x() - 1)->setText(QString());
    m_points.clear();
}

void CustomUnitBox::setRows(int rows)
{
    // Has to run on the old grid: once rows are removed, a traced cell in them would have no item
    // left to clear.
    slotResetDescribleDots();
    m_rows = rows;
    m_model->setRowCount(rows);
    styleCells();
}

void CustomUnitBox::setColumns(int columns)
{
    slotResetDescribleDots();
    // Stored before styleCells, which reads m_columns for the header.
    m_columns = columns;
    m_model->setColumnCount(columns);
    styleCells();
}

void CustomUnitBox::enableCustomUnitbox(bool enabled)
{
    ui.widget->setEnabled(enabled);
}

void CustomUnitBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!TraceGrid::isArrowKey(event->key())) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    // The table moves its current cell when the key goes down, so the release marks the cell the
    // move ended on. With no current cell yet, tracing starts at the top left.
    const QModelIndex current = ui.tableView->currentIndex();
    itemClicked(current.isValid() ? current : m_model->index(0, 0));
}

void CustomUnitBox::cancel()
{
    constexpr int kYes = 0;
    constexpr int kNo = 1;
    const int answer = m_dialogs->choice(this, tr("Zerur"), tr("Do you want to cancel the setting ?"),
                                         {tr("Yes"), tr("No")}, kNo);
    // With any other answer the dialog stays open and keeps its trace.
    if (answer == kYes)
        reject();
}

void CustomUnitBox::complete()
{
    if (!m_points.isEmpty() && m_record) {
        m_record->enableCustomUnitBox = ui.checkBox->isChecked();
        m_record->scanModeIndex = ui.comboBoxScanMode->currentIndex();
        m_record->row = ui.spinBoxRow->value();
        m_record->column = ui.spinBoxColumn->value();
        m_record->pointList = m_points;
        // Sent last, because sendRowTable takes the scan mode and the enable flag from the record,
        // not from the form.
        sendRowTable();
    }
    // Also reached when nothing was written, so an accepted result does not prove that the record
    // changed.
    accept();
}

void CustomUnitBox::sendRowTable()
{
    LedScreenBase* screen = CentralHub::instance()->getLedScreenBase();
    if (!screen)
        return;
    const int scanCount = scanCountOfScanMode(m_record->scanModeIndex);
    // The table call takes a non-const pointer, so it gets a local copy and m_points cannot be
    // altered through it. The copy ends with this method. With the custom box switched off a null
    // pointer goes out in place of the trace.
    QList<QPoint> traced = m_points;
    screen->SetRowPythonTable(m_record->enableCustomUnitBox ? &traced : nullptr, scanCount, kWithParameters);
}

#include "moc_CustomUnitBox.cpp"
