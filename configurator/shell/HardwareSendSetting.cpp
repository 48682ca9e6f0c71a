/*
 * Runs the page's two searches, one for sending cards or player boxes and one for receiving cards,
 * and fills both tables from lists the managers hold. The searches share one progress dialog, and
 * m_boxSearch tells which of them it serves, so closing, the end of the count and incoming results
 * take the right branch. Found cards arrive as signals at the two slotFlush slots, which rebuild
 * the rows or the dialog's text. Choosing a row makes its box current and reloads the receiving
 * cards. The versions behind olderScheme are refreshed in showRecvCardSummary, so stop codes and
 * counts follow its last pass.
 */
#include "HardwareSendSetting.h"

#include "BoxSearchFigures.h"
#include "CentralHub.h"
#include "CmdPackage.h"
#include "FormParts.h"
#include "DisplayAllList.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "SearchProgress.h"
#include "SendCardInfo.h"
#include "SingleShotTimer.h"
#include "SocketLink.h"
#include "TransmitterDeck.h"
#include "UnitBoxCountInfo.h"
#include "UnitBoxPara.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

using namespace BoxSearchFigures;

namespace {

constexpr int kSendColumns = 6;
constexpr int kRecvColumns = 4;
// Last receiving-card column, whose cells refreshRecvCardTable merges into one for the overall
// total.
constexpr int kSumColumn = 3;
// Codes of stopFindRecvCard when the progress dialog is closed after a receiving-card search.
constexpr int kCloseOlderScheme = 0;
constexpr int kCloseNewerScheme = 7;
constexpr int kFindSendCardAll = 1;

// A column at the width given, or as wide as its heading where that needs more.
void setWidth(QTableWidget* table, int column, int width)
{
    table->setColumnWidth(column, std::max(width, table->horizontalHeader()->sectionSizeHint(column)));
}

// Columns beyond the end of the list keep the width they had.
void setWidths(QTableWidget* table, const QList<int>& widths)
{
    for (int column = 0; column < widths.size(); ++column)
        setWidth(table, column, widths[column]);
}

void setAllWidths(QTableWidget* table, int width)
{
    for (int column = 0; column < table->columnCount(); ++column)
        setWidth(table, column, width);
}

QString versionText(const SendCardInfo& card)
{
    return QStringLiteral("%1:%2:%3").arg(card.main_version).arg(card.hardware_version).arg(card.firmware_version);
}

// A text of the form, in the form's translation context.
QString formText(const char* text)
{
    return QCoreApplication::translate("HardwareSendSettingDialog", text);
}

// Splits the 16 bits into 4, 4 and 8: 0x1203 gives "1.2.3".
QString fpgaVersionText(ushort v)
{
    return QStringLiteral("%1.%2.%3").arg(v >> 12).arg((v >> 8) & 15).arg(v & 255);
}

} // namespace

