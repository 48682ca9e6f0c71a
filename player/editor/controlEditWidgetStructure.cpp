// Creating, removing and ordering the programs and windows of the current screen,
// and copy and paste through the clipboard object.
#include "controlEditWidget.h"

#include "CommonDlgAttrWidget.h"
#include "DisplayScreenWidget.h"
#include "FragmentAttrWidget.h"
#include "TreeNodeTypes.h"
#include "WindowLevels.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "project/CopyAndPaste.h"
#include "runtime/CThreadLockHandle.h"
#include "runtime/ElementWalk.h"
#include "runtime/GenerateUid.h"
#include "topMainWidget.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

// Creates, removes and reorders the programs (acts) and windows of the current screen. A change is
// made on the Act and ActContent objects first; then the tree widget is refreshed, with a node or
// uid telling it what to select. Normal and top items have separate current pointers, which
// creation sets and removal clears. Before an object is removed it must leave the screen view and
// m_shownWindows, and afterwards the panels must drop its record. Copy and paste are handed on to
// m_copyAndPaste.
constexpr int kFileWindowBorderColor = 0x00FFFF;
constexpr int kTextWindowBorderColor = 0xFFB6C1;
constexpr int kTextWindowHeight = 16;

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// What a new program or top act gets; the record's other fields keep their defaults.
void initNewProgram(FragmentData& data, bool top, const QString& name)
{
    data.uid = newUid();
    data.type = top ? ItemType::TopEpisodes : ItemType::Episodes;
    data.name = utf8(name);
    // A normal program ends after one pass and starts with a duration of 20; a top act gets 0 for
    // both, and its start and end dates and times are emptied below.
    data.playMode = top ? 0 : Act::EndsAfterOnePass;
    data.duration = top ? 0 : 20;
    data.bGlobal = top;
    data.bTemplet = false;
    data.colorName = 0;
    data.bgImagePath.clear();
    if (top) {
        data.startDateStr.clear();
        data.endDateStr.clear();
        data.startTimeStr.clear();
        data.endTimeStr.clear();
    }
    data.timingtask_list.vaild_flag = false;
    data.timingtask_list.task_sum = 0;
}

// The node stays in the tree until the next refresh. With 0 in its columns, reading an Act or
// ActContent pointer from it gives null instead of an object that is gone.
void clearNodeValues(QTreeWidgetItem* node)
{
    for (int column = 0; column < 4; ++column)
        node->setData(column, Qt::UserRole, 0);
}

// The act of the current screen with this uid; the last one when several have it.
Act* findSpacialAct(DisplayDevice& screen, const std::string& uid)
{
    Act* found = nullptr;
    for (Act* act : childrenOf(screen)) {
        if (act->data().uid == uid)
            found = act;
    }
    return found;
}

// The window of any act of the screen with this uid; the last one when several have it.
ActContent* findSpacialWindow(DisplayDevice& screen, const std::string& uid)
{
    ActContent* found = nullptr;
    for (Act* act : childrenOf(screen)) {
        for (ActContent* window : childrenOf(*act)) {
            if (window->data().uid == uid)
                found = window;
        }
    }
    return found;
}

} // namespace

// Creating

void controlEditWidget::rebuildSelecting(const std::string& uid)
{
    // A throwaway node on the stack that carries only the uid in column 0. It ends with this
    // method, so its address is good only during the call.
    QTreeWidgetItem reselect;
    reselect.setData(0, Qt::UserRole, QString::fromStdString(uid));
    slotRefershTree(&reselect);
}

// The shared last step for both kinds of new act. It is called outside the block that holds the
// tree lock, so refreshing the tree and filling the panel do not keep the engine's timer waiting.
void controlEditWidget::showNewAct(Act* act)
{
    rebuildSelecting(act->data().uid);
    m_windowPanel->hide();
    m_fragmentPanel->setFragment(act);
    m_fragmentPanel->show();
    emit changeSaveFlag();
}

