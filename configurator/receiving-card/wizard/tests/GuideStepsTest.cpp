/*
 * Drives the guide's observation and tracing steps one at a time, without the main panel, and
 * checks the result each step reports, the values it leaves in the shared record and the set-up
 * frames it sends. The observation tests work a step's own form, or call the slot that its timer
 * would otherwise drive. The tracing tests fix the module size and the line count first, then
 * click cells of the grid. Answers to message boxes are queued before the click that raises the
 * question, because the box is answered within that click.
 */
#include "BlankingCount.h"
#include "GuideFixture.h"
#include "Step2Widget.h"
#include "Step3Widget.h"
#include "Step5Widget.h"
#include "VaryDialog.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStandardItemModel>

namespace {

using ObservationStep = GuideFixture;

TEST_F(ObservationStep, DataPolarityFollowsTheAnswer)
{
    // The record is filled before the widget is built, because the combo box already shows the
    // matching answer once the constructor returns: 1 reads as "Display black".
    record().screen_data_invert = 1;
    Step2Widget step(nullptr);
    EXPECT_EQ(step.form().comboBox->currentText(), "Display black") << "from the first box";

    // Answering that nothing changed does not move the guide on: the step stays open and shows one
    // box with a checklist.
    step.form().comboBox->setCurrentIndex(Step2Widget::NoChange);
    step.form().btnDown->click();
    EXPECT_EQ(step.stepResult(), GuideStep::Open);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "Zerur");
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromUtf8("Please check that:\n1\u3001Looking")));

    // Both polarities are cleared first, so the two ones checked below can only come from this
    // click.
    record().screen_data_invert = 0;
    record().oePolarity = 0;
    step.form().comboBox->setCurrentIndex(Step2Widget::DisplayBlack);
    step.form().btnDown->click();
    EXPECT_EQ(step.stepResult(), GuideStep::Next);
    EXPECT_EQ(record().screen_data_invert, 1);
    EXPECT_EQ(record().oePolarity, 1);
    EXPECT_EQ(setUpModes(1), QList<int>({0}));
}

TEST_F(ObservationStep, CancelAsksAndTheTitleBarAsksToo)
{
    Step2Widget step(nullptr);
    // The answers are used up in order, one for each question: the first by the Cancel button, the
    // other two by the calls of close(). Only the last one ends the step.
    boxes.choiceAnswers << 1 << 1 << 0; // No, No, Yes
    step.form().btnCancel->click();
    EXPECT_EQ(step.stepResult(), GuideStep::Open);
    step.close();
    EXPECT_EQ(step.stepResult(), GuideStep::Open) << "the close button asked and was told no";
    step.close();
    EXPECT_EQ(step.stepResult(), GuideStep::Cancelled);
    ASSERT_EQ(boxes.shown.size(), 3);
    EXPECT_EQ(boxes.shown[2].text, "Do you want to cancel the setting ?");
    EXPECT_EQ(boxes.shown[2].buttons, QStringList({"Yes", "No"}));
    // The index counts within the buttons listed above, so 1 makes "No" the default and the step
    // stays open unless the operator picks "Yes".
    EXPECT_EQ(boxes.shown[2].defaultButton, 1);
}

TEST_F(ObservationStep, OEPolarityAlternatesOnlyWhileAskedTo)
{
    // Starting from 1, the first alternation marks status 2 and sets 0, the second marks status 1
    // and sets 1 again. Each of them sends one set-up of mode 0.
    record().oePolarity = 1;
    Step3Widget step(nullptr);
    const Ui::SettingStep2& ui = step.form();
    step.alternateStatus();
    EXPECT_TRUE(ui.radioButton_2->isChecked());
    EXPECT_EQ(record().oePolarity, 0);
    step.alternateStatus();
    EXPECT_TRUE(ui.radioButton->isChecked());
    EXPECT_EQ(record().oePolarity, 1);
    EXPECT_EQ(setUpModes(2), QList<int>({0, 0}));

    // Unticked, the ticks do nothing and the statuses set the polarity directly.
    ui.checkBox->click();
    step.alternateStatus();
    EXPECT_EQ(record().oePolarity, 1);
    ui.radioButton_2->click();
    EXPECT_EQ(record().oePolarity, 0);
    ui.radioButton->click();
    EXPECT_EQ(record().oePolarity, 1);

    // Ticked again, an answer stops the alternation.
    ui.checkBox->click();
    ui.radioButton_2->click();
    EXPECT_EQ(record().oePolarity, 1) << "the statuses do nothing while ticked";
    // The answer settles the polarity at 0 and marks status 1, although status 1 stood for 1
    // during the alternation. The mark alone therefore does not tell the polarity once an answer
    // is given.
    ui.comboBox->setCurrentIndex(Step3Widget::Status1Darker);
    EXPECT_EQ(record().oePolarity, 0);
    EXPECT_TRUE(ui.radioButton->isChecked());
    step.alternateStatus();
    EXPECT_EQ(record().oePolarity, 0);
    EXPECT_TRUE(ui.radioButton->isChecked());
    ui.pushButton_2->click();
    EXPECT_EQ(step.stepResult(), GuideStep::Next);
}

