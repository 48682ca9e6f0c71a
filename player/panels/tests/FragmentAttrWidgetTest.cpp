/*
 * Drives one program settings panel through its real child widgets and slots, and checks that the
 * display, the stored program record, the music player and the change signal stay in agreement.
 * The base fixture owns a screen and its programs, and loading a program points the panel at that
 * record, so later edits land in it directly. File choosers, colour choices and confirmations are
 * answered from queues that must be filled before the click that needs them, while the task dialog
 * is driven from within its own modal loop. Derived fixtures add real music files and a program
 * with two tasks.
 */
#include "BackgroundMusicPlayer.h"
#include "EditFragmentTimeDialog.h"
#include "FragmentAttrWidget.h"
#include "LocalTaskTime.h"
#include "ModalAnswer.h"
#include "PanelControls.h"
#include "RecordingDialogs.h"
#include "TemporaryHome.h"
#include "WidgetTestCase.h"
#include "playback/Act.h"
#include "playback/DisplayDevice.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Programs of one screen, loaded into one panel.
class FragmentAttrWidgetTest : public WidgetTestCase {
protected:
    FragmentAttrWidgetTest()
    {
        // The fixture holds its own reference on the screen, which the destructor gives back after
        // those of the programs.
        screen->addRef();
        panel.setDialogs(choosers);
    }
    ~FragmentAttrWidgetTest() override
    {
        for (Act* act : acts)
            act->release();
        screen->release();
    }

    FragmentData& newProgram()
    {
        // Each program gets a reference that the destructor releases, so the returned record stays
        // valid for the whole test, even while another program is loaded.
        Act* act = screen->newAct();
        act->addRef();
        acts.push_back(act);
        return act->data();
    }
    void load(const FragmentData& program)
    {
        // Finds the program by the address of its record, so the argument must be the reference
        // newProgram() returned; a copy would match nothing and load nothing.
        for (Act* act : acts) {
            if (&act->data() == &program)
                panel.setFragment(act);
        }
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        // EXPECT is used because the ASSERT macros need a function returning void; the name in the
        // message tells which widget is missing.
        Widget* widget = control<Widget>(&panel, name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool checked(const char* name) const { return child<QRadioButton>(name)->isChecked(); }
    bool enabled(const char* name) const { return child<QWidget>(name)->isEnabled(); }
    QStringList musicRows() const
    {
        QStringList rows;
        auto* table = child<QTableWidget>("tableWidget_music");
        // Column 1 of the music table holds the path.
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->item(row, 1)->text();
        return rows;
    }

    // Members are destroyed in reverse order, so the panel goes first, while the choosers it was
    // given and the temporary home still exist.
    TemporaryHome home;
    dialogs::RecordingDialogs choosers;
    DisplayDevice* screen = new DisplayDevice();
    std::vector<Act*> acts;
    FragmentAttrWidget panel;
};

TEST_F(FragmentAttrWidgetTest, LoadingShowsThePlayOptionAndStoresWhatItShows)
{
    struct Case {
        int playMode, duration, playCount;
        const char* option;
        const char* detail;
        int page;
        int storedMode, storedDuration, storedCount;
        QString shownDuration;
    };
    // 3725 seconds show as 1:02:05. 90000 seconds are a day and an hour, so the time box shows
    // 1:00:00 and 3600 is stored; rounds are limited to 0 to 10000, so 20000 becomes 10000 and -4
    // becomes 0. Modes 0 and 9 both fall back to waiting for the end, stored as 5.
    const Case cases[] = {
        {0, 3725, 1, "pBtn_duration", "radioBtn_waitEnd", 0, 5, 3725, 1, "1:02:05"},
        {4, 90000, 20000, "pBtn_duration", "radioBtn_duration", 0, 4, 3600, 10000, "1:00:00"},
        {3, 60, -4, "pBtn_rounds", nullptr, 1, 3, 60, 0, "0:01:00"},
        {2, 0, 7, "pBtn_timing", nullptr, 2, 2, 0, 7, "0:00:00"},
        {9, 20, 1, "pBtn_duration", "radioBtn_waitEnd", 0, 5, 20, 1, "0:00:20"},
    };
    // The cases share one panel, so their order matters: each load starts from the previous
    // display. The second case stores its limited values because 1:02:05 and 1 round really change
    // to 1:00:00 and 10000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playMode);
        FragmentData& program = newProgram();
        program.playMode = c.playMode;
        program.duration = c.duration;
        program.PlayCount = c.playCount;
        load(program);
        EXPECT_TRUE(checked(c.option));
        if (c.detail) {
            EXPECT_TRUE(checked(c.detail));
        }
        EXPECT_EQ(child<QStackedWidget>("optionWidget")->currentIndex(), c.page);
        EXPECT_EQ(child<QTimeEdit>("timeEdit_duration")->text(), c.shownDuration);
        EXPECT_EQ(program.playMode, c.storedMode);
        EXPECT_EQ(program.duration, c.storedDuration);
        EXPECT_EQ(program.PlayCount, c.storedCount);
    }
}

// Selecting a program is no edit: a duration of a day or more, or more rounds than
// the spin box offers, stays stored while the widgets already show what they can of it.
TEST_F(FragmentAttrWidgetTest, AValueBeyondTheWidgetsIsKeptWhenTheShownValueDoesNotChange)
{
    // This program brings the widgets to exactly the values the longer one will show, so loading
    // that one changes no widget and nothing is written back.
    FragmentData& shown = newProgram();
    shown.playMode = 4;
    shown.duration = 3600;
    shown.PlayCount = 10000;
    FragmentData& longer = newProgram();
    longer.playMode = 4;
    longer.duration = 90000;
    longer.PlayCount = 20000;
    // The flag is already true because loading an empty task list sets it; otherwise that reset
    // could count as a change and spoil the expected zero.
    longer.timingtask_list = timingtask_list{true, 0, {}};
    load(shown);
    // The spy starts after the first load, so signals from that load are not counted.
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);
    load(longer);
    EXPECT_EQ(child<QTimeEdit>("timeEdit_duration")->text(), QStringLiteral("1:00:00"));
    EXPECT_EQ(child<QSpinBox>("spinBox_rounds")->value(), 10000);
    EXPECT_EQ(longer.duration, 90000);
    EXPECT_EQ(longer.PlayCount, 20000);
    EXPECT_EQ(changes.count(), 0) << "the project stays as saved";

