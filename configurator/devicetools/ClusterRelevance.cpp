/*
 * Lists the player boxes a search finds and changes the chosen one: its name and screen, wired
 * addresses, password, WiFi and installed image. startLoad clears the table, starts the search and
 * leaves slotLoadSendCard to collect the answers after a delay. Table rows index m_boxes, a copy
 * of the manager's records, and storeBox keeps both in step. A change usually runs from
 * selectedRow through passGate, an edited copy of the box, storeBox and sendSetting. Choosing a
 * row also moves the TCP link to that box. Prompts run nested event loops, so m_deletion holds
 * back a retired dialog's deletion until they end.
 */
#include "ClusterRelevance.h"

#include "CentralHub.h"
#include "FormParts.h"
#include "MediaCrate.h"
#include "MountedDrives.h"
#include "NetExternaldisk.h"
#include "PassWordCheck.h"
#include "PlayerBoxImage.h"
#include "PlayerBoxTexts.h"
#include "ProgressBytes.h"
#include "QtDialogs.h"
#include "SocketLink.h"
#include "WiFiManage.h"
#include "WindowPlacement.h"
#include "WiteProgress.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The first search waits 300 ms without a wait window; one asked for with the button gets 2000 ms
// and shows it.
constexpr int kFirstLoadMs = 300;
constexpr int kLoadMs = 2000;
// How long slotSetIpwit waits before it moves the link, so the box has time to take its new
// address.
constexpr int kAddressChangeMs = 2000;
constexpr int kWifiChangeMs = 1000;
constexpr int kUpgradePollMs = 1000;
// The image kind that slotBtnUpPlayerboxClicked asks about libpcap before it goes to a box without
// the new firmware.
constexpr int kApplicationImage = 1;
// The advanced panel holds the wired group and four buttons: tight, for them to keep their height.
constexpr int kAdvancedSpacing = 2;

// The order is shared by the header labels and widths in buildForm and by the cells in showRow: a
// new column needs its entry at the same place in each of them. ColumnCount stays last, since it
// sizes those arrays.
enum Column { ColumnId, ColumnName, ColumnIp, ColumnScreen, ColumnWidth, ColumnHeight, ColumnVersion, ColumnCount };

// The link target only has to be there for the label to be clickable: slotAdvancedClicked ignores
// it, so "Advance" and "Simple" share one.
QString linkText(const QString& text)
{
    return QStringLiteral("<a href = Advance>") + text + QStringLiteral("</a>");
}

// The wired block as the dialog shows it: address, gateway, mask.
struct AddressBlock {
    // References into a PlayerBoxInfo, not copies: writing through the block changes the box, and
    // the block must not outlive it.
    uint8_t (&address)[4];
    uint8_t (&gateway)[4];
    uint8_t (&mask)[4];
};

// The gateway sits in the field named Pbroad_cast, and the block puts it second, before the mask.
// The box is taken non-const because parseInto writes through the result.
AddressBlock wiredBlock(PlayerBoxInfo& box)
{
    return {box.Pip_addr, box.Pbroad_cast, box.Pnet_mask};
}

// The wireless counterpart, with the gateway in broadCast2. Keeping the same order lets the form
// and parseInto treat both networks alike.
AddressBlock wirelessBlock(PlayerBoxInfo& box)
{
    return {box.ipAddr2, box.broadCast2, box.netMask2};
}

// The box's WiFi texts, flags and wireless block in the form.
void showWifi(WifiSettingsForm& form, const PlayerBoxInfo& box)
{
    // Shared by the WiFi dialog and the U disk dialog, so both show a box's record the same way.
    // Flags count as set when they are not zero; the key type is passed on as its number.
    form.setApSsid(box.netText0);
    form.setApPassword(box.netText1);
    form.setRouteSsid(box.netText2);
    form.setRoutePassword(box.netText3);
    form.setRouterTabCurrent(box.netFlag0 != 0);
    form.setWifiEnabled(box.netFlag1 != 0);
    form.setKeyType(box.netFlag4);
    form.setAutoAddress(box.netFlag5 != 0);
    form.setAddress(MediaCrate::dottedAddress(box.ipAddr2));
    form.setGateway(MediaCrate::dottedAddress(box.broadCast2));
    form.setSubnet(MediaCrate::dottedAddress(box.netMask2));
}

// The typed texts into a block; a malformed text leaves its part of the block.
void parseInto(AddressBlock block, const QString& address, const QString& gateway, const QString& mask)
{
    PlayerBoxTexts::parseAddress(address, block.address);
    PlayerBoxTexts::parseAddress(gateway, block.gateway);
    PlayerBoxTexts::parseAddress(mask, block.mask);
}

} // namespace

