/*
 * Checks how the panel's controls and the manager's current record follow each other. Many tests
 * set controls, call setParaFromUI() to gather them, and compare the fields of record(); others
 * work controls that reach the manager at once, or feed the panel values and look at what it
 * shows. The working mode given to open() comes first, because tabs, lists and stored codes depend
 * on it. Gathering also mends clock and strobe timing already in the record, so those tests write
 * the record by hand and gather again. Panel and hub are single instances, and a test that changes
 * the mode has to destroy both in between.
 */
#include "PanelFixture.h"

#include "RecvCardCommands.h"
#include "RecvCardPosInoListInSend.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRadioButton>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cstring>

namespace {

QStringList tabTexts(const QTabWidget* tabs)
{
    QStringList texts;
    for (int tab = 0; tab < tabs->count(); ++tab)
        texts << tabs->tabText(tab);
    return texts;
}

// Whether the red of the modified-parameters warning shows anywhere on the panel.
// Looks at the whole form, the part scrolled out of the panel's view too.
bool showsWarningRed(QWidget& panel)
{
    // Grabs the parent of the tab widget and not the panel, since grabbing the panel would leave
    // out what is scrolled away.
    const QImage shot = panel.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->parentWidget()->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            // Asks for strong red with little green and blue. White and light grey have high red
            // too, but fail on the other two channels. One such pixel is enough.
            if (colour.red() > 200 && colour.green() < 80 && colour.blue() < 80)
                return true;
        }
    }
    return false;
}

// Position fields keep their defaults, as the tests that use this look only at the size.
RecvCardPosInoListInSend portWithCard(int width, int height)
{
    RecvCardPosInfo card;
    card.width = width;
    card.height = height;
    RecvCardPosInoListInSend port;
    port.recvCardList.append(card);
    return port;
}

} // namespace

using AcceptorSettingPanelTest = PanelFixture;

TEST_F(AcceptorSettingPanelTest, ASendingCardPanelStartsWithTheSendingBoardAndTheDefaults)
{
    open(WorkingSendingCard).initSendingBoardSetting();

    EXPECT_EQ(tabTexts(ui().tabWidget), QStringList({"Sending Board", "Scan Board", "Screen Connection"}));
    EXPECT_EQ(ui().tabWidget->currentIndex(), 0);
    EXPECT_TRUE(ui().radioButton_setLastFrame->isChecked());
    EXPECT_FALSE(ui().radioButton_setBlackScreen->isChecked());
    EXPECT_EQ(ui().ClkFreqComboBox->count(), 27);
    EXPECT_EQ(ui().ClkFreqComboBox->currentText(), "17.85 MHZ");
    // These three rates agree with 125 / (index + 4): 125/10 = 12.50, 125/11 = 11.36 and 125/12 =
    // 10.42. The same index + 4 is the clock period that the window test further down counts with.
    EXPECT_EQ(ui().ClkFreqComboBox->itemText(6), "12.50 MHZ");
    EXPECT_EQ(ui().ClkFreqComboBox->itemText(7), "11.36 MHZ");
    EXPECT_EQ(ui().ClkFreqComboBox->itemText(8), "10.42 MHZ");
    EXPECT_EQ(ui().GrayLevelComboBox->count(), 9);
    EXPECT_EQ(ui().GrayLevelComboBox->currentText(), "2048");
    EXPECT_EQ(ui().comboxGrayMode->currentText(), "Highest Brightness");
    EXPECT_EQ(ui().comboxRefresh->currentText(), "Normal");
    EXPECT_EQ(ui().pScrollBar_Luminance->value(), 200);
    EXPECT_EQ(ui().lineEdit_Luminance->text(), "80%");
    EXPECT_FALSE(ui().lineEdit_Luminance->isEnabled());
    EXPECT_EQ(ui().pScrollBar_gamma->value(), 36);
    EXPECT_EQ(ui().lineEdit_gamma->text(), "2.8");
    EXPECT_EQ(ui().comBoxBlanking->currentText(), "0");
    EXPECT_EQ(ui().comBoxBlanking->count(), 11);
    EXPECT_EQ(ui().comBox_colorOrder->currentText(), "Blue-Green-Red");
    EXPECT_EQ(ui().ScanModeComboBox->count(), 32);
    EXPECT_EQ(ui().ScanModeComboBox->currentText(), "Static");
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Static-H4-V4-1-69");
    EXPECT_EQ(ui().LineModeComboBox->count(), 21);
    EXPECT_EQ(ui().LineModeComboBox->itemText(20), "OE_Use_ABCD_2");
    // The panel is not shown in this test, so isVisible() would be false for every control.
    // isHidden() tells whether the control itself was hidden, which holds without a shown window.
    for (QComboBox* colour : {ui().combox_color1, ui().combox_color2, ui().combox_color3, ui().combox_color4})
        EXPECT_TRUE(colour->isHidden());
    EXPECT_TRUE(ui().label_warning->isHidden());
    EXPECT_TRUE(ui().groupBox_senior->isHidden());
    EXPECT_TRUE(ui().groupBox_save->isHidden());
    EXPECT_TRUE(ui().tableWidget_boxList->isHidden());
    EXPECT_FALSE(ui().groupBox_shutDown->isHidden());
    // Without tracking, a slider dragged by the operator reports its value on release and not at
    // every step on the way.
    EXPECT_FALSE(ui().pScrollBar_red->hasTracking());
    EXPECT_TRUE(sizedWithinDesktop(*panel));
    const AdvancedSetValue advanced = panel->advancedValue();
    EXPECT_EQ(QList<int>({advanced.chipTypeBit0, advanced.chipTypeBit1, advanced.clockDuty, advanced.clockPhase,
                          advanced.lightTime, advanced.lineChangeTime, advanced.lowGrayAdjust, advanced.expandOutput}),
              QList<int>({0, 0, 1, 4, 0, 0, 0, 1}));
}

