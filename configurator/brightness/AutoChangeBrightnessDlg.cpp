/*
 * Edits a sending card's map from ambient light to screen brightness as rows of a table. The
 * constructor fills in default rows, initConnect attaches the buttons and the cell checks, and
 * setAutoBrightness loads a record and remembers its pointer. From then on the table holds the
 * working copy; the record is written only when the user confirms, so cancelling leaves it as it
 * was. Rows added by button and cells edited by hand are both held to a minimum distance between
 * environment values, the graduation.
 */
#include "AutoChangeBrightnessDlg.h"

#include "AutoChangeBrightnessDlgForm.h"
#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

#include <qcustomplot.h>

#include <algorithm>

namespace {

constexpr int kEnvironmentColumn = 0;
constexpr int kBrightnessColumn = 1;
constexpr int kLowestEnvironment = 30;
// One below 65000, the environment value that marks a free place, so a checked cell can't be
// mistaken for one.
constexpr int kHighestEnvironment = 64999;
constexpr int kLowestBrightness = 10;
constexpr int kHighestBrightness = 100;
constexpr int kDefaultRows = 10;
constexpr int kColumnWidth = 245;
constexpr int kBoxButtonHeight = 25;
// The graduation entry chosen at start, "30"; its control stays hidden.
constexpr int kGraduationIndex = 1;

} // namespace

AutoChangeBrightnessDlg::AutoChangeBrightnessDlg(QWidget* parent)
    : QDialog(parent)
    , m_form(std::make_unique<AutoChangeBrightnessDlgForm>())
{
    m_form->setupUi(this);
    setFixedSize(684, 585);
    setWindowTitle(tr("Auto Brightness Setting"));
    setupPlot();

    for (int value = 20; value <= 500; value += 10)
        m_form->comboBox_divisionVal->addItem(QString::number(value));
    // The entries run 20, 30, 40 and so on, so index 1 gives a graduation of 30. It has to be
    // chosen before graduation() is read for the spin box's minimum.
    m_form->comboBox_divisionVal->setCurrentIndex(kGraduationIndex);
    m_form->SpinBox_env->setMinimum(graduation());

    m_form->comboBox_divisionVal->hide();
    m_form->label_env_3->hide();
    m_form->tabWidget->tabBar()->hide();
    m_form->radioButton_list->setChecked(true);
    m_form->checkBox_enable->setChecked(true);
    m_form->radioButton_MulFuncCard->setChecked(true);
    QTableWidget* table = m_form->tableWidget;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setColumnWidth(kEnvironmentColumn, kColumnWidth);
    table->setColumnWidth(kBrightnessColumn, kColumnWidth);
    fillDefaultRows();
    table->clearSelection();
    m_form->frame_3->hide();
    m_form->tabWidget->setCurrentIndex(0);
}

// Defined here because the unique_ptr needs the complete form type to delete it.
AutoChangeBrightnessDlg::~AutoChangeBrightnessDlg() = default;

void AutoChangeBrightnessDlg::setupPlot()
{
    QCustomPlot* plot = m_form->mapPlot;
    plot->xAxis->setRange(0, kHighestEnvironment);
    plot->xAxis->setLabel(tr("Environment luminous intensity (Lm)"));
    plot->yAxis->setRange(0, kHighestBrightness);
    plot->yAxis->setLabel(tr("Screen brightness (%)"));
    QCPGraph* graph = plot->addGraph();
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setPen(QPen(QColor(0, 85, 127), 3));
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(0, 87, 125), 1.5), Qt::white, 10));
    QColor fill(0, 122, 255);
    fill.setAlpha(20);
    // An alpha of 20 out of 255 leaves the area under the line only faintly tinted.
    graph->setBrush(fill);
    plot->replot();
}

// The rows run from 10 Lm at 5 % over 70 Lm at 14 % up to 550 Lm at 86 %. The first lies below
// both lower limits; it stays because the constructor adds it while the cell checks are not yet
// connected.
void AutoChangeBrightnessDlg::fillDefaultRows()
{
    for (int k = 0; k < kDefaultRows; ++k)
        appendRow(10 + 60 * k, QString::number(5 + 9 * k));
}

void AutoChangeBrightnessDlg::appendRow(int environment, const QString& brightness)
{
    QTableWidget* table = m_form->tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    // Each cell goes in finished, so the cell check sees only whole values.
    table->setItem(row, kEnvironmentColumn, FormParts::centredItem(QString::number(environment)));
    table->setItem(row, kBrightnessColumn, FormParts::centredItem(brightness));
}

