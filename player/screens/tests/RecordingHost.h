#pragma once

#include "DisplayScreenWidget.h"
#include "ScreenHost.h"
#include "WindowGeometry.h"
#include "playback/ActContent.h"

#include <QStringList>

// Stands in for the main window and the editor: notes what the views ask, and
// does the little the shell does back (making screens and windows current).
class RecordingHost : public IScreenHost {
public:
    bool isPlaying() const override { return playing; }
    bool screensDraggable() const override { return draggable; }
    bool isMainWindowMinimized() const override { return minimized; }
    void showMainPanel() override { calls << "showMainPanel"; }
    void selectScreen(DisplayScreenWidget* view, int index) override
    {
        currentView = view;
        if (index >= 0 && index < devices.size())
            current = devices[index];
    }
    void selectScreenInTree(int index) override { calls << QStringLiteral("selectScreenInTree %1").arg(index); }
    void selectWindowByRect(const QRect& rect) override
    {
        calls << "selectWindowByRect";
        for (ActContent* window : windows) {
            if (currentView && WindowGeometry::rectOf(window->data()) == rect) {
                currentView->setCurrentActContent(window);
                return;
            }
        }
    }
    DisplayDevice* currentDevice() override { return current; }
    DisplayScreenWidget* currentScreenWidget() override { return currentView; }
    QList<DisplayDevice*> deviceList() override { return devices; }
    void playCurrentScreen() override { calls << "playCurrentScreen"; }
    void stopCurrentScreen() override { calls << "stopCurrentScreen"; }
    void hideAllScreen() override { calls << "hideAllScreen"; }
    void openSubScreenSetting() override { calls << "openSubScreenSetting"; }

    ActContent* currentWindow() override { return treeWindow; }
    ActContent* currentTopWindow() override { return treeTopWindow; }
    void setCurrentWindow(ActContent*) override { calls << "setCurrentWindow"; }
    void maxWinArea(WindowData*) override { calls << "maxWinArea"; }
    void restoreWinArea(WindowData*) override { calls << "restoreWinArea"; }
    void setWindowMaximized(bool maximized) override { calls << QStringLiteral("setWindowMaximized %1").arg(maximized); }
    void changeSaveFlag() override { ++saveFlags; }
    void showWindowSelection(ActContent* window, bool) override
    {
        if (currentView)
            currentView->setCurrentActContent(window);
    }

    bool playing = false;
    bool draggable = true;
    bool minimized = false;
    QList<DisplayDevice*> devices;
    DisplayDevice* current = nullptr;
    DisplayScreenWidget* currentView = nullptr;
    QList<ActContent*> windows; // the windows of the current screen's acts
    ActContent* treeWindow = nullptr;
    ActContent* treeTopWindow = nullptr;
    QStringList calls;
    int saveFlags = 0;
};
