#pragma once

#include "MutilScreenProcess.h"
#include "ScreenData.h"

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class ActContent;
class DisplayDevice;
class DisplayScreenWidget;
class GlobalPlayerWidget;
class QObject;
struct WindowData;

// What the screen views, the global player window and the screen arrangement
// dialogs ask of the main window and the program editor. The player shell implements it; the views include nothing
// of the shell or the editor, so they can be built and tested on their own.
class IScreenHost {
public:
    virtual ~IScreenHost() = default;

    // Main window.
    // True from a successful start of all screens until they stop.
    virtual bool isPlaying() const = 0;
    // The screens may be dragged across the desktop.
    virtual bool screensDraggable() const = 0;
    virtual bool isMainWindowMinimized() const = 0;
    virtual void showMainPanel() = 0;
    // Makes the view current and, when the zero-based index is a screen, that screen.
    virtual void selectScreen(DisplayScreenWidget* view, int index) = 0;
    virtual void selectScreenInTree(int index) = 0;
    // Selects, in the tree and on the current view, the current screen's window with this rectangle.
    virtual void selectWindowByRect(const QRect& rect) = 0;
    virtual DisplayDevice* currentDevice() = 0;
    virtual DisplayScreenWidget* currentScreenWidget() = 0;
    // Every screen, in screen order.
    virtual QList<DisplayDevice*> deviceList() = 0;
    // Targets of the global player window's menus.
    virtual void playCurrentScreen() = 0;
    virtual void stopCurrentScreen() = 0;
    virtual void hideAllScreen() = 0;
    virtual void openSubScreenSetting() = 0;

    // Screen arrangement (the hardware setting and multi-screen dialogs).
    // Null until the entry point registers it.
    virtual GlobalPlayerWidget* globalPlayerWidget() = 0;
    virtual void setScreensDraggable(bool draggable) = 0;
    virtual bool screensTopMost() const = 0;
    // Keeps the screens above other windows, or not, and saves the start settings.
    virtual void setScreenTopMost(bool on) = 0;
    // Saves the start settings and the screen layout file.
    virtual void saveScreenConfig(bool sizeChanged, int row) = 0;
    virtual void refreshProgramTree() = 0;
    // Frame 0x11 to the configuration program: the start of its capture area.
    virtual void sendScreenSize(quint16 x, quint16 y) = 0;
    // Opens the multi-screen dialog.
    virtual void settingMutilLEDAction() = 0;
    // Rearranges the views for the mode and answers, before returning, through
    // resendScreenList.
    virtual void slotMutilScreenGroup(MutilScreenProcess mode) = 0;
    // Calls receiver directly with every list resendScreenList carries, while context lives.
    virtual void connectResendScreenList(QObject* context, std::function<void(const QList<ScreenData>&)> receiver) = 0;
    // The view with this id text takes the name or the rectangle; an unknown id changes nothing.
    virtual void setScreenName(const QString& id, const QString& name) = 0;
    virtual void setScreenGeometry(const QString& id, const QRect& rect) = 0;

    // Program editor.
    virtual ActContent* currentWindow() = 0;
    virtual ActContent* currentTopWindow() = 0;
    virtual void setCurrentWindow(ActContent* window) = 0;
    virtual void maxWinArea(WindowData* window) = 0;
    virtual void restoreWinArea(WindowData* window) = 0;
    // Tells the window attribute panel whether the edited window is maximised.
    virtual void setWindowMaximized(bool maximized) = 0;
    // The project changed.
    virtual void changeSaveFlag() = 0;
    // Shows the current view with its rectangles (when highlight) and makes the window current on it.
    virtual void showWindowSelection(ActContent* window, bool highlight) = 0;
};
