/*
 * Checks the hardware send setting window against a hub on fake adapters, with no real box
 * involved. Tests put boxes and receiving cards straight into the hub's MediaCrate, call the
 * window's slots as a search would, then read the window's tables and its progress form. Search
 * time passes only through a manual timer handed to the window, so counts are exact and nothing
 * waits in real time. The working mode has to be set before the window is built, which is what
 * open does. The last test leaves the fakes aside and uses a real TCP connection on the local
 * host.
 */
#include "HardwareSendSetting.h"

#include "HubOnFakeAdapters.h"
#include "ManualSingleShotTimer.h"
#include "MediaCrate.h"
#include "PlayerBoxLists.h"
#include "SearchProgress.h"
#include "SendCardInfo.h"
#include "UnitBoxCountInfo.h"
#include "WaitUntil.h"

#include <QDialog>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>

#include <cstring>

namespace {

// The timer is declared before the window, so even without TearDown it would outlive the window
// that holds its address.
class HardwareSendSettingTest : public HubOnFakeAdapters {
protected:
    void TearDown() override
    {
        // The window goes first, so it is not left alive while the base fixture takes down what it
        // was built on.
        window.reset();
        HubOnFakeAdapters::TearDown();
    }

    void open(WorkingMode mode)
    {
        // The mode comes first because the window is built under it: the tests expect a different
        // search length and different columns for W1.
        hub()->setWorkingMode(mode, CommNetwork);
        window = std::make_unique<HardwareSendSetting>(nullptr, &timer);
    }

    MediaCrate* crate() const { return hub()->getMediaCrateManager(); }

    SendCardInfo* addBox(const QString& identifier, const QString& model = QString())
    {
        return PlayerBoxLists::addBox(crate(), identifier, model);
    }

    // A W1 receiving card of the given size behind the box of identifier.
    UnitBoxPara* addW1Card(const QString& identifier, int width, int height)
    {
        UnitBoxPara* card = PlayerBoxLists::addW1Card(crate(), identifier);
        card->boxWidth = uint16_t(width);
        card->boxHeight = uint16_t(height);
        return card;
    }

    QTableWidget* sendTable() const { return window->form().sendCardtableWidget; }
    QTableWidget* recvTable() const { return window->form().recvCardtableWidget; }
    QString sendCell(int row, int column) const
    {
        // A cell without an item reads as empty text, so a missing cell fails a comparison instead
        // of crashing the test.
        const QTableWidgetItem* item = sendTable()->item(row, column);
        return item ? item->text() : QString();
    }
    // Null once the progress has been closed, so bar and button may be called only while a
    // search's form is open.
    CardUpdateDialogForm* progressForm() const { return window->progress().form(); }
    int bar() const { return progressForm()->cardUpdateProgressBar->value(); }
    QString button() const { return progressForm()->reatchButton->text(); }

