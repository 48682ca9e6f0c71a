/*
 * Edits one scheduled command held in a timingtask_data record that the caller supplies.
 * setTaskData binds the record and copies its fields into the controls; setTaskGroup does the same
 * with the first of several records and builds a brightness curve from all of them. The controls
 * then hold the edits until OK, when slotSetCmdTaskOK copies them back, so Cancel leaves the
 * record as it was. The chosen command kind decides which controls are visible. The brightness
 * curve lives in a separate curve dialog, is drawn here as a preview, and is read through
 * brightCurve() instead of being stored in the record on OK.
 */
#include "CommandEditDialog.h"

#include "CommandKinds.h"
#include "LocalTaskTime.h"
#include "PanelResources.h"
#include "WeekdayBoxes.h"
#include "archive/DocumentsFolder.h"
#include "records/timingtask_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTimeEdit>

#include <qcustomplot.h>

namespace {

// proFilePath holds 260 UTF-16 units, its terminator included.
constexpr int kMaxProgramPathUnits = 259;

// Returns an item without a parent; the layout it is added to takes ownership, so every result
// must go straight into addItem.
QSpacerItem* horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The initial date equals the lower bound, so the edit starts at its earliest value. The
// constructor later moves both edits to today and raises the bound of the start edit.
QDateEdit* makeDateEdit(QWidget* parent, const char* name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(QDate(2016, 9, 8));
    edit->setDate(QDate(2016, 9, 8));
    return edit;
}

} // namespace

