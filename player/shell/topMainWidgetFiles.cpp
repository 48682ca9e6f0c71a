// The main window's configuration files, projects, templates and screen layout.
#include "topMainWidget.h"

#include "FolderRemoval.h"
#include "LedScreenConfigFile.h"
#include "LedScreenProcess.h"
#include "PathConfigFile.h"
#include "ProjectState.h"
#include "ScreenLayoutFile.h"
#include "ScreenSettingCallBack.h"
#include "ScreenSettingDialog.h"
#include "TreeNodeTypes.h"
#include "menuWidget.h"
#include "archive/DataFolder.h"
#include "controlEditWidget.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"
#include "project/ProgramFile.h"
#include "project/TempletActFile.h"
#include "records/LEDGlobalData.h"
#include "records/LEDScreenData.h"
#include "runtime/ElementWalk.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// Dereferences the manager's engine, so bindScreenManager must have run before. The result only
// refers to the manager and is made anew for each load or save.
ProgramFile programFileOf(DisplayDeviceManager& manager)
{
    return ProgramFile(manager, manager.commandTimer(), *manager.engine());
}

} // namespace

// Gives the manager its engine once. The check lets each load and save call this first without
// setting up the manager again.
void topMainWidget::bindScreenManager()
{
    if (m_deviceManager && !m_deviceManager->engine())
        m_deviceManager->init(this);
}

// An empty path means the default file. A path without ".kvcfg" in it is ignored without a
// message, so no other kind of file is overwritten with a screen configuration.
void topMainWidget::saveLedScreenConfig(const QString& path, const LEDScreenData& data)
{
    const QString target = path.isEmpty() ? LedScreenConfigFile::defaultPath() : path;
    if (!target.contains(QLatin1String(".kvcfg")))
        return;
    QString error;
    if (!LedScreenConfigFile::save(target, data, &error))
        showWriteError(target, error);
}

void topMainWidget::saveDefaultLedScreenConfig(const LEDScreenData& data)
{
    saveLedScreenConfig(LedScreenConfigFile::defaultPath(), data);
}

// Reads straight into the current screen's data, so without a current screen nothing is read.
void topMainWidget::loadLedScreenConfig(const QString& path)
{
    if (m_currentDevice)
        LedScreenConfigFile::load(path, m_currentDevice->data());
}

void topMainWidget::savePathConfig(const QString& programPath, bool sayFailure)
{
    // Lifts the guard that loadPathConfig sets when it can't read the file. While it is set,
    // saveForExit leaves that file as it is; an explicit save here replaces it.
    m_pathFileUnread = false;
    const QString path = getDataDirPath() + QLatin1String(PathConfigFile::kFileName);
    QString error;
    if (PathConfigFile::save(path, m_languageId, programPath, &error))
        return;
    // A failure always goes to the log, but the box appears only if the caller asks for it, so an
    // unattended exit isn't held up by a message.
    qWarning() << "Project path not saved to" << path << ":" << error;
    if (sayFailure)
        showWriteError(path, error);
}

// Takes the language and the project path from the path file. If the file can't be read, both keep
// their values and m_pathFileUnread protects the file from being written over at exit.
void topMainWidget::loadPathConfig()
{
    const QString path = getDataDirPath() + QLatin1String(PathConfigFile::kFileName);
    const PathConfigFile::Contents contents = PathConfigFile::load(path);
    if (contents.status == PathConfigFile::Contents::Status::Unreadable) {
        m_pathFileUnread = true;
        showReadError(path, contents.error);
        return;
    }
    // A negative number means the file names no language; 0 is a language like the others.
    if (contents.language >= 0)
        changeLanguage(static_cast<CFG_SYSTEM_UI_LANGUAGE>(contents.language));
    if (!contents.programPath.isEmpty() && m_projectState)
        m_projectState->setProjectPath(contents.programPath);
}

void topMainWidget::showReadError(const QString& path, const QString& error)
{
    qWarning().noquote() << "Cannot read" << path + QLatin1Char(':') << error;
    // The two-argument form fills both places in one pass, so a path that itself contains "%2" is
    // shown unchanged.
    m_dialogs->warning(this, tr("hint"), tr("Cannot read file %1:\n%2.").arg(path, error));
}

void topMainWidget::showWriteError(const QString& path, const QString& error)
{
    m_dialogs->warning(this, tr("hint"), tr("Cannot write file %1:\n%2.").arg(path, error));
}

