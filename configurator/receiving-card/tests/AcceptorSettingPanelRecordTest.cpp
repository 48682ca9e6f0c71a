/*
 * Checks the two directions between a record and the panel: setUIFromPara spreads a record over
 * the controls, and setParaFromUI gathers the controls into the manager's record. Most cases open
 * the panel in a working mode, change a copy of the manager's record, show that copy and read the
 * controls. The working mode matters, since it decides where colours come from and which clocks
 * are listed. Further cases fill the table of boxes from the send cards and receiving cards held
 * by the hub's crate.
 */
#include "PanelFixture.h"

#include "SendCardInfo.h"
#include "TransmitterDeck.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The bytes of every record field the panel shows and gathers again, one
// "name=hex" text per field. The clock window and strobe timing are worked out
// from the manager's record when gathering, not shown.
std::vector<std::string> editedBytes(const UnitBoxPara& record)
{
    // Offset and size let fields of different widths, and the whole output table, be compared in
    // one way as raw bytes.
    struct Field {
        const char* name;
        size_t offset;
        size_t size;
    };
// The field's name goes into the text, so a failed comparison tells which field changed and not
// just that some byte did.
#define FIELD(name) Field{#name, offsetof(UnitBoxPara, name), sizeof(UnitBoxPara::name)}
    // A field that the panel starts to show and gather must be added here, or its loss on the way
    // through the panel goes unnoticed.
    const Field fields[] = {
        FIELD(clkFrequency), FIELD(grayLevel), FIELD(grayMode), FIELD(refreshValue), FIELD(hBlank),
        FIELD(screen_brightness), FIELD(mRedCali), FIELD(mGreenCali), FIELD(mBlueCali), FIELD(redGamma),
        FIELD(boxModuleHeight), FIELD(boxPhonyType), FIELD(screen_data_invert), FIELD(oePolarity),
        FIELD(moduleScanType), FIELD(chipType), FIELD(screen_have_four_color), FIELD(DisplayColor1),
        FIELD(DisplayColor2), FIELD(DisplayColor3), FIELD(DisplayColor4), FIELD(screen_output_table_valid), FIELD(screen_output_table),
    };
#undef FIELD
    std::vector<std::string> texts;
    for (const Field& field : fields) {
        const QByteArray bytes(reinterpret_cast<const char*>(&record) + field.offset, int(field.size));
        texts.push_back(field.name + std::string("=") + bytes.toHex().toStdString());
    }
    return texts;
}

// A record of values the panel can show: a 1/8 scan type, 1024 grey levels, a
// blanking on the list's steps, custom colour shares and the first 24 data groups
// swapped in pairs.
UnitBoxPara showableRecord(const UnitBoxPara& start, int clockCode)
{
    // Starting from the given record keeps the fields not set below at the manager's own values.
    UnitBoxPara record = start;
    record.clkFrequency = uint8_t(clockCode);
    record.grayLevel = 9;
    record.grayMode = 2;
    record.refreshValue = 1;
    // The blanking list has steps of 25, so 75 is exactly entry 3. A value between two steps, such
    // as 49, is shown as the lower step and could not come back unchanged.
    record.hBlank = 75;
    // Has to lie between 11 and 255, since the scroll bar shows 10 as 0 and cuts larger values to
    // 255.
    record.screen_brightness = 180;
    record.mRedCali = 100;
    record.mGreenCali = 120;
    record.mBlueCali = 140;
    record.redGamma = 40;
    record.boxModuleHeight = 7;
    record.boxPhonyType = 97;
    record.screen_data_invert = 1;
    record.oePolarity = 1;
    record.moduleScanType = 5;
    record.chipType = 0x30; // Blue-Red-Green
    record.screen_have_four_color = 0;
    // These three follow from the colour order above: with 0 for Blue, 1 for Green and 2 for Red,
    // Blue-Red-Green gives 0, 2, 1. Other values would be replaced by those of the order in W1
    // mode.
    record.DisplayColor1 = 0;
    record.DisplayColor2 = 2;
    record.DisplayColor3 = 1;
    record.DisplayColor4 = 3;
    record.screen_output_table_valid = 1;
    // Clears the whole table first, so that entries after the first 24 have a known value to
    // compare.
    std::memset(record.screen_output_table, 0, sizeof record.screen_output_table);
    // Flipping the lowest bit swaps neighbours: 0 becomes 1, 1 becomes 0, and so on up to 22 and
    // 23.
    for (int output = 0; output < 24; ++output)
        record.screen_output_table[output] = uint8_t(output ^ 1);
    return record;
}