// Members are initialised in the header's order, m_ownTimer before m_progress, so the fallback
// timer exists when the progress object takes a reference to it. A timer passed in is not owned
// here.
HardwareSendSetting::HardwareSendSetting(QWidget* parent, SingleShotTimer* timer)
    : QWidget(parent)
    , m_ownTimer(timer ? nullptr : std::make_unique<QtSingleShotTimer>())
    , m_progress(new SearchProgress(timer ? *timer : *m_ownTimer, this))
    , m_hub(CentralHub::instance())
    , m_boxVersion(kFirstThreshold)
{
    ui.setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setAllWidths(ui.sendCardtableWidget, ui.sendCardtableWidget->width() / kSendColumns);
    setAllWidths(ui.recvCardtableWidget, 100);
    ui.sendCardtableWidget->horizontalHeader()->setStretchLastSection(true);
    ui.recvCardtableWidget->horizontalHeader()->setStretchLastSection(true);
    // Chosen once, here; boxName hands it to boxDisplayName for each row in the box modes.
    m_deviceWord = workingMode() == WorkingPlayerBoxW1 ? tr("W1") : QStringLiteral("PlayerBox");

    // Queued, so that emitting the signal returns at once and the manager starts its search from
    // the event loop, after slotFindSendCard has shown the dialog.
    connect(this, &HardwareSendSetting::signalFindSendCard, this, &HardwareSendSetting::slotFindSendCardSlot,
            Qt::QueuedConnection);
    connect(ui.btnFindSending, &QPushButton::clicked, this, &HardwareSendSetting::slotFindSendCard);
    connect(ui.btnFindScan, &QPushButton::clicked, this, &HardwareSendSetting::slotFindRecvCard);
    connect(ui.sendCardtableWidget, &QTableWidget::itemSelectionChanged, this,
            &HardwareSendSetting::slotTableSendSelect);
    connect(ui.btnDisplayAll, &QPushButton::clicked, this, &HardwareSendSetting::slotDisplayAllList);
    // Either manager may report cards, so both are connected whatever the mode; one that is null
    // is left out.
    for (QObject* source : {static_cast<QObject*>(m_hub->getTransmitterDeck()),
                            static_cast<QObject*>(m_hub->getMediaCrateManager())}) {
        if (!source)
            continue;
        // Connected by name at run time, because the loop sees both managers as plain QObject
        // pointers and these signals are not part of that class.
        connect(source, SIGNAL(signalFoundSendCard(int)), this, SLOT(slotFlushSendCard(int)));
        connect(source, SIGNAL(signalFoundRecvCard(int)), this, SLOT(slotFlushRecvCard(int)));
    }
    // The flag starts off; slotFindSendCard raises it for a W1 search and cardUpdateDialogClose
    // drops it again.
    if (workingMode() == WorkingPlayerBoxW1 && m_hub->getSocketLink())
        m_hub->getSocketLink()->setNeedFindRecvCardFlagW1(false);
}

// Defined here, where SingleShotTimer is a complete type; the header has just a forward
// declaration, which the unique_ptr could not delete through.
HardwareSendSetting::~HardwareSendSetting() = default;

LedScreenBase* HardwareSendSetting::manager() const
{
    return m_hub->getLedScreenBase();
}

MediaCrate* HardwareSendSetting::boxes() const
{
    return m_hub->getMediaCrateManager();
}

int HardwareSendSetting::workingMode() const
{
    return m_hub->getWorkingMode();
}

bool HardwareSendSetting::boxMode() const
{
    return workingMode() == WorkingPlayerBox || workingMode() == WorkingPlayerBoxW1;
}

int HardwareSendSetting::searchSeconds() const
{
    return workingMode() == WorkingPlayerBoxW1 ? kW1SearchSeconds : kSearchSeconds;
}

void HardwareSendSetting::resetW1Flow()
{
    if (boxes())
        boxes()->resetFlagForW1();
}

// Keeps the two pointers, not copies of the text, because changeEvent translates them again later.
// Both strings must therefore outlive the widget, as string literals do.
void HardwareSendSetting::setFindButtonText(const char* context, const char* sourceText)
{
    m_findContext = context;
    m_findText = sourceText;
    ui.btnFindSending->setText(QCoreApplication::translate(context, sourceText));
}

QString HardwareSendSetting::boxIdAt(int i) const
{
    const QList<SendCardInfo*>* list = boxes() ? boxes()->getSendCardList() : nullptr;
    if (!list || i < 0 || i >= list->size())
        return QString();
    return list->at(i)->playerBox.Pmac_addr;
}

// Row 0 is also the answer when nothing is selected, so the result does not prove a selection.
int HardwareSendSetting::selectedSendRow() const
{
    const QList<QTableWidgetItem*> items = ui.sendCardtableWidget->selectedItems();
    return items.isEmpty() ? 0 : items.first()->row();
}

int HardwareSendSetting::selectedRecvRow() const
{
    const QList<QTableWidgetItem*> items = ui.recvCardtableWidget->selectedItems();
    return items.isEmpty() ? 0 : items.first()->row();
}

