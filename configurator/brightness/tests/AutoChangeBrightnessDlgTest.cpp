/*
 * Exercises the dialog that edits the map from environment light to screen brightness. Each test
 * opens it on a record, works the table, spin boxes and buttons by object name, and compares the
 * visible rows or the record written back by Ok. The dialog works on its own copy until Ok, which
 * sorts the rows and fills the unused places; Cancel leaves the record alone. Message boxes are
 * answered from a script, so a test queues its answers before the click that asks.
 */
#include "AutoChangeBrightnessDlg.h"

#include "MessageBoxScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <memory>

namespace {

using Points = QList<AutoBrightnessPoint>;
using Rows = QList<QPair<int, int>>;

// Steps of 60 in environment and 9 in brightness. The first row lies below the limits set for
// typed values (30 and 10) and is still shown and handed back unchanged.
const Rows kDefaultRows{{10, 5},   {70, 14},  {130, 23}, {190, 32}, {250, 41},
                        {310, 50}, {370, 59}, {430, 68}, {490, 77}, {550, 86}};

Points withFreePlaces(Points points)
{
    // Ok always hands back a full-length list, so expected lists are padded the same way. A list
    // already at the maximum is left as it is.
    while (points.size() < AutoChangeBrightnessDlg::kMaxPoints)
        points.append({AutoChangeBrightnessDlg::kFreeEnvironment, 0});
    return points;
}

Points pointsOf(const Rows& rows)
{
    Points points;
    for (const auto& row : rows)
        points.append({row.first, row.second});
    return points;
}

// The dialog opened on a record as the settings page opens it.
class AutoChangeBrightnessDlgTest : public ::testing::Test {
protected:
    void open(const sct_autoBrightness& shown)
    {
        // The dialog gets a pointer to this member rather than to the argument, so the tests can
        // read what Ok wrote. Opening again replaces both the record and the dialog.
        record = shown;
        dialog = std::make_unique<AutoChangeBrightnessDlg>();
        dialog->setAutoBrightness(&record);
        dialog->initConnect();
    }

