/*
 * Checks a table editor for brightness by time of day. The rows on screen and the stored curve are
 * separate states: the row buttons change only the table, OK turns the rows into the curve, and
 * setBrightCurve replaces both. The tests press buttons by object name and then compare the two
 * sides. Modal runs are answered by a callback registered before exec().
 */
#include "ModalAnswer.h"
#include "BrightCurveDialog.h"
#include "TimedCommandTestCase.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class BrightCurveDialogTest : public TimedCommandTestCase {
protected:
    QTableWidget* table() { return child<QTableWidget>(&dialog, "tableWidget"); }
    QPushButton* button(const char* name) { return child<QPushButton>(&dialog, name); }
    // Reads the first column from top to bottom; every row must have an item there, since it is
    // dereferenced unchecked.
    QStringList numbers()
    {
        QStringList shown;
        for (int row = 0; row < table()->rowCount(); ++row)
            shown << table()->item(row, 0)->text();
        return shown;
    }

    BrightCurveDialog dialog;
};

const QTime t6(6, 0, 0);
const QTime t12(12, 0, 0);
const QTime t18(18, 0, 0);
const QTime t22(22, 0, 0);

TEST_F(BrightCurveDialogTest, StartsWithTheDefaultCurveAndAddsRowsAnHourApart)
{
    const CurveRows defaults{{t6, 60}, {t12, 80}, {t18, 60}, {t22, 40}};
    EXPECT_EQ(curveRows(table()), defaults);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(table()->rowHeight(0), 25);

    button("pBtn_add")->click();
    ASSERT_EQ(table()->rowCount(), 5);
    // The new time comes from the row's position and not from the 22:00 row above it: 06:00 plus
    // one hour for each earlier row, so the fifth row gets 06:00 + 4 h = 10:00.
    EXPECT_EQ(curveRows(table()).back(), std::make_pair(QTime(10, 0, 0), 80));
    EXPECT_EQ(table()->item(4, 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.brightCurve(), BrightCurveDialog::defaultCurve()) << "adding is not accepting";

    // Eighteen rows stand before the nineteenth, so its time is 06:00 + 18 h = 24:00, which is
    // 00:00.
    while (table()->rowCount() < 19)
        button("pBtn_add")->click();
    EXPECT_EQ(curveRows(table()).back().first, QTime(0, 0, 0)) << "the nineteenth row wraps past midnight";
}

TEST_F(BrightCurveDialogTest, OkStoresOnePointPerTimeInAscendingOrder)
{
    struct Case {
        const char* name;
        CurveRows rows;
        BrightCurveDialog::Curve expected;
    };
    // The curve holds one value per time, so the row further down replaces an earlier one: 06:00
    // with 30 and later 90 gives 90. Brightness ends up between 20 and 100, so 5 becomes 20 and
    // 150 becomes 100. An empty table is a valid curve without points.
    const Case cases[] = {
        {"equal_times_keep_the_lower_row", {{t6, 30}, {t12, 50}, {t6, 90}}, {{t6, 90}, {t12, 50}}},
        {"rows_out_of_order", {{t22, 40}, {t6, 60}, {t18, 70}}, {{t6, 60}, {t18, 70}, {t22, 40}}},
        {"brightness_kept_within_range", {{t6, 5}, {t12, 150}}, {{t6, 20}, {t12, 100}}},
        {"no_rows", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is shared by all cases, so the rows of the previous one, or the default rows
        // at first, must go before new ones are added.
        button("pBtn_clear")->click();
        for (size_t row = 0; row < c.rows.size(); ++row) {
            // Each added row arrives with its own default time and brightness, which setCurveRow
            // then overwrites.
            button("pBtn_add")->click();
            setCurveRow(table(), static_cast<int>(row), c.rows[row].first, c.rows[row].second);
        }
        button("pBtn_ok")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.brightCurve(), c.expected);
    }
}

TEST_F(BrightCurveDialogTest, DeleteRenumbersAndClearDisablesTheRowButtons)
{
    // Row 1 is the 12:00 point; removing it must close the gap in the numbers, so 1, 3, 4 is wrong
    // and 1, 2, 3 right.
    table()->selectRow(1);
    EXPECT_TRUE(button("pBtn_delete")->isEnabled());
    button("pBtn_delete")->click();
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(curveRows(table()), (CurveRows{{t6, 60}, {t18, 60}, {t22, 40}}));

    button("pBtn_clear")->click();
    EXPECT_EQ(table()->rowCount(), 0);
    // Without rows there is nothing to delete or clear, but OK stays usable so that an empty curve
    // can be stored.
    EXPECT_FALSE(button("pBtn_delete")->isEnabled());
    EXPECT_FALSE(button("pBtn_clear")->isEnabled());
    EXPECT_TRUE(button("pBtn_add")->isEnabled());
    EXPECT_TRUE(button("pBtn_ok")->isEnabled());
    EXPECT_EQ(dialog.brightCurve(), BrightCurveDialog::defaultCurve()) << "only OK stores the rows";
}

// Shown, the dialog gives its table the focus, which makes the first row current
// without selecting it: a Delete enabled then would remove a row nobody chose.
TEST_F(BrightCurveDialogTest, DeleteWaitsForAChosenRowAfterOpeningAndLoading)
{
    dialog.show();
    // A widget gets the keyboard focus only in the active window, and the pending events must run
    // before the table reacts to it.
    QApplication::setActiveWindow(&dialog);
    table()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(table()->selectedItems().isEmpty());
    EXPECT_FALSE(button("pBtn_delete")->isEnabled());
    EXPECT_TRUE(button("pBtn_clear")->isEnabled());

    // Enables Delete first, so the check below shows that loading turns it off again.
    table()->selectRow(2);
    dialog.setBrightCurve({{t6, 60}, {t12, 80}});
    EXPECT_FALSE(button("pBtn_delete")->isEnabled()) << "a load chooses no row";
    dialog.hide();
}

TEST_F(BrightCurveDialogTest, CancelKeepsTheCurveButShowsTheChangedRowsAgain)
{
    // Registered before exec(), which blocks until the dialog closes; the callback runs while it
    // is open.
    answerNextModal<BrightCurveDialog>([this](BrightCurveDialog*) {
        setCurveRow(table(), 0, QTime(7, 30, 0), 95);
        button("pBtn_cancel")->click();
    });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(dialog.brightCurve(), BrightCurveDialog::defaultCurve());

    CurveRows shownAgain;
    // Reads the rows before pressing OK, to show that the cancelled edit was still in the table
    // when the dialog reopened. OK then stores that same edit.
    answerNextModal<BrightCurveDialog>([this, &shownAgain](BrightCurveDialog*) {
        shownAgain = curveRows(table());
        button("pBtn_ok")->click();
    });
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(shownAgain.front(), std::make_pair(QTime(7, 30, 0), 95));
    EXPECT_EQ(dialog.brightCurve().value(QTime(7, 30, 0)), 95);
}

TEST_F(BrightCurveDialogTest, LoadedCurveReplacesRowsAndConvertsToSeconds)
{
    // Keys are seconds since midnight: 06:00 is 6 * 3600 = 21600.
    EXPECT_EQ(dialog.brightCurveSeconds(), (QMap<int, int>{{21600, 60}, {43200, 80}, {64800, 60}, {79200, 40}}));

    // Loading stores the curve without OK, and seconds are kept: 8 * 3600 + 5 = 28805.
    dialog.setBrightCurve({{QTime(8, 0, 5), 70}});
    EXPECT_EQ(curveRows(table()), (CurveRows{{QTime(8, 0, 5), 70}}));
    EXPECT_EQ(numbers(), QStringList{"1"});
    EXPECT_EQ(dialog.brightCurveSeconds(), (QMap<int, int>{{28805, 70}}));
}

} // namespace