// Returns 0 when the project was loaded, -2 when there was no file to load or no screen manager,
// and otherwise the code of the failed load. The path file comes first because it sets the project
// path used below, and the language for any message.
int topMainWidget::loadStartupProject()
{
    const bool pathFileFound = QFileInfo::exists(getDataDirPath() + QLatin1String(PathConfigFile::kFileName));
    if (pathFileFound)
        loadPathConfig();
    bindScreenManager();
    // Without a path file the default project is tried. With one, the project state's path is
    // used, even if loadPathConfig could not read the file and left that path as it was.
    const QString path = QDir::toNativeSeparators(pathFileFound && m_projectState ? m_projectState->projectPath()
                                                                                  : ProjectState::defaultProjectPath());
    int result = -2;
    if (QFileInfo(path).isFile() && m_deviceManager) {
        m_startupProjectPath = path;
        QString openError;
        result = programFileOf(*m_deviceManager).load(path, &openError);
        // Said once, at the start that met it; the file is kept as it is.
        if (result != 0 && m_startupLoadResult == -3)
            showReadError(path, openError.isEmpty() ? tr("it is empty, cut short or no project") : openError);
    }
    if (result != 0) {
        // Without a program there is nothing to record.
        startSettings().recordInfo.recordType = 0;
        // The program left on the screens is neither the file that failed nor the
        // default project: no save writes it over either unasked.
        if (m_projectState)
            m_projectState->dropSaveTarget();
    }
    // Hands the recording window a pointer to the record settings, after a failed load as well as
    // after a successful one.
    giveRecordSettings();
    return result;
}

// Turns ProgramFile's result, where 0 is success, into true. Without a screen manager it returns
// false and leaves the error text untouched.
bool topMainWidget::writeProgram(const QString& path, QString* error)
{
    if (!m_deviceManager)
        return false;
    bindScreenManager();
    if (programFileOf(*m_deviceManager).save(path, error) == 0)
        return true;
    qWarning() << "The project could not be saved to" << path;
    return false;
}

QString topMainWidget::failedSaveText(const QString& target, const QString& error) const
{
    return tr("The project could not be saved to %1.").arg(target) + QLatin1Char('\n') + error;
}

// Writes the program and only then makes the target the project's file and marks it saved, so a
// failed save under a new name leaves the old file as the target. With silent set no box is shown,
// but the caller still gets the text through failure.
bool topMainWidget::saveProject(const QString& path, bool silent, QString* failure)
{
    if (path.isEmpty())
        return false;
    const QString target = QDir::toNativeSeparators(path);
    QString error;
    if (!writeProgram(target, &error)) {
        const QString text = failedSaveText(target, error);
        if (failure)
            *failure = text;
        if (!silent)
            m_dialogs->warning(this, tr("warning"), text);
        return false;
    }
    if (m_projectState) {
        m_projectState->setSaveTarget(target);
        m_projectState->setSaved(true);
    }
    return true;
}

// Writes the default project without touching the save target or the saved flag, unlike
// saveProject, so the user's project still counts as unsaved. It does nothing when the project
// state forbids writing that file; a failure is only logged.
void topMainWidget::defaultSaveForAttrs()
{
    if (m_projectState && !m_projectState->mayWriteDefaultProject())
        return;
    writeProgram(ProjectState::defaultProjectPath());
}

// Returns true when the exit may go on. That includes a failed save, unless offerToStay is set and
// the user cancels in exitsUnsaved. Needs m_projectState to be set.
bool topMainWidget::saveForExit(bool silent, bool offerToStay)
{
    const QString path = m_projectState->fileToSaveWithoutAsking();
    if (!path.isEmpty()) {
        QString failure;
        // With offerToStay the save shows no box of its own, because exitsUnsaved shows the same
        // text together with its question. Otherwise the user would read the failure twice.
        if (saveProject(path, silent || offerToStay, &failure)) {
            // An exit nobody watches (the daemon's order, a signal, the display gone) only logs.
            if (!m_pathFileUnread)
                savePathConfig(path, !silent || offerToStay);
            return true;
        }
        return !offerToStay || exitsUnsaved(failure);
    }
    // A program that belongs to no file goes where the user says, or nowhere.
    if (!silent && m_menu)
        m_menu->saveUnderChosenName();
    else
        qWarning() << "Not saved at exit: the program belongs to no project file";
    return true;
}

