/*
 * Builds the play-log window and drives it from reading the log files to filtering, counting and
 * export. Each record read passes through takeItem, which files it by the tab that is current, so
 * a load is right only while the tab it serves is in front. The view tab keeps a whole day in
 * dayItems_ and refilters it in memory, while the statistics tab rereads its range on each View
 * and keeps the counted rows. Exports hand these lists to one reused worker, whose progress comes
 * back as queued signals and ends in the status line.
 */
#include "PlayLogWidget.h"

#include "Form.h"
#include "IDialogs.h"
#include "PlayStatistics.h"
#include "SuffixedSaveName.h"
#include "archive/DataFolder.h"
#include "playback/LogManager.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Object names of one tab's filter group.
struct PlayLogWidget::FilterNames {
    // The lists in buildViewTab and buildStatisticTab fill these fields by position, and the
    // fields all have one type, so a reordering here still compiles but gives widgets each other's
    // names. Change both lists with it.
    const char* group;
    const char* allMedia;
    const char* specificMedia;
    const char* keyWordRow;
    const char* keyWordLabel;
    const char* keyWord;
    const char* wholeDay;
    const char* timeRow;
    const char* fromLabel;
    const char* from;
    const char* toLabel;
    const char* to;
    const char* view;
    const char* exportButton;
};