TEST_F(AcceptorSettingPanelTest, TheWarningShowsRedOnlyOnceAParameterChanged)
{
    open(WorkingSendingCard).initSendingBoardSetting();
    panel->show();
    // Rules out any other red on the form first; without this the check after the change would
    // prove nothing.
    EXPECT_FALSE(showsWarningRed(*panel));

    ui().DataReverseComboBox->setCurrentIndex(1);
    EXPECT_TRUE(showsWarningRed(*panel));
    panel->setWarningVisible(false);
    EXPECT_FALSE(showsWarningRed(*panel));
}

TEST_F(AcceptorSettingPanelTest, AW1PanelShowsTheScanBoardAloneWithTheBoxList)
{
    // The sending-board page is asked for here too, yet a W1 panel must end up with the scan board
    // as its single tab.
    open(WorkingPlayerBoxW1).initSendingBoardSetting();

    EXPECT_EQ(tabTexts(ui().tabWidget), QStringList({"Scan Board"}));
    EXPECT_EQ(comboItems(ui().ClkFreqComboBox), QStringList({"31.25 MHZ", "20.83 MHZ", "15.625 MHZ", "12.5 MHZ"}));
    EXPECT_EQ(ui().ClkFreqComboBox->currentText(), "12.5 MHZ");
    EXPECT_EQ(comboItems(ui().GrayLevelComboBox), QStringList({"256", "512", "1024", "2048", "4096"}));
    EXPECT_EQ(ui().tableWidget_boxList->horizontalHeaderItem(0)->text(), "ID");
    EXPECT_EQ(ui().tableWidget_boxList->horizontalHeaderItem(1)->text(), "Addr");
    for (int column : {2, 3, 6})
        EXPECT_TRUE(ui().tableWidget_boxList->isColumnHidden(column)) << column;
    EXPECT_FALSE(ui().tableWidget_boxList->isHidden());
    EXPECT_FALSE(ui().groupBox_screenSetting->isHidden());
    EXPECT_TRUE(ui().groupBox_shutDown->isHidden());
    EXPECT_FALSE(ui().groupBox_colorTemperature->isEnabled());
    EXPECT_EQ(ui().editloadW->maximum(), 640);
    EXPECT_FALSE(ui().groupBox_senior->isHidden());
    EXPECT_TRUE(sizedWithinDesktop(*panel));
}

TEST_F(AcceptorSettingPanelTest, TheFormRefillsItsListsAndHeadersOnRetranslation)
{
    open(WorkingPlayerBoxW1);
    // The copy holds pointers to the panel's own widgets, so retranslating through it changes what
    // the panel shows.
    SelectedScreenSettingForm form = ui();
    form.comboxRefresh->setCurrentIndex(2);
    // Shortens the list to five so that the count of 6 below can only come from a list filled
    // anew. The refresh choice set above is lost in the same way and returns to the first text.
    form.comboxGrayMode->removeItem(5);

    form.retranslateUi(panel);

    // These are the form's own headers, not the ID and Addr of a W1 panel set up in full. Texts
    // that belong to a mode therefore have to be written after a retranslation.
    EXPECT_EQ(form.tableWidget_boxList->horizontalHeaderItem(0)->text(), "Location ");
    EXPECT_EQ(form.tableWidget_boxList->horizontalHeaderItem(1)->text(), "Com");
    EXPECT_EQ(form.comboxRefresh->currentText(), "Normal");
    EXPECT_EQ(form.comboxGrayMode->count(), 6);
    EXPECT_EQ(comboItems(form.comboBoxHue).last(), "Custom");
    EXPECT_EQ(panel->windowTitle(), "Screen Setting");
}

