/*
 * Drives a card search from the choice of mode to the confirmed result. A mode change sets the
 * hub's working mode and swaps the middle area of the window. A search goes through
 * startProgress() to the progress dialog, whose queued signals come back to slotStartFindDevice()
 * and slotStopFindDevice(), and these send the board's commands. The board's update signals then
 * make the slots here refill the tables and the log. The panel and the progress dialog are created
 * on first need, so both pointers can be null until then.
 */
#include "SearchMultiFuncCard.h"

#include "AdapterChoice.h"
#include "AuxBoard.h"
#include "CardTables.h"
#include "CentralHub.h"
#include "FindUpdateDialog.h"
#include "MulFuncCardTexts.h"
#include "PopupDialog.h"
#include "QtDialogs.h"
#include "RawEtherLink.h"
#include "SearchMultiFuncCardForm.h"
#include "SendSettingDialog.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Find types given to the progress dialog and read back by the start and stop slots to pick the
// board command.
constexpr int kFindSendCards = 1;
constexpr int kFindCards = 3;
using AdapterChoice::adapterText;
using AdapterChoice::kGigabitLink;

// A status that is neither 0, gigabit nor unknown reads as 100M.
QString linkStateText(int status)
{
    switch (status) {
    case 0:
        return SearchMultiFuncCard::tr("OFF");
    case kGigabitLink:
        return QStringLiteral("1G");
    case AdapterDirectory::UnknownSpeedLink:
        return SearchMultiFuncCard::tr("unknown");
    default:
        return QStringLiteral("100M");
    }
}

} // namespace

SearchMultiFuncCard::SearchMultiFuncCard(QWidget* parent)
    : QDialog(parent)
    , m_form(std::make_unique<SearchMultiFuncCardForm>())
    , m_qtDialogs(std::make_unique<dialogs::QtDialogs>())
{
    // Points into m_qtDialogs, which this window owns. An object given to setDialogs() is not
    // owned and has to live as long as the window uses it.
    m_dialogs = m_qtDialogs.get();
    m_form->setupUi(this);
    // Taken before slotChangeSendMode() below first fits the window, so it still holds the form's
    // own 553 by 372 and not an enlarged size.
    m_formSize = size();
    setWindowModality(Qt::ApplicationModal);
    m_hub = CentralHub::instance();
    CardTables::setUp(m_form->tableWidget, cardTableTitles());
    showLinkState();

    // Starts in the mode the hub is already in. For any other mode no button is checked, and
    // slotChangeSendMode() then only fits the window.
    switch (m_hub->getCommunicationMode()) {
    case CommRawEthernet:
        m_form->pRadioBtn_network->setChecked(true);
        break;
    case CommSerialDirect:
        m_form->pRadioBtn_serialPort->setChecked(true);
        break;
    case CommSerialViaSendCard:
        m_form->pRadioBtn_sendCard->setChecked(true);
        break;
    default:
        break;
    }
    // Called by hand because setChecked() emits no clicked().
    slotChangeSendMode();

    // clicked() fires for the pressed button alone; toggled() would also fire for the button that
    // goes off and run the mode change twice.
    for (QRadioButton* mode : {m_form->pRadioBtn_network, m_form->pRadioBtn_sendCard, m_form->pRadioBtn_serialPort})
        connect(mode, &QRadioButton::clicked, this, &SearchMultiFuncCard::slotChangeSendMode);
    connect(m_form->comboBox_SelectNet, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SearchMultiFuncCard::slotChangeNetDevice);
    connect(m_form->pBtn_searchFuncCard, &QPushButton::clicked, this, &SearchMultiFuncCard::slotStartSearchMulFuncCard);
    connect(m_form->pBtn_searchOK, &QPushButton::clicked, this, &SearchMultiFuncCard::slotFindMulFuncCardOK);
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    connect(board, &AuxBoard::signalUpdateSendCard, this, &SearchMultiFuncCard::slotUpdateSendCardInfo);
    connect(board, &AuxBoard::signalUpdateMulFuncCardInfo, this, &SearchMultiFuncCard::slotUpdateMulFuncCardInfo);
    connect(board, &AuxBoard::signalRecvLocalFuncCard, this, &SearchMultiFuncCard::slotRecviveFuncCardBySendCard);
}

