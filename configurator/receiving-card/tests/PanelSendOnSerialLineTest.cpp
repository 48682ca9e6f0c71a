#include "AcceptorSettingPanel.h"
#include "ColourTemperature.h"
#include "HubSendingCardLine.h"
#include "ModalAnswer.h"
#include "ReadbackScreenParaDlg.h"
#include "RecordingDialogs.h"
#include "SendCardInfo.h"
#include "SendParaDlg.h"
#include "SerialLink.h"
#include "SilentWaits.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Named apart: the test files of the target share unity files.
const int kLineDeadlineMs = hangDeadlineMs();
constexpr int kLineAddressAt = 4;
constexpr int kLineCommandAt = 8;
constexpr uchar kLineSendCardParameters = 0x82;
constexpr uchar kLineParameterBlock = 0x8C;
constexpr uchar kLineApply = 0x8E;
constexpr uchar kLineBrightness = 0x91;
constexpr uchar kLineReadBack = 0x81;
constexpr uchar kLineColourMaxima = 0x87;
constexpr uchar kLineColourOrder = 0x88;
constexpr uchar kLineSave = 0x8F;

// The panel on the hub in working mode 1, with sending cards at addresses 0, 3
// and 7 on one serial line (a pty pair), all listed by a search.
class PanelSendOnSerialLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString lineFault = line.unavailableReason();
        if (!lineFault.isEmpty())
            GTEST_SKIP() << lineFault.toStdString();
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        // A silent card is given up on when the test runs its wait out, however late the others answer.
        line.periods = waitsRunOutByTheTest(line.periods);
        QList<SendingCardSimulator::Card> cards;
        for (uchar address : {uchar(0), uchar(3), uchar(7)}) {
            SendingCardSimulator::Card card;
            card.address = address;
            card.reply = SendingCardSimulator::Reply::AcknowledgeJoined;
            // A PC screen of 1920 x 1080 (pc_screen_width and _height), two ports.
            card.parameterBlock[1] = char(1920 & 0xFF);
            card.parameterBlock[2] = char(1920 >> 8);
            card.parameterBlock[3] = char(1080 & 0xFF);
            card.parameterBlock[4] = char(1080 >> 8);
            card.parameterBlock[24] = 2;
            cards << card;
        }
        ASSERT_TRUE(line.connectHub(cards));
        CentralHub* hub = CentralHub::instance();
        hub->setDialogs(&boxes);
        hub->setWorkingMode(WorkingSendingCard, CommSerialDirect);
        deck = hub->getTransmitterDeck();
        deck->findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return deck->getSendCardList() && deck->getSendCardList()->size() == 3; },
                                    kLineDeadlineMs));
    }

    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    // The commands sent to the card at address (every card: 0x0F), in order.
    QList<uchar> commandsOf(int address) const
    {
        QList<uchar> commands;
        for (const QByteArray& frame : line.got.frames)
            if ((uchar(frame.at(kLineAddressAt)) & 0x0F) == address)
                commands << uchar(frame.at(kLineCommandAt));
        return commands;
    }
    // Every frame the line carried as command@address, in order, to tell what went out when a count is off.
    std::string lineRecord() const
    {
        QStringList record;
        for (const QByteArray& frame : line.got.frames)
            record << QStringLiteral("%1@%2")
                          .arg(uchar(frame.at(kLineCommandAt)), 2, 16, QLatin1Char('0'))
                          .arg(uchar(frame.at(kLineAddressAt)), 2, 16, QLatin1Char('0'));
        return record.join(QLatin1Char(' ')).toStdString();
    }
    // Where the first frame with this command and address went out on the line; -1 when none did.
    int placeOf(uchar command, int address) const
    {
        for (int i = 0; i < line.got.frames.size(); ++i) {
            const QByteArray& frame = line.got.frames.at(i);
            if (uchar(frame.at(kLineCommandAt)) == command && (uchar(frame.at(kLineAddressAt)) & 0x0F) == address)
                return i;
        }
        return -1;
    }

    // Whether the line's frames from the first-th on carry command.
    bool carriedSince(int first, uchar command) const
    {
        for (int i = first; i < line.got.frames.size(); ++i)
            if (uchar(line.got.frames.at(i).at(kLineCommandAt)) == command)
                return true;
        return false;
    }
    // What the deck holds of the cards: its current receiving-card record, the
    // listed ones, the sending cards and the selection.
    QByteArray deckRecords() const
    {
        QByteArray bytes;
        const auto add = [&bytes](const auto& record) {
            bytes.append(reinterpret_cast<const char*>(&record), int(sizeof record));
        };
        if (const UnitBoxPara* current = deck->getCurrentUnitboxPara())
            add(*current);
        if (const QList<UnitBoxPara*>* cards = deck->getUniboxList())
            for (const UnitBoxPara* card : *cards)
                add(*card);
        for (const SendCardInfo* card : *deck->getSendCardList())
            add(*card);
        add(deck->getSendSelectMode());
        return bytes;
    }
    void setUpdateRuns(bool runs) { CentralHub::instance()->getSerialLink()->setFirmwareUpdateRuns(runs); }

    // The panel shown as the hardware dialog opens it: showing the deck's record.
    void showPanel()
    {
        AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
        panel.initSendingBoardSetting();
        ASSERT_NE(deck->getCurrentUnitboxPara(), nullptr);
        panel.setUIFromPara(deck->getCurrentUnitboxPara());
        panel.show();
    }
    // The gesture of a dialog that open brings up: a firmware update begins, or not,
    // while the dialog stands; then send chooses in it and sends.
    template <typename Dialog>
    std::function<void(bool updateRuns)> throughDialog(std::function<void()> open, std::function<void(Dialog*)> send)
    {
        return [this, open, send](bool updateRuns) {
            setUpdateRuns(false);
            answerNextModal<Dialog>([this, updateRuns, send](Dialog* dialog) {
                setUpdateRuns(updateRuns);
                send(dialog);
            });
            open();
        };
    }
    // Until the line's last batch is accounted for, its messages shown.
    void waitForQuietLine()
    {
        const ComSendManager* supervisor = CentralHub::instance()->getSerialLink()->comSend()->supervisor();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !supervisor->isSupervising(); }, kLineDeadlineMs));
        QCoreApplication::processEvents();
    }

    HubSendingCardLine line;
    QTemporaryDir documents;
    dialogs::RecordingDialogs boxes;
    TransmitterDeck* deck = nullptr;
};

