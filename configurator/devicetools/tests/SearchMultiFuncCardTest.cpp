/*
 * Drives the multi-function card search dialog against a simulated card line and checks what
 * arrives in its tables, its log and the sending-card panel. A test that expects replies first
 * puts cards on the line, then opens the dialog in one communication mode, clicks buttons found by
 * object name and waits for rows, because the replies come in while events are processed. The mode
 * lives in the process-wide CentralHub, so it has to be set before the dialog is built. The
 * refusal tests use the same path but expect a message and no progress dialog.
 */
#include "SearchMultiFuncCard.h"

#include "CardLineFixture.h"
#include "FindUpdateDialog.h"
#include "ModalAnswer.h"
#include "PopupDialog.h"
#include "RecordingDialogs.h"
#include "SendSettingDialog.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// The dialog shows a MAC as its bytes in hexadecimal without leading zeros: 00 1A 0B 03 04 05
// becomes 0, 1a, b, 3, 4, 5, which reads 01ab345. The second card reads 0a35126 in the same way.
const MultiFunctionCardFrames::Mac kFirstCard = {0x00, 0x1A, 0x0B, 0x03, 0x04, 0x05};
const MultiFunctionCardFrames::Mac kSecondCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x06};
// Where the payload of a frame to sending cards begins.
constexpr int kPlainPayload = 9;

class SearchTest : public CardLineFixture {
protected:
    void TearDown() override
    {
        // The dialog goes before the base fixture tears down, so that it does not outlive what
        // that fixture set up.
        search.reset();
        CardLineFixture::TearDown();
    }

    // The mode is in the hub before the constructor runs, because the dialog picks its radio
    // button and panel from it. The recording dialogs are set before anything is clicked, so that
    // a refusal lands in the list instead of opening a window.
    void openSearch(CommMode mode)
    {
        CentralHub::instance()->setWorkingMode(WorkingAuxCard, mode);
        search = std::make_unique<SearchMultiFuncCard>();
        search->setDialogs(recorded);
        search->show();
    }

    template <typename Widget>
    Widget* child(const char* name) const { return search->findChild<Widget*>(name); }
    // Needs a search that has started: until then progressDialog() is null.
    QString log() const { return search->progressDialog()->findChild<QTextEdit*>("textEdit")->toPlainText(); }
    // Every cell of the column must hold an item, as the text is read without a null check.
    static QStringList column(const QTableWidget* table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, column)->text();
        return texts;
    }

    // Declared before the dialog, so that it is destroyed after the dialog that reports to it.
    dialogs::RecordingDialogs recorded;
    std::unique_ptr<SearchMultiFuncCard> search;
};

TEST_F(SearchTest, SerialPortSearchListsBothCardsInTableAndLog)
{
    putOnLine({{kFirstCard}, {kSecondCard}});
    openSearch(CommSerialDirect);
    EXPECT_TRUE(child<QRadioButton>("pRadioBtn_serialPort")->isChecked());
    child<QPushButton>("pBtn_searchFuncCard")->click();
    FindUpdateDialog* progress = search->progressDialog();
    ASSERT_NE(progress, nullptr);
    // A short tick lets the progress run through its steps within the waiting time of the test.
    progress->tickTimer()->setInterval(5);
    EXPECT_TRUE(progress->isVisible());
    auto* table = child<QTableWidget>("tableWidget");
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    EXPECT_EQ(column(table, 0), QStringList({"1", "2"}));
    EXPECT_EQ(column(table, 1), QStringList({"01ab345", "0a35126"}));
    EXPECT_EQ(column(table, 2), QStringList({"1.2.3", "1.2.3"}));
    EXPECT_EQ(log(), "Num:1 Mac:01ab345  Version:1.2.3\nNum:2 Mac:0a35126  Version:1.2.3");
    // The rows arrive before the progress ends, so the end is waited for on its own before the
    // button text is checked.
    ASSERT_TRUE(waitFor([&] { return progress->step() == FindUpdateDialog::kSteps; }));
    EXPECT_EQ(progress->findChild<QPushButton*>("pBtnReatch")->text(), "Find");

    QSignalSpy confirmed(search.get(), &SearchMultiFuncCard::signalFindMulFuncCardOK);
    child<QPushButton>("pBtn_searchOK")->click();
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(search->isVisible());
}

