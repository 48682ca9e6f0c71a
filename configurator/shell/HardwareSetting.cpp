/*
 * Drives the dialog that chooses how the screen hardware is reached, searches for receiving cards
 * and opens the parameter panel. A click on a mode button leads to slotDisplaySendHardWare, which
 * sets the hub's working mode and shows the matching page. Card records stay with the object
 * manager() returns; recvUnitBox copies them into the table as text. The link display and the
 * search countdown run as timer callbacks that arm their own successor. The parameter panel is a
 * single instance, destroyed and made anew at each opening, which takes its values from a card
 * record, a file or both.
 */
#include "HardwareSetting.h"

#include "AdapterChoice.h"
#include "BoxFileName.h"
#include "Calibrex.h"
#include "CentralHub.h"
#include "DisplayAllList.h"
#include "FirmwareUpdateBusy.h"
#include "HardwareSendSetting.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "PassWordInputBox.h"
#include "ProductTest.h"
#include "RawEtherLink.h"
#include "SearchProgress.h"
#include "SendCardInfo.h"
#include "SingleShotTimer.h"
#include "SocketLink.h"
#include "UnitBoxPara.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>

#include <algorithm>
#include <iterator>

namespace {

// The header texts, the column widths and the text list in addReceivingCardRow all follow this
// count and the same column order.
constexpr int kReceivingColumns = 8;
constexpr int kStopFindRecvCard = 0;
constexpr int kFastLink = 2;
constexpr int kNoLink = 0;
// The player-box transport's work mode outside the W1 flow.
constexpr int kNoBoxWorkMode = -1;
// An adapter entry's text without the mark of an adapter taken.
constexpr int kUntakenTextRole = Qt::UserRole + 1;

struct RefreshRate {
    const char* text;
    int rate;
};
// The combo box has one entry per element in this order, so its index is also the index here.
// slotFrameComboModified and retranslateAddedTexts both rely on that.
constexpr RefreshRate kRefreshRates[] = {
    {QT_TRANSLATE_NOOP("HardwareSetting", "Low(10)"), 10},
    {"15", 15},
    {"20", 20},
    {QT_TRANSLATE_NOOP("HardwareSetting", "Standard(25)"), 25},
    {"30", 30},
    {"35", 35},
    {QT_TRANSLATE_NOOP("HardwareSetting", "High(40)"), 40},
};
// An index into kRefreshRates, not a rate: element 3 is the one of 25. Inserting an entry before
// it would change the default.
constexpr int kStandardRate = 3;

// The header of the receiving-card table.
constexpr const char* kCardColumns[kReceivingColumns] = {
    QT_TRANSLATE_NOOP("HardwareSetting", "Number"),
    "X",
    "Y",
    QT_TRANSLATE_NOOP("HardwareSetting", "Width"),
    QT_TRANSLATE_NOOP("HardwareSetting", "Height"),
    QT_TRANSLATE_NOOP("HardwareSetting", "ScanMode(1/x)"),
    QT_TRANSLATE_NOOP("HardwareSetting", "ModuleType"),
    QT_TRANSLATE_NOOP("HardwareSetting", "Version"),
};

// The colour sequences of the colour orders 1 to 5; any other order is the plain one.
constexpr int kColorOrders[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {1, 0, 2, 3},
                                      {1, 2, 0, 3}, {2, 1, 0, 3}, {2, 0, 1, 3}};

// The item has no owner until a model takes it, as appendRow does in addReceivingCardRow.
QStandardItem* centredItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The screen's own left and top are added because a screen need not start at 0,0. On a 1920 by
// 1080 screen at 0,0, a window of 800 by 600 goes to 960 - 400 = 560 and 540 - 300 = 240.
void centreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.left() + area.width() / 2 - window->width() / 2,
                 area.top() + area.height() / 2 - window->height() / 2);
}

} // namespace

