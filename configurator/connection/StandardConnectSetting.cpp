/*
 * Lets an operator lay out boxes on a grid and keeps one record per filled cell, in the order in
 * which the cells were filled. Clicking a cell, or running a preset that visits the cells in a
 * serpentine, goes through assignCell, which appends a record for the current sending card and
 * port or loads the existing record into the controls. The handlers change the record list first
 * and then call updateTableWidget, which rebuilds the cells from the list and has drawLine lay the
 * connecting lines over them. Changing the row or column count discards the records and starts
 * again.
 */
#include "StandardConnectSetting.h"

#include "CentralHub.h"
#include "ConnectionResources.h"
#include "LedScreenBase.h"
#include "LineWidget.h"
#include "SendCardInfo.h"
#include "UnitBoxInfoLists.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

// Pixels per cell side. drawLine works out its positions from this number instead of asking the
// table, so rows and columns must keep exactly this size or the arrows drift off the cells.
constexpr int kCellSize = 90;
constexpr int kHeaderHeight = 22;
constexpr int kMinBoxSize = 8;
constexpr int kMaxBoxSize = 1024;
// Button i carries key 21 + i, so the order of the buttons in btn_Connect has to match the cases
// in presetFor.
constexpr int kFirstPresetKey = 21;
const char* const kPresetKey = "key_btn";

// A preset serpentine: which lines, where it starts and how it turns.
struct PresetOrder {
    // When true the path runs along columns, so fromRight picks the first column and fromBottom
    // the direction in it. When false the two swap roles: fromBottom picks the first row and
    // fromRight the direction.
    bool byColumns;
    bool fromRight;
    bool fromBottom;
};

PresetOrder presetFor(int key)
{
    // Key 21 has no case of its own. It shares the default with unknown keys: by rows, starting at
    // the top left.
    switch (key) {
    case 22:
        return {false, true, false};
    case 23:
        return {false, false, true};
    case 24:
        return {false, true, true};
    case 25:
        return {true, false, false};
    case 26:
        return {true, true, false};
    case 27:
        return {true, false, true};
    case 28:
        return {true, true, true};
    default:
        return {false, false, false};
    }
}

// Cells (row, column) of the grid in the order of the preset.
std::vector<std::pair<int, int>> serpentine(const PresetOrder& order, int rows, int columns)
{
    // Key 24 on 2 rows and 3 columns gives two lines of three steps, both taken from the end. The
    // bottom row runs right to left, (1,2) (1,1) (1,0), then the top row runs back, (0,0) (0,1)
    // (0,2).
    const int lines = order.byColumns ? columns : rows;
    const int along = order.byColumns ? rows : columns;
    const bool lineFromEnd = order.byColumns ? order.fromRight : order.fromBottom;
    const bool startFromEnd = order.byColumns ? order.fromBottom : order.fromRight;
    std::vector<std::pair<int, int>> cells;
    cells.reserve(size_t(lines) * size_t(along));
    for (int l = 0; l < lines; ++l) {
        const int line = lineFromEnd ? lines - 1 - l : l;
        // Odd lines run against the first one, so the last cell of a line and the first of the
        // next are neighbours and the path never jumps across the grid.
        const bool reversed = startFromEnd != (l % 2 == 1);
        for (int a = 0; a < along; ++a) {
            const int step = reversed ? along - 1 - a : a;
            cells.emplace_back(order.byColumns ? step : line, order.byColumns ? line : step);
        }
    }
    return cells;
}

// The colour of a number in a table that repeats every period entries; numbers
// outside the table (from a file) wrap, non-negative.
QColor colourOf(const QVector<QColor>& table, int number, int period)
{
    // The table must not be empty and the period must not be zero. With 15 entries and a period of
    // 10, number 12 is read directly and 17 wraps to entry 7.
    if (number >= 0 && number < table.size())
        return table.at(number);
    // The remainder of a negative number is negative in C++, so the period is added before the
    // second remainder: -1 with a period of 10 gives 9.
    return table.at(((number % period) + period) % period);
}

} // namespace