// Two cards that answer with one MAC look like one: listed once, and the log says so.
TEST_F(SearchTest, TwoCardsWithOneMacAreListedOnceAndTheLogSaysSo)
{
    // The second card repeats the first one's MAC but differs in version, so three cards answer
    // and two rows are expected.
    putOnLine({{kFirstCard}, {kFirstCard, 0, 0, {1, 2, 4}}, {kSecondCard}});
    openSearch(CommSerialDirect);
    child<QPushButton>("pBtn_searchFuncCard")->click();
    ASSERT_NE(search->progressDialog(), nullptr);
    const QString repeated =
        QStringLiteral("More than one card answered with the MAC 01ab345: they are listed once and cannot be told apart.");
    // Both texts are waited for, since the repeated reply may be noticed before or after the last
    // card answers.
    ASSERT_TRUE(waitFor([&] { return log().contains("0a35126") && log().contains(repeated); })) << log().toStdString();
    EXPECT_EQ(column(child<QTableWidget>("tableWidget"), 1), QStringList({"01ab345", "0a35126"}));
    EXPECT_EQ(log().count(repeated), 1);
}

TEST_F(SearchTest, SendCardModeListsTheSendingCardsOnThePanel)
{
    putOnLine({{kFirstCard, 2}}, {1, 2, 3});
    openSearch(CommSerialViaSendCard);
    SendSettingDialog* panel = search->sendSettingPanel();
    ASSERT_NE(panel, nullptr);
    panel->findChild<QPushButton*>("pBtn_searchSendCard")->click();
    auto* sendCards = panel->findChild<QTableWidget*>("pTable_sendCard");
    ASSERT_TRUE(waitFor([&] { return sendCards->rowCount() == 3; }));
    // Rows follow the manager's list, in the order of first reply; the serial link's
    // own port probe may answer in between and change which card comes first.
    QStringList listed;
    for (const SendCardInfo& sendCard : board->getSendCardList())
        listed << QString::number(sendCard.card_addr);
    EXPECT_EQ(column(sendCards, 0), listed);
    // Sorting takes the reply order out of the comparison, so this checks just that the three
    // addresses are there.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"1", "2", "3"}));

    // "Close" ends the sending cards' search: the search command with 0.
    bool stopped = false;
    // Connected before the click so that the stop frame cannot be missed. Byte 8 holds the command
    // and byte 9 the first payload byte; the size test comes first so that both can be read. The
    // cast to uchar matters because a signed char holding 0x80 would compare as -128.
    QObject::connect(sim.get(), &MultiFunctionCardSimulator::frameReceived, search.get(), [&](const QByteArray& frame) {
        stopped = stopped
                  || (frame.size() > kPlainPayload && uchar(frame.at(8)) == 0x80 && frame.at(kPlainPayload) == 0);
    });
    search->progressDialog()->findChild<QPushButton*>("pBtnClose")->click();
    EXPECT_TRUE(waitFor([&] { return stopped; }));
    EXPECT_FALSE(search->progressDialog()->isVisible());
}

