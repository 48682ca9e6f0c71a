/*
 * Shows the assistant screens as table rows and turns the operator's choices into calls on the
 * manager. The constructor builds the widgets, then connects the count box and the Apply button. A
 * new count adds or drops rows at the end of the table and tells the manager in the same step,
 * while Apply sends the values of every row. slotInitUI goes the other way and fills the table
 * from records without calling the manager. The cell widgets are the only store of edited values,
 * and rows and assistants are matched by position alone, so both must change together.
 */
#include "SubScreenManagement.h"

#include "AssistantHost.h"
#include "ScreenAssitant.h"
#include "ScreenHost.h"
#include "playback/DisplayDevice.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>

namespace {

constexpr int kRowHeight = 25;
constexpr int kDefaultSide = 256;
constexpr int kGapToGlobal = 20;
constexpr int kRowOffset = 32;
constexpr int kMaxCoordinate = 10000;

const char* const kStyle = R"(
QWidget { background-color: #d8d8d8; color: #3b3b3b; }
QTableWidget { gridline-color: #b6b6b6; }
QTableWidget::item { border: 1px solid #b6b6b6; }
QTableWidget::item:hover { background-color: #b3b3b3; }
QTableWidget::item:selected { background-color: #4b91d5; color: white; }
QSpinBox, QComboBox { background-color: #d8d8d8; color: black; }
QSpinBox::up-arrow { image: url(:/main_page/images/arrow_up.png); }
QSpinBox::down-arrow, QComboBox::down-arrow { image: url(:/main_page/images/arrow_down.png); }
QComboBox QAbstractItemView { background-color: rgb(44, 44, 44); color: #e0e0e0;
    selection-background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e7b23a, stop:1 #cf9032); }
)";

} // namespace

SubScreenManagement::SubScreenManagement(IAssistantHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    // The order counts: the later steps use the widgets made here, and heading texts are only
    // taken for columns that setUpTable has already created.
    buildForm();
    setUpTable();
    retranslate();
    connectCountBox();
    connect(pBtn_apply, &QPushButton::clicked, this, &SubScreenManagement::slotApplySubScreenSetting);
}

SubScreenManagement::~SubScreenManagement()
{
    // The child widgets are still alive here; the QWidget base deletes them afterwards.
    ScreenAssitant::destroyInstance();
}

// Fetched anew at each use, so this window holds no pointer that could outlive the manager.
ScreenAssitant* SubScreenManagement::manager()
{
    return ScreenAssitant::instance(host_);
}

// The numbers are in device list order, as the text that the source boxes show and that Apply
// turns back into a number.
QStringList SubScreenManagement::screenIdList()
{
    QStringList numbers;
    for (DisplayDevice* screen : host_.screenHost().deviceList())
        numbers << QString::number(screen->data().screenId);
    return numbers;
}

void SubScreenManagement::buildForm()
{
    setObjectName(QStringLiteral("SubScreenManagement"));
    setStyleSheet(QString::fromLatin1(kStyle));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    label_count = new QLabel(this);
    label_count->setObjectName(QStringLiteral("label"));
    comboBox_subScreenCount = new QComboBox(this);
    comboBox_subScreenCount->setObjectName(QStringLiteral("comboBox_subScreenCount"));
    // Each item's index must equal its number, because slotAddSubScreen receives the index and
    // takes it as the count.
    comboBox_subScreenCount->addItems({"0", "1", "2", "3", "4"});
    comboBox_subScreenCount->setMinimumWidth(60);
    tableWidget = new QTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    pBtn_apply = new QPushButton(this);
    pBtn_apply->setObjectName(QStringLiteral("pBtn_apply"));

    grid->addWidget(label_count, 0, 0);
    grid->addWidget(comboBox_subScreenCount, 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 1, 4);
    grid->addWidget(tableWidget, 1, 0, 1, 6);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0, 1, 5);
    grid->addWidget(pBtn_apply, 2, 5);

    resize(596, 300);
    setFixedSize(596, 300);
}

void SubScreenManagement::setUpTable()
{
    tableWidget->setColumnCount(ColumnCount);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->horizontalHeader()->setDefaultSectionSize(72);
    tableWidget->verticalHeader()->setVisible(false);
    // One width for each column but the last, which stretches. These add up to 460 of the 574
    // pixels between the window's margins, so the last column gets a little over 110.
    const int widths[] = {60, 60, 60, 60, 60, 80, 80};
    for (int column = 0; column < ColDiscounted; ++column)
        tableWidget->setColumnWidth(column, widths[column]);
}

void SubScreenManagement::retranslate()
{
    setWindowTitle(tr("Sub Screen Management"));
    label_count->setText(tr("SubScreen Count:"));
    pBtn_apply->setText(tr("Apply"));
    tableWidget->setHorizontalHeaderLabels({tr("No."), tr("X"), tr("Y"), tr("Width"), tr("Height"), tr("Source LED"),
                                            tr("Rotate"), tr("Discounted")});
}

// Qt sends LanguageChange when a translator is installed or removed. The entries of the rotation
// and scaling boxes keep the language in which their row was made.
void SubScreenManagement::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The signal has an int and a QString overload in Qt 5, hence the explicit choice. It also comes
// when the operator picks the number already shown; slotAddSubScreen then finds nothing to add or
// remove.
void SubScreenManagement::connectCountBox()
{
    connect(comboBox_subScreenCount, QOverload<int>::of(&QComboBox::activated), this,
            &SubScreenManagement::slotAddSubScreen);
}

// Clearing first keeps a refill from listing the screens twice.
void SubScreenManagement::fillSourceBox(QComboBox* box)
{
    box->clear();
    box->addItems(screenIdList());
}

void SubScreenManagement::appendRow(const AssistantScreenData& values)
{
    // The row count before the insertion is the index of the new row; the number shown is one
    // higher.
    const int row = tableWidget->rowCount();
    tableWidget->insertRow(row);
    tableWidget->setRowHeight(row, kRowHeight);

    auto* number = new QTableWidgetItem(QString::number(row + 1));
    number->setTextAlignment(Qt::AlignCenter);
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    tableWidget->setItem(row, ColNo, number);

    const int spins[][2] = {{ColX, values.X}, {ColY, values.Y}, {ColWidth, values.Width}, {ColHeight, values.Height}};
    for (const auto& spin : spins) {
        auto* box = new QSpinBox();
        // The range must come before the value: a new spin box ends at 99 and would cut 1920 down
        // to that. Values outside the range are clamped, so -5 shows as 0, and Apply then sends 0.
        box->setRange(0, kMaxCoordinate);
        box->setValue(spin[1]);
        // The table takes ownership of its cell widgets, so they are made without a parent and go
        // when their row is removed.
        tableWidget->setCellWidget(row, spin[0], box);
    }

    auto* source = new QComboBox();
    fillSourceBox(source);
    // Works only once the box is filled, since it selects an entry with the same text. If the
    // screen is not listed, the first entry stays selected.
    source->setCurrentText(QString::number(values.mainLedID));
    tableWidget->setCellWidget(row, ColSource, source);

    auto* rotate = new QComboBox();
    const QString rotations[] = {tr("Normal"), tr("Left45"), tr("Right45"), tr("Left90"), tr("Right90"), tr("Invert")};
    // The code is both the index and the item data, so a record's code can select its entry
    // directly: 3 shows Left90. Apply reads the data back, which does not depend on the language.
    for (int code = 0; code < 6; ++code)
        rotate->addItem(rotations[code], code);
    rotate->setCurrentIndex(values.rotate);
    tableWidget->setCellWidget(row, ColRotate, rotate);

    auto* discounted = new QComboBox();
    const QString modes[] = {tr("None"), tr("DiscountByWidth"), tr("DiscountByHeight")};
    for (int code = 0; code < 3; ++code)
        discounted->addItem(modes[code], code);
    discounted->setCurrentIndex(values.discounted);
    tableWidget->setCellWidget(row, ColDiscounted, discounted);
}

void SubScreenManagement::addDefaultRow()
{
    const int row = tableWidget->rowCount();
    AssistantScreenData values;
    values.assistantID = row + 1;
    // New screens start to the right of the player and step down diagonally. With a player 1000
    // wide, row 0 lands at (1020, 0) and row 2 at (1084, 64).
    values.X = host_.globalPlayerWidth() + kGapToGlobal + kRowOffset * row;
    values.Y = kRowOffset * row;
    values.Width = values.Height = kDefaultSide;
    values.mainLedID = 1;
    appendRow(values);
    // The first listed screen shows as the source, whatever its number; the assistant mirrors screen 1.
    comboAt(row, ColSource)->setCurrentIndex(0);
    manager()->addAssistant(values.assistantID, values.X, values.Y, values.Width, values.Height, values.mainLedID,
                            values.rotate, values.discounted, -1);
}

void SubScreenManagement::slotAddSubScreen(int count)
{
    const int rows = tableWidget->rowCount();
    if (count == 0) {
        tableWidget->setRowCount(0);
        manager()->removeAllAssistants();
        return;
    }
    for (int row = rows; row < count; ++row)
        addDefaultRow();
    // Goes from the last row up, so the positions still to be removed stay valid: from 4 rows to
    // 2, it removes row 3, then row 2. The manager takes the zero-based position here, not the
    // assistantID.
    for (int row = rows - 1; row >= count; --row) {
        tableWidget->removeRow(row);
        manager()->removeAssistant(row);
    }
}

void SubScreenManagement::slotApplySubScreenSetting()
{
    // Sends unchanged rows too. The source is read from the visible text, as its entries carry no
    // data; an empty box gives 0.
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        manager()->applyAssistantSetting(row + 1, spinValue(row, ColX), spinValue(row, ColY), spinValue(row, ColWidth),
                                         spinValue(row, ColHeight), comboAt(row, ColSource)->currentText().toInt(),
                                         comboAt(row, ColRotate)->currentData().toInt(),
                                         comboAt(row, ColDiscounted)->currentData().toInt());
    }
}

void SubScreenManagement::slotChangeAssistantMainLEDCount()
{
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        fillSourceBox(comboAt(row, ColSource));
}

void SubScreenManagement::slotInitUI(QList<AssistantScreenData>* dataLst)
{
    if (!dataLst)
        return;
    tableWidget->setRowCount(0);
    // Showing the count must not add or remove assistants.
    disconnect(comboBox_subScreenCount, QOverload<int>::of(&QComboBox::activated), this,
               &SubScreenManagement::slotAddSubScreen);
    // Selects by text, so with more than four records the box keeps its old number, though each
    // record still gets a row.
    comboBox_subScreenCount->setCurrentText(QString::number(dataLst->size()));
    connectCountBox();
    for (const AssistantScreenData& record : qAsConst(*dataLst))
        appendRow(record);
}

// The cast is unchecked: the row must exist and the column be one of ColX to ColHeight, where
// appendRow puts spin boxes.
int SubScreenManagement::spinValue(int row, Column column) const
{
    return static_cast<QSpinBox*>(tableWidget->cellWidget(row, column))->value();
}

// Likewise unchecked, for ColSource to ColDiscounted only.
QComboBox* SubScreenManagement::comboAt(int row, Column column) const
{
    return static_cast<QComboBox*>(tableWidget->cellWidget(row, column));
}

#include "moc_SubScreenManagement.cpp"