// The order matters. The form must exist before anything touches a control, the curve dialog
// before setupPlot, which reads its curve, and the connections come last so that filling in the
// defaults runs none of the slots.
CommandEditDialog::CommandEditDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);

    // Each item carries its kind as item data, which is what the other methods read, so the kind
    // values need not match the item positions. The items must stay in table order, though,
    // because setTexts renames them by index.
    for (const CommandKindName& entry : kCommandKindNames)
        comboBox_cmd->addItem(QIcon(), tr(entry.name), static_cast<int>(entry.kind));
    comboBox_cmd->setCurrentIndex(0);
    radioBtn_everyDate->setChecked(true);
    radioBtn_everyWeek->setChecked(true);

    // Today becomes the lower bound of the start edit, so an earlier day cannot be picked there.
    // The end edit needs no such bound, because slotDateChanged keeps it from falling before the
    // start.
    const QDate today = QDate::currentDate();
    dateEdit_start->setMinimumDate(today);
    dateEdit_start->setDate(today);
    dateEdit_end->setDate(today);
    pEdit_statrTime->setTime(QTime::currentTime());

    // Created without a parent widget, so the unique_ptr is its sole owner.
    curveDialog_ = std::make_unique<BrightCurveDialog>();
    curveDialog_->hide();
    setupPlot();
    showWidgetsForKind(PowerOnLed);

    // activated and clicked fire on user actions and not on setCurrentIndex or setChecked. Code
    // that changes these controls itself must therefore call showWidgetsForKind and the two enable
    // slots directly, as setTaskData does.
    connect(comboBox_cmd, QOverload<int>::of(&QComboBox::activated), this, &CommandEditDialog::slotCmdModeChanged);
    connect(radioBtn_everyDate, &QRadioButton::clicked, this, &CommandEditDialog::slotEnableDateSetting);
    connect(radioBtn_limitDate, &QRadioButton::clicked, this, &CommandEditDialog::slotEnableDateSetting);
    connect(radioBtn_everyWeek, &QRadioButton::clicked, this, &CommandEditDialog::slotEnableWeekdaySetting);
    connect(radioBtn_limitWeek, &QRadioButton::clicked, this, &CommandEditDialog::slotEnableWeekdaySetting);
    connect(pBtn_selectFile, &QPushButton::clicked, this, &CommandEditDialog::slotSelectProjectFile);
    connect(pBtn_editBright, &QPushButton::clicked, this, &CommandEditDialog::slotEditBrightCurve);
    connect(dateEdit_start, &QDateEdit::dateChanged, this, &CommandEditDialog::slotDateChanged);
    connect(dateEdit_end, &QDateEdit::dateChanged, this, &CommandEditDialog::slotDateChanged);
    connect(pBtn_ok, &QPushButton::clicked, this, &CommandEditDialog::slotSetCmdTaskOK);
    connect(pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Lays everything out on a grid of eight columns: the plot spans all eight, and below it the date
// box takes columns 0 to 2 and the weekday box 3 to 7. The controls get no visible text here;
// setTexts supplies it.
void CommandEditDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CommandEditDialog"));
    resize(556, 329);
    setStyleSheet(QString());
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    label_cmd = new QLabel(this);
    label_cmd->setObjectName(QStringLiteral("label_cmd"));
    gridLayout->addWidget(label_cmd, 0, 0);
    comboBox_cmd = new QComboBox(this);
    comboBox_cmd->setObjectName(QStringLiteral("comboBox_cmd"));
    // As wide as its longest name: the names come after it is laid out, and again
    // in each language.
    comboBox_cmd->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comboBox_cmd->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(comboBox_cmd, 0, 1);
    pBtn_editBright = new QPushButton(this);
    pBtn_editBright->setObjectName(QStringLiteral("pBtn_editBright"));
    gridLayout->addWidget(pBtn_editBright, 0, 2);
    gridLayout->addItem(horizontalSpacer(), 0, 3, 1, 5);

    label_startTime = new QLabel(this);
    label_startTime->setObjectName(QStringLiteral("label_startTime"));
    label_startTime->setMinimumWidth(84);
    gridLayout->addWidget(label_startTime, 1, 0);
    pEdit_statrTime = new QTimeEdit(this);
    pEdit_statrTime->setObjectName(QStringLiteral("pEdit_statrTime"));
    pEdit_statrTime->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    gridLayout->addWidget(pEdit_statrTime, 1, 1);
    gridLayout->addItem(horizontalSpacer(), 1, 2);
    label_file = new QLabel(this);
    label_file->setObjectName(QStringLiteral("label_file"));
    gridLayout->addWidget(label_file, 1, 3);
    lineEdit_execFile = new QLineEdit(this);
    lineEdit_execFile->setObjectName(QStringLiteral("lineEdit_execFile"));
    // Not editable by hand: the path changes through the file picker or when a record is loaded.
    lineEdit_execFile->setEnabled(false);
    lineEdit_execFile->setReadOnly(true);
    lineEdit_execFile->setMinimumWidth(120);
    gridLayout->addWidget(lineEdit_execFile, 1, 4, 1, 3);
    pBtn_selectFile = new QPushButton(this);
    pBtn_selectFile->setObjectName(QStringLiteral("pBtn_selectFile"));
    gridLayout->addWidget(pBtn_selectFile, 1, 7);

    widget_tempPlot = new QCustomPlot(this);
    widget_tempPlot->setObjectName(QStringLiteral("widget_tempPlot"));
    widget_tempPlot->setMinimumHeight(100);
    gridLayout->addWidget(widget_tempPlot, 2, 0, 1, 8);

    buildDateBox(gridLayout);
    buildWeekBox(gridLayout);

    gridLayout->addItem(horizontalSpacer(), 4, 0);
    pBtn_ok = new QPushButton(this);
    pBtn_ok->setObjectName(QStringLiteral("pBtn_ok"));
    pBtn_ok->setMinimumHeight(23);
    pBtn_ok->setMaximumWidth(75);
    gridLayout->addWidget(pBtn_ok, 4, 5);
    pBtn_cancel = new QPushButton(this);
    pBtn_cancel->setObjectName(QStringLiteral("pBtn_cancel"));
    pBtn_cancel->setMinimumHeight(23);
    pBtn_cancel->setMaximumWidth(75);
    gridLayout->addWidget(pBtn_cancel, 4, 7);
}

// The two radio buttons share this group box as parent, which makes them exclude each other
// without affecting the pair in the weekday box.
void CommandEditDialog::buildDateBox(QGridLayout* grid)
{
    groupBox_setData = new QGroupBox(this);
    groupBox_setData->setObjectName(QStringLiteral("groupBox_setData"));
    auto* gridLayout_3 = new QGridLayout(groupBox_setData);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    radioBtn_everyDate = new QRadioButton(groupBox_setData);
    radioBtn_everyDate->setObjectName(QStringLiteral("radioBtn_everyDate"));
    gridLayout_3->addWidget(radioBtn_everyDate, 0, 0);
    radioBtn_limitDate = new QRadioButton(groupBox_setData);
    radioBtn_limitDate->setObjectName(QStringLiteral("radioBtn_limitDate"));
    gridLayout_3->addWidget(radioBtn_limitDate, 0, 1);
    label_sd = new QLabel(groupBox_setData);
    label_sd->setObjectName(QStringLiteral("label_sd"));
    label_sd->setMinimumWidth(84);
    gridLayout_3->addWidget(label_sd, 1, 0);
    dateEdit_start = makeDateEdit(groupBox_setData, "dateEdit_start");
    gridLayout_3->addWidget(dateEdit_start, 1, 1, 1, 2);
    label_ed = new QLabel(groupBox_setData);
    label_ed->setObjectName(QStringLiteral("label_ed"));
    gridLayout_3->addWidget(label_ed, 2, 0);
    dateEdit_end = makeDateEdit(groupBox_setData, "dateEdit_end");
    gridLayout_3->addWidget(dateEdit_end, 2, 1, 1, 2);
    grid->addWidget(groupBox_setData, 3, 0, 1, 3);
}