// The form is built before the first load because startLoad already touches the table, the
// progress bar and the upgrade label.
ClusterRelevance::ClusterRelevance(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_hub(CentralHub::instance())
    , m_qtDialogs(std::make_unique<dialogs::QtDialogs>())
    , m_mountedDrives(std::make_unique<MountedDrives>())
    , m_login(PlayerBoxFtpLogin::fromSettings())
{
    // The methods use these plain pointers; the objects behind them belong to the unique_ptr
    // members and live as long as the dialog.
    m_dialogs = m_qtDialogs.get();
    m_drives = m_mountedDrives.get();
    buildForm();
    slotLoadPlayer();
}

// The upload timer stops with the dialog.
ClusterRelevance::~ClusterRelevance() = default;

// Builds the list on the left and a scrolling column on the right, made of the simple fields, the
// hidden advanced panel, the upgrade state and the load button. Signals are connected last, when
// the widgets their slots use exist.
void ClusterRelevance::buildForm()
{
    setObjectName(QStringLiteral("ClusterRelevance"));
    setWindowTitle(tr("Cluster Relevance"));
    setWindowModality(Qt::ApplicationModal);
    resize(kWidth, kHeight);
    auto* whole = new QHBoxLayout(this);

    m_table = FormParts::named<QTableWidget>(this, QStringLiteral("tableWidget"));
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels(
        {tr("Facility ID"), tr("Name"), tr("IP"), tr("Screen"), tr("Width"), tr("Height"), tr("Version")});
    // One width per column in the order of the enum. The last one gives way to the stretch set
    // below, which fills whatever room is left.
    const int widths[ColumnCount] = {100, 100, 100, 70, 70, 70, 80};
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setColumnWidth(column, widths[column]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    whole->addWidget(m_table, 1);

    // The column beside the list scrolls, up and down only, on a desktop too low for it.
    m_side = new QScrollArea(this);
    m_side->setFrameShape(QFrame::NoFrame);
    // The column follows the width of the viewport, so only its height can need scrolling.
    // fitToDesktop reserves the width that makes the missing horizontal bar harmless.
    m_side->setWidgetResizable(true);
    m_side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_column = new QWidget;
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    // The scroll area takes ownership of the column here. The column's layout has to be set before
    // this call for the widget to show, and the background calls have to come after it, because
    // setWidget turns the column's own background filling on.
    m_side->setWidget(m_column);
    // The dialog's own background shows through, as beside the list.
    m_column->setAutoFillBackground(false);
    m_side->viewport()->setAutoFillBackground(false);
    whole->addWidget(m_side);

    auto* simple = new QFormLayout;
    m_editID = FormParts::named<QLineEdit>(m_column, QStringLiteral("editID"));
    m_editID->setReadOnly(true);
    m_editName = FormParts::named<QLineEdit>(m_column, QStringLiteral("editName"));
    m_comboxScreen = FormParts::named<QComboBox>(m_column, QStringLiteral("comboxScreen"));
    m_btnApplyName = FormParts::named<QPushButton>(m_column, QStringLiteral("btnApplyName"));
    m_btnApplyName->setText(tr("Apply"));
    simple->addRow(tr("Facility ID"), m_editID);
    simple->addRow(tr("Name"), m_editName);
    simple->addRow(tr("Screen"), m_comboxScreen);
    simple->addRow(m_btnApplyName);
    column->addLayout(simple);

    // Under the simple fields; the link follows below it when it shows.
    m_widgetIP = FormParts::named<QWidget>(m_column, QStringLiteral("widgetIP"));
    auto* advanced = new QVBoxLayout(m_widgetIP);
    advanced->setContentsMargins(0, 0, 0, 0);
    advanced->setSpacing(kAdvancedSpacing);
    m_groupWired = FormParts::named<QGroupBox>(m_widgetIP, QStringLiteral("groupBox"));
    m_groupWired->setTitle(tr("Wired network"));
    QFormLayout* wired = WifiSettingsForm::addressRows(m_groupWired, m_editIP, m_editSubnet, m_editGateway);
    // The style's top margin is room for the group's title.
    wired->setContentsMargins(kAdvancedSpacing, wired->contentsMargins().top(), kAdvancedSpacing, kAdvancedSpacing);
    wired->setVerticalSpacing(kAdvancedSpacing);
    m_btnApplyIP = FormParts::named<QPushButton>(m_groupWired, QStringLiteral("btnApplyIP"));
    m_btnApplyIP->setText(tr("Apply"));
    wired->addRow(m_btnApplyIP);
    advanced->addWidget(m_groupWired);
    // Appends each button to the panel as it is made, so the order of the calls below is the order
    // on screen.
    const auto advancedButton = [this, advanced](const char* name, const QString& text) {
        auto* button = FormParts::named<QPushButton>(m_widgetIP, QLatin1String(name));
        button->setText(text);
        advanced->addWidget(button);
        return button;
    };
    m_btnWifiManage = advancedButton("btnWifiManage", tr("Wifi Manage"));
    m_btnUChangeNet = advancedButton("btnUChangeNet", tr("U Disk Change Network"));
    m_btnUpPlayerbox = advancedButton("btnupPlayerbox", tr("UpDate PlayerBox"));
    m_btnPw = advancedButton("btnPw", tr("ChangePassword"));
    // The dialog opens in its simple form, which is why the link under the panel first reads
    // "Advance".
    m_widgetIP->hide();
    column->addWidget(m_widgetIP);

    m_labelAdvanced = FormParts::named<QLabel>(m_column, QStringLiteral("labelAdvanced"));
    m_labelAdvanced->setText(linkText(tr("Advance")));
    column->addWidget(m_labelAdvanced, 0, Qt::AlignRight);
    // Takes up the spare height, which keeps the upgrade state and the load button at the bottom
    // of the column.
    column->addStretch();

    m_progressUpPlayerbox = FormParts::named<QProgressBar>(m_column, QStringLiteral("progressBarUpPlayerbox"));
    column->addWidget(m_progressUpPlayerbox);
    m_labelUpPlayerbox = FormParts::named<QLabel>(m_column, QStringLiteral("labelUpPlayerbox"));
    m_labelUpPlayerbox->setText(tr("Upgrade is complete, please restart!"));
    // A failure reason can be long. Wrapping makes the label's height depend on its width, which
    // is why fitToDesktop asks the column for its height at a given width.
    m_labelUpPlayerbox->setWordWrap(true);
    column->addWidget(m_labelUpPlayerbox);
    hideUpgradeState();

    m_btnLoad = FormParts::named<QPushButton>(m_column, QStringLiteral("btnLoad"));
    m_btnLoad->setText(tr("Load Facility"));
    column->addWidget(m_btnLoad);

    connect(m_btnLoad, &QPushButton::clicked, this, &ClusterRelevance::slotBtnLoadClicked);
    // These two signals settle the entries of m_unconfirmed: silent boxes get their former record
    // back, and a finished process confirms the rest.
    if (SocketLink* link = m_hub->getSocketLink()) {
        connect(link, &SocketLink::signalBoxesSilent, this, &ClusterRelevance::boxesSilent);
        // The batches ended with every box answering: what was sent is what they have.
        connect(link, &SocketLink::signalProcessFinished, this, [this] { m_unconfirmed.clear(); });
    }
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ClusterRelevance::slotTableWidgetSelectChange);
    connect(m_labelAdvanced, &QLabel::linkActivated, this, &ClusterRelevance::slotAdvancedClicked);
    connect(m_btnApplyName, &QPushButton::clicked, this, &ClusterRelevance::slotBtnApplyNameClicked);
    connect(m_btnApplyIP, &QPushButton::clicked, this, &ClusterRelevance::slotBtnApplyIPClicked);
    connect(m_btnPw, &QPushButton::clicked, this, &ClusterRelevance::slotBtnPwdClicked);
    connect(m_btnWifiManage, &QPushButton::clicked, this, &ClusterRelevance::slotBtnWifiManage);
    connect(m_btnUChangeNet, &QPushButton::clicked, this, &ClusterRelevance::slotUSBChangeNet);
    connect(m_btnUpPlayerbox, &QPushButton::clicked, this, &ClusterRelevance::slotBtnUpPlayerboxClicked);
}

// Hiding sends no close event, so signalRelevanceEditOver is not emitted on this way out. The
// deletion itself waits for the Loop objects that mark running prompts.
void ClusterRelevance::retire()
{
    hide();
    m_deletion.retire();
}

// Refilling the combo box drops its choice, and it then stands at the first name until choosing a
// row picks that box's screen.
void ClusterRelevance::setScreenList(const QList<ClusterScreenInfo>& screens)
{
    m_screens = screens;
    m_comboxScreen->clear();
    for (const ClusterScreenInfo& screen : screens)
        m_comboxScreen->addItem(screen.name);
}

// The base class is left out on purpose of the signal count: QDialog::closeEvent goes through
// reject(), which would emit signalRelevanceEditOver a second time.
void ClusterRelevance::closeEvent(QCloseEvent* event)
{
    emit signalRelevanceEditOver();
    event->accept();
}

// Escape leaves the window as closing it does: the cluster window lists the boxes again.
void ClusterRelevance::reject()
{
    emit signalRelevanceEditOver();
    QDialog::reject();
}

// Hides the display only. An upload goes on and is still polled unless the caller stops the timer
// too, as startLoad does.
void ClusterRelevance::hideUpgradeState()
{
    m_progressUpPlayerbox->hide();
    m_labelUpPlayerbox->hide();
}

void ClusterRelevance::slotLoadPlayer()
{
    startLoad(kFirstLoadMs);
}

// The wait window shown here is hidden by slotLoadSendCard, whether or not a box was found.
void ClusterRelevance::slotBtnLoadClicked()
{
    WiteProgress::instance()->show();
    startLoad(kLoadMs);
}

// Common start of both loads. The upgrade display and its timer end first, since they belong to
// the list that is about to go.
void ClusterRelevance::startLoad(int delayMs)
{
    hideUpgradeState();
    m_upgradeTimer.stop();
    // The copy goes with the table: a load that finds no box leaves none to change.
    m_table->setRowCount(0);
    m_boxes.clear();
    // Answers gather in the manager's list during the delay, and slotLoadSendCard ends the search
    // when it is over. The event loop stays free meanwhile.
    m_hub->getMediaCrateManager()->findSendCard(1);
    QTimer::singleShot(delayMs, this, &ClusterRelevance::slotLoadSendCard);
}

// Ends the search and copies what it found. With no box, the table and m_boxes stay empty as
// startLoad left them, and only the wait window has to go.
void ClusterRelevance::slotLoadSendCard()
{
    MediaCrate* manager = m_hub->getMediaCrateManager();
    manager->stopFindSendCard();
    const QList<SendCardInfo*>* list = manager->getSendCardList();
    if (!list || list->isEmpty()) {
        WiteProgress::instance()->hide();
        return;
    }
    m_table->setRowCount(list->size());
    m_boxes.clear();
    // The entries name rows and former records of the previous list; applied to the new one they
    // could overwrite a different box.
    m_unconfirmed.clear();
    for (int row = 0; row < list->size(); ++row) {
        // The copy is appended before showRow reads it back by row. The first row is selected only
        // after this loop, when the selection slot finds both records and cells.
        m_boxes.append(list->at(row)->playerBox);
        showRow(row);
    }
    // Selecting the row links the first box: commands over TCP go there until another is chosen.
    m_table->selectRow(0);
    setTransportAddress(PlayerBoxTexts::shownAddress(m_boxes.at(0)));
    WiteProgress::instance()->hide();
}

// Redraws a whole row from m_boxes, so the record has to be stored first. setItem deletes the item
// it replaces, which makes this usable for a fresh row and for a correction alike.
void ClusterRelevance::showRow(int row)
{
    const PlayerBoxInfo& box = m_boxes.at(row);
    const QString cells[ColumnCount] = {PlayerBoxTexts::facilityId(box, m_defaultName),
                                        box.PplayerName,
                                        PlayerBoxTexts::shownAddress(box),
                                        box.PscreenName,
                                        QString::number(box.Pscreen_width),
                                        QString::number(box.Pscreen_height),
                                        box.extraText};
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setItem(row, column, FormParts::centredItem(cells[column]));
}

// Takes back name and screen changes that a box did not answer. Example: row 2 was renamed from
// "Hall" to "Lobby"; when its address comes in hosts, the saved record returns, the cell reads
// "Hall" again and, if the row is still chosen, so does the edit field. Hosts without a pending
// change are skipped.
void ClusterRelevance::boxesSilent(const QStringList& hosts)
{
    for (const QString& host : hosts) {
        const auto it = m_unconfirmed.constFind(host);
        if (it == m_unconfirmed.constEnd())
            continue;
        // Copied out before the removal, which would leave the iterator dangling.
        const Unconfirmed unconfirmed = it.value();
        m_unconfirmed.remove(host);
        // A new load empties m_boxes at once but m_unconfirmed only when boxes are found, so a
        // late signal can name a row that is gone.
        if (unconfirmed.row >= m_boxes.size())
            continue;
        storeBox(unconfirmed.row, unconfirmed.before);
        showRow(unconfirmed.row);
        if (selectedRow() == unconfirmed.row)
            slotTableWidgetSelectChange();
    }
}

// Gives the chosen row or -1. The table can keep a current row when nothing is selected, and rows
// can exist before their records do, so the selection and the size of m_boxes are both checked.
int ClusterRelevance::selectedRow() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_boxes.size() && !m_table->selectedItems().isEmpty() ? row : -1;
}

