/*
 * Works the panel's sliders, lists and load-size fields and checks three things: what the panel
 * shows, what its manager holds and which frames went out on the recorded link. Each test opens
 * the panel in a working mode through PanelFixture, which also gives access to the form, the
 * manager and the record. The W1 tests check the opposite case, that a change without a card has
 * no effect. Two helpers turn records into arrays that can be compared in one step.
 */
#include "PanelFixture.h"

#include "RecvCardPosInoListInSend.h"
#include "SendSelectMode.h"
#include "Step4ColorData.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

#include <array>
#include <cstring>

namespace {

// As ints in a std::array the four colours compare with == and a failure prints them as numbers.
std::array<int, 4> colours(const Step4ColorData& data)
{
    return {data.color[0], data.color[1], data.color[2], data.color[3]};
}

// Compares the record by its memory, so a change in any of its first seven bytes shows; the order
// is that of the struct's fields.
std::array<int, 7> bytes(const SendSelectMode& mode)
{
    uint8_t raw[sizeof mode];
    std::memcpy(raw, &mode, sizeof mode);
    return {raw[0], raw[1], raw[2], raw[3], raw[4], raw[5], raw[6]};
}

} // namespace

using AcceptorSettingPanelActionsTest = PanelFixture;

// The percentage is the share of 255: 200 / 255 is 78.4 % and shows as 78%, 100 / 255 is 39.2 %
// and shows as 39%.
TEST_F(AcceptorSettingPanelActionsTest, BrightnessReachesTheManagerAndShowsItsPercentage)
{
    open(WorkingPlayerBox);
    const struct {
        int value;
        const char* shown;
    } cases[] = {{255, "100%"}, {200, "78%"}, {100, "39%"}};
    for (const auto& c : cases) {
        ui().pScrollBar_Luminance->setValue(c.value);
        EXPECT_EQ(ui().lineEdit_Luminance->text(), c.shown) << c.value;
        EXPECT_EQ(record().screen_brightness, c.value);
    }
    // isHidden asks for the label's own state, so the check also works while the panel's window is
    // not on the screen.
    EXPECT_FALSE(ui().label_warning->isHidden());
}

// The shown exponents fit 1 + value / 20: 37 gives 2.85, and 100 gives 6 without decimals. The
// record keeps the slider's value, not the exponent.
TEST_F(AcceptorSettingPanelActionsTest, GammaShowsItsExponentAndReachesTheManager)
{
    open(WorkingPlayerBox);
    const struct {
        int value;
        const char* shown;
    } cases[] = {{100, "6"}, {10, "1.5"}, {37, "2.85"}, {36, "2.8"}};
    for (const auto& c : cases) {
        ui().pScrollBar_gamma->setValue(c.value);
        EXPECT_EQ(ui().lineEdit_gamma->text(), c.shown) << c.value;
        EXPECT_EQ(record().redGamma, c.value);
    }
    EXPECT_FALSE(ui().label_warning->isHidden());
}

// The raw-Ethernet cards take the gamma for whatever the last send addressed, so
// the gamma goes to every card; the other managers keep their selection.
TEST_F(AcceptorSettingPanelActionsTest, OnlyARawEthernetGammaAddressesEveryCard)
{
    const std::array<int, 7> every{1, 255, 255, 255, 0, 0, 0};
    // Differs from the expected "every card" bytes in several places, so that both a rewritten and
    // an untouched selection can be told.
    const SendSelectMode oneCard{1, 2, 3, 4, 0, 1, 2};
    for (WorkingMode mode : {WorkingRawEthernet, WorkingSendingCard}) {
        open(mode);
        base()->setSendSelectmode(oneCard);
        ui().pScrollBar_gamma->setValue(50);
        EXPECT_EQ(ui().lineEdit_gamma->text(), "3.5");
        EXPECT_EQ(bytes(base()->getSendSelectMode()), mode == WorkingRawEthernet ? every : bytes(oneCard))
            << "working mode " << mode;
        // Both are single instances; without this the second mode would meet the panel and hub of
        // the first. The panel goes before the hub.
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
    }
}