    // Editing the rounds must write back the rounds alone: the 90000 seconds stay, although the
    // time box shows just one hour.
    child<QSpinBox>("spinBox_rounds")->setValue(12);
    EXPECT_EQ(longer.PlayCount, 12) << "an edit is stored";
    EXPECT_EQ(longer.duration, 90000);
}

TEST_F(FragmentAttrWidgetTest, AProgramThatIsAlreadyNormalMarksNothingWhenLoaded)
{
    FragmentData& program = newProgram();
    program.playMode = 4;
    program.duration = 100;
    program.PlayCount = 3;
    program.timingtask_list = timingtask_list{true, 0, {}};
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);
    load(program);
    // Loading the same program again must be as silent as loading it the first time.
    load(program);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(FragmentAttrWidgetTest, EachEditOfAStoredValueMarksTheProjectChangedOnce)
{
    FragmentData& program = newProgram();
    // A picture is set up front so that choosing entry 0 further down is a real change.
    program.bgImagePath = "/pictures/back.png";
    load(program);
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);
    // Clearing the spy after each check makes every edit answer for its own signal: a missing or
    // doubled one is reported under the name of that edit.
    const auto expectOneChange = [&](const char* edit) {
        EXPECT_EQ(changes.count(), 1) << edit;
        changes.clear();
    };
    child<QLineEdit>("pLineEdit_programName")->setText(QStringLiteral("Morning"));
    expectOneChange("name");
    EXPECT_EQ(program.name, "Morning");
    child<QRadioButton>("pBtn_rounds")->click();
    expectOneChange("option");
    EXPECT_EQ(program.playMode, 3);
    child<QSpinBox>("spinBox_rounds")->setValue(12);
    expectOneChange("rounds");
    EXPECT_EQ(program.PlayCount, 12);
    child<QTimeEdit>("timeEdit_duration")->setTime(QTime(0, 2, 0));
    expectOneChange("duration");
    EXPECT_EQ(program.duration, 120);
    choose(child<QComboBox>("comboBox_image"), 0);
    expectOneChange("picture");
    EXPECT_TRUE(program.bgImagePath.empty());
    choosers.colorAnswers.enqueue(QColor(10, 20, 30));
    panel.slotBackColorChange(QPoint());
    expectOneChange("colour");
    // qRgb sets the alpha byte to 255, so the stored number must be 0xFF0A141E; the cast compares
    // it as unsigned.
    EXPECT_EQ(static_cast<QRgb>(program.colorName), qRgb(10, 20, 30));
    // An invalid colour is what a cancelled colour dialog returns; it must leave the record alone
    // and send no signal.
    choosers.colorAnswers.enqueue(QColor());
    panel.slotBackColorChange(QPoint());
    EXPECT_EQ(changes.count(), 0) << "a cancelled colour choice";
}

