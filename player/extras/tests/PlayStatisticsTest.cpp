/*
 * Checks the totals that the statistics tab makes per media name over a range of days. count()
 * sets every control of the tab, presses its button and returns the table, so a call does not
 * depend on the one before. A row holds the name, its plays, its successes and its failures. The
 * range picks files by the dates in their names; the dates of the plays themselves matter only
 * while the time window is on.
 */
#include "PlayLogFixture.h"

namespace {

class PlayStatisticsTest : public PlayLogFixture {
protected:
    // Like a log time on kDay, but moved by whole days: -1 is the 13th, 2 the 16th.
    int64_t on(int dayOffset, int h, int m) const { return localSeconds(kDay.addDays(dayOffset), {h, m}); }

    // Counts over the range with the statistics tab's own filters.
    std::vector<QStringList> count(const QDate& first, const QDate& last, bool wholeDay = true,
                                   const QString& keyWord = QString())
    {
        // A null keyWord chooses all media, while an empty one chooses specific media with nothing
        // typed. The two must stay apart for the empty key word to be testable.
        showTab("tab_statisticLog");
        child<QDateEdit>("dateEdit_range")->setDate(first);
        child<QDateEdit>("dateEdit_to")->setDate(last);
        (keyWord.isNull() ? child<QRadioButton>("pBtn_statisticAllMedia")
                          : child<QRadioButton>("pBtn_statisticSpecMedia"))
            ->click();
        child<QLineEdit>("edit_statisticKeyWord")->setText(keyWord);
        child<QCheckBox>("checkBox_statisticWholeDay")->setChecked(wholeDay);
        // The window spans the whole day, so with wholeDay off only the dates can keep a play out.
        child<QTimeEdit>("timeEdit_statisticStart")->setTime({0, 0});
        child<QTimeEdit>("timeEdit_statisticEnd")->setTime({23, 59, 59});
        child<QPushButton>("pBtn_statisticView")->click();
        return rows(statisticTable());
    }
};

TEST_F(PlayStatisticsTest, CountsPlaysAndSuccessesPerNameInCodeUnitOrder)
{
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414080000.log"),
                             {play("clip", on(0, 8, 0), on(0, 8, 1)), play("Clip", on(0, 9, 0), on(0, 9, 1), 0),
                              play("Clip", on(0, 10, 0), on(0, 10, 1), 2), play("Other", on(0, 11, 0), on(0, 11, 1))}));
    // One Clip play has result 0 and the other 2, which gives one success and one failure.
    // Capitals come before small letters in code unit order, so "clip" follows "Other" and is
    // counted apart from "Clip".
    const std::vector<QStringList> expected{{"Clip", "2", "1", "1"}, {"Other", "1", "1", "0"}, {"clip", "1", "1", "0"}};
    EXPECT_EQ(count(kDay, kDay), expected);
    EXPECT_EQ(count(kDay, kDay, true, ""), expected) << "an empty key word filters nothing";
    EXPECT_EQ(count(kDay, kDay, true, "lip"), std::vector<QStringList>({{"Clip", "2", "1", "1"}, {"clip", "1", "1", "0"}}));
    // The result holds what the last count left, here the two names containing "lip".
    ASSERT_EQ(widget->statisticResult().size(), 2);
    EXPECT_EQ(widget->statisticResult()[0].failureCount, 1);
    EXPECT_TRUE(note().startsWith("Load File:")) << "counting writes no message";
}

TEST_F(PlayStatisticsTest, DatesAreTestedOnlyWithTheTimeWindowOn)
{
    // In a file of the 14th: a play wholly on the 13th and one over midnight into the 14th.
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414000000.log"),
                             {play("Before", on(-1, 23, 0), on(-1, 23, 30)), play("Over", on(-1, 23, 50), on(0, 0, 10))}));
    // With the window on, the range runs from 0:00:00 to 23:59:59 on the 14th. Before ended on the
    // 13th at 23:30 and drops out; Over ended on the 14th at 0:10 and stays.
    EXPECT_EQ(count(kDay, kDay, true), std::vector<QStringList>({{"Before", "1", "1", "0"}, {"Over", "1", "1", "0"}}));
    EXPECT_EQ(count(kDay, kDay, false), std::vector<QStringList>({{"Over", "1", "1", "0"}}));
}

TEST_F(PlayStatisticsTest, TheRangeDecidesWhichFilesAreRead)
{
    ASSERT_TRUE(writeLogFile(logFile("REC_20170414080000.log"), {play("A", on(0, 8, 0), on(0, 8, 1))}));
    ASSERT_TRUE(writeLogFile(logFile("REC_20170415080000.log"), {play("B", on(1, 8, 0), on(1, 8, 1))}));
    ASSERT_TRUE(writeLogFile(logFile("REC_20170416080000.log"), {play("C", on(2, 8, 0), on(2, 8, 1))}));
    // This name contains both dates, so the file belongs to the 14th and to the 15th.
    ASSERT_TRUE(writeLogFile(logFile("20170414-20170415.log"), {play("Both", on(0, 9, 0), on(0, 9, 1))}));

    EXPECT_EQ(count(kDay, kDay), std::vector<QStringList>({{"A", "1", "1", "0"}, {"Both", "1", "1", "0"}}))
        << "first day = last day reads that day alone";
    // Both holds a single play, yet it counts as two because its file is read once for each day.
    const std::vector<QStringList> twoDays{{"A", "1", "1", "0"}, {"B", "1", "1", "0"}, {"Both", "2", "2", "0"}};
    EXPECT_EQ(count(kDay, kDay.addDays(1)), twoDays) << "a file named for two days is read for each";
    EXPECT_EQ(count(kDay.addDays(1), kDay), twoDays) << "a reversed range reads the days between the dates";
    EXPECT_EQ(count(kDay.addDays(5), kDay.addDays(6)), std::vector<QStringList>()) << "days without files";
}

} // namespace