TEST_F(AcceptorSettingPanelActionsTest, W1SlidersWaitForACard)
{
    open(WorkingPlayerBoxW1);
    // Taken before the sliders move, since the test is about the texts staying as they were,
    // whatever they are.
    const QString brightness = ui().lineEdit_Luminance->text();
    const QString gamma = ui().lineEdit_gamma->text();
    ui().pScrollBar_Luminance->setValue(100);
    ui().pScrollBar_gamma->setValue(100);
    EXPECT_EQ(ui().lineEdit_Luminance->text(), brightness);
    EXPECT_EQ(ui().lineEdit_gamma->text(), gamma);
    EXPECT_TRUE(ui().label_warning->isHidden());
    EXPECT_TRUE(boxLink.frames.isEmpty());
}

// The two orders differ in the first two codes, 1, 2 against 2, 1; the third stays 0 and the
// fourth 3.
TEST_F(AcceptorSettingPanelActionsTest, AColourOrderSendsItsCodeAndTheColoursTheRecordWouldStore)
{
    open(WorkingPlayerBox);
    choose(ui().comBox_colorOrder, "Green-Red-Blue");
    EXPECT_EQ(colours(base()->getStep4ColorData()), (std::array<int, 4>{1, 2, 0, 3}));
    choose(ui().comBox_colorOrder, "Red-Green-Blue");
    EXPECT_EQ(colours(base()->getStep4ColorData()), (std::array<int, 4>{2, 1, 0, 3}));

    // A shown record is what a card holds: its colour order is shown, not passed on.
    const int framesBefore = boxLink.frames.size();
    UnitBoxPara shown = record();
    shown.screen_have_four_color = 0;
    // The colour order is read from the upper four bits of chipType: 3 there shows as
    // "Blue-Red-Green".
    shown.chipType = uint8_t(3 << 4);
    panel->setUIFromPara(&shown);
    EXPECT_EQ(ui().comBox_colorOrder->currentText(), "Blue-Red-Green");
    // Still the codes of "Red-Green-Blue", the last order chosen by hand.
    EXPECT_EQ(colours(base()->getStep4ColorData()), (std::array<int, 4>{2, 1, 0, 3}));
    EXPECT_EQ(boxLink.frames.size(), framesBefore);
}

TEST_F(AcceptorSettingPanelActionsTest, AColourOrderWaitsForAW1Card)
{
    open(WorkingPlayerBoxW1);
    // A copy, so that the later comparison is with the state before the choice.
    const Step4ColorData before = base()->getStep4ColorData();
    choose(ui().comBox_colorOrder, "Green-Red-Blue");
    EXPECT_EQ(colours(base()->getStep4ColorData()), colours(before));
    EXPECT_TRUE(boxLink.frames.isEmpty());
}

TEST_F(AcceptorSettingPanelActionsTest, AnOwnLoadSizeIsEditableAndLeavingItTakesTheLargestCard)
{
    open(WorkingSendingCard).initSendingBoardSetting();
    // The only card of the only port, and so the largest one.
    RecvCardPosInfo card;
    card.width = 64;
    card.height = 16;
    RecvCardPosInoListInSend port;
    port.recvCardList.append(card);
    panel->updateUnitBoxList({port});

    ui().checkBox_CustomSize->setChecked(true);
    EXPECT_TRUE(ui().editloadW->isEnabled());
    EXPECT_TRUE(ui().editloadH->isEnabled());
    // Differs from the card's width of 64, so the check after unticking cannot pass on a value
    // that was simply left there.
    ui().editloadW->setValue(200);

    ui().checkBox_CustomSize->setChecked(false);
    EXPECT_FALSE(ui().editloadW->isEnabled());
    EXPECT_FALSE(ui().editloadH->isEnabled());
    EXPECT_EQ(QSize(ui().editloadW->value(), ui().editloadH->value()), panel->getMaxLoadSize());

    // The choice is kept: the next load-size refresh leaves the largest card shown.
    ui().editloadW->setValue(200);
    panel->slotLoadSizeChange();
    EXPECT_FALSE(ui().checkBox_CustomSize->isChecked());
    EXPECT_EQ(QSize(ui().editloadW->value(), ui().editloadH->value()), panel->getMaxLoadSize());
}