// Columns 2 and 3 keep the headings the form gave them: their texts are read back from the present
// items, so after a language change retranslateUi has to run first.
void HardwareSendSetting::applyHeaders()
{
    const bool box = boxMode();
    const bool w1 = workingMode() == WorkingPlayerBoxW1;
    // The W1 rows hold the box's size in the last two columns.
    const QStringList headers = {box ? tr("ID") : tr("Location"), box ? tr("Addr") : tr("Com"),
                                 ui.sendCardtableWidget->horizontalHeaderItem(2)->text(),
                                 ui.sendCardtableWidget->horizontalHeaderItem(3)->text(),
                                 w1 ? tr("Width") : formText("Reslution"), w1 ? tr("Height") : formText("Version")};
    // Setting a heading deletes the item it replaces, which is why all texts were collected in the
    // list beforehand.
    for (int column = 0; column < headers.size(); ++column)
        ui.sendCardtableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem(headers[column]));
}

void HardwareSendSetting::applyWorkingMode()
{
    if (!m_hub)
        return;
    // Headings come before widths, because setWidth measures them; in the other order the columns
    // would be fitted to the previous mode's texts.
    applyHeaders();
    const int mode = workingMode();
    QTableWidget* sendTable = ui.sendCardtableWidget;
    if (mode == WorkingPlayerBox)
        setWidths(sendTable, {100, 100, 60, 60, 60, 60});
    else if (mode == WorkingPlayerBoxW1)
        setWidths(sendTable, {120, 120, 60, 60, 60, 60});
    else
        setAllWidths(sendTable, sendTable->width() / kSendColumns);
    // In W1 mode these two columns hold the X and Y position, which addSendCardRow still fills in
    // but the table does not show.
    for (int column : {2, 3})
        sendTable->setColumnHidden(column, mode == WorkingPlayerBoxW1);
    if (mode == WorkingPlayerBoxW1)
        setWidths(ui.recvCardtableWidget, {120, 120, 100, 100});
    else
        setAllWidths(ui.recvCardtableWidget, 100);
    ui.widget_recvCard->setHidden(mode == WorkingPlayerBoxW1);
    if (boxMode())
        fillSendTableFromBoxes();
    else
        fillSendTableFromManager();
}

void HardwareSendSetting::emptyTables()
{
    ui.sendCardtableWidget->setRowCount(0);
    ui.recvCardtableWidget->clearSpans();
    ui.recvCardtableWidget->setRowCount(0);
}

void HardwareSendSetting::fillSendTableFromBoxes()
{
    const QList<SendCardInfo*>* list = boxes() ? boxes()->getSendCardList() : nullptr;
    if (!list || list->isEmpty()) {
        emptyTables();
        return;
    }
    // addSendCardRow counts on from this number and sizes the table by it, so starting at 0
    // overwrites from the top. With 5 old rows and 2 cards the table shrinks to 1 row, then grows
    // to 2.
    m_sendRowCount = 0;
    for (const SendCardInfo* card : *list)
        addSendCardRow(card);
    // The table's signals were blocked while rows were added, so the selection is applied by hand
    // here.
    slotTableSendSelect();
}

void HardwareSendSetting::fillSendTableFromManager()
{
    QList<SendCardInfo*>* list = manager() ? manager()->getSendCardList() : nullptr;
    if (!list) {
        emptyTables();
        return;
    }
    // Points at the manager's own list, not at a copy; refreshRecvCardTable fetches it afresh.
    m_sendCardList = list;
    m_sendRowCount = 0;
    for (const SendCardInfo* card : *list)
        addSendCardRow(card);
    refreshRecvCardTable();
}

QString HardwareSendSetting::boxName(const SendCardInfo& card) const
{
    return boxDisplayName(card, m_deviceWord);
}