StandardConnectSetting::StandardConnectSetting(QWidget* parent)
    : QWidget(parent)
{
    initConnectionResources(); // the preset buttons' pictures
    m_ui.setupUi(this);
    // SetCommonConnect reads this property back from the button that was clicked, which lets one
    // slot serve the whole set of presets.
    for (int i = 0; i < int(m_ui.btn_Connect.size()); ++i)
        m_ui.btn_Connect[i]->setProperty(kPresetKey, kFirstPresetKey + i);

    CentralHub* hub = CentralHub::instance();
    m_workingMode = hub->getWorkingMode();
    // Without a screen manager no list is fetched here, so the methods that read m_sendCardList
    // test the pointer first.
    if (LedScreenBase* manager = hub->getLedScreenBase())
        m_sendCardList = manager->getSendCardList();

    const bool rawEthernet = m_workingMode == WorkingRawEthernet;
    m_ui.groupBox_port->setVisible(!rawEthernet);
    m_ui.btnClearPort->setVisible(!rawEthernet);
    m_ui.btnBack->setVisible(!rawEthernet);
    // Ports are hidden in raw Ethernet mode, so the button that applies a size to a port has no
    // use there and serves as Back instead.
    if (rawEthernet) {
        m_ui.btnSizePort->setText(QCoreApplication::translate("StandardSetting", "Back"));
        connect(m_ui.btnSizePort, &QPushButton::clicked, this, &StandardConnectSetting::slotBtnBack);
    } else {
        m_ui.btnSizePort->setText(QCoreApplication::translate("StandardSetting", "Apply Port"));
        connect(m_ui.btnSizePort, &QPushButton::clicked, this, &StandardConnectSetting::slotApplySizePort);
        connect(m_ui.btnBack, &QPushButton::clicked, this, &StandardConnectSetting::slotBtnBack);
    }

    m_ui.checkBox_insertOrextract->setChecked(false);
    m_ui.widget_2->setVisible(false);
    m_ui.comboBox_insertColumn->setCurrentIndex(0);
    m_ui.comboBox_insertRow->setCurrentIndex(0);
    m_ui.spinBox_columnCount->setValue(m_insertColCount);
    m_ui.spinBox_rowCount->setValue(m_insertRowCount);

    QTableWidget* grid = m_ui.tableWidget;
    // As a child of the viewport the overlay is placed in viewport coordinates and clipped to the
    // visible cells. It lies above them, so it must let the mouse through or no click would reach
    // the table.
    m_lineWidget = new LineWidget(grid->viewport());
    m_lineWidget->setAttribute(Qt::WA_TranslucentBackground);
    m_lineWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_sendCardColors = {QColor("#ff8080"), QColor("#80ff80"), QColor("#8080ff"), QColor(Qt::cyan),
                        QColor(Qt::yellow),    QColor(Qt::gray),    QColor(Qt::magenta), QColor(Qt::darkCyan),
                        QColor(Qt::darkRed),   QColor(Qt::darkYellow)};
    // Entries 10 to 14 repeat 0 to 4, which agrees with the period of 10 used in sendCardColor:
    // card 12 gets the colour of card 2.
    m_sendCardColors += m_sendCardColors.mid(0, 5);
    m_portColors = {QColor(Qt::blue), QColor(Qt::darkBlue), QColor(Qt::darkGreen), QColor(Qt::black)};
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);

    // The start values are set before the constructor connects the editors, so they don't run the
    // handlers on a grid that isn't built yet.
    m_ui.editX->setValue(0);
    m_ui.editY->setValue(0);
    m_ui.editColumns->setValue(1);
    m_ui.editRows->setValue(1);
    m_ui.editWidth->setValue(128);
    m_ui.editHeight->setValue(128);
    // Has to come after both colour tables are filled, since it indexes them for each button.
    updateSendCardButtons();
    if (m_workingMode == WorkingPlayerBoxW1) {
        m_ui.editWidth->setMaximum(640);
        m_ui.editHeight->setMinimum(16);
    }

    // Slots and buttons are paired by index here and in the port table below, so the entries must
    // stay in button order.
    const std::array<void (StandardConnectSetting::*)(), 10> sendSlots = {
        &StandardConnectSetting::slotBtnSendClick1, &StandardConnectSetting::slotBtnSendClick2,
        &StandardConnectSetting::slotBtnSendClick3, &StandardConnectSetting::slotBtnSendClick4,
        &StandardConnectSetting::slotBtnSendClick5, &StandardConnectSetting::slotBtnSendClick6,
        &StandardConnectSetting::slotBtnSendClick7, &StandardConnectSetting::slotBtnSendClick8,
        &StandardConnectSetting::slotBtnSendClick9, &StandardConnectSetting::slotBtnSendClick10};
    for (int i = 0; i < int(sendSlots.size()); ++i)
        connect(m_ui.btnSend[i], &QToolButton::clicked, this, sendSlots[i]);
    const std::array<void (StandardConnectSetting::*)(), 4> portSlots = {
        &StandardConnectSetting::slotBtnPortClick1, &StandardConnectSetting::slotBtnPortClick2,
        &StandardConnectSetting::slotBtnPortClick3, &StandardConnectSetting::slotBtnPortClick4};
    for (int i = 0; i < int(portSlots.size()); ++i)
        connect(m_ui.btnPort[i], &QToolButton::clicked, this, portSlots[i]);
    for (QToolButton* preset : m_ui.btn_Connect)
        connect(preset, &QToolButton::clicked, this, &StandardConnectSetting::SetCommonConnect);
    connect(m_ui.btnSizeAll, &QPushButton::clicked, this, &StandardConnectSetting::slotApplySizeAll);
    connect(m_ui.editX, QOverload<int>::of(&QSpinBox::valueChanged), this, &StandardConnectSetting::slotXEditfinish);
    connect(m_ui.editY, QOverload<int>::of(&QSpinBox::valueChanged), this, &StandardConnectSetting::slotYEditfinish);
    connect(m_ui.checkBox_insertOrextract, &QCheckBox::clicked, this, &StandardConnectSetting::InsertOrExtractColRow);
    connectEditing();
    // Comes last because it needs the connections: on the 1 by 1 start grid the cell is selected
    // in code, and that signal is what creates the first record.
    slotBtnRestAll();
}

