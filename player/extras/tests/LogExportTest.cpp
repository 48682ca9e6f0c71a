/*
 * Presses the export buttons of the play log window and checks the workbooks that result, read
 * back through a Python script and not by the code that wrote them. The fixture writes one day of
 * plays and selects it; the tests then filter or count, export, and compare the note, the recorded
 * dialogs, the output folder and the cells. The writing runs on a worker thread that the widget
 * keeps for later exports, so results are looked at only after a wait for the note.
 */
#include "PlayLogFixture.h"
#include "WaitUntil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = dialogs::RecordingDialogs::Kind;

// The workbook as openpyxl, a reader of its own, sees it.
QJsonObject readWorkbook(const QString& path)
{
    QProcess reader;
    reader.start(SYSTEM_PYTHON, {READ_WORKBOOK_SCRIPT, path});
    // EXPECT and not ASSERT, as gtest's ASSERT macros can only return from a void function. Output
    // that is no JSON object gives an empty one.
    EXPECT_TRUE(reader.waitForFinished(kLongWaitMs));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// A cell the script did not report gives an empty object, and text() then an empty string, so an
// absent cell shows up as a failed comparison and not as a crash.
QJsonObject cell(const QJsonObject& book, const char* name)
{
    return book["cells"].toObject()[name].toObject();
}

QString text(const QJsonObject& book, const char* name)
{
    return cell(book, name)["value"].toString();
}

// One value per letter of columns, in that order: row 3 with "ABCD" reads A3, B3, C3 and D3.
QStringList textsOfRow(const QJsonObject& book, int row, const QString& columns)
{
    QStringList out;
    for (QChar c : columns)
        out << book["cells"].toObject()[c + QString::number(row)].toObject()["value"].toString();
    return out;
}

class LogExportTest : public PlayLogFixture {
protected:
    LogExportTest()
    {
        const auto at = [this](int h, int m) { return localSeconds(kDay, {h, m}); };
        // Result 0 is a success, and the first Clip fails with result 2. The second Clip runs one
        // minute by its times but carries a duration of 90000 seconds, which is 25 hours; the
        // sheet is expected to show it as 01:00:00, without the full day.
        EXPECT_TRUE(writeLogFile(logFile("REC_20170414080000.log"),
                                 {play("Logo", at(8, 0), at(8, 1)), play("Clip", at(9, 30), at(9, 31), 2),
                                  play("Clip", at(10, 0), at(10, 1), 0, 90000)}));
        selectDay(kDay);
    }

    // Presses the button with target as the chosen file and waits for the export to end.
    void exportTo(const char* button, const QString& target)
    {
        // Queued before the click, because the save dialog takes its answer while the click is
        // handled. With no answer queued the dialog counts as cancelled.
        dialogs.fileAnswers.enqueue(target);
        // The note of an earlier export must not pass for this one's end.
        child<QLabel>("label_note")->clear();
        child<QPushButton>(button)->click();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_NE(widget->exportWorker(), nullptr);
        // In the window's language.
        const QString succeeded = QCoreApplication::translate("PlayLogWidget", "Exporting log succeed!");
        const QString failed = QCoreApplication::translate("PlayLogWidget", "Exporting log failed!");
        // Either note ends the wait, so tests of failing exports can use this helper too. The
        // thread must also have stopped, or the next press could meet a running export and be
        // refused.
        ASSERT_TRUE(waitUntil([&] {
            return !widget->exportWorker()->isRunning() && (note() == succeeded || note() == failed);
        }));
    }
    // The statistics are counted at the press of "View"; without it the statistics export finds no
    // record and only warns.
    void viewStatistics(const QDate& first, const QDate& last)
    {
        showTab("tab_statisticLog");
        child<QDateEdit>("dateEdit_range")->setDate(first);
        child<QDateEdit>("dateEdit_to")->setDate(last);
        child<QPushButton>("pBtn_statisticView")->click();
    }
    QStringList filesIn(const QString& folder) const
    {
        // Hidden files are listed as well, so a temporary file left behind would show up. Folders
        // are not.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Apart from the log files, so that a listing shows only what the exports and the test itself
    // put there.
    QTemporaryDir out;
};

TEST_F(LogExportTest, ThePlayLogSheetHoldsAllItemsOfTheDayAsText)
{
    // One row left visible: the export still writes every item of the day.
    child<QRadioButton>("radioBtn_specificMedia")->click();
    child<QLineEdit>("edit_keyWord")->setText("Logo");
    child<QPushButton>("pBtn_viewLog")->click();
    // Shows that the filter took hold; otherwise the three plays expected in the sheet would prove
    // nothing about hidden rows.
    ASSERT_EQ(viewTable()->rowCount(), 1);

    const QString target = out.filePath("day.xlsx");
    exportTo("pBtn_exportLog", target);
    EXPECT_EQ(note(), "Exporting log succeed!");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::SaveFile);
    EXPECT_EQ(dialogs.shown[0].title, "Save Log");
    EXPECT_EQ(dialogs.shown[0].filter, "Log file(*.xlsx)");
    EXPECT_TRUE(dialogs.shown[0].text.endsWith("/KVLEDDataV5/Log/PlayLog/")) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(filesIn(out.path()), QStringList{"day.xlsx"}) << "nothing but the workbook is left";

    const QJsonObject book = readWorkbook(target);
    EXPECT_EQ(book["sheets"].toVariant().toStringList(), QStringList{"Play_Log_Data"});
    EXPECT_EQ(book["merged"].toVariant().toStringList(), QStringList({"A1:E1", "A2:C2", "D2:E2"}));
    EXPECT_EQ(text(book, "A1"), "TALVEK PLAY LOG");
    EXPECT_EQ(text(book, "A2"), "Play Date: 2017/04/14");
    EXPECT_TRUE(QRegularExpression(R"(^Make Time: \d{4}/\d\d/\d\d \d\d:\d\d:\d\d$)").match(text(book, "D2")).hasMatch())
        << text(book, "D2").toStdString();
    // Rows 1 to 3 hold the title, the dates and the column heads, so the first play is in row 4
    // and the third in row 6.
    EXPECT_EQ(textsOfRow(book, 3, "ABCDE"), QStringList({"Name", "Duration", "Play Time", "Stop Time", "Play Result"}));
    EXPECT_EQ(textsOfRow(book, 4, "ABCDE"), QStringList({"Logo", "00:01:00", "08:00:00", "08:01:00", "success"}));
    EXPECT_EQ(textsOfRow(book, 5, "ABCDE"), QStringList({"Clip", "00:01:00", "09:30:00", "09:31:00", "failed"}));
    EXPECT_EQ(textsOfRow(book, 6, "ABCDE"), QStringList({"Clip", "01:00:00", "10:00:00", "10:01:00", "success"}));
    EXPECT_EQ(book["maxRow"].toInt(), 6);
    // "s" is openpyxl's type for a string cell: the durations and times must not be stored as
    // numbers or time values.
    for (const char* name : {"A4", "B6", "E5"})
        EXPECT_EQ(cell(book, name)["type"].toString(), "s") << name << " is text";
    // The stored width is 18 and a fraction, which the cast to int cuts off.
    for (const char* c : {"A", "B", "C", "D", "E"})
        EXPECT_EQ(int(book["widths"].toObject()[c].toDouble()), 18) << c; // stored with the cell padding added
    EXPECT_EQ(book["heights"].toObject()["1"].toDouble(), 40);
    EXPECT_EQ(book["heights"].toObject()["2"].toDouble(), 32);
    EXPECT_EQ(book["defaultHeight"].toDouble(), 25);

    const QJsonObject title = cell(book, "A1");
    EXPECT_TRUE(title["bold"].toBool());
    EXPECT_EQ(title["size"].toDouble(), 16);
    EXPECT_EQ(title["horizontal"].toString(), "center");
    const QJsonObject date = cell(book, "A2");
    EXPECT_TRUE(date["italic"].toBool());
    EXPECT_FALSE(date["bold"].toBool());
    EXPECT_EQ(date["size"].toDouble(), 12);
    EXPECT_EQ(date["horizontal"].toString(), "left");
    EXPECT_EQ(cell(book, "D2")["horizontal"].toString(), "right");
    const QJsonObject header = cell(book, "C3");
    EXPECT_TRUE(header["bold"].toBool());
    EXPECT_EQ(header["size"].toDouble(), 12);
    const QJsonObject data = cell(book, "A5");
    EXPECT_EQ(data["horizontal"].toString(), "left");
    for (const char* name : {"A1", "A2", "D2", "C3", "A5"}) {
        EXPECT_EQ(cell(book, name)["vertical"].toString(), "center") << name;
        EXPECT_TRUE(cell(book, name)["wrap"].toBool()) << name;
    }
}

TEST_F(LogExportTest, TheSecondExportReusesTheWorkerAndWritesTheStatistics)
{
    exportTo("pBtn_exportLog", out.filePath("day.xlsx"));
    const LogExportThread* worker = widget->exportWorker();

    viewStatistics(kDay, kDay);
    // Dates changed after "View": the sheet takes them, with the rows already counted.
    child<QDateEdit>("dateEdit_to")->setDate(kDay.addDays(6));
    QList<int> progress;
    // With the widget as context the lambda runs in the widget's thread, so the list is not
    // touched from the worker's thread.
    QObject::connect(worker, &LogExportThread::signalExcelReturnCmd, widget.get(),
                     [&progress](EXCEL_RETRUN_CMD cmd) { progress << cmd; });
    const QString target = out.filePath("statistics.xlsx");
    exportTo("pBtn_statisticExport", target);
    EXPECT_EQ(widget->exportWorker(), worker);
    // The worker's reports arrive queued, the last one maybe after the note it set.
    EXPECT_TRUE(waitUntil([&] { return progress.size() >= 4; })) << progress.size() << " reports";
    EXPECT_EQ(progress, QList<int>({0, 1, 2, 3}));

    const QJsonObject book = readWorkbook(target);
    EXPECT_EQ(book["sheets"].toVariant().toStringList(), QStringList{"Play_Statistic_Log"});
    EXPECT_EQ(book["merged"].toVariant().toStringList(), QStringList({"A1:D1", "A2:B2", "C2:D2"}));
    EXPECT_EQ(text(book, "A1"), "TALVEK LOG STATISTIC");
    EXPECT_EQ(text(book, "A2"), "Play Date: 2017/04/14--2017/04/20");
    EXPECT_TRUE(text(book, "C2").startsWith("Make Time: "));
    EXPECT_EQ(textsOfRow(book, 3, "ABCD"), QStringList({"Name", "Played Times", "Success Times", "Failed Times"}));
    // Clip has one play with result 0 and one with result 2, hence two played, one success and one
    // failure.
    EXPECT_EQ(textsOfRow(book, 4, "ABCD"), QStringList({"Clip", "2", "1", "1"}));
    EXPECT_EQ(textsOfRow(book, 5, "ABCD"), QStringList({"Logo", "1", "1", "0"}));
    EXPECT_EQ(cell(book, "B4")["type"].toString(), "s");
    for (const char* c : {"A", "B", "C", "D"})
        EXPECT_EQ(int(book["widths"].toObject()[c].toDouble()), 24) << c; // stored with the cell padding added
}

// With the program in Chinese, the workbooks say in Chinese what the viewer says in
// Chinese: no Latin letter is left but in the title and the materials' names.
TEST_F(LogExportTest, AnExportWithTheProgramInChineseHoldsNoEnglishWordOfTheViewers)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(PLAYER_ZH_QM)));
    // exportTo translates the notes it waits for at each call, so from here on it expects the
    // Chinese ones.
    QCoreApplication::installTranslator(&chinese);
    const QString day = out.filePath("day.xlsx");
    exportTo("pBtn_exportLog", day);
    viewStatistics(kDay, kDay);
    const QString statistics = out.filePath("statistics.xlsx");
    exportTo("pBtn_statisticExport", statistics);
    // Both workbooks are written by now, and the checks below read only the files.
    QCoreApplication::removeTranslator(&chinese);

    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QString& path : {day, statistics}) {
        const QJsonObject book = readWorkbook(path);
        // An empty book has no sheets and no cells, so the loops below would pass without checking
        // anything.
        ASSERT_FALSE(book.isEmpty()) << path.toStdString();
        for (const QString& sheet : book["sheets"].toVariant().toStringList())
            EXPECT_FALSE(sheet.contains(latin)) << sheet.toStdString();
        const QJsonObject cells = book["cells"].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QString name = it.key();
            // A1 is the title, and column A from row 4 down holds the materials' names. A2 and A3,
            // the date line and a column head, are still checked: "A3" gives 3, which is below 4.
            const bool ownText = name == "A1" || (name.startsWith('A') && name.mid(1).toInt() >= 4);
            if (!ownText)
                EXPECT_FALSE(it.value()["value"].toString().contains(latin))
                    << name.toStdString() << ": " << it.value()["value"].toString().toStdString();
        }
    }
    const QJsonObject book = readWorkbook(day);
    // Row 5 is the Clip with result 2 and row 4 the Logo, so both wordings of the result are
    // covered.
    EXPECT_EQ(textsOfRow(book, 5, "E"), QStringList{QString::fromUtf8("失败")});
    EXPECT_EQ(textsOfRow(book, 4, "E"), QStringList{QString::fromUtf8("成功")});
    EXPECT_TRUE(text(book, "A2").endsWith("2017/04/14")) << text(book, "A2").toStdString();
}

