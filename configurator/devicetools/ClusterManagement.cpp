/*
 * Lists the player boxes of the ticked screens and uploads each screen's project folder to its
 * boxes over FTP, one box at a time. A search fills the manager's card list, from which
 * slotScreenCheckBoxChange rebuilds m_table and m_sendList in step. The state text of a row drives
 * the send: Wait, Sending, then Finish or Error. The Send button only proves passwords and emits a
 * signal; the upload starts when setupLoadPath gets a folder, after which m_sendTimer polls the
 * link until no row is left. The hub stays in player-box mode until restoreWorkingMode.
 */
#include "ClusterManagement.h"

#include "CentralHub.h"
#include "FormParts.h"
#include "IDialogs.h"
#include "MediaCrate.h"
#include "PassWordCheck.h"
#include "PassWordInputBox.h"
#include "PlayerBoxTexts.h"
#include "ProgressBytes.h"
#include "SocketLink.h"
#include "WiteProgress.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The order of the table's columns. The titles and widths in buildTable and the cell texts in
// addScreenRows are listed in the same order, so a new column has to go into all three and before
// SendColumnCount.
enum SendColumn { SendScreen, SendName, SendIp, SendLink, SendWidth, SendHeight, SendStateColumn, SendVersion,
                  SendColumnCount };

// How long boxes may answer before the list is read: the longer time after the Refresh button, the
// shorter one when the window opens and after a relevance edit.
constexpr int kSearchMs = 2000;
constexpr int kFirstSearchMs = 300;
// One second exactly, because pollSending shows the bytes sent since the last tick as a speed per
// second.
constexpr int kSendTickMs = 1000;
constexpr qint64 kLargeTransferMiB = 10;
// What a box is told of the transfer to it.
enum BoxTransferState { TransferOverUnfinished = 0, TransferArrived = 1, LargeTransferRunning = 2 };
const QString kRemoteProjectFolder = QStringLiteral("/root/project");
const QString kScreenData = QStringLiteral("KVLEDData_1");

constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

ClusterManagement::ClusterManagement(QWidget* parent)
    : QDialog(parent, kDialogFlags)
    , m_hub(CentralHub::instance())
    , m_savedWorkingMode(m_hub->getWorkingMode())
    , m_login(PlayerBoxFtpLogin::fromSettings())
{
    buildForm();
    // The initialiser list has already read the previous mode into m_savedWorkingMode; read after
    // this switch, it would be the window's own mode.
    m_hub->setWorkingMode(WorkingPlayerBox, CommRawEthernet);
    // Read before any check box exists: setScreenList ticks the boxes from this mask, and each
    // tick then writes a new one.
    m_screenMask = m_hub->getMediaCrateManager()->getPlayerBoxScreens();
    fitToDesktop();
    slotBtnRefreshed();
}

ClusterManagement::~ClusterManagement()
{
    // The check boxes are also children of m_groupScreens. Deleted here, while the group still
    // lives, they leave it and are not deleted a second time with it.
    qDeleteAll(m_screenBoxes);
}

