/*
 * Drives the send and readback dialogs through their combo boxes and compares the SendSelectMode
 * record each one was given. A dialog gets its sending cards first and then a pointer to the
 * record, which it marks and shows. The send dialog writes each choice into the record at once,
 * whereas the readback dialog waits for its button. The record belongs to the test and is declared
 * before the dialog, so it outlives the pointer. Helpers turn records into lists of numbers and
 * dialogs into the texts they show.
 */
#include "ReadbackScreenParaDlg.h"
#include "SendParaDlg.h"

#include "ModalAnswer.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QStringList kSendCards = {"3", "7", "12"};

// The flag starts at 0 so that a dialog's marking can be seen. The screen index and count get
// fixed values that no dialog here offers, so the byte comparisons notice if either is touched.
SendSelectMode selection(uint8_t sendCard, uint8_t port, uint8_t recvCard, uint8_t group = 0)
{
    SendSelectMode record;
    record.bySendCard = 0;
    record.sendCardIndex = sendCard;
    record.portIndex = port;
    record.recvCardIndex = recvCard;
    record.screenIndex = 9;
    record.screenCount = 8;
    record.paraType = group;
    return record;
}

// Comparing all seven fields as one list catches a change to a field the test did not aim at, and
// a failure prints them as numbers.
QList<int> bytesOf(const SendSelectMode& record)
{
    return {record.bySendCard, record.sendCardIndex, record.portIndex, record.recvCardIndex,
            record.screenIndex, record.screenCount, record.paraType};
}

// The bytes of a record as a dialog leaves it after taking it.
QList<int> markedBytes(SendSelectMode record)
{
    record.bySendCard = 1;
    return bytesOf(record);
}

struct ListsShow {
    QString group;
    QString sendCard;
    QString port;
    QString recvCard;
};

// The cards have to be filled in before the record is set, since the record's card is looked up
// among them. The texts are returned by value because the dialog is gone when the function
// returns.
ListsShow sendDialogShows(SendSelectMode& record, bool dataGroupOnly = false, int mode = 1)
{
    SendParaDlg dialog(mode);
    dialog.setParaGroups(dataGroupOnly);
    dialog.fillSendCards(kSendCards);
    dialog.setSelectRecord(&record);
    const Ui::SendParaDlg& form = dialog.form();
    return {form.comboBox_ParaType->currentText(), form.comboBox_SendCard->currentText(),
            form.comboBox_Port->currentText(), form.comboBox_RecvCard->currentText()};
}

// The group stays empty, as the readback comparison does not look at it.
ListsShow readbackDialogShows(SendSelectMode& record)
{
    ReadbackScreenParaDlg dialog(1);
    dialog.fillSendCards(kSendCards);
    dialog.setSelectRecord(&record);
    const Ui::ReadbackScreenParaDlg& form = dialog.form();
    return {QString(), form.comboBox_sendCard->currentText(), form.comboBox_port->currentText(),
            form.comboBox_recvCard->currentText()};
}

TEST(SelectionDialogsTest, ARecordIsShownInBothDialogsAndMarkedAsASelection)
{
    struct Case {
        SendSelectMode record;
        ListsShow send;
        ListsShow readback;
    };
    // The lists count from 1 and the record from 0, so receiving card 5 shows as "6" and 254 as
    // "255". In the send dialog 255 means "All"; the readback dialog has no such entry and shows
    // its first one. Port 7 and group 7 are not listed and fall back the same way.
    const Case cases[] = {
        {selection(255, 255, 255), {"All Parameters", "All", "All", "All"}, {"", "3", "Port 1", "1"}},
        {selection(7, 0, 5, 3), {"Routing Type", "7", "Port 1", "6"}, {"", "7", "Port 1", "6"}},
        {selection(12, 1, 254, 4), {"Port and screen parameters", "12", "Port 2", "255"}, {"", "12", "Port 2", "255"}},
        {selection(3, 7, 0, 7), {"All Parameters", "3", "All", "1"}, {"", "3", "Port 1", "1"}},
        // A card no longer listed: every card to send to, the first one to ask.
        {selection(1, 0, 0), {"All Parameters", "All", "Port 1", "1"}, {"", "3", "Port 1", "1"}},
    };
    for (const Case& c : cases) {
        SendSelectMode forSend = c.record;
        const ListsShow send = sendDialogShows(forSend);
        EXPECT_EQ(send.group, c.send.group);
        EXPECT_EQ(send.sendCard, c.send.sendCard);
        EXPECT_EQ(send.port, c.send.port);
        EXPECT_EQ(send.recvCard, c.send.recvCard);
        EXPECT_EQ(bytesOf(forSend), markedBytes(c.record)) << "showing a record changes only its flag";

        SendSelectMode forReadback = c.record;
        const ListsShow readback = readbackDialogShows(forReadback);
        EXPECT_EQ(readback.sendCard, c.readback.sendCard);
        EXPECT_EQ(readback.port, c.readback.port);
        EXPECT_EQ(readback.recvCard, c.readback.recvCard);
        EXPECT_EQ(bytesOf(forReadback), markedBytes(c.record));
    }
}

// Here setting the record changes more than its flag: the group is 1 before and 4 afterwards,
// because the locked list can show nothing else.
TEST(SelectionDialogsTest, ADataGroupSendAllowsOnlyGroupFour)
{
    SendSelectMode record = selection(255, 255, 255, 1);
    SendParaDlg dialog(1);
    dialog.setParaGroups(true);
    dialog.fillSendCards(kSendCards);
    dialog.setSelectRecord(&record);
    EXPECT_EQ(dialog.form().comboBox_ParaType->currentText(), "Port and screen parameters");
    EXPECT_FALSE(dialog.form().comboBox_ParaType->isEnabled());
    EXPECT_EQ(record.paraType, 4);
}

