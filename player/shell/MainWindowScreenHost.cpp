/*
 * Passes calls made through the screen and assistant interfaces on to the main window. Screen,
 * device and playback requests go to the main window itself, while those about the current window,
 * its maximized state and the save flag go through its editor, reached with editWidget(). Nothing
 * is cached, so an answer is the main window's own at the time of the call.
 */
#include "MainWindowScreenHost.h"

#include "CommonDlgAttrWidget.h"
#include "GlobalPlayerWidget.h"
#include "controlEditWidget.h"
#include "topMainWidget.h"

bool MainWindowScreenHost::isPlaying() const
{
    return mainWindow_.isPlaying();
}

bool MainWindowScreenHost::screensDraggable() const
{
    return mainWindow_.screensDraggable();
}

bool MainWindowScreenHost::isMainWindowMinimized() const
{
    return mainWindow_.isMinimized();
}

void MainWindowScreenHost::showMainPanel()
{
    mainWindow_.showMainPanel();
}

void MainWindowScreenHost::selectScreen(DisplayScreenWidget* view, int index)
{
    mainWindow_.selectScreen(view, index);
}

// Selects by index alone, where selectScreen also hands over the view.
void MainWindowScreenHost::selectScreenInTree(int index)
{
    mainWindow_.selectScreenByIndex(index);
}

void MainWindowScreenHost::selectWindowByRect(const QRect& rect)
{
    // QRect's right() and bottom() are the last column and row inside: a rectangle at 10,20 of
    // size 100x50 is passed as 10, 20, 109, 69.
    mainWindow_.selectWindowByRect(rect.left(), rect.top(), rect.right(), rect.bottom());
}

DisplayDevice* MainWindowScreenHost::currentDevice()
{
    return mainWindow_.currentDevice();
}

DisplayScreenWidget* MainWindowScreenHost::currentScreenWidget()
{
    return mainWindow_.currentScreenWidget();
}

QList<DisplayDevice*> MainWindowScreenHost::deviceList()
{
    return mainWindow_.deviceList();
}

void MainWindowScreenHost::playCurrentScreen()
{
    mainWindow_.playCurrentScreen();
}

void MainWindowScreenHost::stopCurrentScreen()
{
    mainWindow_.stopCurrentScreen();
}

void MainWindowScreenHost::hideAllScreen()
{
    mainWindow_.hideAllScreen();
}

void MainWindowScreenHost::openSubScreenSetting()
{
    mainWindow_.slotOpenSubScreenSetting();
}

GlobalPlayerWidget* MainWindowScreenHost::globalPlayerWidget()
{
    return mainWindow_.globalPlayerWidget();
}

void MainWindowScreenHost::setScreensDraggable(bool draggable)
{
    mainWindow_.setScreensDraggable(draggable);
}

bool MainWindowScreenHost::screensTopMost() const
{
    return mainWindow_.screensTopMost();
}

void MainWindowScreenHost::setScreenTopMost(bool on)
{
    mainWindow_.setScreenTopMost(on);
}

void MainWindowScreenHost::saveScreenConfig(bool sizeChanged, int row)
{
    mainWindow_.saveSettingsAndLayout(sizeChanged, row);
}

void MainWindowScreenHost::refreshProgramTree()
{
    mainWindow_.refreshEditorAfterResize();
}

void MainWindowScreenHost::sendScreenSize(quint16 x, quint16 y)
{
    mainWindow_.sendScreenSize(x, y);
}

void MainWindowScreenHost::settingMutilLEDAction()
{
    mainWindow_.settingMutilLEDAction();
}

void MainWindowScreenHost::slotMutilScreenGroup(MutilScreenProcess mode)
{
    mainWindow_.slotMutilScreenGroup(mode);
}

void MainWindowScreenHost::connectResendScreenList(QObject* context,
                                                   std::function<void(const QList<ScreenData>&)> receiver)
{
    // The direct connection runs receiver in the emitting thread before the emit returns, so the
    // list is passed by reference without being queued. The lambda keeps its own copy of receiver,
    // so the caller's may go away.
    QObject::connect(&mainWindow_, &topMainWidget::resendScreenList, context,
                     [receiver](const QList<ScreenData>& list) { receiver(list); }, Qt::DirectConnection);
}

void MainWindowScreenHost::setScreenName(const QString& id, const QString& name)
{
    mainWindow_.setScreenName(id, name);
}

void MainWindowScreenHost::setScreenGeometry(const QString& id, const QRect& rect)
{
    mainWindow_.setScreenGeometry(id, rect);
}

// editWidget() is used unchecked here and in the other methods that go through it, so the editor
// must exist before they are called.
ActContent* MainWindowScreenHost::currentWindow()
{
    return mainWindow_.editWidget()->currentWindow();
}

ActContent* MainWindowScreenHost::currentTopWindow()
{
    return mainWindow_.editWidget()->currentTopWindow();
}

void MainWindowScreenHost::setCurrentWindow(ActContent* window)
{
    mainWindow_.editWidget()->setCurrentWindow(window);
}

void MainWindowScreenHost::maxWinArea(WindowData* window)
{
    mainWindow_.maxWinArea(window);
}

void MainWindowScreenHost::restoreWinArea(WindowData* window)
{
    mainWindow_.restoreWinArea(window);
}

void MainWindowScreenHost::setWindowMaximized(bool maximized)
{
    // The state is handed over as a number, 1 for maximized and 0 for not.
    mainWindow_.editWidget()->commonDlgAttrWidget()->setWindowMaximized(maximized ? 1 : 0);
}

void MainWindowScreenHost::changeSaveFlag()
{
    // Emits the editor's own signal, so whatever is connected to the editor reacts as if the
    // editor had raised it.
    emit mainWindow_.editWidget()->changeSaveFlag();
}

// The leading :: in the body picks the free function; without it the method would call itself
// without end.
void MainWindowScreenHost::showWindowSelection(ActContent* window, bool highlight)
{
    ::showWindowSelection(window, highlight);
}

dialogs::IDialogs& MainWindowScreenHost::dialogs()
{
    return mainWindow_.dialogs();
}

int MainWindowScreenHost::globalPlayerWidth()
{
    const GlobalPlayerWidget* global = mainWindow_.globalPlayerWidget();
    // Zero stands for no global player window, so callers can use the width without a null check.
    return global ? global->width() : 0;
}