// Needs the complete types of the form and the dialogs, which only this source includes.
SearchMultiFuncCard::~SearchMultiFuncCard() = default;

// Each branch sets the working mode first, because clearFuncCardTables() asks the hub for the
// current mode to decide which tables to empty.
void SearchMultiFuncCard::slotChangeSendMode()
{
    if (m_form->pRadioBtn_network->isChecked()) {
        m_hub->setWorkingMode(WorkingAuxCard, CommRawEthernet);
        fillNetDeviceList();
        showNetworkSetting();
        clearFuncCardTables();
    } else if (m_form->pRadioBtn_sendCard->isChecked()) {
        m_hub->setWorkingMode(WorkingAuxCard, CommSerialViaSendCard);
        // The panel must exist before it is shown below. Its rows are not cleared in this branch,
        // so lists from an earlier stay in this mode appear again.
        ensureSendSettingPanel();
        m_form->groupBox_networkSetting->hide();
        m_panel->show();
    } else if (m_form->pRadioBtn_serialPort->isChecked()) {
        m_hub->setWorkingMode(WorkingAuxCard, CommSerialDirect);
        showSerialSetting();
        clearFuncCardTables();
    }
    fitToTexts();
}

// Fixed at the form's size, or larger where the mode's panel or the language's texts need it.
void SearchMultiFuncCard::fitToTexts()
{
    WindowPlacement::fixSize(this, WindowPlacement::neededSize(this, m_formSize));
}

void SearchMultiFuncCard::showEvent(QShowEvent* event)
{
    // changeEvent() renews the texts without refitting, so a language chosen while the window was
    // hidden changes its size here.
    fitToTexts();
    QDialog::showEvent(event);
}

void SearchMultiFuncCard::fillNetDeviceList()
{
    QComboBox* list = m_form->comboBox_SelectNet;
    // Without the blocker, clearing, filling and selecting would emit currentIndexChanged() and
    // reach slotChangeNetDevice(), which opens an adapter.
    const QSignalBlocker blocker(list);
    list->clear();
    RawEtherLink* link = m_hub->getRawEtherLink();
    if (!link)
        return;
    // The position in the list is the adapter's index in the link. The other methods pass
    // currentIndex() straight on, so entries must not be sorted or left out.
    for (int i = 0; i < link->getValidNetcardCount(); ++i)
        list->insertItem(i, adapterText(link, i));
    AdapterChoice::explainEmptyList(list, link);
    // Shows the adapter in use and opens none: only the user's choice in the list does.
    const int inUse = AdapterChoice::adapterInUse(link);
    list->setCurrentIndex(inUse);
    AdapterChoice::askForChoice(list);
    // A negative index means that no adapter is in use: the status becomes 0, shown as OFF, and
    // the board's device name is left as it was.
    m_linkStatus = inUse >= 0 ? link->getCurrectNetcardStatus(inUse) : 0;
    showLinkState();
    if (inUse >= 0)
        m_hub->getMultiFuncCardManager()->setNetDevName(adapterText(link, inUse));
}

void SearchMultiFuncCard::slotChangeNetDevice(int index)
{
    // A combo box reports -1 when it loses its selection; that opens nothing and leaves the shown
    // state alone.
    RawEtherLink* link = m_hub->getRawEtherLink();
    if (!link || index < 0)
        return;
    m_linkStatus = link->getCurrectNetcardStatus(index);
    showLinkState();
    link->networkDevicesOpen(index);
    m_hub->getMultiFuncCardManager()->setNetDevName(adapterText(link, index));
}

QStringList SearchMultiFuncCard::cardTableTitles()
{
    return {tr("No."), tr("Mac Address"), tr("Version")};
}