// Fills the form from the chosen record. Without a valid row, as while the table is being cleared,
// the fields keep their text.
void ClusterRelevance::slotTableWidgetSelectChange()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // A copy, because the address blocks need a non-const box to refer to.
    PlayerBoxInfo box = m_boxes.at(row);
    m_editID->setText(PlayerBoxTexts::facilityId(box, m_defaultName));
    m_editName->setText(box.PplayerName);
    // The whole name has to match, including its case. A screen that is not in the list leaves the
    // combo box where it was.
    const int screen = m_comboxScreen->findText(box.PscreenName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (screen >= 0)
        m_comboxScreen->setCurrentIndex(screen);
    const bool wireless = box.ipType != 0;
    // The wired group shows only for a box on its wired network. For a wireless one its fields are
    // still filled, with the wireless block, but stay hidden with the "Apply" button.
    m_groupWired->setVisible(!wireless);
    const AddressBlock shown = wireless ? wirelessBlock(box) : wiredBlock(box);
    m_editIP->setText(MediaCrate::dottedAddress(shown.address));
    m_editGateway->setText(MediaCrate::dottedAddress(shown.gateway));
    m_editSubnet->setText(MediaCrate::dottedAddress(shown.mask));
    // What is sent over TCP from here goes to the box of this row.
    setTransportAddress(PlayerBoxTexts::shownAddress(box));
}

