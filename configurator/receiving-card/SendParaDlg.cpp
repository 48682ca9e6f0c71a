/*
 * Shows a caller's selection record in four lists and writes each later list change straight back
 * into it. The constructor fills the port and receiving-card lists; setParaGroups and
 * fillSendCards fill the other two and belong before setSelectRecord, which picks the items that
 * match the record. After that, list changes arrive in one slot, indexChange, which tells the
 * lists apart by a number stored on each as a property. While no record is held the slot returns
 * at once, so filling the lists changes nothing.
 */
#include "SendParaDlg.h"

#include "CardChoiceLists.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

namespace {

const char* const kIndexKey = "indexKey";
// The order has to match the lists array in the constructor, whose positions become the keys.
enum IndexKey { ParaTypeKey, SendCardKey, PortKey, RecvCardKey };
constexpr int kParaGroupCount = 5;
constexpr int kAllItem = 0;
constexpr int kControlHeight = 34;

// The record's value of a list whose item 0 is "All": item n stands for n - 1.
uint8_t valueOfItem(int item)
{
    // Item 1 gives 0 and item 2 gives 1; "All" cannot go through the subtraction, as it stands for
    // 255.
    return item == kAllItem ? CardChoiceLists::kEvery : uint8_t(item - 1);
}

// The way back from valueOfItem for the two ports: 0 shows item 1, 1 shows item 2, and any other
// value, 255 included, shows "All".
int itemOfPort(uint8_t port)
{
    return port == 0 || port == 1 ? port + 1 : kAllItem;
}

} // namespace

SendParaDlg::SendParaDlg(int mode, QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowTitle(tr("Send"));
    setFixedSize(333, 345);
    ui.btn_send->setFixedHeight(kControlHeight);
    const QList<QComboBox*> lists = {ui.comboBox_ParaType, ui.comboBox_SendCard, ui.comboBox_Port,
                                     ui.comboBox_RecvCard};
    for (int key = ParaTypeKey; key <= RecvCardKey; ++key) {
        lists[key]->setFixedHeight(kControlHeight);
        lists[key]->setProperty(kIndexKey, key);
        // Connected before the items are added, so the first item added already calls indexChange;
        // the null m_record makes it return.
        connect(lists[key], QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SendParaDlg::indexChange);
    }
    ui.comboBox_Port->addItems({tr("All"), tr("Port 1"), tr("Port 2")});
    ui.comboBox_RecvCard->addItem(tr("All"));
    ui.comboBox_RecvCard->addItems(CardChoiceLists::receivingCardNumbers());
    ui.frame_sendCard->setVisible(mode != 0);
    ui.frame_port->setVisible(mode != 0);
    connect(ui.btn_send, &QPushButton::clicked, this, &QDialog::accept);
}

SendParaDlg::~SendParaDlg() = default;

void SendParaDlg::setParaGroups(bool dataGroupOnly)
{
    // Only remembered here; setSelectRecord applies it.
    m_dataGroupOnly = dataGroupOnly;
    ui.comboBox_ParaType->clear();
    ui.comboBox_ParaType->addItems({tr("All Parameters"), tr("Screen Parameters"), tr("Receive card position"),
                                    tr("Routing Type"), tr("Port and screen parameters")});
}

void SendParaDlg::fillSendCards(const QStringList& sendCards)
{
    ui.comboBox_SendCard->clear();
    ui.comboBox_SendCard->addItem(tr("All"), int(CardChoiceLists::kEvery));
    CardChoiceLists::addSendCards(*ui.comboBox_SendCard, sendCards);
}

void SendParaDlg::setSelectRecord(SendSelectMode* record)
{
    // The lists show the record before it is held, so that showing it never rewrites it.
    m_record = nullptr;
    if (!record)
        return;
    // Set as soon as a record is shown, whether or not the dialog is accepted later.
    record->bySendCard = 1;
    // A group outside 0 to 4, say 7, shows as "All Parameters", while the record keeps its 7 until
    // the list changes.
    ui.comboBox_ParaType->setCurrentIndex(record->paraType < kParaGroupCount ? record->paraType : int(AllParameters));
    ui.comboBox_SendCard->setCurrentIndex(
        CardChoiceLists::sendCardItem(*ui.comboBox_SendCard, record->sendCardIndex, kAllItem));
    ui.comboBox_Port->setCurrentIndex(itemOfPort(record->portIndex));
    const int recvCardItem = CardChoiceLists::receivingCardItem(*ui.comboBox_RecvCard, record->recvCardIndex);
    ui.comboBox_RecvCard->setCurrentIndex(recvCardItem);
    // The list is fixed on group 4, so no change will ever report it; the record has to be written
    // here.
    if (m_dataGroupOnly) {
        record->paraType = PortAndScreenParameters;
        ui.comboBox_ParaType->setCurrentIndex(PortAndScreenParameters);
        ui.comboBox_ParaType->setEnabled(false);
    }
    m_record = record;
}

void SendParaDlg::indexChange(int index)
{
    // Clearing a list reports index -1, and a direct call has no sender; neither may reach the
    // record.
    if (!m_record || index < 0 || !sender())
        return;
    switch (sender()->property(kIndexKey).toInt()) {
    case ParaTypeKey:
        m_record->paraType = uint8_t(index);
        break;
    case SendCardKey:
        m_record->sendCardIndex = CardChoiceLists::chosenSendCard(*ui.comboBox_SendCard);
        // Another sending card drops the old port and receiving card. Moving the lists calls this
        // slot again for each one that changes; the two assignments below also cover a list that
        // already stood on "All" while the record held a value it cannot show, such as port 7.
        ui.comboBox_RecvCard->setCurrentIndex(kAllItem);
        ui.comboBox_Port->setCurrentIndex(kAllItem);
        m_record->recvCardIndex = CardChoiceLists::kEvery;
        m_record->portIndex = CardChoiceLists::kEvery;
        break;
    case PortKey:
        m_record->portIndex = valueOfItem(index);
        break;
    case RecvCardKey:
        m_record->recvCardIndex = valueOfItem(index);
        break;
    default:
        break;
    }
}

#include "moc_SendParaDlg.cpp"
