#include "ModalAnswer.h"
#include "CommandEditDialog.h"
#include "LocalTaskTime.h"
#include "RecordingDialogs.h"
#include "TemporaryHome.h"
#include "TimedCommandTestCase.h"
#include "records/timingtask_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <qcustomplot.h>

#include <gtest/gtest.h>

namespace {

using dialogs::RecordingDialogs;

// A record as the list hands it over: every weekday flagged, armed.
timingtask_data commandRecord(int kind, const QDate& start, const QDate& end, const QTime& time)
{
    timingtask_data record;
    record.current_status = true;
    // endMode is what the dialog picks its combo entry from: 9 selects entry 3 and 42 selects
    // none. Entry 2 is stored as 8.
    record.extend_data.endMode = kind;
    record.starttime = localTaskSeconds(start, time);
    // The end date gets the same time of day as the start, which is also how OK stores a command.
    record.endtime = localTaskSeconds(end, time);
    record.weekdayflag.fill(true);
    return record;
}

// Fixture holding one dialog and what it depends on. Members are built in declaration order and
// destroyed in reverse, so home and dialogs exist before the dialog and outlive it. The
// constructor body runs once they all exist, which lets it pass dialogs on.
class CommandEditDialogTest : public TimedCommandTestCase {
protected:
    CommandEditDialogTest() { dialog.setDialogs(dialogs); }

    template <typename T>
    T* find(const char* name)
    {
        return child<T>(&dialog, name);
    }
    void chooseKind(int index)
    {
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is emitted by hand to reach a handler connected to it.
        find<QComboBox>("comboBox_cmd")->setCurrentIndex(index);
        emit find<QComboBox>("comboBox_cmd")->activated(index);
    }
    void clickOk() { find<QPushButton>("pBtn_ok")->click(); }
    QCPGraph* graph() { return find<QCustomPlot>("widget_tempPlot")->graph(0); }
    // The argument is a sample index. It equals the second of the day only while the graph holds
    // one sample per second, so check the size first; an emptied graph has no sample to read.
    double plotted(int second) { return graph()->data()->at(second)->value; }
    // Makes a file whose full path is units UTF-16 units long.
    QString fileWithPathLength(int units)
    {
        // The slash counts towards the length. With a base of 20 units, asking for 259 pads the
        // name with 239 letters. units must exceed the base length, or no file name is left.
        const QString base = folder.path() + QLatin1Char('/');
        const QString path = base + QString(units - base.size(), QLatin1Char('p'));
        QFile file(path);
        // Opening for writing creates the empty file on disk; the QFile closes it when the
        // function returns.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        return path;
    }