// A timer passed in is not owned and must outlive the dialog, since m_timer is a reference to it.
// Without one the dialog makes its own, so m_ownTimer has to be declared before m_timer: members
// are initialised in declaration order.
HardwareSetting::HardwareSetting(QWidget* parent, SingleShotTimer* timer)
    : QDialog(parent)
    , m_ownTimer(timer ? nullptr : std::make_unique<QtSingleShotTimer>())
    , m_timer(timer ? *timer : *m_ownTimer)
    , m_progress(new SearchProgress(m_timer, this))
{
    ui.setupUi(this);
    showLinkState(kNoLink);
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    showPage(ui.groupBox_networkSetting, ui.groupBox_SendSetting);
    fitToTexts();
    ui.networkRadioButton->setChecked(true);
    ui.MediaCrateRadioButton->hide();
    ui.W1RadioButton->hide();
    for (const RefreshRate& rate : kRefreshRates)
        ui.comboBox_RefreshRate->addItem(QString(), rate.rate);
    // Chosen before the combo box is connected, so this default does not reach
    // slotFrameComboModified and leaves the screen's frame rate alone. The print-area values set
    // below are likewise connected later.
    ui.comboBox_RefreshRate->setCurrentIndex(kStandardRate);

    // The header items must exist before retranslateAddedTexts, which writes through
    // horizontalHeaderItem() without a null test. Dropping the rows afterwards keeps the header.
    m_cardModel = new QStandardItemModel(4, kReceivingColumns, this);
    for (int column = 0; column < kReceivingColumns; ++column)
        m_cardModel->setHorizontalHeaderItem(column, new QStandardItem);
    m_cardModel->setRowCount(0);
    retranslateAddedTexts();
    ui.recvCardtableView->setModel(m_cardModel);
    // These widths are lower limits. A header that needs more room gets it: a column of 50 whose
    // header asks for 64 becomes 64. That is why the texts and the model are set first.
    const int widths[kReceivingColumns] = {50, 50, 50, 50, 50, 70, 70, 100};
    for (int column = 0; column < kReceivingColumns; ++column)
        ui.recvCardtableView->setColumnWidth(
            column, qMax(widths[column], ui.recvCardtableView->horizontalHeader()->sectionSizeHint(column)));
    ui.recvCardtableView->horizontalHeader()->setStretchLastSection(true);
    ui.recvCardtableView->hide();
    ui.autoDetectPushButton->hide();
    ui.groupBox_printSetting->hide();
    ui.spinBox_StartX->setValue(0);
    ui.spinBox_StartY->setValue(0);
    ui.spinBox_Width->setValue(1024);
    ui.spinBox_Height->setValue(512);
    m_saveFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    // manager() goes through m_hub without a test, so nothing before this line may call it.
    m_hub = CentralHub::instance();
    connect(m_hub->getLedScreenManager(), &LedScreenManager::signalFoundRecvCard, this,
            &HardwareSetting::slotFindRecvCardNum);
    if (m_hub->getWorkingMode() == WorkingRawEthernet)
        updateNetworkDeviceInfo(false);

    m_sendSearch = new HardwareSendSetting(ui.groupBox_SendSetting, timer);
    ui.sendsettingLayout->addWidget(m_sendSearch);
    connect(m_sendSearch, &HardwareSendSetting::reatchHardWareWindow, this, &HardwareSetting::slotReatchHardWareWindow);
    // clicked comes from the user, not from setChecked(), so setSendModeByWorkingMode can switch
    // the buttons without starting this slot once for each.
    for (QRadioButton* button :
         {ui.networkRadioButton, ui.SendCardRadioButton, ui.MediaCrateRadioButton, ui.W1RadioButton})
        connect(button, &QRadioButton::clicked, this, &HardwareSetting::slotDisplaySendHardWare);
    connect(ui.comboBox_RefreshRate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HardwareSetting::slotFrameComboModified);
    connect(ui.recvCardtableView, &QTableView::clicked, this, &HardwareSetting::markCurrentStandradItem);
    connect(ui.autoDetectPushButton, &QPushButton::clicked, this, &HardwareSetting::findAllCard);
    // The user's pick, of the entry shown as well (a taken adapter becomes the choice);
    // the dialog's own changes of the entry shown choose nothing.
    connect(ui.netwrokSelectComboBox, qOverload<int>(&QComboBox::activated), this,
            &HardwareSetting::slotChangeNetDevice);
    connect(ui.pBtnScreenSetting, &QPushButton::clicked, this, &HardwareSetting::slotPsdValidate);
    connect(ui.btnClose, &QPushButton::clicked, this, &HardwareSetting::close);
    connect(ui.pBtnCardInfo, &QPushButton::clicked, this, &HardwareSetting::slotShowCardInfo);
    connect(ui.checkBox_AdvanceParas, &QCheckBox::stateChanged, this, &HardwareSetting::slotShowPrintSize);
    for (QSpinBox* box : {ui.spinBox_StartX, ui.spinBox_StartY, ui.spinBox_Width, ui.spinBox_Height})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &HardwareSetting::slotPrintSizeChange);
}

// The panel is a shared instance and goes only if this dialog opened one. The prompt was made
// without a parent, so nothing else would delete it.
HardwareSetting::~HardwareSetting()
{
    if (m_panel)
        AcceptorSettingPanel::destroyInstance();
    delete m_cardInfoList;
    delete m_accessPrompt;
}

// The result can be null, which callers have to test. It is asked of the hub at each call instead
// of being kept, so a change there is seen at once.
LedScreenBase* HardwareSetting::manager() const
{
    return m_hub->getLedScreenBase();
}

// Both pages go into the same grid cell, so one must be hidden while the other shows.
void HardwareSetting::showPage(QWidget* page, QWidget* hidden)
{
    ui.mainLayout->addWidget(page, 0, 0);
    page->show();
    hidden->hide();
}

