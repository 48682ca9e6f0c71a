/*
 * Drives the receiving-card settings panel through its controls and compares the labels it shows
 * with figures computed separately by PerformanceFigures. A case opens the panel in one working
 * mode, puts the controls into a known state and then changes scan type, refresh mode, language or
 * tab. The expected inputs and the starting controls describe the same settings, so a change to
 * one of the two needs the same change in the other. Record fields written directly reach the
 * labels only after a recalculating slot has run.
 */
#include "PanelFixture.h"

#include "PerformanceFigures.h"
#include "ScanPointPara.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>

#include <cstring>

namespace {

// Efficiency, minimum OE and refresh rate as the panel should show them.
QStringList figuresOf(const PerformanceFigures::Inputs& in)
{
    const PerformanceFigures::Figures figures = PerformanceFigures::compute(in);
    // The refresh count is in steps of 60, so a count of 2 is shown as 120. The order of the three
    // texts has to match shown(), because the lists are compared as wholes.
    return {PerformanceFigures::figureText(figures.efficiency), PerformanceFigures::figureText(figures.minimumOE),
            QString::number(figures.refreshCount * 60)};
}

// The settings each case starts from: clock 17.85 MHz (figure 56), 2048 levels,
// "High Refresh Rate", normal refresh, no blanking.
PerformanceFigures::Inputs startingInputs(uint32_t width, uint32_t scanCount)
{
    PerformanceFigures::Inputs in;
    in.width = width;
    in.clock = 56;
    in.scanCount = scanCount;
    in.grayMode = 3;
    in.grayLevelIndex = 3;
    in.blanking = 18;
    return in;
}

} // namespace

class AcceptorSettingPanelFiguresTest : public PanelFixture {
protected:
    // Puts into the controls what startingInputs() puts into the figures. The blanking entry
    // reading "0" is the one the expected inputs carry as 18.
    void openWithStartingSettings(WorkingMode mode)
    {
        open(mode);
        ui().ClkFreqComboBox->setCurrentIndex(3);
        choose(ui().GrayLevelComboBox, "2048");
        ui().comboxGrayMode->setCurrentIndex(3);
        choose(ui().comBoxBlanking, "0");
    }

    // Chooses a scan mode and a scan type, as the operator would.
    void chooseScan(const QString& scanMode, const QString& scanType)
    {
        // The scan type is looked up after the scan mode has been chosen, so it is taken from the
        // list as it stands for that mode.
        choose(ui().ScanModeComboBox, scanMode);
        choose(ui().comBox_lineType, scanType);
    }

    QStringList shown() const
    {
        return {ui().labelBreightness->text(), ui().labelMinOE->text(), ui().editRefreshRate->text()};
    }
};

TEST_F(AcceptorSettingPanelFiguresTest, TheShiftWidthFollowsTheScanTypeAndTheOutputs)
{
    openWithStartingSettings(WorkingSendingCard);
    // The expected widths below are multiples of 128, so another default load width would make
    // them meaningless and the test stops here.
    ASSERT_EQ(ui().editloadW->value(), 128);

    chooseScan("Static", "Static-H4-V4-1-69");
    // Eight rows of 128 pixels are shifted in one chain: 128 x 8 = 1024, with a scan count of 1
    // for static.
    EXPECT_EQ(shown(), figuresOf(startingInputs(128 * 8, 1))) << "type 69 covers 8 rows";

    chooseScan("1/4", "Same-Scan4-0");
    EXPECT_EQ(shown(), figuresOf(startingInputs(128, 4))) << "type 0 keeps the load width";

    // The sending-card manager's own layout: rows 0, 1 / 2, 3 are four rows.
    scanPoint_para& own = *base()->getUnitBoxPapr();
    // Clearing the layout also gives run 0 of group 0 its row 0, which is why only the other three
    // runs are set below.
    std::memset(&own, 0, sizeof own);
    own.groupCount = 2;
    own.runsPerGroup = 2;
    own.runRow[0][1] = 1;
    own.runRow[1][0] = 2;
    own.runRow[1][1] = 3;
    chooseScan("Static", "Static-new-254");
    EXPECT_EQ(shown(), figuresOf(startingInputs(128 * 4, 1)));

    // The record is changed behind the controls' back, so the slot has to be called to bring the
    // labels up to date. It returns the refresh rate, the last of the three figures. The four rows
    // give 512 pixels, and split over two outputs that leaves 256.
    record().screen_output_mode = 0x82;
    EXPECT_EQ(panel->slotLoadSizeChange(0), figuresOf(startingInputs(128 * 2, 1)).last().toInt());
    EXPECT_EQ(shown(), figuresOf(startingInputs(128 * 2, 1))) << "two outputs share the width";
}