void SearchMultiFuncCard::showLinkState()
{
    m_form->label_state->setText(linkStateText(m_linkStatus));
}

// One group box serves both the network and the serial mode, so its title depends on the checked
// button and has to be renewed on a mode change as well as on a language change.
void SearchMultiFuncCard::retitleSettingBox()
{
    m_form->groupBox_networkSetting->setTitle(m_form->pRadioBtn_serialPort->isChecked() ? tr("Series Setting")
                                                                                       : tr("Network Setting"));
}

// The window is kept from one opening to the next: a new language renews its texts.
void SearchMultiFuncCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        CardTables::setTitles(m_form->tableWidget, cardTableTitles());
        retitleSettingBox();
        showLinkState();
        // An empty adapter list says why in the new language.
        const RawEtherLink* link = m_hub->getRawEtherLink();
        if (link && !m_form->comboBox_SelectNet->toolTip().isEmpty())
            AdapterChoice::explainEmptyList(m_form->comboBox_SelectNet, link);
    }
    QDialog::changeEvent(event);
}

// The form creates the adapter line and the card area without placing them; this method and
// showSerialSetting() do that. Adding a widget that is already in the layout moves it, so repeated
// switches leave no second entry: the card area goes from row 0 back to row 1.
void SearchMultiFuncCard::showNetworkSetting()
{
    if (m_panel)
        m_panel->hide();
    retitleSettingBox();
    m_form->networkLayout->addWidget(m_form->netStatus_widget, 0, 0);
    m_form->networkLayout->addWidget(m_form->funcCard_widget, 1, 0);
    m_form->groupBox_networkSetting->show();
    m_form->netStatus_widget->show();
    m_form->funcCard_widget->show();
}

void SearchMultiFuncCard::showSerialSetting()
{
    if (m_panel)
        m_panel->hide();
    retitleSettingBox();
    m_form->networkLayout->addWidget(m_form->funcCard_widget, 0, 0);
    m_form->groupBox_networkSetting->show();
    m_form->funcCard_widget->show();
    // The adapter line may still sit in cell 0,0 from network mode. Hidden, it takes no space
    // beside the card area, which now uses the same cell.
    m_form->netStatus_widget->hide();
}

void SearchMultiFuncCard::ensureSendSettingPanel()
{
    // The early return also keeps the connections below single; a second set would start every
    // search twice. The window is the panel's parent and deletes it.
    if (m_panel)
        return;
    m_panel = new SendSettingDialog(this);
    connect(m_panel, &SendSettingDialog::signalStartFindSendCard, this, &SearchMultiFuncCard::slotFindSendCard);
    connect(m_panel, &SendSettingDialog::signalStartFindFuncCard, this,
            &SearchMultiFuncCard::slotFindFuncCardBySendCard);
    m_form->settingLayout->addWidget(m_panel);
}

void SearchMultiFuncCard::ensureProgressDialog()
{
    if (m_progress)
        return;
    m_progress = new FindUpdateDialog(this);
    // Queued: a search command goes out only once the progress dialog is on show.
    connect(m_progress, &FindUpdateDialog::signalStartFindDevice, this, &SearchMultiFuncCard::slotStartFindDevice,
            Qt::QueuedConnection);
    connect(m_progress, &FindUpdateDialog::signalStopFindDevice, this, &SearchMultiFuncCard::slotStopFindDevice,
            Qt::QueuedConnection);
}

void SearchMultiFuncCard::startProgress(int findType)
{
    ensureProgressDialog();
    // The type has to be set before the start, since slotStartFindDevice() reads it back when the
    // queued signal arrives.
    m_progress->setFindType(findType);
    m_progress->slotStartFindDevice();
}

