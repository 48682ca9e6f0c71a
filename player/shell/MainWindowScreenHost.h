/*
 * Presents one main window through two interfaces, so a single object can serve screen views and
 * assistant screens alike. A caller that holds only the IAssistantHost side gets to the screen
 * operations through screenHost(), which returns this same object. There is no state beyond the
 * reference, so both sides see the same main window.
 */
#pragma once

#include "AssistantHost.h"
#include "ScreenHost.h"

class topMainWidget;

// The main window and its program editor as the screen views, the global player
// window, the screen dialogs and the assistant screens see them. It only passes
// the calls on, so the main window keeps the names its own callers use.
class MainWindowScreenHost : public IScreenHost, public IAssistantHost {
public:
    // explicit keeps a main window from turning into a temporary host wherever a host is expected.
    explicit MainWindowScreenHost(topMainWidget& mainWindow) : mainWindow_(mainWindow) {}

    bool isPlaying() const override;
    bool screensDraggable() const override;
    bool isMainWindowMinimized() const override;
    void showMainPanel() override;
    void selectScreen(DisplayScreenWidget* view, int index) override;
    void selectScreenInTree(int index) override;
    void selectWindowByRect(const QRect& rect) override;
    DisplayDevice* currentDevice() override;
    DisplayScreenWidget* currentScreenWidget() override;
    QList<DisplayDevice*> deviceList() override;
    void playCurrentScreen() override;
    void stopCurrentScreen() override;
    void hideAllScreen() override;
    void openSubScreenSetting() override;

    GlobalPlayerWidget* globalPlayerWidget() override;
    void setScreensDraggable(bool draggable) override;
    bool screensTopMost() const override;
    void setScreenTopMost(bool on) override;
    void saveScreenConfig(bool sizeChanged, int row) override;
    void refreshProgramTree() override;
    void sendScreenSize(quint16 x, quint16 y) override;
    void settingMutilLEDAction() override;
    void slotMutilScreenGroup(MutilScreenProcess mode) override;
    // The connection lasts until context or the main window is destroyed. Each call adds another
    // one, so calling twice with the same receiver delivers every list twice.
    void connectResendScreenList(QObject* context, std::function<void(const QList<ScreenData>&)> receiver) override;
    void setScreenName(const QString& id, const QString& name) override;
    void setScreenGeometry(const QString& id, const QRect& rect) override;

    ActContent* currentWindow() override;
    ActContent* currentTopWindow() override;
    void setCurrentWindow(ActContent* window) override;
    void maxWinArea(WindowData* window) override;
    void restoreWinArea(WindowData* window) override;
    void setWindowMaximized(bool maximized) override;
    void changeSaveFlag() override;
    void showWindowSelection(ActContent* window, bool highlight) override;

    // Returns a reference to this object, valid no longer than the object itself; the caller must
    // not delete it.
    IScreenHost& screenHost() override { return *this; }
    dialogs::IDialogs& dialogs() override;
    int globalPlayerWidth() override;

private:
    // Borrowed, so the main window has to outlive this host.
    topMainWidget& mainWindow_;
};