StandardConnectSetting::~StandardConnectSetting() = default;

// The signals that rebuilding or loading the grid holds back with setEditingBlocked.
void StandardConnectSetting::connectEditing()
{
    QTableWidget* grid = m_ui.tableWidget;
    connect(m_ui.editRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &StandardConnectSetting::slotEditfinish);
    connect(m_ui.editColumns, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StandardConnectSetting::slotEditfinish);
    connect(m_ui.editWidth, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StandardConnectSetting::slotSizeEditFilnish);
    connect(m_ui.editHeight, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StandardConnectSetting::slotSizeEditFilnish);
    connect(grid, &QTableWidget::customContextMenuRequested, this,
            &StandardConnectSetting::on_stuTableWidget_customContextMenuRequested);
    connect(grid, &QTableWidget::itemClicked, this, &StandardConnectSetting::slotTableWidgetItemClick);
    connect(grid, &QTableWidget::itemSelectionChanged, this, &StandardConnectSetting::slotTableWidgetItemSelect);
    connectScrollBars(true);
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &StandardConnectSetting::slotSelectColumn);
    connect(grid->verticalHeader(), &QHeaderView::sectionClicked, this, &StandardConnectSetting::slotSelectRow);
    connect(m_ui.checkBoxBlank, &QCheckBox::stateChanged, this, &StandardConnectSetting::slotChackBankChange);
    connect(m_ui.btnResetAll, &QPushButton::clicked, this, &StandardConnectSetting::slotBtnRestAll);
    connect(m_ui.btnClearPort, &QPushButton::clicked, this, &StandardConnectSetting::slotBtnClearPort);
    connect(m_ui.checkBoxLine, &QCheckBox::stateChanged, this, &StandardConnectSetting::drawLine);
}

void StandardConnectSetting::setEditingBlocked(bool blocked)
{
    QTableWidget* grid = m_ui.tableWidget;
    // blockSignals sets a flag and doesn't count, so these calls can't be nested: an inner unblock
    // would release the signals while an outer caller still wants them held.
    for (QObject* sender : std::initializer_list<QObject*>{m_ui.editRows, m_ui.editColumns, m_ui.editWidth,
                                                           m_ui.editHeight, grid, m_ui.checkBoxBlank,
                                                           m_ui.checkBoxLine, m_ui.btnResetAll, m_ui.btnClearPort})
        sender->blockSignals(blocked);
    connectScrollBars(!blocked);
}

// The table scrolls its cells and headers on the scroll bars' own signals, so
// only the arrows' connections are cut while the grid is rebuilt.
void StandardConnectSetting::connectScrollBars(bool connected)
{
    QTableWidget* grid = m_ui.tableWidget;
    for (QScrollBar* bar : {grid->horizontalScrollBar(), grid->verticalScrollBar()}) {
        // A unique connection keeps drawLine from running twice per scroll step when this is
        // called with true while already connected.
        if (connected)
            connect(bar, &QScrollBar::valueChanged, this, &StandardConnectSetting::drawLine, Qt::UniqueConnection);
        else
            disconnect(bar, &QScrollBar::valueChanged, this, &StandardConnectSetting::drawLine);
    }
}

// Sending-card and port buttons

void StandardConnectSetting::clickSendButton(int button)
{
    for (QToolButton* send : m_ui.btnSend)
        send->setChecked(false);
    m_ui.btnSend[button - 1]->setChecked(true);
    // The button index only stands in when there is no card at that place. selectSendCard replaces
    // it with the card's address, so button 3 gives 2 without a list, but 7 if the third card has
    // address 7.
    m_currentSendNum = button - 1;
    selectSendCard(button - 1);
}

