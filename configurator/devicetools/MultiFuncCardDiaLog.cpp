/*
 * Runs the multi-function card window: it fills a tree with the cards the card manager knows and
 * shows power, monitor and audio panels for the one clicked. The communication mode decides the
 * shape of the tree. A click finds the card by the MAC stored in its row, copies it, makes it
 * current in the manager and then updates the panels, so the manager's current card is what rename
 * and the panels work on. Search and refresh both end by clearing and rebuilding the tree. Closing
 * saves the cards, stops the monitor and resets the hub's work mode.
 */
#include "MultiFuncCardDiaLog.h"

#include "AuxBoard.h"
#include "CardRefreshRecord.h"
#include "CentralHub.h"
#include "MulFuncCardTexts.h"
#include "MultiFuncCardAudioWidget.h"
#include "MultiFuncCardDiaLogForm.h"
#include "MultiFuncCardMonitorWidget.h"
#include "MultiFuncCardResources.h"
#include "PowerManagementWidget.h"
#include "PowerPanelCardLink.h"
#include "QtDialogs.h"
#include "RenameDialog.h"
#include "SearchMultiFuncCard.h"
#include "WindowPlacement.h"
#include "WiteProgress.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Qt::UserRole holds a row's MAC and this role its sending card's address. Rows that never get the
// address read as 0 through toInt().
constexpr int kSendCardAddrRole = Qt::UserRole + 1;

} // namespace

MultiFuncCardDiaLog::MultiFuncCardDiaLog(QWidget* parent)
    : QDialog(parent)
    , m_form(std::make_unique<MultiFuncCardDiaLogForm>())
    , m_qtDialogs(std::make_unique<dialogs::QtDialogs>())
{
    // m_dialogs only points at the object m_qtDialogs owns. setDialogs moves the pointer
    // elsewhere, and the default object stays alive until the dialog goes.
    m_dialogs = m_qtDialogs.get();
    initMultiFuncCardResources();
    m_form->setupUi(this);
    // Taken before the panels are added, so it is the form's own size, 797 by 539, which
    // fitToTexts starts from each time.
    m_formSize = size();
    initUi();
    initConnect();
}

MultiFuncCardDiaLog::~MultiFuncCardDiaLog() = default;

void MultiFuncCardDiaLog::initUi()
{
    if (!m_hub)
        m_hub = CentralHub::instance();
    AuxBoard* board = m_hub->getMultiFuncCardManager();

    // The three panels share one layout and only the power panel starts visible;
    // slotSubWidgetManage later keeps it to one at a time.
    m_power = new PowerManagementWidget(m_form->widget_control);
    // Registration by name lets the type travel through queued signal connections, which have to
    // copy their arguments.
    qRegisterMetaType<MulFuncCardRefreshTimeData>("MulFuncCardRefreshTimeData");
    new PowerPanelCardLink(board, m_power, this);
    m_form->settingLayout->addWidget(m_power);
    m_power->show();
    m_monitor = new MultiFuncCardMonitorWidget(m_form->widget_control);
    m_form->settingLayout->addWidget(m_monitor);
    m_monitor->hide();
    m_audio = new MultiFuncCardAudioWidget(m_form->widget_control);
    m_form->settingLayout->addWidget(m_audio);
    m_audio->hide();

    QTreeWidget* tree = m_form->treeWidget;
    tree->setColumnCount(2);
    retranslate();
    tree->setColumnWidth(0, 180);
    tree->setColumnWidth(1, 100);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);

    const WorkingMode workingMode = board->getWorkingMode();
    const CommMode commMode = board->getCurrentCommMode();
    qDebug() << "MultiFuncCardDiaLog::initUi" << 111 << "workMode:" << workingMode << "commMode:" << commMode;
    // The hub is given the mode only when the card manager already works in WorkingAuxCard;
    // otherwise the hub's mode is left as it is here.
    if (workingMode == WorkingAuxCard)
        m_hub->setWorkingMode(WorkingAuxCard, commMode);
    buildTree(commMode);
}

void MultiFuncCardDiaLog::retranslate()
{
    m_form->treeWidget->setHeaderLabels({tr("Device"), tr("Version")});
}