void ClusterManagement::buildForm()
{
    setObjectName(QStringLiteral("ClusterManagement"));
    setWindowTitle(tr("Cluster Management"));
    resize(kWidth, kHeight);
    auto* grid = new QGridLayout(this);

    // A place is row, column and the number of columns covered: {0, 1, 2} takes columns 1 and 2 of
    // the top row. The whole grid has three rows and eight columns.
    m_btnSelect =
        addButton(grid, "btnSelect", tr("Select All"), {0, 0, 1}, &ClusterManagement::slotBtnSelectAllClicked);
    m_btnInvert =
        addButton(grid, "btnInvert", tr(" Select Invert"), {0, 1, 2}, &ClusterManagement::slotBtnInvertClicked);
    m_btnInvert->setMinimumSize(110, 25);
    m_btnClear = addButton(grid, "btnClear", tr("Clear"), {0, 3, 2}, &ClusterManagement::slotBtnCLearClicked);
    m_btnClear->setMaximumWidth(80);
    grid->addItem(new QSpacerItem(386, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    m_btnRelevancv = addButton(grid, "btnRelevancv", tr("Facility\n Relevancy "), {0, 6, 1},
                               &ClusterManagement::slotBtnRelevancvClicked);
    m_btnRefresh = addButton(grid, "btnRefresh", tr("Facility\n Refresh "), {0, 7, 1},
                             &ClusterManagement::slotBtnRefreshClicked);

    m_groupScreens = FormParts::named<QGroupBox>(this, QStringLiteral("groupBox"));
    m_groupScreens->setTitle(tr("Screen"));
    m_screenLayout = new QVBoxLayout(m_groupScreens);
    m_screenLayout->setObjectName(QStringLiteral("verticalLayout"));
    grid->addWidget(m_groupScreens, 1, 0, 1, 2);
    grid->addWidget(buildTable(), 1, 2, 1, 6);

    m_btnExport =
        addButton(grid, "btnExport", tr("Export to USB"), {2, 0, 2}, &ClusterManagement::slotBtnExportClicked);
    m_btnExport->setMinimumSize(130, 25);
    m_btnSend = addButton(grid, "btnSend", tr("Send"), {2, 2, 2}, &ClusterManagement::slotBtnSendClicked);
    m_btnCancel = addButton(grid, "btnCancel", tr("Cancel"), {2, 4, 1}, &ClusterManagement::slotBtnCancelClicked);
    grid->addWidget(buildProgress(), 2, 5, 1, 2);
    m_btnClose = addButton(grid, "btnClose", tr("Close"), {2, 7, 1}, &ClusterManagement::slotBtnCloseClicked);
}

void ClusterManagement::fitToDesktop()
{
    // The minimum size hint is applied last and so wins over the desktop limit: on a small desktop
    // the window is fixed at what its contents need.
    const QSize wanted = WindowPlacement::withinDesktop(this, QSize(kWidth, kHeight)).expandedTo(minimumSizeHint());
    WindowPlacement::fixSize(this, wanted);
}

void ClusterManagement::showEvent(QShowEvent* event)
{
    // Sized again as it shows, before it appears, its frame known by now.
    fitToDesktop();
    QDialog::showEvent(event);
}

QPushButton* ClusterManagement::addButton(QGridLayout* grid, const char* name, const QString& text, GridPlace place,
                                          void (ClusterManagement::*slot)())
{
    auto* button = FormParts::named<QPushButton>(this, QLatin1String(name));
    button->setText(text);
    grid->addWidget(button, place.row, place.column, 1, place.columns);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

QWidget* ClusterManagement::buildTable()
{
    auto* group = FormParts::named<QGroupBox>(this, QStringLiteral("groupBox_2"));
    group->setTitle(tr("Send State"));
    auto* layout = new QVBoxLayout(group);
    m_table = FormParts::named<QTableWidget>(group, QStringLiteral("tableWidget"));
    m_table->setColumnCount(SendColumnCount);
    m_table->setHorizontalHeaderLabels({tr("Screen"), tr("PlayerBox Name"), tr("IP"), tr("Link State"), tr("Width"),
                                        tr("Height"), tr("Send State"), tr("Version")});
    const int widths[SendColumnCount] = {80, 100, 100, 150, 50, 50, 80, 50};
    // The listed widths are lower limits; a translated title that needs more room gets it.
    for (int column = 0; column < SendColumnCount; ++column)
        m_table->setColumnWidth(column, qMax(widths[column], m_table->horizontalHeader()->sectionSizeHint(column)));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_table);
    return group;
}

// Built hidden; setupLoadPath shows it for the length of a send, and endSending or a cancel hides
// it again.
QWidget* ClusterManagement::buildProgress()
{
    m_widgetProgress = FormParts::named<QWidget>(this, QStringLiteral("widget_progress"));
    auto* layout = new QHBoxLayout(m_widgetProgress);
    layout->setContentsMargins(0, 0, 0, 0);
    m_labProgress = FormParts::named<QLabel>(m_widgetProgress, QStringLiteral("labProgress"));
    m_labProgress->setText(QStringLiteral("1/1"));
    m_progressBar = FormParts::named<QProgressBar>(m_widgetProgress, QStringLiteral("progressBar"));
    m_progressBar->setFixedWidth(360);
    m_progressBar->setValue(0);
    m_labSpeed = FormParts::named<QLabel>(m_widgetProgress, QStringLiteral("labSpeed"));
    m_labSpeed->setText(QStringLiteral("0kb/s"));
    m_labSpeed->setMinimumWidth(60);
    layout->addWidget(m_labProgress);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_labSpeed);
    m_widgetProgress->hide();
    return m_widgetProgress;
}

// Asked of the hub at each use and not kept, as it may be null; the callers here each test it.
SocketLink* ClusterManagement::link() const
{
    return m_hub->getSocketLink();
}

void ClusterManagement::setScreenList(const QList<ClusterScreenInfo>& screens)
{
    // takeAt gives up the layout item, the trailing stretch included, but not the widget in it.
    // The check boxes are deleted by the next statement.
    while (QLayoutItem* item = m_screenLayout->takeAt(0))
        delete item;
    qDeleteAll(m_screenBoxes);
    m_screenBoxes.clear();
    m_screens = screens;
    // A copy, because each setChecked below runs slotScreenCheckBoxChange, which overwrites
    // m_screenMask from the boxes made so far. With a stored mask of 5, ticking screen 0 leaves
    // m_screenMask at 1, and screen 2 would be lost without the copy.
    const int storedMask = m_screenMask;
    for (int n = 0; n < screens.size(); ++n) {
        auto* box = new QCheckBox(screens.at(n).name, m_groupScreens);
        connect(box, &QCheckBox::stateChanged, this, &ClusterManagement::slotScreenCheckBoxChange);
        m_screenBoxes.append(box);
        m_screenLayout->addWidget(box);
        // The mask has bits for the first 32 screens only. A later screen can be ticked and gets
        // its rows, but its tick is not remembered.
        if (n < 32 && (storedMask & (1 << n)))
            box->setChecked(true);
    }
    m_screenLayout->addStretch();
    // With nothing remembered, or only screens that are gone, all screens are ticked so that the
    // table does not start out empty.
    const bool anyChecked = std::any_of(m_screenBoxes.cbegin(), m_screenBoxes.cend(),
                                        [](const QCheckBox* box) { return box->isChecked(); });
    if (!anyChecked)
        slotBtnSelectAllClicked();
}

void ClusterManagement::slotBtnSelectAllClicked()
{
    for (QCheckBox* box : qAsConst(m_screenBoxes))
        box->setChecked(true);
}

void ClusterManagement::slotBtnInvertClicked()
{
    // Each box that changes emits its own stateChanged, so the table is rebuilt once per box; only
    // the last rebuild shows the final selection.
    for (QCheckBox* box : qAsConst(m_screenBoxes))
        box->setChecked(!box->isChecked());
}

void ClusterManagement::slotBtnCLearClicked()
{
    for (QCheckBox* box : qAsConst(m_screenBoxes))
        box->setChecked(false);
}

// Both are emptied together because row n of the table and entry n of m_sendList stand for the
// same box; sendNextProject looks up the password by row number.
void ClusterManagement::clearTable()
{
    m_table->setRowCount(0);
    m_sendList.clear();
}

void ClusterManagement::slotScreenCheckBoxChange()
{
    // The rows are rebuilt from nothing, so each one is back at Wait whatever state it showed
    // before.
    clearTable();
    int mask = 0;
    for (int i = 0; i < m_screenBoxes.size(); ++i) {
        if (!m_screenBoxes.at(i)->isChecked())
            continue;
        addScreenRows(m_screenBoxes.at(i)->text());
        if (i < 32)
            mask |= 1 << i;
    }
    m_screenMask = mask;
    // Kept in the manager too, from which the constructor of the next window reads it.
    m_hub->getMediaCrateManager()->setPlayerBoxScreens(mask);
}

void ClusterManagement::addScreenRows(const QString& screen)
{
    const QList<SendCardInfo*>* list = m_hub->getMediaCrateManager()->getSendCardList();
    if (!list)
        return;
    for (const SendCardInfo* card : *list) {
        const PlayerBoxInfo& box = card->playerBox;
        // A box belongs to a screen by name alone, so two ticked screens of the same name would
        // each list the same boxes.
        if (box.PscreenName != screen)
            continue;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const QString cells[SendColumnCount] = {screen,
                                                box.PplayerName,
                                                PlayerBoxTexts::shownAddress(box),
                                                box.utf8Text,
                                                QString::number(box.Pscreen_width),
                                                QString::number(box.Pscreen_height),
                                                tr("Wait"),
                                                box.extraText};
        for (int column = 0; column < SendColumnCount; ++column)
            m_table->setItem(row, column, FormParts::centredItem(cells[column]));
        // This is a copy of the card's data: a proved password has to be written both here and in
        // the card list, as storeProved does.
        m_sendList.append(box);
    }
}

void ClusterManagement::slotBtnRefreshClicked()
{
    WiteProgress::instance()->show();
    startSearch(kSearchMs);
}

void ClusterManagement::slotBtnRefreshed()
{
    startSearch(kFirstSearchMs);
}

void ClusterManagement::slotRelevanceEditOver()
{
    slotBtnRefreshed();
}

// Returns at once with an empty table. The answers come in while the event loop runs, and the
// single shot reads them after the delay; as it is bound to this window, it is dropped if the
// window is deleted first.
void ClusterManagement::startSearch(int delayMs)
{
    clearTable();
    m_hub->getMediaCrateManager()->findSendCard(1);
    QTimer::singleShot(delayMs, this, &ClusterManagement::slotLoadSendCard);
}

void ClusterManagement::slotLoadSendCard()
{
    MediaCrate* manager = m_hub->getMediaCrateManager();
    manager->stopFindSendCard();
    const QList<SendCardInfo*>* list = manager->getSendCardList();
    // An empty list and no list differ. An empty one disables Send and Cancel and leaves the table
    // as startSearch cleared it; a null one leaves the buttons alone and goes on to a rebuild,
    // which then adds no rows.
    if (list && list->isEmpty()) {
        m_btnSend->setEnabled(false);
        m_btnCancel->setEnabled(false);
        WiteProgress::instance()->hide();
        return;
    }
    if (list) {
        m_btnSend->setEnabled(true);
        m_btnCancel->setEnabled(true);
    }
    slotScreenCheckBoxChange();
    WiteProgress::instance()->hide();
}

// Takes the window out of use even while one of its message boxes runs a nested event loop.
// Deletion is left to m_deletion, and the code that waited in such a loop asks retired() when it
// returns.
void ClusterManagement::retire()
{
    restoreWorkingMode();
    hide();
    m_deletion.retire();
}

void ClusterManagement::slotBtnSendClicked()
{
    if (checkPasswords())
        emit signalSendData(m_screenMask);
}

// True as soon as one box can be used. Boxes whose prompt was cancelled stay unproved, and
// sendNextProject later marks them as missed instead of holding up the others.
bool ClusterManagement::checkPasswords()
{
    if (m_sendList.isEmpty())
        return false;
    // A search may rebuild the table while a password is asked for: work on a copy.
    const QList<PlayerBoxInfo> boxes = m_sendList;
    QList<PlayerBoxInfo> proved;
    bool anyUsable = false;
    for (PlayerBoxInfo box : boxes) {
        if (box.PlocalPwd != box.Ppassword) {
            PassWordCheck check(this, box.Ppassword);
            check.setPlayerName(box.PplayerName);
            // exec runs a nested event loop in which retire() may be called. So retired() is
            // tested directly after it, before the answer counts; passwords proved until then are
            // dropped with the window.
            const dialogs::NestedLoopDeletion::Loop prompt(m_deletion);
            const int answer = check.exec();
            if (m_deletion.retired())
                return false;
            if (answer != QDialog::Accepted)
                continue;
            // Equal passwords are the mark of a proved box. Once storeProved has written it back,
            // the box is not asked for again at the next send.
            box.PlocalPwd = box.Ppassword;
            proved.append(box);
        }
        anyUsable = true;
    }
    storeProved(proved);
    return anyUsable;
}

void ClusterManagement::storeProved(const QList<PlayerBoxInfo>& proved)
{
    MediaCrate* manager = m_hub->getMediaCrateManager();
    QList<SendCardInfo*>* list = manager->getSendCardList();
    for (const PlayerBoxInfo& box : proved) {
        // Found by Pmac_addr and not by position, since the rows may have been rebuilt during the
        // prompts. A box listed in several rows is updated in each of them.
        for (PlayerBoxInfo& row : m_sendList)
            if (row.Pmac_addr == box.Pmac_addr)
                row = box;
        if (list)
            for (SendCardInfo* card : *list)
                if (card->playerBox.Pmac_addr == box.Pmac_addr)
                    card->playerBox = box;
    }
    manager->setSendCardList(list, false);
}

void ClusterManagement::setupLoadPath(const QString& folder)
{
    if (folder.isEmpty()) {
        m_hub->dialogs().warning(nullptr, tr("hint"), tr("The contents you sent is null!"));
        m_widgetProgress->hide();
        m_btnSend->setEnabled(true);
        m_btnExport->setEnabled(true);
        return;
    }
    // Each row starts over, so boxes that finished or failed in an earlier send are sent to again.
    setAllRows(tr("Wait"));
    m_missed.clear();
    m_loadPath = folder;
    m_widgetProgress->show();
    setLocked(true);
    // Started first: a send whose every box is missed ends within this first step.
    m_sendTimer.start(kSendTickMs, this);
    sendNextProject();
}

// The screen boxes, their three select buttons and Refresh are locked because they rebuild the
// table, and its state texts are the only record of how far the send has come. Cancel and Close
// are left out so that a send can be stopped.
void ClusterManagement::setLocked(bool locked)
{
    const std::initializer_list<QWidget*> controls{m_btnExport,  m_btnClear,  m_btnInvert, m_btnRelevancv,
                                                   m_btnRefresh, m_btnSelect, m_btnSend,   m_groupScreens};
    for (QWidget* control : controls)
        control->setEnabled(!locked);
}

QString ClusterManagement::rowState(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, SendStateColumn);
    return item ? item->text() : QString();
}