// Gives every box the same address, position, frequency and versions, so that rows differ only by
// what a case sets. The callers pass the object on to the crate through setBoxes and do not delete
// it themselves.
SendCardInfo* box(const QString& identifier)
{
    auto* found = new SendCardInfo;
    found->playerBox.Pmac_addr = identifier;
    found->netBytes[0] = 192;
    found->netBytes[1] = 168;
    found->netBytes[2] = 1;
    found->netBytes[3] = 20;
    found->screen_xpos = 64;
    found->screen_ypos = 32;
    found->work_freq = 60;
    found->main_version = 5;
    found->hardware_version = 1;
    found->firmware_version = 10;
    return found;
}

// The copy is limited to the size of the identifier field and adds no terminating zero. A shorter
// identifier is followed by the zeros from the value-initialised record.
UnitBoxPara* receivingCard(const QString& identifier, int width, int height)
{
    auto* card = new UnitBoxPara{};
    const QByteArray id = identifier.toLatin1();
    std::memcpy(card->cpuidStr, id.constData(), std::min<size_t>(size_t(id.size()), sizeof card->cpuidStr));
    card->boxWidth = uint16_t(width);
    card->boxHeight = uint16_t(height);
    return card;
}

// A cell without an item reads as an empty text, so a row that was not filled can be compared like
// the others.
QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Has 18 characters, two more than the others. The table cases give the box only the first 16 and
// the receiving card the longer text, and the two must still be matched.
const QString kFirstBox = QStringLiteral("000100020003000400");
const QString kSecondBox = QStringLiteral("00ff00ff00ff00ff");
const QString kLoneBox = QStringLiteral("1111222233334444");

} // namespace

// Adds the two steps these cases share: showing a changed copy of the record, and giving the hub
// its boxes and cards. A case must call open first, since both rely on what the fixture sets up
// there.
class AcceptorSettingPanelRecordTest : public PanelFixture {
protected:
    // The panel on the manager's current record, with fields changed as a case asks.
    template <typename Change>
    void show(Change change)
    {
        // Changes go into a copy, so that one case's values do not reach the manager's record
        // merely by being prepared.
        UnitBoxPara shown = record();
        change(shown);
        panel->setUIFromPara(&shown);
    }

    void setBoxes(std::initializer_list<SendCardInfo*> boxes, std::initializer_list<UnitBoxPara*> cards)
    {
        MediaCrate* crate = CentralHub::instance()->getMediaCrateManager();
        // The list of boxes is replaced, while the receiving cards below are appended to those
        // already there. A second call on the same hub would therefore add to the cards of the
        // first.
        crate->setSendCardList(new QList<SendCardInfo*>(boxes));
        for (UnitBoxPara* card : cards)
            crate->unitBoxList()->append(card);
    }
};

TEST_F(AcceptorSettingPanelRecordTest, GreyBrightnessGammaAndBlankingAreShownWithinTheirLists)
{
    open(WorkingSendingCard);
    // A stored code n stands for 2 to the power n + 1 levels: 7 gives 256 and 15 gives 65536. The
    // codes 6 and 16 lie just outside the list and fall back to 256.
    const std::pair<int, const char*> greys[] = {{7, "256"}, {15, "65536"}, {6, "256"}, {16, "256"}};
    for (const auto& grey : greys) {
        show([&](UnitBoxPara& r) { r.grayLevel = uint8_t(grey.first); });
        EXPECT_EQ(ui().GrayLevelComboBox->currentText(), grey.second) << grey.first;
    }
    // A stored 10 is shown as dark while 11 is kept, and 300 is cut to 255. The percentage is
    // taken of 255: 11 is 4.3, shown as 4%, and 200 is 78.4, shown as 78%.
    const struct {
        int stored;
        int shown;
        const char* text;
    } brightness[] = {{10, 0, "0%"}, {11, 11, "4%"}, {300, 255, "100%"}, {200, 200, "78%"}};
    for (const auto& b : brightness) {
        // The wider cast is needed for 300, which would become 44 in a byte and miss the upper
        // limit.
        show([&](UnitBoxPara& r) { r.screen_brightness = uint16_t(b.stored); });
        EXPECT_EQ(ui().pScrollBar_Luminance->value(), b.shown) << b.stored;
        EXPECT_EQ(ui().lineEdit_Luminance->text(), b.text) << b.stored;
    }
    // The scroll bar holds 10 to 100, and the text is the value times 0.05 plus 1: 36 gives 2.8,
    // while 5 is raised to 10 and reads 1.5.
    const struct {
        int stored;
        int shown;
        const char* text;
    } gammas[] = {{5, 10, "1.5"}, {200, 100, "6"}, {36, 36, "2.8"}};
    for (const auto& g : gammas) {
        show([&](UnitBoxPara& r) { r.redGamma = uint8_t(g.stored); });
        EXPECT_EQ(ui().pScrollBar_gamma->value(), g.shown) << g.stored;
        EXPECT_EQ(ui().lineEdit_gamma->text(), g.text) << g.stored;
    }
    // Whole steps of 25 are counted and the rest is dropped: 49 holds one step and 250 holds ten.
    for (const auto& blanking : {std::pair<int, const char*>{49, "1"}, {250, "10"}, {0, "0"}}) {
        show([&](UnitBoxPara& r) { r.hBlank = uint8_t(blanking.first); });
        EXPECT_EQ(ui().comBoxBlanking->currentText(), blanking.second) << blanking.first;
    }
    // Only 1 selects the second entry. An unknown value such as 2 is shown like 0.
    for (int value : {0, 1, 2}) {
        show([&](UnitBoxPara& r) { r.screen_data_invert = r.oePolarity = uint8_t(value); });
        EXPECT_EQ(ui().DataReverseComboBox->currentIndex(), value == 1 ? 1 : 0);
        EXPECT_EQ(ui().OEPolarityComboBox->currentIndex(), value == 1 ? 1 : 0);
    }
}