// The step sends the record every few seconds: each time at the operator's
// brightness, never at a count taken from the last send.
TEST_F(ObservationStep, TheOEStepsRepeatsKeepTheBrightness)
{
    // Four sends are enough to show a drift: if a count were written back into the record as a
    // brightness, the later frames would differ from the first.
    record().screen_brightness = 255;
    Step3Widget step(nullptr);
    for (int repeat = 0; repeat < 4; ++repeat)
        step.alternateStatus();
    const QList<QByteArray> sent = framesWith(kSetUpCommand, 4);
    constexpr int kCountAt = kPayload + 2 + 52 - 22; // the block follows the mode and a zero
    // The count is read low byte first, so bytes 0x34 0x12 give 0x1234. The uchar casts keep a
    // byte above 127 from turning into a negative number before the two are joined.
    const int first = uchar(sent.at(0).at(kCountAt)) | uchar(sent.at(0).at(kCountAt + 1)) << 8;
    EXPECT_EQ(first, BlankingCount::fromBrightness(255, record().boxScanWidth, record().boxScanHeight));
    for (const QByteArray& frame : sent)
        EXPECT_EQ(uchar(frame.at(kCountAt)) | uchar(frame.at(kCountAt + 1)) << 8, first);
    EXPECT_EQ(record().screen_brightness, 255) << "the panel still shows what the cards show";
    step.form().pushButton_2->click();
}

TEST_F(ObservationStep, ColourStatusesStepOnAndStopWhenUnticked)
{
    // The window has to be open before the step is built, since the colours are read back from a
    // grab of it. The sampled pixel (8, 8) lies in the middle of its 16 x 16 area.
    CentralHub::instance()->getPatternStage()->openParamSettingWindow(QRect(0, 0, 16, 16));
    VaryDialog step(nullptr, Qt::Dialog);
    const Ui::Dialog& ui = step.form();
    EXPECT_TRUE(ui.pushButton_2->isHidden());
    step.showStepButtons();
    EXPECT_FALSE(ui.pushButton_2->isHidden());
    const auto shownColour = [this] { return testWindow()->grab().toImage().pixelColor(8, 8); };
    EXPECT_EQ(shownColour(), QColor(Qt::red)) << "status 1";
    step.switchFourColor();
    EXPECT_TRUE(ui.radioButton_2->isChecked());
    EXPECT_EQ(shownColour(), QColor(Qt::green));
    // Two moves without a check in between pass over status 3, whose blue is checked at the end by
    // clicking it. One more move wraps from status 4 to status 1.
    step.switchFourColor();
    step.switchFourColor();
    EXPECT_EQ(shownColour(), QColor(Qt::black)) << "status 4";
    step.switchFourColor();
    EXPECT_TRUE(ui.radioButton->isChecked());

    QTimer* timer = step.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 4000);
    // Unticking stops the timer itself, so the colours no longer step on by themselves, while a
    // clicked status is still shown.
    ui.checkBox->click();
    EXPECT_FALSE(timer->isActive());
    ui.radioButton_3->click();
    EXPECT_EQ(shownColour(), QColor(Qt::blue)) << "a status still shows when clicked";
}

// Builds the tracing step for a module of a chosen size and plays the operator's clicks on its
// grid. A trace is complete after columns times lines clicks, which is 32 for trace(32, 16, 1) and
// 6 for trace(6, 2, 1).
class TracingStep : public GuideFixture {
protected:
    // A module of columns x rows with lines broken lines to trace.
    std::unique_ptr<Step5Widget> trace(int columns, int rows, int lines)
    {
        // Size and line count go in before the step is constructed, because its grid is already
        // laid out from them when the constructor returns.
        record().moduleWidth = columns;
        record().moduleHeight = rows;
        deck->setBrokeLineCount(lines);
        deck->getUniboxList();
        return std::make_unique<Step5Widget>(nullptr);
    }

    // Takes the row first and counts from 0, whereas points() holds x first and counts from 1: row
    // 0, column 3 becomes the point (4, 1).
    static void click(Step5Widget& step, int row, int column)
    {
        step.itemClicked(step.gridModel()->index(row, column));
    }

    static QString cell(Step5Widget& step, int row, int column) { return step.gridModel()->item(row, column)->text(); }
};