void AutoChangeBrightnessDlg::initConnect()
{
    connect(m_form->checkBox_enable, &QCheckBox::clicked, this, &AutoChangeBrightnessDlg::enableWidget);
    connect(m_form->pushButton_ok, &QPushButton::clicked, this, &AutoChangeBrightnessDlg::slotFinish);
    connect(m_form->pushButton_cancel, &QPushButton::clicked, this, &AutoChangeBrightnessDlg::reject);
    connect(m_form->pushButton_add, &QPushButton::clicked, this, &AutoChangeBrightnessDlg::addItem);
    connect(m_form->pushButton_clear, &QPushButton::clicked, this, &AutoChangeBrightnessDlg::clearSelectRow);
    connect(m_form->pushButton_clearAll, &QPushButton::clicked, this, &AutoChangeBrightnessDlg::clearAllRows);
    connect(m_form->tableWidget, &QTableWidget::cellDoubleClicked, this, &AutoChangeBrightnessDlg::slotPreEdit);
    // From here on itemChanged also reports cells that appendRow sets, not just those the user
    // edits.
    connect(m_form->tableWidget, &QTableWidget::itemChanged, this, &AutoChangeBrightnessDlg::slotEditItem);
}

// The record must not be null and has to live until slotFinish has written to it. With an empty
// point list the default rows stay.
void AutoChangeBrightnessDlg::setAutoBrightness(p_sct_autoBrightness record)
{
    m_record = record;
    if (record->sensorLocation != 0)
        m_form->radioButton_SendCard->setChecked(true);
    else
        m_form->radioButton_MulFuncCard->setChecked(true);
    const QList<AutoBrightnessPoint>& points = record->points;
    if (!points.isEmpty()) {
        // A map whose first point is free keeps the default rows and adds its points after them.
        if (points.first().brightness != 0)
            m_form->tableWidget->setRowCount(0);
        for (const AutoBrightnessPoint& point : points) {
            // Default rows that were kept count towards the limit too: with ten of them, only the
            // places left up to kMaxPoints can be filled.
            if (m_form->tableWidget->rowCount() >= kMaxPoints)
                break;
            // A brightness of 0 marks the point as unused here, whatever its environment value. A
            // stored environment of 10 is shown as 30.
            if (point.brightness != 0)
                appendRow(std::max(point.environment, kLowestEnvironment), QString::number(point.brightness));
        }
    }
    m_form->checkBox_enable->setChecked(record->enable != 0);
    // setChecked doesn't emit clicked, the signal enableWidget is connected to, so it is called
    // directly.
    enableWidget(record->enable != 0);
}

void AutoChangeBrightnessDlg::enableWidget(bool enabled)
{
    m_form->widget->setEnabled(enabled);
    m_form->mapPlot->setEnabled(enabled);
}

int AutoChangeBrightnessDlg::graduation() const
{
    return m_form->comboBox_divisionVal->currentText().toInt();
}

// Values come in row order, unsorted, and a row without an item is left out, so an index in this
// list is not a row number. Text that is no number counts as 0.
QList<int> AutoChangeBrightnessDlg::environmentValues() const
{
    QList<int> values;
    for (int row = 0; row < m_form->tableWidget->rowCount(); ++row) {
        if (const QTableWidgetItem* item = m_form->tableWidget->item(row, kEnvironmentColumn))
            values << item->text().toInt();
    }
    return values;
}

// Returns the clicked button's index in buttons. The first label gets the accept role and the
// others the reject role, so callers that ask a question put the consenting answer first and act
// only on 0.
int AutoChangeBrightnessDlg::showBox(const QString& text, const QStringList& buttons)
{
    QMessageBox box(QMessageBox::Warning, tr("WARAING"), text, QMessageBox::NoButton, this);
    box.setWindowFlags(box.windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint));
    QList<QAbstractButton*> added;
    for (const QString& label : buttons) {
        QPushButton* button = box.addButton(label, added.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        button->setFixedHeight(kBoxButtonHeight);
        added << button;
    }
    box.exec();
    return added.indexOf(box.clickedButton());
}

void AutoChangeBrightnessDlg::addItem()
{
    if (m_form->tableWidget->rowCount() >= kMaxPoints) {
        showBox(tr("You can only add up to 16 records!"), {tr("OK")});
        return;
    }
    const int environment = m_form->SpinBox_env->value();
    const QList<int> values = environmentValues();
    // The distance must be at least one graduation to every row: next to a row of 70, the values
    // 41 to 99 are refused, while 40 and 100 pass.
    const bool tooClose = std::any_of(values.cbegin(), values.cend(), [&](int value) {
        return std::abs(value - environment) < graduation();
    });
    if (tooClose) {
        showBox(tr("Environment luminous intensity error,please modify!"), {tr("OK")});
        return;
    }
    appendRow(environment, m_form->spinBox_screen->text());
    m_form->tableWidget->clearSelection();
    // Moves on by one graduation, so that pressing the button again doesn't offer a value too
    // close to the row just added.
    m_form->SpinBox_env->setValue(environment + graduation());
}