    template <typename Widget>
    Widget* widget(const char* name) const
    {
        auto* found = dialog->findChild<Widget*>(QLatin1String(name));
        // Names the missing widget in the output, as the null pointer returned next says nothing
        // about which lookup failed.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableWidget* table() const { return widget<QTableWidget>("tableWidget"); }
    void click(const char* button) const { widget<QPushButton>(button)->click(); }

    Rows rows() const
    {
        Rows out;
        // Reads the rows in table order, unsorted, so tests can tell the order shown from the
        // order handed back.
        for (int row = 0; row < table()->rowCount(); ++row)
            out.append({table()->item(row, 0)->text().toInt(), table()->item(row, 1)->text().toInt()});
        return out;
    }

    // Typed into a cell after a double click on it, as the operator edits.
    QString edit(int row, int column, const QString& typed) const
    {
        // setText involves no mouse, so the double click is signalled by hand first. The text is
        // read back afterwards because the dialog may have raised or reverted it.
        emit table()->cellDoubleClicked(row, column);
        table()->item(row, column)->setText(typed);
        return table()->item(row, column)->text();
    }

    void add(int environment, int brightness) const
    {
        // A spin box clamps what it is given, so values below the minimum, 30 here and 10 for the
        // brightness, cannot be tried this way; edit() covers those.
        widget<QSpinBox>("SpinBox_env")->setValue(environment);
        widget<QSpinBox>("spinBox_screen")->setValue(brightness);
        click("pushButton_add");
    }

    // Declared before the dialog and so destroyed after it, which keeps the dialog's pointer valid
    // to the end.
    sct_autoBrightness record;
    std::unique_ptr<AutoChangeBrightnessDlg> dialog;
    MessageBoxScript boxes;
};

TEST_F(AutoChangeBrightnessDlgTest, ShowsTheListPageOnly)
{
    open({});
    EXPECT_EQ(dialog->size(), QSize(684, 585));
    EXPECT_EQ(dialog->windowTitle(), "Auto Brightness Setting");
    EXPECT_TRUE(widget<QTabWidget>("tabWidget")->tabBar()->isHidden());
    EXPECT_TRUE(widget<QComboBox>("comboBox_divisionVal")->isHidden());
    EXPECT_EQ(widget<QComboBox>("comboBox_divisionVal")->currentText(), "30");
    EXPECT_EQ(widget<QSpinBox>("SpinBox_env")->minimum(), 30);
    EXPECT_EQ(widget<QSpinBox>("spinBox_screen")->minimum(), 10) << "Add offers no brightness a cell refuses";
    EXPECT_EQ(table()->columnWidth(0), 245);
}

TEST_F(AutoChangeBrightnessDlgTest, EmptyMapShowsTheDefaultRowsAndOkHandsThemBackWithFreePlaces)
{
    open({1, 1, {}});
    EXPECT_EQ(rows(), kDefaultRows);
    EXPECT_TRUE(widget<QRadioButton>("radioButton_SendCard")->isChecked());

    click("pushButton_ok");

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(record.enable, 1);
    EXPECT_EQ(record.sensorLocation, 1);
    EXPECT_EQ(record.points, withFreePlaces(pointsOf(kDefaultRows)));
}

TEST_F(AutoChangeBrightnessDlgTest, RowsAreHandedBackInAscendingOrderAlsoWhenSwitchedOff)
{
    // Shown in the record's order, with the free place left out. Ok then sorts by environment, so
    // 300 moves from first to last, and the points are kept although the map is switched off.
    open({0, 0, {{300, 60}, {12, 40}, {120, 80}, {65000, 0}}});
    EXPECT_EQ(rows(), (Rows{{300, 60}, {30, 40}, {120, 80}})) << "12 is shown as 30; free places are not shown";
    EXPECT_FALSE(widget<QCheckBox>("checkBox_enable")->isChecked());
    EXPECT_FALSE(widget<QWidget>("widget")->isEnabled());
    EXPECT_FALSE(widget<QCustomPlot>("mapPlot")->isEnabled());
    EXPECT_TRUE(widget<QRadioButton>("radioButton_MulFuncCard")->isChecked());

    click("pushButton_ok");

    EXPECT_EQ(record.enable, 0);
    EXPECT_EQ(record.sensorLocation, 0);
    EXPECT_EQ(record.points, withFreePlaces({{30, 40}, {120, 80}, {300, 60}}));
}

TEST_F(AutoChangeBrightnessDlgTest, EnableSwitchGreysTheMapOutAndBackIn)
{
    open({1, 0, {}});
    widget<QCheckBox>("checkBox_enable")->click();
    EXPECT_FALSE(widget<QWidget>("widget")->isEnabled());
    EXPECT_FALSE(widget<QCustomPlot>("mapPlot")->isEnabled());
    widget<QCheckBox>("checkBox_enable")->click();
    EXPECT_TRUE(widget<QWidget>("widget")->isEnabled());
}

TEST_F(AutoChangeBrightnessDlgTest, AddKeepsPointsOneGraduationApart)
{
    open({1, 0, {{30, 50}}});

    // The graduation is 30: 40 is only 10 away from the existing 30 and is refused, while 60 is
    // exactly 30 away and is accepted.
    add(40, 70);
    EXPECT_EQ(rows(), (Rows{{30, 50}}));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown.first().title, "WARAING");
    EXPECT_EQ(boxes.shown.first().text, "Environment luminous intensity error,please modify!");
    EXPECT_EQ(boxes.shown.first().buttons, QStringList{"OK"});

