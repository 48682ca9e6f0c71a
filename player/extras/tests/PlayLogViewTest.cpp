/*
 * Checks which log files the day view reads, how records turn into table rows and what the filters
 * leave. Most cases write files into the fixture's folder, select the day and compare the table,
 * the note label and dayItems(); the first builds its own window on the default log folder to test
 * showing and hiding. The files must be written before the day is selected, since that is when
 * they are read. The filters act on the table alone: dayItems() keeps the whole day.
 */
#include "PlayLogFixture.h"
#include "playback/LogManager.h"

#include <QDir>

namespace {

using Kind = dialogs::RecordingDialogs::Kind;

class PlayLogViewTest : public PlayLogFixture {
protected:
    // A local time of day on kDay as seconds since the epoch, the form the log files hold. A
    // dayOffset of 1 gives the next day, for plays that run past midnight.
    int64_t at(int h, int m, int s = 0, int dayOffset = 0) const { return localSeconds(kDay.addDays(dayOffset), {h, m, s}); }
};

// The window opens on today's plays, and shows those written since when it opens again.
TEST(PlayLogWindow, OpensOnTodaysPlaysAndReadsThemAgainAtEachOpening)
{
    ensureApplication<QApplication>();
    const QString folder = LogManager::logFolder(QString());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QDate today = QDate::currentDate();
    // The name is appended without a separator, so logFolder() has to return a path that ends in
    // one. The cleanPath() in the comparison below strips it again.
    const QString todays = folder + "REC_" + today.toString("yyyyMMdd") + "090000.log";
    const LOG_RECORD morning = play("Today", localSeconds(today, {9, 0}), localSeconds(today, {9, 1}));
    ASSERT_TRUE(writeLogFile(todays, {morning}));

    dialogs::RecordingDialogs dialogs;
    PlayLogWidget widget(dialogs);
    widget.show();
    EXPECT_EQ(widget.logPath(), QDir::toNativeSeparators(QDir::cleanPath(folder))) << "the writer's own folder";
    EXPECT_EQ(widget.findChild<QLineEdit*>("edit_logPath")->text(), widget.logPath());
    auto* calendar = widget.findChild<QCalendarWidget*>("calendarWidget");
    auto* table = widget.findChild<QTableWidget*>("tableWidget_viewLog");
    auto* tabs = widget.findChild<QTabWidget*>("tabWidget");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "tab_viewLog");
    EXPECT_EQ(calendar->selectedDate(), today);
    // ASSERT, because the next line dereferences the item of the first row and would crash on an
    // empty table.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "Today");
    EXPECT_EQ(widget.findChild<QLabel*>("label_note")->text(),
              "Load log file: " + today.toString("yyyyMMdd") + ".log succeed!");
    // An icon whose picture could not be loaded gives a null pixmap, so this catches a missing
    // resource on each tab.
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_FALSE(tabs->tabIcon(tab).pixmap(tabs->iconSize()).isNull()) << tabs->tabText(tab).toStdString();
    // Its form's size, or more where its texts need it, and fixed.
    EXPECT_EQ(widget.size(), QSize(605, 574).expandedTo(widget.minimumSizeHint()));
    EXPECT_EQ(widget.minimumSize(), widget.size());
    EXPECT_EQ(widget.maximumSize(), widget.size());
    EXPECT_FALSE(widget.findChild<QWidget*>("widget_filterWord")->isEnabled());
    EXPECT_FALSE(widget.findChild<QWidget*>("widget_filterTime")->isEnabled());
    EXPECT_EQ(widget.findChild<QTimeEdit*>("timeEdit_start")->time(), QTime(8, 0));

    // The window has to be hidden first: show() on a visible window does nothing, so the plays
    // would not be read again.
    widget.hide();
    const LOG_RECORD later = play("Later", localSeconds(today, {9, 2}), localSeconds(today, {9, 3}));
    // Writes the file anew with both records, as the two rows expected below show; the first play
    // is not doubled.
    ASSERT_TRUE(writeLogFile(todays, {morning, later}));
    widget.show();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 0)->text(), "Later");
    // This file lies in the default log folder, not in a temporary directory that removes itself.
    QFile::remove(todays);
}

