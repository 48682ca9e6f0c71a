/*
 * Shows one program's attributes in a form and writes each edit straight back into the program's
 * record. setFragment points fragment_ at the record and fills the widgets; from then on their
 * signals run slots that store the changed field and emit changeSaveFlag. While fragment_ is null,
 * no slot writes to a record. The music list exists as table rows, as musicPaths_ and as the
 * record's imgList, matched by row number. Play times are edited in a reused dialog that works on
 * the record's own list, with a copy kept for cancelling.
 */
#include "FragmentAttrWidget.h"

#include "BackgroundMusicPlayer.h"
#include "EditFragmentTimeDialog.h"
#include "LocalTaskTime.h"
#include "PlayTimeTaskRow.h"
#include "SelectComboBox.h"
#include "archive/DataFolder.h"
#include "archive/TextConversion.h"
#include "lineEditControl.h"
#include "playback/Act.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// Play modes as the program record stores them.
constexpr int kPlayTimed = 2;
constexpr int kPlayRounds = 3;
// Modes 4 and 5 share the duration page; which of its two radio buttons is checked tells them
// apart.
constexpr int kPlayDuration = 4;
constexpr int kPlayUntilFinished = 5;

constexpr int kMusicRowHeight = 20;

QToolButton* musicButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMaximumSize(20, 20);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

// Converts the paths to the form imgList holds them in, the reverse of what loadMusicList does.
// The order is kept, so an index means the same track in both lists.
std::vector<std::string> storedPaths(const QStringList& paths)
{
    std::vector<std::string> stored;
    stored.reserve(static_cast<size_t>(paths.size()));
    for (const QString& path : paths)
        stored.push_back(toMultiByteString(path));
    return stored;
}

} // namespace

FragmentAttrWidget::FragmentAttrWidget(QWidget* parent)
    : QWidget(parent)
    , musicPlayer_(std::make_unique<BackgroundMusicPlayer>())
{
    buildForm();
    setTexts();
    pBtn_duration->setChecked(true);
    radioBtn_waitEnd->setChecked(true);
    // setChecked emits no clicked signal, and nothing is connected yet anyway, so the page that
    // matches the defaults is brought up by a direct call.
    slotPlayOptionChange();
    makeConnections();
}

// Defined here, where BackgroundMusicPlayer is a complete type, as the smart pointer needs in
// order to delete it.
FragmentAttrWidget::~FragmentAttrWidget() = default;