namespace {

constexpr int kTableRowHeight = 18;
const char* const kTableStyle =
    "QHeaderView::section{background-color:#d8d8d8;border:none;border-right:1px solid #b6b6b6;"
    "border-bottom:1px solid #b6b6b6;}"
    "QTableWidget{background-color:#d8d8d8;color:#3b3b3b;}"
    "QTableWidget::item{background-color:transparent;border:none;border-bottom:1px solid #b6b6b6;}"
    "QTableWidget::item:hover{background-color:#b3b3b3;}"
    "QTableWidget::item:selected{background-color:#4b91d5;color:white;}";

QTableWidget* makeTable(const char* name, int columns, int columnWidth)
{
    auto* table = new QTableWidget(0, columns);
    table->setObjectName(QLatin1String(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->horizontalHeader()->setHighlightSections(false);
    // The last column takes the width left over, so columnWidth holds for the others only: with 5
    // columns of 109 the first four take 436 pixels.
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultSectionSize(columnWidth);
    table->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:#d8d8d8;"));
    table->setStyleSheet(QLatin1String(kTableStyle));
    return table;
}

void clearRows(QTableWidget* table)
{
    // From the bottom up, so removing a row never shifts one still to be removed. The header
    // labels stay, which clear() would drop.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

// Adds a row at the end, every cell centred.
void appendRow(QTableWidget* table, const QStringList& cells)
{
    // Silences the table's own signals, such as cellChanged, while the row is filled. The model
    // behind it still tells the view of the new row.
    const QSignalBlocker blocker(table);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, kTableRowHeight);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignCenter);
        // The table takes ownership of the item and deletes it when clearRows removes the row.
        table->setItem(row, column, item);
    }
}

QTimeEdit* makeTimeEdit(const char* name, const QTime& time)
{
    auto* edit = new QTimeEdit(time);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    return edit;
}

QDateEdit* makeDateEdit(const char* name)
{
    auto* edit = new QDateEdit(QDate::currentDate());
    edit->setObjectName(QLatin1String(name));
    edit->setDateRange(QDate(2017, 1, 1), QDate(2199, 12, 31));
    edit->setCalendarPopup(true);
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    return edit;
}

// The widget starts without a parent; it gets one when its layout is installed on a widget or when
// it becomes a tab.
template <typename T>
T* named(const char* name)
{
    auto* widget = new T;
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* makeButton(const char* name)
{
    auto* button = named<QPushButton>(name);
    button->setMinimumSize(70, 30);
    return button;
}

} // namespace

PlayLogWidget::PlayLogWidget(dialogs::IDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs),
      logPath_(QDir::toNativeSeparators(QDir::cleanPath(LogManager::logFolder(QString()))))
{
    // The tab icons live in this static library: nothing else would pull them in.
    Q_INIT_RESOURCE(extras);
    // The order matters. Texts need the widgets to exist, and connecting last keeps the initial
    // values set while building from firing slots that read files or change the form.
    buildForm();
    retranslateUi();
    connectForm();
}

PlayLogWidget::~PlayLogWidget()
{
    // A QThread must not be destroyed while it runs, and worker_ goes right after this body.
    // Destroying the window during an export therefore blocks here until the export ends.
    if (worker_)
        worker_->wait();
}

void PlayLogWidget::buildForm()
{
    setObjectName(QStringLiteral("PlayLogWidget"));
    setWindowModality(Qt::ApplicationModal);

    labelLogPath_ = named<QLabel>("label_logPath");
    editLogPath_ = named<QLineEdit>("edit_logPath");
    editLogPath_->setText(logPath_);
    browseLog_ = named<QToolButton>("pBtn_browerLog");
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(labelLogPath_);
    pathRow->addWidget(editLogPath_);
    pathRow->addWidget(browseLog_);

    tabs_ = named<QTabWidget>("tabWidget");
    tabs_->setIconSize(QSize(16, 16));
    tabs_->addTab(buildViewTab(), QIcon(QStringLiteral(":/main_page/images/P7_Icon/logView_icon.png")), QString());
    tabs_->addTab(buildStatisticTab(), QIcon(QStringLiteral(":/main_page/images/P7_Icon/statistics_icon.png")),
                  QString());
    // The window opens on the day's plays.
    tabs_->setCurrentWidget(viewTab_);

    note_ = named<QLabel>("label_note");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(tabs_);
    layout->addWidget(note_);
}

QWidget* PlayLogWidget::buildViewTab()
{
    viewTab_ = named<QWidget>("tab_viewLog");
    calendar_ = named<QCalendarWidget>("calendarWidget");
    calendar_->setMaximumHeight(200);
    calendar_->setDateRange(QDate(2017, 1, 1), QDate(2099, 12, 31));
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setGridVisible(true);
    calendar_->setSelectionMode(QCalendarWidget::SingleSelection);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setNavigationBarVisible(true);
    calendar_->setDateEditEnabled(true);
    // Before any connection: making the window reads nothing.
    calendar_->setSelectedDate(QDate::currentDate());

    viewFilter_ = buildFilter({"groupBox_viewlog", "radioBtn_allMedia", "radioBtn_specificMedia", "widget_filterWord",
                               "label_3", "edit_keyWord", "checkBox_wholeDay", "widget_filterTime", "label_4",
                               "timeEdit_start", "label_5", "timeEdit_end", "pBtn_viewLog", "pBtn_exportLog"});
    viewTable_ = makeTable("tableWidget_viewLog", 5, 109);

    // The filter keeps the width its texts need; the calendar gives way.
    viewFilter_.group->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* top = new QHBoxLayout;
    top->addWidget(calendar_);
    top->addWidget(viewFilter_.group);
    auto* layout = new QVBoxLayout(viewTab_);
    layout->addLayout(top);
    layout->addWidget(viewTable_);
    return viewTab_;
}

QWidget* PlayLogWidget::buildStatisticTab()
{
    statisticTab_ = named<QWidget>("tab_statisticLog");
    labelDateRange_ = named<QLabel>("label_dateRange");
    labelRangeFrom_ = named<QLabel>("label_rangeFrom");
    rangeFrom_ = makeDateEdit("dateEdit_range");
    labelRangeTo_ = named<QLabel>("label_rangeTo");
    rangeTo_ = makeDateEdit("dateEdit_to");

    statisticFilter_ = buildFilter({"groupBox_statistic", "pBtn_statisticAllMedia", "pBtn_statisticSpecMedia",
                                    "widget_statisticFilterWord", "label_6", "edit_statisticKeyWord",
                                    "checkBox_statisticWholeDay", "widget_statisticFilterTime", "label_7",
                                    "timeEdit_statisticStart", "label_8", "timeEdit_statisticEnd",
                                    "pBtn_statisticView", "pBtn_statisticExport"});
    auto* rangeRow = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{labelDateRange_, labelRangeFrom_, rangeFrom_,
                                                           labelRangeTo_, rangeTo_})
        rangeRow->addWidget(widget);
    // buildFilter gives the group a QVBoxLayout, and the cast depends on that. Index 0 puts the
    // range of days above the media choice.
    static_cast<QVBoxLayout*>(statisticFilter_.group->layout())->insertLayout(0, rangeRow);
    statisticTable_ = makeTable("tableWidget_statistic", 4, 143);