// A mode that matches none of the three named ones selects the network button. The slot is called
// by hand at the end because setChecked() emits no clicked signal.
void HardwareSetting::setSendModeByWorkingMode(int workingMode)
{
    QRadioButton* chosen = workingMode == WorkingSendingCard    ? ui.SendCardRadioButton
                           : workingMode == WorkingPlayerBox   ? ui.MediaCrateRadioButton
                           : workingMode == WorkingPlayerBoxW1 ? ui.W1RadioButton
                                                               : ui.networkRadioButton;
    for (QRadioButton* button :
         {ui.networkRadioButton, ui.SendCardRadioButton, ui.MediaCrateRadioButton, ui.W1RadioButton}) {
        // The buttons are exclusive: unchecking one needs the group's exclusivity off.
        button->setAutoExclusive(false);
        button->setChecked(button == chosen);
        button->setAutoExclusive(true);
    }
    slotDisplaySendHardWare();
}

void HardwareSetting::slotDisplaySendHardWare()
{
    if (isModal())
        show();
    WorkingMode mode = WorkingRawEthernet;
    const char* findText = nullptr;
    if (ui.SendCardRadioButton->isChecked()) {
        mode = WorkingSendingCard;
        findText = QT_TR_NOOP("Find\nSendingCard");
    } else if (ui.MediaCrateRadioButton->isChecked()) {
        mode = WorkingPlayerBox;
        findText = QT_TR_NOOP("Find\nMediaCrate");
    } else if (ui.W1RadioButton->isChecked()) {
        mode = WorkingPlayerBoxW1;
        findText = QT_TR_NOOP("Find W1");
    }
    // openParameterPanel prefers the parameter file after a receiving-card search. Clearing the
    // mark here keeps a search made in one mode from deciding that in the next.
    m_sendSearch->clearRecvCardsSearched();
    if (mode != WorkingRawEthernet) {
        showPage(ui.groupBox_SendSetting, ui.groupBox_networkSetting);
        // The texts were marked with QT_TR_NOOP in this class, so its class name is the
        // translation context that belongs to them.
        m_sendSearch->setFindButtonText(metaObject()->className(), findText);
        m_hub->setWorkingMode(mode, CommMode(0));
        m_sendSearch->applyWorkingMode();
        return;
    }
    showPage(ui.groupBox_networkSetting, ui.groupBox_SendSetting);
    ui.autoDetectPushButton->hide();
    ui.recvCardtableView->hide();
    // The mode is set before the adapter list, the card records and the print area are asked for,
    // so all three are fetched under the new mode.
    m_hub->setWorkingMode(WorkingRawEthernet, CommMode(0));
    updateNetworkDeviceInfo(true);
    recvUnitBox(manager() ? manager()->getUniboxList() : nullptr);
    loadPrintArea(manager());
}

// Without the blockers the first setValue would run slotPrintSizeChange, which writes all four
// boxes to manager(). With a stored width of 1920 and 1024 still in the box, 1024 would overwrite
// the stored width before it was read here.
void HardwareSetting::loadPrintArea(LedScreenBase* source)
{
    if (!source)
        return;
    const QSignalBlocker x(ui.spinBox_StartX);
    const QSignalBlocker y(ui.spinBox_StartY);
    const QSignalBlocker width(ui.spinBox_Width);
    const QSignalBlocker height(ui.spinBox_Height);
    ui.spinBox_StartX->setValue(source->getScreenPrintX());
    ui.spinBox_StartY->setValue(source->getScreenPrintY());
    ui.spinBox_Width->setValue(source->getScreenPrintWidth());
    ui.spinBox_Height->setValue(source->getScreenPrintHeight());
}

void HardwareSetting::refreshPrintArea()
{
    loadPrintArea(m_hub->getLedScreenManager());
}

void HardwareSetting::updateNetworkDeviceInfo(bool rescan)
{
    LedScreenManager* screens = m_hub->getLedScreenManager();
    QComboBox* list = ui.netwrokSelectComboBox;
    const QSignalBlocker blocker(list);
    list->clear();
    screens->setIsGigoNet(false);
    if (rescan)
        screens->updateNetDeviceList();
    else
        screens->refreshNetDevice();
    // Without a transport the list stays empty and the link label keeps its last state.
    if (const RawEtherLink* link = m_hub->getRawEtherLink()) {
        // Each entry keeps its interface name: list numbers change with the links.
        for (int i = 0; i < link->getValidNetcardCount(); ++i)
            list->addItem(AdapterChoice::adapterText(link, i), AdapterDirectory::adapterNameOf(link->getNetDevName(i)));
        AdapterChoice::explainEmptyList(list, link);
        showChosenAdapter(*link);
    }
    screens->setIsGigoNet(true);
}