void ClusterRelevance::slotAdvancedClicked(const QString&)
{
    // Visibility is read once before the switch: the link text names what the next click does, so
    // it is "Advance" after hiding and "Simple" after showing.
    const bool hiding = m_widgetIP->isVisible();
    m_widgetIP->setVisible(!hiding);
    m_labelAdvanced->setText(linkText(hiding ? tr("Advance") : tr("Simple")));
    hideUpgradeState();
}

void ClusterRelevance::showEvent(QShowEvent* event)
{
    // Sized as it first shows, before it appears (its children count in its layouts
    // only now); after, it keeps its size.
    if (!m_sizeSettled) {
        fitToDesktop();
        m_sizeSettled = true;
    }
    QDialog::showEvent(event);
}

// Measures the column with its hidden parts counted in, reserves its width and fixes the window's
// size through WindowPlacement. The three widgets get their own state back before anything
// appears.
void ClusterRelevance::fitToDesktop()
{
    // The advanced panel and the upgrade's state count while hidden too, so that
    // showing them never makes the column scroll where there is room.
    const std::array<QWidget*, 3> comingAndGoing{m_widgetIP, m_progressUpPlayerbox, m_labelUpPlayerbox};
    std::array<bool, 3> hidden{};
    for (size_t i = 0; i < comingAndGoing.size(); ++i) {
        // isHidden reports the widget's own flag, whatever its parents show, so it is the value to
        // restore.
        hidden[i] = comingAndGoing[i]->isHidden();
        comingAndGoing[i]->setHidden(false);
    }
    const QSize least = m_column->minimumSizeHint();
    const int height = m_column->hasHeightForWidth() ? std::max(least.height(), m_column->heightForWidth(least.width()))
                                                     : least.height();
    for (size_t i = 0; i < comingAndGoing.size(); ++i)
        comingAndGoing[i]->setHidden(hidden[i]);
    // Room for the scroll bar beside the column, so that scrolling never cuts it.
    m_side->setMinimumWidth(least.width() + m_side->verticalScrollBar()->sizeHint().width());
    const QMargins margins = layout()->contentsMargins();
    // Each step can only enlarge the size. With a column 600 high and margins of 9 above and
    // below, the height becomes at least 618; the width 0 in that step leaves the width alone.
    const QSize wanted = QSize(kWidth, kHeight)
                             .expandedTo(minimumSizeHint())
                             .expandedTo(QSize(0, height + margins.top() + margins.bottom()));
    WindowPlacement::fixSize(this, wanted);
}