    auto* layout = new QVBoxLayout(statisticTab_);
    layout->addWidget(statisticFilter_.group);
    layout->addWidget(statisticTable_);
    return statisticTab_;
}

// Makes the controls both tabs share, laid out and in their starting state. The returned struct
// holds bare pointers: the group box owns the other widgets, and the caller must put the group
// into a layout to give it a parent.
PlayLogWidget::FilterControls PlayLogWidget::buildFilter(const FilterNames& names)
{
    FilterControls f{};
    f.group = named<QGroupBox>(names.group);
    f.allMedia = named<QRadioButton>(names.allMedia);
    f.specificMedia = named<QRadioButton>(names.specificMedia);
    f.keyWordRow = named<QWidget>(names.keyWordRow);
    f.keyWordLabel = named<QLabel>(names.keyWordLabel);
    f.keyWord = named<QLineEdit>(names.keyWord);
    f.wholeDay = named<QCheckBox>(names.wholeDay);
    f.timeRow = named<QWidget>(names.timeRow);
    f.fromLabel = named<QLabel>(names.fromLabel);
    f.from = makeTimeEdit(names.from, QTime(8, 0));
    f.toLabel = named<QLabel>(names.toLabel);
    f.to = makeTimeEdit(names.to, QTime(10, 0));
    f.view = makeButton(names.view);
    f.exportButton = makeButton(names.exportButton);

    // The row is a widget of its own, so enabling or disabling it does the same to the label and
    // the field at once. The time row works the same way.
    auto* wordLayout = new QHBoxLayout(f.keyWordRow);
    wordLayout->addWidget(f.keyWordLabel);
    wordLayout->addWidget(f.keyWord);
    wordLayout->setContentsMargins(0, 0, 0, 0);
    auto* timeLayout = new QHBoxLayout(f.timeRow);
    for (QWidget* widget : std::initializer_list<QWidget*>{f.fromLabel, f.from, f.toLabel, f.to})
        timeLayout->addWidget(widget);
    timeLayout->setContentsMargins(0, 0, 0, 0);

    // The key word under the media choice: beside it the group grows too wide for the calendar.
    auto* mediaRow = new QHBoxLayout;
    // Radio buttons with the same parent exclude each other. These two end up as children of this
    // group box, so the choices on the two tabs stay independent.
    mediaRow->addWidget(f.allMedia);
    mediaRow->addWidget(f.specificMedia);
    mediaRow->addStretch();
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(f.wholeDay);
    timeRow->addWidget(f.timeRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(f.view);
    buttons->addWidget(f.exportButton);
    auto* layout = new QVBoxLayout(f.group);
    layout->addLayout(mediaRow);
    layout->addWidget(f.keyWordRow);
    layout->addLayout(timeRow);
    layout->addLayout(buttons);

    // Nothing is connected yet, so checking these buttons runs no slot, and the two rows have to
    // be disabled by hand to agree with them.
    f.allMedia->setChecked(true);
    f.keyWordRow->setEnabled(false);
    f.wholeDay->setChecked(true);
    f.timeRow->setEnabled(false);
    return f;
}

// Changing the media choice or the whole-day box only enables or disables a row; the tables follow
// when View is pressed. Choosing another calendar day, by contrast, reads its files at once.
void PlayLogWidget::connectForm()
{
    connect(browseLog_, &QToolButton::clicked, this, &PlayLogWidget::slotLogPathChanged);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &PlayLogWidget::slotUpdatePlayLog);
    connect(viewFilter_.view, &QPushButton::clicked, this, &PlayLogWidget::slotViewPlayLog);
    connect(viewFilter_.allMedia, &QRadioButton::clicked, this, &PlayLogWidget::slotViewKeyWordChanged);
    connect(viewFilter_.specificMedia, &QRadioButton::clicked, this, &PlayLogWidget::slotViewKeyWordChanged);
    connect(viewFilter_.wholeDay, &QCheckBox::stateChanged, this, &PlayLogWidget::slotViewKeyTimeChanged);
    connect(viewFilter_.exportButton, &QPushButton::clicked, this, &PlayLogWidget::slotExportPlayLog);
    connect(statisticFilter_.view, &QPushButton::clicked, this, &PlayLogWidget::slotUpdateStatisticLog);
    connect(statisticFilter_.allMedia, &QRadioButton::clicked, this, &PlayLogWidget::slotStatisticKeyWordChanged);
    connect(statisticFilter_.specificMedia, &QRadioButton::clicked, this,
            &PlayLogWidget::slotStatisticKeyWordChanged);
    connect(statisticFilter_.wholeDay, &QCheckBox::stateChanged, this, &PlayLogWidget::slotStatisticKeyTimeChanged);
    connect(statisticFilter_.exportButton, &QPushButton::clicked, this, &PlayLogWidget::slotExportStatisticLog);
}

