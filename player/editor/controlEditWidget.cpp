/*
 * Runs the editing pane: a program tree, a screen combo and two attribute panels that share one
 * place in the layout. A clicked tree node is remembered, becomes the current act or window, is
 * put on the screen view and is loaded into the matching panel. Ordinary and global (bGlobal) acts
 * and windows are tracked in separate pointers, so one of each can be current at once. Choosing a
 * screen in the combo drops these pointers and rebuilds the tree from that screen's acts.
 */
#include "controlEditWidget.h"

#include "ColorLedScreen.h"
#include "CommonDlgAttrWidget.h"
#include "DisplayScreenWidget.h"
#include "EditorClipboardHost.h"
#include "EditorResources.h"
#include "FragmentAttrWidget.h"
#include "FragmentElement.h"
#include "KVPicture.h"
#include "OfficePages.h"
#include "PixelForgeProbe.h"
#include "RegistryAppPaths.h"
#include "TableEdit.h"
#include "TableFileSteps.h"
#include "TreeNodeTypes.h"
#include "clock/CClock.h"
#include "colourtext/DynamicText.h"
#include "flash/VideoFlash.h"
#include "gif/GifPlay.h"
#include "live/DesktopShotcut.h"
#include "live/WebItem.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "project/CopyAndPaste.h"
#include "records/MaterialBase.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"
#include "table/TablePicture.h"
#include "text/SimpleText.h"
#include "text/TimingText.h"
#include "topMainWidget.h"
#include "video/VideoVlc.h"
#include "weather/WeatherItem.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// The material kinds the editor makes current; the others (17 spreadsheet pages,
// 29 web page among them) leave the current material as it is.
constexpr int kEditableMaterialKinds[] = {11, 12, 13, 14, 15, 16, 18, 20, 21, 23, 26, 28, 30, 33, 40};

// The array is taken by reference so that its length is deduced; a kind added to the table needs
// no count changed anywhere.
template <size_t N>
bool isOneOf(int kind, const int (&kinds)[N])
{
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

QList<ActContent*> windowsOf(Act& act)
{
    QList<ActContent*> windows;
    for (ActContent* window : childrenOf(act))
        windows.append(window);
    return windows;
}

// Stops all acts of the screen, not just the one in view; the click handlers call it before they
// add the clicked act's windows.
void stopActsOf(DisplayDevice& screen)
{
    for (Act* act : childrenOf(screen))
        act->stopPlay();
}

} // namespace

// Works on the main window's current view and does nothing without one. A false highlight does not
// switch setWindowsShown off, it only leaves that state as it is.
void showWindowSelection(ActContent* window, bool highlight)
{
    DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget();
    if (!view)
        return;
    view->show();
    if (highlight)
        view->setWindowsShown(true);
    view->setCurrentActContent(window);
}

controlEditWidget::controlEditWidget(QWidget* parent)
    : controlEditWidget(parent, playerRendererProbe())
{
}

// The probe is handed in, so the pane can be built with another one than the player's; it is used
// for the OpenGL check and by the window panel.
controlEditWidget::controlEditWidget(QWidget* parent, IRendererProbe& probe)
    : QWidget(parent)
{
    ensureEditorResources();
    registerTreeNodeTypes();
    translateKindNames();
    // Creates the widgets reached through ui, so the panels, the tree setup and the signal
    // connections have to come after it.
    ui.setupUi(this);
    findFileDialogFolder();
    setObjectName(QStringLiteral("controlEditWidget"));
    ui.treeWidget->setIconSize(QSize(20, 20));
    probeRenderer(probe);
    ui.widget_AttributeSetting->show();
    makePanels(probe);
    buildMenus();
    setUpTree();
    connectSignals();
    m_officeInterface = std::make_unique<OfficePages>();
    m_clipboardHost = std::make_unique<EditorClipboardHost>(*this);
    // The host is dereferenced here and must exist first. slotSetSelections, already connected,
    // uses m_copyAndPaste without a check, so no tree selection may change before this line.
    m_copyAndPaste = std::make_unique<CopyAndPaste>(*m_clipboardHost);
}

// Defined here because deleting OfficePages, EditorClipboardHost and CopyAndPaste through
// unique_ptr needs their complete types.
controlEditWidget::~controlEditWidget() = default;