// Five files are written and three are read: the date may stand anywhere in the name and the
// extension does not matter, but the file of the 15th and the one with a leading dot are left out.
// "backup" comes before "REC_", so the name order ignores case; in code unit order "R" would come
// first.
TEST_F(PlayLogViewTest, ReadsEveryFileWhoseNameHoldsTheDayInNameOrder)
{
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414150000.log"), {play("Afternoon", at(15, 0), at(15, 5), 3)}));
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414080000.log"), {play("Morning", at(8, 0), at(8, 1))}));
    ASSERT_TRUE(writeLogFile(logFile("REC_20170415080000.log"), {play("NextDay", at(8, 0, 0, 1), at(8, 1, 0, 1))}));
    ASSERT_TRUE(writeLogFile(logFile("backup 20170414.txt"), {play("Backup", at(6, 0), at(6, 0, 30))}));
    ASSERT_TRUE(writeLogFile(logFile(".REC_20170414070000.log"), {play("Hidden", at(7, 0), at(7, 1))}));

    selectDay(kDay);
    EXPECT_EQ(note(), "Load log file: 20170414.log succeed!");
    // The columns are name, duration, start, end and result. A result of 3 reads "failed", and
    // Afternoon comes last although its file was written first.
    const std::vector<QStringList> expected{{"Backup", "0:00:30", "6:00:00", "6:00:30", "success"},
                                            {"Morning", "0:01:00", "8:00:00", "8:01:00", "success"},
                                            {"Afternoon", "0:05:00", "15:00:00", "15:05:00", "failed"}};
    EXPECT_EQ(rows(viewTable()), expected);
    EXPECT_EQ(widget->dayItems().size(), 3);
    EXPECT_EQ(widget->dayItems()[1].screenName, "LED1");

    selectDay({2017, 4, 16});
    EXPECT_EQ(note(), "Load log file: 20170416.log is not existed!");
    // A day without files clears the table and the items of the day before it.
    EXPECT_EQ(viewTable()->rowCount(), 0);
    EXPECT_TRUE(widget->dayItems().isEmpty());
}

TEST_F(PlayLogViewTest, AFolderChosenByTheUserIsKeptInNativeFormAndTypedTextIsIgnored)
{
    // Only the text of the field changes here. The day selected below is still read from the
    // temporary folder, so its one play appears.
    child<QLineEdit>("edit_logPath")->setText("/nowhere");
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414080000.log"), {play("Morning", at(8, 0), at(8, 1))}));
    selectDay(kDay);
    EXPECT_EQ(viewTable()->rowCount(), 1);

    child<QToolButton>("pBtn_browerLog")->click(); // cancelled: nothing changes
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Folder);
    EXPECT_EQ(dialogs.shown[0].title, "Select play log path:");
    // The dialog is offered the folder in use, not the "/nowhere" typed into the field.
    EXPECT_EQ(dialogs.shown[0].text, logs.path());
    EXPECT_EQ(widget->logPath(), logs.path());

    dialogs.fileAnswers.enqueue(logs.path() + "/missing");
    child<QToolButton>("pBtn_browerLog")->click();
    // The choice of a folder and the choice of a day are separate steps; selecting the day again
    // makes sure that the table belongs to the new folder.
    selectDay(kDay);
    EXPECT_EQ(viewTable()->rowCount(), 0) << "a missing folder gives an empty table";
    EXPECT_EQ(note(), "Load log file: 20170414.log is not existed!");
}

// One setting of the view tab's filters and the names it should leave. keyWord counts only with
// specificMedia set, and from and to count only with wholeDay off; the first case fills in both
// kinds to show that they are ignored.
struct FilterCase {
    const char* what;
    bool specificMedia;
    QString keyWord;
    bool wholeDay;
    QTime from;
    QTime to;
    QStringList shown;
};

