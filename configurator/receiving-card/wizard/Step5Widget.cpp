/*
 * Records the operator's clicks on a grid of module cells and hands them to the screen manager as
 * an ordered trace. Each accepted click goes into two parallel lists, one of model indexes for
 * undo and numbering and one of points for the manager, and moves the test window on by one dot.
 * After each change mirrorTestWindow passes the window's state to the manager. Complete becomes
 * available only when the trace has its full length, and a rejected or unconfirmed trace goes
 * through traceAgain, which clears both lists together.
 */
#include "Step5Widget.h"

#include "CentralHub.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "ParamSettingDisplayWindow.h"
#include "TraceGrid.h"
#include "UnitBoxPara.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

constexpr int kStepCellSide = 40;

} // namespace

Step5Widget::Step5Widget(QWidget* parent)
    : GuideStep(parent)
{
    ui.setupUi(this);
    finishSetUp();
    // The sizes must be read before setUpTable, which builds the grid from them; without a current
    // record both stay 0.
    if (const UnitBoxPara* record = screen().getCurrentUnitboxPara()) {
        m_columns = record->moduleWidth;
        m_rows = record->moduleHeight;
    }
    CentralHub* hub = CentralHub::instance();
    if (hub->getWorkingMode() == WorkingPlayerBoxW1)
        hub->getMediaCrateManager()->setSmartSettingFlas(true);
    ui.pushButton->hide();
    ui.tableView->setStyleSheet(QStringLiteral("QTableView{color:gray;background:cyan;border:0px solid gray;}"));
    setUpTable();
    ui.pushButton_3->setEnabled(false);
    connect(ui.tableView, &QTableView::clicked, this, &Step5Widget::itemClicked);
    connect(ui.pushButton_2, &QPushButton::clicked, this, &Step5Widget::previousStep);
    connect(ui.pushButton_3, &QPushButton::clicked, this, &Step5Widget::complete);
    connect(ui.pushButton_4, &QPushButton::clicked, this, &Step5Widget::cancel);
    connect(ui.pushButton_5, &QPushButton::clicked, this, &Step5Widget::slotBackOneDot);
    connect(ui.pushButton_6, &QPushButton::clicked, this, &Step5Widget::slotResetDescribleDots);
    // Starts the dot drawing that the destructor ends with stopDescribeDot. The manager is given
    // the window's state only afterwards, so that it gets the restarted one.
    if (ParamSettingDisplayWindow* window = testWindow()) {
        window->describeDot();
        window->reSetParParam();
    }
    mirrorTestWindow();
}

Step5Widget::~Step5Widget()
{
    if (ParamSettingDisplayWindow* window = testWindow()) {
        window->clearLine();
        window->stopDescribeDot();
    }
}

void Step5Widget::setUpTable()
{
    m_model = new QStandardItemModel(m_rows, m_columns, this);
    QStringList header;
    for (int column = 1; column <= m_columns; ++column)
        header << QString::number(column);
    m_model->setHorizontalHeaderLabels(header);
    // The reset slot calls item() on each cell without a null check, so it depends on the grid
    // having been filled here.
    TraceGrid::fillCells(*m_model);
    ui.tableView->setModel(m_model);
    ui.tableView->resizeColumnsToContents();
    for (QHeaderView* header : {ui.tableView->horizontalHeader(), ui.tableView->verticalHeader()}) {
        header->setMinimumSectionSize(kStepCellSide);
        header->setDefaultSectionSize(kStepCellSide);
    }
    // Final sizes are set cell by cell, overriding the widths that resizeColumnsToContents took
    // from the contents, so the cells end up 40 pixels square.
    for (int column = 0; column < m_columns; ++column)
        ui.tableView->setColumnWidth(column, kStepCellSide);
    for (int row = 0; row < m_rows; ++row)
        ui.tableView->setRowHeight(row, kStepCellSide);
}

int Step5Widget::expectedClicks() const
{
    // With 2 broken lines and 32 columns this gives 64 clicks. The line count is asked for at each
    // click, not stored.
    return screen().getBrokeLineCount() * m_columns;
}

void Step5Widget::mirrorTestWindow()
{
    if (ParamSettingDisplayWindow* window = testWindow())
        screen().setParaSettingTestPara(window->getParaWindow());
}