    TemporaryHome home;
    QTemporaryDir folder;
    RecordingDialogs dialogs;
    CommandEditDialog dialog;
    // Read once per test, so that the dates in a test are all offsets from the same day.
    const QDate today = QDate::currentDate();
};

TEST_F(CommandEditDialogTest, EachKindShowsItsOwnWidgets)
{
    struct Case {
        int index;
        bool time;
        bool file;
        bool curve;
    };
    // The curve entry comes first so that the following cases also prove its plot and button are
    // hidden again. Entry 2 then shows the file row, which entry 0 has to take away.
    const Case cases[] = {{3, false, false, true}, {2, true, true, false}, {0, true, false, false},
                          {1, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        chooseKind(c.index);
        // The dialog is never shown here, so isVisible would be false for all its children.
        // isHidden tells whether the widget itself was hidden explicitly.
        EXPECT_EQ(!find<QWidget>("label_startTime")->isHidden(), c.time);
        EXPECT_EQ(!find<QWidget>("pEdit_statrTime")->isHidden(), c.time);
        for (const char* name : {"label_file", "lineEdit_execFile", "pBtn_selectFile"})
            EXPECT_EQ(!find<QWidget>(name)->isHidden(), c.file) << name;
        EXPECT_EQ(!find<QWidget>("pBtn_editBright")->isHidden(), c.curve);
        EXPECT_EQ(!find<QWidget>("widget_tempPlot")->isHidden(), c.curve);
    }

    // No combo entry stands for 42. The combo falls to -1, and the dialog shows the time field and
    // keeps the plot hidden.
    timingtask_data unknown = commandRecord(42, today, today, QTime(8, 0, 0));
    dialog.setTaskData(&unknown);
    EXPECT_EQ(find<QComboBox>("comboBox_cmd")->currentIndex(), -1);
    EXPECT_FALSE(find<QWidget>("pEdit_statrTime")->isHidden());
    EXPECT_TRUE(find<QWidget>("widget_tempPlot")->isHidden());
}

// The record has neither limit set, so the date and weekday fields are disabled. They still show
// the record's values, and OK still stores them.
TEST_F(CommandEditDialogTest, OkStoresShownDatesTimeAndWeekdaysWhateverTheLimits)
{
    const QDate start = today.addDays(3);
    const QDate end = today.addDays(9);
    timingtask_data record = commandRecord(7, start, end, QTime(21, 15, 30));
    record.weekdayflag = {false, true, false, true, false, false, true}; // Monday, Wednesday, Saturday
    dialog.setTaskData(&record);
    EXPECT_TRUE(find<QRadioButton>("radioBtn_everyDate")->isChecked());
    EXPECT_FALSE(find<QDateEdit>("dateEdit_start")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("checkBox_Monday")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("checkBox_Monday")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("checkBox_Tuesday")->isChecked());

    // setChecked works on a disabled box too, so this changes a weekday that a user could not
    // click at this point.
    find<QCheckBox>("checkBox_Sunday")->setChecked(true);
    clickOk();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(record.extend_data.endMode, 7);
    EXPECT_FALSE(record.datelimited);
    EXPECT_FALSE(record.weeklylimited);
    EXPECT_EQ(record.starttime, localTaskSeconds(start, QTime(21, 15, 30)));
    EXPECT_EQ(record.endtime, localTaskSeconds(end, QTime(21, 15, 30)));
    // Index 0 is Sunday: checking that box turns the first flag on and leaves Monday, Wednesday
    // and Saturday at 1, 3 and 6.
    EXPECT_EQ(record.weekdayflag, (std::array<bool, 7>{true, true, false, true, false, false, true}))
        << "the record keeps Sunday first";
}

// 08:00 local must be stored as 07:00 UTC in January and 06:00 UTC in July, so the test depends on
// a zone one hour ahead of UTC with one more hour in summer.
TEST_F(CommandEditDialogTest, TimesAreLocalOnBothSidesOfSummerTime)
{
    // Next year keeps both dates after today; the dialog moves earlier dates up to the current
    // day.
    const int year = today.year() + 1;
    struct Case {
        QDate date;
        int utcHour;
    };
    for (const Case& c : {Case{QDate(year, 1, 10), 7}, Case{QDate(year, 7, 1), 6}}) {
        timingtask_data record = commandRecord(6, today, today, QTime(8, 0, 0));
        record.datelimited = true;
        dialog.setTaskData(&record);
        // The start goes first because an end earlier than the start is moved back to the start.
        find<QDateEdit>("dateEdit_start")->setDate(c.date);
        find<QDateEdit>("dateEdit_end")->setDate(c.date);
        find<QTimeEdit>("pEdit_statrTime")->setTime(QTime(8, 0, 0));
        clickOk();
        // The expected value is built from UTC directly, without localTaskSeconds, so a mistake in
        // that helper cannot cancel itself out.
        EXPECT_EQ(record.starttime, QDateTime(c.date, QTime(c.utcHour, 0, 0), Qt::UTC).toSecsSinceEpoch());
        EXPECT_TRUE(record.datelimited);
    }
}

TEST_F(CommandEditDialogTest, DatesFollowEachOtherAndNeverStartBeforeTheEditorsDay)
{
    auto* start = find<QDateEdit>("dateEdit_start");
    auto* end = find<QDateEdit>("dateEdit_end");
    // Moving the start past the end drags the end along to day 10. Day 4 is then refused as an end
    // and becomes 10 again. With the end at 12, a start at 11 leaves it alone.
    start->setDate(today.addDays(10));
    EXPECT_EQ(end->date(), today.addDays(10));
    end->setDate(today.addDays(4));
    EXPECT_EQ(end->date(), today.addDays(10));
    end->setDate(today.addDays(12));
    start->setDate(today.addDays(11));
    EXPECT_EQ(end->date(), today.addDays(12));

    // Both dates of this record have passed, so both load as today and the range shrinks to one
    // day.
    timingtask_data past = commandRecord(6, today.addDays(-30), today.addDays(-20), QTime(9, 0, 0));
    dialog.setTaskData(&past);
    EXPECT_EQ(dialog.startDate(), today);
    EXPECT_EQ(dialog.endDate(), today);
}

TEST_F(CommandEditDialogTest, PlayProgramNeedsAFileThatFitsTheRecord)
{
    timingtask_data record = commandRecord(6, today, today, QTime(8, 0, 0));
    dialog.setTaskData(&record);
    chooseKind(2);
    clickOk();
    ASSERT_EQ(dialogs.shown.size(), 1) << "an empty field names no file";
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("error"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("The program file is invalid, please check it again."));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(record.extend_data.endMode, 6) << "nothing is written";

    struct Case {
        int units;
        bool accepted;
    };
    // The limit is 259 UTF-16 units. The refused length runs first, so proFilePath is still empty
    // when the test checks that nothing was stored.
    for (const Case& c : {Case{260, false}, Case{259, true}}) {
        SCOPED_TRACE(c.units);
        dialogs.shown.clear();
        // Resets the outcome, so that Accepted can only come from this round's OK.
        dialog.setResult(QDialog::Rejected);
        const QString path = fileWithPathLength(c.units);
        dialogs.fileAnswers.enqueue(path);
        find<QPushButton>("pBtn_selectFile")->click();
        clickOk();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(record.extend_data.proFilePath, c.accepted ? path : QString());
        // An accepted file leaves the chooser as the last dialog shown; a refused one is followed
        // by a warning.
        EXPECT_EQ(dialogs.shown.last().kind,
                  c.accepted ? RecordingDialogs::Kind::OpenFile : RecordingDialogs::Kind::Warning);
    }
    EXPECT_EQ(record.extend_data.endMode, 8);
}

TEST_F(CommandEditDialogTest, FileChooserStartsInDocumentsThenInTheLastFolder)
{
    // Twelve units beyond the folder are the slash and eleven letters.
    const QString chosen = fileWithPathLength(folder.path().size() + 12);
    dialogs.fileAnswers.enqueue(chosen);
    find<QPushButton>("pBtn_selectFile")->click();
    // No answer is queued for this second click, so the chooser returns no file. It must still
    // have opened in the folder of the first choice.
    find<QPushButton>("pBtn_selectFile")->click(); // cancelled
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Select Project"));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Project File(*.kvpro)"));
    EXPECT_EQ(dialogs.shown[0].text, QDir::toNativeSeparators(home.path(QStringLiteral("Documents/"))));
    EXPECT_TRUE(QDir(home.path(QStringLiteral("Documents"))).exists());
    EXPECT_EQ(dialogs.shown[1].text, folder.path());
    EXPECT_EQ(find<QLineEdit>("lineEdit_execFile")->text(), chosen) << "a cancelled choice keeps the file";
}