void ClusterManagement::setRowState(int row, const QString& state)
{
    if (QTableWidgetItem* item = m_table->item(row, SendStateColumn))
        item->setText(state);
}

void ClusterManagement::setAllRows(const QString& state)
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        setRowState(row, state);
}

QString ClusterManagement::screenSource(const QString& screen) const
{
    // Both paths are cleaned before they are compared. With the project at /p/a, a screen named
    // "../ab" gives /p/ab/KVLEDData_1, which does not begin with /p/a/ and so yields an empty
    // source. The added slash matters: without it /p/ab would pass as lying inside /p/a.
    const QString project = QDir::cleanPath(m_loadPath);
    const QString source = m_loadPath + QDir::separator() + screen + QDir::separator() + kScreenData;
    // The name comes from the player; it must not lead out of the project.
    return QDir::cleanPath(source).startsWith(project + QLatin1Char('/')) ? source : QString();
}

// One step of the send, decided by the first row that is at Wait or Sending; Finish and Error are
// passed over. Two boxes without errors take five calls: start the first, finish it, start the
// second, finish it, and end the send. Missed boxes are marked within the call, which then goes on
// to the next row.
void ClusterManagement::sendNextProject()
{
    // Cleared at each step, so that every upload can be announced as large once.
    m_largeTransfer = false;
    const int rows = m_table->rowCount();
    m_progressBar->setValue(0);
    if (rows > 0)
        m_btnSend->setEnabled(false);
    m_labProgress->setVisible(rows > 1);
    for (int row = 0; row < rows; ++row) {
        const QString state = rowState(row);
        const QString screen = m_table->item(row, SendScreen)->text();
        const QString address = m_table->item(row, SendIp)->text();
        const QString source = screenSource(screen);
        qDebug() << "ClusterManagement::sendNextProject" << state << address << screen << source;
        if (state == tr("Wait")) {
            const PlayerBoxInfo& box = m_sendList.at(row);
            if (box.PlocalPwd != box.Ppassword) {
                boxMissed(row, tr("its password is not proved"));
                continue;
            }
            if (source.isEmpty()) {
                boxMissed(row, tr("the screen name leads out of the project folder"));
                continue;
            }
            SocketLink* socket = link();
            if (!socket) {
                boxMissed(row, tr("there is no link to the player boxes"));
                continue;
            }
            socket->setCurrectIpAddr(address);
            socket->ftpUpLoadDir(source, kRemoteProjectFolder, address, m_login.user, m_login.password);
            setRowState(row, tr("Sending"));
            // Counts rows, not uploads: when the first of three boxes is missed, the text begins
            // at 2/3.
            m_labProgress->setText(QStringLiteral("%1/%2").arg(row + 1).arg(rows));
            return;
        }
        if (state == tr("Sending")) {
            // The next box waits for another tick. The state message names no address, so it has
            // to go out before a new upload points the link at another box.
            setRowState(row, tr("Finish"));
            m_hub->getMediaCrateManager()->setPlayerBoxFtpState(TransferArrived);
            return;
        }
    }
    // A pass that neither starts nor closes an upload finds every row done.
    endSending();
}

