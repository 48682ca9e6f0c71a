/*
 * Drives the whole card dialog against simulated cards: searching, filling the tree, selecting,
 * renaming, switching panels, refreshing and closing. A test usually puts cards on the line, opens
 * the dialog in a comm mode, confirms a search and then clicks tree items. Results are read from
 * the tree, from the card manager (board), from the frames the cards received (cardGot), from the
 * messages recorded in told and from the device file that closing may write. Dialogs that block
 * are answered by handlers registered before the click that opens them.
 */
#include "MultiFuncCardDiaLog.h"

#include "CardLineFixture.h"
#include "FindUpdateDialog.h"
#include "ModalAnswer.h"
#include "MultiFuncCardAudioWidget.h"
#include "MultiFuncCardMonitorWidget.h"
#include "PopupDialog.h"
#include "PowerManagementWidget.h"
#include "RecordingDialogs.h"
#include "RenameDialog.h"
#include "SearchMultiFuncCard.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtEndian>
#include <functional>
#include <QTest>

namespace {

// The tree and the file names use a short text of the MAC: each byte in hex without a leading
// zero. 00 1A 0B 03 04 05 becomes "01ab345", and kHallCard's 00 0A 35 01 02 07 becomes "0a35127".
const MultiFunctionCardFrames::Mac kLobbyCard = {0x00, 0x1A, 0x0B, 0x03, 0x04, 0x05};
const MultiFunctionCardFrames::Mac kHallCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x07};

class CardDialogTest : public CardLineFixture {
protected:
    void TearDown() override
    {
        // The dialog has to go while the board and the line of the base fixture still exist. The
        // tree pointer and the items taken from it are invalid afterwards.
        dialog.reset();
        CardLineFixture::TearDown();
    }

    void openDialog(CommMode mode)
    {
        // The mode is set before the dialog is constructed, so the dialog starts out in it. Tests
        // that need a stored device list must load it before calling this.
        CentralHub::instance()->setWorkingMode(WorkingAuxCard, mode);
        // What the links tell, the absence of a card among it.
        CentralHub::instance()->setDialogs(&told);
        dialog = std::make_unique<MultiFuncCardDiaLog>();
        dialog->setDialogs(told);
        // Long enough for the simulated cards to answer on a busy machine.
        dialog->setRefreshDelays({50, 1000, 1500});
        dialog->show();
        tree = dialog->findChild<QTreeWidget*>("treeWidget");
    }

    // "Add", a card search in the search window until both cards are listed, "OK".
    void searchAndConfirm(int cards)
    {
        // The fatal assertions in this helper end the helper, not the test that called it. A
        // caller that goes on to use tree items should wrap the call in ASSERT_NO_FATAL_FAILURE or
        // check the item count first.
        dialog->findChild<QPushButton*>("pBtnSearch")->click();
        SearchMultiFuncCard* search = dialog->searchWindow();
        ASSERT_NE(search, nullptr);
        search->findChild<QPushButton*>("pBtn_searchFuncCard")->click();
        ASSERT_TRUE(waitFor([&] { return board->getFindMulFuncCardList().size() == cards; }));
        // The progress window is closed before "OK" confirms the list in the search window
        // underneath it.
        search->progressDialog()->findChild<QPushButton*>("pBtnClose")->click();
        search->findChild<QPushButton*>("pBtn_searchOK")->click();
    }

    // "Add", the sending cards searched, then the cards behind them, "OK".
    void searchBehindSendingCardsAndConfirm(int sendCards, int cards)
    {
        dialog->findChild<QPushButton*>("pBtnSearch")->click();
        SearchMultiFuncCard* search = dialog->searchWindow();
        QWidget* panel = search->findChild<QWidget*>("SendSettingDialog");
        ASSERT_NE(panel, nullptr);
        panel->findChild<QPushButton*>("pBtn_searchSendCard")->click();
        // The second search goes through the sending cards found by the first, so it must not
        // start until all of them are listed.
        ASSERT_TRUE(waitFor([&] { return board->getSendCardList().size() == sendCards; }));
        panel->findChild<QPushButton*>("pBtn_searchFuncCard")->click();
        ASSERT_TRUE(waitFor([&] { return board->getFindMulFuncCardList().size() == cards; }));
        search->progressDialog()->findChild<QPushButton*>("pBtnClose")->click();
        search->findChild<QPushButton*>("pBtn_searchOK")->click();
    }