// A card that is listed but fell silent, and was not chosen, keeps nothing from
// the chosen card nor from a card listed behind it; the operator is told which
// card did not take what.
TEST_F(PanelSendOnSerialLine, AListedCardThatFellSilentKeepsNothingFromTheChosenOne)
{
    // The panel's connection map has the receiving cards behind card 0.
    line.cards()->setReply(1, SendingCardSimulator::Reply::Silent);
    SendSelectMode chosen = deck->getSendSelectMode();
    chosen.sendCardIndex = 0;
    deck->setSendSelectmode(chosen);
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    panel.initSendingBoardSetting();

    // "SendToHW", "All Parameters" to the card the dialog shows chosen.
    answerNextModal<SendParaDlg>([](SendParaDlg* dialog) {
        dialog->form().comboBox_ParaType->setCurrentIndex(SendParaDlg::AllParameters);
        dialog->form().btn_send->click();
    });
    panel.openSendParaDlg();
    // Once cards 0 and 7 took the brightness to every card, card 3 alone is awaited.
    ComSendManager* supervisor = CentralHub::instance()->getSerialLink()->comSend()->supervisor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return supervisor->unheardCards() == QList<int>{3}; }, kLineDeadlineMs))
        << "cards 0 and 7 did not take the brightness: " << lineRecord();
    supervisor->runOutWait();

    // Card 3 is given up on at the brightness to every card, which cards 0 and 7 took:
    // the brightness went out to it, its own parameters did not.
    const QString told =
        "Sent in full to sending card 0, 7.\nNot sent to sending card 3: 0x82\nNot answered by sending card 3: 0x91";
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts().contains(told); }, kLineDeadlineMs))
        << "the silent card is not named; told: " << boxes.texts().join(" | ").toStdString();
    const QList<uchar> got = commandsOf(0);
    const int block = got.indexOf(kLineParameterBlock);
    EXPECT_GE(got.indexOf(kLineSendCardParameters), 0);
    EXPECT_GT(block, got.indexOf(kLineSendCardParameters));
    EXPECT_GT(got.indexOf(kLineApply, block), block) << "the chosen card got its parameters and their apply";
    EXPECT_GT(placeOf(kLineBrightness, 0x0F), placeOf(kLineApply, 0)) << "then the full brightness to every card";
    EXPECT_GT(placeOf(kLineSendCardParameters, 7), placeOf(kLineBrightness, 0x0F)) << "the other cards last";
    EXPECT_EQ(commandsOf(0x0F).count(kLineBrightness), 1)
        << "acknowledged by cards 0 and 7, the brightness is not sent again while card 3 is awaited";
    EXPECT_TRUE(commandsOf(3).isEmpty()) << "the silent card was passed over: " << lineRecord();
    EXPECT_EQ(commandsOf(7), QList<uchar>{kLineSendCardParameters})
        << "the card behind the silent one got its parameters; the line carried: " << lineRecord();
    EXPECT_EQ(boxes.texts().count(told), 1) << "told once: " << boxes.texts().join(" | ").toStdString();
}

