/*
 * Checks a dialog that edits one UnitBoxPara in place. Binding a record with setAdvanceValue first
 * corrects its clock, strobe and break values, and later control changes go straight into that
 * same record. The tests build a record with valid surroundings, bind it, move controls, and then
 * compare three views that must agree: the record, the labels and sliders, and the plotted graphs.
 * Because the dialog writes to the caller's record, that record has to stay alive while the
 * controls are in use.
 */
#include "AdvancedSetup.h"

#include "ComboItems.h"
#include "ModalAnswer.h"
#include "MyComboBox.h"
#include "UnitBoxPara.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <qcustomplot.h>

#include <gtest/gtest.h>

namespace {

// Where a square-wave graph is high, and where its samples end.
struct Wave {
    // The plots start at 0, so -1 can't be a real key and means that no such sample was found.
    double firstHigh = -1;
    double lastHigh = -1;
    double lastKey = -1;
};

// Walks the samples in key order, keeping the first high key and overwriting the last one. With a
// cycle of 22 and a window of 10 to 12 it gives about 10, 12 and 22. A gap inside the window would
// go unnoticed, as only the outer edges are kept.
Wave waveOf(QCPGraph* graph)
{
    Wave wave;
    for (auto sample = graph->data()->constBegin(); sample != graph->data()->constEnd(); ++sample) {
        if (sample->value == 1) {
            if (wave.firstHigh < 0)
                wave.firstHigh = sample->key;
            wave.lastHigh = sample->key;
        }
        wave.lastKey = sample->key;
    }
    return wave;
}

// Varies only the clock. The latch values are already valid, so binding leaves them alone, and
// fields not set here are zero through the empty braces.
UnitBoxPara clockRecord(int code, int start, int end)
{
    UnitBoxPara record{};
    record.clkFrequency = uint8_t(code);
    record.clk_high_start = uint16_t(start);
    record.clk_high_end = uint16_t(end);
    record.str_interval = 20;
    record.str_high_start = 8;
    record.str_high_end = 12;
    record.screen_line_change_time = 10;
    record.screen_output_mode = 1;
    return record;
}

// Varies only the latch. Clock code 3 with window 2 to 4 is valid, so a correction seen in a test
// comes from the strobe or break values. The 8-bit casts keep test values such as 250 and 201
// intact.
UnitBoxPara strobeRecord(int width, int start, int end, int breakTime)
{
    UnitBoxPara record = clockRecord(3, 2, 4);
    record.str_interval = uint8_t(width);
    record.str_high_start = uint8_t(start);
    record.str_high_end = uint8_t(end);
    record.screen_line_change_time = uint8_t(breakTime);
    return record;
}

} // namespace

class AdvancedSetupTest : public ::testing::Test {
protected:
    const AdvancedSetupForm& ui() const { return dialog.form(); }
    // The graphs are found by index, so these accessors depend on the order in which the dialog
    // adds them: on the lock plot the strobe is 0 and the break line is 1.
    QCPGraph* clockGraph() const { return ui().clock_plot->graph(0); }
    QCPGraph* strobeGraph() const { return ui().lock_plot->graph(0); }
    QCPGraph* breakGraph() const { return ui().lock_plot->graph(1); }

    // Each test gets a new dialog with no record bound. Records are locals of the test body and
    // end before this member does, so the dialog must not use its record while it is being
    // destroyed.
    AdvancedSetup dialog;
};

namespace {

// The sampling steps, with room for their rounding.
constexpr double kClockStep = 0.011;
// Ten times coarser than the clock tolerance, so strobe edges are checked more loosely.
constexpr double kStrobeStep = 0.11;

} // namespace

TEST_F(AdvancedSetupTest, StartsWithThePlaceholdersAndChangesNothingUnbound)
{
    EXPECT_EQ(dialog.windowTitle(), "Advanced Setup");
    EXPECT_EQ(dialog.size(), QSize(437, 640));
    EXPECT_EQ(dialog.parent(), nullptr);
    // No record is bound yet, so these are the form's own placeholder texts.
    EXPECT_EQ(ui().label_s_clock->text(), "1/22");
    EXPECT_EQ(ui().label_e_lock->text(), "211/255");
    EXPECT_EQ(ui().comboBox_driverChip->currentIndex(), 0);
    EXPECT_EQ(ui().comboBox_driverChip->maxVisibleItems(), 20);
    EXPECT_EQ(comboItems(ui().cBoxPut), QStringList({"1", "2", "3", "4", "6", "8", "12", "16"}));
    EXPECT_EQ(clockGraph()->name(), "clock_plot");
    EXPECT_EQ(breakGraph()->name(), "phase_break_line");
    EXPECT_EQ(breakGraph()->lineStyle(), QCPGraph::lsImpulse);

    // Without a record the controls have nowhere to write and nothing to draw.
    ui().cBoxPut->setCurrentIndex(3);
    ui().checkBox_RightMirror->setChecked(true);
    ui().comboBox_driverChip->setCurrentIndex(5);
    ui().spinBox_lockWidth->setValue(30);
    ui().slider_break_time->setValue(3);
    // The slider has moved to 3, but without a record the label keeps its placeholder.
    EXPECT_EQ(ui().label_break->text(), "15/255");
    EXPECT_TRUE(strobeGraph()->data()->isEmpty());
}