void controlEditWidget::translateKindNames()
{
    // The positions matter: slotRefershTree takes entry 0 for an unnamed act and entry 2 for an
    // unnamed window, so entries may be reworded but not reordered.
    m_kindNames = {tr("Act"),
                   tr("GlobalAct"),
                   tr("FileWindow"),
                   tr("GlobalFileWindow"),
                   tr("SimpleTextFileWindow"),
                   tr("ColoredTextFileWindow"),
                   tr("GlobalSimpleTextFileWindow"),
                   tr("GlobalColoredTextFileWindow"),
                   tr("TempletAct")};
}

void controlEditWidget::findFileDialogFolder()
{
    m_videoLocations = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation);
    // Each non-empty location overwrites the one before, so the last one wins; if there is none,
    // the folder keeps its former value. The path is only composed here, not created on disk.
    // qAsConst keeps the loop from detaching the list.
    for (const QString& location : qAsConst(m_videoLocations)) {
        if (!location.isEmpty())
            m_fileDialogFolder = QDir::toNativeSeparators(location + QStringLiteral("/KVLEDDataV5/"));
    }
}

void controlEditWidget::probeRenderer(IRendererProbe& probe)
{
    m_openglEffects = hasOpenGLEffects(probe);
}

void controlEditWidget::makePanels(IRendererProbe& probe)
{
    m_fragmentPanel = new FragmentAttrWidget(ui.widget_AttributeSetting);
    m_fragmentPanel->setAcceptDrops(false);
    // The lambda calls slotRefershTree with its default argument, so no node is named for
    // reselection after the rebuild.
    connect(m_fragmentPanel, &FragmentAttrWidget::signalRefreshTree, this, [this] { slotRefershTree(); });
    connect(m_fragmentPanel, &FragmentAttrWidget::changeSaveFlag, this, &controlEditWidget::changeSaveFlag);
    ui.attribute_layout->addWidget(m_fragmentPanel, 0, 0);
    m_fragmentPanel->hide();

    m_windowPanel = new CommonDlgAttrWidget(ui.widget_AttributeSetting, probe);
    m_windowPanel->setAcceptDrops(false);
    connect(m_windowPanel, &CommonDlgAttrWidget::signalRefreshTree, this, [this] { slotRefershTree(); });
    connect(m_windowPanel, &CommonDlgAttrWidget::changeSaveFlag, this, &controlEditWidget::changeSaveFlag);
    connect(m_windowPanel, &CommonDlgAttrWidget::maxSizeWinArea, this, &controlEditWidget::slotMaxWinArea);
    connect(m_windowPanel, &CommonDlgAttrWidget::restoreSizeWinArea, this, &controlEditWidget::slotRestoreWinArea);
    connect(m_windowPanel, &CommonDlgAttrWidget::addNewActContent, this, &controlEditWidget::addMutilMediaWindow);
    connectMaterialHandOver();
    // Both panels occupy cell 0, 0 and start hidden. Whoever shows one has to hide the other, as
    // the slotChange methods do, or they would overlap.
    ui.attribute_layout->addWidget(m_windowPanel, 0, 0);
    m_windowPanel->hide();

    // These are automatic connections from the pane to itself: an emit on the pane's own thread
    // runs the slot at once, one from another thread is queued to it.
    connect(this, &controlEditWidget::signalTextedit, this, &controlEditWidget::slotTextedit);
    connect(this, &controlEditWidget::signalSetTextedit, this, &controlEditWidget::slotSetTextedit);
    connect(this, &controlEditWidget::signalProgropbarValue, this, &controlEditWidget::slotProgropbarValue);
}