void HardwareSendSetting::addSendCardRow(const SendCardInfo* card)
{
    if (!card)
        return;
    const int mode = workingMode();
    const bool box = boxMode();
    const QString number = box ? boxName(*card) : QString::number(card->card_addr);
    const QString address = box ? MediaCrate::boxAddressText(*card) : QString::number(card->comPort);
    const QString x = QString::number(card->screen_xpos);
    const QString y = QString::number(card->screen_ypos);
    const QString width = QString::number(card->pc_screen_width);
    const QString height = QString::number(card->pc_screen_height);
    const QString freq = QString::number(card->pc_work_freq);
    const QString version = versionText(*card);
    // The order must match applyHeaders: W1 rows end in width and height, the others in frequency
    // and version.
    const QStringList cells = mode == WorkingPlayerBoxW1 ? QStringList{number, address, x, y, width, height}
                                                         : QStringList{number, address, width, height, freq, version};
    QTableWidget* table = ui.sendCardtableWidget;
    // Without the block, resizing the table could emit itemSelectionChanged, and
    // slotTableSendSelect would switch the current box and reload its receiving cards in the
    // middle of a fill. The former state is put back afterwards, so a caller's own block stays in
    // force.
    const bool wasBlocked = table->blockSignals(true);
    ++m_sendRowCount;
    m_lastSendRow = m_sendRowCount - 1;
    table->setRowCount(m_sendRowCount);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(m_lastSendRow, column, FormParts::centredItem(cells[column]));
    table->blockSignals(wasBlocked);
    if (mode == WorkingPlayerBoxW1) {
        const QString firmware = boxes() ? fpgaVersionText(boxes()->getFpgaVersion()) : QString();
        // All nine texts go in with a single arg call, so a percent sign and digit inside one
        // value are not taken for the place of another.
        m_progress->appendLine(QStringLiteral("Num:%1 Com:%2 X:%3 Y:%4 Width:%5 Height:%6 freq:%7 Version:%8 "
                                              "Firmware Version:%9")
                                   .arg(number, address, x, y, width, height, freq, version, firmware));
    } else {
        m_progress->appendLine(QStringLiteral("Num:%1 Com:%2 Width:%3 Height:%4 freq:%5 Version:%6")
                                   .arg(number, address, width, height, freq, version));
    }
}

// Rebuilds rows and dialog text together from the whole list. A null or empty list changes
// nothing, so what is already shown stays.
void HardwareSendSetting::rebuildSendCardTable(const QList<SendCardInfo*>* list)
{
    if (!list || list->isEmpty())
        return;
    // More records than rows: something new was found, so the search runs its full time again.
    if (list->size() > m_sendRowCount) {
        // Outside W1 mode, 2 rows and 3 records restart the count; the same 3 reported again leave
        // it running.
        m_progress->resetCount();
    }
    m_sendRowCount = 0;
    // addSendCardRow writes a line for each row it adds, so without this the earlier lines would
    // show up again at every report.
    m_progress->clearText();
    const bool w1 = workingMode() == WorkingPlayerBoxW1;
    for (const SendCardInfo* card : *list) {
        if (!w1) {
            addSendCardRow(card);
            continue;
        }
        // A W1 record needs this model text and, below, a receiving card whose identifier equals
        // the box's own; without such a card it gets no row.
        if (!card->playerBox.model.contains(QLatin1String("KV-W1")) || !boxes() || !boxes()->getUniboxList())
            continue;
        for (const UnitBoxPara* recvCard : *boxes()->getUniboxList()) {
            if (MediaCrate::w1Identifier(*recvCard) == card->playerBox.Pmac_addr)
                addSendCardRow(card);
        }
    }
}

// Returns a copy of the pointer list; the records themselves stay with the manager they came from.
// In other modes, or when that manager is null, the result is empty.
QList<UnitBoxCountInfo*> HardwareSendSetting::countRecords() const
{
    const QList<UnitBoxCountInfo*>* counts = nullptr;
    if (workingMode() == WorkingSendingCard && m_hub->getTransmitterDeck())
        counts = m_hub->getTransmitterDeck()->getunitCountList();
    else if (boxMode() && boxes())
        counts = boxes()->getunitCountList();
    return counts ? *counts : QList<UnitBoxCountInfo*>();
}