// Error closes the row until setAllRows puts it back to Wait. The reason goes to the tooltip and
// the log at once, and to m_missed for the single message at the end of the send.
void ClusterManagement::boxMissed(int row, const QString& reason)
{
    setRowState(row, tr("Error"));
    if (QTableWidgetItem* item = m_table->item(row, SendStateColumn))
        item->setToolTip(reason);
    const QString box = QStringLiteral("%1 (%2)").arg(m_table->item(row, SendIp)->text(),
                                                      m_table->item(row, SendName)->text());
    qWarning().noquote() << "ClusterManagement: the project does not reach the player box" << box << "-" << reason;
    m_missed << QStringLiteral("%1: %2").arg(box, reason);
}

void ClusterManagement::uploadFailed(const QString& reason)
{
    // Has to come before sendNextProject, which clears m_largeTransfer; afterwards the box would
    // no longer be told that its transfer is over.
    endLargeTransferUnfinished();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (rowState(row) == tr("Sending"))
            boxMissed(row, reason);
    }
    // The failed row is at Error by now, so this moves on to the next waiting box, or ends the
    // send when there is none.
    sendNextProject();
}

void ClusterManagement::endSending()
{
    m_btnSend->setEnabled(true);
    m_sendTimer.stop();
    m_widgetProgress->hide();
    setLocked(false);
    if (SocketLink* socket = link())
        socket->disAllFtpConnect();
    if (!m_missed.isEmpty())
        QMetaObject::invokeMethod(this, &ClusterManagement::tellBoxesMissed, Qt::QueuedConnection);
}