void PlayLogWidget::retranslateUi()
{
    setWindowTitle(tr("Play Log"));
    labelLogPath_->setText(tr("Log Path:"));
    browseLog_->setText(tr("..."));
    tabs_->setTabText(tabs_->indexOf(viewTab_), tr("View Log"));
    tabs_->setTabText(tabs_->indexOf(statisticTab_), tr("Log Statistic"));
    showNote(noteText_, noteDay_);
    retranslateFilter(viewFilter_);
    retranslateFilter(statisticFilter_);
    labelDateRange_->setText(tr("Statistics data range:"));
    labelRangeFrom_->setText(tr("From"));
    labelRangeTo_->setText(tr("To"));
    // The order of these labels must match the cells that addViewRow writes; the labels below go
    // with the rows of slotUpdateStatisticLog.
    viewTable_->setHorizontalHeaderLabels({tr("Name"), tr("Duration"), tr("Start Time"), tr("End Time"), tr("Result")});
    statisticTable_->setHorizontalHeaderLabels({tr("Name"), tr("Play Times"), tr("Succeed Times"), tr("Failed Times")});
}

// Keeps the pointer, not a copy of the text, so the text must live as long as the window; the
// callers pass literals. QT_TR_NOOP only marks these for translation, and tr() looks them up here
// each time.
void PlayLogWidget::showNote(const char* text, const QString& day)
{
    noteText_ = text;
    noteDay_ = day;
    // A null day means the text has no %1 to fill. An empty string that is not null would still go
    // to arg().
    note_->setText(day.isNull() ? tr(text) : tr(text).arg(day));
}

void PlayLogWidget::retranslateFilter(const FilterControls& filter)
{
    filter.group->setTitle(tr("Filter"));
    filter.allMedia->setText(tr("All Media"));
    filter.specificMedia->setText(tr("Specific Media"));
    filter.keyWordLabel->setText(tr("Key Word:"));
    filter.wholeDay->setText(tr("Whole Day"));
    filter.fromLabel->setText(tr("From"));
    filter.toLabel->setText(tr("To"));
    filter.view->setText(tr("View"));
    filter.exportButton->setText(tr("Export"));
}

// Each opening shows the chosen day as its files are now, today's at the first:
// plays written since the last look are listed.
void PlayLogWidget::showEvent(QShowEvent* event)
{
    // takeItem files records by the current tab, so reading a day with the statistics tab in front
    // would append its plays to statisticItems_. In that case the day is not reread.
    if (tabs_->currentWidget() == viewTab_)
        slotUpdatePlayLog();
    fitToTexts();
    QWidget::showEvent(event);
}

// A fixed size: the form's, or what the texts of the chosen language need where
// that is more. Every tab's texts, the hidden one's too, count.
void PlayLogWidget::fitToTexts()
{
    constexpr QSize kFormSize(605, 574);
    Form::refit(this);
    // Width and height grow separately: a hint of 640 by 500 gives 640 by 574.
    setFixedSize(minimumSizeHint().expandedTo(kFormSize));
}

void PlayLogWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The calendar's month and day names follow the program's language, which
        // sets the default locale with its translations.
        setLocale(QLocale());
        retranslateUi();
        fitToTexts();
    }
    QWidget::changeEvent(event);
}

QStringList PlayLogWidget::findLogFiles(const QDate& day) const
{
    return PlayLogFile::findLogFiles(logPath_, day);
}

void PlayLogWidget::loadLogFile(const QString& path)
{
    logFile_.loadLogFile(path, [this](const PlayLogItem& item) { takeItem(item); });
}

// Day plays are listed at once, unfiltered, and kept for View; statistics plays are only kept, as
// counting waits until all files are in. Both lists are appended to, so callers clear them before
// a load.
void PlayLogWidget::takeItem(const PlayLogItem& item)
{
    if (tabs_->currentWidget() == viewTab_) {
        addViewRow(item);
        dayItems_.append(item);
    } else if (tabs_->currentWidget() == statisticTab_) {
        statisticItems_.append(item);
    }
}

void PlayLogWidget::addViewRow(const PlayLogItem& item)
{
    // Hours have no leading zero and run from 0 to 23: a duration of 3725 seconds reads 1:02:05.
    const QString time = QStringLiteral("h:mm:ss");
    appendRow(viewTable_, {item.materialName, item.durationTime().toString(time), item.localStart().toString(time),
                           item.localStop().toString(time), item.succeeded() ? tr("success") : tr("failed")});
}

void PlayLogWidget::slotLogPathChanged()
{
    const QString folder = dialogs_.existingDirectory(this, tr("Select play log path:"), logPath_);
    if (folder.isEmpty())
        return;
    logPath_ = QDir::toNativeSeparators(folder);
    editLogPath_->setText(logPath_);
}

void PlayLogWidget::slotUpdatePlayLog()
{
    const QDate day = calendar_->selectedDate();
    const QStringList files = findLogFiles(day);
    const QString dayText = day.toString(QStringLiteral("yyyyMMdd"));
    showNote(files.isEmpty() ? QT_TR_NOOP("Load log file: %1.log is not existed!")
                             : QT_TR_NOOP("Load log file: %1.log succeed!"),
             dayText);
    // List and table are emptied together, before takeItem appends to both, so a day without files
    // shows an empty table rather than the previous day's plays.
    dayItems_.clear();
    clearRows(viewTable_);
    for (const QString& file : files)
        loadLogFile(file);
}

// Takes a snapshot of the controls. Key word and times are passed even when their rows are
// disabled; the two flags tell PlayLogFilter whether they count.
PlayLogFilter PlayLogWidget::filterOf(const FilterControls& filter)
{
    return PlayLogFilter(filter.specificMedia->isChecked(), filter.keyWord->text(), filter.wholeDay->isChecked(),
                         filter.from->time(), filter.to->time());
}

// Goes through the plays in memory without reading a file. dayItems_ itself is not narrowed, so a
// wider filter brings back rows that an earlier one hid.
void PlayLogWidget::slotViewPlayLog()
{
    const PlayLogFilter filter = filterOf(viewFilter_);
    clearRows(viewTable_);
    for (const PlayLogItem& item : dayItems_) {
        if (filter.passes(item))
            addViewRow(item);
    }
}

void PlayLogWidget::slotViewKeyWordChanged()
{
    viewFilter_.keyWordRow->setEnabled(viewFilter_.specificMedia->isChecked());
}

void PlayLogWidget::slotViewKeyTimeChanged(int state)
{
    viewFilter_.timeRow->setEnabled(state != Qt::Checked);
}

void PlayLogWidget::slotStatisticKeyWordChanged()
{
    statisticFilter_.keyWordRow->setEnabled(statisticFilter_.specificMedia->isChecked());
}

void PlayLogWidget::slotStatisticKeyTimeChanged(int state)
{
    statisticFilter_.timeRow->setEnabled(state != Qt::Checked);
}

