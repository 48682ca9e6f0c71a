/*
 * Acts as the hub between the player, the operator and the configurator's windows. Player commands
 * arrive through InterprocessCommunication, while clicks and accepted access codes arrive as Qt
 * signals; both end in the same opening methods, which first check for a conflicting visible
 * panel. The brightness window, area picker and cluster windows are replaced on each opening,
 * whereas the hardware setting dialog is reused until it finishes. Quitting goes through a wait
 * that polls the active transport and ends the event loop when its frames are out or a deadline
 * passes.
 */
#include "Calibrex.h"

#include "AcceptorSettingPanel.h"
#include "BrighManage.h"
#include "CardwareUpdateDialogForm.h"
#include "CentralHub.h"
#include "ClusterManagement.h"
#include "ClusterRelevance.h"
#include "HardwareSetting.h"
#include "ICommunication.h"
#include "IDialogs.h"
#include "InterprocessCommunication.h"
#include "LedScreenBase.h"
#include "LedScreenManager.h"
#include "PassWordInputBox.h"
#include "PlayWinMode.h"
#include "PlayWinPrint.h"
#include "PlayerCommandScope.h"
#include "ProductTest.h"
#include "Quenmar.h"
#include "RawEtherLink.h"
#include "ScreenTestControler.h"
#include "SerialLink.h"
#include "SingleShotTimer.h"
#include "SocketLink.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

namespace {

Q_LOGGING_CATEGORY(lcController, "orvexa.configurator.controller")

Calibrex* controller = nullptr;
// The pointer is read while the controller is being constructed; setting another timer later does
// not change the one an existing controller uses.
SingleShotTimer* controllerTimer = nullptr;

constexpr int kWorkModeReportMs = 500;
// The loop ends once the close-display choice has left, and at most this long after
// it was applied: long enough for a busy machine, short enough for a box that is gone.
// The player, which ends a configurator still there after it, waits longer than this.
constexpr int kShutDownWriteMs = 10000;
// At this pace the wait makes up to about 500 polls before the 10000 ms deadline.
constexpr int kWrittenPollMs = 20;
constexpr int kCardSearchSteps = 8;

// What the player's 0x15 asks for.
enum OpenRequest { OpenHardwareSetting = 1, OpenBrightness = 2, QuitProgram = 3, OpenOutputArea = 4 };

// The box texts that ask to close a panel first, by BusyPanel.
const char* const kCloseFirstTexts[] = {
    QT_TRANSLATE_NOOP("Calibrex", "Please close \"PlayerBox Cluster Manage\" interface!"),
    QT_TRANSLATE_NOOP("Calibrex", "Please close \"Display Settings\" interface!"),
    QT_TRANSLATE_NOOP("Calibrex", "Please close \"Adjust Brightness/Power Management\" interface!"),
};

// Theme 3 gives ":theme/Theme3/Theme-Dialog.qss"; the leading colon makes it a path into the
// compiled-in resources.
QString themeStyleSheet(int theme)
{
    return QString(":theme/Theme%1/Theme-Dialog.qss").arg(theme);
}

// The fallback is a function static, so the reference the controller keeps in m_timer stays valid
// for its whole life.
SingleShotTimer& timerOrQts()
{
    static QtSingleShotTimer qtTimer;
    return controllerTimer ? *controllerTimer : qtTimer;
}

} // namespace

// The pointer is assigned after the constructor has finished, so nothing called from the
// constructor may call instance(): it would still find null and build a second controller.
Calibrex* Calibrex::instance()
{
    if (!controller)
        controller = new Calibrex;
    return controller;
}

// The pointer is cleared after the destructor has run, so instance() called during the teardown
// returns the object being destroyed instead of building a new one. A later call starts over with
// a fresh controller.
void Calibrex::destroyInstance()
{
    delete controller;
    controller = nullptr;
}

void Calibrex::setTimer(SingleShotTimer* timer)
{
    controllerTimer = timer;
}