// The record holds the chosen sending card's address, with which its frames are
// addressed, not its place in the list.
TEST(SelectionDialogsTest, ChoicesGoIntoTheRecordAndAnotherSendingCardResetsPortAndReceivingCard)
{
    SendSelectMode record = selection(3, 1, 9);
    SendParaDlg dialog(1);
    dialog.setParaGroups(false);
    dialog.fillSendCards(kSendCards);
    dialog.setSelectRecord(&record);
    const Ui::SendParaDlg& form = dialog.form();

    // Group index 2 is stored as 2, but receiving card index 4 is stored as 3, because index 0 is
    // "All".
    form.comboBox_ParaType->setCurrentIndex(2);
    form.comboBox_RecvCard->setCurrentIndex(4);
    EXPECT_EQ(bytesOf(record), markedBytes(selection(3, 1, 3, 2)));

    // Index 2 is card "7", again because "All" comes first. The new card puts port and receiving
    // card back to 255, while group 2 is kept.
    form.comboBox_SendCard->setCurrentIndex(2);
    EXPECT_EQ(form.comboBox_Port->currentText(), "All");
    EXPECT_EQ(form.comboBox_RecvCard->currentText(), "All");
    EXPECT_EQ(bytesOf(record), markedBytes(selection(7, 255, 255, 2)));

    form.comboBox_Port->setCurrentIndex(2);
    form.comboBox_SendCard->setCurrentIndex(0);
    EXPECT_EQ(bytesOf(record), markedBytes(selection(255, 255, 255, 2)));

    // The answer has to be arranged before exec(), which does not return until the dialog is
    // closed.
    answerNextModal<SendParaDlg>([](SendParaDlg* shown) { shown->form().btn_send->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(SelectionDialogsTest, ReadbackWritesTheThreeChoicesAndAccepts)
{
    SendSelectMode record = selection(255, 255, 255, 3);
    ReadbackScreenParaDlg dialog(1);
    dialog.fillSendCards(kSendCards);
    dialog.setSelectRecord(&record);
    const Ui::ReadbackScreenParaDlg& form = dialog.form();
    // These lists have no "All" entry, so the index leads straight to the value: index 2 is card
    // 12, port index 1 is 1 and receiving card index 41 is 41.
    form.comboBox_sendCard->setCurrentIndex(2);
    form.comboBox_port->setCurrentIndex(1);
    form.comboBox_recvCard->setCurrentIndex(41);
    EXPECT_EQ(bytesOf(record), markedBytes(selection(255, 255, 255, 3))) << "nothing before Readback";
    answerNextModal<ReadbackScreenParaDlg>([](ReadbackScreenParaDlg* shown) {
        shown->form().pushButton_readBack->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(bytesOf(record), markedBytes(selection(12, 1, 41, 3)));
}

TEST(SelectionDialogsTest, ClosingWithoutTheButtonRejects)
{
    SendSelectMode record = selection(7, 0, 5);
    ReadbackScreenParaDlg readback(1);
    readback.fillSendCards(kSendCards);
    readback.setSelectRecord(&record);
    answerNextModal<ReadbackScreenParaDlg>([](ReadbackScreenParaDlg* shown) { shown->close(); });
    EXPECT_EQ(readback.exec(), QDialog::Rejected);
    EXPECT_EQ(bytesOf(record), markedBytes(selection(7, 0, 5)));

    // This dialog has neither cards nor a record, so closing it must work without them.
    SendParaDlg send(1);
    answerNextModal<SendParaDlg>([](SendParaDlg* shown) { shown->close(); });
    EXPECT_EQ(send.exec(), QDialog::Rejected);
}

TEST(SelectionDialogsTest, FormsAndWorkingModeZero)
{
    // isVisible() is true only once the window itself is shown, hence show() before the checks.
    // Mode 0 hides the sending card and port frames, and the receiving card stays. The send list
    // counts 257 entries against 256 in the readback list because of its "All".
    for (int mode : {0, 1}) {
        SendParaDlg send(mode);
        send.show();
        EXPECT_EQ(send.windowTitle(), "Send");
        EXPECT_EQ(send.size(), QSize(333, 345));
        EXPECT_EQ(send.form().frame_sendCard->isVisible(), mode != 0);
        EXPECT_EQ(send.form().frame_port->isVisible(), mode != 0);
        EXPECT_TRUE(send.form().frame_recvCard->isVisible());
        EXPECT_EQ(send.form().comboBox_RecvCard->count(), 257);
        EXPECT_EQ(send.form().comboBox_Port->property("indexKey").toInt(), 2);
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 send.form().comboBox_ParaType, send.form().comboBox_SendCard, send.form().comboBox_Port,
                 send.form().comboBox_RecvCard, send.form().btn_send})
            EXPECT_EQ(control->height(), 34) << control->objectName().toStdString();

        ReadbackScreenParaDlg readback(mode);
        readback.show();
        EXPECT_EQ(readback.windowTitle(), "Para Readback");
        EXPECT_EQ(readback.size(), QSize(280, 270));
        EXPECT_EQ(readback.form().frame_sendCard->isVisible(), mode != 0);
        EXPECT_TRUE(readback.form().comboBox_recvCard->isVisible());
        EXPECT_FALSE(readback.form().comboBox_paraType->isVisible());
        EXPECT_EQ(readback.form().comboBox_paraType->itemText(0), "Gloable parameter and version");
        EXPECT_EQ(readback.form().comboBox_recvCard->count(), 256);
    }
}

} // namespace
