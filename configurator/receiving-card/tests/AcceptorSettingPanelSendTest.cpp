/*
 * Sends, saves and reads back through the panel in several working modes and judges the result by
 * its traces: the message boxes kept in boxes.shown, the frames caught by boxLink, and
 * lastSendKind(), which stays 0 while a send is refused. The mode is opened first, since it
 * decides which checks a send has to pass; scan, refresh and card lists follow, and the send comes
 * last. A read-back runs a modal dialog, so its answer is set up before the call, and its outcome
 * is told only once posted events are delivered.
 */
#include "PanelFixture.h"
#include "GreyTiming.h"
#include "LedScreenManager.h"
#include "ModalAnswer.h"
#include "ReadbackScreenParaDlg.h"
#include "RecvCardCommands.h"
#include "RecvCardPosInoListInSend.h"
#include "RefreshChoice.h"
#include "SendCardInfo.h"
#include "TransmitterDeck.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

using Kind = dialogs::RecordingDialogs::Kind;

// Part of both the refresh and the width refusal. It has to stand above kRefreshTooLow, because
// constants in one file are initialised in the order they are written.
const QString kQuotedNames = "\"Serial rate\"\"Gray Mode\"\"Load Width\"";
const QString kRefreshTooLow = "Visual refresh rate is too low, please amend" + kQuotedNames + "to the appropriate value!";

class AcceptorSettingPanelSendTest : public PanelFixture {
protected:

    bool sentParameterBlock() const
    {
        // The command is byte 8, so shorter frames are passed over. Frames are not cleared here:
        // once a block has gone out the answer stays true, and a check for false must come before
        // the first successful send.
        for (const QByteArray& frame : boxLink.frames) {
            if (frame.size() > 8 && uchar(frame[8]) == RecvCardCommands::kParameterBlock)
                return true;
        }
        return false;
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& box : boxes.shown)
            texts << box.text;
        return texts;
    }

    // Accepts the read-back dialog as soon as it runs modally.
    static void acceptNextReadbackDialog()
    {
        answerNextModal<ReadbackScreenParaDlg>([](ReadbackScreenParaDlg* dialog) { dialog->accept(); });
    }
};

TEST(SendWidthClassW1, WidthsTakeTheirClassAndFallBackWithMoreGroups)
{
    struct Case {
        quint16 width;
        quint16 widthClass;
    };
    // Each class includes its upper bound: 96 stays in 96 while 97 goes to 160. Width 0 takes the
    // smallest class and everything from 513 up ends in 640.
    for (const Case& c : {Case{0, 96}, Case{96, 96}, Case{97, 160}, Case{160, 160}, Case{161, 192}, Case{193, 320},
                          Case{321, 512}, Case{512, 512}, Case{513, 640}, Case{65535, 640}})
        EXPECT_EQ(GreyTiming::sendWidthClassW1(c.width), c.widthClass) << c.width;

    struct Fit {
        quint16 widthClass;
        uint groups;
        quint16 fitting;
    };
    // A class is kept while it fits the groups and steps down otherwise: 640 holds for 2 groups,
    // but with 3 it drops past 512 to 320. The result 0 means that no class fits.
    for (const Fit& f : {Fit{640, 2, 640}, Fit{640, 3, 320}, Fit{512, 3, 320}, Fit{96, 13, 96}, Fit{640, 14, 0},
                         Fit{160, 14, 0}})
        EXPECT_EQ(GreyTiming::fittingWidthClassW1(f.widthClass, f.groups), f.fitting)
            << f.widthClass << " x " << f.groups;
}

TEST_F(AcceptorSettingPanelSendTest, ARefreshBelow120RefusesTheSendAnd120Sends)
{
    open(WorkingPlayerBox);
    ASSERT_TRUE(chooseRefresh(*panel, true));
    panel->sendParameter();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "WARAING");
    EXPECT_EQ(boxes.shown[0].text, kRefreshTooLow);
    EXPECT_FALSE(sentParameterBlock());
    EXPECT_EQ(panel->lastSendKind(), 0);

    // Saving passes through the same refresh check, so it adds a second box and leaves the kind at
    // 0.
    panel->sendSettingToAcceptor();
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(panel->lastSendKind(), 0);

    ASSERT_TRUE(chooseRefresh(*panel, false));
    panel->sendParameter();
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(sentParameterBlock());
    EXPECT_EQ(panel->lastSendKind(), 1);
}

