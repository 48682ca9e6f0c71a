/*
 * Lets the operator set the number, position and size of the LED screens through spin boxes and a
 * table with one row per screen. records_ is a working copy of the configuration behind callback_.
 * Clicking a row loads its cells into the boxes, and editing a box writes to the current row at
 * once, but the configuration takes those values only in slotApplaySize. Changing the count adds
 * or removes screens at the end. OK passes the two screen options and the first row's position to
 * the host.
 */
#include "HardwareSetting.h"

#include "GlobalPlayerWidget.h"
#include "PanelResources.h"
#include "ScreenHost.h"
#include "ScreenSettingCallBack.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

constexpr int kMaxScreens = 8;
constexpr int kMaxSize = 999999;
// setColumnWidths reads one entry per column up to ColumnCount, so a new column needs a width here
// too.
const int kColumnWidths[] = {50, 110, 110, 110, 110};

// These texts are looked up under the HardwareSettingDialog context, whereas the table headings
// use tr and so the class's own context.
QString formText(const char* text)
{
    return QCoreApplication::translate("HardwareSettingDialog", text);
}

QString screenName(int place)
{
    return QStringLiteral("LED%1").arg(place + 1);
}

// Adds up both dimensions, which leaves room for monitors placed side by side or stacked: two of
// 1920 x 1080 give 3840 x 2160. Without the global window the extent is 0 x 0, and the start boxes
// then accept nothing but 0.
QSize monitorsExtent(const GlobalPlayerWidget* global)
{
    QSize extent(0, 0);
    if (!global)
        return extent;
    for (const MonitorInfo& monitor : global->monitorList())
        extent += QSize(monitor.width, monitor.height);
    return extent;
}

// The room after a box of the size row before the next caption.
constexpr int kRowGap = 8;

// A box at rect; where its widest value needs more room than rect gives, it grows
// into the gap after it, up to a little before the next caption.
QSpinBox* spinBox(const char* name, int maximum, int value, const QRect& rect, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, maximum);
    box->setValue(value);
    constexpr int kBeforeCaption = 2;
    // The size hint depends on the range, so it is taken after setRange. For a rect 70 wide the
    // limit is 70 + 8 - 2 = 76: a hint of 60 gives 70, 73 gives 73 and 90 gives 76.
    const int width = std::min(rect.width() + kRowGap - kBeforeCaption, std::max(rect.width(), box->sizeHint().width()));
    box->setGeometry(QRect(rect.topLeft(), QSize(width, rect.height())));
    return box;
}