TEST_F(AcceptorSettingPanelRecordTest, TheScanTypeChoosesColourTypeScanModeAndLines)
{
    open(WorkingSendingCard);
    // The line count is the module height plus one, except that height 0 gives 0 lines. The type
    // decides the colour type but not the lines: 97 is listed under 1/8, yet with height 15 it
    // counts 16.
    const struct {
        int type;
        int moduleHeight;
        const char* colourType;
        int lines;
    } cases[] = {
        {104, 7, "Full Color", 8},   {121, 31, "Full Color", 32}, {105, 3, "Single Color", 4},
        {120, 15, "Single Color", 16}, {0, 0, "Full Color", 0},   {97, 15, "Full Color", 16},
    };
    for (const auto& c : cases) {
        show([&](UnitBoxPara& r) {
            r.boxPhonyType = uint8_t(c.type);
            r.boxModuleHeight = uint8_t(c.moduleHeight);
        });
        EXPECT_EQ(ui().ScreenTypeComboBox->currentText(), c.colourType) << c.type;
        EXPECT_EQ(panel->getScanLineCount(), c.lines) << c.type;
    }
    show([](UnitBoxPara& r) {
        r.boxPhonyType = 97;
        r.boxModuleHeight = 7;
        r.moduleScanType = 21;
    });
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Scan8-H2-V16-U1-97");
    EXPECT_EQ(ui().LineModeComboBox->currentIndex(), 0) << "line-decoder modes stop at 20";
}

TEST_F(AcceptorSettingPanelRecordTest, ThePhotoRefreshOffersFourGreyModes)
{
    open(WorkingSendingCard);
    show([](UnitBoxPara& r) {
        r.refreshValue = 1;
        r.grayMode = 5;
    });
    EXPECT_EQ(ui().comboxRefresh->currentText(), "Normal");
    EXPECT_EQ(ui().comboxGrayMode->count(), 6);
    EXPECT_EQ(ui().comboxGrayMode->currentText(), "Highest Refresh Rate");

    // The refresh choice decides how many grey modes are listed, so it has to be in place before
    // the grey mode is selected. Mode 5 is the sixth entry in the long list and has no entry in
    // the short one.
    show([](UnitBoxPara& r) {
        r.refreshValue = 8;
        r.grayMode = 5;
    });
    EXPECT_EQ(ui().comboxRefresh->currentText(), "Photo Good 1");
    EXPECT_EQ(ui().comboxGrayMode->count(), 4);
    EXPECT_EQ(ui().comboxGrayMode->currentIndex(), -1) << "a mode beyond the four selects none";

    // The two refresh lists listen again once the record is shown.
    ui().comboxRefresh->setCurrentIndex(0);
    EXPECT_EQ(ui().comboxGrayMode->count(), 6);
}