// The answer is the button's position in the list: 0 is Yes and 1 is Cancel. Anything but 0 keeps
// the program running.
bool topMainWidget::exitsUnsaved(const QString& failure)
{
    const int button = m_dialogs->choice(this, tr("warning"), failure + QLatin1Char('\n') + tr("Exit without saving?"),
                                         {tr("Yes"), tr("Cancel")}, 0, dialogs::IDialogs::Icon::Warning);
    return button == 0;
}

void topMainWidget::warnLoadFailed(const QString& text)
{
    m_dialogs->warning(this, tr("warning"), text, dialogs::IDialogs::Button::Yes);
}

void topMainWidget::showWindowsOfCurrentScreen()
{
    showWindowSelection(nullptr, true);
    m_editWidget->slotRefershTree();
}

// Works in two halves: read checks the file while the old program still plays, and only after
// slotRemoveAll does take put the new one on the screens. A return of false therefore means
// nothing was changed.
bool topMainWidget::loadProject(const QString& path)
{
    if (path.isEmpty() || !m_deviceManager)
        return false;
    bindScreenManager();
    const QString file = QDir::toNativeSeparators(path);
    ProgramFile program = programFileOf(*m_deviceManager);
    // Read and checked before anything is cleared: a file that cannot be read
    // leaves the program on the screens and its save target as they were.
    QString error;
    QString errorText;
    const std::unique_ptr<ProgramFile::Reading> reading = program.read(file, &error, &error, &errorText);
    if (!reading) {
        // The log keeps the reason in English, the box says it in the operator's language.
        static const char* const noProject
            = QT_TR_NOOP("it holds no project of version 1.03 (no record \"DisplayDeviceManager\" of it)");
        // The log gets the English reason and the box the translated one. If the reader gave
        // neither, noProject serves both, and if it gave only the first, the box shows that.
        qWarning().noquote() << "Project not loaded:" << file + ':'
                             << (error.isEmpty() ? QString::fromLatin1(noProject) : error);
        if (errorText.isEmpty())
            errorText = error.isEmpty() ? tr(noProject) : error;
        warnLoadFailed(tr("Loaded failed!") + QStringLiteral("\n") + file + QStringLiteral(": ") + errorText);
        return false;
    }
    slotRemoveAll();
    program.take(*reading);
    giveRecordSettings();
    rebuildDeviceList();
    // The kept pointer may belong to a screen that is gone, so it is only compared with the new
    // list and not dereferenced. An empty list gives null.
    if (!m_deviceList.contains(m_currentDevice))
        m_currentDevice = m_deviceList.value(0);
    // Works from m_deviceList, so it has to come after rebuildDeviceList. Playing comes last, when
    // the screens, the save target and the editor's tree all belong to the new program.
    refillScreenConfiguration();
    takeLoadedProject(file);
    showWindowsOfCurrentScreen();
    allScreenPlay();
    return true;
}

void topMainWidget::takeLoadedProject(const QString& path)
{
    // Whatever road loaded it, a later save writes the program that is loaded
    // to its own file, never over the project it replaced.
    if (!m_projectState)
        return;
    m_projectState->setSaveTarget(path);
    m_projectState->setUntitled(false);
    m_projectState->setSaved(true);
}

// Makes the configuration's list of screens match m_deviceList: all old entries are deleted and
// one is added per screen. Without a manager or its list nothing happens.
void topMainWidget::refillScreenConfiguration()
{
    LedScreenManager* manager = LedScreenProcess::instance()->ledScreenManager();
    if (!manager || !manager->screenList())
        return;
    // The rectangles made for the screens before go with them.
    manager->deleteScreens();
    QList<ColorLedScreen*>* list = manager->screenList();
    for (DisplayDevice* screen : qAsConst(m_deviceList)) {
        // The name from the screen's data is replaced by the one nameOf gives.
        LedScreenInfo info = toLedScreenInfo(screen->data());
        info.ledName = nameOf(*screen).toStdString();
        list->append(newColorLedScreen(info, manager));
    }
}

