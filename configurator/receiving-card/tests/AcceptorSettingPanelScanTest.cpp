/*
 * Follows the chain of choices in the panel: the colour type decides which scan modes are listed,
 * and the scan mode decides the scan types. In W1 mode the scan mode also decides the clocks, and
 * at 1/32 the clock decides the grey levels. Values travel both ways. A choice made in a list is
 * stored in the manager's record, while setScanFromPara reads the record and sets the lists
 * without treating that as a change by the operator.
 */
#include "PanelFixture.h"

#include <QLabel>
#include <QSignalSpy>

using AcceptorSettingPanelScanTest = PanelFixture;

TEST_F(AcceptorSettingPanelScanTest, AScanModeListsItsScanTypes)
{
    open(WorkingSendingCard);
    choose(ui().ScanModeComboBox, "1/32");
    EXPECT_EQ(panel->getScanLineCount(), 32);
    EXPECT_EQ(ui().comBox_lineType->count(), 5);
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Indoor routine P3P2.5-0");

    choose(ui().ScanModeComboBox, "1/5");
    EXPECT_EQ(ui().comBox_lineType->itemText(0), "Same-Scans-0");
    choose(ui().comBox_lineType, "Scan5-H2-V8-Z1-167");
    // A fresh list already stands at its first entry, and selecting the current entry again sends
    // no signal. Another type is therefore chosen first, so that returning to entry 0 really
    // stores its id.
    ui().comBox_lineType->setCurrentIndex(0);
    EXPECT_EQ(record().boxPhonyType, 0);

    // A single-colour screen offers three scan modes.
    ui().ScreenTypeComboBox->setCurrentIndex(1);
    EXPECT_EQ(comboItems(ui().ScanModeComboBox), QStringList({"1/4", "1/8", "1/16"}));
    EXPECT_FALSE(ui().label_warning->isHidden());
    ui().ScanModeComboBox->setCurrentIndex(2);
    // A change of scan mode refills this list, here with the types for 16 lines on a single-colour
    // screen.
    EXPECT_EQ(comboItems(ui().comBox_lineType),
              QStringList({"Same-Scan16-0", "Scan16-H16-V8-No4-120", "Scan16-new-254"}));
}

TEST_F(AcceptorSettingPanelScanTest, AChosenScanTypeStoresItsId)
{
    open(WorkingSendingCard);
    choose(ui().ScanModeComboBox, "1/8");
    choose(ui().comBox_lineType, "Scan8-H2-V16-U1-97");
    EXPECT_EQ(record().boxPhonyType, 97);
    EXPECT_EQ(base()->getBoxPhonyType(), 97);
    // The blank at the end belongs to the entry's text and has to be kept for the entry to be
    // found.
    choose(ui().comBox_lineType, "Same-Scan8-0 ");
    EXPECT_EQ(record().boxPhonyType, 0);
}

TEST_F(AcceptorSettingPanelScanTest, ANewScanModeKeepsTheStoredScanTypeUntilOneIsPicked)
{
    open(WorkingSendingCard);
    choose(ui().ScanModeComboBox, "1/8");
    choose(ui().comBox_lineType, "Scan8-H2-V16-U1-97");
    ui().LineModeComboBox->setCurrentIndex(5);

    choose(ui().ScanModeComboBox, "1/16");
    // The list shows its first entry, whose id is 0, while the record still holds 97. Shown and
    // stored type differ until the operator picks one.
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Indoor routine P4P5-0");
    EXPECT_EQ(record().boxPhonyType, 97);
    EXPECT_EQ(ui().LineModeComboBox->currentIndex(), 0) << "above 4 lines the line decoder is reset";
    // Line counts are stored less one, so 16 lines become 15.
    EXPECT_EQ(record().moduleHeight, 15) << "the manager keeps the new line count";

    ui().LineModeComboBox->setCurrentIndex(5);
    // Four lines is the limit up to which the line decoder is kept, so the 5 set just before
    // stays.
    choose(ui().ScanModeComboBox, "1/4");
    EXPECT_EQ(ui().LineModeComboBox->currentIndex(), 5);
}

