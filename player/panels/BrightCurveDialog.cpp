/*
 * Shows a curve of times and brightness values as table rows with an editor in each value cell,
 * and turns the rows back into a map on OK. setBrightCurve() fills both the stored map and the
 * table; adding, deleting and clearing then touch the table alone until slotSetBrightCurveOK()
 * rebuilds the map. Rows are made by appendRow(), and the code that reads or renumbers them relies
 * on the cells it puts there. slotSelectedItemChanged() sets the button states and is called after
 * each change of rows.
 */
#include "BrightCurveDialog.h"
#include "PanelResources.h"

#include "EditorTable.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>

namespace {

constexpr int kCurveRowHeight = 25;
constexpr int kMinBrightness = 20;
constexpr int kMaxBrightness = 100;
constexpr int kAddedBrightness = 80;
const QTime kFirstAddedTime(6, 0, 0);

// CurveColumnCount must stay last, because it serves as the table's number of columns.
enum CurveColumn { CurveNumberColumn, CurveTimeColumn, CurveBrightnessColumn, CurveColumnCount };

QTableWidgetItem* centredItem(const QString& text)
{
    // The item has no owner until setItem() hands it to the table.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

BrightCurveDialog::BrightCurveDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);
    applyEditorTableLook(tableWidget);
    // Loaded before the selection signal is connected; setBrightCurve() updates the buttons by
    // itself.
    setBrightCurve(defaultCurve());
    connect(tableWidget, &QTableWidget::itemSelectionChanged, this, &BrightCurveDialog::slotSelectedItemChanged);
    connect(pBtn_add, &QPushButton::clicked, this, &BrightCurveDialog::slotAddOneBrgTask);
    connect(pBtn_delete, &QPushButton::clicked, this, &BrightCurveDialog::slotDelOneBrgTask);
    connect(pBtn_clear, &QPushButton::clicked, this, &BrightCurveDialog::slotClearAllBrgTask);
    connect(pBtn_ok, &QPushButton::clicked, this, &BrightCurveDialog::slotSetBrightCurveOK);
    connect(pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

BrightCurveDialog::Curve BrightCurveDialog::defaultCurve()
{
    return {{QTime(6, 0, 0), 60}, {QTime(12, 0, 0), 80}, {QTime(18, 0, 0), 60}, {QTime(22, 0, 0), 40}};
}

void BrightCurveDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BrightCurveDialog"));
    resize(417, 245);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    tableWidget = new QTableWidget(0, CurveColumnCount, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->horizontalHeader()->setDefaultSectionSize(132);
    gridLayout->addWidget(tableWidget, 0, 0, 1, 5);

    // Takes the pointer by reference so that the member itself is set. The five buttons fill
    // columns 0 to 4, under the table that spans all five.
    const auto addButton = [this, gridLayout](QPushButton*& button, const char* name, int column) {
        button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        gridLayout->addWidget(button, 1, column);
    };
    addButton(pBtn_add, "pBtn_add", 0);
    addButton(pBtn_delete, "pBtn_delete", 1);
    addButton(pBtn_clear, "pBtn_clear", 2);
    addButton(pBtn_ok, "pBtn_ok", 3);
    addButton(pBtn_cancel, "pBtn_cancel", 4);
}

void BrightCurveDialog::setTexts()
{
    setWindowTitle(tr("Brightness Curve"));
    tableWidget->setHorizontalHeaderLabels({tr("No"), tr("Execute Time"), tr("Brighteen")});
    pBtn_add->setText(tr("Add"));
    pBtn_delete->setText(tr("Delete"));
    pBtn_clear->setText(tr("Clear"));
    pBtn_ok->setText(tr("OK"));
    pBtn_cancel->setText(tr("Cancel"));
}

void BrightCurveDialog::setBrightCurve(const Curve& curve)
{
    const QSignalBlocker blocker(tableWidget);
    removeAllRows(tableWidget);
    curve_ = curve;
    for (auto point = curve_.cbegin(); point != curve_.cend(); ++point)
        appendRow(point.key(), point.value());
    // The blocker keeps the table from signalling its selection changes, so the button states are
    // brought up to date by hand.
    slotSelectedItemChanged();
}

QMap<int, int> BrightCurveDialog::brightCurveSeconds() const
{
    QMap<int, int> seconds;
    for (auto point = curve_.cbegin(); point != curve_.cend(); ++point) {
        // 06:00:00 is 21,600,000 ms and becomes 21600. Times that differ only in milliseconds
        // share a key, and the later one wins.
        const int second = point.key().msecsSinceStartOfDay() / 1000;
        qDebug() << "brightness point" << second << point.value();
        seconds.insert(second, point.value());
    }
    return seconds;
}

void BrightCurveDialog::appendRow(const QTime& time, int brightness)
{
    // The row count before insertion is the new row's index; the row must exist before its item
    // and editors can be set. The table owns them and deletes them with the row.
    const int row = tableWidget->rowCount();
    tableWidget->insertRow(row);
    tableWidget->setRowHeight(row, kCurveRowHeight);
    tableWidget->setItem(row, CurveNumberColumn, centredItem(QString::number(row + 1)));

    auto* timeEdit = new QTimeEdit(time, tableWidget);
    timeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    tableWidget->setCellWidget(row, CurveTimeColumn, timeEdit);

    auto* spinBox = new QSpinBox(tableWidget);
    // The range is set before the value, so a value outside it is clamped: a stored 10 shows as
    // 20, and OK then stores 20.
    spinBox->setRange(kMinBrightness, kMaxBrightness);
    spinBox->setValue(brightness);
    tableWidget->setCellWidget(row, CurveBrightnessColumn, spinBox);
}

void BrightCurveDialog::renumberRows()
{
    // Needs an item in the number column of every row, which appendRow() provides.
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        tableWidget->item(row, CurveNumberColumn)->setText(QString::number(row + 1));
}

void BrightCurveDialog::slotAddOneBrgTask()
{
    // One hour after 06:00 for each row present: with the four default rows the new one gets
    // 10:00. addSecs() wraps at midnight, so the 19th row gets 00:00. The time depends on the
    // count, not on the rows, and may repeat an existing one.
    appendRow(kFirstAddedTime.addSecs(tableWidget->rowCount() * 3600), kAddedBrightness);
    slotSelectedItemChanged();
}

void BrightCurveDialog::slotDelOneBrgTask()
{
    const int row = tableWidget->currentRow();
    if (row < 0)
        return;
    tableWidget->removeRow(row);
    renumberRows();
    slotSelectedItemChanged();
}

void BrightCurveDialog::slotClearAllBrgTask()
{
    // The stored curve survives this; pressing OK on the empty table is what stores an empty
    // curve.
    removeAllRows(tableWidget);
    slotSelectedItemChanged();
}

void BrightCurveDialog::slotSelectedItemChanged()
{
    // Only the number column holds items, the other cells hold editors, so Delete needs a number
    // cell in the selection.
    pBtn_delete->setEnabled(!tableWidget->selectedItems().isEmpty());
    pBtn_clear->setEnabled(tableWidget->rowCount() > 0);
}

void BrightCurveDialog::slotSetBrightCurveOK()
{
    // Rebuilt from the rows in table order. For equal times the lower row replaces the upper:
    // 08:00 with 50 and then 08:00 with 70 leaves 70. The casts are unchecked and rely on the
    // editor types that appendRow() places in these columns.
    curve_.clear();
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        const auto* timeEdit = static_cast<QTimeEdit*>(tableWidget->cellWidget(row, CurveTimeColumn));
        const auto* spinBox = static_cast<QSpinBox*>(tableWidget->cellWidget(row, CurveBrightnessColumn));
        curve_.insert(timeEdit->time(), spinBox->value());
    }
    accept();
}

void BrightCurveDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

#include "moc_BrightCurveDialog.cpp"
