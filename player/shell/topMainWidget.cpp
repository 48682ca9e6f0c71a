#include "topMainWidget.h"

#include "archive/DataFolder.h"
#include "controlEditWidget.h"
#include "playback/DisplayDevice.h"
#include "project/CopyAndPaste.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"

#include <QGridLayout>

topMainWidget* topMainWidget::instance()
{
    static topMainWidget* mainWindow = new topMainWidget;
    return mainWindow;
}

topMainWidget::topMainWidget()
{
    // The data folder and the default project's folder exist once the main window does.
    getDataDirPath();
    getUnnamedDirPath();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editWidget = new controlEditWidget(this);
    m_editWidget->setAcceptDrops(false);
    layout->addWidget(m_editWidget, 0, 0);
    connect(this, &topMainWidget::signalInitLedSystem, m_editWidget, &controlEditWidget::initSystem);
}

void topMainWidget::attachLedSystem(DisplayDeviceManager* system)
{
    m_deviceManager = system;
    m_deviceList.clear();
    m_currentDevice = nullptr;
    emit signalInitLedSystem();
}

void topMainWidget::rebuildDeviceList()
{
    m_deviceList.clear();
    if (!m_deviceManager)
        return;
    for (DisplayDevice* screen : childrenOf(*m_deviceManager))
        m_deviceList.append(screen);
}

void topMainWidget::refreshScreenList(int index)
{
    rebuildDeviceList();
    if (index >= 0 && index < m_deviceList.size())
        m_editWidget->slotComboxSelected(index);
}

DisplayDevice* topMainWidget::selectDeviceByUid(const QString& uid)
{
    if (uid.isEmpty())
        return nullptr;
    for (DisplayDevice* screen : m_deviceList) {
        if (QString::fromStdString(screen->data().uid) == uid)
            return m_currentDevice = screen;
    }
    return nullptr;
}

void topMainWidget::selectScreenAndWindow(DisplayScreenWidget* view, int index, bool highlight)
{
    m_currentScreenView = view;
    if (index < 0 || index >= m_deviceList.size())
        return;
    m_currentDevice = m_deviceList[index];
    m_editWidget->setScreenComboIndex(index);
    m_editWidget->copyAndPaste()->setCurrentScreen(m_currentDevice);
    m_editWidget->slotRefershTree();
    m_editWidget->showWindowSelections(view, highlight);
    m_editWidget->hideWindowPanel();
}

void topMainWidget::allScreenStop(bool)
{
    if (m_deviceManager)
        m_deviceManager->stopAll();
}

bool topMainWidget::allScreensPlaying() const
{
    return m_deviceManager && m_deviceManager->allScreensPlay();
}