// Adds the act from a template file to the current screen and selects it in the editor. A screen
// may hold only one global act, so a second one is taken out again and the load fails.
bool topMainWidget::loadTemplet(const QString& path)
{
    if (path.isEmpty() || !m_currentDevice)
        return false;
    m_templetFile->setOwner(m_currentDevice);
    const std::vector<Act*> acts = childrenOf<Act>(*m_currentDevice);
    // Found out before the load, because the loaded act joins the same screen and would otherwise
    // be counted as the existing global one.
    const bool hasGlobalAct = std::any_of(acts.begin(), acts.end(), [](Act* act) { return act->data().bGlobal; });
    Act* act = m_templetFile->load(QDir::toNativeSeparators(path));
    if (!act) {
        warnLoadFailed(tr("Loaded failed!"));
        return false;
    }
    if (act->data().bGlobal) {
        if (hasGlobalAct) {
            warnLoadFailed(tr("Loaded failed! Another global act exists!"));
            // The template file lets go of the act before the screen removes it, so it isn't left
            // pointing at an act that is gone.
            m_templetFile->setAct(nullptr);
            m_currentDevice->removeAct(act);
            return false;
        }
        // A global act always comes first.
        while (m_currentDevice->at(0) != act)
            m_currentDevice->moveUp(act);
    }
    // A temporary node that tells slotRefershTree which act to deal with: columns 0 to 3 hold its
    // uid, type, name and pointer. It lives on the stack, so the tree must not keep its address
    // after this call.
    QTreeWidgetItem node;
    node.setData(0, Qt::UserRole, QString::fromStdString(act->data().uid));
    node.setData(1, Qt::UserRole, act->data().type);
    node.setData(2, Qt::UserRole, QString::fromStdString(act->data().name));
    node.setData(3, Qt::UserRole, QVariant::fromValue(act));
    m_editWidget->slotRefershTree(&node);
    m_editWidget->setCurrentAct(act);
    showWindowSelection(nullptr, true);
    m_editWidget->refreshCurrentNode();
    return true;
}

// Saves the editor's current top act for TopActTemplet and its current act for every other item
// type. False means no path, no screen, no such act or a failed write.
bool topMainWidget::saveTemplet(const QString& path, int itemType)
{
    if (path.isEmpty() || !m_currentDevice)
        return false;
    m_templetFile->setOwner(m_currentDevice);
    Act* act = itemType == TopActTemplet ? m_editWidget->currentTopAct() : m_editWidget->currentAct();
    if (!act)
        return false;
    m_templetFile->setAct(act);
    return m_templetFile->save(QDir::toNativeSeparators(path)) == 0;
}

bool topMainWidget::removeDirKeepingAttrFiles(const QString& folder)
{
    // The leading colons pick the free function from FolderRemoval.h; without them the name would
    // mean this one-argument method and not compile.
    return ::removeDirKeepingAttrFiles(folder, getDataDirPath());
}

// Collects the layout from three places: the container's corner from LedScreenProcess, the screens
// and the moved flag from the settings, and the program path and backup flag from the project
// state. Without a project state the path is left unset and the flag is false.
void topMainWidget::saveScreenGermotrylist(const QString& fileName)
{
    ScreenSettingCallBack* configuration = ScreenSettingCallBack::instance();
    ScreenLayoutFile::Layout layout;
    layout.container = LedScreenProcess::instance()->containerRect().topLeft();
    layout.backuped = m_projectState && m_projectState->backuped();
    layout.screens = *configuration->ledScreenInfoList();
    if (m_projectState)
        layout.programPath = QDir::toNativeSeparators(m_projectState->projectPath());
    layout.screenIsMove = configuration->screenMoveFlag() ? 1 : 0;
    // The earlier layout stays; the user learns that the screens' places were not kept.
    QString error;
    if (!ScreenLayoutFile::save(fileName, layout, &error))
        showWriteError(fileName, error);
}

// Also takes over the program path stored in the layout, which slotScreenSetting leaves out when
// it reads the same kind of file.
void topMainWidget::loadScreenGermotrylist(const QString& fileName)
{
    readScreenLayout(fileName, true);
}

// A file that can't be opened is reported in a box and changes nothing. One that opens but has
// errors is only logged, and whatever was read from it is still used.
void topMainWidget::readScreenLayout(const QString& fileName, bool takeProgramPath)
{
    const ScreenLayoutFile::Contents contents = ScreenLayoutFile::load(fileName);
    if (!contents.opened) {
        showReadError(fileName, contents.error);
        return;
    }
    if (!contents.error.isEmpty())
        qWarning() << "Screen layout not read from" << fileName << contents.error;
    // An absent flag is not the same as false: if the file doesn't hold it, the project state
    // keeps its own. The program path below is treated alike.
    if (m_projectState && contents.backuped)
        m_projectState->setBackuped(*contents.backuped);
    if (m_projectState && takeProgramPath && contents.programPath)
        m_projectState->setProjectPath(*contents.programPath);
    m_loadedScreenInfos += contents.screens;
}