// Takes the button number counted from 1 but stores the port counted from 0. Records keep the
// zero-based value and cellText adds the 1 back for display.
void StandardConnectSetting::clickPortButton(int button)
{
    for (QToolButton* port : m_ui.btnPort)
        port->setChecked(false);
    m_ui.btnPort[button - 1]->setChecked(true);
    m_currentPortNum = button - 1;
}

void StandardConnectSetting::selectSendCard(int index)
{
    if (!m_sendCardList || index < 0 || index >= m_sendCardList->size())
        return;
    const SendCardInfo* card = m_sendCardList->at(index);
    // Raw Ethernet mode files its boxes under card 0, whatever address the card reports.
    m_currentSendNum = m_workingMode == WorkingRawEthernet ? 0 : card->card_addr;
    // A port count of 1 to 3 shows that many buttons. Other values, 0 included, show four.
    const int shown = card->port_Count >= 1 && card->port_Count <= 3 ? card->port_Count : 4;
    for (int i = 0; i < int(m_ui.btnPort.size()); ++i)
        m_ui.btnPort[i]->setVisible(i < shown);
}

void StandardConnectSetting::updateSendCardButtons()
{
    for (int i = 0; i < int(m_ui.btnSend.size()); ++i) {
        QToolButton* send = m_ui.btnSend[i];
        // Buttons must be checkable before setChecked below, which has no effect on a button that
        // isn't.
        send->setCheckable(true);
        send->setStyleSheet("background-color: " + m_sendCardColors.at(i).name());
    }
    for (int i = 0; i < int(m_ui.btnPort.size()); ++i) {
        m_ui.btnPort[i]->setCheckable(true);
        m_ui.btnPort[i]->setStyleSheet("color: " + m_portColors.at(i).name());
    }
    m_ui.btnPort[0]->setChecked(true);
    m_ui.btnSend[0]->setChecked(true);
    if (!m_sendCardList || m_workingMode == WorkingRawEthernet)
        return;
    const int found = m_sendCardList->size();
    const int buttons = int(m_ui.btnSend.size());
    // One button per card found. With no cards, or more than there are buttons, the whole row
    // stays visible, and the loop further down then leaves the texts alone.
    for (int i = 0; i < buttons; ++i)
        m_ui.btnSend[i]->setVisible(found == 0 || found > buttons || i < found);
    for (QToolButton* port : m_ui.btnPort)
        port->setVisible(true);
    if (found == 0)
        return;
    for (int i = 0; found <= buttons && i < found; ++i) {
        const int address = m_sendCardList->at(i)->card_addr;
        m_ui.btnSend[i]->setText(QString::number(address));
        // Coloured by address and not by position, so a button matches the cells of its card,
        // which take their colour from sendNum.
        m_ui.btnSend[i]->setStyleSheet("background-color: " + sendCardColor(address).name());
    }
    selectSendCard(0);
}

// Cells

int StandardConnectSetting::currentRecord() const
{
    // Negative when the last clicked cell holds no record. Callers must test for that before
    // indexing the list.
    return m_unitBoxTableList.recordAt(m_selectedColumn, m_selectedRow);
}

// Only builds the record; the caller appends it. The number is drawn for the current card and
// port, so both must be chosen before the call.
UnitBoxTableInfo StandardConnectSetting::newRecord(int row, int column) const
{
    UnitBoxTableInfo record;
    record.num = m_unitBoxTableList.nextBoxNumber(m_currentSendNum, m_currentPortNum);
    record.sendNum = m_currentSendNum;
    record.portNum = m_currentPortNum;
    record.width = m_ui.editWidth->value();
    record.height = m_ui.editHeight->value();
    // Counts the boxes to the left and above at the size now in the editors: column 2 at width 128
    // starts at 256.
    record.startX = column * record.width;
    record.startY = row * record.height;
    record.tableX = column;
    record.tableY = row;
    record.isBlank = m_ui.checkBoxBlank->isChecked();
    return record;
}