TEST_F(AcceptorSettingPanelRecordTest, TheCloseChoiceIsTheManagers)
{
    open(WorkingSendingCard);
    base()->setShurtDownState(true);
    // The record is shown unchanged both times, so the radio buttons can differ only through the
    // manager's state.
    show([](UnitBoxPara&) {});
    EXPECT_TRUE(ui().radioButton_setLastFrame->isChecked());
    base()->setShurtDownState(false);
    show([](UnitBoxPara&) {});
    EXPECT_TRUE(ui().radioButton_setBlackScreen->isChecked());
}

TEST_F(AcceptorSettingPanelRecordTest, AW1RecordChoosesClockSizeAndIdentifier)
{
    open(WorkingPlayerBoxW1);
    // Four clocks, or three without 31.25 MHz at 1/32.
    const struct {
        int code;
        int moduleHeight;
        int clock;
    } clocks[] = {
        {6, 7, 3}, {5, 7, 2}, {2, 7, 1}, {0, 7, 0}, {9, 7, 0}, {6, 31, 2}, {5, 31, 1}, {2, 31, 0}, {3, 31, 0},
    };
    for (const auto& c : clocks) {
        // In the full list the codes 0, 2, 5 and 6 take positions 0 to 3. At 32 lines the first
        // clock is gone and the others move up by one, so 6 goes from 3 to 2. Codes without an
        // entry, 9 and 3 here, select the first.
        show([&](UnitBoxPara& r) {
            r.clkFrequency = uint8_t(c.code);
            r.boxModuleHeight = uint8_t(c.moduleHeight);
            r.boxPhonyType = 0;
        });
        EXPECT_EQ(ui().ClkFreqComboBox->currentIndex(), c.clock) << c.code << " " << c.moduleHeight;
        // The stored code is kept as it came, even when the list had no entry for it and shows its
        // first clock instead.
        EXPECT_EQ(panel->clockIndex(), c.code);
    }
    show([](UnitBoxPara& r) {
        r.boxWidth = 192;
        r.boxHeight = 96;
        std::memcpy(r.cpuidStr, "0001000200030004", 16);
    });
    EXPECT_EQ(ui().spinBoxScreenWidth->value(), 192);
    EXPECT_EQ(ui().spinBoxScreenHeight->value(), 96);
    EXPECT_EQ(panel->recvIdW1(), "0001000200030004");
}

TEST_F(AcceptorSettingPanelRecordTest, W1VirtualColoursFollowTheColourOrderOrTheRecord)
{
    open(WorkingPlayerBoxW1);
    auto virtualColours = [this] {
        return QList<int>({ui().combox_color1->currentIndex(), ui().combox_color2->currentIndex(),
                           ui().combox_color3->currentIndex(), ui().combox_color4->currentIndex()});
    };
    // The lists count Blue as 0, Green as 1, Red as 2 and Black as 3. The first three colours
    // follow from the order, and the fourth from the four-colour value: 3 gives Blue, 5 Green, 7
    // Red and 1 Black.
    const struct {
        int chipType;
        int fourColour;
        QList<int> shown;
    } cases[] = {
        {0x70, 5, {3, 2, 1, 1}}, // no such order: the record's colours, Green fourth
        {0x00, 3, {2, 1, 0, 0}}, // Red-Green-Blue, Blue fourth
        {0x10, 7, {1, 2, 0, 2}}, // Green-Red-Blue, Red fourth
        {0x20, 1, {2, 0, 1, 3}}, // Red-Blue-Green, Black fourth
    };
    for (const auto& c : cases) {
        show([&](UnitBoxPara& r) {
            r.chipType = uint8_t(c.chipType);
            r.screen_have_four_color = uint8_t(c.fourColour);
            // Chosen to differ from what each valid order yields, so the result shows whether the
            // order or the record was used. Only the case without a valid order shows the 3, 2, 1
            // set here.
            r.DisplayColor1 = 3;
            r.DisplayColor2 = 2;
            r.DisplayColor3 = 1;
            r.DisplayColor4 = 0;
        });
        EXPECT_TRUE(ui().checkBox_virtualScreen->isChecked());
        EXPECT_EQ(virtualColours(), c.shown) << c.chipType;
    }
    show([](UnitBoxPara& r) {
        r.chipType = 0x50;
        r.screen_have_four_color = 0;
    });
    EXPECT_FALSE(ui().checkBox_virtualScreen->isChecked());
    EXPECT_EQ(ui().comBox_colorOrder->currentText(), "Green-Blue-Red");
}