// Out of the send's tick: the message waits for the operator.
void ClusterManagement::tellBoxesMissed()
{
    // Emptied before the message opens, so a send started meanwhile collects a list of its own. A
    // cancel that comes before this queued call leaves the list empty, and no message appears.
    const QStringList missed = std::exchange(m_missed, {});
    if (missed.isEmpty() || m_deletion.retired())
        return;
    const dialogs::NestedLoopDeletion::Loop box(m_deletion);
    m_hub->dialogs().warning(this, tr("Zerur"),
                             tr("The project did not reach these player boxes:") + QLatin1Char('\n')
                                 + missed.join(QLatin1Char('\n')));
}

void ClusterManagement::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_sendTimer.timerId())
        pollSending();
    else
        QDialog::timerEvent(event);
}

void ClusterManagement::pollSending()
{
    SocketLink* socket = link();
    // Without a link the tick does nothing, but the timer runs on and the next tick tries again.
    if (!socket)
        return;
    qint64 sent = 0;
    qint64 total = 0;
    socket->getFtpUpLoadProcess(&sent, &total);
    const int sendState = socket->getPlayerBoxSendState();
    const FtpConnectState state = socket->getFtpState();
    // Tested before the arrival, so that a failed upload is not closed as finished.
    if (state.error != 0)
        return uploadFailed(state.reason);
    if (state.connected == FtpConnectState::kConnected && state.uploading == FtpConnectState::kArrived) {
        // An upload that has arrived while the send state is not yet 0 is left for a later tick;
        // the row stays at Sending until then.
        if (sendState == 0) {
            sendNextProject();
            qDebug() << "ClusterManagement::timerEvent" << "send project to U_disk ok";
        }
        return;
    }
    if (state.uploading != FtpConnectState::kUploading || sent == 0)
        return;
    // The timer ticks once a second, so the growth since the last counted tick is the speed.
    const qint64 lastSecond = sent - m_lastSent;
    m_lastSent = sent;
    showProgressBytes(*m_progressBar, sent, total);
    // The division drops the remainder: 10.9 MiB counts as 10 and is not large, 11 MiB is the
    // first size that is. The flag keeps the box from being told again at each tick.
    if (total / 1024 / 1024 > kLargeTransferMiB && !m_largeTransfer) {
        m_largeTransfer = true;
        m_hub->getMediaCrateManager()->setPlayerBoxFtpState(LargeTransferRunning);
    }
    m_labSpeed->setText(speedText(lastSecond));
    qDebug() << "ClusterManagement::timerEvent value:" << sent << "max:" << total << "MB:" << lastSecond / 1048576
             << "KB:" << lastSecond / 1024 << "B:" << lastSecond;
}