// Lets a change through when the password the operator proved earlier, PlocalPwd, equals the box's
// own; otherwise it asks. Callers that store PlocalPwd = Ppassword afterwards spare the operator
// the next prompt for that box.
bool ClusterRelevance::passGate(const PlayerBoxInfo& box)
{
    if (box.PlocalPwd == box.Ppassword)
        return true;
    // Declared before the prompt so that it outlasts it: the prompt is a child of this dialog,
    // which must not be deleted while exec() runs. A dialog retired in the meantime counts as
    // refused.
    const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
    PassWordCheck check(this, box.Ppassword);
    return check.exec() == QDialog::Accepted && !m_deletion.retired();
}

// Writes the record to m_boxes and to the manager's list, which both follow the row order of the
// last load. The row must be valid in m_boxes; the manager's list may be missing or shorter, and
// is then left as it is.
void ClusterRelevance::storeBox(int row, const PlayerBoxInfo& box)
{
    m_boxes[row] = box;
    MediaCrate* manager = m_hub->getMediaCrateManager();
    QList<SendCardInfo*>* list = manager->getSendCardList();
    if (list && row < list->size()) {
        SendCardInfo& record = *list->at(row);
        record.playerBox = box;
        // The record's own address is the wired one's copy: the box is reached at the new one.
        std::copy(std::begin(box.Pip_addr), std::end(box.Pip_addr), std::begin(record.netBytes));
    }
    manager->setSendCardList(list, false);
}

// The result is false when the manager sent nothing. The name and WiFi changes depend on it: the
// first only waits for an answer, and the second only stores the record, when it is true.
bool ClusterRelevance::sendSetting(PlayerBoxClusterSetting setting, const PlayerBoxInfo& box)
{
    return m_hub->getMediaCrateManager()->setPlayerBoxCluster(setting, box);
}

