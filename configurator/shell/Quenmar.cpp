/*
 * Connects the main window's form to the hub and its managers and opens the secondary windows.
 * Buttons and menu actions lead to slots here, which start screen tests, emit signals or create a
 * dialog. In the other direction, search results make the hub give its configuration summary
 * again, and slotLoadConfigToInterface writes it into the table. The form has to be built before
 * the controls are connected, and the hub is bound last because binding asks for the first summary
 * at once.
 */
#include "Quenmar.h"

#include "AuxBoard.h"
#include "CentralHub.h"
#include "FirmwareUpdate.h"
#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "MultiFuncCardDiaLog.h"
#include "PassWordInputBox.h"
#include "PatternStage.h"
#include "ScreenTestControler.h"
#include "TransmitterDeck.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The screen tests of the Screen Test menu, by ScreenTestControler's kinds.
enum ScreenTestKind { DisplayTest = 0, GrayLevelSetting, GrayLevelIncrease, DalmTest, GridTest, DotArrayTest };

// The languages the Language menu offers, by the controller's numbers.
enum Language { English = 0, ChineseSimple = 1, ChineseTraditional = 2 };

} // namespace

Quenmar::Quenmar(QWidget* parent)
    : QMainWindow(parent)
{
    // Registers the compiled-in resources before setupUi, which creates its icons from resource
    // paths.
    Q_INIT_RESOURCE(mainwindow);
    m_form.setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // The size is read after setupUi has resized the window, so the form's size becomes the fixed
    // one.
    setFixedSize(size());
    setUpTable();
    connectControls();
    m_form.toolButton_testBtn->hide();
    bindHub();
}

Quenmar::~Quenmar()
{
    // Both windows are created without a parent, so Qt does not delete them along with this one.
    // Either pointer may be null, which delete accepts. The password box is a child and needs no
    // line here.
    delete m_multiFuncCardDialog;
    delete m_firmwareUpdate;
}

FirmwareUpdate* Quenmar::firmwareUpdateWindow() const
{
    return m_firmwareUpdate;
}

void Quenmar::setUpTable()
{
    QTableWidget* table = m_form.tableWidget;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The columns share the whole width of the table, so they need no widths of their own.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
}

void Quenmar::connectControls()
{
    connect(m_form.toolButton_ScreenConfig, &QToolButton::clicked, this, &Quenmar::signalEnterHardwareSettingMode);
    connect(m_form.toolButton_Brightness, &QToolButton::clicked, this, &Quenmar::slotOpenBrightnessPanel);
    connect(m_form.toolButton_DisplayControl, &QToolButton::clicked, this, &Quenmar::slotOpenDisplayControlPanel);
    connect(m_form.toolButton_FunctionCard, &QToolButton::clicked, this, &Quenmar::m_slotCheckFuncCardPassword);
    // Each action is paired with its slot so that one loop connects them all; a new menu action
    // needs a line here as well as its creation in the form. The three language actions share one
    // slot, which tells them apart by sender.
    const std::pair<QAction*, void (Quenmar::*)()> actions[] = {
        {m_form.actionReconnect, &Quenmar::slotReconnectDevice},
        {m_form.actionFirmware_Update, &Quenmar::slotOpenFirmwareUpdateWindow},
        {m_form.actionGlobal_Testing, &Quenmar::slotDisplayTesting},
        {m_form.actionGrayLevelSetting, &Quenmar::slotGrayLevelSetting},
        {m_form.actionGrayLevelIncrease, &Quenmar::slotGrayLevelIncrease},
        {m_form.actionDalmTesting, &Quenmar::slotDalmTesting},
        {m_form.actionGridTesting, &Quenmar::slotGridTesting},
        {m_form.actionDotArrayTesting, &Quenmar::slotDotArrayTesting},
        {m_form.actionChineseSimple, &Quenmar::slotLanguageChanged},
        {m_form.actionChineseTraditional, &Quenmar::slotLanguageChanged},
        {m_form.actionEnglish, &Quenmar::slotLanguageChanged},
        {m_form.actionUserManual, &Quenmar::slotOpenUserManual},
        {m_form.actionAboutInfo, &Quenmar::slotShowVersionInfo},
    };
    for (const auto& [action, slot] : actions)
        connect(action, &QAction::triggered, this, slot);
}