void CommandEditDialog::buildWeekBox(QGridLayout* grid)
{
    groupBox_setWeek = new QGroupBox(this);
    groupBox_setWeek->setObjectName(QStringLiteral("groupBox_setWeek"));
    auto* gridLayout_2 = new QGridLayout(groupBox_setWeek);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    radioBtn_everyWeek = new QRadioButton(groupBox_setWeek);
    radioBtn_everyWeek->setObjectName(QStringLiteral("radioBtn_everyWeek"));
    gridLayout_2->addWidget(radioBtn_everyWeek, 0, 0);
    radioBtn_limitWeek = new QRadioButton(groupBox_setWeek);
    radioBtn_limitWeek->setObjectName(QStringLiteral("radioBtn_limitWeek"));
    gridLayout_2->addWidget(radioBtn_limitWeek, 0, 2);
    gridLayout_2->addItem(horizontalSpacer(), 0, 4);

    weekdayBoxes_ = makeWeekdayBoxes(groupBox_setWeek);
    // Three boxes to a row, starting at row 2 and using every second column: box 4 lands in row 3,
    // column 2, and box 6 in row 4, column 0.
    for (int day = 0; day < kWeekdayBoxes; ++day)
        gridLayout_2->addWidget(weekdayBoxes_.at(day), 2 + day / 3, (day % 3) * 2);
    grid->addWidget(groupBox_setWeek, 3, 3, 1, 5);
}

// Runs from the constructor and again on each language change, so it may only set texts. On the
// first run the combo box is still empty and the loop at the end does nothing; later it renames
// the items in place, which keeps the selection and the item data.
void CommandEditDialog::setTexts()
{
    setWindowTitle(tr("CommandEditDialog"));
    label_cmd->setText(tr("Command Mode:"));
    pBtn_editBright->setText(tr("Edit"));
    label_startTime->setText(tr("Execute Time:"));
    label_file->setText(tr("Execute File:"));
    pBtn_selectFile->setText(tr("select"));
    groupBox_setData->setTitle(tr("Date"));
    radioBtn_everyDate->setText(tr("Every Day"));
    radioBtn_limitDate->setText(tr("Special Day"));
    label_sd->setText(tr("Start Date:"));
    label_ed->setText(tr("End   Date:"));
    groupBox_setWeek->setTitle(tr("Weekday"));
    radioBtn_everyWeek->setText(tr("No Limit"));
    radioBtn_limitWeek->setText(tr("Specified"));
    setWeekdayBoxTexts(weekdayBoxes_, "CommandEditDialog");
    pBtn_ok->setText(tr("OK"));
    pBtn_cancel->setText(tr("Cancel"));
    for (int index = 0; index < comboBox_cmd->count(); ++index)
        comboBox_cmd->setItemText(index, tr(kCommandKindNames.at(static_cast<size_t>(index)).name));
}

// Must run once, before any other redrawPlot call, since that method writes to graph 0, which is
// added here.
void CommandEditDialog::setupPlot()
{
    QSharedPointer<QCPAxisTickerTime> timeTicker(new QCPAxisTickerTime);
    timeTicker->setTimeFormat(QStringLiteral("%h:%m"));
    timeTicker->setTickCount(6);
    widget_tempPlot->xAxis->setTicker(timeTicker);
    widget_tempPlot->xAxis->setRange(1, kSecondsPerDay);

    QSharedPointer<QCPAxisTickerFixed> percentTicker(new QCPAxisTickerFixed);
    percentTicker->setTickStep(50);
    // Keeps the step at exactly 50, so the ticks fall on 0, 50 and 100 whatever the height of the
    // plot.
    percentTicker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    widget_tempPlot->yAxis->setTicker(percentTicker);
    widget_tempPlot->yAxis->setRange(0, 100);

    QCPGraph* graph = widget_tempPlot->addGraph();
    // Holds each value until the next key, so a change of brightness shows as a step and not as a
    // slope.
    graph->setLineStyle(QCPGraph::lsStepLeft);
    graph->setName(QStringLiteral("bright_plot"));
    graph->setPen(QPen(Qt::red));
    redrawPlot(curveDialog_->brightCurveSeconds());
}