TEST_F(AcceptorSettingPanelSendTest, W1SendsRefuseWithoutW1Cards)
{
    open(WorkingPlayerBoxW1);
    panel->sendParameter();
    panel->sendSettingToAcceptor();
    EXPECT_EQ(shownTexts(), QStringList({"Found no W1 card, can not send parameter!",
                                         "Found no W1 card, can not save parameter!"}));
    EXPECT_EQ(boxes.shown[0].title, "Zerur");
    EXPECT_FALSE(sentParameterBlock());
    EXPECT_EQ(panel->lastSendKind(), 0);
}

TEST_F(AcceptorSettingPanelSendTest, AW1SendChecksTheWidthInsteadOfTheRefresh)
{
    open(WorkingPlayerBoxW1);
    UnitBoxPara card;
    QList<UnitBoxPara*>* cards = CentralHub::instance()->getMediaCrateManager()->unitBoxList();
    cards->append(&card);

    // A static scan has no line groups: refused with the width message.
    panel->selectScanModeByLineCount(0);
    ASSERT_EQ(panel->getScanLineCount(), 0);
    panel->sendParameter();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].title, "WARAING");
    EXPECT_EQ(boxes.shown[0].text, "It's not support this width, please amend" + kQuotedNames + "to the appropriate value!");
    EXPECT_EQ(panel->lastSendKind(), 0);

    boxes.shown.clear();
    // Only the line count differs from the refused send, so it is the scan that lets the width
    // pass.
    panel->selectScanModeByLineCount(16);
    panel->sendParameter();
    EXPECT_TRUE(boxes.shown.isEmpty()) << shownTexts().join("|").toStdString();
    EXPECT_EQ(panel->lastSendKind(), 1);
    // The list holds a pointer to the local card, which has to be out of it before the card leaves
    // scope.
    cards->removeAll(&card);
}

TEST_F(AcceptorSettingPanelSendTest, SaveToHwOnRawEthernetSendsNothingAndChecksNoRefresh)
{
    open(WorkingRawEthernet);
    panel->sendSettingToAcceptor();
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The kind tells the two actions apart: 1 after sendParameter(), 2 after
    // sendSettingToAcceptor().
    EXPECT_EQ(panel->lastSendKind(), 2);
    EXPECT_TRUE(QFile::exists(CentralHub::instance()->getRootPath() + "LED.kvattr"));
}

TEST_F(AcceptorSettingPanelSendTest, ASuccessfulSendHidesTheWarningLabel)
{
    open(WorkingPlayerBox);
    // isVisible() is false for every child of a hidden window, so without this the last check
    // would pass whatever the send did.
    panel->show();
    panel->setWarningVisible(true);
    ASSERT_TRUE(chooseRefresh(*panel, false));
    panel->sendParameter();
    EXPECT_FALSE(ui().label_warning->isVisible());
}

TEST_F(AcceptorSettingPanelSendTest, AFailedSendKeepsTheWarningLabel)
{
    open(WorkingSendingCard);
    panel->show();
    panel->setWarningVisible(true);
    ASSERT_TRUE(chooseRefresh(*panel, false));
    // Without a current record the sending-card manager answers -1.
    base()->setCurrentUnitboxPara(nullptr, base()->getSendSelectMode());
    panel->sendParameter();
    // The kind records that a send was tried, not that it worked; only the label still showing
    // tells of the failure.
    EXPECT_EQ(panel->lastSendKind(), 1);
    EXPECT_TRUE(ui().label_warning->isVisible());
}