TEST_F(SearchTest, SendCardModeListsTheCardsFoundBehindASendingCard)
{
    // The card sits behind sending card 2 on port 1 with version 1.0.2, which gives the row 1, 2,
    // 1, 01ab345, 1.0.2: number, sending card, port, MAC and version.
    Card card{kFirstCard, 2, 0, {1, 0, 2}};
    card.sendPort = 1;
    putOnLine({card}, {1, 2, 3});
    openSearch(CommSerialViaSendCard);
    // The manager records the sending card chosen last (here in the card dialog) and the reply's port.
    board->setCurrentSendCardAddr(2);
    SendSettingDialog* panel = search->sendSettingPanel();
    panel->findChild<QPushButton*>("pBtn_searchSendCard")->click();
    // The card search is refused while no sending card is listed, so the three replies must be in
    // before the second button is clicked.
    ASSERT_TRUE(waitFor([&] { return board->getSendCardList().size() == 3; }));
    panel->findChild<QPushButton*>("pBtn_searchFuncCard")->click();
    auto* cards = panel->findChild<QTableWidget*>("pTable_FuncCard");
    ASSERT_TRUE(waitFor([&] { return cards->rowCount() == 1; }));
    const QStringList row = {"1", "2", "1", "01ab345", "1.0.2"};
    for (int column = 0; column < row.size(); ++column)
        EXPECT_EQ(cards->item(0, column)->text(), row[column]) << "column " << column;
    EXPECT_EQ(log(), "Num:1 sendCard:2 sendPort:1 CardAddr:01ab345  Version:1.0.2");
    EXPECT_EQ(child<QTableWidget>("tableWidget")->rowCount(), 0) << "the dialog's own table stays empty";
}

TEST_F(SearchTest, SendCardModeWithoutSendingCardsRefusesTheCardSearch)
{
    openSearch(CommSerialViaSendCard);
    QString shown;
    // The answer is prepared before the click, because the popup is modal and the click returns
    // only after it has closed.
    answerNextModal<PopupDialog>([&](PopupDialog* popup) {
        shown = popup->windowTitle() + "|" + popup->content();
        popup->accept();
    });
    search->sendSettingPanel()->findChild<QPushButton*>("pBtn_searchFuncCard")->click();
    EXPECT_EQ(shown, "Find Device|SendCard table can not be empty.");
    EXPECT_EQ(search->progressDialog(), nullptr) << "no search";
}

// No adapter chosen: the search is refused with the reason, each time, and starts nothing.
TEST_F(SearchTest, RawEthernetSearchWithoutAChosenAdapterIsRefused)
{
    openSearch(CommRawEthernet);
    ASSERT_EQ(child<QComboBox>("comboBox_SelectNet")->currentIndex(), -1);
    for (int gesture = 1; gesture <= 2; ++gesture) {
        child<QPushButton>("pBtn_searchFuncCard")->click();
        ASSERT_EQ(recorded.shown.size(), gesture);
        EXPECT_EQ(recorded.shown.last().kind, dialogs::RecordingDialogs::Kind::Information);
        EXPECT_EQ(recorded.shown.last().text, "Choose the adapter of the LED hardware");
    }
    EXPECT_EQ(search->progressDialog(), nullptr) << "no search";
}

TEST_F(SearchTest, ChoosingSendCardTwiceMakesThePanelOnce)
{
    openSearch(CommSerialDirect);
    child<QRadioButton>("pRadioBtn_sendCard")->click();
    SendSettingDialog* panel = search->sendSettingPanel();
    ASSERT_NE(panel, nullptr);
    // The radio button writes the mode into the hub, not just into the dialog.
    EXPECT_EQ(CentralHub::instance()->getCommunicationMode(), CommSerialViaSendCard);
    child<QRadioButton>("pRadioBtn_serialPort")->click();
    // isVisibleTo asks about the panel's own state relative to the dialog, so the answer does not
    // depend on whether the dialog itself is on screen.
    EXPECT_FALSE(panel->isVisibleTo(search.get()));
    child<QRadioButton>("pRadioBtn_sendCard")->click();
    EXPECT_EQ(search->sendSettingPanel(), panel);
    // Counting the children would also reveal a second panel that is hidden behind the first.
    EXPECT_EQ(search->findChildren<SendSettingDialog*>().size(), 1);
}

} // namespace