// While a card firmware update runs on the serial line, the panel's sliders and
// its send and read-back dialogs send nothing: the operator is told, the slider goes
// back to what it showed, and the dialogs do not open. Once the update ends they send again.
TEST_F(PanelSendOnSerialLine, NothingIsSentWhileAFirmwareUpdateRunsOnTheLine)
{
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    panel.initSendingBoardSetting();
    panel.show();
    QScrollBar* luminance = panel.findChild<QScrollBar*>("pScrollBar_Luminance");
    ASSERT_NE(luminance, nullptr);
    const ComSendManager* supervisor = CentralHub::instance()->getSerialLink()->comSend()->supervisor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !supervisor->isSupervising(); }, kLineDeadlineMs));
    QCoreApplication::processEvents();
    const int shown = luminance->value();
    const int sentBefore = line.got.frames.size();
    boxes.shown.clear();

    CentralHub::instance()->getSerialLink()->setFirmwareUpdateRuns(true);
    // A page step, as a click beside the handle makes it.
    const auto step = [&] {
        luminance->triggerAction(shown > luminance->minimum() ? QAbstractSlider::SliderPageStepSub
                                                               : QAbstractSlider::SliderPageStepAdd);
    };
    step();
    EXPECT_EQ(luminance->value(), shown) << "the slider went back";
    bool dialogOpened = false;
    answerNextModal<SendParaDlg>([&](SendParaDlg* dialog) {
        dialogOpened = true;
        dialog->reject();
    }, 0);
    panel.openSendParaDlg();
    answerNextModal<ReadbackScreenParaDlg>([&](ReadbackScreenParaDlg* dialog) {
        dialogOpened = true;
        dialog->reject();
    }, 0);
    panel.screenParaReadback();
    EXPECT_FALSE(dialogOpened);
    ASSERT_EQ(boxes.texts().size(), 3) << boxes.texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes.texts().first().contains("firmware update")) << boxes.texts().first().toStdString();
    QTest::qWait(100);
    EXPECT_EQ(line.got.frames.size(), sentBefore) << "nothing reached the cards";

    CentralHub::instance()->getSerialLink()->setFirmwareUpdateRuns(false);
    step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandsOf(0x0F).contains(kLineBrightness); }, kLineDeadlineMs))
        << "the slider sends again";
}

