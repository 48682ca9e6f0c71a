/*
 * Lets the user pick the card a parameter read-back should ask, and writes the choice into a
 * record the caller supplies. The sending cards must be filled in before setSelectRecord, which
 * looks the record's card up in that list. The dialog keeps the bare pointer, so the record has to
 * stay valid until the button is pressed or the dialog is gone.
 */
#include "ReadbackScreenParaDlg.h"

#include "CardChoiceLists.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPortCount = 2;

} // namespace

ReadbackScreenParaDlg::ReadbackScreenParaDlg(int mode, QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowTitle(tr("Para Readback"));
    setFixedSize(280, 270);
    const char* kIndexKey = "IndexKey";
    ui.comboBox_sendCard->setProperty(kIndexKey, 0);
    ui.comboBox_port->setProperty(kIndexKey, 1);
    ui.comboBox_recvCard->setProperty(kIndexKey, 2);
    ui.comboBox_port->addItems({tr("Port 1"), tr("Port 2")});
    ui.comboBox_recvCard->addItems(CardChoiceLists::receivingCardNumbers());
    ui.label_4->hide();
    ui.comboBox_paraType->hide();
    // Mode 0 merely hides the sending card choice; its current item is still stored on
    // confirmation.
    ui.frame_sendCard->setVisible(mode != 0);
    connect(ui.pushButton_readBack, &QPushButton::clicked, this, &ReadbackScreenParaDlg::startReadbackPara);
}

ReadbackScreenParaDlg::~ReadbackScreenParaDlg() = default;

void ReadbackScreenParaDlg::fillSendCards(const QStringList& sendCards)
{
    // Emptied first, so that a second call does not list the cards twice.
    ui.comboBox_sendCard->clear();
    CardChoiceLists::addSendCards(*ui.comboBox_sendCard, sendCards);
}

void ReadbackScreenParaDlg::setSelectRecord(SendSelectMode* record)
{
    // Null is allowed: the selections stay as they are, and the button then closes the dialog
    // without storing anything.
    m_record = record;
    if (!record)
        return;
    // Set at once, not on confirmation, so it remains when the dialog is cancelled.
    record->bySendCard = 1;
    // A read-back asks one card: the first one when the record names every card or one not listed.
    ui.comboBox_sendCard->setCurrentIndex(CardChoiceLists::sendCardItem(*ui.comboBox_sendCard, record->sendCardIndex, 0));
    ui.comboBox_port->setCurrentIndex(record->portIndex <= kPortCount ? record->portIndex : 0);
    ui.comboBox_recvCard->setCurrentIndex(CardChoiceLists::receivingCardItem(*ui.comboBox_recvCard,
                                                                             record->recvCardIndex));
}

void ReadbackScreenParaDlg::startReadbackPara()
{
    if (m_record) {
        m_record->sendCardIndex = CardChoiceLists::chosenSendCard(*ui.comboBox_sendCard);
        m_record->portIndex = uint8_t(ui.comboBox_port->currentIndex());
        m_record->recvCardIndex = uint8_t(ui.comboBox_recvCard->currentIndex());
    }
    // Comes after the writes, so a caller that sees the dialog accepted finds the record complete.
    accept();
}

#include "moc_ReadbackScreenParaDlg.cpp"
