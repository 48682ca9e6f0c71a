#pragma once

#include <QList>
#include <QWidget>

class DisplayDevice;
class DisplayDeviceManager;
class DisplayScreenWidget;
class controlEditWidget;

// The player's main window, one per process, reached everywhere through instance().
// It keeps the program model root, the screens and their views, and the program
// tree pane it creates.
//
// So far it carries what the program tree pane uses of it: the model root, the
// list of screens rebuilt from the model, the screen views, the current screen and
// view, choosing a screen, looking a screen up by uid and stopping all screens.
class topMainWidget : public QWidget {
    Q_OBJECT
public:
    // Made on first use.
    static topMainWidget* instance();

    // Keeps the program model root and tells the pane (signalInitLedSystem).
    void attachLedSystem(DisplayDeviceManager* system);
    DisplayDeviceManager* deviceManager() const { return m_deviceManager; }
    controlEditWidget* editWidget() const { return m_editWidget; }

    DisplayDevice* currentDevice() const { return m_currentDevice; }
    DisplayScreenWidget* currentScreenWidget() const { return m_currentScreenView; }
    // One view per screen, in screen order.
    QList<DisplayScreenWidget*>* screenWidgetList() { return &m_screenViews; }
    // The screens as last taken from the model, in screen order.
    const QList<DisplayDevice*>& deviceList() const { return m_deviceList; }

    // Rebuilds the screen list from the model; an index within it is chosen in the pane.
    void refreshScreenList(int index);
    // Makes the screen with this uid current and returns it; null, with the current
    // screen kept, when the uid is empty or no screen has it.
    DisplayDevice* selectDeviceByUid(const QString& uid);
    // Makes the view current and, when the index is a screen, that screen too: the
    // pane's combo, clipboard and tree follow and its current windows are marked.
    void selectScreenAndWindow(DisplayScreenWidget* view, int index, bool highlight);
    // Stops every screen.
    void allScreenStop(bool fromExit);
    // All screens were started together and have not been stopped since.
    bool allScreensPlaying() const;

signals:
    void signalInitLedSystem();

private:
    topMainWidget();
    void rebuildDeviceList();

    DisplayDeviceManager* m_deviceManager = nullptr;
    controlEditWidget* m_editWidget = nullptr;
    QList<DisplayDevice*> m_deviceList;
    QList<DisplayScreenWidget*> m_screenViews;
    DisplayDevice* m_currentDevice = nullptr;
    DisplayScreenWidget* m_currentScreenView = nullptr;
};