void MultiFuncCardDiaLog::initConnect()
{
    connect(m_form->pBtnSearch, &QPushButton::clicked, this, &MultiFuncCardDiaLog::openSearchMulFuncCardDlg);
    connect(m_form->pBtn_Rename, &QPushButton::clicked, this, &MultiFuncCardDiaLog::slotUpdateCardName);
    connect(m_form->pBtnRefresh, &QPushButton::clicked, this, &MultiFuncCardDiaLog::slotAutoRefreshDevice);
    // One slot serves all three buttons and tells them apart by sender().
    for (QToolButton* button : {m_form->pBtnPower, m_form->pBtnMonitor, m_form->pBtnAudio})
        connect(button, &QToolButton::clicked, this, &MultiFuncCardDiaLog::slotSubWidgetManage);
    connect(m_form->treeWidget, &QTreeWidget::itemClicked, this, &MultiFuncCardDiaLog::slotTreeWidgetItemClicked);
    qRegisterMetaType<MulFuncCardCMD>("MulFuncCardCMD");
    connect(m_hub->getMultiFuncCardManager(), &AuxBoard::signalReturnOperatorRet, this,
            &MultiFuncCardDiaLog::slotRecvReturnRet);
}

// Adds rows without removing old ones, so a caller that reloads must clear the tree first. A mode
// without a case here adds nothing.
void MultiFuncCardDiaLog::buildTree(CommMode commMode)
{
    switch (commMode) {
    case CommRawEthernet:
        showNetFuncCardTree();
        break;
    case CommSerialDirect:
        showComFuncCardTree();
        break;
    case CommSerialViaSendCard:
        showSendCardFuncCardTree();
        break;
    default:
        break;
    }
    m_form->treeWidget->expandAll();
}

QTreeWidgetItem* MultiFuncCardDiaLog::addCardItem(QTreeWidgetItem* parent, const LocalMulFuncCardInfo& card,
                                                  const QString& shown)
{
    auto* item = new QTreeWidgetItem(parent, {shown, MulFuncCardTexts::cardVersion(card)});
    // The MAC goes into both columns because slotTreeWidgetItemClicked reads it from whichever
    // column was clicked.
    for (int column = 0; column < 2; ++column)
        item->setData(column, Qt::UserRole, card.mCardMac);
    return item;
}

void MultiFuncCardDiaLog::showNetFuncCardTree()
{
    const QList<LocalMulFuncCardInfo> cards = m_hub->getMultiFuncCardManager()->getFindMulFuncCardList();
    m_netDevName = m_hub->getMultiFuncCardManager()->getNetDevName();
    // The top row gets no MAC, so a click on it turns the settings off instead of choosing a card.
    auto* top = new QTreeWidgetItem(m_form->treeWidget, {QStringLiteral("Network(%1)").arg(m_netDevName)});
    for (const LocalMulFuncCardInfo& card : cards)
        addCardItem(top, card, card.otherName);
}

void MultiFuncCardDiaLog::showComFuncCardTree()
{
    const QList<LocalMulFuncCardInfo> cards = m_hub->getMultiFuncCardManager()->getFindMulFuncCardList();
    auto* top = new QTreeWidgetItem(m_form->treeWidget, {QStringLiteral("COM")});
    // On a direct serial link a card's row is labelled with its MAC, while the other two trees
    // show otherName.
    for (const LocalMulFuncCardInfo& card : cards)
        addCardItem(top, card, card.mCardMac);
}

void MultiFuncCardDiaLog::showSendCardFuncCardTree()
{
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    const QList<LocalMulFuncCardInfo> cards = board->getFindMulFuncCardList();
    const QList<SendCardInfo> sendCards = board->getSendCardList();
    if (cards.isEmpty() || sendCards.isEmpty())
        return;
    // Each sending card gets a top row, even with no cards behind it. With sending cards 1 and 2
    // and cards at addresses 1, 1 and 3, SendCard1 gets two rows, SendCard2 none, and the card at
    // 3 is not shown.
    for (const SendCardInfo& sendCard : sendCards) {
        auto* top = new QTreeWidgetItem(m_form->treeWidget, {QStringLiteral("SendCard%1").arg(sendCard.card_addr)});
        for (const LocalMulFuncCardInfo& card : cards) {
            if (card.mSendCardAddr != sendCard.card_addr)
                continue;
            QTreeWidgetItem* item = addCardItem(top, card, card.otherName);
            for (int column = 0; column < 2; ++column)
                item->setData(column, kSendCardAddrRole, int(sendCard.card_addr));
        }
    }
}