TEST_F(AdvancedSetupTest, BindingBringsTheClockWindowIntoItsCycle)
{
    // The cycle is the code plus 4, so 18 gives 22. Code 27 is kept while 28 falls back to code 3
    // with window 2 to 4. An end must stay below the cycle: 30 of 31 is kept, but 22 of 22 becomes
    // 12 while its valid start of 3 stays.
    const struct {
        int code, start, end;
        int keptCode, keptStart, keptEnd;
        const char* startLabel;
        const char* endLabel;
    } cases[] = {
        {30, 9, 1, 3, 2, 4, "2/7", "4/7"},       // out-of-range code: the fallback cycle
        {28, 0, 0, 3, 2, 4, "2/7", "4/7"},
        {18, 25, 30, 18, 10, 12, "10/22", "12/22"}, // both ends past the cycle of 22
        {18, 3, 22, 18, 3, 12, "3/22", "12/22"},
        {27, 1, 30, 27, 1, 30, "1/31", "30/31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " window " << c.start << ".." << c.end);
        // A new dialog for each case keeps slider ranges and values of the previous case from
        // affecting this one.
        AdvancedSetup shown;
        UnitBoxPara record = clockRecord(c.code, c.start, c.end);
        shown.setAdvanceValue(&record);
        // Binding corrects the caller's record itself, not just what the controls show.
        EXPECT_EQ(record.clkFrequency, c.keptCode);
        EXPECT_EQ(record.clk_high_start, c.keptStart);
        EXPECT_EQ(record.clk_high_end, c.keptEnd);
        const int cycle = c.keptCode + 4;
        for (QSlider* slider : {shown.form().slider_start_clk, shown.form().slider_end_clk}) {
            EXPECT_EQ(slider->minimum(), 0);
            EXPECT_EQ(slider->maximum(), cycle);
        }
        EXPECT_EQ(shown.form().slider_start_clk->value(), c.keptStart);
        EXPECT_EQ(shown.form().slider_end_clk->value(), c.keptEnd);
        EXPECT_EQ(shown.form().label_s_clock->text(), c.startLabel);
        EXPECT_EQ(shown.form().label_e_clock->text(), c.endLabel);
        EXPECT_EQ(shown.form().clock_plot->xAxis->range().upper, cycle);
        const Wave wave = waveOf(shown.form().clock_plot->graph(0));
        EXPECT_NEAR(wave.firstHigh, c.keptStart, kClockStep);
        EXPECT_NEAR(wave.lastHigh, c.keptEnd, kClockStep);
        EXPECT_NEAR(wave.lastKey, cycle, kClockStep);
    }
}

TEST_F(AdvancedSetupTest, AClockStartAboveTheEndIsRefused)
{
    UnitBoxPara record = clockRecord(18, 10, 12);
    dialog.setAdvanceValue(&record);

    // 15 lies past the end of 12, so the record, the label and the plot all stay at 10.
    ui().slider_start_clk->setValue(15);
    EXPECT_EQ(record.clk_high_start, 10);
    EXPECT_EQ(ui().label_s_clock->text(), "10/22");
    EXPECT_NEAR(waveOf(clockGraph()).firstHigh, 10, kClockStep);

    // The end slider writes only the end; the refused start is put back.
    ui().slider_end_clk->setValue(16);
    // With the end now at 16, a leftover slider position of 15 would be a valid start. This shows
    // that it was dropped and not stored late.
    EXPECT_EQ(record.clk_high_start, 10);
    EXPECT_EQ(record.clk_high_end, 16);
    EXPECT_EQ(ui().slider_start_clk->value(), 10);
    EXPECT_EQ(ui().label_e_clock->text(), "16/22");

    ui().slider_start_clk->setValue(11);
    EXPECT_EQ(record.clk_high_start, 11);
    EXPECT_EQ(ui().label_s_clock->text(), "11/22");
    const Wave wave = waveOf(clockGraph());
    EXPECT_NEAR(wave.firstHigh, 11, kClockStep);
    EXPECT_NEAR(wave.lastHigh, 16, kClockStep);
}

TEST_F(AdvancedSetupTest, BindingBringsTheStrobeAndBreakIntoTheLatchWidth)
{
    // Any value above 200 replaces all four. Otherwise the width is raised to at least 10, a bad
    // window becomes 1 to 5, and the break is brought inside the width but past the start. In the
    // last row a break of 2 lies before the start of 4 and moves to 5. A window with equal ends,
    // such as 9 to 9, is allowed.
    const struct {
        int width, start, end, breakTime;
        int keptWidth, keptStart, keptEnd, keptBreak;
    } cases[] = {
        {250, 1, 3, 2, 20, 8, 12, 10}, // a value above 200: the whole fallback
        {20, 1, 5, 201, 20, 8, 12, 10},
        {20, 201, 5, 3, 20, 8, 12, 10},
        {5, 1, 3, 2, 10, 1, 3, 2},      // the shortest latch width is 10
        {20, 9, 20, 10, 20, 1, 5, 10},  // the end must stay inside the width
        {20, 7, 6, 10, 20, 1, 5, 10},   // a start after the end
        {10, 9, 9, 15, 10, 9, 9, 10},   // cut to 9, then past the start: 10
        {30, 4, 8, 2, 30, 4, 8, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.width << " S " << c.start << " E " << c.end << " B "
                                        << c.breakTime);
        AdvancedSetup shown;
        const AdvancedSetupForm& form = shown.form();
        UnitBoxPara record = strobeRecord(c.width, c.start, c.end, c.breakTime);
        shown.setAdvanceValue(&record);
        EXPECT_EQ(record.str_interval, c.keptWidth);
        EXPECT_EQ(record.str_high_start, c.keptStart);
        EXPECT_EQ(record.str_high_end, c.keptEnd);
        EXPECT_EQ(record.screen_line_change_time, c.keptBreak);
        EXPECT_EQ(form.spinBox_lockWidth->value(), c.keptWidth);
        for (QSlider* slider : {form.slider_start_lock, form.slider_end_lock, form.slider_break_time})
            EXPECT_EQ(slider->maximum(), c.keptWidth);
        EXPECT_EQ(form.slider_start_lock->value(), c.keptStart);
        EXPECT_EQ(form.slider_end_lock->value(), c.keptEnd);
        EXPECT_EQ(form.slider_break_time->value(), c.keptBreak);
        const QString width = '/' + QString::number(c.keptWidth);
        EXPECT_EQ(form.label_s_lock->text(), QString::number(c.keptStart) + width);
        EXPECT_EQ(form.label_e_lock->text(), QString::number(c.keptEnd) + width);
        EXPECT_EQ(form.label_break->text(), QString::number(c.keptBreak) + width);
        const Wave wave = waveOf(form.lock_plot->graph(0));
        if (c.keptStart < c.keptEnd) { // a one-point window may fall between two samples
            EXPECT_NEAR(wave.firstHigh, c.keptStart, kStrobeStep);
            EXPECT_NEAR(wave.lastHigh, c.keptEnd, kStrobeStep);
        }
        EXPECT_NEAR(wave.lastKey, c.keptWidth, kStrobeStep);
        EXPECT_EQ(form.lock_plot->xAxis->range().upper, c.keptWidth);
        const auto breakLine = form.lock_plot->graph(1)->data();
        // The checks below dereference the first and last samples, so an empty graph has to stop
        // the test here.
        ASSERT_FALSE(breakLine->isEmpty());
        EXPECT_EQ(breakLine->constBegin()->key, c.keptBreak);
        // The break line must reach about 1.2, which lifts it above the strobe's high level of 1.
        EXPECT_NEAR((breakLine->constEnd() - 1)->value, 1.2, kStrobeStep);
    }
}

TEST_F(AdvancedSetupTest, TheStrobeSlidersAndBreakWriteTheRecord)
{
    UnitBoxPara record = strobeRecord(20, 8, 12, 10);
    dialog.setAdvanceValue(&record);

    ui().slider_start_lock->setValue(14);
    EXPECT_EQ(record.str_high_start, 8) << "a start after the end is refused";
    // The end has to move first in general: a start is accepted only if it doesn't pass the stored
    // end.
    ui().slider_end_lock->setValue(16);
    ui().slider_start_lock->setValue(3);
    EXPECT_EQ(record.str_high_start, 3);
    EXPECT_EQ(record.str_high_end, 16);
    EXPECT_EQ(ui().label_e_lock->text(), "16/20");
    const Wave wave = waveOf(strobeGraph());
    EXPECT_NEAR(wave.firstHigh, 3, kStrobeStep);
    EXPECT_NEAR(wave.lastHigh, 16, kStrobeStep);

    // 17 lies past the strobe end of 16 and is still accepted, so the break isn't tied to the end
    // of the window.
    ui().slider_break_time->setValue(17);
    EXPECT_EQ(record.screen_line_change_time, 17);
    EXPECT_EQ(ui().label_break->text(), "17/20");
    EXPECT_EQ(breakGraph()->data()->constBegin()->key, 17);
}

// A narrower latch keeps the strobe window as it was stored, but cuts the break.
TEST_F(AdvancedSetupTest, ANarrowerLatchCutsOnlyTheBreak)
{
    UnitBoxPara record = strobeRecord(20, 8, 12, 15);
    dialog.setAdvanceValue(&record);

    // The minimum of 10 belongs to binding. A width set in the spin box is stored as it is, even
    // at 6.
    ui().spinBox_lockWidth->setValue(6);
    EXPECT_EQ(record.str_interval, 6);
    EXPECT_EQ(record.str_high_start, 8);
    EXPECT_EQ(record.str_high_end, 12);
    EXPECT_EQ(record.screen_line_change_time, 6);
    // The sliders can't go past their new maximum of 6, but that forced move must not be written
    // back over the stored 8 and 12.
    EXPECT_EQ(ui().slider_start_lock->value(), 6);
    EXPECT_EQ(ui().slider_end_lock->value(), 6);
    EXPECT_EQ(ui().label_s_lock->text(), "8/6");
    EXPECT_EQ(ui().label_break->text(), "15/6");
    // The samples stop at 6 and never reach the start at 8, so waveOf returns its "not found"
    // value.
    EXPECT_EQ(waveOf(strobeGraph()).firstHigh, -1) << "the strobe lies past the plot";

    ui().spinBox_lockWidth->setValue(40);
    EXPECT_EQ(record.str_interval, 40);
    // The strobe reappears at 8 because its record was never changed, while the break stays at 6
    // because its cut was stored.
    EXPECT_EQ(record.screen_line_change_time, 6);
    EXPECT_NEAR(waveOf(strobeGraph()).firstHigh, 8, kStrobeStep);
}

// Typing "25" over a width of 20 passes through 2, which would cut the break.
TEST_F(AdvancedSetupTest, ATypedLatchWidthCountsOnceItIsEntered)
{
    UnitBoxPara record = strobeRecord(20, 8, 12, 10);
    dialog.setAdvanceValue(&record);
    QSpinBox* width = ui().spinBox_lockWidth;
    // Selecting the text makes the typed digits replace the 20 and not join it.
    width->selectAll();
    QTest::keyClicks(width, "25");
    // The digits are in the box, but nothing is stored until Return enters them.
    EXPECT_EQ(record.str_interval, 20);
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(record.str_interval, 25);
    EXPECT_EQ(record.screen_line_change_time, 10);
    EXPECT_EQ(ui().label_break->text(), "10/25");

    QTest::keyClick(width, Qt::Key_Down);
    EXPECT_EQ(record.str_interval, 24) << "a step still counts at once";
}

TEST_F(AdvancedSetupTest, TheOutputCodeAndMirrorShareOneByte)
{
    UnitBoxPara record = clockRecord(3, 2, 4);
    // The top bit, 0x80, is the mirror and the lower bits hold the output code, so 0x86 means
    // mirrored with code 6. Changing one part must leave the other alone.
    record.screen_output_mode = 0x86;
    dialog.setAdvanceValue(&record);
    EXPECT_TRUE(ui().checkBox_RightMirror->isChecked());
    EXPECT_EQ(ui().cBoxPut->currentText(), "6");
    EXPECT_EQ(record.screen_output_mode, 0x86);

    // Entries are looked up by text because position and code differ: "6" is at index 4.
    ui().cBoxPut->setCurrentIndex(ui().cBoxPut->findText("3"));
    EXPECT_EQ(record.screen_output_mode, 0x83);
    ui().checkBox_RightMirror->setChecked(false);
    EXPECT_EQ(record.screen_output_mode, 0x03);
    ui().cBoxPut->setCurrentIndex(-1);
    EXPECT_EQ(record.screen_output_mode, 0x01) << "no entry stores a single output";
}

TEST_F(AdvancedSetupTest, AnOutputCodeIsKeptUntilAnotherEntryIsChosen)
{
    // Codes missing from the list, such as 5 and 0, are shown as "1", with or without the mirror
    // bit. 0x90 is the mirror bit plus 16, which is listed and shown as such.
    const struct {
        int stored;
        const char* shown;
    } cases[] = {{5, "1"}, {0, "1"}, {0x85, "1"}, {12, "12"}, {16, "16"}, {0x90, "16"}, {8, "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        AdvancedSetup shown;
        UnitBoxPara record = clockRecord(3, 2, 4);
        record.screen_output_mode = uint8_t(c.stored);
        shown.setAdvanceValue(&record);
        EXPECT_EQ(shown.form().cBoxPut->currentText(), c.shown);
        // Showing a substitute entry must not write it back, so a stored 5 stays 5 although the
        // box reads "1".
        EXPECT_EQ(record.screen_output_mode, c.stored);
    }

    UnitBoxPara record = clockRecord(3, 2, 4);
    record.screen_output_mode = 5;
    dialog.setAdvanceValue(&record);
    // The box already shows "1" for the stored 5, and selecting the current index again signals no
    // change. Going through "2" makes the choice of "1" a real one.
    ui().cBoxPut->setCurrentIndex(ui().cBoxPut->findText("2"));
    ui().cBoxPut->setCurrentIndex(ui().cBoxPut->findText("1"));
    EXPECT_EQ(record.screen_output_mode, 1);
}

TEST_F(AdvancedSetupTest, TheDriverChipShowsItsFirstEntryAndUnknownValuesStay)
{
    UnitBoxPara record = clockRecord(3, 2, 4);
    // No entry stands for 200, so the box falls back to its first one while the record keeps its
    // value.
    record.led_driver = 200;
    dialog.setAdvanceValue(&record);
    EXPECT_EQ(ui().comboBox_driverChip->currentIndex(), 0);
    EXPECT_EQ(record.led_driver, 200);

    ui().comboBox_driverChip->setCurrentIndex(ui().comboBox_driverChip->findText("ICN2038S"));
    EXPECT_EQ(record.led_driver, 49);

    AdvancedSetup other;
    UnitBoxPara known = clockRecord(3, 2, 4);
    known.led_driver = 2;
    other.setAdvanceValue(&known);
    EXPECT_EQ(other.form().comboBox_driverChip->currentText(), "MBI5030");
    EXPECT_EQ(known.led_driver, 2);
}

TEST_F(AdvancedSetupTest, ALanguageChangeKeepsTheBoundValuesShown)
{
    // Binding turns this into code 3 with window 2 to 4, which is why the label below reads "2/7".
    UnitBoxPara record = clockRecord(30, 0, 0);
    record.screen_output_mode = 0x8C;
    dialog.setAdvanceValue(&record);

    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent returns only after the dialog has handled the event, so the checks can follow
    // directly.
    QCoreApplication::sendEvent(&dialog, &languageChange);
    // 0x8C is the mirror bit plus 12. Renewing the texts must not let a passing selection in the
    // list overwrite it.
    EXPECT_EQ(record.screen_output_mode, 0x8C);
    EXPECT_EQ(ui().cBoxPut->currentText(), "12");
    // Eight entries as at the start, so the list was not filled a second time on top of the old
    // one.
    EXPECT_EQ(ui().cBoxPut->count(), 8);
    // A plain reload of the form's texts would bring back the placeholders "1/22" and "15/255"
    // here.
    EXPECT_EQ(ui().label_s_clock->text(), "2/7");
    EXPECT_EQ(ui().label_break->text(), "10/20");
    EXPECT_EQ(ui().btnCancel->text(), "Close");
}

// Changes go into the record as they are made, so Close takes none back.
TEST_F(AdvancedSetupTest, OkAcceptsAndCloseKeepsWhatWasChanged)
{
    UnitBoxPara record = clockRecord(18, 10, 12);
    dialog.setAdvanceValue(&record);
    // The answer has to be set up before exec, which doesn't return until the dialog is closed.
    answerNextModal<AdvancedSetup>([](AdvancedSetup* shown) { shown->form().btnOk->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);

    answerNextModal<AdvancedSetup>([](AdvancedSetup* shown) {
        // 20 lies after the start of 10 and below the cycle of 22, so it is a valid end and is
        // stored before Close is clicked.
        shown->form().slider_end_clk->setValue(20);
        shown->form().btnCancel->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(record.clk_high_end, 20);
}