TEST_F(AcceptorSettingPanelFiguresTest, ACustomLayoutWithoutAnOwnRecordIsTheDefaultOne)
{
    openWithStartingSettings(WorkingPlayerBox);
    chooseScan("Static", "Static-new-254");
    EXPECT_EQ(shown(), figuresOf(startingInputs(128, 1))) << "the default layout covers one row";
}

TEST_F(AcceptorSettingPanelFiguresTest, APhotoRefreshModeCountsEightfoldWithFourGreyModes)
{
    openWithStartingSettings(WorkingSendingCard);
    chooseScan("Static", "Static-H4-V4-1-69");
    // This grey mode is chosen before the photo mode on purpose: the photo mode leaves four
    // entries in the list, and the choice has to end on the last of them, index 3, in both the
    // list and the record.
    choose(ui().comboxGrayMode, "Highest Refresh Rate");
    choose(ui().comboxRefresh, "Photo Good 1");
    EXPECT_EQ(ui().comboxGrayMode->count(), 4);
    EXPECT_EQ(ui().comboxGrayMode->currentIndex(), 3);
    EXPECT_EQ(record().refreshValue, 8);
    EXPECT_EQ(record().grayMode, 3);
    // The width is again 128 x 8, and the starting inputs already have grey mode 3, so the
    // multiplier is the one input left to change.
    PerformanceFigures::Inputs photo = startingInputs(1024, 1);
    photo.refreshMultiplier = 8;
    EXPECT_EQ(shown(), figuresOf(photo));
}

TEST_F(AcceptorSettingPanelFiguresTest, TheRefreshRateIsAMultipleOfSixtyAndTheOEAtLeastEight)
{
    openWithStartingSettings(WorkingSendingCard);
    chooseScan("1/4", "Same-Scan4-0");
    for (int clock : {0, 3, 10, 26}) {
        ui().ClkFreqComboBox->setCurrentIndex(clock);
        const int refresh = ui().editRefreshRate->text().toInt();
        EXPECT_GT(refresh, 0) << "clock " << clock;
        EXPECT_EQ(refresh % 60, 0) << "clock " << clock;
    }

    // 32 pixels at figure 32 with 65536 levels: 32 x 32 / 512 is below the least OE.
    ui().ClkFreqComboBox->setCurrentIndex(0);
    choose(ui().GrayLevelComboBox, "65536");
    ui().comboxGrayMode->setCurrentIndex(0);
    ui().editloadW->setValue(32);
    // The slot is called so that the figures are worked out again with the new width of 32.
    panel->slotLoadSizeChange(0);
    // The quotient is 1024 / 512 = 2, which the panel raises to 8.
    EXPECT_EQ(ui().labelMinOE->text(), "8");
}