    add(60, 70);
    EXPECT_EQ(rows(), (Rows{{30, 50}, {60, 70}}));
    // After a successful add the box moves on by one graduation, 60 + 30 = 90, which is what lets
    // the next click succeed without typing.
    EXPECT_EQ(widget<QSpinBox>("SpinBox_env")->value(), 90);
    click("pushButton_add");
    EXPECT_EQ(rows(), (Rows{{30, 50}, {60, 70}, {90, 70}})) << "repeated clicks add ascending points";
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(AutoChangeBrightnessDlgTest, SeventeenthRowIsRefused)
{
    Points sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.append({100 + 100 * i, 50});
    open({1, 0, sixteen});

    // 5000 is far from the highest point, 1600, so only the row limit can be the reason for
    // refusing it.
    add(5000, 50);

    EXPECT_EQ(table()->rowCount(), 16);
    EXPECT_EQ(boxes.texts(), QStringList{"You can only add up to 16 records!"});
}

TEST_F(AutoChangeBrightnessDlgTest, MapWithAFreeFirstPlaceAddsToTheDefaultRowsUpToSixteen)
{
    // A free first place makes the dialog start from the ten default rows, as with an empty map.
    // Of the 19 points that follow, 1000 to 2800, only six still fit, so the last one kept is
    // 1500.
    Points twenty{{65000, 0}};
    for (int i = 0; i < 19; ++i)
        twenty.append({1000 + 100 * i, 20});
    open({1, 0, twenty});
    EXPECT_EQ(table()->rowCount(), 16);
    EXPECT_EQ(rows().mid(0, 10), kDefaultRows);
    EXPECT_EQ(rows().at(10), qMakePair(1000, 20));

    click("pushButton_ok");

    ASSERT_EQ(record.points.size(), 16);
    EXPECT_EQ(record.points.last(), (AutoBrightnessPoint{1500, 20}));
}

TEST_F(AutoChangeBrightnessDlgTest, CellCheckRaisesTheLowestAndRevertsWhatItRefuses)
{
    const struct {
        int row;
        int column;
        const char* typed;
        const char* kept;
    } cases[] = {
        {0, 0, "5", "30"},      // the lowest below the limit is raised
        {0, 0, "-5", "10"},     // negative: back to the value before
        {0, 0, "70000", "10"},  // above the card's range
        {1, 0, "120", "70"},    // too close to 130
        {1, 0, "130", "70"},    // equal to another
        {1, 0, "abc", "70"},    // no number counts as 0, too close to 10
        {1, 0, "100", "100"},   // one graduation from both neighbours
        {2, 1, "5", "23"},      // brightness below 10
        {2, 1, "101", "23"},    // and above 100
        {2, 1, "100", "100"},
    };
    // Every case starts from a newly opened default map, so an accepted edit does not shift the
    // neighbours of the next one. Typed 5 becomes 30, still 40 below 70; typed 100 is exactly 30
    // below 130 and stays.
    for (const auto& c : cases) {
        open({1, 0, {}});
        EXPECT_EQ(edit(c.row, c.column, QLatin1String(c.typed)), QLatin1String(c.kept)) << c.typed;
    }
    EXPECT_TRUE(boxes.shown.isEmpty()) << "cells are reverted silently";

    // The lowest raised to 30 lies too close to the next value: back to its old value.
    open({1, 0, {{40, 50}, {55, 60}}});
    // 30 is only 25 below 55, so the raised value is refused as well. The opened pair is itself
    // just 15 apart, which shows that a record's spacing is not enforced on opening.
    EXPECT_EQ(edit(0, 0, "5"), "40");
}

TEST_F(AutoChangeBrightnessDlgTest, CancelLeavesTheRecordAsItWas)
{
    const Points before{{100, 50}, {200, 60}};
    open({1, 1, before});
    // Changes the points, the switch and the sensor choice, so that each of the record's three
    // parts would show a premature write.
    add(400, 70);
    widget<QCheckBox>("checkBox_enable")->click();
    widget<QRadioButton>("radioButton_MulFuncCard")->click();

    click("pushButton_cancel");

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(record.enable, 1);
    EXPECT_EQ(record.sensorLocation, 1);
    EXPECT_EQ(record.points, before);
}

TEST_F(AutoChangeBrightnessDlgTest, DeletingAsksFirst)
{
    open({1, 0, {}});
    click("pushButton_clear");
    EXPECT_TRUE(boxes.shown.isEmpty()) << "nothing selected, nothing asked";

    table()->selectRow(2);
    boxes.answers.enqueue("No");
    click("pushButton_clear");
    EXPECT_EQ(rows(), kDefaultRows);
    // Answering "No" also drops the selection, which is why the row is selected again below before
    // the second try.
    EXPECT_TRUE(table()->selectedRanges().isEmpty());

    table()->selectRow(2);
    boxes.answers.enqueue("Yes");
    click("pushButton_clear");
    EXPECT_EQ(table()->rowCount(), 9);
    EXPECT_EQ(rows().at(2), qMakePair(190, 32));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown.last().text, "Do you want to delete line 3?");
    EXPECT_EQ(boxes.shown.last().buttons, (QStringList{"Yes", "No"}));

    boxes.answers.enqueue("No");
    click("pushButton_clearAll");
    EXPECT_EQ(table()->rowCount(), 9);
    boxes.answers.enqueue("Yes");
    click("pushButton_clearAll");
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_EQ(boxes.shown.last().text, "Do you want to delete all the itmes?");
    // The table is already empty, so the count stays at four: two questions for single rows and
    // two for the whole table.
    click("pushButton_clearAll");
    EXPECT_EQ(boxes.shown.size(), 4) << "an empty table asks nothing";
}

} // namespace