Calibrex::Calibrex()
    : m_hub(nullptr)
    , m_timer(timerOrQts())
{
    // Resources linked in from a static library are not registered by themselves; this makes the
    // style sheets' ":theme/" paths open.
    Q_INIT_RESOURCE(themes);
    InterprocessCommunication::instance();
    InterprocessCommunication::setCommandTarget(this);
    m_hub = CentralHub::instance();
    // Stands in as the arrangement path until the player sends its own through readLoadArrPath.
    m_arrangementPath = m_hub->getRootPath();
    // Runs once the event loop is up; with this as context, the report is dropped if the
    // controller goes first.
    QTimer::singleShot(kWorkModeReportMs, this, &Calibrex::sendWorkMode);
    connect(m_hub, &CentralHub::signalSendMode, this, &Calibrex::slotSendmode);
    m_translator = new QTranslator(QCoreApplication::instance());
    m_qtTranslator = new QTranslator(QCoreApplication::instance());
    // Both translators must exist by now, because the slot skips a null one.
    slotChangeCurrentLanguage(kStartLanguage);
    // The router holds a raw this, which is why the destructor replaces it with an empty one
    // before anything else.
    PassWordInputBox::setRouter(
        [this](PassWordInputBox* box, AccessTarget target) { return routeAccess(box, target); });
}

Calibrex::~Calibrex()
{
    PassWordInputBox::setRouter({});
    // The boxes are children of the panels deleted below, so they go first; a box already gone
    // reads as null here and deleting it does nothing.
    for (QPointer<QMessageBox>& box : m_busyBoxes)
        delete box;
    delete m_mainWindow;
    delete m_brightnessWindow;
    delete m_outputAreaPicker;
    delete m_clusterRelevance;
    delete m_clusterManagement;
    delete m_cardWareDialog;
    delete m_hardwareSetting;
    InterprocessCommunication::setCommandTarget(nullptr);
    // Its panels steer the hub's test windows, and the production test panel
    // works through the hub's managers: they go first.
    ScreenTestControler::destroyInstance();
    ProductTest::destroyInstance();
    CentralHub::destroyInstance();
    // The translators are children of the application object and would otherwise live as long as
    // it does; they leave together with the controller.
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
    QCoreApplication::removeTranslator(m_qtTranslator);
    delete m_qtTranslator;
}

// Serving the player shows no window and waits for its server instead. The main window is created
// and connected once, so calling this again just shows it. Either way the theme goes back to 1,
// whatever setTheme chose before.
void Calibrex::setRunMode(const QString& mode)
{
    if (mode == "start") {
        InterprocessCommunication::instance()->waitForServer();
    } else {
        if (!m_mainWindow) {
            m_mainWindow = new Quenmar;
            connect(m_mainWindow, &Quenmar::signalEnterHardwareSettingMode, this,
                    &Calibrex::slotEnterHardwareSettingMode);
            connect(m_mainWindow, &Quenmar::signalChangeLanguage, this, &Calibrex::slotChangeCurrentLanguage);
        }
        m_mainWindow->show();
    }
    m_theme = 1;
    applyStyleSheet(themeStyleSheet(1));
}

// Replaces the style sheet of the whole application. A file that cannot be opened leaves the
// current one in place.
void Calibrex::applyStyleSheet(const QString& file)
{
    QFile sheet(file);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream text(&sheet);
    qApp->setStyleSheet(text.readAll());
}

// The number is kept even when no sheet belongs to it: after setTheme(7), theme() returns 7 and
// the look stays as it was.
void Calibrex::setTheme(int theme)
{
    m_theme = theme;
    if (theme >= 1 && theme <= 5)
        applyStyleSheet(themeStyleSheet(theme));
}

// Language 2 gives the configurator's Quenmar_zh.qm, shared with language 1, followed by
// ":/qt_zh_TW.qm"; language 0 gives a single entry. Callers rely on this order and on the missing
// second entry.
QStringList Calibrex::translationFiles(int language)
{
    static const char* const kFiles[] = {"Quenmar_en.qm", "Quenmar_zh.qm", "Quenmar_zh.qm"};
    static const char* const kQtFiles[] = {nullptr, ":/qt_zh_CN.qm", ":/qt_zh_TW.qm"};
    if (language < 0 || language > 2)
        return {};
    // Registered here and not in the constructor, as this static method can be called without a
    // controller; repeating it is harmless.
    Q_INIT_RESOURCE(qt_translations);
    QStringList files{QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kFiles[language])};
    if (kQtFiles[language])
        files << QLatin1String(kQtFiles[language]);
    return files;
}