// Creates the widgets without their visible texts; setTexts adds those, so that a language change
// can renew them without rebuilding the form.
void FragmentAttrWidget::buildForm()
{
    setObjectName(QStringLiteral("FragmentAttrWidget"));
    resize(536, 450);
    groupBox_program = new QGroupBox(this);
    groupBox_program->setObjectName(QStringLiteral("groupBox_program"));
    label_name = new QLabel(groupBox_program);
    label_name->setObjectName(QStringLiteral("label_name"));
    pLineEdit_programName = new QLineEdit(groupBox_program);
    pLineEdit_programName->setObjectName(QStringLiteral("pLineEdit_programName"));
    label_color = new QLabel(groupBox_program);
    label_color->setObjectName(QStringLiteral("label_color"));
    pLineEdit_backColor = new lineEditControl(groupBox_program);
    pLineEdit_backColor->setObjectName(QStringLiteral("pLineEdit_backColor"));
    pLineEdit_backColor->setReadOnly(true);
    label_image = new QLabel(groupBox_program);
    label_image->setObjectName(QStringLiteral("label_image"));
    comboBox_image = new SelectComboBox(groupBox_program);
    comboBox_image->setObjectName(QStringLiteral("comboBox_image"));

    auto* fields = new QGridLayout;
    fields->addWidget(label_name, 0, 0);
    fields->addWidget(pLineEdit_programName, 0, 1);
    fields->addWidget(label_color, 1, 0);
    fields->addWidget(pLineEdit_backColor, 1, 1);
    fields->addWidget(label_image, 2, 0);
    fields->addWidget(comboBox_image, 2, 1);

    // Column 0 is just wide enough for an icon; column 1, stretched as the last section, shows the
    // path.
    tableWidget_music = new QTableWidget(0, 2, groupBox_program);
    tableWidget_music->setObjectName(QStringLiteral("tableWidget_music"));
    tableWidget_music->setMinimumHeight(135);
    tableWidget_music->setColumnWidth(0, 20);
    tableWidget_music->horizontalHeader()->setStretchLastSection(true);
    tableWidget_music->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:#d8d8d8;"));
    tableWidget_music->horizontalHeader()->setVisible(false);
    tableWidget_music->verticalHeader()->setVisible(false);
    tableWidget_music->setShowGrid(false);
    tableWidget_music->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget_music->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected at once, in separate blocks, which is why slotDeleteMusicItem
    // collects its rows from a list of ranges.
    tableWidget_music->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* programLayout = new QVBoxLayout(groupBox_program);
    programLayout->addLayout(fields);
    // buildMusicRow and buildPlayOption parent their widgets to groupBox_program, so the group has
    // to exist before either runs.
    programLayout->addWidget(buildMusicRow());
    programLayout->addWidget(tableWidget_music);
    programLayout->addWidget(buildPlayOption());
    // The group keeps the size its texts and lists need; where the main window
    // leaves less room it scrolls instead of squeezing its rows.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea_program"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(groupBox_program);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QWidget* FragmentAttrWidget::buildMusicRow()
{
    auto* row = new QWidget(groupBox_program);
    label_5 = new QLabel(row);
    label_5->setObjectName(QStringLiteral("label_5"));
    pBtn_addMusic = musicButton(row, "pBtn_addMusic", ":/main_page/images/P7_Icon/add_icon.png");
    pBtn_deleteMusic = musicButton(row, "pBtn_deleteMusic", ":/main_page/images/P7_Icon/delete_icon.png");
    pBtn_upItem = musicButton(row, "pBtn_upItem", ":/main_page/images/P7_Icon/up_icon.png");
    pBtn_downItem = musicButton(row, "pBtn_downItem", ":/main_page/images/P7_Icon/down_icon.png");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_5);
    layout->addStretch();
    for (QToolButton* button : {pBtn_addMusic, pBtn_deleteMusic, pBtn_upItem, pBtn_downItem})
        layout->addWidget(button);
    return row;
}