TEST_F(FragmentAttrWidgetTest, TheBackgroundColourAppliesOnlyWithoutAPicture)
{
    FragmentData& program = newProgram();
    program.bgImagePath = "/pictures/back.png";
    load(program);
    EXPECT_FALSE(enabled("label_color"));
    EXPECT_FALSE(enabled("pLineEdit_backColor"));
    EXPECT_TRUE(enabled("comboBox_image"));
    // Entry 0 means no picture, so choosing it clears the stored path and hands the background
    // back to the colour, without a reload.
    choose(child<QComboBox>("comboBox_image"), 0);
    EXPECT_TRUE(enabled("label_color"));
    EXPECT_TRUE(enabled("pLineEdit_backColor"));
    EXPECT_TRUE(program.bgImagePath.empty());
}

TEST_F(FragmentAttrWidgetTest, ATemplateProgramLocksItsSettingsAndTheNextProgramUnlocksThem)
{
    const char* const locked[] = {"label_name", "pLineEdit_programName", "label_color", "pLineEdit_backColor",
                                  "label_image", "comboBox_image", "pBtn_duration", "pBtn_rounds", "pBtn_timing",
                                  "timeEdit_duration", "spinBox_rounds", "pBtn_editTask"};
    FragmentData& templated = newProgram();
    templated.bTemplet = true;
    load(templated);
    for (const char* name : locked)
        EXPECT_FALSE(enabled(name)) << name;
    // The same panel takes an ordinary program next, which shows that the lock follows the loaded
    // program and does not linger in the widgets.
    load(newProgram());
    for (const char* name : locked)
        EXPECT_TRUE(enabled(name)) << name;
}

TEST_F(FragmentAttrWidgetTest, MusicOfTheLoadedProgramReplacesTheLastOnesInTableListAndPlayer)
{
    FragmentData& withMusic = newProgram();
    // The first path is repeated on purpose: a list that dropped duplicates or looked rows up by
    // path would fail here.
    withMusic.imgList = {"/music/a.mp3", "/music/Ünïcödé 歌.mp3", "/music/a.mp3"};
    load(withMusic);
    const QStringList expected{"/music/a.mp3", QStringLiteral("/music/Ünïcödé 歌.mp3"), "/music/a.mp3"};
    EXPECT_EQ(musicRows(), expected);
    EXPECT_EQ(panel.musicPaths(), expected);
    EXPECT_EQ(panel.musicPlayer()->musicList(), expected);

    // A program without music must empty the table, the path list and the player, or the previous
    // program's tracks would remain.
    load(newProgram());
    EXPECT_TRUE(musicRows().isEmpty());
    EXPECT_TRUE(panel.musicPaths().isEmpty());
    EXPECT_TRUE(panel.musicPlayer()->musicList().isEmpty());
}