void controlEditWidget::connectMaterialHandOver()
{
    using Pane = controlEditWidget;
    using Panel = CommonDlgAttrWidget;
    CommonDlgAttrWidget* panel = m_windowPanel;
    // QOverload picks the slot version that takes the object made by the panel; slots without it
    // here are named directly.
    connect(panel, &Panel::signalAddImage, this, QOverload<KVPicture*>::of(&Pane::slotAddImageFile));
    connect(panel, &Panel::signalAddVideo, this, QOverload<VideoVlc*>::of(&Pane::slotAddVideo));
    connect(panel, &Panel::signalAddCamera, this, QOverload<VideoVlc*>::of(&Pane::slotAddCamera));
    connect(panel, &Panel::signalAddGif, this, QOverload<GifPlay*>::of(&Pane::slotAddGif));
    connect(panel, &Panel::signalAddFlash, this, QOverload<VideoFlash*>::of(&Pane::slotAddFlashFile));
    connect(panel, &Panel::signalAddClock, this, QOverload<CClock*>::of(&Pane::slotAddClock));
    connect(panel, &Panel::signalAddTiming, this, QOverload<TimingText*>::of(&Pane::slotAddTiming));
    connect(panel, &Panel::signalAddWeather, this, QOverload<WeatherItem*>::of(&Pane::slotAddWeather));
    connect(panel, &Panel::signalAddSimpleText, this, QOverload<SimpleText*>::of(&Pane::slotAddSimpleTextFile));
    connect(panel, &Panel::signalAddColoredText, this, QOverload<DynamicText*>::of(&Pane::slotAddColoredText));
    connect(panel, &Panel::signalAddMultipleLineText, this, &Pane::slotAddMultipleLineText);
    connect(panel, &Panel::signalAddDesktop, this, QOverload<DesktopShotcut*>::of(&Pane::slotAddDesktop));
    connect(panel, &Panel::signalAddWeb, this, &Pane::slotAddWeb);
    connect(panel, &Panel::signalAddWord, this, &Pane::slotInsertDocument);
    connect(panel, &Panel::signalAddPPt, this, &Pane::slotInsertPPt);
    connect(panel, &Panel::signalAddTable, this, &Pane::slotAddTable);
    connect(panel, &Panel::editTableByPath, this, &Pane::slotEditTableByPath);
}

void controlEditWidget::setUpTree()
{
    ui.ledSelectComboBox->setWindowFlags(ui.ledSelectComboBox->windowFlags() | Qt::FramelessWindowHint);
    QTreeWidget* tree = ui.treeWidget;
    tree->setWindowFlags(tree->windowFlags() | Qt::FramelessWindowHint);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setStyleSheet(QStringLiteral("QTreeWidget{font-size:14px}"));
    // Several nodes can be selected together, which is why slotSetSelections passes a whole list
    // to the clipboard.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setObjectName(QStringLiteral("treeWidget"));
    tree->setHeaderHidden(true);
    // Without this policy the tree would not emit customContextMenuRequested, and
    // slotPopupMenuWidget would not be called.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setAcceptDrops(false);
    tree->show();
    ui.widget_AttributeSetting->setAutoFillBackground(true);
}

void controlEditWidget::connectSignals()
{
    // Pairs each button with a slot that takes no argument, so the checked flag of clicked is
    // dropped. Another button of this kind needs only one more row.
    const std::pair<QToolButton*, void (controlEditWidget::*)()> buttons[] = {
        {ui.toolButton_addWidget, &controlEditWidget::showCreateMenu},
        {ui.toolButton_addItem, &controlEditWidget::showCreateItemMenu},
        {ui.toolButton_moveUp, &controlEditWidget::slotMoveUp},
        {ui.toolButton_moveDown, &controlEditWidget::slotMoveDown},
        {ui.toolButton_delete, &controlEditWidget::deleteProject},
        {ui.toolButton_preview, &controlEditWidget::slotStartPreview},
        {ui.pBtn_pausePreview, &controlEditWidget::slotPausePreview},
        {ui.toolButton_endPreview, &controlEditWidget::slotStopPreview},
    };
    for (const auto& button : buttons)
        connect(button.first, &QToolButton::clicked, this, button.second);
    connect(ui.treeWidget, &QTreeWidget::customContextMenuRequested, this, &controlEditWidget::slotPopupMenuWidget);
    connect(ui.treeWidget, &QTreeWidget::itemClicked, this, &controlEditWidget::slotClickedNode);
    connect(ui.treeWidget, &QTreeWidget::itemSelectionChanged, this, &controlEditWidget::slotSetSelections);
    // fillScreenCombo disconnects and reconnects this same pair; the unique flag keeps one index
    // change from running the slot twice.
    connect(ui.ledSelectComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &controlEditWidget::slotComboxSelected, Qt::UniqueConnection);
}

void controlEditWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // retranslateUi covers only the texts of the form, so the kind names and the menus are
    // translated again separately.
    ui.retranslateUi(this);
    translateKindNames();
    retranslateMenus();
}

// Selection

void controlEditWidget::initSystem()
{
    // Until this has run, clearAll has no device manager to clear and skips that step.
    m_deviceManager = topMainWidget::instance()->deviceManager();
}

// Reads act to choose the pointer, so act must not be null. The pointer of the other sort keeps
// its value, and neither panel nor view is touched.
void controlEditWidget::setCurrentAct(Act* act)
{
    (act->data().bGlobal ? m_currentTopAct : m_currentAct) = act;
}

// Null leaves the current window as it is. The window is also loaded into the panel, while
// setEditedWindow marks it on the screen view instead.
void controlEditWidget::setCurrentWindow(ActContent* window)
{
    if (!window)
        return;
    (window->data().bGlobal ? m_currentTopWindow : m_currentWindow) = window;
    m_windowPanel->setActContent(window);
}

void controlEditWidget::setEditedWindow(ActContent* window)
{
    if (!window)
        return;
    (window->data().bGlobal ? m_currentTopWindow : m_currentWindow) = window;
    showWindowSelection(window, false);
}

// Takes a record and looks up the material that holds it. A kind outside the table, or a record
// not found on the current screen, leaves the former material current.
void controlEditWidget::setCurrentMaterial(MaterialBase* record)
{
    if (!record || !isOneOf(record->itemtype, kEditableMaterialKinds))
        return;
    if (Material* material = materialOfRecord(record))
        m_currentMaterial = material;
}

// Only addresses are compared, so nothing is read from the material passed in; null or a material
// that is not current changes nothing.
void controlEditWidget::forgetMaterial(const Material* material)
{
    if (material && m_currentMaterial == material)
        m_currentMaterial = nullptr;
}

// Searches acts, windows and materials of the current screen by the record's address, not by its
// contents, so a copy of a record gives null.
Material* controlEditWidget::materialOfRecord(MaterialBase* record) const
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!screen)
        return nullptr;
    for (Act* act : childrenOf(*screen)) {
        for (ActContent* window : childrenOf(*act)) {
            for (Material* material : childrenOf(*window)) {
                if (&material->data() == record)
                    return material;
            }
        }
    }
    return nullptr;
}

// If just one of the two window pointers is set, that window is the answer. If both or neither are
// set, the window loaded in the panel decides; with an empty panel the result is the global
// window, which is null when neither is set.
ActContent* controlEditWidget::editedWindow() const
{
    if (m_currentTopWindow && !m_currentWindow)
        return m_currentTopWindow;
    if (m_currentWindow && !m_currentTopWindow)
        return m_currentWindow;
    if (ActContent* loaded = m_windowPanel->actContent())
        return loaded;
    return m_currentTopWindow;
}

// Looks at the ordinary window only and ignores a current global one; the fallback is the first
// window of the current act, or null if that act is missing or empty.
ActContent* controlEditWidget::currentOrFirstWindow() const
{
    if (m_currentWindow)
        return m_currentWindow;
    Act* act = currentAct();
    if (!act)
        return nullptr;
    const std::vector<ActContent*> windows = childrenOf(*act);
    return windows.empty() ? nullptr : windows.front();
}

// Unlike currentOrFirstWindow this accepts a global window too, and falls back to the last window
// of the last act on the current screen. If that act has no windows the result is null; earlier
// acts are not tried.
ActContent* controlEditWidget::currentOrLastWindow() const
{
    if (ActContent* window = editedWindow())
        return window;
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!screen)
        return nullptr;
    const std::vector<Act*> acts = childrenOf(*screen);
    if (acts.empty())
        return nullptr;
    const std::vector<ActContent*> windows = childrenOf(*acts.back());
    return windows.empty() ? nullptr : windows.back();
}

QSize controlEditWidget::currentWindowSize() const
{
    const ActContent* window = editedWindow();
    // Without an edited window the caller still gets a usable size, 256 by 128.
    if (!window)
        return {256, 128};
    return {window->data().width, window->data().height};
}