void controlEditWidget::addFragmentFromMain()
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!screen)
        return;
    {
        // The engine's timer reads a screen's acts: it meets this one only filled in.
        CThreadLockHandle tree(&screen->treeLock(), true);
        // Creating the act and filling it share one lock, so no reader can meet it between the two
        // steps.
        m_currentAct = screen->createAct(false);
        initNewProgram(m_currentAct->data(), false, m_kindNames[0]);
    }
    showNewAct(m_currentAct);
}

void controlEditWidget::createTopTransparentFragment()
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    // A screen has at most one top act. When it exists already this returns without setting
    // m_currentTopAct, and targetActFor then picks up the existing one.
    if (!screen || screen->globalAct())
        return;
    {
        CThreadLockHandle tree(&screen->treeLock(), true);
        m_currentTopAct = screen->createAct(true);
        initNewProgram(m_currentTopAct->data(), true, m_kindNames[1]);
    }
    showNewAct(m_currentTopAct);
}

void controlEditWidget::addMutilMediaWindow()
{
    // The values are the item type, the index into m_kindNames, the window type, and whether it is
    // a top and a multimedia window. Name indexes 0 and 1 belong to the acts, so the windows use 2
    // to 7.
    addWindow({ItemType::FileWindow, 2, 0, false, true});
}

void controlEditWidget::addSimpleTextWindow()
{
    addWindow({ItemType::SimpleTextWindow, 4, 2, false, false});
}

void controlEditWidget::addColoredTextWindow()
{
    addWindow({ItemType::ColoredTextWindow, 5, 3, false, false});
}

void controlEditWidget::createTopWindow()
{
    addWindow({ItemType::TopFileWindow, 3, 0, true, true});
}

void controlEditWidget::addTopSimpleTextWindow()
{
    addWindow({ItemType::TopSimpleTextWindow, 6, 2, true, false});
}

void controlEditWidget::addTopColoredTextWindow()
{
    addWindow({ItemType::TopColoredTextWindow, 7, 3, true, false});
}

// Finds the act a new window goes into and creates one if none is current. The result is still
// null when there is no current device.
Act* controlEditWidget::targetActFor(bool top)
{
    if (!top) {
        if (!m_currentAct)
            addFragmentFromMain();
        return m_currentAct;
    }
    if (!m_currentTopAct)
        createTopTransparentFragment();
    // Creation is refused when the screen already has a top act, so that one is taken over as
    // current.
    if (!m_currentTopAct) {
        if (DisplayDevice* screen = topMainWidget::instance()->currentDevice())
            m_currentTopAct = screen->globalAct();
    }
    return m_currentTopAct;
}

// The window is created in its act first, then its record is filled, and only then is it placed
// and handed to the view. The tree is refreshed by uid, so the uid must be set before that.
void controlEditWidget::addWindow(const NewWindowKind& kind)
{
    Act* act = targetActFor(kind.top);
    if (!act)
        return;
    // Normal windows count the windows before them, top windows themselves too.
    int n = act->count();
    ActContent* window = act->createActContent();
    if (kind.top) {
        m_currentTopWindow = window;
        n = act->count();
    } else {
        m_currentWindow = window;
    }
    WindowData& data = window->data();
    data.uid = newUid();
    data.type = kind.type;
    data.name = utf8(m_kindNames[kind.nameIndex]);
    data.bGlobal = data.isTopWindow = data.IsTransparent = kind.top;
    data.winType = kind.winType;
    data.BackColor = 0;
    data.BackStretch = false;
    data.Maximize = false;
    data.BorderColor = kind.multimedia ? kFileWindowBorderColor : kTextWindowBorderColor;
    // Text windows get only a border colour here. The back border fields are reset for normal
    // multimedia windows, while a top one keeps what its record has.
    if (kind.multimedia) {
        data.BorderWidth = data.BorderHeight = data.BorderSpeed = 5;
        if (!kind.top) {
            data.bBackBorder = false;
            data.BorderType = 0;
            data.BorderStyle_ = 0;
            data.strBorderPath.clear();
        }
    }
    DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget();
    // Without a screen view there is no area to measure, so the window is not placed or given a
    // level, but it is still created, selected and shown in the panel.
    if (view) {
        placeNewWindow(kind, window, n, view->size());
        view->addActContent(window);
    }
    rebuildSelecting(data.uid);
    m_fragmentPanel->hide();
    m_windowPanel->show();
    m_windowPanel->setActContent(window);
    if (view)
        view->setCurrentActContent(window);
    emit changeSaveFlag();
}