TEST_F(FragmentAttrWidgetTest, MusicMovesUpAndDownEverywhereButNotPastTheEdges)
{
    FragmentData& program = newProgram();
    program.imgList = {"/music/a.mp3", "/music/Ünïcödé 歌.mp3", "/music/c.wav"};
    load(program);
    auto* table = child<QTableWidget>("tableWidget_music");
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);
    // Moving the first row up and the last row down must do nothing, not even mark the project as
    // changed.
    table->setCurrentCell(0, 1);
    panel.slotUpMusicItem();
    table->setCurrentCell(2, 1);
    panel.slotDownMusicItem();
    EXPECT_EQ(changes.count(), 0);

    // The middle row goes down, so a, Ü, c becomes a, c, Ü. The selection follows the moved row to
    // 2, which lets the next calls move the same track again.
    table->setCurrentCell(1, 1);
    panel.slotDownMusicItem();
    const QStringList moved{"/music/a.mp3", "/music/c.wav", QStringLiteral("/music/Ünïcödé 歌.mp3")};
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(musicRows(), moved);
    EXPECT_EQ(panel.musicPlayer()->musicList(), moved);
    EXPECT_EQ(program.imgList, (std::vector<std::string>{"/music/a.mp3", "/music/c.wav", "/music/Ünïcödé 歌.mp3"}));

    // Two moves up carry the track from row 2 to row 0, giving Ü, a, c.
    panel.slotUpMusicItem();
    panel.slotUpMusicItem();
    EXPECT_EQ(table->currentRow(), 0);
    // Loading another program in between forces the table to be rebuilt from the record, so the
    // last check proves that the order was stored and not merely displayed.
    load(newProgram());
    load(program);
    EXPECT_EQ(musicRows(), (QStringList{QStringLiteral("/music/Ünïcödé 歌.mp3"), "/music/a.mp3", "/music/c.wav"}));
}

TEST_F(FragmentAttrWidgetTest, OnlyArmedTasksAreListedAndAnEmptyListIsReset)
{
    FragmentData& program = newProgram();
    timingtask_data armed;
    armed.current_status = true;
    armed.weeklylimited = true;
    armed.datelimited = true;
    armed.weekdayflag = {false, true, false, true, false, true, false}; // Sunday first: Mon, Wed, Fri
    armed.starttime = 1500000000;
    armed.endtime = 1500003600;
    timingtask_data idle = armed;
    idle.current_status = false;
    // The idle task comes first, so the single row must come from the second entry: table rows and
    // task positions need not match.
    program.timingtask_list = timingtask_list{false, 2, {idle, armed}};
    load(program);
    auto* table = child<QTableWidget>("tableWidget_time");
    ASSERT_EQ(table->rowCount(), 1);
    // Just the ending is compared, which leaves the date part of the cell out of the test.
    EXPECT_TRUE(table->item(0, 3)->text().endsWith(QStringLiteral("\nMon, Wed, Fri")));

    FragmentData& empty = newProgram();
    // The count is 0 although the vector still holds an armed task. The count decides: nothing is
    // listed, the leftover task is dropped and the flag is set to true.
    empty.timingtask_list = timingtask_list{false, 0, {armed}};
    load(empty);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(empty.timingtask_list.vaild_flag);
    EXPECT_TRUE(empty.timingtask_list.tasks.empty());
}

TEST_F(FragmentAttrWidgetTest, ALanguageChangeKeepsTheTaskTitlesAndThePicture)
{
    FragmentData& program = newProgram();
    program.bgImagePath = "/pictures/back.png";
    load(program);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the texts can be checked right away.
    QCoreApplication::sendEvent(&panel, &change);
    auto* table = child<QTableWidget>("tableWidget_time");
    QStringList titles;
    for (int column = 0; column < table->columnCount(); ++column)
        titles << table->horizontalHeaderItem(column)->text();
    EXPECT_EQ(titles, (QStringList{"No.", "Date", "Time", "Week"}));
    auto* picture = child<QComboBox>("comboBox_image");
    EXPECT_EQ(picture->itemText(0), QStringLiteral("No Background Picture"));
    // The retranslated first entry must not disturb the selection: the program's picture is still
    // the current entry, at index 2.
    EXPECT_EQ(picture->currentIndex(), 2);
    EXPECT_EQ(picture->currentText(), QStringLiteral("/pictures/back.png"));
}