// During a card firmware update each of the panel's other sends is refused at the
// panel: nothing reaches the cards, the deck's records stay, a list goes back to
// the choice the cards have without sending it, and the operator is told once.
// Once the update ends the same gesture goes through. The dialogs' rows find the
// update begun while they were open.
TEST_F(PanelSendOnSerialLine, EachSendOfThePanelIsRefusedWhileAFirmwareUpdateRuns)
{
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    ASSERT_NO_FATAL_FAILURE(showPanel());
    const SelectedScreenSettingForm& form = panel.form();
    // An edit the cards have not had: a send that took the widgets into the record would change it.
    form.DataReverseComboBox->setCurrentIndex(form.DataReverseComboBox->currentIndex() == 0 ? 1 : 0);
    const auto choiceOf = [](QComboBox* list) { return [list] { return list->currentIndex(); }; };
    // A key step towards the list's top, or down from it: a choice the refresh check still passes.
    const auto stepOf = [this](QComboBox* list) {
        return [this, list](bool updateRuns) {
            setUpdateRuns(updateRuns);
            QTest::keyClick(list, list->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
        };
    };
    // A dialog's sending card other than the deck's selection: taking the choice would change it.
    const auto chooseOtherCard = [this](QComboBox* cards) {
        for (int item = 0; item < cards->count(); ++item) {
            bool isCard = false;
            const int address = cards->itemText(item).toInt(&isCard);
            if (isCard && address != deck->getSendSelectMode().sendCardIndex) {
                cards->setCurrentIndex(item);
                return;
            }
        }
    };
    struct Row {
        const char* gesture;
        // What the control shows, where it shows anything of the send.
        std::function<int()> shown;
        std::function<void(bool updateRuns)> make;
        // What the cards get once the update is over; none where only the record changes.
        std::optional<uchar> sends;
    };
    const Row rows[] = {
        {"colour temperature", choiceOf(form.comboBoxHue), stepOf(form.comboBoxHue), kLineColourMaxima},
        {"grey level", choiceOf(form.GrayLevelComboBox), stepOf(form.GrayLevelComboBox), std::nullopt},
        {"colour order", choiceOf(form.comBox_colorOrder), stepOf(form.comBox_colorOrder), kLineColourOrder},
        {"SaveToHW", nullptr,
         [&](bool updateRuns) {
             setUpdateRuns(updateRuns);
             form.btnSaveCard->click();
         },
         kLineSave},
        {"All Parameters", nullptr,
         throughDialog<SendParaDlg>([&panel] { panel.openSendParaDlg(); },
                                    [&](SendParaDlg* dialog) {
                                        dialog->form().comboBox_ParaType->setCurrentIndex(SendParaDlg::AllParameters);
                                        chooseOtherCard(dialog->form().comboBox_SendCard);
                                        dialog->form().btn_send->click();
                                    }),
         kLineParameterBlock},
        {"read-back", nullptr,
         throughDialog<ReadbackScreenParaDlg>([&panel] { panel.screenParaReadback(); },
                                              [&](ReadbackScreenParaDlg* dialog) {
                                                  chooseOtherCard(dialog->form().comboBox_sendCard);
                                                  dialog->form().pushButton_readBack->click();
                                              }),
         kLineReadBack},
        // What "All Parameters" sent is not stored in the cards: the panel asks, and is told to store it.
        {"closing, stored", [&panel] { return int(panel.isVisible()); },
         [&](bool updateRuns) {
             setUpdateRuns(updateRuns);
             boxes.choiceAnswers.enqueue(0);
             panel.close();
         },
         kLineSave},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gesture);
        ASSERT_NO_FATAL_FAILURE(waitForQuietLine());
        const int shown = row.shown ? row.shown() : 0;
        const QByteArray held = deckRecords();
        const int sentBefore = line.got.frames.size();
        boxes.shown.clear();

        row.make(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts().filter("firmware update").size(), 1)
            << "told once: " << boxes.texts().join(" | ").toStdString();
        if (row.shown) {
            EXPECT_EQ(row.shown(), shown) << "the control shows what the cards have";
        }
        EXPECT_EQ(deckRecords(), held) << "the deck's records stayed";
        QTest::qWait(100);
        EXPECT_EQ(line.got.frames.size(), sentBefore) << "nothing reached the cards: " << lineRecord();

        row.make(false);
        if (row.sends) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return carriedSince(sentBefore, *row.sends); }, kLineDeadlineMs))
                << "the gesture sends once the update is over: " << lineRecord();
        } else {
            EXPECT_NE(deckRecords(), held) << "the gesture reaches the record once the update is over";
        }
        if (row.shown) {
            EXPECT_NE(row.shown(), shown);
        }
    }
}

// Choosing "Custom" only frees the sliders for the operator's own shares and sends
// nothing, so a firmware update running refuses it nothing: no message, the list
// shows Custom and the sliders are free; what a slider then sends is refused.
TEST_F(PanelSendOnSerialLine, CustomColourTemperatureIsNotRefusedWhileAFirmwareUpdateRuns)
{
    ASSERT_NO_FATAL_FAILURE(showPanel());
    const SelectedScreenSettingForm& form = AcceptorSettingPanel::instance()->form();
    form.comboBoxHue->setCurrentIndex(0);
    ASSERT_NO_FATAL_FAILURE(waitForQuietLine());
    const int sentBefore = line.got.frames.size();
    boxes.shown.clear();

    setUpdateRuns(true);
    form.comboBoxHue->setCurrentIndex(ColourTemperature::kCustom);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(form.comboBoxHue->currentIndex(), ColourTemperature::kCustom);
    for (const QScrollBar* slider : {form.pScrollBar_red, form.pScrollBar_green, form.pScrollBar_blue})
        EXPECT_TRUE(slider->isEnabled());
    form.pScrollBar_red->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts().filter("firmware update").size(), 1) << "the slider's send is refused";
    QTest::qWait(100);
    EXPECT_EQ(line.got.frames.size(), sentBefore) << "nothing reached the cards: " << lineRecord();
    setUpdateRuns(false);
}

} // namespace