// Drops all five current pointers together and empties both panels, so that nothing here still
// refers to objects of a screen being left or cleared. The tree itself is not touched.
void controlEditWidget::clearAttributePanels()
{
    m_currentTopAct = nullptr;
    m_currentAct = nullptr;
    m_currentTopWindow = nullptr;
    m_currentWindow = nullptr;
    m_currentMaterial = nullptr;
    m_windowPanel->clearActContent();
    m_windowPanel->hide();
    m_fragmentPanel->clearFragment();
    m_fragmentPanel->hide();
}

void controlEditWidget::clearAll()
{
    if (m_deviceManager)
        m_deviceManager->clear();
    clearAttributePanels();
    // Done only in a full clear: changing screens goes through clearAttributePanels alone and
    // keeps the music table.
    m_fragmentPanel->clearMusicTable();
}

void controlEditWidget::slotSetSelections()
{
    // Keeps the node pointers, which are valid only until the tree is next cleared;
    // slotRefershTree empties this list for that reason.
    m_selectedItems = ui.treeWidget->selectedItems();
    std::vector<CopyAndPaste::Item> items;
    // The clipboard gets the uid from column 0 and the kind from column 1 instead of node
    // pointers, so its items do not depend on the nodes staying alive.
    for (QTreeWidgetItem* node : m_selectedItems)
        items.push_back({node->data(0, Qt::UserRole).toString().toStdString(), node->data(1, Qt::UserRole).toInt()});
    m_copyAndPaste->setSelections(items);
}

// Panels

void controlEditWidget::hideWindowPanel()
{
    m_windowPanel->hide();
}

void controlEditWidget::setAttributePanelFramed(bool framed)
{
    // The selector names the container by its object name, so border and padding apply to it alone
    // and not to the panels inside.
    ui.widget_AttributeSetting->setStyleSheet(
        framed ? QStringLiteral("QWidget#widget_AttributeSetting{border-image:url(:/main_page/images/main.png); "
                                "padding:9px 9px 9px 9px; \n}")
               : QStringLiteral("QWidget#widget_AttributeSetting{border-image:url(); \n}"));
    update();
}

void controlEditWidget::showCurrentWindowAttributes()
{
    // Without an edited window the method returns before touching anything, so the panel shown
    // until now stays.
    ActContent* window = editedWindow();
    if (!window)
        return;
    m_fragmentPanel->hide();
    m_windowPanel->setActContent(window);
    m_windowPanel->show();
    showWindowSelection(window, false);
}

void controlEditWidget::showWindowSelections(DisplayScreenWidget* view, bool highlight)
{
    // The view passed in is only a guard; showWindowSelection fetches the current view itself.
    if (!view)
        return;
    // The global window comes first, so when both exist the ordinary one is the last made current
    // in the view.
    for (ActContent* window : {m_currentTopWindow, m_currentWindow}) {
        if (window)
            showWindowSelection(window, highlight);
    }
}

void controlEditWidget::slotChangeFragmentAttributes(FragmentData* data)
{
    m_windowPanel->hide();
    Act* owner = nullptr;
    if (DisplayDevice* screen = topMainWidget::instance()->currentDevice()) {
        for (Act* act : childrenOf(*screen)) {
            // The owner is found by the address of its data. If nothing matches, the panel is
            // given null and is shown all the same.
            if (&act->data() == data)
                owner = act;
        }
    }
    m_fragmentPanel->setFragment(owner);
    m_fragmentPanel->show();
}

void controlEditWidget::slotChangeWindowAttributes(ActContent* window)
{
    m_fragmentPanel->hide();
    m_windowPanel->show();
    // Null leaves both panels hidden and is also passed on to the view as its current window.
    if (window)
        m_windowPanel->setActContent(window);
    else
        m_windowPanel->hide();
    if (DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget())
        view->setCurrentActContent(window);
}

void controlEditWidget::slotDisableAllSettingPanel()
{
    m_fragmentPanel->hide();
    m_windowPanel->hide();
    // With the container hidden too, a later show() on either panel has no visible effect until
    // the container is shown again.
    ui.widget_AttributeSetting->hide();
}

void controlEditWidget::setRemoveItemButtonDisabled(bool disabled)
{
    m_windowPanel->disableRemoveItemButton(disabled);
}

void controlEditWidget::forwardVideoProgress(int playTime, Material* material)
{
    // Emits a signal that belongs to the panel, which Qt 5 allows because signals are public
    // members.
    emit m_windowPanel->signalUpdateVideoProcess(playTime, material);
}