TEST_F(CommandEditDialogTest, LoadingAPlayProgramShowsItsFileOthersKeepTheField)
{
    timingtask_data program = commandRecord(8, today, today, QTime(8, 0, 0));
    program.extend_data.proFilePath = QStringLiteral("/srv/shows/morning.kvpro");
    dialog.setTaskData(&program);
    EXPECT_EQ(find<QLineEdit>("lineEdit_execFile")->text(), program.extend_data.proFilePath);

    // This record has no path of its own, yet the field keeps the previous program's path, because
    // only a program record fills it.
    timingtask_data power = commandRecord(6, today, today, QTime(8, 0, 0));
    dialog.setTaskData(&power);
    EXPECT_EQ(find<QLineEdit>("lineEdit_execFile")->text(), program.extend_data.proFilePath);
}

TEST_F(CommandEditDialogTest, PlotHoldsEachPointsLevelUntilTheNext)
{
    ASSERT_EQ(graph()->data()->size(), 86400);
    EXPECT_EQ(graph()->name(), QStringLiteral("bright_plot"));
    EXPECT_EQ(graph()->lineStyle(), QCPGraph::lsStepLeft);
    // The pairs sit on both sides of a step or at the ends of the day: 21599 is 05:59:59 and still
    // 40, while 21600 is 06:00:00 and already 60.
    const std::pair<int, double> defaults[] = {{0, 40},     {21599, 40}, {21600, 60}, {43200, 80},
                                               {64800, 60}, {79200, 40}, {86399, 40}};
    for (const auto& [second, value] : defaults)
        EXPECT_EQ(plotted(second), value) << second;

    const QDate day = today.addDays(1);
    auto member = [&](const QTime& time, int brightness) {
        timingtask_data record = commandRecord(9, day, day, time);
        record.extend_data.brightValue = brightness;
        return record;
    };
    // One point at 08:00 sets the level for the whole day, including the hours before it, so
    // second 0 reads 70 as well.
    timingtask_data single = member(QTime(8, 0, 0), 70);
    dialog.setTaskGroup({&single});
    EXPECT_EQ(plotted(0), 70);
    EXPECT_EQ(plotted(43200), 70);
    EXPECT_EQ(plotted(86399), 70);
    EXPECT_EQ(dialog.brightCurve(), (BrightCurveDialog::Curve{{QTime(8, 0, 0), 70}}));
    EXPECT_EQ(find<QComboBox>("comboBox_cmd")->currentIndex(), 3);
}