// Fills the receiving-card table by one of two routes: under the older scheme the rows are worked
// out from the single receiving cards, otherwise from the count records kept for each port. A
// non-null sending-card list also proves that manager() is not null further down.
void HardwareSendSetting::refreshRecvCardTable()
{
    m_sendCardList = manager() ? manager()->getSendCardList() : nullptr;
    if (!m_sendCardList)
        return;
    QTableWidget* table = ui.recvCardtableWidget;
    table->clearSpans();
    table->setRowCount(0);
    QList<CountRow> rows;
    if (!olderScheme())
        rows = rowsFromCounts(countRecords());
    else if (manager()->getUniboxList())
        rows = rowsFromUnitBoxes(*m_sendCardList, *manager()->getUniboxList());
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const CountRow& r = rows[row];
        const int cells[kRecvColumns] = {r.sendCard, r.port, r.count, r.total};
        for (int column = 0; column < kRecvColumns; ++column)
            table->setItem(row, column, FormParts::centredItem(QString::number(cells[column])));
    }
    // A merged cell shows its top item, so the last row's total moves up there: with 3 rows, row 0
    // shows row 2's total across all three. A single row already shows its own total and needs no
    // span.
    if (rows.size() > 1) {
        table->item(0, kSumColumn)->setText(QString::number(rows.last().total));
        table->setSpan(0, kSumColumn, rows.size(), 1);
    }
}

// Refreshes both sides of the comparison in olderScheme. The list must not be null, which the
// caller has checked. The former threshold goes into the calculation of the new one, so the result
// may depend on earlier searches.
void HardwareSendSetting::updateThreshold()
{
    m_minVersion = lowestVersion(*m_sendCardList);
    m_boxVersion = versionThreshold(*m_sendCardList, m_boxVersion);
}

void HardwareSendSetting::showRecvCardSummary(const QList<UnitBoxPara*>* list)
{
    if (m_progress->exists() && !m_boxSearch)
        m_progress->clearText();
    // During a box search the dialog lists the boxes found, so receiving-card results leave its
    // text alone.
    if (!m_sendCardList || m_sendCardList->isEmpty() || m_boxSearch)
        return;
    // Has to come before the loop, where olderScheme decides how each card is counted.
    updateThreshold();
    const QList<UnitBoxPara*> unitBoxes = list ? *list : QList<UnitBoxPara*>();
    const QList<UnitBoxCountInfo*> counts = countRecords();
    int total = 0;
    for (int i = 0; i < m_sendCardList->size(); ++i) {
        const SendCardInfo* card = m_sendCardList->at(i);
        if (olderScheme()) {
            // The list passed holds just this card, so its lines and counts come out separately;
            // "Send" is then the position in the list, not the card's address as in the newer
            // scheme.
            for (const CountRow& row : rowsFromUnitBoxes({m_sendCardList->at(i)}, unitBoxes)) {
                m_progress->appendLine(QStringLiteral("Send:%1 Port:%2 Count:%3").arg(i).arg(row.port).arg(row.count));
                total += row.count;
            }
            continue;
        }
        int sum = 0;
        for (const UnitBoxCountInfo* record : counts) {
            if (record->sendCardAddr != card->card_addr)
                continue;
            // Ports are stored from 0 and shown from 1: a record of card 2 with port 0 and count 4
            // reads "Send:2 Port:1 Count:4".
            m_progress->appendLine(QStringLiteral("Send:%1 Port:%2 Count:%3")
                                       .arg(record->sendCardAddr)
                                       .arg(record->port + 1)
                                       .arg(record->count));
            sum += record->count;
        }
        // A card without receiving cards gets no subtotal line, yet it still counts in the
        // SendCount of the last line.
        if (sum > 0)
            m_progress->appendLine(QStringLiteral("BoxCount:%1").arg(sum));
        total += sum;
    }
    m_progress->appendLine(QStringLiteral("SendCount:%1 BoxCount:%2").arg(m_sendCardList->size()).arg(total));
}

// The member pointer gives the dialog's button the action that suits the search, while closing
// leads to the same method for both. m_boxSearch must be set before the call, since it decides the
// seconds passed.
void HardwareSendSetting::ensureProgress(void (HardwareSendSetting::*stop)())
{
    m_progress->ensure(this, m_boxSearch ? searchSeconds() : kSearchSeconds, [this] { cardUpdateDialogClose(); },
                       [this, stop] { (this->*stop)(); });
}