void Quenmar::bindHub()
{
    m_hub = CentralHub::instance();
    connect(m_hub, &CentralHub::signalLoadConfigToInterface, this, &Quenmar::slotLoadConfigToInterface);
    // Carries the TestNone that stopTest emits to the pattern stage.
    connect(this, &Quenmar::test, m_hub->getPatternStage(), &PatternStage::slotAddTestWindow);
    // What a search finds replaces the summary the configuration file gave.
    const auto showFound = [this] { m_hub->showLoadConfig(); };
    connect(m_hub->getTransmitterDeck(), &TransmitterDeck::signalFoundSendCard, this, showFound);
    connect(m_hub->getTransmitterDeck(), &TransmitterDeck::signalFoundRecvCard, this, showFound);
    connect(m_hub->getMediaCrateManager(), &MediaCrate::signalFoundSendCard, this, showFound);
    connect(m_hub->getMediaCrateManager(), &MediaCrate::signalFoundRecvCard, this, showFound);
    connect(m_hub->getLedScreenManager(), &LedScreenManager::signalFoundRecvCard, this, showFound);
    // Asks for the first summary; the connection to slotLoadConfigToInterface above must exist by
    // then or the table would miss it.
    m_hub->showLoadConfig();
}

void Quenmar::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event ends key handling here: it is passed neither to QMainWindow nor on to a
    // parent.
    event->accept();
}

void Quenmar::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Change events can arrive while the constructor is still running, before bindHub has set
    // m_hub, hence the null check below.
    if (event->type() == QEvent::LanguageChange) {
        m_form.retranslateUi(this);
        // The summary's words are the managers': they give it again in the new language.
        if (m_hub)
            m_hub->showLoadConfig();
    }
}

// What these should open is not settled; they stay without action.
void Quenmar::slotOpenBrightnessPanel() {}
void Quenmar::slotOpenDisplayControlPanel() {}
void Quenmar::slotReconnectDevice() {}
void Quenmar::slotOpenUserManual() {}
void Quenmar::openCommunicationTesting() {}

// The kind passed on is the numeric value of ScreenTestKind, so the order of that enum must keep
// matching the controller's numbers.
void Quenmar::startScreenTest(int kind)
{
    ScreenTestControler::instance()->startTest(kind);
}

void Quenmar::slotDisplayTesting()
{
    startScreenTest(DisplayTest);
}

void Quenmar::slotGrayLevelSetting()
{
    startScreenTest(GrayLevelSetting);
}

void Quenmar::slotGrayLevelIncrease()
{
    startScreenTest(GrayLevelIncrease);
}

void Quenmar::slotDalmTesting()
{
    startScreenTest(DalmTest);
}

void Quenmar::slotGridTesting()
{
    startScreenTest(GridTest);
}

void Quenmar::slotDotArrayTesting()
{
    startScreenTest(DotArrayTest);
}

// Stopping goes through the test signal to the pattern stage, whereas starting calls
// ScreenTestControler directly.
void Quenmar::stopTest()
{
    emit test(TestNone);
}

void Quenmar::slotLanguageChanged()
{
    // sender() is null when the slot is called directly instead of by a signal; then no branch
    // matches and nothing is emitted.
    const QObject* from = sender();
    if (from == m_form.actionEnglish)
        emit signalChangeLanguage(English);
    else if (from == m_form.actionChineseSimple)
        emit signalChangeLanguage(ChineseSimple);
    else if (from == m_form.actionChineseTraditional)
        emit signalChangeLanguage(ChineseTraditional);
}

void Quenmar::slotShowVersionInfo()
{
    QMessageBox::about(this, tr("About Quenmar"), tr("Quenmar Version:") + QLatin1String(kVersion));
}