void controlEditWidget::slotEnableButtons(bool on)
{
    for (QToolButton* button : ui.toolButtons())
        button->setEnabled(on);
    ui.ledSelectComboBox->setEnabled(on);
}

void controlEditWidget::slotProgropbarValue(int value)
{
    // The bar may be absent, in which case the value is dropped.
    if (m_progressBar)
        m_progressBar->setValue(value);
}

// Tree

void controlEditWidget::slotRefershTree(QTreeWidgetItem* reselect)
{
    // The rebuild is always made from the current screen; without one the old tree stays as it is.
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!screen)
        return;
    // Read before the tree is cleared: the node may be one of its own.
    TreeNodeLook look;
    look.unnamedAct = m_kindNames[0];
    look.unnamedWindow = m_kindNames[2];
    look.reselect = reselect != nullptr;
    // The rebuild creates new nodes, so the one to select again is described by its uid and not by
    // its pointer.
    if (reselect)
        look.reselectUid = reselect->data(0, Qt::UserRole).toString();
    ui.treeWidget->clear();
    // Clearing reports no selection change: drop the deleted nodes here.
    m_selectedItems.clear();
    // Passed to the screen's forEach, this visitor receives the acts one by one and fills the tree
    // using the look prepared above.
    FragmentElement acts(*ui.treeWidget, look);
    screen->forEach(acts);
}

// Replays a click on the current node to reload its panel. The name edit is disconnected
// meanwhile, so that filling the field is not taken for a change of name.
void controlEditWidget::refreshCurrentNode()
{
    m_fragmentPanel->connectNameEdit(false);
    if (QTreeWidgetItem* node = ui.treeWidget->currentItem())
        slotClickedNode(node, 0);
    m_fragmentPanel->connectNameEdit(true);
}

void controlEditWidget::remember(QTreeWidgetItem* node)
{
    // A parentless copy owned by the pane: the tree deletes its own nodes on every rebuild, while
    // this one stays readable.
    m_lastClickedNode = std::make_unique<QTreeWidgetItem>();
    for (int column = 0; column < 4; ++column)
        m_lastClickedNode->setData(column, Qt::UserRole, node->data(column, Qt::UserRole));
    m_lastClickedNode->setFlags(node->flags());
}

// Replaces the copy made by remember with one that carries the object in column 3 and nothing
// else; reading the kind from column 1 of it gives 0.
void controlEditWidget::rememberObject(const QVariant& object)
{
    m_lastClickedNode = std::make_unique<QTreeWidgetItem>();
    m_lastClickedNode->setData(3, Qt::UserRole, object);
    m_lastClickedNode->setFlags(kTreeNodeFlags);
}

// Only adds windows and does not empty the view; clickAct does that before calling. The list is
// kept in m_shownWindows for the caller, and act must not be null.
void controlEditWidget::showActWindows(DisplayScreenWidget* view, Act* act)
{
    m_shownWindows = windowsOf(*act);
    for (ActContent* window : m_shownWindows)
        view->addActContent(window);
}

void controlEditWidget::slotClickedNode(QTreeWidgetItem* node, int)
{
    if (!node)
        return;
    // The full copy is taken first; for act and window nodes that hold an object it is then
    // replaced through rememberObject, for other kinds it stays.
    remember(node);
    const int kind = node->data(1, Qt::UserRole).toInt();
    topMainWidget* mainWindow = topMainWidget::instance();
    if (mainWindow->allScreensPlaying())
        mainWindow->allScreenStop(false);
    // Blocks the tree's signals until the method returns, so changes to the tree made by the
    // handlers below do not start slotSetSelections or this slot again.
    const QSignalBlocker blocker(ui.treeWidget);
    // These two settings suit window and material nodes; clickAct reverses both when the node
    // holds an act.
    emit signalDisableResourceMenu(false);
    ui.toolButton_addItem->setEnabled(true);
    if (kind == GlobalPlayerWidget::Episodes || kind == GlobalPlayerWidget::TopEpisodes)
        clickAct(kind, node);
    else if (isWindowKind(kind))
        clickWindow(node);
    // Sent last, so that listeners find the current pointers and the panels already changed.
    emit signalClickTreeNodeType(static_cast<ItemType>(kind));
}