TEST_F(LogExportTest, ANameWithoutTheWorkbookSuffixIsSavedAsAWorkbook)
{
    exportTo("pBtn_exportLog", out.filePath("day"));
    EXPECT_EQ(note(), "Exporting log succeed!");
    EXPECT_EQ(filesIn(out.path()), QStringList{"day.xlsx"});
    EXPECT_EQ(readWorkbook(out.filePath("day.xlsx"))["sheets"].toVariant().toStringList(),
              QStringList{"Play_Log_Data"});

    // An ending other than the workbook's is kept as part of the name, and the suffix is added
    // behind it, not put in its place.
    exportTo("pBtn_exportLog", out.filePath("log.2024"));
    // The workbook of the first export is still in the folder, so both names are expected, in
    // QDir's order by name.
    EXPECT_EQ(filesIn(out.path()), QStringList({"day.xlsx", "log.2024.xlsx"}));
    EXPECT_EQ(dialogs.shown.last().kind, dialogs::RecordingDialogs::Kind::SaveFile) << "a new file asks nothing";
}

TEST_F(LogExportTest, NothingToExportOrNoFileChosenStartsNothing)
{
    // The day has plays, but a keyword that matches none leaves the view without rows, and that
    // counts as nothing to export.
    child<QRadioButton>("radioBtn_specificMedia")->click();
    child<QLineEdit>("edit_keyWord")->setText("Nothing");
    child<QPushButton>("pBtn_viewLog")->click();
    // Clicked directly, since exportTo would insist on a worker.
    child<QPushButton>("pBtn_exportLog")->click();
    // No "View" was pressed on this tab, so there are no counted rows either and the second
    // warning follows.
    showTab("tab_statisticLog");
    child<QPushButton>("pBtn_statisticExport")->click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.kind, Kind::Warning);
        EXPECT_EQ(shown.title, "hint");
        EXPECT_EQ(shown.text, "no log record to export!");
    }

    viewStatistics(kDay, kDay);
    child<QPushButton>("pBtn_statisticExport")->click(); // the save dialog is cancelled
    EXPECT_EQ(dialogs.shown.back().kind, Kind::SaveFile);
    // The worker is made only once there are rows and a file was chosen; neither the warnings nor
    // the cancelled dialog got that far.
    EXPECT_EQ(widget->exportWorker(), nullptr);
}