TEST_F(PlayLogViewTest, ViewAppliesTheKeyWordAndTheTimeOfDayWindow)
{
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414000000.log"),
                             {play("video1", at(9, 0), at(9, 10)), play("Video2", at(12, 0), at(13, 0)),
                              play("Night", at(23, 50), at(0, 10, 0, 1)), play("Long", at(7, 0), at(11, 0)),
                              play("Early", at(7, 0), at(7, 30)), play("Day", at(14, 0), at(14, 1), 0, 90000)}));
    selectDay(kDay);
    ASSERT_EQ(viewTable()->rowCount(), 6);
    // Day is given a duration of 90000 seconds, which is 86400 + 3600: the full day is dropped and
    // one hour is shown.
    EXPECT_EQ(viewTable()->item(5, 1)->text(), "1:00:00") << "the duration wraps at 24 hours";

    const QStringList all{"video1", "Video2", "Night", "Long", "Early", "Day"};
    // The window keeps a play that starts no later than its end and ends no earlier than its
    // start, comparing times of day alone. Night ends at 0:10:00, so a window from 0:10:01 drops
    // it although it began at 23:50. With 7:30 to 7:00, Long and Early both start at exactly 7:00,
    // and Early ends at exactly 7:30. With 10:00 to 8:00 only Long, from 7:00 to 11:00, starts
    // early enough and ends late enough.
    const FilterCase cases[] = {
        {"all media, whole day", false, "Video", true, {8, 0}, {10, 0}, all},
        {"an empty key word filters nothing", true, "", true, {8, 0}, {10, 0}, all},
        {"key words are case-sensitive", true, "Video", true, {8, 0}, {10, 0}, {"Video2"}},
        {"only times of day count", false, "", false, {0, 10, 1}, {23, 59, 59}, {"video1", "Video2", "Long", "Early", "Day"}},
        {"bounds are inclusive", false, "", false, {7, 30}, {7, 0}, {"Long", "Early"}},
        {"a window ending before it starts", false, "", false, {10, 0}, {8, 0}, {"Long"}},
        {"both filters", true, "o", false, {10, 0}, {8, 0}, {"Long"}},
    };
    // All cases share one window, so each sets every control; a value left from the case before
    // would change the result.
    for (const FilterCase& c : cases) {
        (c.specificMedia ? child<QRadioButton>("radioBtn_specificMedia") : child<QRadioButton>("radioBtn_allMedia"))
            ->click();
        child<QLineEdit>("edit_keyWord")->setText(c.keyWord);
        child<QCheckBox>("checkBox_wholeDay")->setChecked(c.wholeDay);
        child<QTimeEdit>("timeEdit_start")->setTime(c.from);
        child<QTimeEdit>("timeEdit_end")->setTime(c.to);
        EXPECT_EQ(child<QWidget>("widget_filterWord")->isEnabled(), c.specificMedia) << c.what;
        EXPECT_EQ(child<QWidget>("widget_filterTime")->isEnabled(), !c.wholeDay) << c.what;
        child<QPushButton>("pBtn_viewLog")->click();
        EXPECT_EQ(column(viewTable(), 0), c.shown) << c.what;
        // Filtering leaves the loaded records alone, so a narrow case does not shrink what the
        // next one can show.
        EXPECT_EQ(widget->dayItems().size(), 6) << c.what;
    }
}

TEST_F(PlayLogViewTest, ARecordLackingAFieldKeepsTheOneBeforeAndACutFileKeepsItsWholeRecords)
{
    const QString path = logFile("REC_20170414080000.log");
    // The durations 5, 7, 9 and 11 all differ, so each replacement below touches one record.
    ASSERT_TRUE(writeLogFile(path, {play("First", at(8, 0), at(8, 0, 5)), play("Second", at(8, 1), at(8, 1, 7)),
                                    play("Third", at(8, 2), at(8, 2, 9)), play("Fourth", at(8, 3), at(8, 3, 11))}));
    QByteArray text = fileBytes(path);
    // First and third lose their duration; the file ends inside the fourth.
    text.replace("<mDuration>5</mDuration>", "");
    text.replace("<mDuration>9</mDuration>", "");
    // Cuts before the fourth duration, so that record never reaches its end and is dropped, while
    // the three complete ones stay.
    text.truncate(text.indexOf("<mDuration>11"));
    writeBytes(path, text);

    selectDay(kDay);
    EXPECT_EQ(column(viewTable(), 0), QStringList({"First", "Second", "Third"}));
    // First has no record before it and reads zero. Third takes over the 7 seconds of Second.
    EXPECT_EQ(column(viewTable(), 1), QStringList({"0:00:00", "0:00:07", "0:00:07"}));
}

TEST_F(PlayLogViewTest, NumbersThatAreNotNumbersReadZero)
{
    const QString path = logFile("REC_20170414080000.log");
    ASSERT_TRUE(writeLogFile(path, {play("Odd", at(8, 0), at(8, 1), 2)}));
    QByteArray text = fileBytes(path);
    text.replace("<mfPlayResult>2</mfPlayResult>", "<mfPlayResult>bad</mfPlayResult>");
    // 99999999999 consists of digits but is larger than 32 bits can hold, and it is expected to
    // read as zero just like the word "bad".
    text.replace(QByteArray::number(qlonglong(at(8, 0))), "99999999999");
    writeBytes(path, text);

    selectDay(kDay);
    ASSERT_EQ(viewTable()->rowCount(), 1);
    // Second zero of the epoch is midnight only in UTC, so the expected text is worked out in the
    // local time zone.
    EXPECT_EQ(viewTable()->item(0, 2)->text(), QDateTime::fromSecsSinceEpoch(0).toString("h:mm:ss"));
    // The unreadable result became 0, and 0 means success.
    EXPECT_EQ(viewTable()->item(0, 4)->text(), "success");
}

} // namespace