void controlEditWidget::clickAct(int kind, QTreeWidgetItem* node)
{
    // Column 3 yields null if it does not hold an act; then only the play option and the frame
    // below are updated.
    if (Act* act = node->data(3, Qt::UserRole).value<Act*>()) {
        rememberObject(QVariant::fromValue(act));
        topMainWidget* mainWindow = topMainWidget::instance();
        DisplayScreenWidget* view = mainWindow->currentScreenWidget();
        if (view) {
            view->clearActContents();
            if (DisplayDevice* screen = mainWindow->currentDevice())
                stopActsOf(*screen);
            showActWindows(view, act);
        }
        setCurrentAct(act);
        // Testing the view first matters: without one showActWindows has not run, and
        // m_shownWindows may still list the windows of an earlier click.
        if (view && !m_shownWindows.isEmpty()) {
            view->setCurrentActContent(m_shownWindows.first());
            view->setShowAllWindows(true);
        }
        slotChangeFragmentAttributes(&act->data());
        emit signalDisableResourceMenu(true);
        ui.toolButton_addItem->setEnabled(false);
    }
    m_fragmentPanel->setPlayOptionEnabled(kind != GlobalPlayerWidget::TopEpisodes);
    setAttributePanelFramed(false);
}

void controlEditWidget::clickWindow(QTreeWidgetItem* node)
{
    if (ActContent* window = node->data(3, Qt::UserRole).value<ActContent*>()) {
        rememberObject(QVariant::fromValue(window));
        // Window and act are set as a pair in the same group, so the current act is the owner of
        // the current window.
        if (window->data().bGlobal) {
            m_currentTopWindow = window;
            m_currentTopAct = window->act();
        } else {
            m_currentWindow = window;
            m_currentAct = window->act();
        }
        topMainWidget* mainWindow = topMainWidget::instance();
        if (DisplayScreenWidget* view = mainWindow->currentScreenWidget()) {
            // The screen is looked up by the view's own id; acts are stopped only if it is found
            // and its screenId is not negative.
            DisplayDevice* screen = mainWindow->selectDeviceByUid(view->screenId());
            if (screen && screen->data().screenId >= 0)
                stopActsOf(*screen);
            if (Act* act = window->act())
                showActWindows(view, act);
            view->setCurrentActContent(window);
            // An act click passes true here, with all its windows in view; a window click passes
            // false and singles out the clicked one.
            view->setShowAllWindows(false);
        }
        slotChangeWindowAttributes(window);
        m_windowPanel->show();
    }
    setAttributePanelFramed(false);
}

// Screen combo

void controlEditWidget::insertComboxItem(QList<DisplayDevice*>* screens)
{
    // Both overloads reduce their screens to name and id for fillScreenCombo. A null list just
    // empties the combo and leaves panels, tree and chosen screen alone.
    if (!screens)
        return fillScreenCombo(nullptr);
    QList<ScreenEntry> entries;
    for (DisplayDevice* screen : *screens)
        entries.append({QString::fromStdString(screen->data().name), screen->data().screenId});
    fillScreenCombo(&entries);
}

void controlEditWidget::insertComboxItem(QList<ColorLedScreen*>* screens)
{
    if (!screens)
        return fillScreenCombo(nullptr);
    QList<ScreenEntry> entries;
    for (ColorLedScreen* screen : *screens)
        entries.append({screen->ledName(), screen->screenId});
    fillScreenCombo(&entries);
}

void controlEditWidget::fillScreenCombo(const QList<ScreenEntry>* screens)
{
    QComboBox* combo = ui.ledSelectComboBox;
    // Clearing and filling change the current index, which would run slotComboxSelected on a
    // half-filled combo.
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &controlEditWidget::slotComboxSelected);
    combo->clear();
    if (screens) {
        for (int i = 0; i < screens->size(); ++i) {
            const ScreenEntry& screen = screens->at(i);
            // The id, counted from 1, gives the place, and the list position gives the number in
            // the text. Qt appends when the place is past the end: id 2 arriving first lands at 0,
            // and id 1 is then inserted before it.
            combo->insertItem(screen.screenId - 1, QIcon(), screenEntryText(screen.name, i + 1));
        }
        // An empty list makes this -1, which leaves the combo with no selection.
        const int last = screens->size() - 1;
        combo->setCurrentIndex(last);
        clearAttributePanels();
        topMainWidget::instance()->selectScreenByIndex(last);
    }
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &controlEditWidget::slotComboxSelected,
            Qt::UniqueConnection);
    // Waits until the screen has been selected, since the tree is built from the current device.
    if (screens)
        slotRefershTree();
}