void SearchMultiFuncCard::slotStartSearchMulFuncCard()
{
    // Only raw Ethernet needs an adapter; the serial modes go straight to the progress dialog.
    if (m_hub->getCommunicationMode() == CommRawEthernet) {
        const RawEtherLink* link = m_hub->getRawEtherLink();
        const int adapter = m_form->comboBox_SelectNet->currentIndex();
        // Without a chosen adapter nothing would go out and the search would find nothing.
        if (adapter < 0) {
            m_dialogs->information(nullptr, tr("Zerur"), AdapterChoice::choiceNeeded());
            return;
        }
        // Asks the link again instead of using m_linkStatus, which dates from the last adapter
        // choice or filling of the list.
        if (!link || !AdapterDirectory::isGigabitClass(link->getCurrectNetcardStatus(adapter))) {
            m_dialogs->information(nullptr, tr("Zerur"), tr("Network anomalies, please check the network!"));
            return;
        }
    }
    startProgress(kFindCards);
}

void SearchMultiFuncCard::slotFindSendCard()
{
    if (m_panel)
        m_panel->clearFuncCardTable();
    startProgress(kFindSendCards);
}

// Cards in this mode are reached through sending cards, so the board must already know at least
// one. The test uses the board's list, not the rows on show.
void SearchMultiFuncCard::slotFindFuncCardBySendCard()
{
    if (m_hub->getMultiFuncCardManager()->getSendCardList().isEmpty()) {
        PopupDialog popup(this);
        popup.setButtonMode(1);
        popup.setTitle(tr("Find Device"));
        popup.setContent(tr("SendCard table can not be empty."));
        popup.exec();
        return;
    }
    startProgress(kFindCards);
}

// Sends the command for the find type set in startProgress(). The matching tables are emptied
// first, so rows of an earlier search do not mix with new reports.
void SearchMultiFuncCard::slotStartFindDevice()
{
    if (!m_progress)
        return;
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    if (m_progress->getFindType() == kFindSendCards) {
        clearSendCardTable();
        // The second argument is 1 here to start and 0 in slotStopFindDevice() to stop. The search
        // for function cards differs: it starts with 0 and is ended by stopFunctionCard().
        board->prepareSendCMD(FindSendCard, 1, 0, nullptr);
    } else {
        clearFuncCardTables();
        board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
    }
}

void SearchMultiFuncCard::slotStopFindDevice()
{
    if (!m_progress)
        return;
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    if (m_progress->getFindType() == kFindSendCards)
        board->prepareSendCMD(FindSendCard, 0, 0, nullptr);
    else
        board->stopFunctionCard();
}

// Rebuilds the rows from the board's whole list, so a repeated report adds no duplicates and the
// numbers run from 1 again. An empty list leaves the present rows and log in place.
void SearchMultiFuncCard::slotUpdateMulFuncCardInfo()
{
    const QList<LocalMulFuncCardInfo> cards = m_hub->getMultiFuncCardManager()->getFindMulFuncCardList();
    if (cards.isEmpty())
        return;
    clearFuncCardTables();
    clearLog();
    // Behind sending cards the cards are only logged here; slotRecviveFuncCardBySendCard() fills
    // the panel, whose rows also need the sending card's address and port.
    const bool viaSendCards = m_hub->getCommunicationMode() == CommSerialViaSendCard;
    int number = 0;
    for (const LocalMulFuncCardInfo& card : cards) {
        ++number;
        const QString version = MulFuncCardTexts::cardVersion(card);
        // MAC and version go into one arg() call, which replaces both in a single pass: a version
        // containing "%2" would stay as it is.
        appendLog(QStringLiteral("Num:%1 Mac:%2  Version:%3").arg(number).arg(card.mCardMac, version));
        if (!viaSendCards)
            CardTables::appendRow(m_form->tableWidget, {QString::number(number), card.mCardMac, version});
    }
    // Comes after the rows, since clearLog() above would wipe the notes.
    logRepeatedMacs();
}