void MultiFuncCardDiaLog::openSearchMulFuncCardDlg()
{
    // Created on first use and then kept, so the signal is connected once and a search does not
    // rebuild the tree twice.
    if (!m_search) {
        m_search = new SearchMultiFuncCard(this);
        m_search->hide();
        connect(m_search, &SearchMultiFuncCard::signalFindMulFuncCardOK, this,
                &MultiFuncCardDiaLog::slotGetFoundMulFuncCard);
    }
    m_search->slotChangeSendMode();
    m_search->show();
}

void MultiFuncCardDiaLog::slotGetFoundMulFuncCard()
{
    m_form->treeWidget->clear();
    buildTree(m_hub->getCommunicationMode());
    // Clearing the tree dropped the selection, so no row is left for a rename to relabel.
    m_form->pBtn_Rename->setEnabled(false);
}

// Turns the clicked row into the current card. Every check that fails disables the settings and
// returns before anything is stored, so the dialog and the manager keep the card chosen earlier.
void MultiFuncCardDiaLog::slotTreeWidgetItemClicked(QTreeWidgetItem* item, int column)
{
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    const QList<LocalMulFuncCardInfo> cards = board->getFindMulFuncCardList();
    if (cards.isEmpty() || !item) {
        enableSettings(false);
        return;
    }
    const QString mac = item->data(column, Qt::UserRole).toString();
    const int addr = item->data(column, kSendCardAddrRole).toInt();
    // The row holds only a MAC, so the card is looked up afresh in the manager's list; a row whose
    // card has left that list counts as no card.
    const auto card = std::find_if(cards.cbegin(), cards.cend(),
                                   [&](const LocalMulFuncCardInfo& known) { return known.mCardMac == mac; });
    if (mac.isEmpty() || card == cards.cend()) {
        enableSettings(false);
        return;
    }
    if (!AuxBoard::hasOwnRecord(*card)) {
        enableSettings(false);
        m_dialogs->warning(this, tr("Zerur"),
                           tr("No record of the card %1 is known: search for it again before using it.")
                               .arg(card->mCardMac));
        return;
    }
    // This is a copy: later changes to the manager's list reach the panels only after the card is
    // clicked again.
    m_currentCard = *card;
    // The audio panel and this dialog pass no MAC to prepareSendCMD, so the manager has to be told
    // which card is current before the panels can be used. The address is 0 for cards reached by
    // network or direct serial link, whose rows carry none.
    board->setFuncCardMac(m_currentCard.info.mac);
    board->setCurrentSendCardAddr(addr);
    m_currentSendCardAddr = addr;
    enableSettings(true);
    updatePowerWidget();
    updateAudioWidget();
}

void MultiFuncCardDiaLog::updatePowerWidget()
{
    const MulFuncCardRefreshTimeData record = cardRefreshRecord(m_currentCard);
    QMap<int, QString> remarks;
    // QMap::insert replaces an existing entry, so of two remarks with the same number the later
    // one would be shown.
    for (const auto& remark : m_currentCard.powerRemark)
        remarks.insert(remark.first, remark.second);
    m_power->updatePowerRemark(remarks);
    m_power->m_slotGetRefreshData(record);
    // With an enable byte of 0 all channels are enabled and the run state follows the number of
    // tasks: 0 gives false, 3 gives true. Any other byte skips both calls.
    if (cardEnableByte(m_currentCard.info) == 0) {
        m_power->enableAllChannels();
        m_power->setTaskRunState(record.taskCount > 0);
    }
}