// Fills an empty cell with a new record, or loads an existing record into the controls without
// adding one. The final refresh is left to the caller, so applyPreset can place many cells and
// rebuild the table once.
void StandardConnectSetting::assignCell(int row, int column)
{
    const int index = m_unitBoxTableList.recordAt(column, row);
    m_ui.edit_curCardId->setText(QString::number(index + 1));
    m_rowSelected = false;
    m_columnSelected = false;
    m_ui.editWidth->setEnabled(true);
    m_ui.editHeight->setEnabled(true);
    // Must be set before the blank checkbox is touched below. Its handler writes to the cell named
    // by these two, and would otherwise change the flag of the cell clicked before.
    m_selectedRow = row;
    m_selectedColumn = column;
    if (index < 0) {
        m_unitBoxTableList.append(newRecord(row, column));
        return;
    }
    const UnitBoxTableInfo record = m_unitBoxTableList.records().at(index);
    if (record.isBlank) {
        m_ui.checkBoxBlank->setChecked(true);
        return;
    }
    if (record.portNum >= 0 && record.portNum < int(m_ui.btnPort.size()))
        clickPortButton(record.portNum + 1);
    // A record holds the card's address, so the button has to be looked up: with cards at
    // addresses 4 and 7, sendNum 7 is found at i = 1 and clicks button 2.
    int card = 0;
    if (m_sendCardList) {
        card = m_sendCardList->size();
        for (int i = 0; i < m_sendCardList->size(); ++i)
            if (m_sendCardList->at(i)->card_addr == record.sendNum) {
                card = i;
                break;
            }
    }
    if (card < int(m_ui.btnSend.size()))
        clickSendButton(card + 1);
    {
        // Loading a record must not count as an edit. In WorkingPlayerBoxW1 mode
        // slotSizeEditFilnish would write this box's size onto the box at cell (0, 0).
        const QSignalBlocker widthBlocker(m_ui.editWidth);
        const QSignalBlocker heightBlocker(m_ui.editHeight);
        m_ui.editWidth->setValue(record.width);
        m_ui.editHeight->setValue(record.height);
    }
    m_ui.checkBoxBlank->setChecked(false);
}

// A mouse click on an unselected cell arrives twice, through the selection change and through
// itemClicked. The second pass finds the record just made and only loads it, so no duplicate
// appears.
void StandardConnectSetting::slotTableWidgetItemClick(QTableWidgetItem* item)
{
    if (!item)
        return;
    assignCell(item->row(), item->column());
    updateTableWidget();
}

void StandardConnectSetting::slotTableWidgetItemSelect()
{
    // selectLine clears the selection, which also sends this signal. The list is empty then and
    // must not be taken for a click.
    const QList<QTableWidgetItem*> selected = m_ui.tableWidget->selectedItems();
    if (!selected.isEmpty())
        slotTableWidgetItemClick(selected.first());
}

void StandardConnectSetting::on_stuTableWidget_customContextMenuRequested(const QPoint& pos)
{
    const QModelIndex cell = m_ui.tableWidget->indexAt(pos);
    // No menu opens: the right click itself removes the record under the pointer. For an empty
    // cell the negative index from recordAt goes straight to removeAt, which therefore has to
    // accept it.
    if (cell.isValid())
        m_unitBoxTableList.removeAt(m_unitBoxTableList.recordAt(cell.column(), cell.row()));
    updateTableWidget();
}

void StandardConnectSetting::slotBtnBack()
{
    // New records are appended, so the last entry is the latest box placed, and repeated calls
    // undo the layout step by step. An empty list passes -1.
    m_unitBoxTableList.removeAt(m_unitBoxTableList.size() - 1);
    updateTableWidget();
}

void StandardConnectSetting::slotBtnClearPort()
{
    const int send = m_currentSendNum;
    const int port = m_currentPortNum;
    m_unitBoxTableList.removeIf(
        [=](const UnitBoxTableInfo& record) { return record.sendNum == send && record.portNum == port; });
    updateTableWidget();
}

// slotBtnRestAll calls this with editing blocked, because dropping rows or clearing the selection
// could otherwise send itemSelectionChanged in the middle of the rebuild.
void StandardConnectSetting::resizeGrid()
{
    QTableWidget* grid = m_ui.tableWidget;
    const int rows = m_ui.editRows->value();
    const int columns = m_ui.editColumns->value();
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    for (int row = 0; row < rows; ++row)
        grid->setRowHeight(row, kCellSize);
    for (int column = 0; column < columns; ++column)
        grid->setColumnWidth(column, kCellSize);
    grid->horizontalHeader()->setFixedHeight(kHeaderHeight);
    if (columns > 6) {
        grid->horizontalScrollBar()->setMinimum(0);
        grid->horizontalScrollBar()->setMinimumWidth(kCellSize);
        grid->horizontalScrollBar()->setValue(0);
    }
    if (rows > 2) {
        grid->verticalScrollBar()->setMinimum(0);
        grid->verticalScrollBar()->setMinimumWidth(kCellSize);
        grid->verticalScrollBar()->setValue(0);
    }
    // A rebuilt grid has nothing selected, so the first click always selects.
    grid->clearSelection();
    m_unitBoxTableList.setGridSize(columns, rows);
}