QGroupBox* FragmentAttrWidget::buildPlayOption()
{
    groupBox_option = new QGroupBox(groupBox_program);
    groupBox_option->setObjectName(QStringLiteral("groupBox_option"));
    // A parent of their own makes the three mode buttons one exclusive set, apart from the pair on
    // the duration page, so a choice within that pair leaves the mode checked.
    auto* playMode = new QGroupBox(groupBox_option);
    playMode->setObjectName(QStringLiteral("groupBox_playMode"));
    playMode->setFlat(true);
    pBtn_duration = new QRadioButton(playMode);
    pBtn_duration->setObjectName(QStringLiteral("pBtn_duration"));
    pBtn_rounds = new QRadioButton(playMode);
    pBtn_rounds->setObjectName(QStringLiteral("pBtn_rounds"));
    pBtn_timing = new QRadioButton(playMode);
    pBtn_timing->setObjectName(QStringLiteral("pBtn_timing"));
    auto* modeLayout = new QHBoxLayout(playMode);
    for (QRadioButton* button : {pBtn_duration, pBtn_rounds, pBtn_timing})
        modeLayout->addWidget(button);

    optionWidget = new QStackedWidget(groupBox_option);
    optionWidget->setObjectName(QStringLiteral("optionWidget"));

    auto* pageDuration = new QWidget;
    pageDuration->setObjectName(QStringLiteral("page_duration"));
    radioBtn_waitEnd = new QRadioButton(pageDuration);
    radioBtn_waitEnd->setObjectName(QStringLiteral("radioBtn_waitEnd"));
    radioBtn_duration = new QRadioButton(pageDuration);
    radioBtn_duration->setObjectName(QStringLiteral("radioBtn_duration"));
    timeEdit_duration = new QTimeEdit(pageDuration);
    timeEdit_duration->setObjectName(QStringLiteral("timeEdit_duration"));
    timeEdit_duration->setDisplayFormat(QStringLiteral("H:mm:ss"));
    auto* durationLayout = new QGridLayout(pageDuration);
    durationLayout->addWidget(radioBtn_waitEnd, 0, 0);
    durationLayout->addWidget(radioBtn_duration, 1, 0);
    durationLayout->addWidget(timeEdit_duration, 1, 1);
    // Both radio buttons of a page share the page: they exclude each other.

    auto* pageRounds = new QWidget;
    pageRounds->setObjectName(QStringLiteral("page_rounds"));
    label_3 = new QLabel(pageRounds);
    label_3->setObjectName(QStringLiteral("label_3"));
    spinBox_rounds = new QSpinBox(pageRounds);
    spinBox_rounds->setObjectName(QStringLiteral("spinBox_rounds"));
    // The spin box clamps what setFragment gives it: a PlayCount of 20000 shows as 10000.
    spinBox_rounds->setRange(0, 10000);
    label_4 = new QLabel(pageRounds);
    label_4->setObjectName(QStringLiteral("label_4"));
    auto* roundsLayout = new QHBoxLayout(pageRounds);
    roundsLayout->addWidget(label_3);
    roundsLayout->addWidget(spinBox_rounds);
    roundsLayout->addWidget(label_4);

    auto* pageTiming = new QWidget;
    pageTiming->setObjectName(QStringLiteral("page_timing"));
    tableWidget_time = new QTableWidget(0, 4, pageTiming);
    tableWidget_time->setObjectName(QStringLiteral("tableWidget_time"));
    // The context name has to match the one changeEvent passes to setPlayTimeTaskTitles, so that
    // the titles are looked up in the same place after a language change.
    setUpPlayTimeTaskTable(*tableWidget_time, "FragmentAttrWidget");
    pBtn_editTask = new QPushButton(pageTiming);
    pBtn_editTask->setObjectName(QStringLiteral("pBtn_editTask"));
    pBtn_editTask->setMinimumHeight(22);
    auto* timingLayout = new QVBoxLayout(pageTiming);
    timingLayout->addWidget(tableWidget_time);
    timingLayout->addWidget(pBtn_editTask);

    // The order of these calls fixes the page numbers that slotPlayOptionChange selects by: 0 for
    // duration, 1 for rounds, 2 for timing.
    optionWidget->addWidget(pageDuration);
    optionWidget->addWidget(pageRounds);
    optionWidget->addWidget(pageTiming);
    auto* layout = new QVBoxLayout(groupBox_option);
    layout->addWidget(playMode);
    layout->addWidget(optionWidget);
    return groupBox_option;
}

// Runs from the constructor and again on each language change, so it sets only texts that do not
// depend on the program shown. changeEvent renews the task table's titles and the picture box's
// entries itself.
void FragmentAttrWidget::setTexts()
{
    setWindowTitle(tr("Form"));
    groupBox_program->setTitle(tr("Program Attributes"));
    label_name->setText(tr("Program Name:"));
    label_color->setText(tr("Background Color:"));
    label_image->setText(tr("Background Image:"));
    label_5->setText(tr("Background Music:"));
    pBtn_deleteMusic->setToolTip(tr("Delete"));
    pBtn_upItem->setToolTip(tr("Up"));
    pBtn_downItem->setToolTip(tr("Down"));
    groupBox_option->setTitle(tr("Play Option"));
    pBtn_duration->setText(tr("Duration"));
    pBtn_rounds->setText(tr("Rounds"));
    pBtn_timing->setText(tr("Timing"));
    radioBtn_waitEnd->setText(tr("Wait For Finished"));
    radioBtn_duration->setText(tr("Playback Duration:"));
    label_3->setText(tr("Rounds:"));
    label_4->setText(tr("time"));
    pBtn_editTask->setText(tr("Edit Task"));
}

