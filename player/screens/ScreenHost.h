#pragma once

#include <QList>
#include <QRect>

class ActContent;
class DisplayDevice;
class DisplayScreenWidget;
struct WindowData;

// What the screen views and the global player window ask of the main window and
// the program editor. The player shell implements it; the views include nothing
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
