/*
 * Shows the receiving cards known to the device manager in a table and can start a new search for
 * them. The work is a chain of delayed steps started through after(): opening or refreshing asks
 * the cards and loads the list later, while a search is started, ended after a wait, and then
 * followed by a refresh. The manager and the raw Ethernet link come from the hub at each use and
 * may be null. The progress bar flag is off while the dialog is open and is set again on closing.
 */
#include "DisplayAllList.h"

#include "FormParts.h"

#include "CentralHub.h"
#include "LedScreenBase.h"
#include "ProgressPane.h"
#include "RawEtherLink.h"
#include "SingleShotTimer.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"
#include "WiteProgress.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The query codes of a receiving-card search: start, ask again, end.
constexpr int kStartSearch = 3;
constexpr int kAskAgain = 4;
constexpr int kEndSearch = 7;
constexpr uchar kReadBackScreenParameters = 1;

} // namespace

// The parent argument is not used, so no parent widget will delete this dialog. A timer passed in
// stays the caller's; without one the dialog creates and owns its own.
DisplayAllList::DisplayAllList(QWidget*, int a, int b, SingleShotTimer* timer)
    : QDialog(nullptr)
    , m_hub(CentralHub::instance())
    , m_a(a)
    , m_b(b)
    , m_ownTimer(timer ? nullptr : std::make_unique<QtSingleShotTimer>())
    , m_timer(timer ? *timer : *m_ownTimer)
{
    ui.setupUi(this);
    ProgressPane::instance()->setIsShowProcessBar(false);
    connect(ui.btnClose, &QPushButton::clicked, this, &DisplayAllList::slotClose);
    connect(ui.btnReat, &QPushButton::clicked, this, &DisplayAllList::slotBtnRefreshClicked);
    connect(ui.btnDetect, &QPushButton::clicked, this, &DisplayAllList::slotFindRecvCard);
    emptyTable();
    askCardsAgain();
    after(kLoadAfterOpenMs, &DisplayAllList::slotLoadUnitBox);
}

DisplayAllList::~DisplayAllList() = default;

// Fetched anew for each use, so a manager that changes between two timed steps is picked up.
// Callers have to test for null.
LedScreenBase* DisplayAllList::manager() const
{
    return m_hub->getLedScreenBase();
}

bool DisplayAllList::rawEthernet() const
{
    return m_hub->getWorkingMode() == WorkingRawEthernet;
}

void DisplayAllList::emptyTable()
{
    ui.tableWidget->clearContents();
    ui.tableWidget->setRowCount(0);
}

void DisplayAllList::askCardsAgain()
{
    // The cards are asked only when m_a is not below m_b: 1 and 1 ask, 0 and 1 do not. The table
    // is loaded later in both cases.
    if (m_a >= m_b && manager())
        manager()->findRecvCard(kAskAgain);
}

void DisplayAllList::after(int ms, void (DisplayAllList::*step)())
{
    // The callback holds a plain this pointer, so it must not run once the dialog is gone.
    m_timer.start(ms, this, [this, step] { (this->*step)(); });
}

void DisplayAllList::slotBtnRefreshed()
{
    emptyTable();
    askCardsAgain();
    after(kLoadAfterOpenMs, &DisplayAllList::slotLoadUnitBox);
}

void DisplayAllList::slotBtnRefreshClicked()
{
    WiteProgress::instance()->show();
    emptyTable();
    askCardsAgain();
    // Same steps as slotBtnRefreshed, but with the progress window up and a wait of its own;
    // slotLoadUnitBox hides the window.
    after(kLoadAfterRefreshMs, &DisplayAllList::slotLoadUnitBox);
}