TEST_F(AcceptorSettingPanelTest, AnEscapeGoesNowhere)
{
    open(WorkingSendingCard).show();
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(panel->isVisible());
}

// Slots that connections by name may reach and that change nothing.
TEST_F(AcceptorSettingPanelTest, TheQuietSlotsAreThereAndChangeNothing)
{
    open(WorkingSendingCard).show();
    const UnitBoxPara before = record();
    for (const char* slot : {"slotClose()", "slotScreenResolutionInputChanged(int)", "slotSetRecvSize(int)",
                             "justTest()"}) {
        // The lookup goes by the exact signature and gives -1 for an unknown one. A slot that is
        // renamed or takes another argument type fails here, where a connection by name would fail
        // only at run time.
        const int index = panel->metaObject()->indexOfSlot(slot);
        ASSERT_GE(index, 0) << slot;
        const QMetaMethod method = panel->metaObject()->method(index);
        EXPECT_TRUE(method.parameterCount() == 0 ? method.invoke(panel) : method.invoke(panel, Q_ARG(int, 3)))
            << slot;
    }
    // Starts at 0, so the 77 can only have come back through the slot's return value.
    int value = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "get138ParaFromUI", Q_RETURN_ARG(int, value), Q_ARG(int, 77)));
    EXPECT_EQ(value, 77);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(ui().label_warning->isVisible());
    // Compares the whole record byte by byte, so a change to any field is noticed without naming
    // the fields.
    EXPECT_EQ(std::memcmp(&before, &record(), sizeof before), 0);
}

