/*
 * Carries the menu's project commands over to the main window, mostly one call each, with results
 * handed back unchanged. The adapter holds no state of its own, so order and error handling stay
 * with the caller and the main window. Some operations go by another name there, such as insertAct
 * for a new act.
 */
#include "MainWindowMenuHost.h"

#include "LedScreenConfigFile.h"
#include "controlEditWidget.h"
#include "playback/DisplayDevice.h"
#include "topMainWidget.h"

#include <QDir>

void MainWindowMenuHost::removeAllContent()
{
    hub_.slotRemoveAll();
}

void MainWindowMenuHost::resetScreensForNewProject()
{
    hub_.resetScreensForNewProject();
}

void MainWindowMenuHost::refreshScreenLists()
{
    hub_.refreshScreenLists();
}

void MainWindowMenuHost::clearSelectionFrame()
{
    // This one does not go through hub_: a null window with false leaves nothing selected.
    showWindowSelection(nullptr, false);
}

void MainWindowMenuHost::reloadScreens()
{
    hub_.reloadScreens();
}

bool MainWindowMenuHost::saveProject(const QString& path)
{
    return hub_.saveProject(path, true);
}

bool MainWindowMenuHost::loadProject(const QString& path)
{
    return hub_.loadProject(path);
}

bool MainWindowMenuHost::loadTemplet(const QString& path)
{
    return hub_.loadTemplet(path);
}

void MainWindowMenuHost::savePathConfig(const QString& programPath)
{
    hub_.savePathConfig(programPath);
}

void MainWindowMenuHost::saveCurrentScreenConfig(const QString& folder)
{
    // Without a current screen nothing is written, and the caller is not told. For the folder
    // "D:/show" the file is "D:/show/led.kvcfg".
    if (DisplayDevice* screen = hub_.currentDevice())
        hub_.saveLedScreenConfig(QDir(folder).filePath(QLatin1String(LedScreenConfigFile::kFileName)), screen->data());
}

void MainWindowMenuHost::saveAssistants()
{
    hub_.saveAssistants();
}

void MainWindowMenuHost::saveStartSettings(const QString& path)
{
    hub_.saveStartSettings(path);
}

void MainWindowMenuHost::saveScreenLayout(const QString& path)
{
    hub_.saveScreenGermotrylist(path);
}

bool MainWindowMenuHost::playFirstAct()
{
    return hub_.playFirstAct();
}

bool MainWindowMenuHost::playFirstTempletAct()
{
    return hub_.playFirstTempletAct();
}

void MainWindowMenuHost::addFragmentFromMain()
{
    hub_.insertAct();
}

void MainWindowMenuHost::openScreenDisplayTest(int test)
{
    hub_.openScreenDisplayTest(test);
}

QString MainWindowMenuHost::configuratorVersion() const
{
    return hub_.versionText();
}
