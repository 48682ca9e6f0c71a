/*
 * Edits the order of 24 data groups in a two-column table, with the fixed output number on the
 * left and the editable group number on the right. Typing, loading a sequence and the list
 * operations all change cells, and the table's cellChanged signal passes each change to
 * checkedGroup. Send and Apply both go through checkSequence, which tests the whole column again
 * before the text is emitted or the dialog accepted. m_enabled follows setSwapEnabled and is read
 * afresh from the check box at each such check.
 */
#include "DataGroupSwapDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

constexpr int kGroupCount = 24;
constexpr int kHalf = kGroupCount / 2;
constexpr int kOutputColumn = 0;
constexpr int kGroupColumn = 1;
constexpr int kRowHeight = 24;
// Positions in the operation list, which must match the order in which the form adds the entries.
// Position 0 is the prompt and changes nothing.
constexpr int kDefaultSequence = 1;
constexpr int kHalfSwap = 2;
const QColor kOutputBackground(231, 231, 231);
const QColor kGroupBackground(243, 243, 243);
const QColor kWrongGroup(255, 0, 0);

QTableWidgetItem* centredItem(int number, const QColor& background)
{
    auto* item = new QTableWidgetItem(QString::number(number));
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(background);
    return item;
}

} // namespace

DataGroupSwapDlg::DataGroupSwapDlg(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowTitle(tr("Data Group Swap"));
    // Overrides the size the form set in setupUi.
    setFixedSize(438, 518);
    ui.btn_applay->setDefault(true);
    // Filled before connectControls, so that putting in the items does not run a range check for
    // each of them.
    setUpTable();
    setSwapEnabled(false);
    connectControls();
}

DataGroupSwapDlg::~DataGroupSwapDlg() = default;

void DataGroupSwapDlg::setUpTable()
{
    QTableWidget* table = ui.tableWidget;
    table->setStyleSheet(QStringLiteral("border:0px"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setRowCount(kGroupCount);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Serial NO."), tr("Data group sequence")});
    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setStyleSheet(QStringLiteral("QHeaderView::section{border:0px;border-radius:0px;padding:2px 4px;"
                                         "background-color: rgb(255, 225, 164);}"));
    header->setFixedHeight(kRowHeight);
    table->verticalHeader()->setVisible(false);
    table->setColumnWidth(kOutputColumn, 160);
    table->setColumnWidth(kGroupColumn, 100);
    for (int row = 0; row < kGroupCount; ++row) {
        table->setRowHeight(row, kRowHeight);
        QTableWidgetItem* output = centredItem(row + 1, kOutputBackground);
        // Output numbers are labels only; taking the flag away keeps edits to the group column.
        output->setFlags(output->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, kOutputColumn, output);
        table->setItem(row, kGroupColumn, centredItem(row + 1, kGroupBackground));
    }
}

void DataGroupSwapDlg::connectControls()
{
    // activated reports a choice by the user even when the entry is already current, so Half swap
    // can be picked twice in a row.
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::activated), this, &DataGroupSwapDlg::slotSelectDataSwapMode);
    connect(ui.tableWidget, &QTableWidget::cellChanged, this, &DataGroupSwapDlg::itemValChange);
    connect(ui.checkBox_enableSwap, &QCheckBox::clicked, this, &DataGroupSwapDlg::slotEnableSend);
    connect(ui.btn_send, &QPushButton::clicked, this, &DataGroupSwapDlg::sendDataGroupSwap);
    connect(ui.btn_applay, &QPushButton::clicked, this, &DataGroupSwapDlg::slotApplyDataSwap);
    connect(ui.btn_cancle, &QPushButton::clicked, this, &DataGroupSwapDlg::slotCancelSetting);
}

void DataGroupSwapDlg::setSwapEnabled(bool enabled)
{
    m_enabled = enabled;
    ui.checkBox_enableSwap->setChecked(enabled);
    // setChecked does not emit clicked, so slotEnableSend is not run and the Send button has to
    // follow here.
    ui.btn_send->setEnabled(enabled);
}