TEST_F(AcceptorSettingPanelRecordTest, ThePlayerBoxesFirstBoxGivesTheColours)
{
    open(WorkingPlayerBox);
    SendCardInfo* first = box(kFirstBox);
    first->color_r_temp = 229;
    first->color_g_temp = 191;
    first->color_b_temp = 191;
    first->color_rgb_pos = 4; // Blue-Green-Red
    setBoxes({first, box(kSecondBox)}, {});
    // These shares differ from the first box's 229, 191 and 191, so the values shown tell which
    // source was taken.
    show([](UnitBoxPara& r) {
        r.mRedCali = 10;
        r.mGreenCali = 20;
        r.mBlueCali = 30;
        r.screen_have_four_color = 3;
    });
    EXPECT_EQ(ui().comboBoxHue->currentText(), "Warm");
    EXPECT_EQ(ui().pScrollBar_red->value(), 229);
    EXPECT_EQ(ui().pScrollBar_blue->value(), 191);
    EXPECT_EQ(ui().combox_color1->currentIndex(), 0);
    EXPECT_EQ(ui().combox_color3->currentIndex(), 2);
    // The box gives the first three colours, while the fourth still comes from the record, whose 3
    // means Blue.
    EXPECT_EQ(ui().combox_color4->currentIndex(), 0);

    // Raw Ethernet keeps the record's own shares.
    AcceptorSettingPanel::destroyInstance();
    open(WorkingRawEthernet);
    show([](UnitBoxPara& r) {
        r.mRedCali = 10;
        r.mGreenCali = 20;
        r.mBlueCali = 30;
    });
    EXPECT_EQ(ui().pScrollBar_red->value(), 10);
    EXPECT_EQ(ui().comboBoxHue->currentText(), "Custom");
}

// Showing a record and gathering the panel again hands the manager the same
// bytes; the player boxes' manager adds the grey-level offset itself, once.
TEST_F(AcceptorSettingPanelRecordTest, AShownRecordIsGatheredUnchanged)
{
    // W1 needs a clock code of its own, because its short list has an entry for 5. A code without
    // an entry would not be a value the panel can show.
    const struct {
        WorkingMode mode;
        int clockCode;
    } modes[] = {{WorkingRawEthernet, 4}, {WorkingSendingCard, 4}, {WorkingPlayerBox, 4}, {WorkingPlayerBoxW1, 5}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        open(m.mode);
        for (bool virtualScreen : {false, true}) {
            UnitBoxPara shown = showableRecord(record(), m.clockCode);
            if (virtualScreen) {
                // The two fields must agree: 5 means that the fourth colour is Green, which is
                // entry 1. With another colour the record would not come back unchanged.
                shown.screen_have_four_color = 5;
                shown.DisplayColor4 = 1;
            }
            panel->setUIFromPara(&shown);
            // Writes into the manager's record, which the second round then starts from. The
            // fields under test are set afresh by showableRecord each time.
            panel->setParaFromUI();
            EXPECT_EQ(editedBytes(record()), editedBytes(shown)) << virtualScreen;
        }
        // The next round opens the panel in another mode and must not meet the one built for this
        // mode.
        AcceptorSettingPanel::destroyInstance();
    }
}

TEST_F(AcceptorSettingPanelRecordTest, TheBoxListHasARowPerBoxWithAW1Card)
{
    open(WorkingPlayerBoxW1);
    panel->setBoxInfoList(0);
    EXPECT_EQ(ui().tableWidget_boxList->rowCount(), 0) << "no boxes: the table stays";

    SendCardInfo* second = box(kSecondBox);
    // With this type the address is read from ipAddr2, giving 10.0.0.7. The first box leaves it
    // alone and shows its netBytes, 192.168.1.20.
    second->playerBox.ipType = 1;
    // The length is given outright because the address contains zero bytes, at which a string copy
    // would stop.
    std::copy_n("\x0a\x00\x00\x07", 4, second->playerBox.ipAddr2);
    // The box without a card stands between the two others, and the second one has two cards. This
    // shows that rows follow the matched boxes without a gap, although the row count follows the
    // cards.
    setBoxes({box(kFirstBox.left(16)), box(kLoneBox), second},
             {receivingCard(kFirstBox, 128, 64), receivingCard(kSecondBox, 64, 32),
              receivingCard(kSecondBox, 96, 48)});
    panel->setBoxInfoList(1);

    const QTableWidget* table = ui().tableWidget_boxList;
    EXPECT_EQ(table->rowCount(), 3) << "one row per receiving card";
    // The number in the name is the sum of the identifier's four-digit groups in hexadecimal: 1 +
    // 2 + 3 + 4 is a, and four times ff is 3fc.
    EXPECT_EQ(rowTexts(table, 0), QStringList({"W1-a", "192.168.1.20", "64", "32", "128", "64", "60", "5:1:10"}));
    EXPECT_EQ(rowTexts(table, 1), QStringList({"W1-3fc", "10.0.0.7", "64", "32", "96", "48", "60", "5:1:10"}))
        << "the last matching card's size";
    EXPECT_EQ(rowTexts(table, 2), QVector<QString>(8).toList()) << "the box without a card has no row";
    // The argument of setBoxInfoList becomes the selected row.
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
}