void StandardConnectSetting::slotBtnRestAll()
{
    setEditingBlocked(true);
    resizeGrid();
    m_ui.editWidth->setEnabled(true);
    m_ui.editHeight->setEnabled(true);
    // Signals must flow again before updateTableWidget runs, or selecting the only cell of a 1 by
    // 1 grid would not create its record.
    setEditingBlocked(false);
    m_unitBoxTableList.clear();
    updateTableWidget();
}

// A new row or column count drops the whole layout, even when the old cells would still fit.
void StandardConnectSetting::slotEditfinish()
{
    slotBtnRestAll();
}

void StandardConnectSetting::slotChackBankChange(int state)
{
    // The last clicked cell may have gone with a smaller grid.
    if (m_selectedRow < 0 || m_selectedColumn < 0 || m_selectedRow >= m_ui.tableWidget->rowCount()
        || m_selectedColumn >= m_ui.tableWidget->columnCount())
        return;
    const int index = currentRecord();
    if (index >= 0) {
        m_unitBoxTableList[index].isBlank = state != Qt::Unchecked;
    } else {
        // newRecord reads the checkbox, so ticking it on an empty cell makes a blank record there.
        m_unitBoxTableList.append(newRecord(m_selectedRow, m_selectedColumn));
        // Unchecked quietly, or the handler would turn the new blank cell back.
        const QSignalBlocker blocker(m_ui.checkBoxBlank);
        m_ui.checkBoxBlank->setChecked(false);
    }
    updateTableWidget();
}

// Box sizes

void StandardConnectSetting::slotSizeEditFilnish()
{
    // Only the dimension whose editor sent the signal is written to a single box. A call from
    // anywhere but the width editor counts as height.
    const bool widthSent = sender() == m_ui.editWidth;
    // Out-of-range sizes are pulled to the nearest limit: 4 becomes 8 and 2000 becomes 1024. The
    // result goes back into the editors with signals blocked, so this slot doesn't call itself.
    const int width = qBound(kMinBoxSize, m_ui.editWidth->value(), kMaxBoxSize);
    const int height = qBound(kMinBoxSize, m_ui.editHeight->value(), kMaxBoxSize);
    {
        const QSignalBlocker widthBlocker(m_ui.editWidth);
        const QSignalBlocker heightBlocker(m_ui.editHeight);
        m_ui.editWidth->setValue(width);
        m_ui.editHeight->setValue(height);
    }
    // With no record at this cell the editors keep the new value, but no box is resized.
    const int reference = m_workingMode == WorkingPlayerBoxW1 ? m_unitBoxTableList.recordAt(0, 0) : currentRecord();
    if (reference >= 0) {
        for (int i = 0; i < m_unitBoxTableList.size(); ++i) {
            UnitBoxTableInfo& record = m_unitBoxTableList[i];
            // A selected column takes only the width and a selected row only the height, matching
            // the one editor selectLine leaves enabled.
            if (m_columnSelected && record.tableX == m_selectedColumn)
                record.width = width;
            else if (m_rowSelected && record.tableY == m_selectedRow)
                record.height = height;
        }
        if (!m_columnSelected && !m_rowSelected) {
            UnitBoxTableInfo& record = m_unitBoxTableList[reference];
            (widthSent ? record.width : record.height) = widthSent ? width : height;
        }
    }
    updateTableWidget();
}

void StandardConnectSetting::slotApplySizeAll()
{
    for (int i = 0; i < m_unitBoxTableList.size(); ++i) {
        m_unitBoxTableList[i].width = m_ui.editWidth->value();
        m_unitBoxTableList[i].height = m_ui.editHeight->value();
    }
    updateTableWidget();
}

void StandardConnectSetting::slotApplySizePort()
{
    const int index = currentRecord();
    if (index >= 0) {
        // The port comes from the selected box and not from the checked port button. The
        // comparison uses the port number alone, so boxes on the same port of other sending cards
        // change too.
        const int port = m_unitBoxTableList.records().at(index).portNum;
        for (int i = 0; i < m_unitBoxTableList.size(); ++i) {
            if (m_unitBoxTableList.records().at(i).portNum != port)
                continue;
            m_unitBoxTableList[i].width = m_ui.editWidth->value();
            m_unitBoxTableList[i].height = m_ui.editHeight->value();
        }
    }
    updateTableWidget();
}