// Used for the start language, the main window's choice and the player's command alike. A number
// outside 0 to 2 changes nothing, language() included.
void Calibrex::slotChangeCurrentLanguage(int language)
{
    const QStringList files = translationFiles(language);
    if (files.isEmpty())
        return;
    if (m_translator && m_translator->load(files.first()))
        QCoreApplication::installTranslator(m_translator);
    // Qt's own dialogs and buttons speak the chosen language too; English is their source.
    if (m_qtTranslator) {
        // English has one file, so it takes the else branch; a Qt file that fails to load ends
        // there too, leaving Qt's texts in their English source instead of the previous language.
        if (files.size() > 1 && m_qtTranslator->load(files.at(1)))
            QCoreApplication::installTranslator(m_qtTranslator);
        else
            QCoreApplication::removeTranslator(m_qtTranslator);
    }
    m_language = language;
}

void Calibrex::sendWorkMode()
{
    InterprocessCommunication::sendWorkingMode();
}

// The signal's mode is ignored, since the report is sent without an argument.
void Calibrex::slotSendmode(int)
{
    InterprocessCommunication::sendWorkingMode();
}

int Calibrex::workingMode() const
{
    return m_hub->getWorkingMode();
}

// Without a screen manager the position is dropped, not kept for later.
void Calibrex::readScreenSize(int left, int top)
{
    if (LedScreenBase* manager = m_hub->getLedScreenBase()) {
        manager->setScreenPrintX(left);
        manager->setScreenPrintY(top);
    }
}

void Calibrex::readLoadPath(const QString& path)
{
    m_hub->loadConfig(path);
}

// The accepted box emits a mode that the slots taking a PasswordMode may check for themselves;
// OpenClusterRelevance takes no argument, so the mode is lost there. Refused and CreatorOwn give
// an empty connection, which tests as false.
QMetaObject::Connection Calibrex::routeAccess(PassWordInputBox* box, AccessTarget target)
{
    switch (target) {
    case AccessTarget::ButtonsPanel:
        return connect(box, &PassWordInputBox::skipNext, this, &Calibrex::slotShowButtonsPanel);
    case AccessTarget::CardWareUpdateDialog:
        return connect(box, &PassWordInputBox::skipNext, this, &Calibrex::slotShowCardWareUpdateDialog);
    case AccessTarget::HardwareSettingPanel:
        return connect(box, &PassWordInputBox::skipNext, this, &Calibrex::slotOpenHardwareSettingPanel);
    case AccessTarget::HardwareSettingNextStep:
        // Reaches the hardware setting dialog's next step when that dialog exists.
        return connect(box, &PassWordInputBox::skipNext, this, &Calibrex::slotHardwareSkipNext);
    case AccessTarget::ClusterRelevance:
        return connect(box, &PassWordInputBox::skipNext, this, &Calibrex::OpenClusterRelevance);
    case AccessTarget::Refused:
    case AccessTarget::CreatorOwn:
        break;
    }
    return {};
}

QMessageBox* Calibrex::busyBox(BusyPanel panel) const
{
    return m_busyBoxes[panel];
}

// Returns null for a panel that has not been created, so callers must check before using it.
QWidget* Calibrex::panel(BusyPanel which) const
{
    switch (which) {
    case ClusterPanel:
        return m_clusterManagement;
    case DisplayPanel:
        return m_hardwareSetting;
    case BrightnessPanel:
        return m_brightnessWindow;
    case BusyPanelCount:
        break;
    }
    return nullptr;
}