    // Emits the signal directly instead of simulating the mouse, so the item's selected flag stays
    // as it was. Tests that also need the selection call setSelected(true) first.
    void click(QTreeWidgetItem* item) { emit tree->itemClicked(item, 0); }
    bool settingsEnabled() const { return dialog->findChild<QWidget*>("widget_Setting")->isEnabled(); }
    bool renameEnabled() const { return dialog->findChild<QPushButton*>("pBtn_Rename")->isEnabled(); }
    QString deviceFile() const { return CentralHub::instance()->getMultiFuncCardDir() + "mfc.kvcxml"; }

    // The sending card's item in the tree and the card items under it, by their texts.
    QStringList cardsUnder(const QString& sendCard) const
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = tree->topLevelItem(i);
            // The name check sits in the loop condition: a top-level item with another text adds
            // nothing, and an unknown sending card gives an empty list.
            for (int c = 0; top->text(0) == sendCard && c < top->childCount(); ++c)
                texts << top->child(c)->text(0);
        }
        return texts;
    }

    // Declared before dialog, so it is destroyed after it: the dialog and the hub are both given a
    // reference to this recorder.
    dialogs::RecordingDialogs told;
    std::unique_ptr<MultiFuncCardDiaLog> dialog;
    QTreeWidget* tree = nullptr;
};

TEST_F(CardDialogTest, AConfirmedSerialSearchFillsTheTreeAndSelectionEnablesTheSettings)
{
    putOnLine({{kLobbyCard}, {kHallCard}});
    openDialog(CommSerialDirect);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0) << "a top-level item even without cards";
    searchAndConfirm(2);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* com = tree->topLevelItem(0);
    EXPECT_EQ(com->text(0), "COM");
    ASSERT_EQ(com->childCount(), 2);
    EXPECT_EQ(com->child(0)->text(0), "01ab345");
    EXPECT_EQ(com->child(1)->text(0), "0a35127");
    EXPECT_EQ(com->child(0)->text(1), "1.2.3");
    // Nothing is selected in the freshly filled tree, so there is no card to rename until an item
    // is clicked.
    EXPECT_FALSE(renameEnabled()) << "a confirmed search disables Rename";

    click(com->child(1));
    EXPECT_TRUE(settingsEnabled());
    EXPECT_TRUE(renameEnabled());
    EXPECT_EQ(board->getCurFuncCardMac(), "0a35127");
    EXPECT_FALSE(dialog->audioPanel()->findChild<QPushButton*>("pBtn_MFC_Open")->isEnabled())
        << "no audio in comm mode 1";
    // Clicking the "COM" item, which is not a card, must take back what the card's click enabled.
    click(com);
    EXPECT_FALSE(settingsEnabled());
    EXPECT_FALSE(renameEnabled());
}