// Starts a search, or starts it over when the button is pressed after the end. The tables are
// emptied and the dialog is shown before the queued signal lets the manager begin, so results
// arrive in a cleared page.
void HardwareSendSetting::slotFindSendCard()
{
    if (workingMode() == WorkingPlayerBoxW1 && m_hub->getSocketLink())
        m_hub->getSocketLink()->setNeedFindRecvCardFlagW1(true);
    emit reatchHardWareWindow();
    m_boxSearch = true;
    ensureProgress(&HardwareSendSetting::slotStopFindSendCard);
    m_progress->restart();
    emptyTables();
    m_progress->setButtonText(tr("Stop"));
    m_progress->dialog()->show();
    m_progress->dialog()->raise();
    emit signalFindSendCard();
    // Takes the first step at once; from there slotUpdateProgress arms itself again until the time
    // is up.
    slotUpdateProgress();
}

void HardwareSendSetting::slotFindSendCardSlot()
{
    if (manager())
        manager()->findSendCard(kFindSendCardAll);
}

void HardwareSendSetting::slotUpdateProgress()
{
    // Ends the chain of steps: one that was armed before the dialog went away finds none and does
    // not arm another.
    if (!m_progress->exists())
        return;
    if (!m_progress->count(searchSeconds())) {
        m_progress->armNext(this, [this] { slotUpdateProgress(); });
        return;
    }
    // After a box search the button offers a new one; after a receiving-card search it takes over
    // the result.
    m_progress->setButtonText(m_boxSearch ? tr("Find") : tr("Apply"));
    // Marks the search as over, so the next press in slotStopFindSendCard starts a new one instead
    // of stopping.
    m_progress->setDone(true);
    // A search that found nothing says so, rather than leave an empty list.
    if (m_boxSearch && boxMode() && ui.sendCardtableWidget->rowCount() == 0)
        m_progress->appendLine(tr("No player box answered!"));
    resetW1Flow();
}

// One button with two meanings, told apart by the done flag as it was before the flip. While
// running, a press sets it, shows "Find" and stops the manager; the next press finds it set,
// clears it and searches again.
void HardwareSendSetting::slotStopFindSendCard()
{
    const bool wasDone = m_progress->done();
    m_progress->setDone(!wasDone);
    if (wasDone) {
        slotFindSendCard();
    } else {
        m_progress->setButtonText(tr("Find"));
        if (manager())
            manager()->stopFindSendCard();
    }
    if (workingMode() == WorkingPlayerBoxW1)
        resetW1Flow();
}

// The table reports -1 when it has no current cell, and that becomes 0. An empty table gives 0 as
// well, so callers check the row count first.
int HardwareSendSetting::currentOrFirstRow() const
{
    const int row = ui.sendCardtableWidget->currentRow();
    return row < 0 || row >= ui.sendCardtableWidget->rowCount() ? 0 : row;
}

void HardwareSendSetting::slotFindRecvCard()
{
    // Set even when the table is empty and no search follows; it stays set until
    // clearRecvCardsSearched.
    m_recvCardsSearched = true;
    if (ui.sendCardtableWidget->rowCount() == 0)
        return;
    const int row = currentOrFirstRow();
    // With no box chosen yet, the current or first row's box becomes the current one before the
    // search starts. A non-empty identifier also means that boxes() is not null.
    if (boxMode() && m_currentBoxId.isEmpty() && !boxIdAt(row).isEmpty()) {
        m_currentBoxId = boxIdAt(row);
        boxes()->setCurrectPlayerBoxId(m_currentBoxId);
        if (m_hub->getSocketLink())
            m_hub->getSocketLink()->setCurrectIpAddr(ui.sendCardtableWidget->item(row, 1)->text());
    }
    emit reatchHardWareWindow();
    // Must precede ensureProgress and the first progress step, which both read it, and tells
    // slotFlushRecvCard to let this search run on.
    m_boxSearch = false;
    ensureProgress(&HardwareSendSetting::slotStopFindRecvCard);
    m_progress->restart();
    m_progress->dialog()->show();
    m_progress->setButtonText(tr("Apply"));
    slotUpdateProgress();
    if (manager())
        manager()->startFindRecvCard();
    ui.recvCardtableWidget->setRowCount(0);
}

