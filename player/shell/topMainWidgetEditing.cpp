// The main window's services for the editors and the menu: the menu and its wiring,
// editing commands passed on to the program editor, and the few operations that do
// a little more.
#include "topMainWidget.h"

#include "IEditorCommands.h"
#include "MainWindowMenuHost.h"
#include "PixelForgeProbe.h"
#include "ProjectState.h"
#include "controlEditWidget.h"
#include "menuWidget.h"
#include "playback/Act.h"
#include "playback/DisplayDevice.h"

#include <QGridLayout>
#include <QPushButton>

#include <utility>

namespace {

// The act or window that the output window's menu adds for a node kind.
constexpr std::pair<int, void (IEditorCommands::*)()> kAddByKind[] = {
    {4, &IEditorCommands::addFragmentFromMain},
    {5, &IEditorCommands::createTopTransparentFragment},
    {7, &IEditorCommands::addMutilMediaWindow},
    {8, &IEditorCommands::createTopWindow},
    {34, &IEditorCommands::addSimpleTextWindow},
    {35, &IEditorCommands::addColoredTextWindow},
    {36, &IEditorCommands::addTopSimpleTextWindow},
    {37, &IEditorCommands::addTopColoredTextWindow},
};

} // namespace

// Builds the menu with the host it works through, so the host is made first. Must run before
// connectMenuAndEditor, which uses m_menu without checking it.
void topMainWidget::createMenu()
{
    m_menuHost = std::make_unique<MainWindowMenuHost>(*this);
    m_menu = new menuWidget(ui.widget_menu, *m_menuHost, *m_dialogs, playerRendererProbe());
    ui.menuLayout->addWidget(m_menu, 0, 0);
    // The project state belongs to the menu and this window only points to it. Saving, loading and
    // the project path here all go through that pointer, so it must not be used once the menu is
    // gone.
    setProjectState(&m_menu->projectState());
    connect(m_menu, &menuWidget::signalPlayerMinimize, this, &topMainWidget::soltPlayerMinimize);
    connect(m_menu, &menuWidget::signalPlayerClose, this, &topMainWidget::slotPlayerClose);
    connect(m_menu, &menuWidget::removeAll, this, &topMainWidget::slotRemoveAll);
    connect(m_menu, &menuWidget::stopLEDTimer, this, &topMainWidget::slotStopLEDTimer);
    // The signal carries a plain int, which is turned into the language type changeLanguage takes.
    connect(m_menu, &menuWidget::signalChangeLanguage, this,
            [this](int language) { changeLanguage(CFG_SYSTEM_UI_LANGUAGE(language)); });
    connect(m_menu, &menuWidget::signalChangeSkin, this, &topMainWidget::slotChangeTheme);
    connect(m_menu, &menuWidget::signalBackupProject, this, &topMainWidget::slotBackupProject);
    connect(m_menu, &menuWidget::signalExportProjectToUSB, this, &topMainWidget::slotExportProjectToUSB);
}

// Joins menu and editor in both directions: the menu's requests go to the editor, and the editor's
// selection decides which menu entries are enabled. Both must exist before the call. It should run
// once, as a second run would connect everything twice and make a single request act twice.
void topMainWidget::connectMenuAndEditor()
{
    connect(this, &topMainWidget::changeSaveFlag, m_menu, &menuWidget::slotExistNewest);
    connect(m_menu, &menuWidget::buttonsEnable, m_editWidget, &controlEditWidget::slotEnableButtons);
    // The editor's new window, through the same command as the menu's entry.
    connect(m_menu, &menuWidget::signalAddNewCommonActWindow, this, &topMainWidget::insertWindow);
    // The lambda calls slotRefershTree without its optional node, which loadTemplet does pass.
    // Naming the editor as context ends the connection when the editor is destroyed.
    connect(m_menu, &menuWidget::refreshTree, m_editWidget, [this] { m_editWidget->slotRefershTree(); });
    connect(m_menu, &menuWidget::disableAllSettingPanel, m_editWidget,
            &controlEditWidget::slotDisableAllSettingPanel);
    connect(m_editWidget, &controlEditWidget::signalClickTreeNodeType, m_menu, &menuWidget::slotEnableMenuByItemType);
    connect(m_editWidget, &controlEditWidget::signalDisableResourceMenu, m_menu, &menuWidget::disableResourceMenu);
    connect(m_editWidget, &controlEditWidget::changeSaveFlag, m_menu, &menuWidget::slotSetProjectNewest);
    // Takes the list that dropEvent collects; this window itself doesn't open the dropped files.
    connect(this, &topMainWidget::filesDropped, m_editWidget, &controlEditWidget::addDroppedFiles);
}

// The one way from the insert entries to the editor. The command is a pointer to a member of
// IEditorCommands, called on whichever editor is set; with none set, the entry does nothing and
// says nothing.
void topMainWidget::runEditorCommand(void (IEditorCommands::*command)())
{
    if (m_editorCommands)
        (m_editorCommands->*command)();
}