void StandardConnectSetting::setUnitBoxSize(int width, int height)
{
    // A load size past the editor's own limits (a W1 box up to 640 wide) is taken
    // whole: the cells and the load size the cards are sent stay alike.
    m_ui.editWidth->setMaximum(std::max(m_ui.editWidth->maximum(), std::min(width, kMaxBoxSize)));
    m_ui.editHeight->setMaximum(std::max(m_ui.editHeight->maximum(), std::min(height, kMaxBoxSize)));
    // The maximum has to be raised before this, because a spin box cuts a value above its maximum.
    // A width of 2000 still ends at 1024.
    m_ui.editWidth->setValue(width);
    m_ui.editHeight->setValue(height);
    // Called directly because setValue sends nothing when the value is unchanged. It settles the
    // editors within the limits before slotApplySizeAll copies them to the boxes.
    slotSizeEditFilnish();
    slotApplySizeAll();
}

void StandardConnectSetting::slotSelectColumn(int column)
{
    selectLine(true, column);
}

void StandardConnectSetting::slotSelectRow(int row)
{
    selectLine(false, row);
}

void StandardConnectSetting::selectLine(bool column, int index)
{
    // Must come first. It replaces the items and so wipes an earlier highlight, and on a 1 by 1
    // grid it can click the cell, whereupon assignCell would reset the two flags set next.
    updateTableWidget();
    m_columnSelected = column;
    m_rowSelected = !column;
    (column ? m_selectedColumn : m_selectedRow) = index;
    m_ui.editWidth->setEnabled(column);
    m_ui.editHeight->setEnabled(!column);
    QTableWidget* grid = m_ui.tableWidget;
    grid->clearSelection();
    const int cells = column ? grid->rowCount() : grid->columnCount();
    for (int i = 0; i < cells; ++i)
        if (QTableWidgetItem* item = column ? grid->item(i, index) : grid->item(index, i))
            item->setBackground(QColor(51, 153, 255));
}

void StandardConnectSetting::changeSendNum(int oldSendNum, int newSendNum)
{
    // If the new number already has boxes, both groups share it afterwards and can't be told apart
    // again.
    for (int i = 0; i < m_unitBoxTableList.size(); ++i)
        if (m_unitBoxTableList.records().at(i).sendNum == oldSendNum)
            m_unitBoxTableList[i].sendNum = newSendNum;
    updateTableWidget();
}

void StandardConnectSetting::setPreUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& list)
{
    // Only the displayed numbers shift, through numberOffset; the num stored in each record stays
    // as it was.
    m_preUnitBoxInfoList = list;
    updateTableWidget();
}

void StandardConnectSetting::InsertOrExtractColRow(bool)
{
    m_ui.widget_2->setVisible(m_ui.checkBox_insertOrextract->isChecked());
}

// Presets

void StandardConnectSetting::SetCommonConnect()
{
    bool known = false;
    // A call without a sender, or from one lacking the property, falls back to the first preset.
    const int key = sender() ? sender()->property(kPresetKey).toInt(&known) : 0;
    applyPreset(known ? key : kFirstPresetKey);
}

void StandardConnectSetting::applyPreset(int key)
{
    const int rows = m_ui.editRows->value();
    const int columns = m_ui.editColumns->value();
    if (rows <= 1 && columns <= 1)
        return;
    // Starting from an empty list makes the order of the records equal the serpentine, which is
    // the order drawLine follows. The boxes go to the card and port chosen at that moment.
    slotBtnRestAll();
    // Each cell is clicked as the operator would, the display refreshed once at the end.
    for (const auto& cell : serpentine(presetFor(key), rows, columns))
        assignCell(cell.first, cell.second);
    updateTableWidget();
}

// Display

QColor StandardConnectSetting::sendCardColor(int sendNum) const
{
    return colourOf(m_sendCardColors, sendNum, 10);
}

QColor StandardConnectSetting::portColor(int portNum) const
{
    // The period is the table size, so with four colours port 5 gets the colour of port 1.
    return colourOf(m_portColors, portNum, m_portColors.size());
}

// How far the numbers of the screens before this one run on the port.
int StandardConnectSetting::numberOffset(int sendNum, int portNum) const
{
    return nextCardNumber(m_preUnitBoxInfoList, sendNum, portNum);
}

QString StandardConnectSetting::cellText(const UnitBoxTableInfo* record) const
{
    const auto label = [](const char* text) { return QCoreApplication::translate("StandardSetting", text); };
    const bool rawEthernet = m_workingMode == WorkingRawEthernet;
    // Stored numbers start at 0: num 0 with an offset of 4 is shown as 5.
    const QString board = record ? QString::number(record->num + 1 + numberOffset(record->sendNum, record->portNum))
                                 : QString();
    QString text = label("ScanBoard:") + board + "\n";
    // Empty lines take the place of the card and port lines, here and after the width, so the text
    // has five lines in both modes.
    if (rawEthernet)
        text += "\n";
    else
        text += label("Sending#:") + (record ? QString::number(record->sendNum) : QString()) + "\n" + label("Port:")
                + (record ? QString::number(record->portNum + 1) : QString()) + "\n";
    text += label("Width:") + QString::number(record ? record->width : 0) + "\n";
    if (rawEthernet)
        text += "\n";
    text += label("Height:") + QString::number(record ? record->height : 0) + "\n";
    return text;
}