// The window must already belong to an act, since its level depends on the others there. n is the
// count taken in addWindow.
void controlEditWidget::placeNewWindow(const NewWindowKind& kind, ActContent* window, int n, const QSize& area)
{
    WindowData& data = window->data();
    if (kind.multimedia) {
        // Each new window is shifted by 5 so that it does not hide the one before. With two normal
        // windows present n is 2, which gives x 30 and y 32; the first top window has n 1 and gets
        // 25 and 27.
        data.x = 5 * n + 20;
        data.y = 5 * n + 22;
        data.width = area.width() / 2;
        data.height = area.height() / 2;
    } else {
        data.x = 0;
        // Text windows span the full width and start one unit lower for each window counted.
        data.y = n;
        data.width = area.width();
        data.height = kTextWindowHeight;
    }
    // The size and position are copied here, before the window is fitted to the view.
    // slotRestoreWinArea later reads orbWidth and orbHeight to undo maximising.
    data.orbWidth = data.width;
    data.orbHeight = data.height;
    data.LeftBorder = data.x;
    data.TopBorder = data.y;
    data.LockPosition = false;
    data.Transparency = 0;
    fitWindowToScreen(&data);
    Act& act = *window->act();
    // A top file window sets only its own level: the first, with n 1, gets 2. The other top
    // windows pass n + 2 to setWindowLevels for the act, and a normal window has the act's levels
    // renumbered.
    if (kind.type == ItemType::TopFileWindow)
        data.Level = n + 1;
    else if (kind.top)
        setWindowLevels(act, n + 2);
    else
        renumberWindowLevels(act);
}

// Removing

void controlEditWidget::deleteProject()
{
    if (!topMainWidget::instance()->currentDevice())
        return;
    // Each node handled chooses what the rebuild selects; with none, nothing is.
    m_lastClickedNode.reset();
    // selectedItems returns a list of its own, so the selection may change during the loop. Nodes
    // that are neither programs nor windows remove nothing and only affect what is selected next.
    for (QTreeWidgetItem* node : ui.treeWidget->selectedItems()) {
        QTreeWidgetItem* parent = node->parent();
        const int kind = node->data(1, Qt::UserRole).toInt();
        // The loop ends with the first program, because refreshing the tree may destroy the other
        // selected nodes whose pointers are still in the list.
        if (isProgramKind(kind)) {
            removeProgramNode(node);
            slotRefershTree();
            showWindowSelection(nullptr, true);
            return;
        }
        if (isWindowKind(kind))
            removeWindowNode(node);
        if (!parent)
            continue;
        // The node to select after the rebuild: the one before, or the program itself.
        const int index = parent->indexOfChild(node);
        // This has to follow removeWindowNode, which resets the remembered node. The removed
        // window's node is still under its parent, so its index holds: index 2 selects child 1 and
        // index 0 selects the parent. With several nodes the last one handled wins.
        remember(index > 0 ? parent->child(index - 1) : parent);
    }
    slotRefershTree(m_lastClickedNode.get());
    showWindowSelection(nullptr, true);
    refreshCurrentNode();
}