// The eight entries from here to insertTopColoredTextWindow run the same commands as kAddByKind,
// so the main menu and the output window's menu add the same things. A command changed here has to
// be changed in that table too.
void topMainWidget::insertAct() { runEditorCommand(&IEditorCommands::addFragmentFromMain); }
void topMainWidget::insertWindow() { runEditorCommand(&IEditorCommands::addMutilMediaWindow); }
void topMainWidget::insertSimpleTextWindow() { runEditorCommand(&IEditorCommands::addSimpleTextWindow); }
void topMainWidget::insertColoredTextWindow() { runEditorCommand(&IEditorCommands::addColoredTextWindow); }
void topMainWidget::insertTopAct() { runEditorCommand(&IEditorCommands::createTopTransparentFragment); }
void topMainWidget::insertTopWindow() { runEditorCommand(&IEditorCommands::createTopWindow); }
void topMainWidget::insertTopSimpleTextWindow() { runEditorCommand(&IEditorCommands::addTopSimpleTextWindow); }
void topMainWidget::insertTopColoredTextWindow() { runEditorCommand(&IEditorCommands::addTopColoredTextWindow); }
// This command and those after it have no kind in kAddByKind, so fromScreenMenuGlobalStop can't
// reach them.
void topMainWidget::insertSimpleText() { runEditorCommand(&IEditorCommands::slotAddSimpleTextFile); }
void topMainWidget::insertDynamicText() { runEditorCommand(&IEditorCommands::slotAddColoredText); }
void topMainWidget::insertMultipleLineText() { runEditorCommand(&IEditorCommands::slotInsertMultipleLineText); }
void topMainWidget::insertImage() { runEditorCommand(&IEditorCommands::slotAddImageFile); }
void topMainWidget::insertVideo() { runEditorCommand(&IEditorCommands::slotAddVideo); }
void topMainWidget::insertFlash() { runEditorCommand(&IEditorCommands::slotAddFlashFile); }
void topMainWidget::insertGif() { runEditorCommand(&IEditorCommands::slotAddGif); }
void topMainWidget::insertClock() { runEditorCommand(&IEditorCommands::slotAddClock); }
void topMainWidget::insertTiming() { runEditorCommand(&IEditorCommands::slotAddTiming); }
void topMainWidget::insertWeather() { runEditorCommand(&IEditorCommands::slotAddWeather); }
void topMainWidget::insertCamera() { runEditorCommand(&IEditorCommands::slotAddCamera); }
void topMainWidget::insertDesktop() { runEditorCommand(&IEditorCommands::slotAddDesktop); }
void topMainWidget::insertWord() { runEditorCommand(&IEditorCommands::slotInsertDocument); }
void topMainWidget::insertTable() { runEditorCommand(&IEditorCommands::slotAddTable); }
void topMainWidget::insertPPt() { runEditorCommand(&IEditorCommands::slotInsertPPt); }
void topMainWidget::insertExcel() { runEditorCommand(&IEditorCommands::slotInsertExcel); }

// Stops all screens first, whatever the kind, and then looks the kind up: 7 runs
// addMutilMediaWindow, while a kind that isn't in the table only stops the screens.
void topMainWidget::fromScreenMenuGlobalStop(ItemType kind)
{
    // The editor works on stopped screens.
    allScreenStop(false);
    // The loop runs on after a match, so the kinds in the table must stay distinct or one click
    // would add several things.
    for (const auto& add : kAddByKind)
        if (add.first == int(kind))
            runEditorCommand(add.second);
}

// False means either that the editor played nothing or that no editor is set; the caller can't
// tell the two apart.
bool topMainWidget::playFirstAct()
{
    return m_editorCommands && m_editorCommands->playFirstAct();
}

bool topMainWidget::playFirstTempletAct()
{
    return m_editorCommands && m_editorCommands->playFirstTempletAct();
}

// Without an editor the answer is false, the same as for a missing installation.
bool topMainWidget::checkOfficeInstalled()
{
    return m_editorCommands && m_editorCommands->checkOfficeInstalled();
}

// The window is checked first, so the editor is never asked about a null one.
bool topMainWidget::hasCameraItem(ActContent* window)
{
    return window && m_editorCommands && m_editorCommands->hasCameraItem(window);
}

// Despite its name this marks the project as unsaved. It doesn't emit changeSaveFlag, unlike
// slotSetNeedsBackup.
void topMainWidget::setProjectNewest()
{
    if (m_projectState)
        m_projectState->setSaved(false);
}

// Gives an empty string before createMenu has set the project state.
QString topMainWidget::projectPath() const
{
    return m_projectState ? m_projectState->projectPath() : QString();
}

// The editor's remove button and the menu's close button change together, but each is checked for
// itself, so one is still set when the other doesn't exist yet.
void topMainWidget::setEditControlsDisabled(bool disabled)
{
    if (m_editorCommands)
        m_editorCommands->setRemoveItemButtonDisabled(disabled);
    if (m_menu)
        m_menu->setCloseDisabled(disabled);
}

void topMainWidget::newMultiLineText(const QString& text, const QStringList& lines1, const QStringList& lines2,
                                     QRgb colour)
{
    setProjectNewest();
    if (m_editorCommands)
        m_editorCommands->slotNewMultiLineText(text, lines1, lines2, colour);
    // Adding the text must not change whether the screens are seen, so they are put back into the
    // state that m_screensHidden holds.
    if (m_screensHidden)
        hideOutputs();
    else
        showOutputs();
}

// More than a query: it also keeps the act in m_steppedAct. A screen without a current act sets
// that to null, whereas with no current screen the earlier value stays. In both cases the returned
// name is empty.
HotkeyPlayInfo topMainWidget::currentActInfo()
{
    HotkeyPlayInfo info;
    if (!m_currentDevice)
        return info;
    m_steppedAct = m_currentDevice->currentAct();
    if (m_steppedAct)
        info.actName = QByteArray::fromStdString(m_steppedAct->data().name);
    return info;
}