TEST_F(AcceptorSettingPanelScanTest, AScanModeIsChosenByItsLineCount)
{
    open(WorkingSendingCard);
    // 0 selects the static mode. The counts 1 and 40 have no mode of their own and fall back to
    // 1/8.
    const struct {
        int lines;
        const char* mode;
    } fullColour[] = {{8, "1/8"}, {0, "Static"}, {32, "1/32"}, {7, "1/7"}, {20, "1/20"}, {1, "1/8"}, {40, "1/8"}};
    for (const auto& c : fullColour) {
        panel->selectScanModeByLineCount(c.lines);
        EXPECT_EQ(ui().ScanModeComboBox->currentText(), c.mode) << c.lines;
    }
    panel->selectScanModeByLineCount(16);
    // Selecting by line count fills the list of scan types as well, just as a choice in the list
    // does.
    EXPECT_EQ(ui().comBox_lineType->itemText(0), "Indoor routine P4P5-0");

    ui().ScreenTypeComboBox->setCurrentIndex(1);
    // With only 1/4, 1/8 and 1/16 on offer, 32 lines has no entry and falls back to 1/8 at index
    // 1.
    const struct {
        int lines;
        int index;
    } singleColour[] = {{8, 1}, {4, 0}, {16, 2}, {32, 1}};
    for (const auto& c : singleColour) {
        panel->selectScanModeByLineCount(c.lines);
        EXPECT_EQ(ui().ScanModeComboBox->currentIndex(), c.index) << c.lines;
    }
}