// Picks the largest unit that comes to at least 1: 500 gives 500B/S and 2048 gives 2.0KB/S. Zero
// or a negative difference gives an empty text, which blanks the label.
QString ClusterManagement::speedText(qint64 bytes)
{
    if (bytes / 1048576 > 0)
        return QStringLiteral("%1.%2MB/S").arg(bytes / 1048576).arg((bytes % 1048576) / 1024);
    if (bytes / 1024 > 0)
        return QStringLiteral("%1.%2KB/S").arg(bytes / 1024).arg(bytes % 1024);
    if (bytes > 0)
        return QStringLiteral("%1B/S").arg(bytes);
    return QString();
}

void ClusterManagement::slotBtnCancelClicked()
{
    // The timer stops first, so that no further tick acts on the connections dropped next. Close
    // comes through here too, so all of this has to work when no send is running.
    m_sendTimer.stop();
    if (SocketLink* socket = link())
        socket->disAllFtpConnect();
    m_widgetProgress->hide();
    setLocked(false);
    setAllRows(tr("Wait"));
    m_missed.clear();
    endLargeTransferUnfinished();
}

// A box told of a large transfer is not left waiting in it: it hears the transfer is
// over without its project (told before the link moves on to the next box).
void ClusterManagement::endLargeTransferUnfinished()
{
    // Read and cleared in one step: a cancel that follows a failed upload does not tell the box a
    // second time.
    if (std::exchange(m_largeTransfer, false))
        m_hub->getMediaCrateManager()->setPlayerBoxFtpState(TransferOverUnfinished);
}