TEST_F(CommandEditDialogTest, CancelledCurveLeavesThePlotAnEmptyCurveEmptiesIt)
{
    chooseKind(3);
    // The answer must be set up before the click, because the modal dialog holds up the test until
    // it is closed. Clearing and then rejecting must leave the default plot, 80 at noon.
    answerNextModal<BrightCurveDialog>([](BrightCurveDialog* curve) {
        curve->findChild<QPushButton*>(QStringLiteral("pBtn_clear"))->click();
        curve->reject();
    });
    find<QPushButton>("pBtn_editBright")->click();
    EXPECT_EQ(graph()->data()->size(), 86400);
    EXPECT_EQ(plotted(43200), 80);

    // OK without any edit returns an empty curve, and accepting it removes all samples instead of
    // bringing the defaults back.
    answerNextModal<BrightCurveDialog>([](BrightCurveDialog* curve) {
        curve->findChild<QPushButton*>(QStringLiteral("pBtn_ok"))->click();
    });
    find<QPushButton>("pBtn_editBright")->click();
    EXPECT_TRUE(dialog.brightCurve().isEmpty());
    EXPECT_EQ(graph()->data()->size(), 0);
}

// Renders the editor on Set Brightness and follows the red line across the plot:
// it must sit at each level of the default curve.
TEST_F(CommandEditDialogTest, ScreenshotShowsTheSteppedDefaultCurve)
{
    chooseKind(3);
    dialog.show();
    auto* plot = find<QCustomPlot>("widget_tempPlot");
    plot->replot(); // lays the axes out at the shown size
    const QImage shot = dialog.grab().toImage();
    // The name is relative, so the picture lands in the working directory.
    shot.save(QStringLiteral("command-edit-brightness.png"));
    const QPoint origin = plot->mapTo(&dialog, QPoint(0, 0));
    // The times lie between the steps at 06:00, 12:00, 18:00 and 22:00, so each column crosses a
    // flat stretch of the line and no vertical edge.
    const std::pair<int, int> levels[] = {{3 * 3600, 40}, {9 * 3600, 60}, {15 * 3600, 80}, {20 * 3600, 60},
                                          {23 * 3600, 40}};
    for (const auto& [second, level] : levels) {
        SCOPED_TRACE(second);
        // coordToPixel counts from the plot's corner and the picture from the dialog's, hence the
        // added origin.
        const int x = origin.x() + static_cast<int>(plot->xAxis->coordToPixel(second));
        const int expectedY = origin.y() + static_cast<int>(plot->yAxis->coordToPixel(level));
        int redY = -1; // the red line is drawn smoothed: its top pixel is pink
        for (int y = origin.y(); y < origin.y() + plot->height() && redY < 0; ++y) {
            const QColor pixel = shot.pixelColor(x, y);
            // Grey and white fail because their channels are equal. A pink of 255, 180, 180 passes
            // with a difference of 75. redY stays -1 if nothing in the column matches.
            if (pixel.red() > 200 && pixel.red() - pixel.green() > 60 && pixel.red() - pixel.blue() > 60)
                redY = y;
        }
        EXPECT_NEAR(redY, expectedY, 2);
    }
    dialog.hide();
}

} // namespace