TEST_F(AcceptorSettingPanelRecordTest, OtherHardwareListsAddressAndPort)
{
    open(WorkingPlayerBox);
    SendCardInfo* found = box(kFirstBox.left(16));
    found->card_addr = 3;
    found->comPort = 7;
    setBoxes({found}, {receivingCard(kFirstBox, 128, 64)});
    panel->setBoxInfoList(0);
    // Outside W1 mode the first two columns hold the card address and the port instead of a name
    // and a network address. The other six columns are the same.
    EXPECT_EQ(rowTexts(ui().tableWidget_boxList, 0),
              QStringList({"3", "7", "64", "32", "128", "64", "60", "5:1:10"}));
}

// A box listed twice matches its card twice: the table keeps one row per card.
TEST_F(AcceptorSettingPanelRecordTest, BoxesBeyondTheCardRowsGetNone)
{
    open(WorkingPlayerBox);
    SendCardInfo* first = box(kSecondBox);
    first->card_addr = 1;
    SendCardInfo* again = box(kSecondBox);
    // The two boxes share an identifier and differ only here, so the first cell tells which one
    // got the single row.
    again->card_addr = 2;
    setBoxes({first, again}, {receivingCard(kSecondBox, 128, 64)});
    panel->setBoxInfoList(0);
    const QTableWidget* table = ui().tableWidget_boxList;
    ASSERT_EQ(table->rowCount(), 1);
    ASSERT_TRUE(table->item(0, 0));
    EXPECT_EQ(table->item(0, 0)->text(), "1");
}

TEST_F(AcceptorSettingPanelRecordTest, WithoutARecordThePanelKeepsWhatItShows)
{
    open(WorkingSendingCard);
    // 1024 is not the 256 that unknown codes fall back to, so a panel reset by the null record
    // would be noticed.
    show([](UnitBoxPara& r) { r.grayLevel = 9; });
    panel->setUIFromPara(nullptr);
    EXPECT_EQ(ui().GrayLevelComboBox->currentText(), "1024");
}

// A record shown (the panel opened, a file loaded, one card read back) is what a
// card holds: the other cards keep their colour orders, and only the operator's
// choice of an order hands it to them all.
TEST_F(AcceptorSettingPanelRecordTest, ShowingARecordLeavesEveryCardsColourOrderAlone)
{
    open(WorkingSendingCard);
    auto* cards = new QList<SendCardInfo*>;
    // Three different orders, none of them the 3 chosen at the end, so that a change to even one
    // card shows up.
    for (int order : {1, 2, 5}) {
        auto* card = new SendCardInfo{};
        card->color_rgb_pos = uint8_t(order);
        *cards << card;
    }
    CentralHub::instance()->getTransmitterDeck()->setSendCardList(cards);
    // Reads through the same list that was handed to the deck, so it sees the orders as the deck
    // has left them.
    const auto orders = [cards] {
        QList<int> held;
        for (const SendCardInfo* card : *cards)
            held << card->color_rgb_pos;
        return held;
    };
    const uint8_t held = record().chipType;
    // Flipping a bit of the order part makes the shown order differ from the stored one, whatever
    // the record held after opening.
    show([](UnitBoxPara& r) { r.chipType = uint8_t(r.chipType ^ 0x40); });
    // The order is in the upper four bits of the chip type: 0x30 holds order 3.
    EXPECT_EQ(ui().comBox_colorOrder->currentData().toInt(), (held ^ 0x40) >> 4);
    EXPECT_EQ(orders(), (QList<int>{1, 2, 5}));
    EXPECT_EQ(record().chipType, held) << "the manager's record is untouched";

    choose(ui().comBox_colorOrder, QStringLiteral("Blue-Red-Green"));
    EXPECT_EQ(orders(), (QList<int>{3, 3, 3})) << "the operator's choice goes to every card";
}