// Expects a current device, which deleteProject has checked. The panels are hidden and the project
// is marked even when the node holds no act.
void controlEditWidget::removeProgramNode(QTreeWidgetItem* node)
{
    topMainWidget* mainWindow = topMainWidget::instance();
    Act* act = node->data(3, Qt::UserRole).value<Act*>();
    if (act) {
        // Read now, because the act's record cannot be used after removeAct.
        const bool top = act->data().bGlobal;
        // Collects the addresses of the window records while the windows exist. After removeAct
        // they are only compared with the panel's pointer, never read.
        std::vector<WindowData*> records;
        DisplayScreenWidget* view = mainWindow->currentScreenWidget();
        for (ActContent* window : childrenOf(*act)) {
            records.push_back(&window->data());
            // The view must not draw windows that are gone.
            if (view)
                view->removeActContent(window);
            m_shownWindows.removeAll(window);
        }
        // Nor may the program panel keep the record of a program that is gone.
        if (m_fragmentPanel->fragment() == &act->data())
            m_fragmentPanel->clearFragment();
        mainWindow->currentDevice()->removeAct(act);
        // The node still holds the pointer to the removed act, so it is cleared before anything
        // can read it again.
        clearNodeValues(node);
        m_lastClickedNode.reset();
        m_currentMaterial = nullptr;
        // Only the pointers of the removed act's layer are cleared; a current window of the other
        // layer stays current.
        if (top) {
            m_currentTopAct = nullptr;
            m_currentTopWindow = nullptr;
            mainWindow->clearTopActMark();
        } else {
            m_currentAct = nullptr;
            m_currentWindow = nullptr;
        }
        showRemainingWindows();
        // Neither pointer of a removed window may stay with the window editor.
        if (std::find(records.begin(), records.end(), m_windowPanel->windowData()) != records.end())
            m_windowPanel->clearActContent();
    }
    m_fragmentPanel->hide();
    m_windowPanel->hide();
    mainWindow->setProjectNewest();
    showWindowSelection(nullptr, true);
}

// A window without an act is not removed, but the panel is still hidden and the play state reset.
void controlEditWidget::removeWindowNode(QTreeWidgetItem* node)
{
    topMainWidget* mainWindow = topMainWidget::instance();
    ActContent* window = node->data(3, Qt::UserRole).value<ActContent*>();
    Act* act = window ? window->act() : nullptr;
    if (act) {
        // The layer is read before the window goes, and the act it came from becomes current, so
        // the next new window of that layer is added to the same act.
        const bool top = window->data().bGlobal;
        (top ? m_currentTopAct : m_currentAct) = act;
        if (DisplayScreenWidget* view = mainWindow->currentScreenWidget())
            view->removeActContent(window);
        m_shownWindows.removeAll(window);
        // The materials go with their window, so the current one is dropped if it is among them.
        // This has to be checked while the window can still be asked for its children.
        const std::vector<Material*> materials = childrenOf(*window);
        if (std::find(materials.begin(), materials.end(), m_currentMaterial) != materials.end())
            m_currentMaterial = nullptr;
        // Kept only for comparing addresses after the removal; the record itself must not be read
        // then.
        const WindowData* record = &window->data();
        act->removeActContent(window);
        // Renumbering follows the removal so that the removed window no longer counts.
        renumberWindowLevels(*act);
        clearNodeValues(node);
        m_lastClickedNode.reset();
        (top ? m_currentTopWindow : m_currentWindow) = nullptr;
        showRemainingWindows();
        // Neither pointer of a removed window may stay with the window editor.
        if (m_windowPanel->windowData() == record)
            m_windowPanel->clearActContent();
        else
            m_windowPanel->forgetActContent();
    }
    m_windowPanel->hide();
    mainWindow->setEditorPlayState(false, false, false);
    mainWindow->setProjectNewest();
    showWindowSelection(nullptr, true);
}

// Both removal methods call this after setting their own window pointer to null, so the removed
// window is skipped and the one left in the other layer is shown again.
void controlEditWidget::showRemainingWindows()
{
    for (ActContent* window : {m_currentTopWindow, m_currentWindow}) {
        if (!window)
            continue;
        slotChangeWindowAttributes(window);
    }
}

// Ordering

void controlEditWidget::slotMoveUp()
{
    moveSelection(true);
}

void controlEditWidget::slotMoveDown()
{
    moveSelection(false);
}