void Step5Widget::itemClicked(const QModelIndex& index)
{
    QStandardItem* cell = m_model->itemFromIndex(index);
    // A cell with a number is already part of the trace, so clicking it again changes nothing.
    if (!cell || !cell->text().isEmpty())
        return;
    const int expected = expectedClicks();
    if (m_points.size() < expected) {
        // The index is appended before the text is set, so the first click shows 1. The point is
        // 1-based and holds the column first: row index 1, column index 31 becomes (32, 2).
        m_history.append(index);
        cell->setText(QString::number(m_history.size()));
        m_points.append(QPoint(index.column() + 1, index.row() + 1));
        if (ParamSettingDisplayWindow* window = testWindow())
            window->increaseDots();
        mirrorTestWindow();
    }
    // This runs in the same call as the last accepted click. A further click on an empty cell adds
    // no point and only repeats these steps. Undo is switched off here, so a full trace can only
    // be completed or reset.
    if (m_points.size() == expected) {
        if (ParamSettingDisplayWindow* window = testWindow())
            window->clearLine();
        mirrorTestWindow();
        ui.pushButton_5->setEnabled(false);
        ui.pushButton_3->setEnabled(true);
    }
}

void Step5Widget::keyReleaseEvent(QKeyEvent* event)
{
    // Arrow keys trace on release, after the table has moved its current cell on the press. Other
    // keys, Escape among them, go to the base class.
    if (!TraceGrid::isArrowKey(event->key())) {
        GuideStep::keyReleaseEvent(event);
        return;
    }
    const QModelIndex current = ui.tableView->currentIndex();
    // Before any cell is current, the cell at the view's top left corner is used.
    itemClicked(current.isValid() ? current : ui.tableView->indexAt(QPoint(0, 0)));
}

void Step5Widget::slotBackOneDot()
{
    // Both lists lose their last entry together, which keeps cell numbers and points in step.
    // Complete is disabled because the trace is now short.
    if (!m_points.isEmpty()) {
        m_points.removeLast();
        ui.pushButton_3->setEnabled(false);
    }
    // With nothing to undo, the test window must not step back either.
    if (m_history.isEmpty())
        return;
    if (QStandardItem* cell = m_model->itemFromIndex(m_history.takeLast()))
        cell->setText(QString());
    if (ParamSettingDisplayWindow* window = testWindow())
        window->slotDescreaseDot();
    mirrorTestWindow();
}

void Step5Widget::slotResetDescribleDots()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        for (int column = 0; column < m_model->columnCount(); ++column)
            m_model->item(row, column)->setText(QString());
    m_history.clear();
    m_points.clear();
    ui.pushButton_3->setEnabled(false);
    // Undo was switched off when the trace became full, so a new trace needs it back.
    ui.pushButton_5->setEnabled(true);
    if (ParamSettingDisplayWindow* window = testWindow())
        window->slotReset();
    mirrorTestWindow();
}

void Step5Widget::traceAgain()
{
    if (ParamSettingDisplayWindow* window = testWindow())
        window->show();
    LedScreenBase& manager = screen();
    manager.setParaSettingTestState(0, 0, 1);
    manager.setBoxPhonyType(UnitBoxPara::kNoBoxPhonyType);
    // The old clicks and the previous box type are cleared before SetUpStart is sent, so the
    // set-up restarts from an empty trace.
    slotResetDescribleDots();
    manager.setUnitBoxSamePara(SetUpStart);
}

void Step5Widget::complete()
{
    LedScreenBase& manager = screen();
    if (!m_points.isEmpty()) {
        QList<QPoint> traced;
        // The swap leaves m_points empty while the manager works on the local list. A negative
        // result means rejection: the step stays open and traceAgain clears the cell numbers that
        // are still shown.
        traced.swap(m_points);
        if (manager.processPointsData(&traced) < 0) {
            dialogs().warning(nullptr, tr("hint"), tr("Plot points Error, please draw by the actual display!"));
            traceAgain();
            return;
        }
    }
    if (ParamSettingDisplayWindow* window = testWindow())
        window->hide();
    // The test state and the set-up are ended before the question, because the operator is asked
    // to judge the screen's display. Any answer but yes starts the set-up again.
    manager.setParaSettingTestState(0, 0, 0);
    manager.setUnitBoxSamePara(SetUpEnd);
    if (askYes(tr("Completed tracing point,please check up the\n screen display whether or not normal.")))
        finish(Next);
    else
        traceAgain();
}

void Step5Widget::previousStep()
{
    finish(Previous);
}

#include "moc_Step5Widget.cpp"