void MultiFuncCardDiaLog::updateAudioWidget()
{
    // The icon is set only if a known sending card has the current address; without a match it
    // keeps the state it showed before.
    for (const SendCardInfo& sendCard : m_hub->getMultiFuncCardManager()->getSendCardList()) {
        if (sendCard.card_addr == m_currentSendCardAddr)
            m_audio->setFuncCardAudioStatus(m_currentCard.info.reserved, m_currentCard.info.audioState != 0);
    }
    // The buttons work only for cards reached through a sending card. A mode without a case here
    // leaves them as they were.
    switch (m_hub->getCommunicationMode()) {
    case CommRawEthernet:
    case CommSerialDirect:
        m_audio->setWidgetEnabled(false);
        break;
    case CommSerialViaSendCard:
        m_audio->setWidgetEnabled(true);
        break;
    default:
        break;
    }
}

void MultiFuncCardDiaLog::slotSubWidgetManage()
{
    // All panels are hidden before the sender is looked at, so at most one is visible afterwards,
    // and a call from anything but the three buttons leaves none.
    m_power->hide();
    m_monitor->hide();
    m_audio->hide();
    const QObject* button = sender();
    QWidget* panel = nullptr;
    if (button == m_form->pBtnPower)
        panel = m_power;
    else if (button == m_form->pBtnMonitor)
        panel = m_monitor;
    else if (button == m_form->pBtnAudio)
        panel = m_audio;
    if (!panel)
        return;
    // Asks for readings as the panel opens, so that they do not have to wait for the refresh
    // button or the timer.
    if (panel == m_monitor)
        m_monitor->slotRefreshMonitorData();
    panel->show();
}

// The audio answer; the power panel's link hands on the answers to power commands.
void MultiFuncCardDiaLog::slotRecvReturnRet(MulFuncCardCMD code, unsigned char* data, int len)
{
    if (len > 0 && code == FuncCardAudioState && m_audio)
        m_audio->setFuncCardAudioStatus(0, data[1] != 0);
}

void MultiFuncCardDiaLog::slotUpdateCardName()
{
    if (!m_rename) {
        m_rename = new RenameDialog(this);
        m_rename->setFixedSize(m_rename->size());
    }
    // The MAC comes from the manager's current card, not from the selected row, and
    // setFuncCardName uses the same source, so the dialog names the card that gets renamed.
    const QString mac = m_hub->getMultiFuncCardManager()->getCurFuncCardMac();
    m_rename->setDeviceInfo(mac, getCurFuncCardName());
    // exec() runs its own event loop until the dialog closes; cancelling leaves both the manager's
    // name and the row untouched.
    if (m_rename->exec() != QDialog::Accepted)
        return;
    setFuncCardName(m_rename->getNewName());
}

QString MultiFuncCardDiaLog::getCurFuncCardName() const
{
    const QString mac = m_hub->getMultiFuncCardManager()->getCurFuncCardMac();
    for (const LocalMulFuncCardInfo& card : m_hub->getMultiFuncCardManager()->getFindMulFuncCardList()) {
        if (card.mCardMac == mac)
            return card.otherName;
    }
    // A card missing from the list is called by its MAC, so the rename dialog still has something
    // to show.
    return mac;
}

void MultiFuncCardDiaLog::setFuncCardName(const QString& name)
{
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    board->setFuncCardotherName(board->getCurFuncCardMac(), name);
    // The row is relabelled in place instead of rebuilding the tree, which would lose the
    // selection. Card rows are made from two texts and top rows from one, so the column count
    // keeps a top row from taking the card's name.
    for (QTreeWidgetItem* item : m_form->treeWidget->selectedItems()) {
        if (item->columnCount() == 2)
            item->setText(0, name);
    }
}

// Runs by fixed waits, without checking for answers. Through sending cards, with the default
// delays, FindSendCard goes out at once, FindMulFuncCard after 1000 ms, and the tree is reloaded
// after 4000 ms. Both timers start at the click, so the cards have 3000 ms to answer. In the other
// modes the card search goes out at once and the reload follows after 2000 ms.
void MultiFuncCardDiaLog::slotAutoRefreshDevice()
{
    WiteProgress::instance()->show();
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    const bool viaSendCards = m_hub->getCommunicationMode() == CommSerialViaSendCard;
    if (viaSendCards) {
        // The search window does not exist until it is first opened, and a refresh must work
        // without it.
        if (m_search)
            m_search->clearSendCardTable();
        board->prepareSendCMD(FindSendCard, 1, 0, nullptr);
        QTimer::singleShot(m_delays.sendCardsMs, this, &MultiFuncCardDiaLog::autoFindMulFuncCard);
    }
    if (m_search)
        m_search->clearFuncCardTables();
    if (!viaSendCards)
        board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
    QTimer::singleShot(viaSendCards ? m_delays.cardsViaSendCardsMs : m_delays.cardsMs, this,
                       &MultiFuncCardDiaLog::slotRefreshLoadFuncCard);
}