QString controlEditWidget::screenEntryText(const QString& name, int number)
{
    // A name the player gave is its word for a screen and a number ("LED1"): the
    // entry keeps the word, however long it is in the language shown.
    const QString word = topMainWidget::tr("LED");
    if (topMainWidget::givenScreenName(word).match(name).hasMatch())
        return word + QString::number(number);
    // Other names give at most three characters: Lobby with number 3 becomes Lob3, while ABC with
    // number 1 becomes ABC1.
    return (name.size() < 4 ? name : name.left(3)) + QString::number(number);
}

void controlEditWidget::retitleScreenCombo(const QList<DisplayDevice*>& screens)
{
    QComboBox* combo = ui.ledSelectComboBox;
    for (int i = 0; i < screens.size(); ++i) {
        const LEDScreenData& data = screens[i]->data();
        // Entries are addressed by id minus one, as in fillScreenCombo; ids outside the combo are
        // skipped. Only texts change, so the selection stays.
        if (data.screenId >= 1 && data.screenId <= combo->count())
            combo->setItemText(data.screenId - 1, screenEntryText(QString::fromStdString(data.name), i + 1));
    }
}

void controlEditWidget::setScreenComboIndex(int index)
{
    QComboBox* combo = ui.ledSelectComboBox;
    // slotComboxSelected calls this method itself; with the signal let through, moving the index
    // would start the slot again.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void controlEditWidget::slotRemoveComboxItem(int index)
{
    // Signals are not blocked here, so if the removal moves the current index, slotComboxSelected
    // runs for the new one.
    ui.ledSelectComboBox->removeItem(index);
}

void controlEditWidget::slotComboxSelected(int index)
{
    topMainWidget* mainWindow = topMainWidget::instance();
    QList<DisplayScreenWidget*>* views = mainWindow->screenWidgetList();
    // Qt reports -1 when the combo loses its last entry, and an entry may have no view yet; both
    // are ignored.
    if (index < 0 || index >= views->size())
        return;
    // Comes first because the current view and device read below depend on this choice.
    mainWindow->selectScreenAndWindow(views->at(index), index, true);
    setScreenComboIndex(index);
    DisplayScreenWidget* view = mainWindow->currentScreenWidget();
    // Has to precede clearAttributePanels, which sets to null the window pointers used here.
    if (view)
        showWindowSelections(view, true);
    clearAttributePanels();
    slotRefershTree();
    if (view) {
        view->clearActContents();
        DisplayDevice* screen = mainWindow->currentDevice();
        // Null if there is no current screen or it has no acts; the view then stays empty.
        if (Act* first = screen ? screen->first() : nullptr) {
            m_shownWindows = windowsOf(*first);
            for (ActContent* window : m_shownWindows) {
                view->addActContent(window);
                // Each window is made current in turn, so the last one remains so, whereas
                // clickAct picks the first.
                view->setCurrentActContent(window);
            }
            view->setShowAllWindows(true);
        }
    }
    setAttributePanelFramed(true);
}

// Helpers for other parts of the editor

QString controlEditWidget::readAppPathValue(const QString& key)
{
    // An empty key gives an empty string without asking the registry helper.
    return key.isEmpty() ? QString() : RegistryAppPaths::pathValue(key);
}

QString controlEditWidget::removeLineBreaks(const QString& text)
{
    // Works on a copy because remove changes the string in place. Nothing is put where a break
    // was, so two lines are joined without a space.
    QString result = text;
    return result.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
}

std::vector<std::string> controlEditWidget::existingFiles(const QStringList& paths)
{
    std::vector<std::string> files;
    for (const QString& path : paths) {
        // Drops missing paths and folders; the rest keep their order and duplicates, with native
        // separators and as UTF-8.
        if (QFileInfo(path).isFile())
            files.push_back(QDir::toNativeSeparators(path).toStdString());
    }
    return files;
}

#include "moc_controlEditWidget.cpp"
