/*
 * Checks the audio panel by itself, first with a simulated card on a direct serial link and then
 * with no card at all. Button presses change the status picture immediately and put a frame on the
 * line, which the fixture collects in cardGot. A state handed in from outside goes to the same
 * picture without a press.
 */
#include "MultiFuncCardAudioWidget.h"

#include "CardLineFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const MultiFunctionCardFrames::Mac kAudioCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x05};

class AudioPanelTest : public CardLineFixture {
protected:
    void TearDown() override
    {
        // Destroyed before the base fixture cleans up; icon is a child of the panel and dangles
        // from here on.
        panel.reset();
        CardLineFixture::TearDown();
    }

    void makePanel()
    {
        panel = std::make_unique<MultiFuncCardAudioWidget>();
        icon = panel->findChild<QLabel*>("MFCAudioStatus");
    }
    void press(const char* name) { panel->findChild<QPushButton*>(name)->click(); }

    std::unique_ptr<MultiFuncCardAudioWidget> panel;
    QLabel* icon = nullptr;
};

TEST_F(AudioPanelTest, ButtonsShowTheirStateAtOnceAndSendTheAudioCommand)
{
    startCards(CommSerialDirect, {{kAudioCard}});
    makePanel();
    EXPECT_TRUE(showsPicture(icon, ":images/stop.png"));
    press("pBtn_MFC_Open");
    EXPECT_TRUE(showsPicture(icon, ":images/start.png")) << "before any answer";
    // Waiting here fixes the order: frames[0] belongs to Open, frames[1] to Close.
    ASSERT_TRUE(waitFor([&] { return cardGot.frames.size() == 1; }));
    press("pBtn_MFC_Close");
    EXPECT_TRUE(showsPicture(icon, ":images/stop.png"));
    ASSERT_TRUE(waitFor([&] { return cardGot.frames.size() == 2; }));
    EXPECT_EQ(commands(), (QList<uchar>{0xC2, 0xC2}));
    // The on flag follows the code the card expects in front of it.
    EXPECT_EQ(cardGot.frames[0].mid(kWrappedPayload + 1, 1).toHex(), "01");
    EXPECT_EQ(cardGot.frames[1].mid(kWrappedPayload + 1, 1).toHex(), "00");
}

TEST_F(AudioPanelTest, AReportedStateOverridesTheButtonsAndDisablingCoversBoth)
{
    makePanel();
    // The first arguments differ, 0 and 7, yet both calls must reach the one picture.
    panel->setFuncCardAudioStatus(0, true);
    EXPECT_TRUE(showsPicture(icon, ":images/start.png"));
    panel->setFuncCardAudioStatus(7, false);
    EXPECT_TRUE(showsPicture(icon, ":images/stop.png"));
    panel->setWidgetEnabled(false);
    EXPECT_FALSE(panel->findChild<QPushButton*>("pBtn_MFC_Open")->isEnabled());
    EXPECT_FALSE(panel->findChild<QPushButton*>("pBtn_MFC_Close")->isEnabled());
}

} // namespace
