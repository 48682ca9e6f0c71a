#include "BrighManage.h"

#include "BlankingCount.h"
#include "CentralHub.h"
#include "FirmwareUpdateRefusal.h"
#include "FormParts.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "SendCardInfo.h"
#include "SingleShotTimer.h"
#include "SliderSettledValue.h"
#include "SocketLink.h"
#include "TransmitterDeck.h"
#include "WiteProgress.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

enum Column { ColumnCheck, ColumnName, ColumnScreen, ColumnAddress, ColumnBrightness, ColumnState };

constexpr int kSearchLoadDelayMs = 300;
constexpr int kRefreshLoadDelayMs = 2000;
constexpr int kListHeight = 330;
constexpr int kPowerOnlyHeight = 160;

SingleShotTimer& qtTimer()
{
    static QtSingleShotTimer timer;
    return timer;
}

// What a box's discovery answer says of its screen.
int boxBrightness(const PlayerBoxInfo& box)
{
    return box.netFlag3;
}

bool boxScreenOn(const PlayerBoxInfo& box)
{
    return box.netFlag2 != 0;
}

// The brightness cell's text: value * 100 / 255 and "%".
QString brightnessText(int value)
{
    return QStringLiteral("%1%").arg(value * 100 / 255);
}

// The address the box answered from: its second one when it answered from that.
QString boxAddress(const PlayerBoxInfo& box)
{
    const uint8_t* ip = box.ipType == 1 ? box.ipAddr2 : box.Pip_addr;
    return QStringLiteral("%1.%2.%3.%4").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]);
}

// The addresses of the boxes of a list; none for no list.
QStringList boxAddresses(const QList<SendCardInfo*>* boxes)
{
    QStringList addresses;
    if (boxes)
        for (const SendCardInfo* box : *boxes)
            addresses << boxAddress(box->playerBox);
    return addresses;
}

} // namespace

BrighManage::BrighManage(QWidget* parent)
    : BrighManage(qtTimer(), CentralHub::instance()->dialogs(), parent)
{
}

BrighManage::BrighManage(SingleShotTimer& timer, dialogs::IDialogs& messages, QWidget* parent)
    : QDialog(parent)
    , m_timer(timer)
    , m_messages(messages)
{
    m_form.setupUi(this);
    setStyleSheet(FormParts::styleSheetFrom(QStringLiteral(":theme/Theme1/Theme-Dialog.qss")));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    m_server = CentralHub::instance();
    m_workingMode = m_server->getWorkingMode();

    setUpTable();
    m_form.widget->setVisible(playerBoxMode());
    setFixedHeight(playerBoxMode() ? kListHeight : kPowerOnlyHeight);
    showBrightness(m_server->getLedScreenBase()->getBrightness());

    connect(m_form.btnOpen, &QPushButton::clicked, this, &BrighManage::btnOpenClicked);
    connect(m_form.btnShutDown, &QPushButton::clicked, this, &BrighManage::btnShutDownClicked);
    // The bar sends what it shows once it has settled: a click beside the handle and
    // a key step as well as a drag, each once.
    connect(new SliderSettledValue(m_form.scrBrigh), &SliderSettledValue::settled, this,
            QOverload<int>::of(&BrighManage::ScrollRelease));
    connect(m_form.btnClose, &QPushButton::clicked, this, &BrighManage::btnCloseClicked);
    // A brightness some sending card did not take: the bar shows what the cards hold.
    connect(m_server->getTransmitterDeck(), &TransmitterDeck::brightnessNotTaken, this, &BrighManage::showBrightness);
    connect(m_form.btnSelectAll, &QPushButton::clicked, this, &BrighManage::btnSelectAllClicked);
    connect(m_form.btnInvert, &QPushButton::clicked, this, &BrighManage::btnInvertClicked);
    connect(m_form.btnClear, &QPushButton::clicked, this, &BrighManage::btnClearClicked);
    connect(m_form.btnRefresh, &QPushButton::clicked, this, &BrighManage::slotBtnLoadClicked);
    connect(m_form.tableWidget, &QTableWidget::itemSelectionChanged, this,
            &BrighManage::slotTableWidgetSelectChange);
    if (SocketLink* link = m_server->getSocketLink()) {
        connect(link, &SocketLink::signalBoxesSilent, this, &BrighManage::boxesSilent);
        // The batches ended with every box answering: what the rows show is what they have.
        connect(link, &SocketLink::signalProcessFinished, this, [this] { m_unconfirmed.clear(); });
    }

    if (playerBoxMode())
        startSearch(kSearchLoadDelayMs);
}

BrighManage::~BrighManage() = default;