// Each second of the day takes the brightness of the last point at or before it;
// the seconds before the first point keep the level of the evening before, the
// last point's. An empty curve plots nothing.
void CommandEditDialog::redrawPlot(const QMap<int, int>& secondsCurve)
{
    QVector<double> keys;
    QVector<double> values;
    if (!secondsCurve.isEmpty()) {
        keys.reserve(kSecondsPerDay);
        values.reserve(kSecondsPerDay);
        // With points 21600 -> 80 and 64800 -> 30, the level starts at 30, becomes 80 at second
        // 21600 and returns to 30 at second 64800.
        int level = secondsCurve.last();
        auto next = secondsCurve.cbegin();
        for (int second = 0; second < kSecondsPerDay; ++second) {
            // The map is sorted by key and next only moves forward, so the whole day is filled in
            // one pass over the points.
            for (; next != secondsCurve.cend() && next.key() <= second; ++next)
                level = next.value();
            keys.append(second);
            values.append(level);
        }
    }
    // The last argument promises that the keys are already in ascending order, which the loop
    // guarantees, and spares the plot a sort. With an empty curve this clears the graph.
    widget_tempPlot->graph(0)->setData(keys, values, true);
    widget_tempPlot->replot();
}

// The single execute time is hidden for brightness, where every curve point has its own time.
// Kinds other than brightness and program show the time alone.
void CommandEditDialog::showWidgetsForKind(int kind)
{
    const bool brightness = kind == SetBrightness;
    const bool program = kind == PlayProgram;
    label_startTime->setVisible(!brightness);
    pEdit_statrTime->setVisible(!brightness);
    label_file->setVisible(program);
    lineEdit_execFile->setVisible(program);
    pBtn_selectFile->setVisible(program);
    pBtn_editBright->setVisible(brightness);
    widget_tempPlot->setVisible(brightness);
}

// Keeps the pointer for slotSetCmdTaskOK, so the record must outlive its use by the dialog. Null
// is ignored and leaves the earlier record bound.
void CommandEditDialog::setTaskData(timingtask_data* record)
{
    if (!record)
        return;
    record_ = record;
    const int kind = record->extend_data.endMode;
    comboBox_cmd->setCurrentIndex(comboBox_cmd->findData(kind));
    showWidgetsForKind(kind);
    if (kind == PlayProgram)
        lineEdit_execFile->setText(record->extend_data.proFilePath);

    const QDateTime start = localTaskDateTime(record->starttime);
    // The start goes in before the end, because each change runs slotDateChanged. If the edits
    // still showed a start of 10 June and a record for 1 to 5 June set its end first, that end
    // would be pushed up to the 10th and stay there.
    dateEdit_start->setDate(start.date());
    dateEdit_end->setDate(localTaskDateTime(record->endtime).date());
    pEdit_statrTime->setTime(start.time());

    // Both buttons are set because unchecking the checked button of an exclusive pair has no
    // effect by itself; checking the other one is what moves the selection.
    radioBtn_everyDate->setChecked(!record->datelimited);
    radioBtn_limitDate->setChecked(record->datelimited);
    slotEnableDateSetting();
    // The boxes and the record's flags are indexed separately, so weekdayFlagOfBox translates here
    // and again when saving. Both loops must use it, or days would be swapped on a round trip.
    for (int day = 0; day < kWeekdayBoxes; ++day)
        weekdayBoxes_.at(day)->setChecked(record->weekdayflag[weekdayFlagOfBox(day)]);
    radioBtn_everyWeek->setChecked(!record->weeklylimited);
    radioBtn_limitWeek->setChecked(record->weeklylimited);
    slotEnableWeekdaySetting();
}

// The first member supplies the dates, weekdays and kind, and becomes the record that OK writes
// to. Every member adds one curve point at the time of day of its start, so no pointer may be
// null. An empty group changes nothing.
void CommandEditDialog::setTaskGroup(const std::vector<timingtask_data*>& members)
{
    if (members.empty())
        return;
    setTaskData(members.front());
    BrightCurveDialog::Curve curve;
    QMap<int, int> secondsCurve;
    for (const timingtask_data* member : members) {
        const QTime time = localTaskDateTime(member->starttime).time();
        curve.insert(time, member->extend_data.brightValue);
        // The plot is keyed by whole seconds: 06:30:00 is 23400000 ms and becomes key 23400.
        // Members that start in the same second share one key, and the last one wins.
        secondsCurve.insert(time.msecsSinceStartOfDay() / 1000, member->extend_data.brightValue);
    }
    curveDialog_->setBrightCurve(curve);
    redrawPlot(secondsCurve);
}