TEST_F(LogExportTest, ExportWhileAnExportRunsIsRefused)
{
    // A long day, so the first export is still running at the second press.
    std::vector<LOG_RECORD> plays;
    const int64_t start = localSeconds(kDay, {0, 0});
    // One play of 3 seconds every 4 seconds, under 50 names. The last starts 19996 seconds after
    // midnight, at 05:33:16, so all stay within the day.
    for (int i = 0; i < 5000; ++i)
        plays.push_back(play("Material " + std::to_string(i % 50), start + i * 4, start + i * 4 + 3));
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414000000.log"), plays));
    // The constructor selected the day before this file existed, so it is selected again.
    selectDay(kDay);

    const QString first = out.filePath("first.xlsx");
    dialogs.fileAnswers.enqueue(first);
    // An answer that must stay unused: if the second press did ask, it would get a name, and a
    // second dialog or a second file would give it away.
    dialogs.fileAnswers.enqueue(out.filePath("second.xlsx"));
    child<QPushButton>("pBtn_exportLog")->click();
    child<QPushButton>("pBtn_exportLog")->click();
    // exportTo would wait for the first export before the second press, so this test clicks and
    // waits by itself.
    ASSERT_TRUE(waitUntil([this] { return note() == "Exporting log succeed!"; }, kLongWaitMs));
    EXPECT_EQ(dialogs.shown.size(), 1) << "the second press asks for no file";
    EXPECT_EQ(filesIn(out.path()), QStringList{"first.xlsx"});
}