void DataGroupSwapDlg::loadSequence(const QString& text)
{
    // The text is dropped while the swap is off, so a caller has to call setSwapEnabled(true)
    // first.
    if (text.isEmpty() || !m_enabled)
        return;
    // Skipping empty parts lets several blanks stand between two numbers.
    const QStringList groups = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A text with fewer than 24 numbers leaves the later rows as they were; numbers past the 24th
    // are ignored.
    for (int row = 0; row < qMin(int(groups.size()), kGroupCount); ++row)
        setGroupText(row, groups.at(row));
}

QString DataGroupSwapDlg::sequenceText() const
{
    QStringList groups;
    for (int row = 0; row < kGroupCount; ++row)
        groups << ui.tableWidget->item(row, kGroupColumn)->text();
    return groups.join(QLatin1Char(' ')).trimmed();
}

void DataGroupSwapDlg::setGroupText(int row, const QString& text)
{
    ui.tableWidget->item(row, kGroupColumn)->setText(text);
}

void DataGroupSwapDlg::slotSelectDataSwapMode(int index)
{
    if (index == kDefaultSequence) {
        for (int row = 0; row < kGroupCount; ++row)
            setGroupText(row, QString::number(row + 1));
    } else if (index == kHalfSwap) {
        for (int row = 0; row < kHalf; ++row) {
            // Kept aside because the next line overwrites it. Row 0 trades with row 12, so the
            // default order becomes 13 to 24 followed by 1 to 12, and a second swap restores it.
            const QString first = ui.tableWidget->item(row, kGroupColumn)->text();
            setGroupText(row, ui.tableWidget->item(row + kHalf, kGroupColumn)->text());
            setGroupText(row + kHalf, first);
        }
    }
}

void DataGroupSwapDlg::itemValChange(int row, int column)
{
    checkedGroup(row, column);
}

bool DataGroupSwapDlg::checkedGroup(int row, int column)
{
    // Colouring the cell changes it again.
    const QSignalBlocker quiet(ui.tableWidget);
    QTableWidgetItem* cell = ui.tableWidget->item(row, column);
    // toInt returns 0 for an empty or non-numeric text, so such a cell fails the range test just
    // as 25 does.
    const int group = cell->text().toInt();
    if (group >= 1 && group <= kGroupCount) {
        cell->setBackground(kGroupBackground);
        return true;
    }
    cell->setBackground(kWrongGroup);
    m_dialogs->information(this, tr("Zerur"), tr("The value if data group could not larger than 24!"));
    return false;
}

bool DataGroupSwapDlg::checkSequence()
{
    const int operation = ui.comboBox->currentIndex();
    m_enabled = ui.checkBox_enableSwap->isChecked();
    // Stops at the first wrong cell, so the operator gets one message and not one for every wrong
    // row.
    for (int row = 0; row < kGroupCount; ++row) {
        if (!checkedGroup(row, kGroupColumn))
            return false;
    }
    // The entry chosen in the list decides this, not the numbers in the table.
    if (operation == kHalfSwap && !m_enabled) {
        constexpr int kOk = 0;
        const int answer = m_dialogs->choice(
            this, tr("Zerur"),
            tr("The data group sequence is not the default value and Data Group Swap is not enable,"
               "whether enable this function!"),
            {tr("OK"), tr("Cancel")}, kOk);
        // Refusing closes the dialog as rejected right here; the callers only have to stop on
        // false.
        if (answer != kOk) {
            reject();
            return false;
        }
        // isSwapEnabled hands this value to the caller after Apply.
        m_enabled = true;
    }
    return true;
}

void DataGroupSwapDlg::slotEnableSend(bool enabled)
{
    // Changes the button alone; m_enabled catches up in checkSequence.
    ui.btn_send->setEnabled(enabled);
}

void DataGroupSwapDlg::sendDataGroupSwap(bool)
{
    if (checkSequence())
        emit sendData(sequenceText());
}

void DataGroupSwapDlg::slotApplyDataSwap()
{
    if (checkSequence())
        accept();
}

void DataGroupSwapDlg::slotCancelSetting()
{
    reject();
}

#include "moc_DataGroupSwapDlg.cpp"