TEST_F(AcceptorSettingPanelSendTest, EveryReceivingCardMustLieInsideItsSendingCardsCaptureArea)
{
    open(WorkingSendingCard);
    SendCardInfo sendCard;
    sendCard.card_addr = 3;
    sendCard.pc_screen_width = 200;
    sendCard.screen_xpos = 40;
    sendCard.pc_screen_height = 100;
    sendCard.screen_ypos = 10;
    // Stands first in the list under another address, so the sending card has to be found by
    // sendNum and not by its place.
    SendCardInfo otherCard;
    otherCard.card_addr = 4;
    QList<SendCardInfo*> sendCards{&otherCard, &sendCard};
    base()->setSendCardList(&sendCards);

    RecvCardPosInoListInSend first;
    first.sendNum = 3;
    // Touches the border exactly: 100 + 60 = 200 - 40 across and 50 + 40 = 100 - 10 down. A card
    // that ends on the edge still fits.
    RecvCardPosInfo inside;
    inside.startX = 100;
    inside.width = 60;
    inside.startY = 50;
    inside.height = 40;
    first.recvCardList << inside;
    RecvCardPosInoListInSend second = first;
    *base()->getRecvCardPosInoListInSend() = {first, second};
    EXPECT_TRUE(panel->checkResolutionFitsPc());
    EXPECT_TRUE(boxes.shown.isEmpty());

    struct Case {
        int extraWidth;
        int extraHeight;
    };
    // One pixel too many, first across and then down. Only the second entry is changed, so the
    // check must go on after a first entry that fits.
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        boxes.shown.clear();
        RecvCardPosInfo outside = inside;
        outside.width += c.extraWidth;
        outside.height += c.extraHeight;
        (*base()->getRecvCardPosInoListInSend())[1].recvCardList = {outside};
        EXPECT_FALSE(panel->checkResolutionFitsPc());
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].title, "WARAING");
        EXPECT_EQ(boxes.shown[0].text, "LED Screen resolution is bigger than PC resolution(160*90), please amend");
    }
    base()->setSendCardList(nullptr);
}

TEST_F(AcceptorSettingPanelSendTest, AReadbackShowsItsRecordOnceAlsoAfterASecondReadback)
{
    open(WorkingSendingCard);
    // Two read-backs but a single finish below: a connection left over from the first would tell
    // the success twice.
    for (int readback = 0; readback < 2; ++readback) {
        acceptNextReadbackDialog();
        panel->screenParaReadback();
    }
    auto* deck = CentralHub::instance()->getTransmitterDeck();
    deck->getSendUnitBox()->boxPhonyType = 0;
    emit deck->readbackParaFinish();
    EXPECT_TRUE(boxes.shown.isEmpty()) << "not inside the reply's step";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shownTexts(), QStringList{"Read back success!"});
    EXPECT_FALSE(panel->customUnitBox().enableCustomUnitBox);
}

// A raw-Ethernet read-back given up on a silent card is told once, and shows nothing read.
TEST_F(AcceptorSettingPanelSendTest, ARawEthernetReadbackGivenUpIsToldOnce)
{
    open(WorkingRawEthernet);
    for (int readback = 0; readback < 2; ++readback) {
        acceptNextReadbackDialog();
        panel->screenParaReadback();
    }
    // In this mode the outcome comes from the screen manager, not from the deck as with a sending
    // card.
    emit CentralHub::instance()->getLedScreenManager()->readbackParaFailed();
    EXPECT_TRUE(boxes.shown.isEmpty()) << "not inside the frame tick";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shownTexts(), QStringList{"Read back Error: the receiving card did not answer!"});
}

// The player boxes take no read-back: the panel says so, once, and opens no dialog
// that would read nothing.
TEST_F(AcceptorSettingPanelSendTest, AReadbackOfPlayerBoxesIsSaidToReadNothingAndConnectsNothing)
{
    for (const WorkingMode mode : {WorkingPlayerBox, WorkingPlayerBoxW1}) {
        open(mode);
        boxes.shown.clear();
        bool opened = false;
        const QPointer<QTimer> answer =
            answerNextModal<ReadbackScreenParaDlg>([&opened](ReadbackScreenParaDlg* dialog) {
                opened = true;
                dialog->reject();
            });
        panel->screenParaReadback();
        // No dialog came to use up the answer, so it is removed before it can catch a later one.
        // If it is already gone, the QPointer is null and delete does nothing.
        delete answer.data();
        EXPECT_FALSE(opened) << mode;
        // Both finish signals are raised by hand: a connection made by the refused read-back would
        // add a box to the one expected.
        emit CentralHub::instance()->getTransmitterDeck()->readbackParaFinish();
        emit CentralHub::instance()->getLedScreenManager()->readbackParaFinish();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(shownTexts(), QStringList{"The receiving cards behind player boxes are not read back."}) << mode;
        AcceptorSettingPanel::destroyInstance();
    }
}

} // namespace
