/*
 * Runs the set-up wizard against a simulated card and checks what reaches the record, the screen
 * manager and the card. An answer for each step is queued with answerStep before that step opens;
 * next(n) then presses Next and waits until n more steps have been answered. Values that the
 * wizard restores on leaving are captured inside an answer, while the step is still open. The
 * intelligent guide runs Step2Widget, Step3Widget, VaryDialog and Step5Widget, while the quick
 * guide goes straight to Step5Widget.
 */
#include "GuideFixture.h"
#include "Step2Widget.h"
#include "Step3Widget.h"
#include "Step5Widget.h"
#include "VaryDialog.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

using Guide = GuideFixture;

// Checks how the page reads the record when it is built and what it writes back at once. The
// record's boxModuleHeight holds the scan number less one, so 7 reads as 1/8 and 2 as 1/3.
TEST_F(Guide, FirstPageShowsTheRecord)
{
    struct Case {
        const char* name;
        int guideKind;
        int boxModuleHeight;
        int chipType;
        int moduleWidth;
        const char* scanMode;
        int chipTypeAfter;
        int columns;
    };
    // 70 would mean 1/71, past the list's last entry 1/64, so the page falls back to Static.
    // Widths 0 and 300 lie on either side of the accepted 1 to 255.
    const Case cases[] = {
        {"1/8", GuideMainPanel::Quick, 7, 0x42, 64, "1/8", 0x42, 64},
        {"1/3 from the run", GuideMainPanel::Quick, 2, 0x10, 40, "1/3", 0x10, 40},
        {"static beyond 63", GuideMainPanel::Quick, 70, 0x50, 0, "Static", 0x50, 32},
        {"the intelligent guide clears the chip", GuideMainPanel::Intelligent, 0, 0x4A, 300, "Static", 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().boxModuleHeight = uint8_t(c.boxModuleHeight);
        record().chipType = uint8_t(c.chipType);
        record().moduleWidth = c.moduleWidth;
        // The page is built after the record is set, since it takes its values from the record
        // during construction.
        GuideMainPanel page(nullptr, c.guideKind);
        const Ui::GuideSettingMainPanel& ui = page.form();
        EXPECT_EQ(ui.comboBox_scan->currentText(), c.scanMode);
        EXPECT_EQ(ui.sBox_Column->value(), c.columns);
        EXPECT_EQ(record().moduleWidth, c.columns) << "sizes outside 1 to 255 become 32 in the record";
        page.form().pushButton_3->click();
        EXPECT_EQ(record().chipType, c.chipTypeAfter) << "closing the page restores nothing";
    }
    // A fresh page checks the ends of the fixed lists and that picking single colour changes the
    // port type and hides the row-port field.
    GuideMainPanel page(nullptr, GuideMainPanel::Quick);
    EXPECT_EQ(page.form().comboBox_scan->count(), 68);
    EXPECT_EQ(page.form().comboBox_scan->itemText(67), "1/64");
    EXPECT_EQ(page.form().comboBox_PortType->count(), 126);
    EXPECT_EQ(page.form().comboBox_PortType->itemText(125), "Full-132");
    EXPECT_EQ(page.form().comboBox_PortType->currentText(), "Full-75") << "full colour by default";
    page.form().radioButtonSingleColor->click();
    EXPECT_EQ(page.form().comboBox_PortType->currentText(), "Double-12");
    EXPECT_TRUE(page.form().sBox_RowPort->isHidden());
}

// The colour order sits in the high four bits of chipType: 0x40 is order 4 and gives colours 0, 1,
// 2, 3. Order 9, from 0x90, gives the same colours as order 0.
TEST_F(Guide, TheQuickGuideTakesItsStatusColoursFromTheColourOrder)
{
    struct Case {
        int chipType;
        Step4ColorData colours;
    };
    // Orders 1 and 2 show other colours than the colour step reads them back as.
    const Case cases[] = {{0x00, {{2, 1, 0, 3}}}, {0x10, {{1, 2, 0, 3}}}, {0x20, {{2, 0, 1, 3}}},
                          {0x30, {{0, 2, 1, 3}}}, {0x40, {{0, 1, 2, 3}}}, {0x50, {{1, 0, 2, 3}}},
                          {0x90, {{2, 1, 0, 3}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chipType);
        record().chipType = uint8_t(c.chipType);
        open(GuideMainPanel::Quick);
        describe(32, 16, "1/8");
        Step4ColorData seen{};
        // The colours are read while the tracing step is open; the quick guide has no colour step
        // that could have set them.
        nextToTracing([&] { seen = deck->getStep4ColorData(); });
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(seen.color[i], c.colours.color[i]) << i;
    }
}

// Checks the state at the moment the first step shows: the test window covers the 128 x 64 box and
// the card has been told to start.
TEST_F(Guide, NextPreparesTheScreenAndStartsTheSetUp)
{
    open(GuideMainPanel::Intelligent);
    describe(32, 16, "1/8");
    QRect shown;
    bool visible = false;
    // Geometry and visibility are copied before Escape, because abandoning the wizard removes the
    // test window.
    answerStep<Step2Widget>([&](Step2Widget* step) {
        shown = testWindow() ? testWindow()->geometry() : QRect();
        visible = testWindow() && testWindow()->isVisible();
        QTest::keyClick(step, Qt::Key_Escape);
    });
    next(1);
    EXPECT_EQ(shown, QRect(0, 0, 128, 64));
    EXPECT_TRUE(visible);
    EXPECT_EQ(deck->getBrokeLineCount(), 1) << "16 rows / 2 groups / 8 lines";
    // setUpModes waits for at least two records; mid(0, 2) compares only the first two, so later
    // ones do not matter.
    EXPECT_EQ(setUpModes(2).mid(0, 2), QList<int>({1, 2})) << "started, then ended by Escape";
}

// The line count is rows / 2 / scan number: 16 / 2 / 4 gives 2 lines and 64 clicks, while 16 / 2 /
// 16 gives 0, which the page refuses.
TEST_F(Guide, TheScanModeDecidesTheBrokenLines)
{
    // 1/4: two lines of 32 columns to trace.
    open(GuideMainPanel::Quick);
    describe(32, 16, "1/4");
    bool completeBefore = true;
    bool completeAfter = false;
    answerStep<Step5Widget>([&](Step5Widget* step) {
        QStandardItemModel* cells = step->gridModel();
        // Clicks 0 to 62 fill row 0 and then row 1 up to column 30. Click 62 lands on row 62 / 32
        // = 1, column 62 % 32 = 30, which leaves (1, 31) as the 64th.
        for (int click = 0; click < 63; ++click)
            step->itemClicked(cells->index(click / 32, click % 32));
        completeBefore = step->form().pushButton_3->isEnabled();
        step->itemClicked(cells->index(1, 31));
        completeAfter = step->form().pushButton_3->isEnabled();
        QTest::keyClick(step, Qt::Key_Escape);
    });
    next(1);
    EXPECT_FALSE(completeBefore);
    EXPECT_TRUE(completeAfter);
    EXPECT_EQ(deck->getBrokeLineCount(), 2);
    EXPECT_FALSE(panel->isVisible()) << "Escape in a step closes the wizard";

    // 1/16 leaves no line per data group: the page says so and stays.
    open(GuideMainPanel::Quick);
    describe(32, 16, "1/16");
    // No step is expected, so next() waits for none and only the message box is checked.
    next();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "Zerur");
    EXPECT_EQ(boxes.shown[0].text, "The width of the box body or highly inappropriate input!");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(testWindow(), nullptr);
}

// The copy to restore is taken at the first Next, even a refused one, and a second Next must not
// replace it. Otherwise boxStartX would come back as 0 instead of 12.
TEST_F(Guide, ARefusedModuleKeepsWhatTheWizardRestores)
{
    record().boxStartX = 12;
    record().boxWidth = 100;
    open(GuideMainPanel::Quick);
    describe(32, 16, "1/16");
    next();
    ASSERT_EQ(boxes.shown.size(), 1) << "no line per data group";
    EXPECT_EQ(record().boxStartX, 0) << "the refused Next's changes stay";

    describe(32, 16, "1/8");
    nextToTracing([] {});
    EXPECT_EQ(record().boxStartX, 12) << "restored as it was before the first Next";
    EXPECT_EQ(record().boxWidth, 100);
}

// The value 8 has no entry in the list, so the page shows entry 0 and Next writes 0 to the record.
// It is read during tracing, before Escape restores the record.
TEST_F(Guide, ALineDecoderOptionOffTheListIsSentAsTheFirst)
{
    record().moduleScanType = 8;
    open(GuideMainPanel::Quick);
    EXPECT_EQ(panel->form().comboBox_138->currentIndex(), 0);
    describe(32, 16, "1/8");
    int sent = -1;
    nextToTracing([&] { sent = record().moduleScanType; });
    EXPECT_EQ(sent, 0);
}

// Static counts as scan number 1: it is stored as 0 and gives 16 / 2 / 1 = 8 broken lines. The 7
// returns only once the wizard is abandoned.
TEST_F(Guide, StaticLeavesTheRecordsScanAndSendsOneLine)
{
    open(GuideMainPanel::Quick);
    describe(32, 16, "Static");
    int heightDuringTracing = -1;
    nextToTracing([&] { heightDuringTracing = record().boxModuleHeight; });
    EXPECT_EQ(heightDuringTracing, 0) << "N = 1 sent, stored one less";
    EXPECT_EQ(deck->getBrokeLineCount(), 8);
    EXPECT_EQ(record().boxModuleHeight, 7) << "the abandon path restores the record";
}

// A box width is cut down to whole modules of 32 columns: 100 holds three, so 96, and 40 holds
// one, so 32. The result is capped at 256, which is why 600 does not become 576.
TEST_F(Guide, BoxWidthsFitWholeModules)
{
    const QList<QPair<int, int>> widths = {{100, 96}, {40, 32}, {600, 256}, {256, 256}};
    for (const auto& width : widths) {
        SCOPED_TRACE(width.first);
        record().boxWidth = uint16_t(width.first);
        record().boxStartX = 12;
        open(GuideMainPanel::Quick);
        describe(32, 16, "1/8");
        int fitted = -1;
        int startX = -1;
        // The fitted values are read from the box list while tracing is open; the checks on
        // record() below run after the restore.
        nextToTracing([&] {
            fitted = deck->getUniboxList()->first()->boxWidth;
            startX = deck->getUniboxList()->first()->boxStartX;
        });
        EXPECT_EQ(fitted, width.second);
        EXPECT_EQ(startX, 0);
        EXPECT_EQ(record().boxWidth, width.first) << "restored";
        EXPECT_EQ(record().boxStartX, 12);
    }
}

// After a completed trace the module size, scan, colour order and traced type stay in the record,
// while box geometry and gamma return to their earlier values.
TEST_F(Guide, FinishingKeepsOnlyTheFindings)
{
    record().redGamma = 17;
    record().boxStartX = 5;
    record().chipType = 0x40;
    open(GuideMainPanel::Quick);
    // Six columns at 1/8 scan give one broken line, so six clicks along row 0 make a full trace.
    describe(6, 16, "1/8");
    boxes.choiceAnswers << 0; // the trace looks right
    bool windowHidden = false;
    answerStep<Step5Widget>([&](Step5Widget* step) {
        for (int column = 0; column < 6; ++column)
            step->itemClicked(step->gridModel()->index(0, column));
        // The click returns only after complete() has run, including its question, so the window's
        // visibility can be read straight after it.
        step->form().pushButton_3->click();
        windowHidden = testWindow() && !testWindow()->isVisible();
    });
    next(1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(windowHidden);
    ASSERT_NE(testWindow(), nullptr) << "the finish path leaves the test window hidden";
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_EQ(record().moduleWidth, 6);
    EXPECT_EQ(record().moduleHeight, 16);
    EXPECT_EQ(record().boxModuleHeight, 7);
    EXPECT_NE(record().boxPhonyType, 255) << "the traced type is kept";
    EXPECT_EQ(record().redGamma, 17) << "the test gamma is not";
    EXPECT_EQ(record().boxWidth, 128);
    EXPECT_EQ(record().boxStartX, 5);
    // Only the high four bits are compared, which hold the colour order 4 set at the start.
    EXPECT_EQ(record().chipType >> 4, 4);
    // One start and two ends: Complete sends an end of its own before it asks the question.
    EXPECT_EQ(setUpModes(3).mid(0, 3), QList<int>({1, 2, 2}));
}

// Scan 1/4 would be stored as 3, so finding 7 afterwards shows that the record was restored.
TEST_F(Guide, EscapeInAStepAbandonsTheWizard)
{
    record().redGamma = 17;
    open(GuideMainPanel::Intelligent);
    describe(32, 16, "1/4");
    answerStep<Step2Widget>([](Step2Widget* step) { QTest::keyClick(step, Qt::Key_Escape); });
    next(1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(testWindow(), nullptr);
    EXPECT_EQ(record().redGamma, 17);
    EXPECT_EQ(record().boxModuleHeight, 7);
    EXPECT_EQ(record().moduleWidth, 32);
    EXPECT_EQ(setUpModes(2).mid(0, 2), QList<int>({1, 2}));
    EXPECT_TRUE(boxes.shown.isEmpty()) << "Escape asks nothing";
}

// Previous on the tracing step leads to whatever came before it: the first page in the quick
// guide, the colour step in the intelligent one.
TEST_F(Guide, PreviousOnTracingGoesBackByGuideKind)
{
    // Quick: back to the first page, the set-up ended and the page open.
    open(GuideMainPanel::Quick);
    describe(32, 16, "1/8");
    // On this step pushButton_2 is Previous; on the polarity and colour steps the same name is
    // Next.
    answerStep<Step5Widget>([](Step5Widget* step) { step->form().pushButton_2->click(); });
    next(1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(testWindow(), nullptr);
    EXPECT_EQ(record().boxWidth, 128);
    EXPECT_EQ(setUpModes(2).mid(0, 2), QList<int>({1, 2}));

    // Intelligent: every step forward, then from tracing back to the colours.
    open(GuideMainPanel::Intelligent);
    answerStep<Step2Widget>([](Step2Widget* step) { step->form().btnDown->click(); });
    answerStep<Step3Widget>([](Step3Widget* step) { step->form().pushButton_2->click(); });
    answerStep<VaryDialog>([](VaryDialog* step) { step->form().pushButton_2->click(); });
    bool coloursAgain = false;
    // The second colour answer is queued before Previous is clicked, since an answer has to be
    // waiting when its step opens.
    answerStep<Step5Widget>([&](Step5Widget* step) {
        answerStep<VaryDialog>([&](VaryDialog* colours) {
            coloursAgain = true;
            QTest::keyClick(colours, Qt::Key_Escape);
        });
        step->form().pushButton_2->click();
    });
    // Five answers: three steps forward, tracing, and the colour step a second time.
    next(5);
    EXPECT_TRUE(coloursAgain);
    EXPECT_FALSE(panel->isVisible());
}

// Follows the answers from the lists through nextStep into the record's four display colours and
// the high bits of chipType.
TEST_F(Guide, TheColourStepsAnswersBecomeTheColourOrder)
{
    struct Case {
        QList<int> answers; // empty: untouched
        Step4ColorData colours;
        int order;
    };
    // Untouched lists give blue, green, red, black and order 4. The second case names red twice
    // and gets order 0, while its colours are still stored as answered.
    const Case cases[] = {
        {{}, {{0, 1, 2, 3}}, 4}, {{2, 2, 0, 3}, {{2, 2, 0, 3}}, 0}, {{1, 0, 2, 3}, {{1, 0, 2, 3}}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // The low bits are set so that the check can tell whether they survive. The intelligent
        // page clears chipType when it opens, so order 5 must give exactly 0x50.
        record().chipType = 0x07;
        open(GuideMainPanel::Intelligent);
        answerStep<Step2Widget>([](Step2Widget* step) { step->form().btnDown->click(); });
        answerStep<Step3Widget>([](Step3Widget* step) { step->form().pushButton_2->click(); });
        answerStep<VaryDialog>([&](VaryDialog* step) {
            QComboBox* lists[] = {step->form().comboBox, step->form().comboBox_2, step->form().comboBox_3,
                                  step->form().comboBox_4};
            // An empty answer list leaves this loop without a pass, so the step's own starting
            // answers are sent.
            for (int i = 0; i < c.answers.size(); ++i)
                lists[i]->setCurrentIndex(c.answers[i]);
            step->form().pushButton_2->click();
        });
        UnitBoxPara seen{};
        answerStep<Step5Widget>([&](Step5Widget* step) {
            // The whole record is copied here because Escape restores it right afterwards.
            seen = record();
            QTest::keyClick(step, Qt::Key_Escape);
        });
        next(4);
        EXPECT_EQ(seen.chipType, c.order << 4) << "the low bits stay as the page left them";
        EXPECT_EQ(seen.DisplayColor1, c.colours.color[0]);
        EXPECT_EQ(seen.DisplayColor2, c.colours.color[1]);
        EXPECT_EQ(seen.DisplayColor3, c.colours.color[2]);
        EXPECT_EQ(seen.DisplayColor4, c.colours.color[3]);
    }
}

} // namespace
