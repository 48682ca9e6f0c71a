#include "Calibrex.h"

#include "CentralHub.h"
#include "InterprocessCommunication.h"
#include "LedScreenBase.h"
#include "Quenmar.h"

#include <QApplication>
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
}

Calibrex::~Calibrex()
{
    delete m_mainWindow;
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
        if (!m_mainWindow)
            m_mainWindow = new Quenmar;
        connect(m_mainWindow, &Quenmar::signalChangeLanguage, this, &Calibrex::slotChangeCurrentLanguage,
                Qt::UniqueConnection);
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

// The operations below act through windows that are built with them (hardware
// setting, brightness, cluster, screen test); until then the commands are taken
// and do nothing.
void Calibrex::openUI(int) {}
void Calibrex::openClusterManagement(const QList<ClusterScreenInfo>&) {}
void Calibrex::sendClusterProject(const QString&) {}
void Calibrex::openDevice(int) {}
void Calibrex::closeDevice(int) {}
void Calibrex::setBrightness(int) {}
void Calibrex::setRawEtherPlayMode(int, const QRect&) {}
void Calibrex::startScreenTest(int, const QList<QRect>&) {}