// Real music files in a folder of their own.
class FragmentAttrWidgetMusicTest : public FragmentAttrWidgetTest {
protected:
    // Creates an empty file and returns its path with native separators, the form in which the
    // tests expect the panel to list it. The file is closed when the QFile goes out of scope.
    QString file(const QString& name)
    {
        const QString path = QDir::toNativeSeparators(folder.filePath(name));
        QFile made(path);
        EXPECT_TRUE(made.open(QIODevice::WriteOnly)) << qPrintable(path);
        return path;
    }
    void chooseMusic(const QStringList& files)
    {
        // The answer must be queued first, because the click runs the chooser before it returns.
        choosers.filesAnswers.enqueue(files);
        child<QToolButton>("pBtn_addMusic")->click();
    }
    // Converts paths to UTF-8, the form the record keeps, so that names outside ASCII can be
    // compared with imgList.
    static std::vector<std::string> stored(const QStringList& paths)
    {
        std::vector<std::string> bytes;
        for (const QString& path : paths)
            bytes.push_back(path.toStdString());
        return bytes;
    }

    QTemporaryDir folder;
};

TEST_F(FragmentAttrWidgetMusicTest, ChosenFilesAreAddedInOrderRepeatsIncludedMissingOnesSkipped)
{
    FragmentData& program = newProgram();
    load(program);
    const QString song = file(QStringLiteral("Ünïcödé 歌.mp3"));
    const QString other = file(QStringLiteral("b.wav"));
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);

    // Of the four chosen paths, gone.mp3 was never created and is skipped without a warning; the
    // repeated song stays, leaving three rows.
    chooseMusic({song, folder.filePath(QStringLiteral("gone.mp3")), song, other});
    const QStringList expected{song, song, other};
    EXPECT_EQ(musicRows(), expected);
    EXPECT_EQ(panel.musicPaths(), expected);
    EXPECT_EQ(panel.musicPlayer()->musicList(), expected);
    EXPECT_EQ(program.imgList, stored(expected));
    EXPECT_EQ(changes.count(), 4) << "one per row and one for the choice";
    ASSERT_EQ(choosers.shown.size(), 1) << "no warning for readable files";
    EXPECT_EQ(choosers.shown[0].kind, dialogs::RecordingDialogs::Kind::OpenFiles);
    EXPECT_EQ(choosers.shown[0].title, QStringLiteral("Select Music"));
    EXPECT_EQ(choosers.shown[0].filter, QStringLiteral("Music Files(*.mp3 *.wav *.wma *.acc)"));
    // The first choice starts in the Music folder of the temporary home, and the check below
    // expects that folder to exist by then.
    EXPECT_EQ(choosers.shown[0].text, QDir::toNativeSeparators(home.path(QStringLiteral("Music/"))));
    EXPECT_TRUE(QDir(home.path(QStringLiteral("Music"))).exists());

    changes.clear();
    // An empty answer stands for a cancelled chooser, yet the request is still recorded, so its
    // starting folder can be checked.
    chooseMusic({});
    EXPECT_EQ(changes.count(), 0) << "a cancelled chooser";
    EXPECT_EQ(choosers.shown.last().text, folder.path()) << "the next choice starts where the last one ended";

    load(newProgram());
    load(program);
    EXPECT_EQ(musicRows(), expected);
}