// Rebuilds the display from the records and is the common last step of the editing handlers. On a
// 1 by 1 grid it can call itself once through the cell's selection; that ends there, since
// choosing a cell already selected sends no further signal.
void StandardConnectSetting::updateTableWidget()
{
    for (QSpinBox* count : {m_ui.editRows, m_ui.editColumns})
        if (count->value() == 0) {
            // Blocked because the change would run slotEditfinish, which clears the records and
            // comes back here.
            const QSignalBlocker blocker(count);
            count->setValue(1);
        }
    QTableWidget* grid = m_ui.tableWidget;
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    const QString empty = cellText(nullptr);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = m_unitBoxTableList.recordAt(column, row);
            auto* item = new QTableWidgetItem;
            if (index < 0) {
                item->setText(empty);
                item->setForeground(QColor(Qt::lightGray));
                item->setBackground(QColor(Qt::white));
            } else {
                const UnitBoxTableInfo& record = m_unitBoxTableList.records().at(index);
                item->setText(cellText(&record));
                item->setForeground(record.isBlank ? QColor(Qt::white) : portColor(record.portNum));
                item->setBackground(record.isBlank ? QColor(Qt::black) : sendCardColor(record.sendNum));
            }
            // The table takes ownership and deletes the item it held before, so item pointers
            // taken before a refresh must not be used after it.
            grid->setItem(row, column, item);
        }
    }
    // On a fresh single-cell grid, making the cell current selects it, which clicks it.
    if (rows == 1 && columns == 1)
        grid->setCurrentCell(0, 0);
    grid->horizontalHeader()->setFixedHeight(kHeaderHeight);
    grid->viewport()->update();
    drawLine();
}

void StandardConnectSetting::drawLine()
{
    QTableWidget* grid = m_ui.tableWidget;
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    const int width = columns * kCellSize;
    const int height = rows * kCellSize;
    // The scroll value is counted in cells, not pixels: a value of 2 moves the overlay 180 pixels
    // to the left.
    const int horizontal = grid->horizontalScrollBar()->value();
    const int vertical = grid->verticalScrollBar()->value();
    const QModelIndex topLeft = grid->indexAt(QPoint(0, 0));
    // Both points lie in the same cell while a cell starts exactly at the viewport's corner. If
    // they differ, the table is aligned to its far edge: 10 columns in a 400 pixel viewport give
    // left = 400 - 900 = -500.
    const QModelIndex inside = grid->indexAt(QPoint(kCellSize - 1, kCellSize - 1));
    int left = -kCellSize * horizontal;
    int top = -kCellSize * vertical;
    // Scrolled to the end, the last cell is flush with the viewport's edge.
    if (horizontal == columns || topLeft.column() != inside.column())
        left = grid->viewport()->width() - width;
    if (vertical == rows || topLeft.row() != inside.row())
        top = grid->viewport()->height() - height;

    // A ticked box means the arrows are hidden.
    if (m_ui.checkBoxLine->isChecked()) {
        m_lineWidget->hide();
        return;
    }
    // The overlay spans the whole grid and moves with the scrolling, so the points below can be
    // given in grid coordinates without a scroll offset.
    m_lineWidget->setGeometry(left, top, width, height);
    m_lineWidget->clearLines();
    if (m_unitBoxTableList.size() < 2) {
        m_lineWidget->update(); // wipes the arrows of the cells just removed
        return;
    }
    // The line joins the boxes in list order, so reordering the records would change the drawn
    // path. Blank cells are left out and the line runs past them.
    for (const UnitBoxTableInfo& record : m_unitBoxTableList.records()) {
        if (record.isBlank)
            continue;
        // The centre of the cell: tableX 2 gives 2 * 90 + 45 = 225.
        const int x = record.tableX * kCellSize + kCellSize / 2;
        const int y = record.tableY * kCellSize + kCellSize / 2;
        // Each pair of card and port has its own line. A negative result means this is the pair's
        // first box, which starts the line; later boxes extend it.
        const int line = m_lineWidget->findLine(record.sendNum, record.portNum);
        if (line < 0)
            m_lineWidget->addLine(record.sendNum, record.portNum, x, y);
        else
            m_lineWidget->addPoint(x, y, line);
    }
    m_lineWidget->update();
    m_lineWidget->show();
}

#include "moc_StandardConnectSetting.cpp"