// Needs the statistics tab in front, which holds when its own View button is clicked, so that
// takeItem sends the plays to statisticItems_.
void PlayLogWidget::slotUpdateStatisticLog()
{
    const QDate first = rangeFrom_->date();
    const QDate last = rangeTo_->date();
    const QStringList files = PlayLogFile::findRangeLogFiles(logPath_, first, last);
    statisticItems_.clear();
    clearRows(statisticTable_);
    for (const QString& file : files)
        loadLogFile(file);

    PlayLogFilter filter = filterOf(statisticFilter_);
    filter.setDays(first, last);
    statisticResult_ = countStatistics(statisticItems_, filter);
    for (const LogStatisticItem& row : statisticResult_)
        appendRow(statisticTable_, {row.name, QString::number(row.playCount), QString::number(row.successCount),
                                    QString::number(row.failureCount)});
}

void PlayLogWidget::slotExportPlayLog()
{
    const QDate day = calendar_->selectedDate();
    startExport(LogExportThread::PlayLogMode, viewTable_, day, day);
}

void PlayLogWidget::slotExportStatisticLog()
{
    startExport(LogExportThread::StatisticsMode, statisticTable_, rangeFrom_->date(), rangeTo_->date());
}

void PlayLogWidget::startExport(int mode, QTableWidget* table, const QDate& first, const QDate& second)
{
    // One export at a time: the running one keeps its inputs.
    if (worker_ && worker_->isRunning())
        return;
    // The table's rows decide, so a filter that hides every play counts as nothing to export.
    if (table->rowCount() == 0) {
        // These two texts are looked up in the QObject translation context, not in this class's as
        // the others are.
        dialogs_.warning(this, QObject::tr("hint"), QObject::tr("no log record to export!"));
        return;
    }
    const QString path = dialogs::saveFileNameWithSuffix(dialogs_, this, tr("Save Log"), getPlayLogDirPath(),
                                                         tr("Log file(*.xlsx)"), QStringLiteral(".xlsx"));
    if (path.isEmpty())
        return;
    // Made and connected just once. Connecting again on a later export would deliver every
    // progress step twice.
    if (!worker_) {
        worker_ = std::make_unique<LogExportThread>(mode);
        // A queued connection stores its arguments by meta type, so the enum must be registered
        // before a signal can carry it across.
        qRegisterMetaType<EXCEL_RETRUN_CMD>("EXCEL_RETRUN_CMD");
        // Queued, so the slot, which changes a label, runs on the GUI thread whichever thread
        // emits the signal.
        connect(worker_.get(), &LogExportThread::signalExcelReturnCmd, this, &PlayLogWidget::slotExportLogCmdReturn,
                Qt::QueuedConnection);
    }
    // The worker is idle here, as checked at the top, so its inputs can be replaced. start() has
    // to come last, or the run could begin with the previous export's inputs.
    worker_->setSavePath(path);
    worker_->setDateRange(first, second);
    // The mode given at creation is that of the first export, and a reused worker may now serve
    // the other tab.
    worker_->setMode(mode);
    if (mode == LogExportThread::PlayLogMode)
        worker_->setPlayLogItems(dayItems_);
    else
        worker_->setStatisticItems(statisticResult_);
    worker_->start();
}

// Turns each progress step into a note; a value not listed leaves the note as it is. These notes
// name no day, so showNote drops the one kept before.
void PlayLogWidget::slotExportLogCmdReturn(EXCEL_RETRUN_CMD cmd)
{
    switch (cmd) {
    case EXCEL_CREATE_ENVIRONMENT:
        showNote(QT_TR_NOOP("Create excel environment ..."));
        break;
    case EXCEL_FILL_HEADER:
        showNote(QT_TR_NOOP("Filling sheet header ..."));
        break;
    case EXCEL_EXPORT_ITEMS:
        showNote(QT_TR_NOOP("Exporting log item ..."));
        break;
    case EXCEL_EXPORT_SUCCEED:
        showNote(QT_TR_NOOP("Exporting log succeed!"));
        break;
    case EXCEL_EXPORT_FAILED:
        showNote(QT_TR_NOOP("Exporting log failed!"));
        break;
    }
}

#include "moc_PlayLogWidget.cpp"
