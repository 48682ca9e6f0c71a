// The editor's preview of a program or window on the screen view, and keeping
// windows inside the screen: when made, all at once, maximised and restored.
#include "controlEditWidget.h"

#include "CommonDlgAttrWidget.h"
#include "DisplayScreenWidget.h"
#include "TreeNodeTypes.h"
#include "WindowFitting.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "runtime/ElementWalk.h"
#include "topMainWidget.h"

#include <QTreeWidget>

namespace {

// Starts, pauses and stops the editor's preview and keeps window geometry in step with the screen.
// Start and stop work from the tree's current node, whose column 1 holds the kind and column 3 the
// Act or ActContent pointer, while pause works from the current window members. m_currentMaterial
// decides where a window's playback begins, and stopping clears it. Maximising changes LeftBorder,
// TopBorder, width and height but leaves x, y, orbWidth and orbHeight alone, and restoring reads
// the old geometry back from those four.
QSize screenSizeOf(DisplayDevice& screen)
{
    return {screen.data().screenWidth, screen.data().screenHeight};
}

// Shows the current screen view drawing its windows, marking this one (or none).
void redrawViewMarking(ActContent* window)
{
    DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget();
    if (!view)
        return;
    view->show();
    view->setWindowsShown(true);
    view->setCurrentActContent(window);
}

} // namespace

void controlEditWidget::slotStartPreview()
{
    QTreeWidgetItem* node = ui.treeWidget->currentItem();
    if (!node)
        return;
    remember(node);
    topMainWidget* mainWindow = topMainWidget::instance();
    const int kind = node->data(1, Qt::UserRole).toInt();
    if (kind == ItemType::Episodes) {
        Act* act = node->data(3, Qt::UserRole).value<Act*>();
        // A program is played through its screen, so one without a screen cannot be previewed.
        if (!act || !act->screen())
            return;
        act->screen()->play(act, true);
        mainWindow->setEditorPlayState(true, true, false);
        emit changePlayStatus(StatusPreviewing);
        return;
    }
    if (!isWindowKind(kind)) {
        // Nothing is started for other kinds of node. The first and third flags are handed back
        // unchanged, while the second, which is true only for a program preview, is switched off.
        mainWindow->setEditorPlayState(mainWindow->isPreviewing(), false, mainWindow->isPlaying());
        return;
    }
    ActContent* window = node->data(3, Qt::UserRole).value<ActContent*>();
    if (!window || window->count() == 0)
        return;
    // Resuming needs a current material: without one, playMaterial is called even on a paused
    // window. A paused window with a current material goes on from where it stopped.
    if (!m_currentMaterial)
        window->playMaterial(nullptr, 2);
    else if (window->isPaused())
        window->resume();
    else
        window->playMaterial(m_currentMaterial, ActContent::RepeatCurrent);
    mainWindow->setEditorPlayState(true, false, false);
    emit changePlayStatus(StatusPreviewing);
}

ActContent* controlEditWidget::pausedPreviewWindow() const
{
    // Chosen like the edited window, but never the editor's loaded one alone.
    if (!m_currentWindow && !m_currentTopWindow)
        return nullptr;
    return editedWindow();
}

// Neither the play state flags nor the play status are changed here, so they stay as starting the
// preview left them. A window with no current material is left alone.
void controlEditWidget::slotPausePreview()
{
    ActContent* window = pausedPreviewWindow();
    if (window && window->currentMaterial())
        window->pause();
}

// Stops by two routes, the tree's node and the current material's window, because the selection
// may have moved since the preview began. When both lead to the same window, stopPlay is called on
// it twice. The flags and the status are reset even if nothing was playing.
void controlEditWidget::slotStopPreview()
{
    if (QTreeWidgetItem* node = ui.treeWidget->currentItem()) {
        remember(node);
        const int kind = node->data(1, Qt::UserRole).toInt();
        if (kind == ItemType::Episodes) {
            Act* act = node->data(3, Qt::UserRole).value<Act*>();
            if (act && (act->isPlaying() || act->isPaused()))
                act->stopPlay();
        } else if (isWindowKind(kind)) {
            if (ActContent* window = node->data(3, Qt::UserRole).value<ActContent*>())
                window->stopPlay();
        }
    }
    if (m_currentMaterial) {
        if (ActContent* window = m_currentMaterial->window())
            window->stopPlay();
        // While this stays null, the next window preview takes the playMaterial(nullptr, 2) branch
        // of slotStartPreview.
        m_currentMaterial = nullptr;
    }
    topMainWidget::instance()->setEditorPlayState(false, false, false);
    emit changePlayStatus(StatusStopped);
}

// The limit is the size of the screen view widget, not the size in the screen's record. Without
// data or a view the window keeps its geometry.
void controlEditWidget::fitWindowToScreen(WindowData* data)
{
    DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget();
    if (data && view)
        fitWindowToArea(*data, view->size());
}

// Reaches the windows through the acts of each screen in the list. A null list is accepted, but
// the entries are dereferenced and must not be null.
void controlEditWidget::fitWindowsToScreen(QList<DisplayDevice*>* screens)
{
    if (!screens)
        return;
    for (DisplayDevice* screen : *screens) {
        forEachIn<Act>(*screen, [this](Act* act) {
            forEachIn<ActContent>(*act, [this](ActContent* window) { fitWindowToScreen(&window->data()); });
        });
    }
}

void controlEditWidget::slotMaxWinArea(WindowData* data)
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!data || !screen)
        return;
    // data only says which window is meant. The uid is compared with the current normal and the
    // current top window, and any other window is left untouched.
    for (ActContent* window : {m_currentWindow, m_currentTopWindow}) {
        if (!window || window->data().uid != data->uid)
            continue;
        // Playback stops before the size changes and starts again afterwards, so the material is
        // played at the new size.
        window->stopPlay();
        WindowData& record = window->data();
        record.LeftBorder = 0;
        record.TopBorder = 0;
        record.width = screen->data().screenWidth;
        record.height = screen->data().screenHeight;
        window->playMaterial(m_currentMaterial, ActContent::RepeatCurrent);
    }
    redrawViewMarking(nullptr);
}

void controlEditWidget::slotRestoreWinArea(WindowData* data)
{
    DisplayDevice* screen = topMainWidget::instance()->currentDevice();
    if (!data || !screen)
        return;
    ActContent* restored = nullptr;
    for (ActContent* window : {m_currentWindow, m_currentTopWindow}) {
        if (!window || window->data().uid != data->uid)
            continue;
        WindowData& record = window->data();
        // A window made at x 25, y 27 with size 960 by 540 and maximised to 0, 0, 1920 by 1080
        // gets 25, 27, 960 and 540 back here.
        record.LeftBorder = record.x;
        record.TopBorder = record.y;
        record.width = record.orbWidth;
        record.height = record.orbHeight;
        restored = window;
    }
    // Without a match the view is not redrawn either, unlike in slotMaxWinArea.
    if (!restored)
        return;
    WindowData& record = restored->data();
    if (record.LockPosition) {
        record.x = 0;
        record.y = 0;
    } else {
        // Only a window whose position is not locked is moved back onto the screen, and only that
        // one needs its playback restarted around the change.
        restored->stopPlay();
        keepRestoredWindowOnScreen(record, screenSizeOf(*screen));
        restored->playMaterial(m_currentMaterial, ActContent::RepeatCurrent);
    }
    redrawViewMarking(restored);
}