void SearchMultiFuncCard::slotRecviveFuncCardBySendCard()
{
    const QList<LocalMulFuncCardInfo> cards = m_hub->getMultiFuncCardManager()->getFindMulFuncCardList();
    if (cards.isEmpty())
        return;
    clearFuncCardTables();
    clearLog();
    // Outside send card mode, or before the panel exists, the cards go to the log alone.
    const bool toPanel = m_panel && m_hub->getCommunicationMode() == CommSerialViaSendCard;
    int number = 0;
    for (const LocalMulFuncCardInfo& card : cards) {
        ++number;
        const QString mac = card.mCardMac;
        const QString version = MulFuncCardTexts::cardVersion(card);
        appendLog(QStringLiteral("Num:%1 sendCard:%2 sendPort:%3 CardAddr:%4  Version:%5")
                      .arg(number)
                      .arg(card.mSendCardAddr)
                      .arg(card.mSendCardPort)
                      .arg(mac, version));
        if (toPanel)
            m_panel->addFuncCardRow({QString::number(number), QString::number(card.mSendCardAddr),
                                     QString::number(card.mSendCardPort), mac, version});
    }
    logRepeatedMacs();
}

// Cards that share a MAC answer alike and are listed as one: the operator is told.
void SearchMultiFuncCard::logRepeatedMacs()
{
    for (const QString& mac : m_hub->getMultiFuncCardManager()->getRepeatedMacs())
        appendLog(tr("More than one card answered with the MAC %1: they are listed once and cannot be told apart.")
                      .arg(mac));
}

void SearchMultiFuncCard::slotUpdateSendCardInfo()
{
    if (!m_panel)
        return;
    const QList<SendCardInfo> sendCards = m_hub->getMultiFuncCardManager()->getSendCardList();
    if (sendCards.isEmpty())
        return;
    // The function cards were listed by the sending cards behind which they were found, so they go
    // when that list is replaced.
    clearFuncCardTables();
    m_panel->clearSendCardTable();
    clearLog();
    for (const SendCardInfo& sendCard : sendCards) {
        const QString version = MulFuncCardTexts::sendCardVersion(sendCard);
        // The first cell and the log's "Num" are both the card's address, not a running number as
        // in the function card lists.
        m_panel->addSendCardRow({QString::number(sendCard.card_addr), QString::number(sendCard.comPort),
                                 QString::number(sendCard.pc_screen_width), QString::number(sendCard.pc_screen_height),
                                 QString::number(sendCard.work_freq), version});
        appendLog(QStringLiteral("Num:%1 Com:%2 Width:%3 Height:%4 freq:%5 Version:%6")
                      .arg(sendCard.card_addr)
                      .arg(sendCard.comPort)
                      .arg(sendCard.pc_screen_width)
                      .arg(sendCard.pc_screen_height)
                      .arg(sendCard.work_freq)
                      .arg(version));
    }
}

void SearchMultiFuncCard::slotFindMulFuncCardOK()
{
    // hide() keeps the window and its lists for the next opening and emits neither accepted() nor
    // finished(), so listeners depend on the signal below. The window is already hidden when they
    // run.
    hide();
    emit signalFindMulFuncCardOK();
}

void SearchMultiFuncCard::clearSendCardTable()
{
    if (m_panel)
        m_panel->clearSendCardTable();
}

// In the Ethernet and direct serial modes only the window's own table is emptied and the panel
// keeps its cards. With any other mode than these three nothing is cleared.
void SearchMultiFuncCard::clearFuncCardTables()
{
    switch (m_hub->getCommunicationMode()) {
    case CommRawEthernet:
    case CommSerialDirect:
        CardTables::clear(m_form->tableWidget);
        break;
    case CommSerialViaSendCard:
        CardTables::clear(m_form->tableWidget);
        if (m_panel)
            m_panel->clearFuncCardTable();
        break;
    default:
        break;
    }
}

void SearchMultiFuncCard::clearLog()
{
    // The log belongs to the progress dialog. Before the first search there is none, and clearing
    // or appending does nothing.
    if (m_progress)
        m_progress->clearInfo();
}

void SearchMultiFuncCard::appendLog(const QString& line)
{
    if (m_progress)
        m_progress->appendInfo(line);
}

#include "moc_SearchMultiFuncCard.cpp"