// Keeps only the address, so dialogs must outlive its use here. The task dialog may not exist yet;
// slotEditFragmentTime hands the current dialogs to it when it creates it.
void FragmentAttrWidget::setDialogs(dialogs::IDialogs& dialogs)
{
    dialogs_ = &dialogs;
    comboBox_image->setDialogs(dialogs);
    if (taskDialog_)
        taskDialog_->setDialogs(dialogs);
}

void FragmentAttrWidget::makeConnections()
{
    connect(pLineEdit_backColor, &lineEditControl::sigLineEditClicked, this, &FragmentAttrWidget::slotBackColorChange);
    connect(comboBox_image, &SelectComboBox::signalNoneBackgroundImage, this, &FragmentAttrWidget::slotBackImageChange);
    // The picture path travels both ways: setFragment sends the stored one to the box through this
    // signal, and the box's own signal, connected above, leads to slotBackImageChange, which
    // stores the box's path.
    connect(this, &FragmentAttrWidget::signalChangeFragmentImagePath, comboBox_image,
            &SelectComboBox::slotBackImagePathChanged);
    // clicked answers the user alone, unlike toggled, which setChecked would fire as well.
    // showPlayMode can therefore set two buttons in turn without a half-set mode being stored, and
    // calls slotPlayOptionChange once at the end.
    for (QRadioButton* button : {pBtn_duration, pBtn_rounds, pBtn_timing, radioBtn_waitEnd, radioBtn_duration})
        connect(button, &QRadioButton::clicked, this, &FragmentAttrWidget::slotPlayOptionChange);
    connectNameEdit(true);
    connect(pBtn_editTask, &QPushButton::clicked, this, &FragmentAttrWidget::slotEditFragmentTime);
    connect(timeEdit_duration, &QTimeEdit::timeChanged, this, &FragmentAttrWidget::durationValueChanged);
    connect(spinBox_rounds, QOverload<int>::of(&QSpinBox::valueChanged), this, &FragmentAttrWidget::RoundsValueChanged);
    connect(tableWidget_music, &QTableWidget::itemSelectionChanged, this,
            &FragmentAttrWidget::slotMusicTableItemChanged);
    connect(pBtn_addMusic, &QToolButton::clicked, this, &FragmentAttrWidget::slotAddMusicItem);
    connect(pBtn_deleteMusic, &QToolButton::clicked, this, &FragmentAttrWidget::slotDeleteMusicItem);
    connect(pBtn_upItem, &QToolButton::clicked, this, &FragmentAttrWidget::slotUpMusicItem);
    connect(pBtn_downItem, &QToolButton::clicked, this, &FragmentAttrWidget::slotDownMusicItem);
}

void FragmentAttrWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setTexts();
    setPlayTimeTaskTitles(*tableWidget_time, "FragmentAttrWidget");
    comboBox_image->setItemText(0, tr("No Background Picture"));
    comboBox_image->setItemText(1, tr("Select Background Picture ..."));
    // Entries 0 and 1 are fixed, translated lines; a third one holds the picture's path, which is
    // taken from the record again and reselected.
    if (comboBox_image->count() == 3 && fragment_) {
        comboBox_image->setItemText(2, QDir::toNativeSeparators(QString::fromStdString(fragment_->bgImagePath)));
        comboBox_image->setCurrentIndex(2);
    }
    update();
}

// The slots that edit a single field write it through here. The early return on an equal value
// matters while setFragment fills the form: widgets then call back with the value just read from
// the record. With a PlayCount of 3, showing 3 ends in a comparison of 3 with 3 and emits nothing,
// while a user's 4 is written and emits once.
template <typename Field, typename Value>
void FragmentAttrWidget::store(Field& field, const Value& value)
{
    if (field == value)
        return;
    field = value;
    emit changeSaveFlag();
}