QLabel* rightLabel(const char* name, const char* text, const QRect& rect, QWidget* parent)
{
    auto* label = new QLabel(formText(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

HardwareSetting::HardwareSetting(IScreenHost& host, QWidget* parent)
    : ScreenSettingDialog(parent), host_(host), model_(new QStandardItemModel(1, ColumnCount, this)),
      callback_(ScreenSettingCallBack::instance())
{
    buildForm();
    // The check boxes take the host's present options first, because applyScreenOptions at the end
    // of the constructor writes them back. The lock box is the inverse of draggable.
    checkBoxScreenMove->setChecked(!host_.screensDraggable());
    checkBoxTopScreen->setChecked(host_.screensTopMost());

    refreshRecords();
    setHeaders();
    // The count box still holds its initial 1 here, so this is true only with no records: one
    // screen, LED1, is then added to the configuration just by opening the dialog.
    if (records_.size() < mLedScreenCountSpinBox->value()) {
        addScreens(records_.size(), mLedScreenCountSpinBox->value());
    } else {
        for (int row = 0; row < records_.size(); ++row)
            setRow(row, records_[row]);
    }
    // The header has no sections until the view has a model, so the column widths can be set only
    // after this.
    mLedScreentableView->setModel(model_);
    setColumnWidths();
    setLedScreenCount(records_.size());

    toolButton_2->hide();
    // editingFinished comes when Enter is pressed or the box loses focus, so screens are not added
    // or removed for each digit typed, nor by setLedScreenCount.
    connect(mLedScreenCountSpinBox, &QSpinBox::editingFinished, this, &HardwareSetting::slotLedScreenCountChanged);
    connect(toolButton_3, &QPushButton::clicked, this, &HardwareSetting::slotOKAndClose);
    connect(toolButton_2, &QPushButton::clicked, this, [this] { host_.settingMutilLEDAction(); });
    connect(mLedScreentableView, &QTableView::clicked, this, &HardwareSetting::markCSScreenListItem);
    connect(btnApplay, &QPushButton::clicked, this, &HardwareSetting::slotApplaySize);
    connect(spinBoxStartX, qOverload<int>(&QSpinBox::valueChanged), this, &HardwareSetting::slotCheckX);
    connect(spinBoxStartY, qOverload<int>(&QSpinBox::valueChanged), this, &HardwareSetting::slotCheckY);
    connect(spinBoxWidth, qOverload<int>(&QSpinBox::valueChanged), this, &HardwareSetting::slotCheckWidth);
    connect(spinBoxHeight, qOverload<int>(&QSpinBox::valueChanged), this, &HardwareSetting::slotCheckHeight);

    applyScreenOptions();
}

HardwareSetting::~HardwareSetting() = default;

void HardwareSetting::buildForm()
{
    setObjectName(QStringLiteral("HardwareSettingDialog"));
    setFixedSize(560, 330);
    setWindowTitle(formText("Multi Screen"));
    setPlayerWindowIcon(this);
    QFile theme(QStringLiteral(":/main_page/theme/Theme1/Theme.qss"));
    if (theme.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(theme.readAll()));

    auto* group = new QGroupBox(formText("Control Area"), this);
    group->setObjectName(QStringLiteral("groupBox_3"));
    group->setGeometry(10, 10, 541, 311);

    rightLabel("label_3", "Screens:", QRect(10, 20, 60, 22), group);
    mLedScreenCountSpinBox = spinBox("mLedScreenCountSpinBox", kMaxScreens, 1, QRect(75, 20, 60, 22), group);
    mLedScreenCountSpinBox->setMinimum(1);
    checkBoxScreenMove = new QCheckBox(formText("Lock Screen"), group);
    checkBoxScreenMove->setObjectName(QStringLiteral("checkBoxScreenMove"));
    checkBoxScreenMove->setGeometry(300, 20, 110, 22);
    checkBoxTopScreen = new QCheckBox(formText("Top Screen"), group);
    checkBoxTopScreen->setObjectName(QStringLiteral("checkBoxTopScreen"));
    checkBoxTopScreen->setGeometry(420, 20, 110, 22);

    const QSize extent = monitorsExtent(host_.globalPlayerWidget());
    rightLabel("label", "StartX:", QRect(10, 50, 50, 22), group);
    spinBoxStartX = spinBox("spinBoxStartX", extent.width(), 0, QRect(62, 50, 70, 22), group);
    rightLabel("label_2", "StartY:", QRect(140, 50, 50, 22), group);
    spinBoxStartY = spinBox("spinBoxStartY", extent.height(), 0, QRect(192, 50, 70, 22), group);
    rightLabel("label_4", "Width:", QRect(270, 50, 50, 22), group);
    spinBoxWidth = spinBox("spinBoxWidth", kMaxSize, 256, QRect(322, 50, 70, 22), group);
    rightLabel("label_5", "Height:", QRect(400, 50, 50, 22), group);
    spinBoxHeight = spinBox("spinBoxHeight", kMaxSize, 128, QRect(452, 50, 70, 22), group);

    mLedScreentableView = new QTableView(group);
    mLedScreentableView->setObjectName(QStringLiteral("mLedScreentableView"));
    mLedScreentableView->setGeometry(10, 80, 521, 181);
    mLedScreentableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mLedScreentableView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    toolButton_2 = new QPushButton(formText("Multi-Screen Combination / Sync"), group);
    toolButton_2->setObjectName(QStringLiteral("toolButton_2"));
    toolButton_2->setGeometry(10, 270, 220, 28);
    btnApplay = new QPushButton(formText("Applay"), group);
    btnApplay->setObjectName(QStringLiteral("btnApplay"));
    btnApplay->setGeometry(340, 270, 90, 28);
    btnApplay->setDefault(true);
    btnApplay->setFocus();
    toolButton_3 = new QPushButton(formText("OK"), group);
    toolButton_3->setObjectName(QStringLiteral("toolButton_3"));
    toolButton_3->setGeometry(440, 270, 90, 28);
    toolButton_3->setFocusPolicy(Qt::NoFocus);
}

// Clearing the model removes the headings too, so setScreenTable calls this again.
void HardwareSetting::setHeaders()
{
    model_->setHorizontalHeaderLabels({tr("Number"), tr("X"), tr("Y"), tr("Width"), tr("Height")});
}

void HardwareSetting::setColumnWidths()
{
    // Each at least as wide as its heading in the language shown.
    QHeaderView* header = mLedScreentableView->horizontalHeader();
    for (int column = 0; column < ColumnCount; ++column)
        mLedScreentableView->setColumnWidth(column, qMax(kColumnWidths[column], header->sectionSizeHint(column)));
    mLedScreentableView->horizontalHeader()->setStretchLastSection(true);
}

// setItem enlarges the model when the row does not exist yet, so this both appends and overwrites;
// the model deletes the items it replaces.
void HardwareSetting::setRow(int row, const LedScreenInfo& record)
{
    model_->setItem(row, NameColumn, new QStandardItem(QString::fromStdString(record.ledName)));
    const int values[] = {record.startX, record.startY, record.width, record.height};
    for (int column = XColumn; column < ColumnCount; ++column)
        model_->setItem(row, column, new QStandardItem(QString::number(values[column - XColumn])));
}

int HardwareSetting::cellValue(int row, Column column) const
{
    return model_->index(row, column).data().toString().toInt();
}

void HardwareSetting::setLedScreenCount(int count)
{
    mLedScreenCountSpinBox->setValue(count);
}

int HardwareSetting::ledScreenCount() const
{
    return mLedScreenCountSpinBox->value();
}

void HardwareSetting::clearScreenTable()
{
    model_->clear();
}

// Rows are added below those already present, so they line up with records_ only when
// clearScreenTable has run first. An empty list changes nothing.
void HardwareSetting::setScreenTable(const QList<LedScreenInfo>& records)
{
    if (records.isEmpty())
        return;
    records_ = records;
    setHeaders();
    for (const LedScreenInfo& record : qAsConst(records_))
        setRow(model_->rowCount(), record);
    setColumnWidths();
    const LedScreenInfo& first = records_.first();
    spinBoxStartX->setValue(first.startX);
    spinBoxStartY->setValue(first.startY);
    spinBoxWidth->setValue(first.width);
    spinBoxHeight->setValue(first.height);
}

// Setting a box fires its slotCheck method, which writes into the table's current row. When index
// is in that row, the cell gets its own value back, provided the box's range allows it.
void HardwareSetting::markCSScreenListItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    spinBoxStartX->setValue(cellValue(row, XColumn));
    spinBoxStartY->setValue(cellValue(row, YColumn));
    spinBoxWidth->setValue(cellValue(row, WidthColumn));
    spinBoxHeight->setValue(cellValue(row, HeightColumn));
    currentRow_ = row;
}

// An invalid current index has row -1, so with nothing chosen the boxes change no cell. records_
// is left alone here.
void HardwareSetting::writeCurrentCell(Column column, int value)
{
    const int row = mLedScreentableView->currentIndex().row();
    if (row >= 0)
        model_->setItem(row, column, new QStandardItem(QString::number(value)));
}

void HardwareSetting::slotCheckX(int value)
{
    writeCurrentCell(XColumn, value);
}

void HardwareSetting::slotCheckY(int value)
{
    writeCurrentCell(YColumn, value);
}

void HardwareSetting::slotCheckWidth(int value)
{
    writeCurrentCell(WidthColumn, value);
}

void HardwareSetting::slotCheckHeight(int value)
{
    writeCurrentCell(HeightColumn, value);
}

// Copies the list, so edits to records_ reach the configuration only through applyScreenInfoList,
// and any not yet sent are dropped here.
void HardwareSetting::refreshRecords()
{
    records_ = *callback_->ledScreenInfoList();
}

void HardwareSetting::slotApplaySize()
{
    LedScreenInfo edited;
    edited.startX = spinBoxStartX->value();
    edited.startY = spinBoxStartY->value();
    edited.width = spinBoxWidth->value();
    edited.height = spinBoxHeight->value();
    const QModelIndex current = mLedScreentableView->currentIndex();
    const int row = current.isValid() ? current.row() : currentRow_;

    // Fetched again so that applying the whole list does not put back older values of the other
    // screens.
    refreshRecords();
    if (row < 0 || row >= records_.size())
        return;
    LedScreenInfo& record = records_[row];
    edited.ledName = model_->index(row, NameColumn).data().toString().toStdString();
    setRow(row, edited);

    // Compared with the record and not the table, because the boxes have already altered the
    // cells, and done before the record is overwritten below. A record at 0, 0 with 256 x 128
    // edited to 512 x 128 sets sizeChanged alone, so the host saves with true; a mere move saves
    // with false.
    const bool positionChanged = edited.startX != record.startX || edited.startY != record.startY;
    const bool sizeChanged = edited.width != record.width || edited.height != record.height;
    record.startX = edited.startX;
    record.startY = edited.startY;
    record.width = edited.width;
    record.height = edited.height;

    callback_->applyScreenInfoList(records_);
    callback_->slotModifyScreens();
    if (positionChanged || sizeChanged)
        host_.saveScreenConfig(sizeChanged, row);
    host_.refreshProgramTree();
}

void HardwareSetting::slotLedScreenCountChanged()
{
    refreshRecords();
    const int wanted = mLedScreenCountSpinBox->value();
    const int have = records_.size();
    // With 2 screens and 4 wanted, addScreens(2, 4) creates LED3 and LED4; with 4 screens and 2
    // wanted, removeScreens(4, 2) drops rows 3 and 2.
    if (have != wanted) {
        if (wanted > have)
            addScreens(have, wanted);
        else
            removeScreens(have, wanted);
        callback_->slotModifyScreens();
    }
    // removeScreens does not touch records_, so the copy has to be fetched again.
    refreshRecords();
    emit signalHasSaved(false);

    // The last row is made current before its cells are loaded; otherwise the box changes would be
    // written into the row that was current before.
    mLedScreentableView->setCurrentIndex(model_->index(model_->rowCount() - 1, NameColumn));
    markCSScreenListItem(mLedScreentableView->currentIndex());
}

// The configuration places each new screen on its grid; its row shows where.
void HardwareSetting::addScreens(int from, int to)
{
    for (int place = from; place < to; ++place) {
        const QString name = screenName(place);
        records_ = *callback_->addScreen(name);
        // If the list is still too short for this place, the row shows a default record under the
        // new name.
        LedScreenInfo shown = place < records_.size() ? records_[place] : LedScreenInfo{};
        shown.ledName = name.toStdString();
        setRow(place, shown);
    }
    currentRow_ = to - 1;
}

void HardwareSetting::removeScreens(int from, int to)
{
    // Works from the end, so the numbers of the rows still to be removed stay valid and each
    // removed row pairs with one removeLastScreen.
    for (int row = from - 1; row >= to; --row) {
        model_->removeRow(row);
        callback_->removeLastScreen();
    }
    currentRow_ = 0;
    spinBoxStartX->setValue(0);
    spinBoxStartY->setValue(0);
}

void HardwareSetting::applyScreenOptions()
{
    host_.setScreensDraggable(!checkBoxScreenMove->isChecked());
    host_.setScreenTopMost(checkBoxTopScreen->isChecked());
}

// Coordinates below 0 do not occur under X11; the record has no room for them.
void HardwareSetting::slotOKAndClose()
{
    const bool hasRow = model_->rowCount() > 0;
    const int x = hasRow ? cellValue(0, XColumn) : 0;
    const int y = hasRow ? cellValue(0, YColumn) : 0;
    applyScreenOptions();
    // The bounds keep the cast to 16 bits from wrapping: 70000 becomes 65535 rather than 4464.
    host_.sendScreenSize(static_cast<quint16>(qBound(0, x, 0xFFFF)), static_cast<quint16>(qBound(0, y, 0xFFFF)));
    close();
}

#include "moc_HardwareSetting.cpp"