void MultiFuncCardDiaLog::autoFindMulFuncCard()
{
    m_hub->getMultiFuncCardManager()->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
}

// Ends a refresh. The old rows go even when no card was found, which leaves the tree empty, and
// the progress window is hidden in either case.
void MultiFuncCardDiaLog::slotRefreshLoadFuncCard()
{
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    board->stopFunctionCard();
    m_form->treeWidget->clear();
    if (!board->getFindMulFuncCardList().isEmpty())
        buildTree(m_hub->getCommunicationMode());
    WiteProgress::instance()->hide();
}

void MultiFuncCardDiaLog::enableSettings(bool enabled)
{
    m_form->widget_Setting->setEnabled(enabled);
    m_form->pBtn_Rename->setEnabled(enabled);
}

bool MultiFuncCardDiaLog::event(QEvent* event)
{
    // QDialog::event first runs changeEvent and then hands the language change to the child
    // widgets. Measuring in changeEvent would therefore still see the panels' old texts.
    const bool handled = QDialog::event(event);
    // Once the panels have their new texts too.
    if (event->type() == QEvent::LanguageChange)
        fitToTexts();
    return handled;
}

void MultiFuncCardDiaLog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // The tree's header is not among the form's texts, so it is translated separately.
        retranslate();
    }
    QDialog::changeEvent(event);
}

void MultiFuncCardDiaLog::showEvent(QShowEvent* event)
{
    // The settings follow the selection at each showing. Since done() clears it, a reopened dialog
    // starts with them disabled until a card is clicked.
    enableSettings(!m_form->treeWidget->selectedItems().isEmpty());
    // Sized before it appears, so that it never changes under the pointer.
    fitToTexts();
    QDialog::showEvent(event);
    // Once the dialog shows, so that the warning stands over it.
    if (!m_toldForeignFiles)
        QMetaObject::invokeMethod(this, &MultiFuncCardDiaLog::tellForeignCardFiles, Qt::QueuedConnection);
    // Set here and not in the queued call, so a second show event that comes before that call runs
    // does not queue the warning again. It is given at most once for each dialog object.
    m_toldForeignFiles = true;
}

void MultiFuncCardDiaLog::tellForeignCardFiles()
{
    const QMap<QString, QString> refused = m_hub->getMultiFuncCardManager()->getForeignCardFiles();
    QStringList lines;
    // The map's key is the file's path and its value the MAC found in it, so each refused file
    // gets a line of its own.
    for (auto file = refused.cbegin(); file != refused.cend(); ++file)
        lines << tr("%1 holds the record of the card %2.").arg(QDir::toNativeSeparators(file.key()), file.value());
    if (lines.isEmpty())
        return;
    m_dialogs->warning(this, tr("Zerur"),
                       tr("These card files belong to other cards and were not taken; each card keeps its own "
                          "MAC. Search for the cards again to use them.")
                           + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void MultiFuncCardDiaLog::fitToTexts()
{
    WindowPlacement::measureAnew(this);
    // Starts from the form's size and not the present one, so that a size grown for long texts is
    // not carried over into the next language.
    WindowPlacement::fixSizeForPages(this, m_formSize, {m_power, m_monitor, m_audio});
}

// Every way the dialog closes ends here: its window's close (through reject)
// and Escape alike.
void MultiFuncCardDiaLog::done(int result)
{
    m_hub->getMultiFuncCardManager()->saveDeviceInfo();
    // Nothing goes on asking the cards behind a closed dialog.
    m_monitor->stopAutoRefresh();
    m_form->treeWidget->clearSelection();
    enableSettings(false);
    m_hub->resetWorkMode();
    // Comes last because it hides the dialog and emits finished, so whoever waits for that finds
    // the cards saved and the work mode already reset.
    QDialog::done(result);
}

#include "moc_MultiFuncCardDiaLog.cpp"