// A null act is ignored and leaves the earlier program in place. fragment_ is a bare pointer to
// act's data, so act has to live for as long as the form edits it, or clearFragment has to be
// called first.
void FragmentAttrWidget::setFragment(Act* act)
{
    if (!act)
        return;
    // Set before any widget is filled, so that slots fired along the way compare with the new
    // program's values and do not write them into the previous program.
    fragment_ = &act->data();
    {
        // Showing the stored name is no edit: it must not rebuild the program tree,
        // whose clicked node is often what loads the program.
        const QSignalBlocker blocker(pLineEdit_programName);
        pLineEdit_programName->setText(QString::fromStdString(fragment_->name));
    }
    pLineEdit_backColor->setColor(static_cast<QRgb>(fragment_->colorName));
    const QString picture = QDir::toNativeSeparators(QString::fromStdString(fragment_->bgImagePath));
    emit signalChangeFragmentImagePath(picture);
    loadMusicList(fragment_->imgList);
    showPlayMode(fragment_->playMode);
    // A widget whose shown value changes stores it through its slot; one that already
    // shows what it can of the value leaves the stored value as it is.
    timeEdit_duration->setTime(QTime(0, 0).addSecs(fragment_->duration % kSecondsPerDay));
    spinBox_rounds->setValue(fragment_->PlayCount);
    // A list without tasks is replaced whole, so that no leftover record stays in tasks behind the
    // zero count. The assignment bypasses store and raises no save flag.
    if (fragment_->timingtask_list.task_sum == 0)
        fragment_->timingtask_list = timingtask_list{true, 0, {}};
    showTaskList(fragment_->timingtask_list);
    // Comes last so that it has the final say over the colour field, which slotBackImageChange
    // switches by the picture alone if the box signals while the picture is being shown.
    enableForProgram();
}

// Sets the radio buttons from a stored mode; values other than 2, 3 and 4 select waiting for the
// end. The closing call derives the mode back from the buttons and stores it, so 4 stays 4 and
// emits nothing, while 0 becomes 5 and raises the save flag. Modes 2 and 3 leave the pair on the
// duration page as it was.
void FragmentAttrWidget::showPlayMode(int playMode)
{
    switch (playMode) {
    case kPlayTimed:
        pBtn_timing->setChecked(true);
        break;
    case kPlayRounds:
        pBtn_rounds->setChecked(true);
        break;
    case kPlayDuration:
        pBtn_duration->setChecked(true);
        radioBtn_duration->setChecked(true);
        break;
    default:
        pBtn_duration->setChecked(true);
        radioBtn_waitEnd->setChecked(true);
        break;
    }
    slotPlayOptionChange();
}

// Needs a non-null fragment_. bTemplet locks the name, play mode and background alike, bGlobal the
// background alone: with bTemplet false and bGlobal true the name can be edited but neither colour
// nor picture. A background picture locks the colour as well.
void FragmentAttrWidget::enableForProgram()
{
    const bool editable = !fragment_->bTemplet;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             label_name, pLineEdit_programName, pBtn_duration, pBtn_rounds, pBtn_timing, timeEdit_duration,
             spinBox_rounds, pBtn_editTask})
        widget->setEnabled(editable);
    const bool background = editable && !fragment_->bGlobal;
    const bool picture = !fragment_->bgImagePath.empty();
    label_color->setEnabled(background && !picture);
    pLineEdit_backColor->setEnabled(background && !picture);
    label_image->setEnabled(background);
    comboBox_image->setEnabled(background);
}

// The form goes on showing the last values, but edits no longer reach a record until setFragment
// is called again.
void FragmentAttrWidget::clearFragment()
{
    fragment_ = nullptr;
}

// Empties the table alone; musicPaths_ and the record keep their tracks. With the table's signals
// blocked, the selection slot does not run, so callers must see to the delete button themselves.
void FragmentAttrWidget::clearMusicTable()
{
    const QSignalBlocker blocker(tableWidget_music);
    tableWidget_music->setRowCount(0);
}