// Shows the adapter the transport sends on, or keeps for when it is back; opening
// the dialog chooses nothing.
void HardwareSetting::showChosenAdapter(const RawEtherLink& link)
{
    QComboBox* list = ui.netwrokSelectComboBox;
    const QString chosen = link.getCurrectNetDevName();
    // findData looks in the user role, where addItem put the interface name. No choice gives -1,
    // which leaves the combo box without a current entry and makes shownLinkState report no link.
    int index = chosen.isEmpty() ? -1 : list->findData(chosen);
    if (index < 0 && !chosen.isEmpty()) {
        // A chosen adapter that is not listed gets an entry of its own, with its name as data like
        // the others, so the choice stays visible and can be picked again.
        list->addItem(tr("%1 (missing)").arg(chosen), chosen);
        index = list->count() - 1;
    }
    // Taken as the only adapter with a link: in use, but no choice of the user's.
    if (index >= 0 && link.adapterWasTaken()) {
        // The plain text is stored before the mark is added. In the other order unmarkTakenAdapter
        // would restore the marked text.
        list->setItemData(index, list->itemText(index), kUntakenTextRole);
        list->setItemText(index, tr("%1 (taken: the only adapter with a link)").arg(list->itemText(index)));
    }
    list->setCurrentIndex(index);
    AdapterChoice::askForChoice(list);
    showAdapterState(link);
}

void HardwareSetting::showAdapterState(const RawEtherLink& link)
{
    showLinkState(shownLinkState());
    if (!link.getCurrectNetDevName().isEmpty())
        ui.netwrokSelectComboBox->setToolTip(link.adapterProblem());
}

// The list shows the chosen adapter, listed or missing, or none.
int HardwareSetting::shownLinkState() const
{
    // The state is read from the transport at each call, while m_linkState holds just the last one
    // displayed.
    const RawEtherLink* link = m_hub->getRawEtherLink();
    if (!link || ui.netwrokSelectComboBox->currentIndex() < 0)
        return kNoLink;
    return link->chosenAdapterLink();
}

// Each run arms the next one, and a run that finds the dialog hidden ends the chain and clears the
// flag. If the dialog is hidden and shown again before that run, the flag is still set and
// showEvent starts no second chain.
void HardwareSetting::followLink()
{
    if (!isVisible()) {
        m_followingLink = false;
        return;
    }
    const RawEtherLink* link = m_hub->getRawEtherLink();
    if (link && ui.groupBox_networkSetting->isVisible())
        showAdapterState(*link);
    m_timer.start(kLinkLookMs, this, [this] { followLink(); });
}

// The adapter is chosen by the interface name stored with the entry, because its position can
// change when the list is rebuilt. An entry without a name is ignored.
void HardwareSetting::slotChangeNetDevice(int index)
{
    RawEtherLink* link = m_hub->getRawEtherLink();
    const QString name = ui.netwrokSelectComboBox->itemData(index).toString();
    if (!link || name.isEmpty())
        return;
    // A refusal puts the old entry back only while a firmware update runs. Otherwise the method
    // goes on, and the screen manager is given the name the transport reports, which need not be
    // the one picked.
    if (!link->chooseAdapter(name) && link->firmwareUpdateRuns()) {
        keepAdapterInUse(*link);
        return;
    }
    m_hub->getLedScreenManager()->setNetDevName(link->getCurrectNetDevName());
    if (!link->adapterWasTaken())
        unmarkTakenAdapter();
    showAdapterState(*link);
}

// A card firmware update holds the adapter: the list shows the one in use again.
void HardwareSetting::keepAdapterInUse(const RawEtherLink& link)
{
    QComboBox* list = ui.netwrokSelectComboBox;
    {
        // The inner scope ends the blocking before the message is shown, so the combo box emits
        // signals again by then.
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(list->findData(link.getCurrectNetDevName()));
    }
    m_hub->dialogs().information(this, tr("Zerur"), FirmwareUpdateBusy::adapterKept(link.getCurrectNetDevName()));
}

// An entry is marked exactly when it holds a value under kUntakenTextRole. Restoring the text and
// clearing that value together makes a second call change nothing.
void HardwareSetting::unmarkTakenAdapter()
{
    QComboBox* list = ui.netwrokSelectComboBox;
    for (int i = 0; i < list->count(); ++i) {
        const QVariant untaken = list->itemData(i, kUntakenTextRole);
        if (untaken.isValid()) {
            list->setItemText(i, untaken.toString());
            list->setItemData(i, QVariant(), kUntakenTextRole);
        }
    }
}

void HardwareSetting::showLinkState(int state)
{
    const char* text = state == kNoLink                               ? QT_TR_NOOP("OFF")
                       : state == kFastLink                           ? QT_TR_NOOP("100M")
                       : state == AdapterChoice::kGigabitLink         ? QT_TR_NOOP("1G")
                       : state == AdapterDirectory::UnknownSpeedLink ? QT_TR_NOOP("unknown")
                                                                      : nullptr;
    // A state without a text leaves both the label and m_linkState as they were, so changeEvent
    // can show m_linkState again in a new language.
    if (!text)
        return;
    m_linkState = state;
    ui.label_4->setText(tr(text));
}

// A combo box reports -1 when it has no current entry, so the index is checked before it reaches
// the table. Index 3, for example, sets a rate of 25.
void HardwareSetting::slotFrameComboModified(int index)
{
    if (index < 0 || index >= int(std::size(kRefreshRates)) || !manager())
        return;
    manager()->setFrameRate(kRefreshRates[index].rate);
}