void AutoChangeBrightnessDlg::clearSelectRow()
{
    QTableWidget* table = m_form->tableWidget;
    const QList<QTableWidgetSelectionRange> selected = table->selectedRanges();
    if (selected.isEmpty())
        return;
    // Selection is limited to a single whole row, so the first range's top row is the selected
    // one. It counts from 0, the question from 1.
    const int row = selected.first().topRow();
    if (showBox(tr("Do you want to delete line %1?").arg(row + 1), {tr("Yes"), tr("No")}) == 0)
        table->removeRow(row);
    table->clearSelection();
}

void AutoChangeBrightnessDlg::clearAllRows()
{
    if (m_form->tableWidget->rowCount() == 0)
        return;
    if (showBox(tr("Do you want to delete all the itmes?"), {tr("Yes"), tr("No")}) == 0)
        m_form->tableWidget->setRowCount(0);
}

// Notes the cell's number as editing begins, since itemChanged arrives only after the old text is
// gone. restoreValueBeforeEdit puts this number back.
void AutoChangeBrightnessDlg::slotPreEdit(int row, int column)
{
    const QTableWidgetItem* item = m_form->tableWidget->item(row, column);
    m_valueBeforeEdit = item ? item->text().toInt() : 0;
}

void AutoChangeBrightnessDlg::slotEditItem(QTableWidgetItem* item)
{
    if (item->column() == kEnvironmentColumn) {
        checkEnvironmentCell(item);
        return;
    }
    // Text that is no number becomes 0, falls below the lower limit and is undone as well.
    const int brightness = item->text().toInt();
    if (brightness < kLowestBrightness || brightness > kHighestBrightness)
        restoreValueBeforeEdit(item);
}

// The lowest value below the limit is raised to it (checked again as such); a
// value that lies too close to a neighbour or outside the limits gets back what
// the cell held before the edit.
void AutoChangeBrightnessDlg::checkEnvironmentCell(QTableWidgetItem* item)
{
    const int value = item->text().toInt();
    QList<int> values = environmentValues();
    std::sort(values.begin(), values.end());
    // The list already holds the edited value. If another row has the same one, indexOf finds the
    // first of the two and the next differs by 0, so closeAbove catches the duplicate.
    const int position = values.indexOf(value);
    // setText emits itemChanged, so this method runs again for 30 before it goes on here with the
    // old value. With 50 as the neighbour, 20 is raised to 30, and the inner run then restores the
    // cell because 20 is less than the graduation. A negative value is raised first and then
    // restored by the last test below.
    if (position == 0 && value < kLowestEnvironment)
        item->setText(QString::number(kLowestEnvironment));
    const bool closeBelow = position > 0 && value - values.at(position - 1) < graduation();
    const bool closeAbove = position + 1 < values.size() && values.at(position + 1) - value < graduation();
    if (closeBelow || closeAbove || value < 0 || value > kHighestEnvironment)
        restoreValueBeforeEdit(item);
}

// What the cell held was taken before (a default row may lie below the limit):
// it comes back unchecked.
void AutoChangeBrightnessDlg::restoreValueBeforeEdit(QTableWidgetItem* item)
{
    // Without the blocker, putting back a default row's 10 would pass through the check again and
    // become 30.
    const QSignalBlocker unchecked(m_form->tableWidget);
    item->setText(QString::number(m_valueBeforeEdit));
}

// Writes the table back into the record in ascending order of environment, filled up to
// kMaxPoints. Without a record the dialog just closes as accepted.
void AutoChangeBrightnessDlg::slotFinish()
{
    if (!m_record) {
        accept();
        return;
    }
    m_record->enable = m_form->checkBox_enable->isChecked() ? 1 : 0;
    m_record->sensorLocation = m_form->radioButton_MulFuncCard->isChecked() ? 0 : 1;
    QList<AutoBrightnessPoint> points;
    QTableWidget* table = m_form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* environment = table->item(row, kEnvironmentColumn);
        const QTableWidgetItem* brightness = table->item(row, kBrightnessColumn);
        points.append({environment ? environment->text().toInt() : 0, brightness ? brightness->text().toInt() : 0});
    }
    // Free places get brightness 0, by which setAutoBrightness skips them on the next load. Their
    // environment value lies above the highest one allowed in a cell, so the sort leaves them
    // behind the real points.
    while (points.size() < kMaxPoints)
        points.append({kFreeEnvironment, 0});
    std::stable_sort(points.begin(), points.end(), [](const AutoBrightnessPoint& a, const AutoBrightnessPoint& b) {
        return a.environment < b.environment;
    });
    m_record->points = points;
    accept();
}

#include "moc_AutoChangeBrightnessDlg.cpp"
