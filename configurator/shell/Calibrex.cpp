#include "Calibrex.h"

#include "BrighManage.h"
#include "CentralHub.h"
#include "ClusterManagement.h"
#include "ClusterRelevance.h"
#include "HardwareSetting.h"
#include "InterprocessCommunication.h"
#include "LedScreenBase.h"
#include "PassWordInputBox.h"
#include "PlayWinPrint.h"
#include "Quenmar.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

namespace {

Calibrex* controller = nullptr;

constexpr int kWorkModeReportMs = 500;

QString themeStyleSheet(int theme)
{
    return QString(":theme/Theme%1/Theme-Dialog.qss").arg(theme);
}

} // namespace

Calibrex* Calibrex::instance()
{
    if (!controller)
        controller = new Calibrex;
    return controller;
}

void Calibrex::destroyInstance()
{
    delete controller;
    controller = nullptr;
}

Calibrex::Calibrex()
    : m_hub(nullptr)
{
    Q_INIT_RESOURCE(themes);
    InterprocessCommunication::instance();
    InterprocessCommunication::setCommandTarget(this);
    m_hub = CentralHub::instance();
    m_arrangementPath = m_hub->getRootPath();
    QTimer::singleShot(kWorkModeReportMs, this, &Calibrex::sendWorkMode);
    connect(m_hub, &CentralHub::signalSendMode, this, &Calibrex::slotSendmode);
    m_translator = new QTranslator(QCoreApplication::instance());
    slotChangeCurrentLanguage(1);
    PassWordInputBox::setRouter(
        [this](PassWordInputBox* box, AccessTarget target) { return routeAccess(box, target); });
}

Calibrex::~Calibrex()
{
    PassWordInputBox::setRouter({});
    delete m_mainWindow;
    delete m_brightnessWindow;
    delete m_outputAreaPicker;
    delete m_clusterRelevance;
    delete m_clusterManagement;
    delete m_cardWareDialog;
    delete m_hardwareSetting;
    InterprocessCommunication::setCommandTarget(nullptr);
    CentralHub::destroyInstance();
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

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

void Calibrex::applyStyleSheet(const QString& file)
{
    QFile sheet(file);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream text(&sheet);
    qApp->setStyleSheet(text.readAll());
}

void Calibrex::setTheme(int theme)
{
    m_theme = theme;
    if (theme >= 1 && theme <= 5)
        applyStyleSheet(themeStyleSheet(theme));
}

void Calibrex::slotChangeCurrentLanguage(int language)
{
    static const char* const kFiles[] = {"Quenmar_en.qm", "Quenmar_zh.qm", "Quenmar_zh.qm"};
    if (language < 0 || language > 2)
        return;
    if (m_translator && m_translator->load(m_hub->getApplicationPath() + kFiles[language]))
        QCoreApplication::installTranslator(m_translator);
    m_language = language;
}

void Calibrex::sendWorkMode()
{
    InterprocessCommunication::sendWorkingMode();
}

void Calibrex::slotSendmode(int)
{
    InterprocessCommunication::sendWorkingMode();
}

int Calibrex::workingMode() const
{
    return m_hub->getWorkingMode();
}

void Calibrex::setScreenPrint(int left, int top)
{
    if (LedScreenBase* manager = m_hub->getLedScreenBase()) {
        manager->setScreenPrintX(left);
        manager->setScreenPrintY(top);
    }
}

void Calibrex::loadConfiguration(const QString& path)
{
    m_hub->loadConfig(path);
}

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

void Calibrex::slotShowButtonsPanel(PasswordMode mode)
{
    if (mode == PasswordModeButtons)
        settingBrightnessAction();
}

void Calibrex::settingBrightnessAction()
{
    freshBrightnessWindow()->show();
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
    m_brightnessWindow->setFixedSize(m_brightnessWindow->size());
    return m_brightnessWindow;
}

// The player's commands act through a hidden window of their own.
BrighManage* Calibrex::playerBrightnessWindow()
{
    BrighManage* window = freshBrightnessWindow();
    window->hide();
    return window;
}

void Calibrex::openOutputAreaPicker()
{
    if (m_outputAreaPicker)
        m_outputAreaPicker->retire();
    m_outputAreaPicker = new PlayWinPrint;
    m_outputAreaPicker->setWindowFlags(m_outputAreaPicker->windowFlags() | Qt::WindowStaysOnTopHint
                                       | Qt::WindowCloseButtonHint);
    m_outputAreaPicker->show();
    m_outputAreaPicker->setFixedSize(m_outputAreaPicker->size());
}

void Calibrex::slotShowCardWareUpdateDialog(PasswordMode)
{
    if (!m_cardWareDialog) {
        m_cardWareDialog = new QDialog;
        m_cardWareDialog->setObjectName("cardwareUpdateDialog");
        m_cardWareDialog->setWindowTitle(tr("Firmware update"));
    }
    m_cardWareDialog->show();
}

void Calibrex::slotOpenHardwareSettingPanel(PasswordMode mode)
{
    qDebug() << "open the hardware setting panel, mode" << mode;
    if (mode != PasswordModeHardware)
        return;
    if (!m_hardwareSetting)
        m_hardwareSetting = new HardwareSetting;
    m_hardwareSetting->setSendModeByWorkingMode(m_hub->getWorkingMode());
    m_hardwareSetting->show();
    m_hardwareSetting->raise();
}

void Calibrex::slotHardwareSkipNext(PasswordMode mode)
{
    if (m_hardwareSetting)
        m_hardwareSetting->slotSkipNext(mode);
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

void Calibrex::openClusterManagement(const QList<ClusterScreenInfo>& screens)
{
    // A password prompt of the open window may still run: it leaves before the
    // window goes.
    if (m_clusterManagement)
        m_clusterManagement->retire();
    m_clusterManagement = new ClusterManagement;
    connect(m_clusterManagement, &ClusterManagement::signalSendData, this, &Calibrex::slotClusterSendData);
    connect(m_clusterManagement, &ClusterManagement::signalSendToUSB, this, &Calibrex::slotClusterToUSB);
    m_clusterManagement->setWindowModality(Qt::ApplicationModal);
    m_clusterManagement->show();
    m_clusterManagement->raise();
    m_clusterManagement->setScreenList(screens);
}

void Calibrex::sendClusterProject(const QString& folder)
{
    if (m_clusterManagement)
        m_clusterManagement->setupLoadPath(folder);
}

void Calibrex::OpenClusterRelevance()
{
    delete m_clusterRelevance;
    m_clusterRelevance = new ClusterRelevance;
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

void Calibrex::openUI(int request)
{
    constexpr int kOutputAreaPage = 4;
    if (request == kOutputAreaPage)
        openOutputAreaPicker();
}

void Calibrex::openDevice(int value)
{
    BrighManage* window = playerBrightnessWindow();
    if (value == 1)
        window->btnOpenClicked();
}

void Calibrex::closeDevice(int value)
{
    BrighManage* window = playerBrightnessWindow();
    if (value == 0)
        window->btnShutDownClicked();
}

void Calibrex::setBrightness(int value)
{
    // The command's low 11 bits; the device managers clamp the rest.
    playerBrightnessWindow()->ScrollRelease(value & 0x7FF);
}

// The raw-Ethernet play mode and the screen test act through windows that are
// built with them; until then these two commands are taken and do nothing.
void Calibrex::setRawEtherPlayMode(int, const QRect&) {}
void Calibrex::startScreenTest(int, const QList<QRect>&) {}