void Quenmar::slotOpenFirmwareUpdateWindow()
{
    // While a window exists a further request does nothing, so there is never a second window
    // whose slots would also follow the deck's progress signals.
    if (m_firmwareUpdate)
        return;
    m_firmwareUpdate = new FirmwareUpdate;
    connect(m_firmwareUpdate, &FirmwareUpdate::signalClosed, this, &Quenmar::firmwareUpgradePanelClose);
    TransmitterDeck* deck = m_hub->getTransmitterDeck();
    connect(deck, &TransmitterDeck::changeFileSize, m_firmwareUpdate, &FirmwareUpdate::slotUpgradeFileSize);
    connect(deck, &TransmitterDeck::changeProcessBarMaxValue, m_firmwareUpdate,
            &FirmwareUpdate::slotSetProcessMaxValue);
    m_firmwareUpdate->show();
}

void Quenmar::firmwareUpgradePanelClose()
{
    if (!m_firmwareUpdate)
        return;
    // The window is the sender: it goes once its current event is over.
    m_firmwareUpdate->deleteLater();
    // deleteLater leaves the object alive until control returns to the event loop, and the
    // QPointer would stay set until then. Clearing it now lets slotOpenFirmwareUpdateWindow create
    // a new window straight away.
    m_firmwareUpdate = nullptr;
}

void Quenmar::slotLoadConfigToInterface(QList<QString>& lines)
{
    // An empty summary leaves the rows already shown in place instead of clearing the table.
    if (lines.isEmpty())
        return;
    QTableWidget* table = m_form.tableWidget;
    // Removes the old rows with their items, so each summary replaces the previous one instead of
    // being added to it.
    table->setRowCount(0);
    for (const QString& line : qAsConst(lines)) {
        const int row = table->rowCount();
        table->insertRow(row);
        const QStringList parts = line.split(QLatin1Char(','));
        // Fields beyond the last column are dropped and missing ones leave their cells without an
        // item. With four columns, "a,b,c,d,e" fills a to d, and "a,b" fills just the first two.
        for (int column = 0; column < qMin(parts.size(), table->columnCount()); ++column)
            table->setItem(row, column, new QTableWidgetItem(parts.at(column)));
    }
}

void Quenmar::m_slotCheckFuncCardPassword()
{
    // Changing the window flags of a visible window hides it, so show() must follow or the main
    // window would vanish.
    setWindowFlags(windowFlags() | Qt::Dialog);
    show();
    raise();
    // The previous box goes together with its connections, so one right code opens the panel once.
    // On the first call the pointer is null and delete does nothing.
    delete m_passwordBox;
    m_passwordBox = new PassWordInputBox(this, PasswordModeFunctionCard);
    // In this mode the box relies on its creator for the connection, so it must be made before the
    // box is shown.
    connect(m_passwordBox, &PassWordInputBox::skipNext, this, &Quenmar::slotOpenMultiFuncCardPanel);
    m_passwordBox->clearInput();
    m_passwordBox->show();
}

void Quenmar::slotOpenMultiFuncCardPanel(PasswordMode mode)
{
    if (mode != PasswordModeFunctionCard)
        return;
    // Read before initFuncCardManager runs. The value is stored as the old mode only when the
    // manager is first created, so later openings do not overwrite it.
    const WorkingMode workingMode = m_hub->getWorkingMode();
    if (!m_hub->getMultiFuncCardManager()) {
        m_hub->initFuncCardManager();
        m_hub->getMultiFuncCardManager()->setOldWorkingMode(workingMode);
    }
    // A dialog kept from an earlier opening is reused, and the hub is switched to the card here
    // with the manager's current communication mode. This needs the manager, which the block above
    // has made sure of.
    if (m_multiFuncCardDialog) {
        m_hub->setWorkingMode(WorkingAuxCard, m_hub->getMultiFuncCardManager()->getCurrentCommMode());
    } else {
        m_multiFuncCardDialog = new MultiFuncCardDiaLog;
        m_multiFuncCardDialog->setWindowFlags(m_multiFuncCardDialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
        // It fixes its own size as it shows, from its texts and the desktop.
        m_multiFuncCardDialog->setWindowModality(Qt::ApplicationModal);
    }
    m_multiFuncCardDialog->show();
    m_multiFuncCardDialog->raise();
}

#include "moc_Quenmar.cpp"