void ClusterManagement::slotBtnCloseClicked()
{
    // Before close(), so that an upload does not run on behind a closed window.
    slotBtnCancelClicked();
    close();
}

void ClusterManagement::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent is not called: it would call reject(), which here leads back to close().
    restoreWorkingMode();
    event->accept();
}

// Escape arrives here. The base class would only hide the dialog, while this way the send is
// cancelled and the working mode restored as with the Close button.
void ClusterManagement::reject()
{
    slotBtnCloseClicked();
}

// Once: the hub goes back to the mode it was in before the window took it.
void ClusterManagement::restoreWorkingMode()
{
    // Both retire() and closeEvent() come here. A second restore could overwrite a mode that was
    // set after the first.
    if (std::exchange(m_workingModeRestored, true))
        return;
    m_hub->setWorkingMode(m_savedWorkingMode, CommRawEthernet);
}

void ClusterManagement::makeDialogWindow()
{
    // Setting the window flags hides a widget, so show() has to follow.
    setWindowFlags(kDialogFlags);
    show();
    raise();
}

void ClusterManagement::slotBtnRelevancvClicked()
{
    makeDialogWindow();
    // A box left from an earlier click is replaced by a new one, so at most one is open.
    delete m_accessBox;
    m_accessBox = new PassWordInputBox(this, PasswordModeClusterRelevance);
    m_accessBox->show();
    m_accessBox->raise();
}

void ClusterManagement::slotBtnExportClicked()
{
    makeDialogWindow();
    emit signalSendToUSB(m_screenMask);
}

#include "moc_ClusterManagement.cpp"