// Sets the link's address if it differs or if the link is unconnected, so choosing the same row
// again does not break a connection. Without a link it does nothing.
void ClusterRelevance::setTransportAddress(const QString& address)
{
    SocketLink* link = m_hub->getSocketLink();
    // A link that stands, or is being made, to the box stays: making it again would drop what it carries.
    if (link && (link->linkedBoxAddress() != address || link->getTcpCnectStatus() == QAbstractSocket::UnconnectedState))
        link->setCurrectIpAddr(address);
}

void ClusterRelevance::slotBtnApplyNameClicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // Read before passGate: its prompt runs an event loop, in which boxesSilent may refill these
    // fields.
    const QString name = m_editName->text();
    const QString screen = m_comboxScreen->currentText();
    PlayerBoxInfo box = m_boxes.at(row);
    if (!passGate(box))
        return;
    // Taken before PlocalPwd changes, so restoring it after a silent box also brings back the
    // earlier password state.
    const PlayerBoxInfo before = box;
    m_table->item(row, ColumnName)->setText(name);
    box.PlocalPwd = box.Ppassword;
    box.PplayerName = name;
    box.PscreenName = screen;
    storeBox(row, box);
    // Shown as the box's until it turns out not to have taken it.
    if (sendSetting(ClusterNames, box))
        m_unconfirmed.insert(PlayerBoxTexts::shownAddress(box), {row, before});
}

// Checks the three typed texts together, then proves the password, stores and sends. Nothing is
// stored or sent when a text is refused or the prompt is left.
void ClusterRelevance::slotBtnApplyIPClicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // Read once, without the mask's leading zeros, for the box, the cell and the link alike.
    const QString address = FormParts::addressText(m_editIP);
    const QString gateway = FormParts::addressText(m_editGateway);
    const QString mask = FormParts::addressText(m_editSubnet);
    m_editIP->setText(address);
    const QString refusal = PlayerBoxTexts::addressRefusal({address, gateway, mask});
    // An empty refusal means the three texts are accepted, so parseInto below gets no malformed
    // part.
    if (!refusal.isEmpty()) {
        const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
        m_dialogs->information(nullptr, tr("Zerur"), refusal);
        return;
    }
    // The cell shows what was typed, whether or not the box then takes it.
    m_table->item(row, ColumnIp)->setText(address);
    PlayerBoxInfo box = m_boxes.at(row);
    if (!passGate(box))
        return;
    box.PlocalPwd = box.Ppassword;
    parseInto(wiredBlock(box), address, gateway, mask);
    storeBox(row, box);
    sendSetting(ClusterAddresses, box);
    WiteProgress::instance()->show();
    // The link is not moved at once: the box needs time to change over, and the wait window covers
    // that pause.
    QTimer::singleShot(kAddressChangeMs, this, &ClusterRelevance::slotSetIpwit);
}

void ClusterRelevance::slotSetIpwit()
{
    // Reads the field as it stands when the wait ends, through the same addressText that shaped
    // the sent address.
    setTransportAddress(FormParts::addressText(m_editIP));
    WiteProgress::instance()->hide();
}