void topMainWidget::setScreenSettingDialogFactory(std::function<ScreenSettingDialog*()> factory)
{
    m_settingDialogFactory = std::move(factory);
}

void topMainWidget::slotScreenSetting()
{
    // Removes the dialog of an earlier opening, so there is at most one and each opening starts
    // with a fresh one from the factory.
    slotHardwareSettingFinished();
    if (!m_settingDialogFactory)
        return;
    m_settingDialog = m_settingDialogFactory();
    m_settingDialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The layout the settings saved last. The path of the program it was saved with
    // may be older than the open program's, whose saves must not go there.
    const QString layout = ScreenLayoutFile::defaultPath();
    if (QFileInfo::exists(layout))
        readScreenLayout(layout, false);
    m_settingDialog->clearScreenTable();
    connect(m_settingDialog, &ScreenSettingDialog::signalHasSaved, this, &topMainWidget::slotSetNeedsBackup);
    connect(m_settingDialog, &ScreenSettingDialog::signalRestoreScreenList, this,
            &topMainWidget::slotRestoreScreenList);
    fillScreenSettingDialog();
    // Top-most screens would cover the dialog.
    if (startSettings().topMost)
        m_settingDialog->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Blocks until the dialog is closed. The dialog isn't deleted here but in
    // slotHardwareSettingFinished, at the latest when the settings are opened again.
    m_settingDialog->exec();
}

// With as many records as screens, the records are shown as they are. With one screen and, say,
// three records, the records are cut down to that one screen. Other mismatches, such as two
// screens and three records, leave the table empty as slotScreenSetting cleared it.
void topMainWidget::fillScreenSettingDialog()
{
    ScreenSettingCallBack* configuration = ScreenSettingCallBack::instance();
    QList<LedScreenInfo>* records = configuration->ledScreenInfoList();
    if (m_deviceList.size() == records->size()) {
        m_settingDialog->setScreenTable(*records);
        // The count at opening is kept so that slotRestoreScreenList can tell whether it was
        // changed and put it back.
        m_dialogScreenCount = m_settingDialog->ledScreenCount();
        m_settingDialog->setLedScreenCount(m_dialogScreenCount);
        return;
    }
    if (m_deviceList.size() != 1 || records->isEmpty())
        return;
    rebuildDeviceList();
    // Checked again because the list has just been rebuilt, and first() must not be called on an
    // empty one.
    if (m_deviceList.isEmpty())
        return;
    const LEDScreenData& data = m_deviceList.first()->data();
    records->clear();
    records->append(toLedScreenInfo(data));
    if (LedScreenManager* manager = LedScreenProcess::instance()->ledScreenManager())
        manager->setSingleScreen(&data);
    m_settingDialog->setScreenTable(*records);
    m_settingDialog->setLedScreenCount(1);
}

// Does nothing while the count is still the one at opening, so an unchanged table isn't cleared.
void topMainWidget::slotRestoreScreenList()
{
    if (!m_settingDialog || m_settingDialog->ledScreenCount() == m_dialogScreenCount)
        return;
    m_settingDialog->clearScreenTable();
    m_settingDialog->setLedScreenCount(m_dialogScreenCount);
}

void topMainWidget::slotSetNeedsBackup(bool saved)
{
    if (m_projectState)
        m_projectState->setSaved(saved);
    emit changeSaveFlag(saved);
}

// Can be called at any time: with no dialog it returns at once. Disconnecting first keeps signals
// sent during the deletion from reaching this window, and the null tells slotRestoreScreenList
// that there is no dialog.
void topMainWidget::slotHardwareSettingFinished()
{
    if (!m_settingDialog)
        return;
    m_settingDialog->disconnect(this);
    delete m_settingDialog;
    m_settingDialog = nullptr;
}

// Passed on to the menu, which holds the project state; createMenu must have run.
void topMainWidget::saveSettingsAndLayout(bool changed, int screenIndex)
{
    m_menu->saveSettingsAndLayout(changed, screenIndex);
}

void topMainWidget::refreshEditorAfterResize()
{
    m_editWidget->slotRefershTree();
    m_editWidget->showCurrentWindowAttributes();
}