// The first visible panel in the list decides, and later ones are not looked at: with cluster and
// display both visible, {ClusterPanel, DisplayPanel} asks about the cluster panel alone. The call
// blocks until the operator answers and returns true even if the panel was closed meanwhile, so
// the opening has to be requested again.
bool Calibrex::refusedByVisiblePanel(std::initializer_list<BusyPanel> conflicts)
{
    for (BusyPanel which : conflicts) {
        QWidget* busy = panel(which);
        if (!busy || !busy->isVisible())
            continue;
        QPointer<QMessageBox>& box = m_busyBoxes[which];
        // exec() below runs an event loop, so another request can arrive while the box is open; it
        // is refused without stacking a second box.
        if (box)
            return true;
        box = new QMessageBox(QMessageBox::Warning, tr("Zerur"), tr(kCloseFirstTexts[which]), QMessageBox::NoButton,
                              nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box->addButton(tr("Yes"), QMessageBox::AcceptRole);
        // setParent() without flags would clear the window flags and embed the box inside the
        // panel; passing them keeps it a dialog. As a child it also goes when the panel is
        // deleted, and the QPointer then turns null.
        box->setParent(busy, box->windowFlags());
        box->setWindowModality(Qt::WindowModal);
        box->exec();
        // The panel, and the box with it, may have gone while the box ran.
        delete box;
        return true;
    }
    return false;
}

void Calibrex::slotShowButtonsPanel(PasswordMode mode)
{
    if (mode == PasswordModeButtons)
        settingBrightnessAction();
}

// The check comes before the window is replaced, so a refused request leaves the existing
// brightness window alone.
void Calibrex::settingBrightnessAction()
{
    if (refusedByVisiblePanel({ClusterPanel, DisplayPanel}))
        return;
    freshBrightnessWindow()->show();
}

void Calibrex::screenOperation()
{
    settingBrightnessAction();
}

BrighManage* Calibrex::brightnessWindow() const
{
    return m_brightnessWindow;
}

PlayWinPrint* Calibrex::outputAreaPicker() const
{
    return m_outputAreaPicker;
}

BrighManage* Calibrex::freshBrightnessWindow()
{
    if (m_brightnessWindow)
        m_brightnessWindow->retire();
    m_brightnessWindow = new BrighManage;
    // Freezes the size the window was constructed with, so the operator cannot resize it.
    m_brightnessWindow->setFixedSize(m_brightnessWindow->size());
    return m_brightnessWindow;
}

// The player's commands act through a hidden window of their own. In the
// player-box modes that window runs a command once its box list has come, and
// every step of its walk over the boxes is the player's.
BrighManage* Calibrex::playerBrightnessWindow()
{
    BrighManage* window = freshBrightnessWindow();
    window->hide();
    // Has to come before the caller issues its command on the window, as the command would
    // otherwise start as an operator's.
    window->markUnattended();
    return window;
}

void Calibrex::openPlayWinPrint()
{
    if (m_outputAreaPicker)
        m_outputAreaPicker->retire();
    m_outputAreaPicker = new PlayWinPrint;
    // Set before show(), because changing the flags of a visible widget hides it.
    m_outputAreaPicker->setWindowFlags(m_outputAreaPicker->windowFlags() | Qt::WindowStaysOnTopHint
                                       | Qt::WindowCloseButtonHint);
    m_outputAreaPicker->show();
    // Comes after show(), when the layout has settled the size that is to be frozen.
    m_outputAreaPicker->setFixedSize(m_outputAreaPicker->size());
}

// Serves both the first opening and a repeated search from slotStopFindCard. Dialog and form are
// created once and dropped together, so the buttons are connected a single time; the part from the
// flag reset on runs on each call. The mode is not looked at.
void Calibrex::slotShowCardWareUpdateDialog(PasswordMode)
{
    if (!m_cardWareDialog) {
        m_cardWareDialog = new QDialog;
        connect(m_cardWareDialog, &QDialog::rejected, this, &Calibrex::cardUpdateDialogClose);
    }
    if (!m_cardWareForm) {
        m_cardWareForm = std::make_unique<CardwareUpdateDialogForm>();
        m_cardWareForm->setupUi(m_cardWareDialog);
        connect(m_cardWareForm->closeButton, &QPushButton::clicked, this, &Calibrex::cardUpdateDialogClose);
        connect(m_cardWareForm->reatchButton, &QPushButton::clicked, this, &Calibrex::slotStopFindCard);
        connect(m_cardWareForm->chackButton, &QPushButton::clicked, this, &Calibrex::slotCheckCardUpdateFile);
        connect(m_cardWareForm->updateButton, &QPushButton::clicked, this, &Calibrex::slotFirmwareUpdate);
    }
    // The dialog may have been closed while the button read "Find"; without the reset, the first
    // click after reopening would be taken as a new search.
    m_searchStopped = false;
    m_cardWareForm->cardUpdateProgressBar->setRange(0, kCardSearchSteps);
    m_cardWareForm->cardUpdateProgressBar->setValue(0);
    if (!m_firmwareImageFile.isEmpty())
        m_cardWareForm->lineEdit->setText(m_firmwareImageFile);
    m_cardWareDialog->show();
    m_cardWareForm->reatchButton->setText(tr("Stop"));
    if (LedScreenBase* manager = m_hub->getLedScreenBase())
        manager->startFindRecvCard();
}

// The button alternates. The first click after opening sets the flag and shows "Find"; the next
// clears it and goes back through slotShowCardWareUpdateDialog, which empties the bar, restores
// "Stop" and starts a search.
void Calibrex::slotStopFindCard()
{
    m_searchStopped = !m_searchStopped;
    if (!m_searchStopped)
        slotShowCardWareUpdateDialog(PasswordModeButtons);
    else if (m_cardWareForm)
        m_cardWareForm->reatchButton->setText(tr("Find"));
}

void Calibrex::slotCheckCardUpdateFile()
{
    m_firmwareImageFile = m_hub->dialogs().openFileName(nullptr, tr("Open Image File"), QDir::currentPath(),
                                                        tr("Image file(*.kvcode);;All files(*.*)"));
    // The update dialog, and its form with it, may have been closed while the file was being
    // chosen. The path is kept in any case and filled in at the next opening.
    if (m_cardWareForm)
        m_cardWareForm->lineEdit->setText(m_firmwareImageFile);
}

// The transfer itself is the firmware update window's.
void Calibrex::slotFirmwareUpdate() {}

// Reached from the close button and from the dialog's rejected signal; a second call finds null
// and returns.
void Calibrex::cardUpdateDialogClose()
{
    if (!m_cardWareDialog)
        return;
    // The dialog may be the sender: it goes once its current event is over.
    m_cardWareDialog->disconnect(this);
    m_cardWareDialog->deleteLater();
    // Cleared at once, so an opening before the old dialog is really deleted builds a new dialog
    // and form.
    m_cardWareDialog = nullptr;
    m_cardWareForm.reset();
}

void Calibrex::slotOpenHardwareSettingPanel(PasswordMode mode)
{
    qDebug() << "open the hardware setting panel, mode" << mode;
    if (refusedByVisiblePanel({ClusterPanel, BrightnessPanel}))
        return;
    if (mode != PasswordModeHardware)
        return;
    if (!m_hardwareSetting) {
        m_hardwareSetting = new HardwareSetting;
        connect(m_hardwareSetting, &HardwareSetting::parameterPanelOpened, this, &Calibrex::slotParameterPanelOpened);
    }
    // Set on each opening, since the reused dialog may date from another working mode.
    m_hardwareSetting->setSendModeByWorkingMode(m_hub->getWorkingMode());
    m_hardwareSetting->show();
    m_hardwareSetting->raise();
}

void Calibrex::slotHardwareSettingFinished()
{
    if (!m_hardwareSetting)
        return;
    // The dialog may be the sender: it goes once its current event is over.
    m_hardwareSetting->deleteLater();
    m_hardwareSetting = nullptr;
}

// The focus is set whenever the dialog exists, even if the opening was just refused.
void Calibrex::sts()
{
    slotOpenHardwareSettingPanel(PasswordModeHardware);
    if (m_hardwareSetting)
        m_hardwareSetting->setFocus();
}

void Calibrex::slotHardwareSkipNext(PasswordMode mode)
{
    if (m_hardwareSetting)
        m_hardwareSetting->slotSkipNext(mode);
}

// Hands over the current path at opening; readLoadArrPath passes later changes on to the panel
// that is open then.
void Calibrex::slotParameterPanelOpened(AcceptorSettingPanel* panel)
{
    panel->setArrangementPath(m_arrangementPath);
    connect(panel, &AcceptorSettingPanel::printAreaChanged, this, &Calibrex::refreshHardwarePrintArea);
}

void Calibrex::readLoadArrPath(const QString& path)
{
    m_arrangementPath = path;
    if (AcceptorSettingPanel* panel = m_hardwareSetting ? m_hardwareSetting->parameterPanel() : nullptr)
        panel->setArrangementPath(path);
}

void Calibrex::refreshHardwarePrintArea()
{
    if (m_hardwareSetting)
        m_hardwareSetting->refreshPrintArea();
}

// What a list file would hold is not settled, so the choice has no effect yet.
void Calibrex::saveAllCardConfig(const QString&) {}

void Calibrex::slotEnterHardwareSettingMode()
{
    slotOpenHardwareSettingPanel(PasswordModeHardware);
}

// openClusterManagement always leaves a new window in the pointer, so it can be used without a
// check. The list goes to that window and replaces nothing in the retired one.
void Calibrex::readClusterManage(const QList<ClusterScreenInfo>& screens)
{
    if (refusedByVisiblePanel({DisplayPanel, BrightnessPanel}))
        return;
    openClusterManagement();
    m_clusterManagement->setScreenList(screens);
}

void Calibrex::openClusterManagement()
{
    // A password prompt of the open window may still run: it leaves before the
    // window goes.
    if (m_clusterManagement)
        m_clusterManagement->retire();
    m_clusterManagement = new ClusterManagement;
    connect(m_clusterManagement, &ClusterManagement::signalSendData, this, &Calibrex::slotClusterSendData);
    connect(m_clusterManagement, &ClusterManagement::signalSendToUSB, this, &Calibrex::slotClusterToUSB);
    // Has to precede show(): a changed modality does not take effect on a window that is already
    // visible.
    m_clusterManagement->setWindowModality(Qt::ApplicationModal);
    m_clusterManagement->show();
    m_clusterManagement->raise();
}

// Without an open cluster window the folder is dropped, so it has to arrive after the screens.
void Calibrex::readClusterManagePath(const QString& folder)
{
    if (m_clusterManagement)
        m_clusterManagement->setupLoadPath(folder);
}

void Calibrex::OpenClusterRelevance()
{
    // The open one may still wait on a box of its own (the player's cluster
    // command can show a new cluster window above it): it goes after that box.
    if (m_clusterRelevance)
        m_clusterRelevance->retire();
    m_clusterRelevance = new ClusterRelevance;
    // The edit is reported to the cluster window open at this moment; one opened later is not
    // connected to it.
    if (m_clusterManagement) {
        m_clusterRelevance->setScreenList(m_clusterManagement->screenList());
        connect(m_clusterRelevance, &ClusterRelevance::signalRelevanceEditOver, m_clusterManagement,
                &ClusterManagement::slotRelevanceEditOver);
    }
    m_clusterRelevance->show();
}

// The cluster dialog's sending is its own; the controller takes its reports only.
void Calibrex::slotClusterSendData(int) {}
void Calibrex::slotClusterToUSB(int) {}

// The settings and brightness requests can still be refused by a visible panel, while quitting and
// the output area picker are not checked. Other numbers do nothing.
void Calibrex::readOpenUI(int request)
{
    switch (request) {
    case OpenHardwareSetting:
        slotOpenHardwareSettingPanel(PasswordModeHardware);
        break;
    case OpenBrightness:
        settingBrightnessAction();
        break;
    case QuitProgram:
        quitAfterShutDownFrame();
        break;
    case OpenOutputArea:
        openPlayWinPrint();
        break;
    default:
        break;
    }
}

void Calibrex::quitAfterShutDownFrame()
{
    if (m_quitting)
        return;
    m_quitting = true;
    qCInfo(lcController) << "the player asked it to quit";
    if (LedScreenBase* manager = m_hub->getLedScreenBase()) {
        // Lives to the end of this block, so it covers the shutdown call and not the wait that
        // follows.
        const PlayerCommandScope unattended(*m_hub);
        manager->setShurtDownBack();
    }
    // The frame leaves through the event loop: ending it at once would drop it.
    quitWhenWritten();
}

void Calibrex::quitAfterFramesInFlight(const QString& why)
{
    if (m_quitting)
        return;
    m_quitting = true;
    qCInfo(lcController).noquote() << why << "- it quits once the frames in flight are written";
    quitWhenWritten();
}

// One timer bounds the whole wait: polls that each come late on a busy machine would
// stretch a bound made of their count.
void Calibrex::quitWhenWritten()
{
    // Started before the first poll so the limit counts from the beginning. It is not cancelled
    // when the frames leave early, hence the check of m_loopEnded. The deadline and a poll are
    // pending together, so a timer given to setTimer must hold several steps at once.
    m_timer.start(kShutDownWriteMs, this, [this] {
        if (m_loopEnded)
            return;
        if (hasUnwrittenFrames())
            qCWarning(lcController) << "the frames in flight were not written in time; quitting anyway";
        endLoop();
    });
    quitOnceWritten();
}

// Checks at once, then after each pause. Frames written after 50 ms are noticed by the poll at
// about 60 ms, which ends the loop; the deadline at 10000 ms then has nothing left to do.
void Calibrex::quitOnceWritten()
{
    if (m_loopEnded)
        return;
    if (hasUnwrittenFrames()) {
        m_timer.start(kWrittenPollMs, this, [this] { quitOnceWritten(); });
        return;
    }
    endLoop();
}

// A mode without a transport counts as having nothing to write, so quitting does not wait there.
bool Calibrex::hasUnwrittenFrames() const
{
    const ICommunication* transport = activeTransport();
    return transport && transport->hasUnwrittenFrames();
}

void Calibrex::endLoop()
{
    // Set before the exit so that a poll or deadline still delivered does not end the loop a
    // second time.
    m_loopEnded = true;
    QCoreApplication::exit(0);
}

// Looked up again for each poll, so the wait follows the working mode the hub reports at that
// moment.
ICommunication* Calibrex::activeTransport() const
{
    switch (m_hub->getWorkingMode()) {
    case WorkingRawEthernet:
        return m_hub->getRawEtherLink();
    case WorkingSendingCard:
        return m_hub->getSerialLink();
    case WorkingPlayerBox:
    case WorkingPlayerBoxW1:
        return m_hub->getSocketLink();
    case WorkingAuxCard:
        break;
    }
    return nullptr;
}

// Every command replaces the window, a value that asks for nothing too: it ends
// whatever the previous command still had running.
void Calibrex::readOpenDevice(int value)
{
    BrighManage* window = playerBrightnessWindow();
    if (value == 1)
        window->btnOpenClicked();
}

// Here 0 is the value that acts, where readOpenDevice acts on 1.
void Calibrex::readCloseDevice(int value)
{
    BrighManage* window = playerBrightnessWindow();
    if (value == 0)
        window->btnShutDownClicked();
}

// No value means "nothing" here: whatever number arrives is applied through the new hidden window.
void Calibrex::readBrightness(int value)
{
    playerBrightnessWindow()->ScrollRelease(value);
}

void Calibrex::readRaveradPlayMode(int mode, const QRect& area)
{
    PlayWinMode playMode;
    playMode.type = mode;
    playMode.x = area.x();
    playMode.y = area.y();
    playMode.width = area.width();
    playMode.height = area.height();
    m_hub->getLedScreenManager()->setPlayWinMode(playMode);
}

// The kind and rectangles are captured by value because the test starts after this call has
// returned. With the controller as context, a test still waiting is dropped when the controller is
// destroyed.
void Calibrex::readScreenTest(int kind, const QList<QRect>& rects)
{
    qDebug() << "screen test" << kind << "on" << rects;
    if (rects.isEmpty()) {
        qCWarning(lcController) << "a screen test without a rectangle starts nothing";
        return;
    }
    // Started from the event loop, not from inside the link's read: a notice test
    // waits in its own loop, and the player's next commands must still be read.
    QTimer::singleShot(0, this, [kind, rects] {
        ScreenTestControler* tests = ScreenTestControler::instance();
        tests->setTestRects(rects);
        tests->startTest(kind);
    });
}

#include "moc_Calibrex.cpp"