TEST_F(AcceptorSettingPanelFiguresTest, ALanguageChangeKeepsTheChoicesAndTheFigures)
{
    openWithStartingSettings(WorkingSendingCard);
    chooseScan("Static", "Static-H4-V4-1-69");
    choose(ui().comboxRefresh, "Photo Good 2");
    ui().comboxGrayMode->setCurrentIndex(2);
    choose(ui().comboBoxHue, "Nature");
    const QStringList figures = shown();
    // The warning is hidden first, so that finding it hidden afterwards shows that the language
    // change did not count as an edit.
    panel->setWarningVisible(false);
    // This is a copy, not a reference. The comparison at the end would otherwise hold the live
    // record against itself.
    const UnitBoxPara before = record();

    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel, &languageChange);

    EXPECT_EQ(ui().comboxRefresh->currentText(), "Photo Good 2");
    EXPECT_EQ(ui().comboxGrayMode->count(), 4);
    EXPECT_EQ(ui().comboxGrayMode->currentIndex(), 2);
    EXPECT_EQ(ui().comboBoxHue->currentText(), "Nature");
    EXPECT_EQ(shown(), figures);
    EXPECT_TRUE(ui().label_warning->isHidden());
    EXPECT_EQ(std::memcmp(&before, &record(), sizeof before), 0) << "the record keeps every byte";
}

// Gives the sending-board tab a title of another language.
class SendingBoardTranslator : public QTranslator {
public:
    // A translator without a loaded file counts as empty by default, and installing it would then
    // report failure.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // A null string tells Qt that there is no translation, so other texts fall back to their
        // source, as "Scan Board" does below.
        return QLatin1String(source) == QLatin1String("Sending Board") ? QStringLiteral("Sendekarte") : QString();
    }
};

TEST_F(AcceptorSettingPanelFiguresTest, ALanguageChangeRetitlesTheSendingBoardTab)
{
    open(WorkingSendingCard).initSendingBoardSetting();
    ASSERT_EQ(ui().tabWidget->tabText(0), "Sending Board");
    SendingBoardTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent languageChange(QEvent::LanguageChange);
    // The event is sent straight to the panel and handled before the call returns, so the test
    // needs no event loop.
    QCoreApplication::sendEvent(panel, &languageChange);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(ui().tabWidget->tabText(0), "Sendekarte");
    EXPECT_EQ(ui().tabWidget->tabText(1), "Scan Board");
}

TEST_F(AcceptorSettingPanelFiguresTest, ATabChangeRefreshesByWorkingMode)
{
    // The last four columns are what is expected after the tab change. The same tab number means
    // another page once the sending-board page has been put in front.
    const struct {
        WorkingMode mode;
        bool sendingBoard; // the sending-board page is tab 0
        int tab;
        bool loadRefreshed;
        bool groupsShown;
        int printAreaReports;
    } cases[] = {
        {WorkingRawEthernet, false, 0, true, true, 1},    {WorkingRawEthernet, false, 1, false, true, 0},
        {WorkingSendingCard, true, 0, true, false, 0},    {WorkingSendingCard, true, 1, true, true, 0},
        {WorkingPlayerBox, false, 0, false, false, 0},    {WorkingPlayerBox, false, 1, true, true, 0},
        {WorkingPlayerBoxW1, false, 0, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", tab " << c.tab);
        open(c.mode);
        if (c.sendingBoard)
            panel->initSendingBoardSetting();
        // The spy starts after the panel is open, so reports made while opening are not counted.
        QSignalSpy printArea(panel, &AcceptorSettingPanel::printAreaChanged);
        // A custom width of 256 marks the load size as edited. A refresh shows itself by returning
        // it to 128 and clearing the tick.
        ui().checkBox_CustomSize->setChecked(true);
        ui().editloadW->setValue(256);
        panel->show();
        const QSize shown = panel->size();

        panel->slotCurrectTabChange(c.tab);

        EXPECT_EQ(ui().editloadW->value(), c.loadRefreshed ? 128 : 256);
        EXPECT_EQ(ui().checkBox_CustomSize->isChecked(), !c.loadRefreshed);
        // isHidden() is asked rather than isVisible(), which would also be false for a group on a
        // page that is not in front.
        EXPECT_EQ(ui().groupBox_senior->isHidden(), !c.groupsShown);
        EXPECT_EQ(ui().groupBox_save->isHidden(), !c.groupsShown);
        EXPECT_EQ(printArea.count(), c.printAreaReports);
        EXPECT_EQ(panel->size(), shown) << "a shown panel keeps its size, its buttons where they were";
        // Panel and hub both go, so the next row starts without the state of this working mode.
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
    }
}