// The "Apply" press: ends the search with code 2 for the older scheme or 6 for the newer, then
// shows what was found. Closing the dialog sends 0 or 7 instead.
void HardwareSendSetting::slotStopFindRecvCard()
{
    m_progress->destroy();
    if (manager())
        manager()->stopFindRecvCard(stopFindCode());
    refreshRecvCardTable();
}

void HardwareSendSetting::cardUpdateDialogClose()
{
    // The dialog goes first in either case; m_boxSearch then still tells which search has to be
    // stopped.
    m_progress->destroy();
    if (workingMode() == WorkingPlayerBoxW1) {
        resetW1Flow();
        if (m_hub->getSocketLink())
            m_hub->getSocketLink()->setNeedFindRecvCardFlagW1(false);
    }
    if (m_boxSearch) {
        if (manager())
            manager()->stopFindSendCard();
        // Makes the box current without starting the connection check or loading its receiving
        // cards, which slotTableSendSelect does.
        selectCurrentBox();
    } else {
        if (manager())
            manager()->stopFindRecvCard(olderScheme() ? kCloseOlderScheme : kCloseNewerScheme);
        refreshRecvCardTable();
    }
}

bool HardwareSendSetting::takeBoxOfRow(int row)
{
    // A row beyond the player-box list selects nothing.
    const QString id = boxIdAt(row);
    // Both the identifier and the address cell in column 1 are needed; if either is absent, the
    // former box stays current in full.
    if (id.isEmpty() || !ui.sendCardtableWidget->item(row, 1))
        return false;
    m_currentBoxId = id;
    // Box manager, remembered address and link are changed together, so that they speak of the
    // same box.
    boxes()->setCurrectPlayerBoxId(id);
    m_currentBoxIp = ui.sendCardtableWidget->item(row, 1)->text();
    if (m_hub->getSocketLink())
        m_hub->getSocketLink()->setCurrectIpAddr(m_currentBoxIp);
    return true;
}

void HardwareSendSetting::selectCurrentBox()
{
    if (ui.sendCardtableWidget->rowCount() == 0 || !boxMode())
        return;
    takeBoxOfRow(currentOrFirstRow());
}

// The last condition does work of its own: takeBoxOfRow switches the current box, and the check
// and the loading follow only if it succeeded.
void HardwareSendSetting::slotTableSendSelect()
{
    if (ui.sendCardtableWidget->rowCount() == 0 || !boxMode() || !takeBoxOfRow(currentOrFirstRow()))
        return;
    startConnectCheck();
    loadSelectedBoxUnitBoxes();
}

void HardwareSendSetting::startConnectCheck()
{
    // The timer is created at the first choice of a box and reused later; restarting it gives a
    // newly chosen box a full 500 ms before the first check.
    if (!m_connectTimer) {
        m_connectTimer = new QTimer(this);
        connect(m_connectTimer, &QTimer::timeout, this, &HardwareSendSetting::checkConnect);
    }
    m_connectTimer->stop();
    m_connectTimer->start(kConnectCheckMs);
}

// Expects a box just taken by takeBoxOfRow, which ensures that boxes() is not null. The load comes
// before the refresh, so that the table is drawn from the new box's data.
void HardwareSendSetting::loadSelectedBoxUnitBoxes()
{
    ui.recvCardtableWidget->clearSpans();
    ui.recvCardtableWidget->setRowCount(0);
    if (workingMode() == WorkingPlayerBoxW1)
        boxes()->loadCurrectPlayerUnitBoxW1(m_hub->getPlayerBoxUnitBoxDir());
    else
        boxes()->loadCurrectPlayerUnitBox(m_hub->getPlayerBoxUnitBoxDir());
    refreshRecvCardTable();
}

// The timer also runs in plain player-box mode and while the check is switched off; these
// conditions make such ticks do nothing. Otherwise a link that is not connected is given the box's
// address again.
void HardwareSendSetting::checkConnect()
{
    SocketLink* link = m_hub->getSocketLink();
    if (workingMode() == WorkingPlayerBoxW1 && m_connectCheckOn && link &&
        link->getTcpCnectStatus() != QAbstractSocket::ConnectedState)
        link->setCurrectIpAddr(m_currentBoxIp);
}