// A null or empty list returns before anything is reset, so the rows already shown stay. Otherwise
// counting restarts at 0 and the first card's row clears the table.
void HardwareSetting::recvUnitBox(QList<UnitBoxPara*>* list)
{
    if (!list || list->isEmpty())
        return;
    m_recvRowCount = 0;
    m_progress->clearText();
    for (const UnitBoxPara* record : *list)
        addReceivingCardRow(*record);
}

// Card number and scan value are stored one lower than they are shown: boxNum 0 appears as 1, and
// boxModuleHeight 15 as 16. markCurrentStandradItem takes the 1 off the number again.
void HardwareSetting::addReceivingCardRow(const UnitBoxPara& record)
{
    const int row = m_recvRowCount++;
    m_lastRecvRow = row;
    const QStringList texts = {
        QString::number(record.boxNum + 1),
        QString::number(record.boxStartX),
        QString::number(record.boxStartY),
        QString::number(record.boxWidth),
        QString::number(record.boxHeight),
        QString::number(record.boxModuleHeight + 1),
        QString::number(record.boxPhonyType),
        QStringLiteral("%1.%2.%3").arg(record.version[0]).arg(record.version[1]).arg(record.version[2]),
    };
    // Rows left from a longer earlier list go with the new count.
    m_cardModel->setRowCount(row);
    QList<QStandardItem*> items;
    for (const QString& text : texts)
        items << centredItem(text);
    // The row count was just set to row, so the appended row lands at exactly that index. The
    // model takes ownership of the items.
    m_cardModel->appendRow(items);
    m_progress->appendLine(QStringLiteral("Num:%1 X:%2 Y:%3 Width:%4 Height:%5 scan:%6 mode:%7 Version:%8")
                               .arg(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]));
}

// The number the signal carries is not used. The whole list is read again, so repeated signals
// cannot add a card's row twice.
void HardwareSetting::slotFindRecvCardNum(int)
{
    recvUnitBox(manager() ? manager()->getUniboxList() : nullptr);
}

// setWindowFlags() hides a visible window, and a change of modality takes effect at the next show,
// so show() has to come after both.
void HardwareSetting::makeNonModal()
{
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint);
    setModal(false);
    show();
    raise();
}

void HardwareSetting::slotReatchHardWareWindow()
{
    if (isModal())
        makeNonModal();
}

void HardwareSetting::findAllCard()
{
    // exists() is tested first, since the progress dialog is not made before ensure() below and
    // dialog() must not be used until then.
    if ((!m_progress->exists() || !m_progress->dialog()->isVisible()) && isModal())
        makeNonModal();
    const int state = shownLinkState();
    showLinkState(state);
    // The link is looked at afresh, not taken from m_linkState. A link below gigabit class ends
    // the call here, with the table and the progress dialog untouched.
    if (!AdapterDirectory::isGigabitClass(state)) {
        m_hub->dialogs().information(this, tr("Zerur"), tr("Network anomalies, please check the network!"));
        return;
    }
    m_progress->ensure(this, kSearchSeconds, [this] { cardUpdateDialogClose(); }, [this] { slotStopFindCard(); });
    m_progress->restart();
    m_progress->dialog()->show();
    m_progress->dialog()->raise();
    m_progress->setButtonText(tr("Stop"));
    // The cards of the last search leave the table before the new one starts; signalFoundRecvCard
    // brings the rows back through recvUnitBox.
    m_cardModel->setRowCount(0);
    // This first call starts the countdown, and slotUpdateProgress then arms itself. The countdown
    // runs even when there is no manager to start a search.
    slotUpdateProgress();
    if (manager())
        manager()->startFindRecvCard();
}

void HardwareSetting::saveAsAllCard()
{
    const QString fileName =
        m_hub->dialogs().saveFileName(nullptr, tr("Save led list file"), m_saveFolder + QDir::separator() + "Led Config",
                                      tr("Screen Parameter Files (*.kvprj)"));
    // An empty name means no file was chosen, and nothing is saved.
    if (!fileName.isEmpty())
        Calibrex::instance()->saveAllCardConfig(fileName);
}

// Changing the flags hides the dialog, hence the show() after it. The prompt is made once and used
// again, so its input is cleared each time. The panel itself opens from slotSkipNext.
void HardwareSetting::slotPsdValidate()
{
    setWindowFlags(Qt::Dialog);
    show();
    raise();
    if (!m_accessPrompt)
        m_accessPrompt = new PassWordInputBox(nullptr, PasswordModeHardwareNext);
    m_accessPrompt->clearInput();
    m_accessPrompt->show();
}

void HardwareSetting::slotSkipNext(PasswordMode mode)
{
    if (mode == PasswordModeHardwareNext)
        openParameterPanel();
}