// Moves the selected programs and windows one step, then refreshes the tree. Nodes of other kinds,
// the top act among them, are not moved but can still be what is selected afterwards.
void controlEditWidget::moveSelection(bool up)
{
    // A node of its own, outside the tree, so it survives the refresh. It is overwritten for each
    // selected node and ends up with the uid and kind of the last one, which is then the one to
    // select again.
    auto moved = std::make_unique<QTreeWidgetItem>();
    for (QTreeWidgetItem* node : ui.treeWidget->selectedItems()) {
        const std::string uid = node->data(0, Qt::UserRole).toString().toStdString();
        const int kind = node->data(1, Qt::UserRole).toInt();
        moved->setData(0, Qt::UserRole, node->data(0, Qt::UserRole));
        moved->setData(1, Qt::UserRole, kind);
        if (kind == ItemType::Episodes)
            moveAct(uid, up);
        else if (isWindowKind(kind))
            moveWindow(uid, up);
    }
    moved->setFlags(kTreeNodeFlags);
    m_lastClickedNode = std::move(moved);
    slotRefershTree(m_lastClickedNode.get());
    emit changeSaveFlag();
}

// The act is looked up by uid rather than through the node's pointer. A top act keeps its place.
void controlEditWidget::moveAct(const std::string& uid, bool up)
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    Act* act = screen ? findSpacialAct(*screen, uid) : nullptr;
    if (!act || act->data().bGlobal)
        return;
    if (!up) {
        screen->moveDown(act);
        return;
    }
    // No program moves above the top act; the previous of the first is the last.
    bool wrapped = false;
    Act* before = screen->previous(act, wrapped);
    // With the top act followed by A and B, moving A up does nothing because the top act is before
    // it, while B can move above A. Without a top act, the act before A is B, the last one, so
    // moveUp is called for A.
    if (before && !before->data().bGlobal)
        screen->moveUp(act);
}

void controlEditWidget::moveWindow(const std::string& uid, bool up)
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    ActContent* window = screen ? findSpacialWindow(*screen, uid) : nullptr;
    Act* act = window ? window->act() : nullptr;
    if (!act)
        return;
    if (up)
        act->moveUp(window);
    else
        act->moveDown(window);
    // The levels follow the order in the act, so they are renewed before signalSorted tells others
    // about the move.
    renumberWindowLevels(*act);
    emit signalSorted(window);
}

// id is a place in the act's window list, while the level to compare with comes from the panel.
// Nothing is done when the window already has that level.
void controlEditWidget::changeSpacialWindowLevel(int id)
{
    const int level = m_windowPanel->windowLevel();
    ActContent* window = editedWindow();
    if (!window || window->data().Level == level || !window->act())
        return;
    Act& act = *window->act();
    // The window lands at the chosen place: moving towards the end of the list (the
    // top level), it goes behind the window that stands there now.
    const std::vector<ActContent*> windows = childrenOf(act);
    const auto from = std::find(windows.begin(), windows.end(), window) - windows.begin();
    // The target is picked before the window leaves its old place. In A, B, C, D, moving A to
    // place 2 puts it before D and gives B, C, A, D; moving D to place 1 puts it before B and
    // gives A, D, B, C.
    act.move(window, act.at(from < id ? id + 1 : id));
    slotRefershTree();
    renumberWindowLevels(act);
}

// Clipboard

void controlEditWidget::copyCurrentAct()
{
    // The program and window versions make the same call, so what gets copied is decided inside
    // m_copyAndPaste and not by the method used.
    m_copyAndPaste->copy();
}

void controlEditWidget::pasteCurrentAct()
{
    m_copyAndPaste->paste();
}

void controlEditWidget::copyCurrentWindow()
{
    m_copyAndPaste->copy();
}

void controlEditWidget::pasteCurrentWindow()
{
    m_copyAndPaste->paste();
}

// Returns the member list m_siblingWindows, so the caller does not own it and the next call
// overwrites it. The list includes the window asked about; the result is null when no act of the
// current screen has it.
QList<ActContent*>* controlEditWidget::findSiblingWindows(WindowData* data)
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!data || !screen)
        return nullptr;
    for (Act* act : childrenOf(*screen)) {
        // Emptied for each act, so the list holds the windows of one act only.
        m_siblingWindows.clear();
        bool owns = false;
        for (ActContent* window : childrenOf(*act)) {
            m_siblingWindows.append(window);
            // The owner is found by the record's address, not its uid. The loop goes on after a
            // match, so the windows behind it are in the list too.
            owns = owns || &window->data() == data;
        }
        if (owns)
            return &m_siblingWindows;
    }
    return nullptr;
}