void FragmentAttrWidget::loadMusicList(const std::vector<std::string>& stored)
{
    musicPaths_.clear();
    clearMusicTable();
    for (const std::string& path : stored)
        musicPaths_ << toWideString(path);
    for (const QString& path : std::as_const(musicPaths_))
        appendMusicRow(path);
    musicPlayer_->setMusicList(musicPaths_);
    if (!musicPaths_.isEmpty())
        emit changeSaveFlag();
    // The rows were replaced with the table's signals blocked, so the delete button is brought up
    // to date by hand.
    slotMusicTableItemChanged();
}

// Adds to the table only. The caller adds the same path to musicPaths_ at the same position, since
// deleting and moving use the row number as an index into that list.
void FragmentAttrWidget::appendMusicRow(const QString& path)
{
    {
        const QSignalBlocker blocker(tableWidget_music);
        const int row = tableWidget_music->rowCount();
        tableWidget_music->insertRow(row);
        tableWidget_music->setRowHeight(row, kMusicRowHeight);
        auto* icon = new QTableWidgetItem(QIcon(QStringLiteral(":/main_page/images/music_icon.png")), QString());
        icon->setTextAlignment(Qt::AlignCenter);
        tableWidget_music->setItem(row, 0, icon);
        auto* name = new QTableWidgetItem(QDir::toNativeSeparators(path));
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tableWidget_music->setItem(row, 1, name);
        tableWidget_music->scrollToBottom();
    }
    // Emitted outside the block above, though that blocker silences only the table and not this
    // widget.
    emit changeSaveFlag();
}

// Rebuilding drops the current cell and the selection, so moveCurrentMusic sets the current cell
// again afterwards.
void FragmentAttrWidget::refershMusicTableTree()
{
    clearMusicTable();
    for (const QString& path : std::as_const(musicPaths_))
        appendMusicRow(path);
}

void FragmentAttrWidget::slotMusicTableItemChanged()
{
    pBtn_deleteMusic->setEnabled(!tableWidget_music->selectedItems().isEmpty());
}

void FragmentAttrWidget::slotAddMusicItem()
{
    // The first use starts in the folder getMusicPath gives; later ones start where the last
    // chosen files were. Cancelling leaves the remembered folder alone.
    if (lastMusicFolder_.isEmpty())
        lastMusicFolder_ = getMusicPath();
    const QStringList chosen = dialogs_->openFileNames(this, tr("Select Music"), lastMusicFolder_,
                                                       tr("Music Files(*.mp3 *.wav *.wma *.acc)"));
    if (chosen.isEmpty())
        return;
    lastMusicFolder_ = QFileInfo(chosen.first()).absolutePath();
    QStringList unreadable;
    for (const QString& file : chosen) {
        const QString path = QDir::toNativeSeparators(file);
        // A file that is gone by now is skipped. One that exists but cannot be opened is still
        // added, and all such files are named in a single warning after the loop.
        if (!QFileInfo::exists(path))
            continue;
        // The file is opened only as a test; the temporary QFile closes it again at the end of the
        // condition.
        if (!QFile(path).open(QIODevice::ReadOnly))
            unreadable << path;
        // The path goes to the end of musicPaths_, the record and the table alike, which keeps
        // their indexes in step. Duplicates are not filtered: a file chosen twice gets two rows.
        musicPaths_ << path;
        if (fragment_)
            fragment_->imgList.push_back(toMultiByteString(path));
        appendMusicRow(path);
    }
    musicPlayer_->setMusicList(musicPaths_);
    emit changeSaveFlag();
    if (!unreadable.isEmpty())
        dialogs_->warning(nullptr, tr("warning"),
                          unreadable.join('\n') + '\n' + tr("Open failed!The music cannot be played normally!"));
}