TEST_F(FragmentAttrWidgetMusicTest, FilesThatCannotBeReadAreAddedAndListedInOneWarning)
{
    FragmentData& program = newProgram();
    load(program);
    // A folder exists but cannot be read as a file, whoever runs the test.
    const QString folderA = QDir::toNativeSeparators(folder.filePath(QStringLiteral("a.mp3")));
    const QString folderB = QDir::toNativeSeparators(folder.filePath(QStringLiteral("b.mp3")));
    QDir().mkpath(folderA);
    QDir().mkpath(folderB);
    const QString readable = file(QStringLiteral("c.mp3"));

    // Both folders exist, so they are not skipped like a missing file; they fail to open instead,
    // and are added all the same.
    chooseMusic({folderA, readable, folderB});
    EXPECT_EQ(musicRows(), (QStringList{folderA, readable, folderB}));
    // One chooser and one warning: the two failures share a single message, with their paths on
    // separate lines in the order chosen.
    ASSERT_EQ(choosers.shown.size(), 2);
    EXPECT_EQ(choosers.shown[1].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(choosers.shown[1].title, QStringLiteral("warning"));
    EXPECT_EQ(choosers.shown[1].text,
              folderA + '\n' + folderB + QStringLiteral("\nOpen failed!The music cannot be played normally!"));
}

TEST_F(FragmentAttrWidgetMusicTest, DeletingSelectedRowsRemovesThemFromTableListRecordAndPlayer)
{
    FragmentData& program = newProgram();
    load(program);
    const QStringList four{file(QStringLiteral("1.mp3")), file(QStringLiteral("Ünïcödé 2.mp3")),
                           file(QStringLiteral("3.mp3")), file(QStringLiteral("4.mp3"))};
    chooseMusic(four);
    auto* table = child<QTableWidget>("tableWidget_music");
    auto* remove = child<QToolButton>("pBtn_deleteMusic");
    table->selectRow(0);
    // Switching to multi-selection after the first row is selected lets row 2 join row 0 instead
    // of replacing it.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->selectRow(2);
    EXPECT_TRUE(remove->isEnabled());
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);

    choosers.choiceAnswers.enqueue(1); // Cancel
    remove->click();
    EXPECT_EQ(musicRows(), four);
    EXPECT_EQ(changes.count(), 0);

    choosers.choiceAnswers.enqueue(0);
    remove->click();
    EXPECT_EQ(choosers.shown.last().title, QStringLiteral("Delete Music"));
    EXPECT_EQ(choosers.shown.last().text, QStringLiteral("Do you want to delete the selected music?"));
    // Rows 0 and 2 go together, leaving the second and fourth files. Removing them from the top
    // without allowing for the shift would take the wrong second row.
    const QStringList left{four[1], four[3]};
    EXPECT_EQ(musicRows(), left);
    EXPECT_EQ(panel.musicPaths(), left);
    EXPECT_EQ(panel.musicPlayer()->musicList(), left);
    EXPECT_EQ(program.imgList, stored(left));
    // The deletion counts as one change, however many rows it covers.
    EXPECT_EQ(changes.count(), 1);

    table->selectAll();
    choosers.choiceAnswers.enqueue(0);
    remove->click();
    EXPECT_TRUE(program.imgList.empty());
    // With no rows left there is nothing to delete, so the button turns itself off.
    EXPECT_FALSE(remove->isEnabled());
}

// A program with tasks, and the panel's task dialog answered from inside its own loop.
class FragmentAttrWidgetTaskTest : public FragmentAttrWidgetTest {
protected:
    FragmentAttrWidgetTaskTest()
    {
        const QDate day(2030, 4, 1);
        // Both tasks run from 1 April to 1 May 2030, the first from 8:00 to 9:00 and the second
        // from 10:00 to 11:00. The weekly limit is set on the second alone, which lets a test
        // recognise it after the first is deleted.
        for (int number = 0; number < 2; ++number) {
            timingtask_data task;
            task.current_status = true;
            task.tasknum = number;
            task.datelimited = true;
            task.weeklylimited = number == 1;
            task.weekdayflag = {false, true, false, false, false, false, false};
            task.starttime = localTaskSeconds(day, QTime(8 + 2 * number, 0));
            task.endtime = localTaskSeconds(day.addDays(30), QTime(9 + 2 * number, 0));
            program.timingtask_list.tasks.push_back(task);
        }
        // The count is kept equal to the number of tasks, since loading goes by it.
        program.timingtask_list.task_sum = 2;
        program.timingtask_list.vaild_flag = true;
        load(program);
    }