TEST_F(LogExportTest, AWorkbookThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    // A folder of that name stands where the workbook should go; the other target lies in a folder
    // that does not exist.
    QDir(out.path()).mkdir("taken.xlsx");
    const QString targets[] = {out.filePath("missing/day.xlsx"), out.filePath("taken.xlsx")};
    for (const QString& target : targets) {
        exportTo("pBtn_exportLog", target);
        EXPECT_EQ(note(), "Exporting log failed!") << target.toStdString();
        // taken.xlsx is a folder and not listed, so an empty list means that no partly written or
        // temporary file stayed behind.
        EXPECT_TRUE(filesIn(out.path()).isEmpty()) << filesIn(out.path()).join(' ').toStdString();
    }
}

// A link another user put at the chosen name in a sticky folder leads to the
// user's own file: the export fails and the file is as it was.
TEST_F(LogExportTest, AnExportDoesNotWriteThroughAnotherUsersLink)
{
    // Giving a link to another user takes root rights; without them the test is skipped and not
    // failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link of another user";
    constexpr uid_t kOtherUser = 65534;
    const QString shared = out.filePath("shared");
    const QString own = out.filePath("budget.xlsx");
    const QString planted = shared + "/day.xlsx";
    ASSERT_TRUE(QDir(out.path()).mkdir("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(shared), 01777), 0);
    writeBytes(own, "the user's own figures");
    ASSERT_TRUE(QFile::link(own, planted));
    // lchown changes the link itself. chown would follow it and give budget.xlsx to the other user
    // instead.
    ASSERT_EQ(::lchown(QFile::encodeName(planted), kOtherUser, kOtherUser), 0);

    exportTo("pBtn_exportLog", planted);
    EXPECT_EQ(note(), "Exporting log failed!");
    EXPECT_EQ(fileBytes(own), "the user's own figures");
    // The link must still be there: an export that replaced it with a workbook would leave the
    // user's file intact, yet would not have failed as expected.
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
}

} // namespace