void FragmentAttrWidget::slotDeleteMusicItem()
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange& range : tableWidget_music->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows << row;
    }
    // The result is compared with the position in the list of answers: 0 is OK, and any other
    // result deletes nothing.
    if (dialogs_->choice(this, tr("Delete Music"), tr("Do you want to delete the selected music?"),
                         {tr("OK"), tr("Cancel")}) == 0) {
        // Rows go from the highest down, so that a removal does not shift those still to come. For
        // rows 1 and 3, removing 1 first would turn row 3 into row 2 and the wrong track would go.
        // Sorting also brings duplicates from overlapping ranges together, as std::unique needs.
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        {
            const QSignalBlocker blocker(tableWidget_music);
            for (int row : std::as_const(rows))
                tableWidget_music->removeRow(row);
        }
        for (int row : std::as_const(rows)) {
            musicPaths_.removeAt(row);
            // The record's list can be shorter than the table when tracks were added while no
            // program was set; erasing past its end would be undefined behaviour.
            if (fragment_ && row < static_cast<int>(fragment_->imgList.size()))
                fragment_->imgList.erase(fragment_->imgList.begin() + row);
        }
        musicPlayer_->setMusicList(musicPaths_);
        emit changeSaveFlag();
    }
    // The rows were removed with the table's signals blocked, so the selection slot did not see
    // the table become empty.
    if (tableWidget_music->rowCount() == 0)
        pBtn_deleteMusic->setEnabled(false);
}

void FragmentAttrWidget::slotUpMusicItem()
{
    moveCurrentMusic(-1);
}

void FragmentAttrWidget::slotDownMusicItem()
{
    moveCurrentMusic(+1);
}

// Moves the track of the current cell, not the whole selection, by step rows. Moving the first one
// up or the last one down does nothing: with three tracks, row 2 and step +1 give target 3, which
// is out of range.
void FragmentAttrWidget::moveCurrentMusic(int step)
{
    const QTableWidgetItem* current = tableWidget_music->currentItem();
    if (!current)
        return;
    const int row = current->row();
    const int target = row + step;
    if (target < 0 || target >= musicPaths_.size())
        return;
    {
        // The helpers called below block the table too, but each blocker restores the state it
        // found, so the signals stay blocked until this block ends.
        const QSignalBlocker blocker(tableWidget_music);
        musicPaths_.move(row, target);
        refershMusicTableTree();
        // The record's list is rebuilt from the reordered paths instead of being reordered
        // separately, so the two cannot drift apart.
        if (fragment_)
            fragment_->imgList = storedPaths(musicPaths_);
        musicPlayer_->setMusicList(musicPaths_);
        // The current cell follows the track to its new row, so pressing the button again moves
        // the same track further.
        tableWidget_music->setCurrentCell(target, 1);
    }
    emit changeSaveFlag();
}

// Records whose current_status is false get no row, so a row number in this table need not be the
// record's index.
void FragmentAttrWidget::showTaskList(const timingtask_list& list)
{
    const QSignalBlocker blocker(tableWidget_time);
    tableWidget_time->setRowCount(0);
    // task_sum comes from the record and is not taken at its word: -1 counts as 0, and 12 with ten
    // records in tasks counts as 10, so the loop stays within tasks.
    const size_t count = std::min(static_cast<size_t>(std::max(list.task_sum, 0)), list.tasks.size());
    for (size_t i = 0; i < count; ++i) {
        if (list.tasks[i].current_status)
            appendPlayTimeTaskRow(*tableWidget_time, list.tasks[i]);
    }
}

// Calling it twice with true is harmless: UniqueConnection refuses a second connection, which
// would otherwise run the name slot twice for each change of text.
void FragmentAttrWidget::connectNameEdit(bool on)
{
    if (on)
        connect(pLineEdit_programName, &QLineEdit::textChanged, this, &FragmentAttrWidget::slotFragmentNameChanged,
                Qt::UniqueConnection);
    else
        disconnect(pLineEdit_programName, &QLineEdit::textChanged, this, &FragmentAttrWidget::slotFragmentNameChanged);
}

// Acts on the whole group, on top of what enableForProgram sets for single widgets: Qt keeps a
// child disabled while its parent is, so a mode button works only when both allow it.
void FragmentAttrWidget::setPlayOptionEnabled(bool enabled)
{
    groupBox_option->setEnabled(enabled);
}