TEST_F(CardDialogTest, RenamingNamesTheCardAndClosingKeepsItInTheDeviceFile)
{
    putOnLine({{kLobbyCard}});
    openDialog(CommSerialDirect);
    searchAndConfirm(1);
    QTreeWidgetItem* card = tree->topLevelItem(0)->child(0);
    card->setSelected(true);
    click(card);

    QString refused;
    // The handlers nest because the windows do. The outer one presses ok with an empty name, which
    // opens the refusal popup. The inner one, registered beforehand, accepts that popup, types
    // "Lobby" and presses ok again, all while the first click is still being handled.
    answerNextModal<RenameDialog>([&](RenameDialog* rename) {
        answerNextModal<PopupDialog>([&](PopupDialog* popup) {
            refused = popup->windowTitle();
            popup->accept();
            rename->findChild<QLineEdit*>("lineEdit_newName")->setText("Lobby");
            rename->findChild<QPushButton*>("pBtn_ok")->click();
        });
        rename->findChild<QPushButton*>("pBtn_ok")->click(); // empty
    });
    dialog->findChild<QPushButton*>("pBtn_Rename")->click();
    EXPECT_EQ(refused, "Input error");
    EXPECT_EQ(card->text(0), "Lobby");
    EXPECT_EQ(board->getFindMulFuncCardList().first().otherName, "Lobby");

    // Closing writes the device file, so it is read only after this.
    dialog->close();
    QFile file(deviceFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Lobby"));
    EXPECT_FALSE(settingsEnabled());
}

TEST_F(CardDialogTest, BehindSendingCardsTheTreeListsEverySendingCardAndAudioIsOffered)
{
    // The lobby card sits behind sending card 0, and the line has sending cards 0 and 3. Sending
    // card 3 therefore has to show up in the tree with no children.
    putOnLine({{kLobbyCard, 0, 0, {1, 2, 3}, 1}}, {0, 3});
    openDialog(CommSerialViaSendCard);
    EXPECT_EQ(tree->topLevelItemCount(), 0) << "no sending card known yet";
    ASSERT_NO_FATAL_FAILURE(searchBehindSendingCardsAndConfirm(2, 1));

    // One item per sending card in the manager's order (of first reply, which the serial
    // link's own port probe may change), the card under its own, SendCard3 alone.
    const QList<SendCardInfo> sendCards = board->getSendCardList();
    ASSERT_EQ(sendCards.size(), 2);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QMap<QString, QTreeWidgetItem*> tops;
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        EXPECT_EQ(top->text(0), QStringLiteral("SendCard%1").arg(sendCards.at(i).card_addr));
        tops.insert(top->text(0), top);
    }
    // QMap returns its keys sorted, so this comparison does not depend on which sending card
    // replied first.
    ASSERT_EQ(tops.keys(), QStringList({"SendCard0", "SendCard3"}));
    EXPECT_EQ(tops["SendCard3"]->childCount(), 0);
    QTreeWidgetItem* withCard = tops["SendCard0"];
    ASSERT_EQ(withCard->childCount(), 1);

    // The searches have already put frames on the line. Remembering the count lets the check below
    // look only at what the selection and the marker caused.
    const int framesBefore = cardGot.frames.size();
    click(withCard->child(0));
    auto* audio = dialog->audioPanel();
    EXPECT_TRUE(audio->findChild<QPushButton*>("pBtn_MFC_Open")->isEnabled());
    EXPECT_TRUE(showsPicture(audio->findChild<QLabel*>("MFCAudioStatus"), ":images/start.png"));
    // A marker command behind it: anything the selection sent would arrive first.
    dialog->monitorPanel()->slotRefreshMonitorData();
    ASSERT_TRUE(waitFor([&] { return cardGot.frames.size() > framesBefore; }));
    EXPECT_EQ(commands().mid(framesBefore), QList<uchar>{0xC9}) << "the stored audio state sends nothing";
}