TEST_F(AcceptorSettingPanelScanTest, TheRecordPutsItsScanSettingsBack)
{
    open(WorkingSendingCard);
    // The module height decides the scan mode and the id then picks the type within it, so 254 is
    // found under both 1/8 and 1/16. Height 4 means 5 lines. The id 99 is not listed under 1/4, so
    // the first entry is shown.
    const struct {
        int id;
        int moduleHeight;
        const char* mode;
        const char* type;
    } cases[] = {
        {170, 4, "1/5", "Scan5-H2-V8-Z4-170"},
        {254, 7, "1/8", "Scan8-new-254"},
        {254, 15, "1/16", "Scan16-new-254"},
        {97, 7, "1/8", "Scan8-H2-V16-U1-97"},
        {121, 31, "1/32", "Scan32-H32-V64-No4-121"},
        {99, 3, "1/4", "Outdoor routine P8P10-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        record().boxPhonyType = uint8_t(c.id);
        record().boxModuleHeight = uint8_t(c.moduleHeight);
        panel->setScanFromPara();
        EXPECT_EQ(ui().ScanModeComboBox->currentText(), c.mode);
        EXPECT_EQ(ui().comBox_lineType->currentText(), c.type);
    }
    EXPECT_EQ(record().boxPhonyType, 7) << "an id missing from the list leaves the first entry's";
}

TEST_F(AcceptorSettingPanelScanTest, ARecordOfTheOtherColourTypeKeepsItsOwnLineCount)
{
    // The player boxes' manager keeps every scan-mode change in the record's line count, so
    // the scan modes of the new colour type must not overwrite the count about to be shown.
    open(WorkingPlayerBox);
    // Selects the single-colour type, to which id 120 belongs. Its 15 means 16 lines, the third of
    // the three modes listed for that type.
    base()->setScreenColorType(1);
    record().boxPhonyType = 120;
    record().boxModuleHeight = 15;
    panel->setScanFromPara();

    EXPECT_EQ(ui().ScreenTypeComboBox->currentIndex(), 1);
    EXPECT_EQ(ui().ScanModeComboBox->currentText(), "1/16");
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Scan16-H16-V8-No4-120");
    EXPECT_EQ(record().boxPhonyType, 120);
    EXPECT_EQ(record().boxModuleHeight, 15);
}

TEST_F(AcceptorSettingPanelScanTest, ARecordKeepsItsLineDecoderWhenItsScanModeIsShown)
{
    // Choosing more than 4 lines resets the line decoder; showing a record's scan mode must not.
    open(WorkingPlayerBox);
    // This id is listed under 1/16 too, so the type can be found again once the scan mode has been
    // set.
    record().boxPhonyType = 254;
    record().boxModuleHeight = 15;
    // Would be reset to 0 if the 16 lines were chosen by hand, so a 5 at the end proves that the
    // record's value was put back.
    record().moduleScanType = 5;
    panel->setScanFromPara();

    EXPECT_EQ(ui().ScanModeComboBox->currentText(), "1/16");
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Scan16-new-254");
    EXPECT_EQ(ui().LineModeComboBox->currentIndex(), 5);
    EXPECT_EQ(record().moduleScanType, 5);
    EXPECT_EQ(record().boxPhonyType, 254);
}

TEST_F(AcceptorSettingPanelScanTest, TheRecordPutsItsColourOrderPolaritiesAndLineDecoderBack)
{
    open(WorkingSendingCard);
    // Only the upper four bits of the chip type choose the order: 0x23 gives order 2,
    // Red-Blue-Green, and its 3 plays no part. Line decoder values are shown up to 20, and 21
    // becomes 0.
    const struct {
        int chipType;
        int invert;
        int polarity;
        int lineMode;
        const char* order;
        int lineModeShown;
    } cases[] = {
        {0x23, 1, 1, 20, "Red-Blue-Green", 20},
        {0x51, 0, 1, 21, "Green-Blue-Red", 0},
        {0x70, 1, 0, 3, "Blue-Green-Red", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // At 1/4 a stored line decoder stays; above 4 lines a change of scan mode resets it.
        record().boxPhonyType = 0;
        record().boxModuleHeight = 3;
        record().chipType = uint8_t(c.chipType);
        record().screen_data_invert = uint8_t(c.invert);
        record().oePolarity = uint8_t(c.polarity);
        record().moduleScanType = uint8_t(c.lineMode);
        panel->setScanFromPara();
        EXPECT_EQ(ui().comBox_colorOrder->currentText(), c.order);
        EXPECT_EQ(ui().DataReverseComboBox->currentIndex(), c.invert);
        EXPECT_EQ(ui().OEPolarityComboBox->currentIndex(), c.polarity);
        EXPECT_EQ(ui().LineModeComboBox->currentIndex(), c.lineModeShown);
    }
    EXPECT_TRUE(ui().label_warning->isHidden()) << "putting values back is no change by the operator";
    EXPECT_EQ(panel->get138IndexFromPara(20), 20);
    EXPECT_EQ(panel->get138IndexFromPara(21), 0);
}

TEST_F(AcceptorSettingPanelScanTest, TheW1ClockListFollowsTheScanMode)
{
    open(WorkingPlayerBoxW1);
    // Counts the list's own notifications, which tells a refill that the clock slot hears from a
    // silent one.
    QSignalSpy clockChanges(ui().ClkFreqComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged));
    choose(ui().ScanModeComboBox, "1/32");
    EXPECT_EQ(comboItems(ui().ClkFreqComboBox), QStringList({"20.83 MHZ", "15.625 MHZ", "12.50 MHZ"}));
    EXPECT_EQ(ui().ClkFreqComboBox->currentText(), "12.50 MHZ");
    EXPECT_FALSE(clockChanges.isEmpty()) << "the clock slot hears the change of scan mode";

    choose(ui().ScanModeComboBox, "1/16");
    EXPECT_EQ(comboItems(ui().ClkFreqComboBox), QStringList({"31.25 MHZ", "20.83 MHZ", "15.625 MHZ", "12.50 MHZ"}));
    // The clock is kept by its text and not by its position: 12.50 MHZ moves from the third entry
    // of the short list to the fourth of the full one.
    EXPECT_EQ(ui().ClkFreqComboBox->currentText(), "12.50 MHZ");

    ui().ClkFreqComboBox->setCurrentIndex(1);
    choose(ui().ScanModeComboBox, "1/8");
    EXPECT_EQ(ui().ClkFreqComboBox->count(), 4);
    EXPECT_EQ(ui().ClkFreqComboBox->currentText(), "20.83 MHZ");

    // Filling for a record does not notify the clock slot.
    clockChanges.clear();
    // The list shrinks from four entries to three, which would normally send a signal. The false
    // holds it back, so that showing a record does not set off the handling of an operator's
    // change.
    panel->fillClockListW1(32, false);
    EXPECT_EQ(ui().ClkFreqComboBox->count(), 3);
    EXPECT_TRUE(clockChanges.isEmpty());
}

TEST_F(AcceptorSettingPanelScanTest, TheW1GreyLevelsFollowTheClockAt32Lines)
{
    open(WorkingPlayerBoxW1);
    // Chosen before the clocks are tried, so that a level which the shorter lists lack is the
    // selected one.
    choose(ui().GrayLevelComboBox, "4096");
    choose(ui().ScanModeComboBox, "1/32");
    // The order matters: the two clocks without 4096 come first and 12.50 MHZ last. When 4096 is
    // listed again, the earlier choice is not restored and the first entry stays selected.
    const struct {
        const char* clock;
        QStringList levels;
    } cases[] = {
        {"20.83 MHZ", {"256", "512", "1024", "2048"}},
        {"15.625 MHZ", {"256", "512", "1024"}},
        {"12.50 MHZ", {"256", "512", "1024", "2048", "4096"}},
    };
    for (const auto& c : cases) {
        choose(ui().ClkFreqComboBox, c.clock);
        EXPECT_EQ(comboItems(ui().GrayLevelComboBox), c.levels) << c.clock;
    }
    EXPECT_EQ(ui().GrayLevelComboBox->currentIndex(), 0) << "4096 went with a shorter list";
}

TEST_F(AcceptorSettingPanelScanTest, OtherModesKeepTheirClockList)
{
    open(WorkingPlayerBox);
    choose(ui().ScanModeComboBox, "1/32");
    // Even a direct call with 32 lines must do nothing outside W1 mode: the 27 clocks and the
    // selected entry stay.
    panel->fillClockListW1(32, true);
    EXPECT_EQ(ui().ClkFreqComboBox->count(), 27);
    EXPECT_EQ(ui().ClkFreqComboBox->currentIndex(), 3);
}