// Opens the password window for the chosen row, or for the first when none is chosen. The form's
// widgets belong to the window, so m_passwordForm is usable only while that window lives.
void ClusterRelevance::slotBtnPwdClicked()
{
    m_passwordWindow.reset();
    const int row = selectedRow() >= 0 ? selectedRow() : 0;
    if (row >= m_boxes.size()) {
        m_dialogs->information(nullptr, tr("Zerur"), tr("The list is empty!"));
        return;
    }
    m_passwordWindow = std::make_unique<QDialog>(
        nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_passwordWindow->setWindowModality(Qt::ApplicationModal);
    m_passwordForm.setupUi(m_passwordWindow.get());
    m_passwordForm.labeWork->hide();
    m_passwordForm.editSsid->setText(m_boxes.at(row).netText0);
    m_passwordForm.labeRetrieve->setText(QStringLiteral("<a href = Retrieve \npassword>") + tr("Retrieve \npassword")
                                         + QStringLiteral("</a>"));
    // The height leaves out the retrieve hint, which starts hidden; slotPassWordDialogRetrieve
    // shows it and raises the height from 120 to 150.
    m_passwordWindow->setFixedSize(m_passwordWindow->width(), 120);
    connect(m_passwordForm.btnOK, &QPushButton::clicked, this, &ClusterRelevance::slotChangePassWordOK);
    // Cancel may accept because the result of exec() is not read: the change itself happens in
    // slotChangePassWordOK.
    connect(m_passwordForm.btnCancel, &QPushButton::clicked, m_passwordWindow.get(), &QDialog::accept);
    connect(m_passwordForm.labeRetrieve, &QLabel::linkActivated, this, &ClusterRelevance::slotPassWordDialogRetrieve);
    const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
    m_passwordWindow->exec();
}

void ClusterRelevance::slotPassWordDialogRetrieve()
{
    m_passwordForm.labeWork->show();
    m_passwordWindow->setFixedHeight(150);
}

// An empty new password or a wrong old one returns with the window still open, so the operator can
// correct the entry.
void ClusterRelevance::slotChangePassWordOK()
{
    const int row = selectedRow();
    if (row >= 0) {
        const QString oldPassword = m_passwordForm.editOldPwd->text();
        const QString newPassword = m_passwordForm.editPwd->text();
        PlayerBoxInfo box = m_boxes.at(row);
        if (newPassword.isEmpty()) {
            m_dialogs->information(nullptr, tr("Zerur"), tr("Password cannot be empty!"));
            return;
        }
        if (oldPassword != box.Ppassword) {
            m_dialogs->information(nullptr, tr("Zerur"), tr("Password mistake!"));
            return;
        }
        // Both fields get the new password, which keeps the box proved: passGate compares them and
        // does not ask again.
        box.Ppassword = newPassword;
        box.PlocalPwd = newPassword;
        storeBox(row, box);
        sendSetting(ClusterPassword, box);
    }
    // The window goes once its own event loop has ended.
    m_passwordWindow->accept();
    // Ownership is given up first, so the member is empty and a later reset() cannot delete the
    // window a second time.
    m_passwordWindow.release()->deleteLater();
}

// Proves the password, lets the operator edit a copy of the box's WiFi values and sends them.
// Leaving the dialog changes nothing, since the record is stored only after the send went out.
void ClusterRelevance::slotBtnWifiManage()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    PlayerBoxInfo box = m_boxes.at(row);
    if (!passGate(box))
        return;
    m_wifi.reset();
    m_wifi = std::make_unique<WiFiManage>(*m_dialogs);
    fillWifiDialog(box);
    const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
    if (m_wifi->exec() != QDialog::Accepted || m_deletion.retired())
        return;
    const WifiSettingsForm& form = m_wifi->wifi();
    box.netText0 = form.apSsid();
    box.netText1 = form.apPassword();
    box.netFlag0 = form.routerTabCurrent() ? 1 : 0;
    box.netText2 = form.routeSsid();
    box.netText3 = form.routePassword();
    box.netFlag1 = form.wifiEnabled() ? 1 : 0;
    box.netFlag4 = form.keyType();
    box.netFlag5 = form.autoAddress() ? 1 : 0;
    // The form's texts go into the copy through references; a part that does not parse keeps the
    // address the box reported.
    parseInto(wirelessBlock(box), form.address(), form.gateway(), form.subnet());
    // The manager has told why nothing went: there is no change to wait for, and the
    // records keep what the box reported.
    if (!sendSetting(ClusterWireless, box))
        return;
    storeBox(row, box);
    WiteProgress::instance()->show();
    // After a second the wait window goes, and changeWifiInfoFinish tells the operator and loads
    // the list again.
    QTimer::singleShot(kWifiChangeMs, this, &ClusterRelevance::changeWifiInfoFinish);
}

void ClusterRelevance::fillWifiDialog(const PlayerBoxInfo& box)
{
    // Once under the start prefix and again under the model's: the prefix rule
    // then judges the record's SSID by the model, and the record's WiFi flag is
    // shown even where the model locks it.
    WifiSettingsForm& form = m_wifi->wifi();
    showWifi(form, box);
    m_wifi->setModel(box.model);
    form.setWifiEnabled(box.netFlag1 != 0);
    form.setRouterTabCurrent(box.netFlag0 != 0);
    form.setApSsid(box.netText0);
    form.setApPassword(box.netText1);
    form.setRouteSsid(box.netText2);
    form.setRoutePassword(box.netText3);
}

// The wait window is hidden before the message, so it does not stay up while the message waits. A
// dialog retired during the message starts no new search.
void ClusterRelevance::changeWifiInfoFinish()
{
    WiteProgress::instance()->hide();
    const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
    m_dialogs->information(nullptr, tr("Zerur"), tr("Modify the SSID is completed, will reload the list!"));
    if (!m_deletion.retired())
        slotBtnLoadClicked();
}

// Writes network settings to a drive instead of sending them, so it needs neither a password nor a
// chosen box. A chosen row only fills the dialog in advance.
void ClusterRelevance::slotUSBChangeNet()
{
    m_usb.reset();
    m_usb = std::make_unique<NetExternaldisk>(*m_drives, *m_dialogs);
    const int row = selectedRow();
    if (row >= 0)
        prefillUsbDialog(m_boxes.at(row));
    const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
    if (m_usb->exec() != QDialog::Accepted || m_deletion.retired())
        return;
    // The message appears only when the write reports success. The Loop above still covers it, as
    // it lasts to the end of the method.
    if (NetworkConfigFile::write(m_usb->values(), m_usb->currentDrive()))
        m_dialogs->information(nullptr, tr("Zerur"), tr("NetWorkConfig has saved to the U disk!"));
}