    // Adds a task on 2030-06-01 and deletes the first one, then closes with OK or Cancel.
    void editTasks(bool ok)
    {
        // The answer is set up before the click at the end, which does not return until the dialog
        // closes.
        answerNextModal<EditFragmentTimeDialog>([this, ok](EditFragmentTimeDialog* dialog) {
            dialog->findChild<QDateEdit*>(QStringLiteral("dateEdit_start"))->setDate(QDate(2030, 6, 1));
            dialog->findChild<QDateEdit*>(QStringLiteral("dateEdit_end"))->setDate(QDate(2030, 6, 1));
            dialog->findChild<QTimeEdit*>(QStringLiteral("pEdit_statrTime"))->setTime(QTime(12, 0));
            dialog->findChild<QTimeEdit*>(QStringLiteral("pEdit_endTime"))->setTime(QTime(13, 0));
            dialog->findChild<QPushButton*>(QStringLiteral("pBtnAddTask"))->click();
            // Row 0 is the original first task, so after adding one and deleting one there are two
            // again; the queued 0 confirms the deletion.
            dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->selectRow(0);
            choosers.choiceAnswers.enqueue(0);
            dialog->findChild<QPushButton*>(QStringLiteral("pBtn_delete"))->click();
            dialog->findChild<QPushButton*>(ok ? QStringLiteral("pBtn_ok") : QStringLiteral("pBtn_cancel"))->click();
        });
        child<QPushButton>("pBtn_editTask")->click();
    }

    // Initialised before the constructor body runs, so the tasks are added to a program that the
    // base fixture already owns.
    FragmentData& program = newProgram();
};

TEST_F(FragmentAttrWidgetTaskTest, CancelledEditsLeaveTheTasksAsTheyWere)
{
    // A full copy, taken before the dialog runs, since the record itself may be changed by it.
    const timingtask_list before = program.timingtask_list;
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);
    editTasks(false);
    ASSERT_EQ(program.timingtask_list.tasks.size(), before.tasks.size());
    // Comparing the tasks one by one matters because the edits keep the number at two: a size
    // check alone would not notice them.
    for (size_t i = 0; i < before.tasks.size(); ++i)
        EXPECT_TRUE(program.timingtask_list.tasks[i] == before.tasks[i]) << i;
    EXPECT_EQ(program.timingtask_list.task_sum, before.task_sum);
    EXPECT_EQ(program.timingtask_list.vaild_flag, before.vaild_flag);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(child<QTableWidget>("tableWidget_time")->rowCount(), 2);
}

TEST_F(FragmentAttrWidgetTaskTest, AcceptedEditsStayAndMarkTheProjectChangedOnce)
{
    QSignalSpy changes(&panel, &FragmentAttrWidget::changeSaveFlag);
    editTasks(true);
    ASSERT_EQ(program.timingtask_list.task_sum, 2);
    // The remaining task had number 1 and must be renumbered to 0 to match its new position.
    EXPECT_EQ(program.timingtask_list.tasks[0].tasknum, 0);
    EXPECT_TRUE(program.timingtask_list.tasks[0].weeklylimited) << "the former second task";
    EXPECT_EQ(localTaskDateTime(program.timingtask_list.tasks[1].starttime),
              QDateTime(QDate(2030, 6, 1), QTime(12, 0)));
    // Adding and deleting inside the dialog together mark the project once, when OK is pressed.
    EXPECT_EQ(changes.count(), 1);
    auto* table = child<QTableWidget>("tableWidget_time");
    ASSERT_EQ(table->rowCount(), 2);
    // Row 1 is the added task; its time cell holds the start and the end on two lines.
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("12:00:00\n13:00:00"));

    // OK without an edit changes nothing, so it marks nothing.
    changes.clear();
    answerNextModal<EditFragmentTimeDialog>([](EditFragmentTimeDialog* dialog) { dialog->accept(); });
    child<QPushButton>("pBtn_editTask")->click();
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(FragmentAttrWidgetTaskTest, WithoutAProgramEditTaskDoesNothing)
{
    // With no program loaded there are no tasks to edit, so the slot must return without creating
    // a dialog; no answer is prepared for one.
    panel.clearFragment();
    panel.slotEditFragmentTime();
    EXPECT_EQ(panel.findChild<EditFragmentTimeDialog*>(), nullptr);
}

} // namespace