void HardwareSendSetting::selectSendCardByItemW1(int index)
{
    QTableWidget* table = ui.sendCardtableWidget;
    if (workingMode() != WorkingPlayerBoxW1 || table->rowCount() == 0)
        return;
    // An index outside the table falls back to the first row: with 3 rows, both -1 and 3 become 0.
    if (index < 0 || index >= table->rowCount())
        index = 0;
    if (!takeBoxOfRow(index))
        return;
    startConnectCheck();
    const QList<UnitBoxPara*>* cards = manager() ? manager()->getUniboxList() : nullptr;
    if (!cards)
        return;
    for (const UnitBoxPara* card : *cards) {
        if (MediaCrate::w1Identifier(*card) != m_currentBoxId)
            continue;
        // The row is written anew from its own texts, with only the size replaced; an absent cell
        // becomes an empty one.
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << (table->item(index, column) ? table->item(index, column)->text() : QString());
        // Columns 4 and 5 are the width and height in the W1 layout, so the table must have at
        // least six columns.
        texts[4] = QString::number(card->boxWidth);
        texts[5] = QString::number(card->boxHeight);
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(index, column, FormParts::centredItem(texts[column]));
        // The first receiving card with the box's identifier decides the size.
        break;
    }
}

void HardwareSendSetting::slotDisplayAllList()
{
    emit reatchHardWareWindow();
    delete m_allListWindow;
    m_allListWindow = new DisplayAllList(this, m_minVersion, m_boxVersion);
    m_allListWindow->setWindowFlags(m_allListWindow->windowFlags() & ~Qt::WindowContextHelpButtonHint
                                    & ~Qt::WindowCloseButtonHint);
    // exec returns once the window is closed, so it can be deleted right after; the null pointer
    // keeps the delete at the next call harmless.
    m_allListWindow->exec();
    delete m_allListWindow;
    m_allListWindow = nullptr;
}

// The number sent with the signal is not used: the whole list is read again.
void HardwareSendSetting::slotFlushSendCard(int)
{
    if (manager())
        rebuildSendCardTable(manager()->getSendCardList());
}

void HardwareSendSetting::slotFlushRecvCard(int)
{
    if (!manager())
        return;
    // A receiving-card report during a box search ends the receiving-card search; the summary
    // below then returns without writing text.
    if (m_boxSearch)
        manager()->stopFindRecvCard(stopFindCode());
    showRecvCardSummary(manager()->getUniboxList());
}

void HardwareSendSetting::changStatus(QAbstractSocket::SocketState state)
{
    // Works only as a slot of a QTcpSocket: called directly there is no sender, and nothing is
    // sent.
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket || state != QAbstractSocket::ConnectedState)
        return;
    // Command 0x81 with the code 5 to every sending card of the box.
    constexpr uint8_t kCommand = 0x81;
    constexpr uint8_t kCode = 5;
    constexpr uint8_t kEverySendCard = 0x0F;
    CmdPackage frame;
    frame.build(kCommand, &kCode, 1, kEverySendCard, 0);
    // The socket buffers the bytes, so the frame may go out of scope right after.
    socket->write(reinterpret_cast<const char*>(frame.data()), frame.length());
}

void HardwareSendSetting::readssss()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    // Reading the reply below also empties the socket's buffer, so the bytes are not there for a
    // later reader.
    if (!socket)
        return;
    // Box replies carry passwords: only their size goes to the log.
    qDebug() << "HardwareSendSetting: box reply of" << socket->readAll().size() << "bytes";
}

void HardwareSendSetting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Comes first because it resets texts to the form's own; the find button and the mode's
        // headings are then put back over them.
        ui.retranslateUi(this);
        // The form names the sending cards' search; the mode's own text stays.
        if (m_findText)
            setFindButtonText(m_findContext, m_findText);
        applyHeaders();
    }
    QWidget::changeEvent(event);
}

#include "moc_HardwareSendSetting.cpp"