    ManualSingleShotTimer timer;
    std::unique_ptr<HardwareSendSetting> window;
};

TEST_F(HardwareSendSettingTest, ABoxSearchCountsFiveSecondsAndTenForW1Boxes)
{
    for (WorkingMode mode : {WorkingPlayerBox, WorkingPlayerBoxW1}) {
        SCOPED_TRACE(int(mode));
        // The bar already stands at 1 when the search starts, so the end comes after one step
        // fewer than the maximum: with 5 seconds, three steps give 4 and the fourth gives 5 and
        // turns the button to "Find".
        const int seconds = mode == WorkingPlayerBoxW1 ? 10 : 5;
        open(mode);
        window->slotFindSendCard();
        ASSERT_NE(progressForm(), nullptr);
        EXPECT_TRUE(window->progress().dialog()->isVisible());
        EXPECT_EQ(progressForm()->cardUpdateProgressBar->maximum(), seconds);
        EXPECT_EQ(bar(), 1);
        EXPECT_EQ(button(), "Stop");
        timer.advance((seconds - 2) * SearchProgress::kStepMs);
        EXPECT_EQ(bar(), seconds - 1);
        EXPECT_EQ(button(), "Stop");
        timer.advance(SearchProgress::kStepMs);
        EXPECT_EQ(bar(), seconds);
        EXPECT_EQ(button(), "Find");
        EXPECT_EQ(timer.pending(), 0) << "the count ends";
        window.reset();
        // The hub is a singleton; destroying it after the window lets the next mode start with a
        // new one.
        CentralHub::destroyInstance();
    }
}

// A box search that ends with no box listed says so in its window; one that
// found a box does not.
TEST_F(HardwareSendSettingTest, ABoxSearchThatFindsNoBoxSaysSo)
{
    for (const bool boxAnswers : {false, true}) {
        SCOPED_TRACE(boxAnswers);
        open(WorkingPlayerBox);
        window->slotFindSendCard();
        if (boxAnswers) {
            addBox("000100020003000F");
            // The box is added to the crate by hand, so the window has to be told of it before the
            // count ends.
            window->slotFlushSendCard(1);
        }
        timer.advance(HardwareSendSetting::kSearchSeconds * SearchProgress::kStepMs);
        ASSERT_EQ(button(), "Find");
        EXPECT_EQ(progressForm()->textEdit->toPlainText().contains(QStringLiteral("No player box answered!")),
                  !boxAnswers);
        window.reset();
        CentralHub::destroyInstance();
    }
}

TEST_F(HardwareSendSettingTest, StopThenStopAgainStartsAFreshFullSearch)
{
    open(WorkingPlayerBox);
    window->slotFindSendCard();
    // Two whole steps take the bar from 1 to 3; the extra 500 ms stop the search in the middle of
    // a step. A step left over from it would show up as an early count in the second search.
    timer.advance(2 * SearchProgress::kStepMs + 500);
    progressForm()->reatchButton->click();
    EXPECT_EQ(button(), "Find");
    EXPECT_EQ(bar(), 3);
    timer.advance(3 * SearchProgress::kStepMs);
    EXPECT_EQ(bar(), 3) << "a stopped search counts no more";

    progressForm()->reatchButton->click();
    EXPECT_EQ(button(), "Stop");
    EXPECT_EQ(bar(), 1);
    // One millisecond short of four steps the bar must still be at 4 (1 plus three steps); the
    // last millisecond completes the fourth.
    timer.advance(4 * SearchProgress::kStepMs - 1);
    EXPECT_EQ(bar(), 4) << "only the new search's steps count";
    timer.advance(1);
    EXPECT_EQ(bar(), 5);
    EXPECT_EQ(button(), "Find");
}

TEST_F(HardwareSendSettingTest, BoxesAreListedByNameAndAddressAndTheFirstBecomesCurrent)
{
    open(WorkingPlayerBox);
    addBox("000100020003000F");
    addBox("0000000000000001", "KV-WX2");
    // Set before applyWorkingMode, to show that applying the mode does not replace a text the
    // dialog was given.
    window->setFindButtonText("HardwareSetting", "Find\nMediaCrate");
    window->applyWorkingMode();

    ASSERT_EQ(sendTable()->rowCount(), 2);
    EXPECT_EQ(sendTable()->horizontalHeaderItem(0)->text(), "ID");
    EXPECT_EQ(sendTable()->horizontalHeaderItem(1)->text(), "Addr");
    // The number is the identifier's end read as hexadecimal, 0F giving 15. The box without a
    // model gets the PlayerBox prefix, the other its model name.
    EXPECT_EQ(sendCell(0, 0), "PlayerBox-15");
    EXPECT_EQ(sendCell(0, 1), "127.0.0.1");
    EXPECT_EQ(sendCell(0, 2), "1920");
    EXPECT_EQ(sendCell(1, 0), "KV-WX2-1");
    EXPECT_EQ(window->form().btnFindSending->text(), "Find\nMediaCrate") << "the mode keeps the dialog's text";
    EXPECT_EQ(window->currentBoxId(), "000100020003000F");
    EXPECT_EQ(crate()->getCurrectPlayerBoxId(), "000100020003000F");
    ASSERT_NE(window->connectTimer(), nullptr);
    EXPECT_EQ(window->connectTimer()->interval(), HardwareSendSetting::kConnectCheckMs);
    EXPECT_EQ(window->boxIdAt(1), "0000000000000001");
    EXPECT_EQ(window->boxIdAt(2), "") << "outside the list";
}

TEST_F(HardwareSendSettingTest, InW1ModeOnlyW1BoxesAreListedOneRowPerReceivingCard)
{
    open(WorkingPlayerBoxW1);
    addBox("000100020003000F", "KV-W1");
    addBox("0000000000000002", "KV-WX2");
    addW1Card("000100020003000F", 128, 64);
    addW1Card("000100020003000F", 256, 64);
    // This card sits behind a box that is not a W1, so three cards make only two rows, both named
    // after the one W1 box.
    addW1Card("0000000000000002", 64, 32);
    window->applyWorkingMode();
    window->slotFlushSendCard(2);

    ASSERT_EQ(sendTable()->rowCount(), 2);
    EXPECT_EQ(sendCell(0, 0), "W1-15");
    EXPECT_EQ(sendCell(1, 0), "W1-15");
    EXPECT_TRUE(sendTable()->isColumnHidden(2));
    EXPECT_TRUE(sendTable()->isColumnHidden(3));
    EXPECT_TRUE(window->form().widget_recvCard->isHidden());
    EXPECT_EQ(sendTable()->horizontalHeaderItem(4)->text(), "Width");
    EXPECT_EQ(sendTable()->horizontalHeaderItem(5)->text(), "Height");

    // Index 7 lies outside the two rows, so row 0 is taken and its cells must show the first card,
    // 128 by 64.
    window->selectSendCardByItemW1(7);
    EXPECT_EQ(window->currentBoxId(), "000100020003000F") << "an index outside the rows takes row 0";
    EXPECT_EQ(sendCell(0, 4), "128");
    EXPECT_EQ(sendCell(0, 5), "64");
}

TEST_F(HardwareSendSettingTest, PerPortCountsOfNewerBoxesFillTheSummaryAndTheCountTable)
{
    open(WorkingPlayerBox);
    SendCardInfo* box = addBox("000100020003000F");
    box->main_version = 3;
    window->applyWorkingMode();
    window->slotFindRecvCard();
    EXPECT_TRUE(window->recvCardsSearched());
    EXPECT_EQ(button(), "Apply");
    for (int count : {4, 0, 7}) {
        auto* record = new UnitBoxCountInfo;
        // The list's size before the append serves as the port, giving 0, 1 and 2; the window
        // shows them as ports 1 to 3.
        record->port = uint8_t(crate()->unitCountList()->size());
        record->count = uint8_t(count);
        *crate()->unitCountList() << record;
    }
    window->slotFlushRecvCard(3);
    EXPECT_EQ(progressForm()->textEdit->toPlainText(),
              "Send:0 Port:1 Count:4\nSend:0 Port:2 Count:0\nSend:0 Port:3 Count:7\nBoxCount:11\n"
              "SendCount:1 BoxCount:11");

    // The receiving-card table is read only after the progress form has been closed with its
    // button.
    progressForm()->closeButton->click();
    EXPECT_EQ(progressForm(), nullptr);
    ASSERT_EQ(recvTable()->rowCount(), 3);
    QStringList sums;
    for (int row = 0; row < 3; ++row)
        sums << recvTable()->item(row, 3)->text();
    // The Sum column holds running sums, 4, 4 and 11 for the counts 4, 0 and 7; the first cell
    // then shows the total 11 instead of its own 4, and spans all three rows.
    EXPECT_EQ(sums, (QStringList{"11", "4", "11"})) << "the first Sum cell shows the total";
    EXPECT_EQ(recvTable()->rowSpan(0, 3), 3);
    EXPECT_EQ(recvTable()->item(2, 1)->text(), "3");
}

TEST_F(HardwareSendSettingTest, AConnectedBoxSocketGetsTheQueryFrameWithItsChecksum)
{
    open(WorkingPlayerBox);
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket socket;
    // Connected before connectToHost, so that the window sees the change to the connected state,
    // on which it writes its query.
    QObject::connect(&socket, &QTcpSocket::stateChanged, window.get(), &HardwareSendSetting::changStatus);
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(socket.waitForConnected(hangDeadlineMs()));
    ASSERT_TRUE(socket.waitForBytesWritten(hangDeadlineMs()));
    ASSERT_TRUE(server.waitForNewConnection(hangDeadlineMs()));
    QTcpSocket* peer = server.nextPendingConnection();
    QByteArray got;
    // TCP may deliver the 12 bytes in pieces, so reading goes on until all are there or a wait
    // times out.
    while (got.size() < 12 && peer->waitForReadyRead(hangDeadlineMs()))
        got += peer->readAll();
    EXPECT_EQ(got.toHex(' '), QByteArray("aa 88 0c 00 0f 00 00 00 81 05 f0 5a"));
}

} // namespace