void HardwareSetting::openParameterPanel()
{
    const bool w1 = m_hub->getWorkingMode() == WorkingPlayerBoxW1;
    // The link's work mode is switched before the panel exists; slotResetUdpMode sets it back when
    // the panel reports its closing.
    if (w1)
        setBoxLinkWorkMode(WorkingPlayerBoxW1);
    // A new instance also has none of the old one's connections, so the connects made here and in
    // fillPanelFromPlayerBox do not pile up from one opening to the next.
    AcceptorSettingPanel::destroyInstance();
    m_panel = AcceptorSettingPanel::instance();
    emit parameterPanelOpened(m_panel);
    if (w1) {
        connect(m_panel, &AcceptorSettingPanel::signalSelectItem, this, &HardwareSetting::slotReloadRecvParaW1);
        connect(m_panel, &AcceptorSettingPanel::stopCheckConnect, m_sendSearch, &HardwareSendSetting::stopCheckConnect);
        m_sendSearch->setConnectCheck(true);
    }
    m_panel->setWindowModality(Qt::ApplicationModal);
    m_panel->setWindowFlags(Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    m_panel->setWindowTitle(tr("parameters setting"));

    LedScreenBase* base = manager();
    // This keeps the pointer, not a copy of the list. slotReatchSendCard needs it when the panel
    // closes, if manager() then gives a list reduced to one entry.
    m_keptSendCardList = base ? base->getSendCardList() : nullptr;
    const QString parameterPath = m_hub->getRootPath() + QStringLiteral("LED.kvattr");
    if (ui.networkRadioButton->isChecked() || ui.SendCardRadioButton->isChecked()) {
        const bool sendCard = ui.SendCardRadioButton->isChecked();
        // After a receiving-card search the file's arguments count, not the record.
        const UnitBoxPara* record = base && !(sendCard && m_sendSearch->recvCardsSearched())
                                        ? base->getCurrentUnitboxPara()
                                        : nullptr;
        if (record)
            m_panel->setUIFromPara(record);
        // The second argument is true when no record filled the panel. For a sending card after a
        // receiving-card search, record is null and the file is loaded with true; with a record it
        // is false.
        m_panel->loadParaFile(parameterPath, !record);
        if (sendCard) {
            m_panel->initSendingBoardSetting();
            connect(m_panel, &AcceptorSettingPanel::SelScreenclose, this, &HardwareSetting::slotReatchSendCard);
        }
    } else {
        fillPanelFromPlayerBox(parameterPath);
    }

    if (m_accessPrompt)
        m_accessPrompt->hide();
    m_panel->setWarningVisible(false);
    m_panel->raise();
    m_panel->show();
    if (w1) {
        m_panel->refreshConnectTables();
        m_panel->setBoxInfoList(m_sendSearch->selectedSendRow());
    }
    // Done last, when the panel is shown and has the size the centring is worked out from.
    centreOnScreen(m_panel);
}

// The file is loaded first and the card's record after it, so where both set the same value the
// record's stays. The box's own connect file is preferred to the general parameter file.
void HardwareSetting::fillPanelFromPlayerBox(const QString& parameterPath)
{
    MediaCrate* boxes = m_hub->getMediaCrateManager();
    if (playerBoxConnectFileExists())
        m_panel->loadPlayerBoxConnect(m_hub->getPlayerBoxConnectDir());
    else
        m_panel->loadParaFile(parameterPath, m_sendSearch->recvCardsSearched());
    const QList<UnitBoxPara*>* cards = manager() ? manager()->getUniboxList() : nullptr;
    if (cards && !cards->isEmpty())
        m_panel->setUIFromPara(playerBoxRecordToShow(*cards));
    m_panel->setAdvancedValue(boxes->getMediaCrateUnitAdvanceParam());
    m_panel->initSendingBoardSetting();
    connect(m_panel, &AcceptorSettingPanel::SelScreenclose, this, &HardwareSetting::slotReatchSendCard);
    // Qt calls slots in the order they were connected, so slotReatchSendCard runs before the work
    // mode is reset.
    if (ui.W1RadioButton->isChecked())
        connect(m_panel, &AcceptorSettingPanel::SelScreenclose, this, &HardwareSetting::slotResetUdpMode);
}

// W1: the last card of the box chosen in the search window, else the first card.
// Otherwise the card of the selected receiving-card row, else the first card.
UnitBoxPara* HardwareSetting::playerBoxRecordToShow(const QList<UnitBoxPara*>& cards) const
{
    if (m_hub->getWorkingMode() != WorkingPlayerBoxW1) {
        const int row = m_sendSearch->selectedRecvRow();
        // cards must not be empty, as first() is the fallback. With three cards, a selected row 5
        // gives the first card.
        return row < cards.size() ? cards.at(row) : cards.first();
    }
    MediaCrate* boxes = m_hub->getMediaCrateManager();
    const QString id = m_sendSearch->currentBoxId();
    boxes->setCurrRecvMacW1(id);
    UnitBoxPara* shown = cards.first();
    if (!id.isEmpty()) {
        // The loop has no break, so a later match replaces an earlier one: for cards with
        // identifiers A, B, B, C and the id B, the third card is shown. No match leaves the first
        // card.
        for (UnitBoxPara* card : cards) {
            if (MediaCrate::w1Identifier(*card) == id)
                shown = card;
        }
    }
    boxes->setCurrUnitBoxForW1(id);
    return shown;
}

// The file name comes from the current player box's id. An empty path counts as no file, and the
// caller then loads the general parameter file.
bool HardwareSetting::playerBoxConnectFileExists() const
{
    const QString path =
        BoxFileName::path(m_hub->getPlayerBoxConnectDir(), m_hub->getMediaCrateManager()->getCurrectPlayerBoxId());
    return !path.isEmpty() && QFileInfo::exists(path);
}

void HardwareSetting::slotReloadRecvParaW1(int item)
{
    const QString id = m_sendSearch->boxIdAt(item);
    const QList<UnitBoxPara*>* cards = manager() ? manager()->getUniboxList() : nullptr;
    // The panel may be gone, the row may have no id, or there may be no cards; in each case the
    // panel and the box selection stay unchanged.
    if (!m_panel || id.isEmpty() || !cards || cards->isEmpty())
        return;
    m_hub->getMediaCrateManager()->setCurrUnitBoxForW1(id);
    for (const UnitBoxPara* card : *cards) {
        if (MediaCrate::w1Identifier(*card) != id)
            continue;
        // The link goes to the box first: what the panel sends as it shows the card is that box's.
        m_sendSearch->selectSendCardByItemW1(item);
        m_panel->setUIFromPara(card);
        if (m_hub->getWorkingMode() == WorkingPlayerBoxW1)
            m_panel->refreshConnectTables();
        // The first matching card ends the loop, unlike in playerBoxRecordToShow, where the last
        // one counts.
        return;
    }
}

// The kept list is searched from its second entry on: its first is the box the
// search window reduced the list to.
void HardwareSetting::slotReatchSendCard()
{
    const QList<SendCardInfo*>* current = manager() ? manager()->getSendCardList() : nullptr;
    const bool boxMode = ui.MediaCrateRadioButton->isChecked() || ui.W1RadioButton->isChecked();
    // Applies only in the two box modes and when the current list holds exactly one entry, the box
    // whose record is to be carried back.
    if (!current || current->size() != 1 || !boxMode || !m_keptSendCardList)
        return;
    SendCardInfo* single = current->first();
    // Boxes are matched by Pmac_addr and the first match ends the search. If both pointers name
    // the same one-entry list, the loop does not run at all.
    for (int i = 1; i < m_keptSendCardList->size(); ++i) {
        SendCardInfo* kept = m_keptSendCardList->at(i);
        if (kept->playerBox.Pmac_addr == single->playerBox.Pmac_addr) {
            // A copy: each list keeps owning its own records.
            *kept = *single;
            break;
        }
    }
    // The kept list is handed over whether or not an entry matched.
    m_hub->getMediaCrateManager()->setPlayerReatchSendCardList(m_keptSendCardList);
}

// One step of the countdown: until count() reports the end, the step arms the next one. At the end
// the button reads Find and the done mark is set, so the next press starts a new search.
void HardwareSetting::slotUpdateProgress()
{
    if (!m_progress->exists())
        return;
    if (!m_progress->count(kSearchSeconds)) {
        m_progress->armNext(this, [this] { slotUpdateProgress(); });
        return;
    }
    m_progress->setButtonText(tr("Find"));
    m_progress->setDone(true);
}

// One button serves both ways, and the done mark tells which. While a search runs, the mark turns
// true, the button becomes Find and the search is stopped; when it was already true, findAllCard
// starts again.
void HardwareSetting::slotStopFindCard()
{
    const bool wasDone = m_progress->done();
    m_progress->setDone(!wasDone);
    if (wasDone) {
        findAllCard();
        return;
    }
    m_progress->setButtonText(tr("Find"));
    if (m_hub->getWorkingMode() == WorkingPlayerBoxW1 && m_hub->getSocketLink())
        m_hub->getSocketLink()->setNeedFindRecvCardFlagW1(false);
    if (manager())
        manager()->stopFindRecvCard(kStopFindRecvCard);
}

// The progress dialog is hidden, not deleted, and the search is stopped with it.
void HardwareSetting::cardUpdateDialogClose()
{
    if (m_progress->exists())
        m_progress->dialog()->hide();
    if (manager())
        manager()->stopFindRecvCard(kStopFindRecvCard);
}

// The card is taken from the number shown in the first column, not from the row: a cell with 3
// selects index 2. A cell that is no number keeps the last selection.
void HardwareSetting::markCurrentStandradItem(QModelIndex index)
{
    bool isNumber = false;
    const int number = m_cardModel->index(index.row(), 0).data().toString().toInt(&isNumber);
    if (isNumber)
        m_selectedRecvIndex = number - 1;
}

void HardwareSetting::SetUnitBoxPara()
{
    if (manager())
        manager()->SetUnitBoxPara();
}

void HardwareSetting::slotResetUdpMode()
{
    setBoxLinkWorkMode(kNoBoxWorkMode);
}

// The cast gives null when the interface is absent or of another type, and the mode is then left
// alone.
void HardwareSetting::setBoxLinkWorkMode(int mode)
{
    if (auto* link = dynamic_cast<SocketLink*>(m_hub->getMediaCrateManager()->getCommunicationInterface()))
        link->setCurrWorkMode(mode);
}

// Whichever box changed, all four values are written. Code that fills the boxes must therefore
// block their signals, as loadPrintArea does.
void HardwareSetting::slotPrintSizeChange(int)
{
    if (!manager())
        return;
    manager()->setScreenPrintWidth(ui.spinBox_Width->value());
    manager()->setScreenPrintHeight(ui.spinBox_Height->value());
    manager()->setScreenPrintX(ui.spinBox_StartX->value());
    manager()->setScreenPrintY(ui.spinBox_StartY->value());
}

// Order 3 gives the sequence 1, 2, 0, 3; orders 0 and 7 both fall back to 0, 1, 2, 3. The range
// test keeps the index inside the six rows.
void HardwareSetting::slotColorChange(int order)
{
    const int(&sequence)[4] = kColorOrders[order >= 1 && order <= 5 ? order : 0];
    Step4ColorData data;
    std::copy(sequence, sequence + 4, data.color);
    if (manager())
        manager()->setStep4ColorData(data);
}

// Any state but unchecked shows the group. The values are loaded again on hiding as well as on
// showing.
void HardwareSetting::slotShowPrintSize(int state)
{
    ui.groupBox_printSetting->setVisible(state != 0);
    refreshPrintArea();
}

void HardwareSetting::slotShowCardInfo()
{
    // Made at the first request and shown again afterwards; the destructor deletes it.
    if (!m_cardInfoList)
        m_cardInfoList = new DisplayAllList(this, 0, 0);
    m_cardInfoList->show();
}

// A visible dialog keeps its list, because a rebuild clears the entries the user may be choosing
// from.
void HardwareSetting::updateNetDevice()
{
    if (!isVisible())
        updateNetworkDeviceInfo(false);
}

// The modifiers must be exactly Ctrl and Shift; with Alt held as well the keys do nothing.
void HardwareSetting::keyPressEvent(QKeyEvent* event)
{
    // Escape and Enter are left alone on purpose: the dialog closes only by its button.
    if (event->key() == Qt::Key_W && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        ProductTest::instance()->show();
}

void HardwareSetting::showEvent(QShowEvent* event)
{
    // Sized as it shows, before it appears (its children count in its layouts only
    // now), so that it never changes under the pointer.
    fitToTexts();
    QDialog::showEvent(event);
    // The flag allows one chain of followLink calls at a time. The first look comes after one
    // interval, not at once.
    if (!m_followingLink) {
        m_followingLink = true;
        m_timer.start(kLinkLookMs, this, [this] { followLink(); });
    }
}

void HardwareSetting::fitToTexts()
{
    WindowPlacement::measureAnew(this);
    // A least height set on the sending page counts before its layout's own.
    QGroupBox* sendingPage = ui.groupBox_SendSetting;
    // The larger value is kept, so this height never shrinks: with 380 set and a hint of 410 it
    // becomes 410, and a later hint of 390 leaves it there.
    sendingPage->setMinimumHeight(std::max(sendingPage->minimumHeight(), sendingPage->minimumSizeHint().height()));
    WindowPlacement::fixSizeForPages(this, QSize(kWidth, kHeight), {ui.groupBox_networkSetting, sendingPage});
}

// The form's retranslateUi does not know the texts this class adds, so they are set again here:
// rates, table header, link state and the hints of the adapter list.
void HardwareSetting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        retranslateAddedTexts();
        showLinkState(m_linkState);
        if (const RawEtherLink* link = m_hub->getRawEtherLink())
            AdapterChoice::explainEmptyList(ui.netwrokSelectComboBox, link);
        AdapterChoice::askForChoice(ui.netwrokSelectComboBox);
    }
    QDialog::changeEvent(event);
}

bool HardwareSetting::event(QEvent* event)
{
    // The base class goes first because it calls changeEvent, which sets the new texts. Measuring
    // before that would use the old ones.
    const bool handled = QDialog::event(event);
    // The texts of the new language, its parts' own included, may need more room
    // than the last ones.
    if (event->type() == QEvent::LanguageChange)
        fitToTexts();
    return handled;
}

// Runs from the constructor and at each language change, and needs the combo entries and header
// items to exist. Numbers such as 15 pass through tr() too and come back unchanged when they have
// no translation.
void HardwareSetting::retranslateAddedTexts()
{
    for (int i = 0; i < int(std::size(kRefreshRates)); ++i)
        ui.comboBox_RefreshRate->setItemText(i, tr(kRefreshRates[i].text));
    for (int column = 0; column < kReceivingColumns; ++column)
        m_cardModel->horizontalHeaderItem(column)->setText(tr(kCardColumns[column]));
}

#include "moc_HardwareSetting.cpp"