TEST_F(TracingStep, TheLastExpectedClickEnablesComplete)
{
    auto step = trace(32, 16, 1);
    const Ui::SettingStep5& ui = step->form();
    EXPECT_EQ(step->gridModel()->columnCount(), 32);
    EXPECT_EQ(step->gridModel()->rowCount(), 16);
    // Columns 0 to 30 make 31 clicks, one short of the 32 expected, so the trace can still be
    // taken back but not completed. The next click swaps the two buttons.
    for (int column = 0; column < 31; ++column)
        click(*step, 0, column);
    EXPECT_FALSE(ui.pushButton_3->isEnabled());
    EXPECT_TRUE(ui.pushButton_5->isEnabled());
    click(*step, 0, 31);
    EXPECT_TRUE(ui.pushButton_3->isEnabled());
    EXPECT_FALSE(ui.pushButton_5->isEnabled());
    click(*step, 1, 0);
    EXPECT_EQ(step->points().size(), 32);
    EXPECT_EQ(cell(*step, 1, 0), QString()) << "a 33rd click changes nothing";
}

TEST_F(TracingStep, ClicksBecomePointsAndBackUndoesTheLast)
{
    auto step = trace(32, 16, 1);
    // Pressed before a cell is clicked, this button has nothing to take back and must not upset
    // the numbering that follows.
    step->form().pushButton_5->click();
    click(*step, 0, 3);
    click(*step, 0, 2);
    // A second click on a cell that is already numbered is ignored: the list keeps two points and
    // the cell keeps its "1".
    click(*step, 0, 3);
    EXPECT_EQ(step->points(), QList<QPoint>({{4, 1}, {3, 1}}));
    EXPECT_EQ(cell(*step, 0, 3), "1");
    EXPECT_EQ(cell(*step, 0, 2), "2");
    step->form().pushButton_5->click();
    EXPECT_EQ(step->points(), QList<QPoint>({{4, 1}}));
    EXPECT_EQ(cell(*step, 0, 2), QString());
    click(*step, 1, 1);
    EXPECT_EQ(cell(*step, 1, 1), "2") << "numbering goes on from the kept click";

    // This button drops the whole trace at once, the numbers in the grid included.
    step->form().pushButton_6->click();
    EXPECT_TRUE(step->points().isEmpty());
    EXPECT_EQ(cell(*step, 0, 3), QString());

    // An arrow key with no current cell numbers the top-left one.
    step->show();
    QTest::keyRelease(step->form().tableView, Qt::Key_Down);
    EXPECT_EQ(cell(*step, 0, 0), "1");
}

TEST_F(TracingStep, AnAcceptedTraceIsConfirmedOrTracedAgain)
{
    auto step = trace(6, 2, 1);
    for (int column = 0; column < 6; ++column)
        click(*step, 0, column);
    // Answer 1 sends the operator back to an empty grid. The two set-ups seen are mode 2 for the
    // accepted trace and mode 1 for the new start.
    boxes.choiceAnswers << 1; // No: not right yet
    step->form().pushButton_3->click();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "Zerur");
    EXPECT_EQ(boxes.shown[0].text,
              "Completed tracing point,please check up the\n screen display whether or not normal.");
    EXPECT_EQ(step->stepResult(), GuideStep::Open);
    EXPECT_EQ(record().boxPhonyType, 255) << "traced again from no type";
    EXPECT_EQ(cell(*step, 0, 0), QString());
    EXPECT_FALSE(step->form().pushButton_3->isEnabled());
    EXPECT_EQ(setUpModes(2), QList<int>({2, 1}));

    // The same six clicks are accepted a second time, which shows that the reset left nothing
    // behind. With answer 0 the step keeps the type it found and moves on.
    for (int column = 0; column < 6; ++column)
        click(*step, 0, column);
    boxes.choiceAnswers << 0;
    step->form().pushButton_3->click();
    EXPECT_EQ(step->stepResult(), GuideStep::Next);
    EXPECT_NE(record().boxPhonyType, 255);
}

TEST_F(TracingStep, ARejectedTraceWarnsAndStartsAgain)
{
    auto step = trace(6, 2, 1);
    // Two runs, then a third on the first run's row: its group holds fewer runs than the first.
    for (const QPoint& cell : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(2, 0), QPoint(3, 0)})
        click(*step, cell.y(), cell.x());
    // A type other than 255 is planted here so that the reset to 255 can be seen. Only a mode 1
    // set-up follows, since a rejected trace is never sent as mode 2.
    record().boxPhonyType = 7;
    step->form().pushButton_3->click();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(boxes.shown[0].title, "hint");
    EXPECT_EQ(boxes.shown[0].text, "Plot points Error, please draw by the actual display!");
    EXPECT_EQ(record().boxPhonyType, 255);
    EXPECT_TRUE(step->points().isEmpty());
    EXPECT_EQ(step->stepResult(), GuideStep::Open);
    EXPECT_EQ(setUpModes(1), QList<int>({1}));
}

} // namespace