// Fills both networks from the record, whichever one the box uses now. The wired gateway comes
// from Pbroad_cast, as in wiredBlock.
void ClusterRelevance::prefillUsbDialog(const PlayerBoxInfo& box)
{
    m_usb->setWiredAddress(MediaCrate::dottedAddress(box.Pip_addr));
    m_usb->setWiredSubnet(MediaCrate::dottedAddress(box.Pnet_mask));
    m_usb->setWiredGateway(MediaCrate::dottedAddress(box.Pbroad_cast));
    showWifi(m_usb->wifi(), box);
}

// Chooses an image, checks its kind and starts the upload. The address and kind are kept in
// members because pollUpgrade needs them later, when another row may be chosen.
void ClusterRelevance::slotBtnUpPlayerboxClicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const PlayerBoxInfo box = m_boxes.at(row);
    if (!passGate(box))
        return;
    const QString address = PlayerBoxTexts::shownAddress(box);
    m_upgradeKind = 0;
    // Judged from extraText, the text of the "Version" column; it decides the file filter and
    // whether the libpcap question is asked.
    const bool newFirmware = PlayerBoxImage::runsNewFirmware(box.extraText);
    const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
    const QString path =
        m_dialogs->openFileName(nullptr, tr("Select Image"),
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                PlayerBoxImage::fileFilter(newFirmware));
    if (path.isEmpty() || m_deletion.retired())
        return;
    const PlayerBoxImage::Kind image = PlayerBoxImage::kindOf(path);
    m_upgradeKind = image.kind;
    if (image.kind == 0) {
        m_dialogs->information(nullptr, tr("Zerur"),
                               tr("%1 is no image a player box installs: nothing is sent.")
                                   .arg(QFileInfo(path).fileName()));
        return;
    }
    // Example: kind 1 for a box without the new firmware asks first, and "no" ends here with
    // nothing sent. The same image for a box with the new firmware, or another kind that is not 0,
    // goes on without a question.
    if (image.kind == kApplicationImage && !newFirmware
        && !m_dialogs->question(nullptr, tr("Zerur"),
                                tr("To upgrade the APP before must upgrade libpcap, ever has escalated libpcap?")))
        return;
    if (m_deletion.retired())
        return;
    // Set before the link is checked, because upgradeFailed names this address in its message.
    m_upgradeAddress = address;
    SocketLink* link = m_hub->getSocketLink();
    if (!link)
        return upgradeFailed(tr("there is no link to the player boxes"));
    link->ftpUpLoadFile(path, image.targetFolder, address, m_login.user, m_login.password);
    m_progressUpPlayerbox->show();
    m_labelUpPlayerbox->hide();
    m_progressUpPlayerbox->setMaximum(100);
    m_progressUpPlayerbox->setValue(0);
    // Only the newest upload is followed: starting again replaces the timer.
    m_upgradeTimer.start(kUpgradePollMs, Qt::CoarseTimer, this);
}

// Timers other than the upgrade's go to the base class, which may have its own.
void ClusterRelevance::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_upgradeTimer.timerId())
        pollUpgrade();
    else
        QDialog::timerEvent(event);
}

// Runs once a second and tests in a fixed order: an error ends the upgrade first, then arrival
// does, and only an upload still under way moves the bar.
void ClusterRelevance::pollUpgrade()
{
    SocketLink* link = m_hub->getSocketLink();
    qint64 sent = 0;
    qint64 total = 0;
    FtpConnectState state;
    if (link) {
        link->getFtpUpLoadProcess(&sent, &total);
        state = link->getFtpState();
    }
    if (state.error != 0)
        return upgradeFailed(state.reason);
    if (state.uploading == FtpConnectState::kArrived) {
        m_upgradeTimer.stop();
        // The box that got the package is told its kind, whichever row is chosen now.
        setTransportAddress(m_upgradeAddress);
        m_hub->getMediaCrateManager()->setPlayerBoxFtpState(m_upgradeKind);
        m_progressUpPlayerbox->hide();
        m_labelUpPlayerbox->setText(tr("Upgrade is complete, please restart!"));
        m_labelUpPlayerbox->show();
        return;
    }
    showProgressBytes(*m_progressUpPlayerbox, sent, total);
}

// Nothing more to follow: the reason shows beside the box instead of the bar.
void ClusterRelevance::upgradeFailed(const QString& reason)
{
    // Also reached before the timer was started, when there is no link; stopping an idle
    // QBasicTimer does nothing. The kind is not sent to the box on this path.
    m_upgradeTimer.stop();
    qWarning().noquote() << "ClusterRelevance: the image does not reach the player box" << m_upgradeAddress << "-"
                         << reason;
    m_progressUpPlayerbox->hide();
    m_labelUpPlayerbox->setText(tr("The image did not reach %1: %2").arg(m_upgradeAddress, reason));
    m_labelUpPlayerbox->show();
}

#include "moc_ClusterRelevance.cpp"