TEST_F(AcceptorSettingPanelTest, GatheringWritesChipTypeFromTheAdvancedBitsAndTheColourOrder)
{
    open(WorkingSendingCard);
    // The lower half of chipType is bit0 | bit1 << 1 and the upper half stands for the colour
    // order. With 0 and 1, Blue-Red-Green gives 2 below and 3 above, hence 0x32. The last case
    // shows that the bits are or-ed and not added: 3 | 14 is 15, hence 0x2F, where a sum of 17
    // would spill into the upper half.
    const struct {
        int bit0;
        int bit1;
        const char* order;
        int chipType;
        QList<int> colours;
    } cases[] = {
        {0, 0, "Blue-Green-Red", 0x40, {0, 1, 2, 3}},
        {1, 1, "Red-Green-Blue", 0x03, {2, 1, 0, 3}},
        {1, 0, "Green-Blue-Red", 0x51, {1, 0, 2, 3}},
        {0, 1, "Blue-Red-Green", 0x32, {0, 2, 1, 3}},
        {3, 7, "Red-Blue-Green", 0x2F, {2, 0, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        AdvancedSetValue advanced = panel->advancedValue();
        advanced.chipTypeBit0 = c.bit0;
        advanced.chipTypeBit1 = c.bit1;
        panel->setAdvancedValue(advanced);
        choose(ui().comBox_colorOrder, c.order);
        panel->setParaFromUI();
        EXPECT_EQ(record().chipType, c.chipType);
        // Blue is 0, green 1 and red 2, written in the sequence of the chosen order, with 3 always
        // in fourth place: Green-Blue-Red becomes 1, 0, 2, 3.
        EXPECT_EQ(QList<int>({record().DisplayColor1, record().DisplayColor2, record().DisplayColor3,
                              record().DisplayColor4}),
                  c.colours);
        EXPECT_EQ(record().screen_have_four_color, 0);
    }

    // From here the four colour lists decide. The order still chosen, Red-Blue-Green, would give
    // 2, 0, 1, 3; the 3 in first place comes from the list changed below.
    ui().checkBox_virtualScreen->setChecked(true);
    ui().combox_color1->setCurrentIndex(3);
    panel->setParaFromUI();
    EXPECT_EQ(QList<int>({record().DisplayColor1, record().DisplayColor2, record().DisplayColor3,
                          record().DisplayColor4}),
              QList<int>({3, 1, 0, 3}));
}

TEST_F(AcceptorSettingPanelTest, GatheringWritesTheChoicesOfTheParameterLists)
{
    open(WorkingSendingCard);
    choose(ui().GrayLevelComboBox, "2048");
    ui().comboxRefresh->setCurrentIndex(2);
    ui().comboxGrayMode->setCurrentIndex(1);
    ui().comBoxBlanking->setCurrentIndex(4);
    ui().DataReverseComboBox->setCurrentIndex(1);
    ui().OEPolarityComboBox->setCurrentIndex(1);
    {
        // Shown alone: with no line, a brightness sent would go back to what the cards hold.
        const QSignalBlocker quiet(ui().pScrollBar_Luminance);
        ui().pScrollBar_Luminance->setValue(150);
    }
    ui().pScrollBar_gamma->setValue(50);
    choose(ui().ScanModeComboBox, "1/32");
    choose(ui().comBox_lineType, "Scan32-H32-V64-No4-123");
    ui().radioButton_setBlackScreen->setChecked(true);
    panel->setParaFromUI();

    // The level is stored as its power of two less one: 2048 is 2 to the 11th, so 10. In the same
    // way 512 is stored as 8.
    EXPECT_EQ(record().grayLevel, 10);
    // The stored refresh is not the place in the list: place 2 becomes 8 here, and place 0 becomes
    // 1 further down.
    EXPECT_EQ(record().refreshValue, 8);
    EXPECT_EQ(record().grayMode, 1);
    // Each step of the blanking list counts 25, so place 4 gives 100 and the last place, 10, gives
    // 250.
    EXPECT_EQ(record().hBlank, 100);
    EXPECT_EQ(record().screen_data_invert, 1);
    EXPECT_EQ(record().oePolarity, 1);
    EXPECT_EQ(record().screen_brightness, 150);
    EXPECT_EQ(record().redGamma, 50);
    EXPECT_EQ(record().boxModuleHeight, 31) << "the manager keeps the line count less one";
    EXPECT_EQ(record().boxPhonyType, 123);
    EXPECT_EQ(record().moduleScanType, 4) << "id 123 takes line-decoder mode 4";
    EXPECT_EQ(record().boxWidth, 128);
    // False stands for the black screen and true for keeping the last frame.
    EXPECT_FALSE(base()->getShurtDownState());

    ui().comboxRefresh->setCurrentIndex(0);
    ui().comBoxBlanking->setCurrentIndex(10);
    // This line type differs from the one before only in its id, 122 instead of 123. The decoder
    // mode still changes from 4 to 3, so it hangs on the id and not on the scan or module size.
    choose(ui().comBox_lineType, "Scan32-H32-V64-No4-122");
    ui().radioButton_setLastFrame->setChecked(true);
    panel->setParaFromUI();
    EXPECT_EQ(record().refreshValue, 1);
    EXPECT_EQ(record().hBlank, 250);
    EXPECT_EQ(record().moduleScanType, 3);
    EXPECT_TRUE(base()->getShurtDownState());
}

TEST_F(AcceptorSettingPanelTest, AW1ClockIsGatheredAsTheBoxesNumberIt)
{
    open(WorkingPlayerBoxW1);
    // The stored numbers have gaps, 0, 2, 5 and 6, so the place in the list cannot be stored as it
    // is.
    for (const auto& c : {std::pair<int, int>{0, 0}, {1, 2}, {2, 5}, {3, 6}}) {
        ui().ClkFreqComboBox->setCurrentIndex(c.first);
        panel->setParaFromUI();
        EXPECT_EQ(record().clkFrequency, c.second) << c.first;
    }
    // At 1/32 the list starts at the second clock.
    choose(ui().ScanModeComboBox, "1/32");
    ASSERT_EQ(ui().ClkFreqComboBox->count(), 3);
    // Place 0 is now the former place 1. Gathering has to allow for the missing first clock;
    // taking the place alone would store the next faster clock, 0 instead of 2 for the first
    // entry.
    for (const auto& c : {std::pair<int, int>{0, 2}, {1, 5}, {2, 6}}) {
        ui().ClkFreqComboBox->setCurrentIndex(c.first);
        panel->setParaFromUI();
        EXPECT_EQ(record().clkFrequency, c.second) << c.first;
    }
}

TEST_F(AcceptorSettingPanelTest, TheClockHighWindowFollowsTheClockPeriod)
{
    open(WorkingSendingCard);
    // The period is the index plus 4, and a fresh window runs from one below to one above half of
    // it, rounded down. Index 5 has period 9, half is 4, so the window is 3 to 5. Index 20 has
    // period 24 and gets 11 to 13.
    ui().ClkFreqComboBox->setCurrentIndex(5);
    panel->setParaFromUI();
    EXPECT_EQ(record().clkFrequency, 5);
    EXPECT_EQ(record().clk_high_start, 3);
    EXPECT_EQ(record().clk_high_end, 5);
    EXPECT_EQ(panel->clockIndex(), 5);

    // The same clock again keeps a window that fits its period of 9, and mends one that does not.
    record().clk_high_start = 1;
    record().clk_high_end = 8;
    panel->setParaFromUI();
    EXPECT_EQ(record().clk_high_start, 1);
    EXPECT_EQ(record().clk_high_end, 8);
    // Both ends now lie outside the period of 9, so the window is placed afresh rather than cut to
    // size.
    record().clk_high_start = 9;
    record().clk_high_end = 12;
    panel->setParaFromUI();
    EXPECT_EQ(record().clk_high_start, 3);
    EXPECT_EQ(record().clk_high_end, 5);

    // Another clock puts the window in the middle of its period again.
    record().clk_high_start = 1;
    ui().ClkFreqComboBox->setCurrentIndex(20);
    panel->setParaFromUI();
    EXPECT_EQ(record().clk_high_start, 11);
    EXPECT_EQ(record().clk_high_end, 13);

    // With no clock chosen, gathering falls back to clock 3 instead of storing -1. Its period of 7
    // puts the window at 2 to 4.
    ui().ClkFreqComboBox->setCurrentIndex(-1);
    panel->setParaFromUI();
    EXPECT_EQ(record().clkFrequency, 3);
    EXPECT_EQ(record().clk_high_start, 2);
    EXPECT_EQ(record().clk_high_end, 4);
}

// Gathering brings the stored strobe window and break into the latch width by the
// same rules as the advanced dialog.
TEST_F(AcceptorSettingPanelTest, GatheringMendsTheStrobeTiming)
{
    open(WorkingSendingCard);
    // A value above 200 replaces the whole set by width 20, window 8 to 12 and break 10. Otherwise
    // the width is at least 10, and a window that reaches the width or runs backwards becomes 1 to
    // 5. The break is first cut to the width less one, then raised above the window's start: in
    // the last case 15 is cut to 9, and since the start is 9 too it ends at 10, the full width.
    const struct {
        int width, start, end, breakTime;
        int keptWidth, keptStart, keptEnd, keptBreak;
    } cases[] = {
        {20, 3, 201, 5, 20, 8, 12, 10},
        {5, 1, 3, 2, 10, 1, 3, 2},
        {20, 9, 20, 25, 20, 1, 5, 19},
        {10, 9, 9, 15, 10, 9, 9, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.width << " S " << c.start << " E " << c.end << " B "
                                        << c.breakTime);
        // The values go straight into the record and not through the form, because gathering mends
        // what it finds stored there.
        record().str_interval = uint8_t(c.width);
        record().str_high_start = uint8_t(c.start);
        record().str_high_end = uint8_t(c.end);
        record().screen_line_change_time = uint8_t(c.breakTime);
        panel->setParaFromUI();
        EXPECT_EQ(record().str_interval, c.keptWidth);
        EXPECT_EQ(record().str_high_start, c.keptStart);
        EXPECT_EQ(record().str_high_end, c.keptEnd);
        EXPECT_EQ(record().screen_line_change_time, c.keptBreak);
    }
}

TEST_F(AcceptorSettingPanelTest, StrobeTimingIsReplacedWhenOutOfRangeAndMendedWhenOutOfOrder)
{
    open(WorkingSendingCard);
    // The end stands before the start in these rows, the other way round than in the test above.
    const struct {
        QList<int> before; // interval, high end, high start, line change
        QList<int> after;
    } cases[] = {
        {{250, 0, 0, 0}, {20, 12, 8, 10}},
        {{20, 5, 1, 201}, {20, 12, 8, 10}},
        {{200, 100, 50, 60}, {200, 100, 50, 60}},
        {{5, 3, 1, 2}, {10, 3, 1, 2}},
        {{12, 12, 1, 5}, {12, 5, 1, 5}},
        {{20, 6, 7, 9}, {20, 5, 1, 9}},
        {{20, 10, 4, 25}, {20, 10, 4, 19}},
        {{20, 10, 4, 3}, {20, 10, 4, 5}},
    };
    // The limit of 200 is itself allowed, so the third row stays as it is, while 201 and 250 bring
    // in the whole default set. In the sixth row the start, 7, lies behind the end, 6, so the
    // window becomes 1 to 5. In the last the break, 3, is not past the start, 4, and is raised to
    // 5.
    for (const auto& c : cases) {
        record().str_interval = uint8_t(c.before[0]);
        record().str_high_end = uint8_t(c.before[1]);
        record().str_high_start = uint8_t(c.before[2]);
        record().screen_line_change_time = uint8_t(c.before[3]);
        panel->setParaFromUI();
        EXPECT_EQ(QList<int>({record().str_interval, record().str_high_end, record().str_high_start,
                              record().screen_line_change_time}),
                  c.after)
            << c.before[0] << " " << c.before[1] << " " << c.before[2] << " " << c.before[3];
    }
}

TEST_F(AcceptorSettingPanelTest, TheOutputTableNeedsAllTwentyFourGroups)
{
    open(WorkingSendingCard);
    // Counts downwards so that a full order differs from the plain one, and leaves no blank at the
    // end.
    auto numbers = [](int count) {
        QStringList parts;
        for (int group = count; group >= 1; --group)
            parts << QString::number(group);
        return parts.join(' ');
    };
    const QByteArray zeros(32, '\0');
    // The length is given because the table may be full of zero bytes, and the first of them would
    // end a plain string.
    auto table = [this] {
        return QByteArray(reinterpret_cast<const char*>(record().screen_output_table), 32);
    };

    panel->setDataGroupSwap(true, numbers(23));
    panel->setParaFromUI();
    // With one group short the table is cleared rather than filled in part. The valid flag takes
    // no notice of that: it follows the first argument of setDataGroupSwap().
    EXPECT_EQ(table(), zeros);
    EXPECT_EQ(record().screen_output_table_valid, 1);

    panel->setDataGroupSwap(true, numbers(24) + ' ');
    panel->setParaFromUI();
    QByteArray expected(32, '\0');
    // Groups are stored less one, so group 24 in first place becomes 23. The last 8 of the 32
    // bytes belong to no group here and stay zero.
    for (int output = 0; output < 24; ++output)
        expected[output] = char(23 - output);
    EXPECT_EQ(table(), expected);

    // An empty part between two blanks reads as no number.
    panel->setDataGroupSwap(false, "5  " + numbers(22));
    panel->setParaFromUI();
    EXPECT_EQ(record().screen_output_table_valid, 0);
    // The 5, the empty part and 22 down to 1 make 24 parts, so the table is filled. The 5 is
    // stored as 4, the empty part counts as 0 and wraps to 255 in its byte, and 22 becomes 21.
    EXPECT_EQ(uchar(table()[0]), 4);
    EXPECT_EQ(uchar(table()[1]), 255);
    EXPECT_EQ(uchar(table()[2]), 21);

    panel->setDataGroupSwap(true, QString());
    panel->setParaFromUI();
    EXPECT_EQ(table(), zeros);
}

TEST_F(AcceptorSettingPanelTest, APlayerBoxGetsTheGreyLevelCodeOnce)
{
    open(WorkingPlayerBox);
    choose(ui().GrayLevelComboBox, "2048");
    panel->setParaFromUI();
    EXPECT_EQ(record().grayLevel, 10);

    // Drops the frames sent while the panel opened and the level was chosen, so that the block
    // found below is the one from this call.
    boxLink.frames.clear();
    base()->SetUnitBoxPara();
    QByteArray parameters;
    for (const QByteArray& frame : qAsConst(boxLink.frames)) {
        if (uchar(frame[8]) == RecvCardCommands::kParameterBlock) {
            parameters = frame;
            break;
        }
    }
    // Also stops the test when no parameter block was found, since parameters is then still empty.
    ASSERT_GT(parameters.size(), 38);
    // The record already holds the code, so the frame must carry the same 10; coding it once more
    // on the way out would change it.
    EXPECT_EQ(uchar(parameters[38]), 10);
}

TEST_F(AcceptorSettingPanelTest, AColourTemperatureIsShownAsItsPresetOrAsCustom)
{
    open(WorkingPlayerBox);
    // Taken before anything is shown, for the check at the end that showing a colour temperature
    // leaves the record alone.
    const QList<int> sent = {record().mRedCali, record().mGreenCali, record().mBlueCali};

    panel->setColorTemp(191, 191, 204);
    EXPECT_EQ(ui().comboBoxHue->currentText(), "Standard");
    EXPECT_FALSE(ui().pScrollBar_red->isEnabled());
    EXPECT_FALSE(ui().pScrollBar_blue->isEnabled());
    EXPECT_EQ(ui().pScrollBar_blue->value(), 204);
    // Percentages are cut and not rounded: 191 of 255 is 74.9 and shows as 74%, while 204 is
    // exactly 80%.
    EXPECT_EQ(ui().lineEdit_red->text(), "74%");
    EXPECT_EQ(ui().lineEdit_blue->text(), "80%");

    // Values outside 0 to 255 become 255 on either side, so -1 turns into full and not into 0. The
    // 0 itself is valid and is kept.
    panel->setColorTemp(300, 0, -1);
    EXPECT_EQ(ui().comboBoxHue->currentText(), "Custom");
    EXPECT_TRUE(ui().pScrollBar_green->isEnabled());
    EXPECT_EQ(QList<int>({ui().pScrollBar_red->value(), ui().pScrollBar_green->value(),
                          ui().pScrollBar_blue->value()}),
              QList<int>({255, 0, 255}));
    EXPECT_EQ(ui().lineEdit_red->text(), "100%");
    EXPECT_EQ(ui().lineEdit_green->text(), "0%");
    EXPECT_EQ(QList<int>({record().mRedCali, record().mGreenCali, record().mBlueCali}), sent) << "nothing is sent";
    EXPECT_TRUE(ui().label_warning->isHidden());
}

TEST_F(AcceptorSettingPanelTest, AHueSendsItsPresetAndCustomOnlyFreesTheSliders)
{
    open(WorkingPlayerBox);
    choose(ui().comboBoxHue, "Custom");
    EXPECT_TRUE(ui().pScrollBar_red->isEnabled());
    EXPECT_TRUE(ui().label_warning->isHidden());

    choose(ui().comboBoxHue, "Warm");
    EXPECT_FALSE(ui().pScrollBar_red->isEnabled());
    EXPECT_EQ(QList<int>({ui().pScrollBar_red->value(), ui().pScrollBar_green->value(),
                          ui().pScrollBar_blue->value()}),
              QList<int>({229, 191, 191}));
    EXPECT_EQ(QStringList({ui().lineEdit_red->text(), ui().lineEdit_green->text(), ui().lineEdit_blue->text()}),
              QStringList({"89%", "74%", "74%"}));
    EXPECT_EQ(QList<int>({record().mRedCali, record().mGreenCali, record().mBlueCali}),
              QList<int>({229, 191, 191}));
    EXPECT_FALSE(ui().label_warning->isHidden());

    // Cleared so that the slider has to raise the warning by itself; the one left by the hue would
    // hide a missing one.
    panel->setWarningVisible(false);
    ui().pScrollBar_green->setValue(100);
    EXPECT_EQ(record().mGreenCali, 100);
    EXPECT_EQ(ui().lineEdit_green->text(), "39%");
    EXPECT_FALSE(ui().label_warning->isHidden());
}

TEST_F(AcceptorSettingPanelTest, APhotoRefreshModeLeavesFourGreyModes)
{
    open(WorkingSendingCard);
    // Starts on the last of six modes, which the shorter list does not have. The choice then falls
    // to the last mode that is left, place 3.
    ui().comboxGrayMode->setCurrentIndex(5);
    ui().comboxRefresh->setCurrentIndex(1);
    EXPECT_EQ(comboItems(ui().comboxGrayMode),
              QStringList({"Highest Brightness", "Very High Brightness", "High Brightness", "High Refresh Rate"}));
    EXPECT_EQ(ui().comboxGrayMode->currentIndex(), 3);
    EXPECT_FALSE(ui().label_warning->isHidden());

    ui().comboxRefresh->setCurrentIndex(0);
    EXPECT_EQ(ui().comboxGrayMode->count(), 6);
    // The two modes return to the list, but the choice made for the short list stays; the earlier
    // place 5 is not remembered.
    EXPECT_EQ(ui().comboxGrayMode->currentIndex(), 3);
}

TEST_F(AcceptorSettingPanelTest, AVirtualScreenTakesItsColoursFromItsOwnLists)
{
    open(WorkingSendingCard);
    ui().checkBox_virtualScreen->setChecked(true);
    for (QComboBox* colour : {ui().combox_color1, ui().combox_color2, ui().combox_color3, ui().combox_color4})
        EXPECT_FALSE(colour->isHidden());
    EXPECT_FALSE(ui().comBox_colorOrder->isEnabled());
    EXPECT_FALSE(ui().label_warning->isHidden());

    ui().checkBox_virtualScreen->setChecked(false);
    EXPECT_TRUE(ui().combox_color4->isHidden());
    EXPECT_TRUE(ui().comBox_colorOrder->isEnabled());
}

TEST_F(AcceptorSettingPanelTest, AW1GreyLevelWaitsForACardWhileOtherModesPassItOn)
{
    open(WorkingPlayerBoxW1);
    choose(ui().GrayLevelComboBox, "512");
    EXPECT_TRUE(ui().label_warning->isHidden()) << "no W1 card is known";
    // Both single instances have to go, or the next open() would meet the panel and managers of
    // the W1 mode. The panel goes first because it works on the hub.
    AcceptorSettingPanel::destroyInstance();
    CentralHub::destroyInstance();

    open(WorkingSendingCard);
    choose(ui().GrayLevelComboBox, "512");
    EXPECT_FALSE(ui().label_warning->isHidden());
    EXPECT_EQ(record().grayLevel, 8) << "the manager stores the level code";
}

TEST_F(AcceptorSettingPanelTest, TheCloseChoiceReachesTheManagerAtOnce)
{
    open(WorkingSendingCard);
    // No gathering follows, so the click alone has to carry the choice to the manager.
    ui().radioButton_setBlackScreen->click();
    EXPECT_FALSE(base()->getShurtDownState());
    ui().radioButton_setLastFrame->click();
    EXPECT_TRUE(base()->getShurtDownState());
}

TEST_F(AcceptorSettingPanelTest, TheLoadSizeIsTheLargestCardOfTheConnection)
{
    open(WorkingSendingCard).initSendingBoardSetting();
    panel->slotLoadSizeChange();
    EXPECT_EQ(ui().editloadW->value(), 128);
    EXPECT_EQ(ui().editloadH->value(), 128);

    // Without a connection the current record holds the size (what a read-back brought).
    UnitBoxPara* record = base()->getCurrentUnitboxPara();
    record->boxWidth = 96;
    record->boxHeight = 64;
    panel->slotLoadSizeChange();
    EXPECT_EQ(QSize(ui().editloadW->value(), ui().editloadH->value()), QSize(96, 64));
    panel->setParaFromUI();
    EXPECT_EQ(QSize(record->boxWidth, record->boxHeight), QSize(96, 64)) << "taken back unchanged";

    panel->updateUnitBoxList({});
    panel->updateUnitBoxList({portWithCard(64, 16)});
    panel->slotLoadSizeChange();
    // A card only 16 high is given a load height of 32, and getMaxLoadSize() reports the raised
    // height as well.
    EXPECT_EQ(ui().editloadW->value(), 64);
    EXPECT_EQ(ui().editloadH->value(), 32);
    EXPECT_EQ(panel->getMaxLoadSize(), QSize(64, 32));

    // Leaving the sending-board tab shows the save groups and refreshes the load size again.
    ui().editloadW->setValue(256);
    const QSize size = panel->size();
    ui().tabWidget->setCurrentIndex(1);
    // The 256 entered before the change is gone, which shows that leaving the tab worked the size
    // out again.
    EXPECT_EQ(ui().editloadW->value(), 64);
    EXPECT_FALSE(ui().groupBox_save->isHidden());
    ui().tabWidget->setCurrentIndex(0);
    EXPECT_TRUE(ui().groupBox_save->isHidden());
    EXPECT_TRUE(ui().groupBox_senior->isHidden());
    EXPECT_EQ(panel->size(), size) << "the groups shown or not, the panel keeps its size";
}

TEST_F(AcceptorSettingPanelTest, ARawEthernetPanelKeepsItsGroupsOnEveryTab)
{
    open(WorkingRawEthernet);
    EXPECT_EQ(tabTexts(ui().tabWidget), QStringList({"Scan Board", "Screen Connection"}));
    // Place 0 is the scan board in this mode, while on a sending-card panel it is the sending
    // board, where these groups are hidden. Going away and back shows that place 0 alone does not
    // hide them.
    ui().tabWidget->setCurrentIndex(1);
    ui().tabWidget->setCurrentIndex(0);
    EXPECT_FALSE(ui().groupBox_save->isHidden());
    EXPECT_FALSE(ui().groupBox_senior->isHidden());
    const UnitBoxPara* record = base()->getCurrentUnitboxPara();
    EXPECT_EQ(panel->getMaxLoadSize(), QSize(record->boxWidth, record->boxHeight))
        << "without a connection, the current record's";
}

TEST_F(AcceptorSettingPanelTest, ABoxRowChosenIsReported)
{
    open(WorkingPlayerBoxW1);
    QSignalSpy selected(panel, &AcceptorSettingPanel::signalSelectItem);
    // The rows are made by hand, as selectRow() does nothing for a row that is not there.
    ui().tableWidget_boxList->setRowCount(3);
    ui().tableWidget_boxList->selectRow(2);
    // Has to stop the test here, since last() may not be called on an empty list.
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last().at(0).toInt(), 2);

    panel->slotSendParaOKW1();
    EXPECT_EQ(selected.last().at(0).toInt(), 2);
}

TEST_F(AcceptorSettingPanelTest, TheScanBoardSizeRefreshesTheLoadSizeAndWarns)
{
    open(WorkingPlayerBoxW1);
    // The width of 200 is there to be told apart from 96: were the old position still counted as
    // the largest card, the load width would be 200.
    base()->addUnitBoxInfoList({portWithCard(200, 100)});
    ui().spinBoxScreenWidth->setValue(96);
    EXPECT_EQ(ui().editloadW->value(), 96) << "the old positions went; the grid's card took the new width";
    EXPECT_FALSE(ui().label_warning->isHidden());
}

// The colour temperature's three sliders take the same share of their rows: the
// blue one is as long as the others but for its shorter caption.
TEST_F(AcceptorSettingPanelTest, TheBlueSliderIsAsLongAsTheOthers)
{
    open(WorkingPlayerBox);
    panel->show();
    // A tab widget keeps its pages in an inner stack, so it is the page's grandparent and not its
    // parent. The check for null catches a page that is placed differently.
    auto* tabs = qobject_cast<QTabWidget*>(ui().scanBoard_tab->parentWidget()->parentWidget());
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentWidget(ui().scanBoard_tab);
    // The widths are real only after the page is the current one and its pending layout events
    // have been handled.
    QApplication::processEvents();
    // The red and green sliders may differ by their captions, so the blue one is held against the
    // shorter of the two.
    const int shorter = std::min(ui().pScrollBar_red->width(), ui().pScrollBar_green->width());
    EXPECT_GE(ui().pScrollBar_blue->width(), shorter);
    // Also compares it with its own percentage field, so that a slider squeezed below that field
    // does not pass.
    EXPECT_GT(ui().pScrollBar_blue->width(), ui().lineEdit_blue->width());
}