// Cards behind sending cards 1 and 2: each is listed under the sending card that
// relayed its answer and is asked through it.
TEST_F(CardDialogTest, BehindSendingCardsOtherThanTheFirstEachCardIsListedAndAskedThroughItsOwn)
{
    // The cards are crossed on purpose: the lobby card, listed first, is behind sending card 2 and
    // the hall card behind sending card 1. Pairing cards and sending cards by their order would
    // fail here.
    putOnLine({{kLobbyCard, 2}, {kHallCard, 1}}, {1, 2});
    openDialog(CommSerialViaSendCard);
    ASSERT_NO_FATAL_FAILURE(searchBehindSendingCardsAndConfirm(2, 2));

    EXPECT_EQ(cardsUnder("SendCard1"), QStringList{"0a35127"});
    EXPECT_EQ(cardsUnder("SendCard2"), QStringList{"01ab345"});
    // The second value is what byte 4 of a frame must hold to go through that sending card: 0xF1
    // for address 1, 0xF2 for address 2.
    for (const auto& c : {std::make_pair(QStringLiteral("SendCard1"), 0xF1), std::make_pair(QStringLiteral("SendCard2"), 0xF2)}) {
        const QList<QTreeWidgetItem*> items = tree->findItems(c.first, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        click(items.first()->child(0));
        EXPECT_TRUE(settingsEnabled());
        // Counted anew in each round, after the click, so the wait ends on a frame that arrived
        // after this point and not on one from the previous card.
        const int before = cardGot.frames.size();
        dialog->monitorPanel()->slotRefreshMonitorData();
        ASSERT_TRUE(waitFor([&] { return cardGot.frames.size() > before; })) << "the card behind " << c.first.toStdString();
        EXPECT_EQ(uchar(cardGot.frames.last().at(4)), c.second);
        EXPECT_EQ(commands().last(), 0xC9);
    }
}

// Another card's parameters file copied over the lobby card's: told when the dialog
// shows; the card is not taken for the other one, and nothing is sent to that one.
TEST_F(CardDialogTest, ACardFileOfAnotherCardIsToldAndItsCardCannotBeUsed)
{
    const QString folder = CentralHub::instance()->getMultiFuncCardDir();
    ASSERT_TRUE(QDir().mkpath(folder));
    // Builds the parameters file by hand: a four-byte opening value, the hall card's search record
    // and a four-byte closing value. Both numbers are written little-endian whatever the host, so
    // the file starts with 78 56 34 12.
    QByteArray file(4, 0);
    qToLittleEndian<quint32>(0x12345678, file.data());
    file += MultiFunctionCardFrames::searchRecord(kHallCard);
    QByteArray trailer(4, 0);
    qToLittleEndian<quint32>(0x87654321, trailer.data());
    file += trailer;
    // The contradiction under test: the file name says 01ab345, the lobby card, while the record
    // inside carries the hall card's MAC.
    QFile record(folder + "01ab345.mfcpara");
    ASSERT_TRUE(record.open(QIODevice::WriteOnly) && record.write(file) == file.size());
    record.close();
    // The device list names the lobby card as the one known card, which is what leads to its
    // parameters file.
    QFile list(deviceFile());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("<?xml version=\"1.0\"?>\n<!DOCTYPE configuration>\n<config version=\"1.0\"><CommMode>1</CommMode>"
               "<FunctionCardList><MulFuncCardInfo><mCardMac>01ab345</mCardMac><otherName>Lobby</otherName>"
               "</MulFuncCardInfo></FunctionCardList></config>\n");
    list.close();
    // Both files must be complete and closed before this call, which reads the folder. The dialog
    // is opened later and starts from what was loaded.
    board->loadDeviceInfo(folder);
    putOnLine({{kLobbyCard}, {kHallCard}});

    openDialog(CommSerialDirect);
    ASSERT_TRUE(waitFor([&] { return !told.shown.isEmpty(); })) << "told once the dialog shows";
    EXPECT_EQ(told.shown.first().kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_TRUE(told.shown.first().text.contains(QDir::toNativeSeparators(folder + "01ab345.mfcpara")))
        << told.shown.first().text.toStdString();
    EXPECT_TRUE(told.shown.first().text.contains("000a35010207")) << "the other card, by its full MAC";

    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    click(tree->topLevelItem(0)->child(0));
    EXPECT_NE(board->getCurFuncCardMac(), "0a35127") << "the card is not taken for the other one";
    EXPECT_FALSE(settingsEnabled());
    // Exactly two messages: one when the dialog showed and one for the click on the card. A repeat
    // of the first warning would break this count.
    ASSERT_EQ(told.shown.size(), 2);
    EXPECT_TRUE(told.shown.last().text.contains("01ab345")) << told.shown.last().text.toStdString();
    dialog->close();
    // Read after the dialog has closed, since closing is when device data gets saved; the
    // mismatched file must survive that byte for byte.
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll(), file) << "the file is left as it was";
}

// Closed by its window's close or by Escape, the dialog leaves no refresh behind.
TEST_F(CardDialogTest, ClosingTheDialogStopsTheMonitorsAutoRefresh)
{
    // Both ways out run through the same checks. They are worth separate rounds because Escape
    // reaches a QDialog as a key press that rejects it, not as a call to close().
    const struct {
        const char* how;
        std::function<void(QDialog*)> close;
    } closes[] = {
        {"close", [](QDialog* d) { d->close(); }},
        {"Escape", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    openDialog(CommSerialDirect);
    MultiFuncCardMonitorWidget* monitor = dialog->monitorPanel();
    for (const auto& c : closes) {
        SCOPED_TRACE(c.how);
        // The previous round left the dialog hidden, so it is shown again before the next way of
        // closing is tried.
        dialog->show();
        monitor->findChild<QCheckBox*>("checkBox_autoRefresh")->setChecked(true);
        monitor->slotSetRefreshTime(); // "ok"; with no card chosen the panel is disabled
        // Proves the timer was running, otherwise the checks after closing would pass without
        // testing anything.
        ASSERT_TRUE(monitor->refreshTimer()->isActive());
        c.close(dialog.get());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(monitor->refreshTimer()->isActive());
        EXPECT_FALSE(monitor->findChild<QCheckBox*>("checkBox_autoRefresh")->isChecked());
    }
}

TEST_F(CardDialogTest, ConfirmedChannelNamesReachTheManagerAndTheDeviceFile)
{
    putOnLine({{kLobbyCard}});
    openDialog(CommSerialDirect);
    searchAndConfirm(1);
    click(tree->topLevelItem(0)->child(0));
    // Each pair is a channel index and its name, so channels 0 and 3 are named here. The signal
    // below stands for the user confirming the names.
    dialog->powerPanel()->updatePowerRemark({{0, "Stage"}, {3, "Fans"}});
    emit dialog->powerPanel()->signalUpdateRemark();
    // The names have to arrive in both of the manager's lists, the cards found by searching and
    // the locally stored ones.
    for (const auto& list : {board->getFindMulFuncCardList(), board->getLocalMulFuncCardList()}) {
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list.first().powerRemark[0].second, "Stage");
        EXPECT_EQ(list.first().powerRemark[3].second, "Fans");
    }
    dialog->close();
    QFile file(deviceFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Fans"));
}

TEST_F(CardDialogTest, PanelButtonsShowOnePanelAndMonitorAsksForReadings)
{
    putOnLine({{kLobbyCard}});
    openDialog(CommSerialDirect);
    searchAndConfirm(1);
    click(tree->topLevelItem(0)->child(0));
    // Drops the frames left by the search and the selection, so that the count of 1 below means
    // the monitor's request alone.
    cardGot.frames.clear();
    // Asks for visibility relative to the dialog, which does not depend on whether the window
    // itself is on screen.
    EXPECT_TRUE(dialog->powerPanel()->isVisibleTo(dialog.get())) << "power comes first";
    dialog->findChild<QToolButton*>("pBtnMonitor")->click();
    EXPECT_FALSE(dialog->powerPanel()->isVisibleTo(dialog.get()));
    EXPECT_TRUE(dialog->monitorPanel()->isVisibleTo(dialog.get()));
    ASSERT_TRUE(waitFor([&] { return cardGot.frames.size() == 1; }));
    EXPECT_EQ(commands(), QList<uchar>{0xC9});
    dialog->findChild<QToolButton*>("pBtnAudio")->click();
    EXPECT_FALSE(dialog->monitorPanel()->isVisibleTo(dialog.get()));
    EXPECT_TRUE(dialog->audioPanel()->isVisibleTo(dialog.get()));
}

TEST_F(CardDialogTest, ChannelAndAudioRepliesReachThePanels)
{
    openDialog(CommSerialDirect);
    const PowerManagementWidgetForm& power = dialog->powerPanel()->form();
    // The card manager reports each answer with its data bytes and their count.
    auto answer = [this](MulFuncCardCMD code, QByteArray data, int count) {
        emit board->signalReturnOperatorRet(code, reinterpret_cast<unsigned char*>(data.data()), count);
    };
    // The explicit length 3 matters: without it the constructor would stop at the zero byte and
    // keep only the first one. Here byte 1 is the state, 0 for off, and byte 2 the channel, 3.
    answer(SingleRelayState, QByteArray("\x01\x00\x03", 3), 3);
    ASSERT_TRUE(showsPicture(power.channelLabels[3], ":images/stop.png"));
    // Three answers that must be ignored. Each says "on", so if one were applied to channel 3 its
    // picture would turn to start.png and the check below would fail.
    answer(SingleRelayState, QByteArray("\x01\x01\x03", 3), 0);
    answer(SingleRelayState, QByteArray("\x00\x01\x03", 3), 3);
    answer(SingleRelayState, QByteArray("\x01\x01\x07", 3), 3);
    EXPECT_TRUE(showsPicture(power.channelLabels[3], ":images/stop.png")) << "no count, first byte 0, channel 7";
    answer(SingleRelayState, QByteArray("\x01\x01\x03", 3), 3);
    EXPECT_TRUE(showsPicture(power.channelLabels[3], ":images/start.png"));

    auto* audioIcon = dialog->audioPanel()->findChild<QLabel*>("MFCAudioStatus");
    // Switched on first, so that the "off" answer has something visible to change.
    dialog->audioPanel()->setFuncCardAudioStatus(0, true);
    answer(FuncCardAudioState, QByteArray("\x01\x00", 2), 2);
    EXPECT_TRUE(showsPicture(audioIcon, ":images/stop.png")) << "the card reports audio off";
}

TEST_F(CardDialogTest, RefreshRebuildsTheTreeAndRenameOffersTheCardThatAnsweredLast)
{
    // The hall card gets version 1.2.10 instead of the default 1.2.3, which shows later that the
    // version column comes from the card and keeps a two-digit part.
    putOnLine({{kLobbyCard}, {kHallCard, 0, 0, {1, 2, 10}}});
    openDialog(CommSerialDirect);
    searchAndConfirm(2);
    QTreeWidgetItem* lobby = tree->topLevelItem(0)->child(0);
    lobby->setSelected(true);
    click(lobby);
    answerNextModal<RenameDialog>([](RenameDialog* rename) {
        rename->findChild<QLineEdit*>("lineEdit_newName")->setText("Lobby");
        rename->findChild<QPushButton*>("pBtn_ok")->click();
    });
    dialog->findChild<QPushButton*>("pBtn_Rename")->click();
    ASSERT_EQ(lobby->text(0), "Lobby");

    // The tree already has one top item with two cards, so its shape alone would satisfy the wait
    // at once. The spies show that it was really emptied in between, whether by a model reset or
    // by removing rows.
    QSignalSpy emptied(tree->model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(tree->model(), &QAbstractItemModel::rowsRemoved);
    dialog->findChild<QPushButton*>("pBtnRefresh")->click();
    ASSERT_TRUE(waitFor([&] {
        return emptied.count() + removed.count() > 0 && tree->topLevelItemCount() == 1
            && tree->topLevelItem(0)->childCount() == 2;
    }));
    // Fetched again because the refresh replaced the items; com and its children must not be mixed
    // with the earlier lobby pointer.
    QTreeWidgetItem* com = tree->topLevelItem(0);
    EXPECT_EQ(com->child(0)->text(0), "01ab345") << "comm mode 1 shows MAC texts again";
    EXPECT_EQ(com->child(1)->text(1), "1.2.10");

    // The lobby card was the one clicked, but the replies to the refresh move the current card to
    // whichever answered last. Rename must offer that one.
    const QString answeredLast = board->getCurFuncCardMac();
    ASSERT_EQ(answeredLast, "0a35127") << "the hall card answers after the selected lobby card";
    QString offered;
    answerNextModal<RenameDialog>([&](RenameDialog* rename) {
        offered = rename->findChild<QLabel*>("label_devMac")->text();
        rename->findChild<QPushButton*>("pBtn_cancel")->click();
    });
    dialog->findChild<QPushButton*>("pBtn_Rename")->click();
    EXPECT_EQ(offered, answeredLast);
}

// No card answers: neither the link nor the refresh need wait long for one.
class CardDialogWithoutCardsTest : public CardDialogTest {
protected:
    // Set in the constructor because googletest calls SetUp after it, so the short waits are in
    // place before the fixture prepares the link.
    CardDialogWithoutCardsTest() { ackWaits = {50, 50, 50}; }
};

TEST_F(CardDialogWithoutCardsTest, RefreshWithoutAnswersEmptiesTheTreeAndClosingWritesNoFile)
{
    putOnLine({});
    openDialog(CommSerialDirect);
    // Must follow openDialog, which sets longer delays of its own.
    dialog->setRefreshDelays({50, 50, 50});
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    dialog->findChild<QPushButton*>("pBtnRefresh")->click();
    ASSERT_TRUE(waitFor([&] { return tree->topLevelItemCount() == 0; }));
    // Lets events that are still queued run, so a second copy of the message would be recorded
    // before the count is taken.
    QCoreApplication::processEvents();
    QStringList texts;
    for (const auto& shown : told.shown)
        texts << shown.text;
    // An exact count: the message must appear, and must not be repeated for the same refresh.
    EXPECT_EQ(texts.count("No multi-function card answered on any serial port: nothing was sent."), 1)
        << texts.join(" | ").toStdString();
    dialog->close();
    // With no card known there is nothing to keep, so closing must not leave even an empty device
    // file.
    EXPECT_FALSE(QFile::exists(deviceFile()));
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), board->getOldWorkingMode());
}

} // namespace