void BrighManage::setUpTable()
{
    QTableWidget* table = m_form.tableWidget;
    table->setHorizontalHeaderLabels({QString(), tr("Name"), tr("Screen"), tr("IP"), tr("Brightness"), tr("State")});
    const int widths[] = {20, 70, 50, 80, 60, 60};
    for (int column = 0; column < 6; ++column)
        table->setColumnWidth(column, qMax(widths[column], table->horizontalHeader()->sectionSizeHint(column)));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

bool BrighManage::playerBoxMode() const
{
    return m_workingMode == WorkingPlayerBox || m_workingMode == WorkingPlayerBoxW1;
}

void BrighManage::startSearch(int loadDelayMs)
{
    m_form.tableWidget->setRowCount(0);
    LedScreenBase* manager = m_server->getLedScreenBase();
    m_knownBeforeSearch = boxAddresses(manager->getSendCardList());
    manager->findSendCard(1);
    // Only the latest search lists its boxes: an earlier one's load would end the wait
    // while this search runs, and this one's would then list the boxes again, undoing
    // the ticks made and the bar moved meanwhile, under a walk that may have started.
    const int search = ++m_search;
    m_timer.start(loadDelayMs, this, [this, search] {
        if (search == m_search)
            slotLoadSendCard();
    });
}

void BrighManage::slotBtnLoadClicked()
{
    WiteProgress::instance()->show();
    startSearch(kRefreshLoadDelayMs);
}

void BrighManage::slotLoadPlayer()
{
    startSearch(kSearchLoadDelayMs);
}

void BrighManage::slotLoadSendCard()
{
    LedScreenBase* manager = m_server->getLedScreenBase();
    manager->stopFindSendCard();
    m_sendCardList = manager->getSendCardList();
    // A box that was there and did not answer the search gets nothing from here on:
    // it is named, so that its missing the command is not silent.
    QStringList dropped = m_knownBeforeSearch;
    for (const QString& found : boxAddresses(m_sendCardList))
        dropped.removeAll(found);
    m_knownBeforeSearch.clear();
    if (playerBoxMode() && !dropped.isEmpty())
        qWarning() << "BrighManage: no answer to the search from the player box" << dropped
                   << "; the command does not reach it";
    const int count = m_sendCardList ? m_sendCardList->size() : 0;
    if (count > 0) {
        m_playerBoxList.clear();
        m_unconfirmed.clear();
        m_form.tableWidget->setRowCount(count);
        for (int row = 0; row < count; ++row) {
            m_playerBoxList.append(m_sendCardList->at(row)->playerBox);
            fillRow(row, m_playerBoxList.last());
        }
        showBrightness(boxBrightness(m_playerBoxList.first()));
        m_form.tableWidget->selectRow(0);
        if (SocketLink* link = m_server->getSocketLink())
            link->setCurrectIpAddr(rowAddress(0));
    }
    WiteProgress::instance()->hide();

    m_listLoaded = true;
    if (m_waitingAction)
        std::exchange(m_waitingAction, nullptr)();
}

void BrighManage::fillRow(int row, const PlayerBoxInfo& box)
{
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    check->setCheckState(Qt::Checked);
    m_form.tableWidget->setItem(row, ColumnCheck, check);
    setCell(row, ColumnName, box.PplayerName);
    setCell(row, ColumnScreen, box.PscreenName);
    setCell(row, ColumnAddress, boxAddress(box));
    setCell(row, ColumnBrightness, brightnessText(boxBrightness(box)));
    setCell(row, ColumnState, boxScreenOn(box) ? tr("On") : tr("Off"));
}

void BrighManage::setCell(int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    m_form.tableWidget->setItem(row, column, item);
}

QString BrighManage::rowAddress(int row) const
{
    const QTableWidgetItem* item = m_form.tableWidget->item(row, ColumnAddress);
    return item ? item->text() : QString();
}

bool BrighManage::rowChecked(int row) const
{
    const QTableWidgetItem* item = m_form.tableWidget->item(row, ColumnCheck);
    return item && item->checkState() == Qt::Checked;
}

// The first checked row from row on; -1 when there is none.
int BrighManage::checkedRowFrom(int row) const
{
    for (; row < m_form.tableWidget->rowCount(); ++row) {
        if (rowChecked(row))
            return row;
    }
    return -1;
}

void BrighManage::slotTableWidgetSelectChange()
{
    const int row = m_form.tableWidget->currentRow();
    if (row >= 0 && row < m_playerBoxList.size())
        showBrightness(boxBrightness(m_playerBoxList.at(row)));
}

// What a box reported is shown, not sent.
void BrighManage::showBrightness(int value)
{
    const QSignalBlocker quiet(m_form.scrBrigh);
    m_form.scrBrigh->setValue(value);
}

void BrighManage::forEachCheck(const std::function<Qt::CheckState(Qt::CheckState)>& change)
{
    for (int row = 0; row < m_form.tableWidget->rowCount(); ++row) {
        if (QTableWidgetItem* item = m_form.tableWidget->item(row, ColumnCheck))
            item->setCheckState(change(item->checkState()));
    }
}

void BrighManage::btnSelectAllClicked()
{
    forEachCheck([](Qt::CheckState) { return Qt::Checked; });
}

void BrighManage::btnInvertClicked()
{
    forEachCheck([](Qt::CheckState state) { return state == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
}

void BrighManage::btnClearClicked()
{
    forEachCheck([](Qt::CheckState) { return Qt::Unchecked; });
}

void BrighManage::btnCloseClicked()
{
    close();
}

void BrighManage::retire()
{
    hide();
    m_deletion.retire();
}

void BrighManage::btnOpenClicked()
{
    enter(Action::Open);
}

void BrighManage::btnShutDownClicked()
{
    enter(Action::ShutDown);
}

// The cards and boxes take no brightness below their lowest: the bar and the rows
// show what they are sent.
void BrighManage::ScrollRelease(int brightness)
{
    const int sent = std::clamp(brightness, BlankingCount::kMinBrightness, BlankingCount::kMaxBrightness);
    if (sent != brightness)
        showBrightness(sent);
    enter(Action::Brightness, sent);
}

void BrighManage::ScrollRelease()
{
    enter(Action::Brightness, kReadScrollBar);
}

void BrighManage::enterPlayerOpenIP()
{
    sendStep(Action::Open);
}

void BrighManage::enterPlayerShutDownIP()
{
    sendStep(Action::ShutDown);
}

void BrighManage::enterPlayerBirChangeIP()
{
    sendStep(Action::Brightness);
}

void BrighManage::enterPlayerOpen()
{
    advanceStep(Action::Open);
}

void BrighManage::enterPlayerShutDown()
{
    advanceStep(Action::ShutDown);
}

void BrighManage::enterPlayerBirChange()
{
    advanceStep(Action::Brightness);
}

// Each box the walk serves gets the action once: what is sent goes to the row's box
// alone, wherever the link was moved since the walk pointed it there.
void BrighManage::deviceCall(Action action)
{
    if (playerBoxMode())
        m_server->getMediaCrateManager()->toBoxOnly(rowAddress(m_currentRow),
                                                    [this, action] { managerCall(action); });
    else
        managerCall(action);
}

void BrighManage::managerCall(Action action)
{
    LedScreenBase* manager = m_server->getLedScreenBase();
    switch (action) {
    case Action::Open:
        manager->PowerOnScreen();
        break;
    case Action::ShutDown:
        manager->PowerOffScreen();
        break;
    case Action::Brightness:
        manager->setBrightness(brightnessValue());
        break;
    }
}

int BrighManage::brightnessValue() const
{
    return m_brightness != kReadScrollBar ? m_brightness : m_form.scrBrigh->value();
}

// Shown as the box's until it turns out not to have taken it.
void BrighManage::writeRowResult(Action action, int row)
{
    const int column = action == Action::Brightness ? ColumnBrightness : ColumnState;
    const QTableWidgetItem* shown = m_form.tableWidget->item(row, column);
    m_unconfirmed.insert(rowAddress(row), {row, column, shown ? shown->text() : QString()});
    setCell(row, column, rowResultText(action));
}

QString BrighManage::rowResultText(Action action) const
{
    switch (action) {
    case Action::Open:
        return tr("On");
    case Action::ShutDown:
        return tr("Off");
    case Action::Brightness:
        return brightnessText(brightnessValue());
    }
    return QString();
}

// The batches ended, and a box that did not answer got nothing: its row shows
// again what it showed before. The other boxes have what their rows show.
void BrighManage::boxesSilent(const QStringList& hosts)
{
    for (const QString& host : hosts) {
        // The latest first, so that a cell written twice ends at what it showed first.
        for (const Unconfirmed& unconfirmed : m_unconfirmed.values(host)) {
            if (unconfirmed.row < m_form.tableWidget->rowCount() && rowAddress(unconfirmed.row) == host)
                setCell(unconfirmed.row, unconfirmed.column, unconfirmed.before);
        }
    }
    m_unconfirmed.clear();
}

bool BrighManage::refusedWhileFirmwareUpdates()
{
    if (m_unattended) {
        const bool runs = m_server->firmwareUpdateRuns();
        if (runs)
            qWarning() << "BrighManage: the player's command is not sent while a card firmware update runs";
        return runs;
    }
    const dialogs::NestedLoopDeletion::Loop box(m_deletion);
    return FirmwareUpdateRefusal::refused(m_server->firmwareUpdateRuns(), sender(), m_messages, this, tr("Zerur"));
}

// The brightness is the action's own from here: a later entry, ignored or kept
// waiting, does not change what a running or waiting action sends.
void BrighManage::enter(Action action, int brightness)
{
    const auto mark = playersMark();
    if (powerNotSwitchedHere(action)) {
        tellPowerNotSwitched();
        return;
    }
    if (refusedWhileFirmwareUpdates())
        return;
    if (!playerBoxMode()) {
        m_brightness = brightness;
        deviceCall(action);
        return;
    }
    if (m_actionRunning)
        return;
    if (!m_listLoaded) {
        m_waitingAction = [this, action, brightness] { enter(action, brightness); };
        return;
    }
    const int row = checkedRowFrom(0);
    if (row < 0) {
        m_currentRow = 0;
        // Nothing is sent: a bar that asked shows again what the boxes have.
        if (auto* slider = qobject_cast<SliderSettledValue*>(sender()))
            slider->goBack();
        tellNoBox();
        return;
    }
    m_brightness = brightness;
    m_actionRunning = true;
    setActionsEnabled(false);
    m_currentRow = row;
    pointTransportAt(row);
    later(action, Step::Send);
}

// The boxes of working mode 2 take no power command: a walk would write "On" or
// "Off" into rows whose boxes got nothing.
bool BrighManage::powerNotSwitchedHere(Action action) const
{
    return m_workingMode == WorkingPlayerBox && action != Action::Brightness;
}

// Said once for the gesture, never once a box: nothing is sent and no row changes.
void BrighManage::tellPowerNotSwitched()
{
    if (m_unattended) {
        qWarning() << "BrighManage: the player's screen power command is not carried out: the player boxes'"
                   << "power is not switched in working mode 2";
        return;
    }
    const dialogs::NestedLoopDeletion::Loop box(m_deletion);
    m_messages.information(this, tr("Zerur"), tr("The player boxes' power is not switched in this working mode."));
}

void BrighManage::tellNoBox()
{
    const QString why = m_form.tableWidget->rowCount() > 0 ? tr("Please select PlayerBox!") : tr("The list is empty!");
    if (m_unattended) {
        qWarning().noquote() << "BrighManage: the player's command reaches no player box:" << why;
        return;
    }
    const dialogs::NestedLoopDeletion::Loop box(m_deletion);
    m_messages.information(this, tr("Zerur"), why);
}

void BrighManage::sendStep(Action action)
{
    if (m_currentRow >= m_form.tableWidget->rowCount())
        return endAction();
    // A frame still waits for its answer: try the same box again later.
    SocketLink* link = m_server->getSocketLink();
    if (link && link->getPlayerBoxSendState() == 1)
        return later(action, Step::Send);
    const int row = checkedRowFrom(m_currentRow);
    if (row < 0)
        return endAction();
    m_currentRow = row;
    writeRowResult(action, row);
    deviceCall(action);
    later(action, Step::Advance);
}

void BrighManage::advanceStep(Action action)
{
    if (m_currentRow >= m_form.tableWidget->rowCount())
        return endAction();
    const int row = checkedRowFrom(m_currentRow + 1);
    if (row < 0)
        return endAction();
    m_currentRow = row;
    pointTransportAt(row);
    later(action, Step::Send);
}

void BrighManage::pointTransportAt(int row)
{
    if (SocketLink* link = m_server->getSocketLink())
        link->setCurrectIpAddr(rowAddress(row));
}

// Each delayed step runs through the slot named after its action and step.
void BrighManage::later(Action action, Step step)
{
    using Slot = void (BrighManage::*)();
    static constexpr Slot kSlots[][2] = {
        {&BrighManage::enterPlayerOpenIP, &BrighManage::enterPlayerOpen},
        {&BrighManage::enterPlayerShutDownIP, &BrighManage::enterPlayerShutDown},
        {&BrighManage::enterPlayerBirChangeIP, &BrighManage::enterPlayerBirChange},
    };
    const Slot slot = kSlots[static_cast<int>(action)][static_cast<int>(step)];
    m_timer.start(m_stepDelay, this, [this, slot] {
        const auto mark = playersMark();
        (this->*slot)();
    });
}

std::optional<PlayerCommandScope> BrighManage::playersMark() const
{
    if (!m_unattended)
        return std::nullopt;
    return std::optional<PlayerCommandScope>(std::in_place, *m_server);
}

void BrighManage::endAction()
{
    m_currentRow = 0;
    m_actionRunning = false;
    setActionsEnabled(true);
}

void BrighManage::setActionsEnabled(bool enabled)
{
    m_form.btnOpen->setEnabled(enabled);
    m_form.btnShutDown->setEnabled(enabled);
    m_form.scrBrigh->setEnabled(enabled);
    // A new search, or a tick changed, would change the rows under the running walk.
    m_form.btnRefresh->setEnabled(enabled);
    m_form.tableWidget->setEnabled(enabled);
}

#include "moc_BrighManage.cpp"