QDate CommandEditDialog::startDate() const
{
    return dateEdit_start->date();
}

QDate CommandEditDialog::endDate() const
{
    return dateEdit_end->date();
}

BrightCurveDialog::Curve CommandEditDialog::brightCurve() const
{
    return curveDialog_->brightCurve();
}

void CommandEditDialog::slotCmdModeChanged(int)
{
    showWidgetsForKind(comboBox_cmd->currentData().toInt());
}

void CommandEditDialog::slotEnableDateSetting()
{
    const bool limited = radioBtn_limitDate->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(label_sd), static_cast<QWidget*>(dateEdit_start),
                            static_cast<QWidget*>(label_ed), static_cast<QWidget*>(dateEdit_end)})
        widget->setEnabled(limited);
}

void CommandEditDialog::slotEnableWeekdaySetting()
{
    for (QCheckBox* box : weekdayBoxes_)
        box->setEnabled(radioBtn_limitWeek->isChecked());
}

// Serves both date edits: a start moved past the end pulls the end along, and an end set before
// the start snaps back to it. The setDate call re-enters this slot once, finds the dates equal and
// stops.
void CommandEditDialog::slotDateChanged()
{
    if (dateEdit_end->date() < dateEdit_start->date())
        dateEdit_end->setDate(dateEdit_start->date());
}

// The first selection starts in the documents folder, later ones in the folder of the last file
// picked. An empty result means the picker was cancelled, and both the path and the remembered
// folder stay as they were.
void CommandEditDialog::slotSelectProjectFile()
{
    if (projectFolder_.isEmpty())
        projectFolder_ = getDocumentsPath();
    const QString path =
        dialogs_->openFileName(nullptr, tr("Select Project"), projectFolder_, tr("Project File(*.kvpro)"));
    if (path.isEmpty())
        return;
    projectFolder_ = QFileInfo(path).absolutePath();
    lineEdit_execFile->setText(path);
}

// The plot is redrawn only after the curve dialog was accepted.
void CommandEditDialog::slotEditBrightCurve()
{
    if (curveDialog_->exec() == QDialog::Accepted)
        redrawPlot(curveDialog_->brightCurveSeconds());
}

// A path that names no file, or that does not fit the record, is refused with a
// warning and nothing is written.
bool CommandEditDialog::writeProgramFile()
{
    const QString path = QDir::toNativeSeparators(lineEdit_execFile->text());
    // QString::size counts UTF-16 units, the same measure as the limit: 259 units still fit beside
    // the terminator, 260 do not. An empty path is refused too, as it names no file.
    if (path.size() > kMaxProgramPathUnits || !QFileInfo(path).isFile()) {
        dialogs_->warning(nullptr, tr("error"), tr("The program file is invalid, please check it again."));
        return false;
    }
    record_->extend_data.proFilePath = path;
    return true;
}

void CommandEditDialog::logCurve() const
{
    const BrightCurveDialog::Curve curve = curveDialog_->brightCurve();
    for (auto point = curve.cbegin(); point != curve.cend(); ++point)
        qDebug() << "brightness" << point.key().toString(QStringLiteral("hh:mm:ss")) << point.value();
}

// Without a bound record OK does nothing and the dialog stays open.
void CommandEditDialog::slotSetCmdTaskOK()
{
    if (!record_)
        return;
    const int kind = comboBox_cmd->currentData().toInt();
    // The one step that can fail comes before the other writes, so a refused path leaves the whole
    // record untouched and the dialog open for another try.
    if (kind == PlayProgram && !writeProgramFile())
        return;
    if (kind == SetBrightness)
        logCurve();

    record_->extend_data.endMode = kind;
    record_->datelimited = radioBtn_limitDate->isChecked();
    // Both ends take the same time of day: 1 to 5 June at 08:00 gives 1 June 08:00 and 5 June
    // 08:00. The dates and weekday flags are stored even when their limit is off; datelimited and
    // weeklylimited record that choice.
    record_->starttime = localTaskSeconds(dateEdit_start->date(), pEdit_statrTime->time());
    record_->endtime = localTaskSeconds(dateEdit_end->date(), pEdit_statrTime->time());
    record_->weeklylimited = radioBtn_limitWeek->isChecked();
    for (int day = 0; day < kWeekdayBoxes; ++day)
        record_->weekdayflag[weekdayFlagOfBox(day)] = weekdayBoxes_.at(day)->isChecked();
    accept();
}

void CommandEditDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

#include "moc_CommandEditDialog.cpp"
