/*
 * Drives an open panel through its combo and spin boxes, as a user would, and reads back the
 * timing values it derives from them. Each test opens the panel in a working mode first and then
 * makes its selections in order, as a change of scan mode can alter the lists and choices that
 * depend on it.
 */
#include "PanelFixture.h"

#include <QLabel>
#include <QSpinBox>

namespace {

uchar lineHeightOf(int scanTypeId)
{
    uchar height = 0;
    MediaCrate::getlineHeightForW1(uchar(scanTypeId), height);
    return height;
}

} // namespace

using AcceptorSettingPanelTimingTest = PanelFixture;

TEST_F(AcceptorSettingPanelTimingTest, TheLineHeightIsTheScanTypesOrTheUsualOneOfItsScanMode)
{
    // If both ids had the same height, the check after the switch to 1/16 could pass on a height
    // left over from 1/8.
    ASSERT_NE(lineHeightOf(44), lineHeightOf(48));
    open(WorkingPlayerBoxW1);
    choose(ui().ScanModeComboBox, "1/8");
    choose(ui().comBox_lineType, "Same-Scan8-0 ");
    EXPECT_EQ(panel->getLineHeight(), lineHeightOf(44));
    choose(ui().ScanModeComboBox, "1/16");
    // The test never picks this line type: the change to 1/16 has to select it, and the height of
    // id 48 rests on that.
    ASSERT_EQ(ui().comBox_lineType->currentText(), "Indoor routine P4P5-0");
    EXPECT_EQ(panel->getLineHeight(), lineHeightOf(48));
    choose(ui().ScanModeComboBox, "1/8");
    choose(ui().comBox_lineType, "Scan8-H2-V16-U1-97");
    EXPECT_EQ(panel->getLineHeight(), lineHeightOf(97));
}

TEST_F(AcceptorSettingPanelTimingTest, TheFieldCodeFollowsTheGreyModeAndLevel)
{
    open(WorkingPlayerBoxW1);
    ui().comboxGrayMode->setCurrentIndex(5);
    choose(ui().GrayLevelComboBox, "1024");
    EXPECT_EQ(panel->getGrayFieldCode(), 36);
    ui().comboxGrayMode->setCurrentIndex(0);
    choose(ui().GrayLevelComboBox, "4096");
    EXPECT_EQ(panel->getGrayFieldCode(), 13);
}

TEST_F(AcceptorSettingPanelTimingTest, AW1PanelShowsItsRefreshEstimate)
{
    open(WorkingPlayerBoxW1);
    choose(ui().ScanModeComboBox, "1/16"); // no id of its own: line height 16
    choose(ui().GrayLevelComboBox, "4096");
    choose(ui().ClkFreqComboBox, "31.25 MHZ");
    ui().spinBoxScreenWidth->setValue(128);
    // The quotient in each message times 60 gives the rate: 48/16 is 3, so 180, and 60/15 is 4, so
    // 240.
    EXPECT_EQ(ui().editRefreshRate->text(), "180") << "48/16 of width class 160";
    EXPECT_EQ(panel->getRefreshRateW1(4096), 180);

    choose(ui().GrayLevelComboBox, "2048");
    ui().ClkFreqComboBox->setCurrentIndex(3); // 12.50 MHz
    EXPECT_EQ(panel->slotLoadSizeChange(0), 240) << "60/15 at 12.50 MHz, line height 16";

    // At 1/32 the list lacks 31.25 MHz, so its third clock is 12.50 MHz.
    choose(ui().ScanModeComboBox, "1/32");
    ui().spinBoxScreenWidth->setValue(150);
    choose(ui().ClkFreqComboBox, "12.50 MHZ");
    // The same clock was item 3 at 1/16, so the estimate must go by the clock itself and not by
    // its position.
    ASSERT_EQ(ui().ClkFreqComboBox->currentIndex(), 2);
    EXPECT_EQ(panel->getLineHeight(), 32);
    EXPECT_EQ(ui().editRefreshRate->text(), "180") << "36/12: exactly 32 lines";
}

TEST_F(AcceptorSettingPanelTimingTest, TheTimingCheckReadsClockGreyAndScanFromThePanel)
{
    open(WorkingPlayerBoxW1);
    choose(ui().ScanModeComboBox, "1/16");
    ui().ClkFreqComboBox->setCurrentIndex(3); // 12.50 MHz
    ui().comboxGrayMode->setCurrentIndex(3);
    choose(ui().GrayLevelComboBox, "256");
    EXPECT_TRUE(panel->checkTimingW1(160, 1)) << "start repeat count 2";
    EXPECT_FALSE(panel->checkTimingW1(320, 1)) << "start repeat count 1";
    // Width 160 passed with 1 as the second argument, so the 0 alone makes this fail.
    EXPECT_FALSE(panel->checkTimingW1(160, 0));

    // 12.50 MHz at 1/32 is the third item: with the second clock's timing this would fail.
    ui().comboxGrayMode->setCurrentIndex(0);
    choose(ui().ScanModeComboBox, "1/32");
    choose(ui().ClkFreqComboBox, "12.50 MHZ");
    EXPECT_TRUE(panel->checkTimingW1(96, 1));
}

TEST_F(AcceptorSettingPanelTimingTest, OtherHardwareHasTheSmallestLoadSize)
{
    open(WorkingSendingCard);
    // The hub changes mode after the panel was opened in another one, and the size is asked for
    // only then.
    CentralHub::instance()->setWorkingMode(WorkingAuxCard, CommSerialDirect);
    EXPECT_EQ(panel->getMaxLoadSize(), QSize(32, 32));
}