void DisplayAllList::slotLoadUnitBox()
{
    WiteProgress::instance()->hide();
    // Ends the find state that slotFindRecvCard switched on for the link.
    if (rawEthernet() && m_hub->getRawEtherLink())
        m_hub->getRawEtherLink()->setFindStop();
    const QList<UnitBoxPara*>* list = manager() ? manager()->getUniboxList() : nullptr;
    // The first record is the manager's template (or, for player boxes, not listed either).
    if (!list || list->size() < 2)
        return;
    // Five records give four rows, and row 0 shows the record at index 1.
    ui.tableWidget->setRowCount(list->size() - 1);
    for (int row = 0; row + 1 < list->size(); ++row)
        showRecord(row, *list->at(row + 1));
    // Set on every load, so the columns return when the working mode is no longer raw Ethernet.
    ui.tableWidget->setColumnHidden(Sending, rawEthernet());
    ui.tableWidget->setColumnHidden(Port, rawEthernet());
    ui.tableWidget->setColumnHidden(ScanMode, true);
    ui.tableWidget->setColumnHidden(ModuleType, true);
}

void DisplayAllList::showRecord(int row, const UnitBoxPara& record)
{
    // The texts must stand in the order of the column constants, as the loop below uses one index
    // for both. Port and module type are stored from 0 and shown one higher, so port 0 reads 1;
    // the sending number is shown as stored. Version bytes 4, 2 and 1 read "4:2:1".
    const QString texts[ColumnCount] = {
        QString::number(row + 1),
        QString::number(record.mSendNum),
        QString::number(record.mPortNum + 1),
        QString::number(record.boxStartX),
        QString::number(record.boxStartY),
        QString::number(record.boxWidth),
        QString::number(record.boxHeight),
        QString::number(record.boxModuleHeight + 1),
        QString::number(record.boxPhonyType),
        QStringLiteral("%1:%2:%3").arg(record.version[0]).arg(record.version[1]).arg(record.version[2]),
    };
    for (int column = 0; column < ColumnCount; ++column)
        ui.tableWidget->setItem(row, column, FormParts::centredItem(texts[column]));
}

void DisplayAllList::slotClose()
{
    close();
}

void DisplayAllList::slotFindRecvCard()
{
    // Old rows go first, so that none of them can pass for a result of the new search.
    emptyTable();
    if (rawEthernet()) {
        WiteProgress::instance()->show();
        if (m_hub->getRawEtherLink())
            m_hub->getRawEtherLink()->setFindStart();
    }
    if (manager())
        manager()->findRecvCard(kStartSearch);
    // The search ends by time alone, with a separate wait for raw Ethernet.
    after(rawEthernet() ? kRawEthernetSearchMs : kSearchMs, &DisplayAllList::slotStopFindRecvCard);
}

void DisplayAllList::slotStopFindRecvCard()
{
    if (rawEthernet())
        WiteProgress::instance()->show();
    else
        WiteProgress::instance()->hide();
    if (manager())
        manager()->findRecvCard(kEndSearch);
    // Ending the search fills no rows; the refresh asks the cards and loads the table.
    after(kRefreshAfterSearchMs, &DisplayAllList::slotBtnRefreshClicked);
}

void DisplayAllList::slotReadRecvCardPara()
{
    if (m_hub->getWorkingMode() == WorkingSendingCard && m_hub->getTransmitterDeck())
        m_hub->getTransmitterDeck()->readScreenParaBack(kReadBackScreenParameters);
}

// accept() and reject() come through here, while closing the window arrives at closeEvent. Both
// set the flag back, and setting it twice does no harm.
void DisplayAllList::done(int result)
{
    ProgressPane::instance()->setIsShowProcessBar(true);
    QDialog::done(result);
}

void DisplayAllList::closeEvent(QCloseEvent* event)
{
    ProgressPane::instance()->setIsShowProcessBar(true);
    QDialog::closeEvent(event);
}

void DisplayAllList::changeEvent(QEvent* event)
{
    // Only the form's own texts change; the rows already listed stay as they are.
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    QDialog::changeEvent(event);
}

#include "moc_DisplayAllList.cpp"