void FragmentAttrWidget::slotBackColorChange(QPoint)
{
    const QColor chosen = dialogs_->color(nullptr, QString(), QColor(pLineEdit_backColor->color()));
    // A cancelled colour dialog gives an invalid colour, which leaves both the field and the
    // record alone.
    if (!chosen.isValid())
        return;
    pLineEdit_backColor->setColor(chosen.rgb());
    // The record holds the colour as a signed int with the same bits. Opaque red, 0xffff0000, is
    // stored as -65536, and setFragment casts it back to the same QRgb.
    if (fragment_)
        store(fragment_->colorName, static_cast<int>(chosen.rgb()));
}

// none is true when no picture is chosen, and only then can the colour be edited. The path to
// store is read from the box, since the signal carries just the flag.
void FragmentAttrWidget::slotBackImageChange(bool none)
{
    label_color->setEnabled(none);
    pLineEdit_backColor->setEnabled(none);
    if (fragment_)
        store(fragment_->bgImagePath, comboBox_image->backImagePath().toStdString());
}

// Derives both the page and the mode from the checked buttons, so it serves the user's clicks, the
// constructor and showPlayMode alike. With the duration button checked, the mode is 5 when waiting
// for the end and 4 otherwise. If no mode button is checked, page stays -1 and neither the page
// nor the record changes.
void FragmentAttrWidget::slotPlayOptionChange()
{
    int page = -1;
    int playMode = 0;
    if (pBtn_duration->isChecked()) {
        page = 0;
        playMode = radioBtn_waitEnd->isChecked() ? kPlayUntilFinished : kPlayDuration;
    } else if (pBtn_rounds->isChecked()) {
        page = 1;
        playMode = kPlayRounds;
    } else if (pBtn_timing->isChecked()) {
        page = 2;
        playMode = kPlayTimed;
    }
    if (page < 0)
        return;
    optionWidget->setCurrentIndex(page);
    if (fragment_)
        store(fragment_->playMode, playMode);
}

void FragmentAttrWidget::slotEditFragmentTime()
{
    if (!fragment_)
        return;
    // Created on first use as a child of this widget, which then deletes it, and kept for later
    // calls.
    if (!taskDialog_) {
        taskDialog_ = new EditFragmentTimeDialog(this);
        taskDialog_->setDialogs(*dialogs_);
    }
    // The dialog changes the record's list directly, so the copy has to be taken before it opens;
    // it serves both to undo a cancelled edit and to detect a real one.
    savedTasks_ = fragment_->timingtask_list;
    taskDialog_->setTaskList(&fragment_->timingtask_list);
    const bool accepted = taskDialog_->exec() == QDialog::Accepted;
    // Taken back at once, because the dialog outlives this call while the program whose list it
    // points to may not.
    taskDialog_->setTaskList(nullptr);
    // Cancelling puts the copy back and raises no flag. Accepting raises it only if the list
    // differs, so pressing OK without an edit does not mark anything as changed.
    if (!accepted)
        fragment_->timingtask_list = savedTasks_;
    else if (fragment_->timingtask_list != savedTasks_)
        emit changeSaveFlag();
    showTaskList(fragment_->timingtask_list);
}

void FragmentAttrWidget::slotFragmentNameChanged(const QString& text)
{
    if (!fragment_)
        return;
    store(fragment_->name, text.toStdString());
    // Emitted after the name is stored, so that whoever rebuilds the tree finds the new one in the
    // record. setFragment blocks the line edit's signals to keep this from happening on a mere
    // display.
    emit signalRefreshTree();
}

// The record counts the duration in seconds from midnight: 0:01:30 is stored as 90, which
// setFragment turns back into 0:01:30.
void FragmentAttrWidget::durationValueChanged(const QTime& time)
{
    if (fragment_)
        store(fragment_->duration, QTime(0, 0).secsTo(time));
}

void FragmentAttrWidget::RoundsValueChanged(int value)
{
    if (fragment_)
        store(fragment_->PlayCount, value);
}

#include "moc_FragmentAttrWidget.cpp"
