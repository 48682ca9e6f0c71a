/*
 * Gives views under test a host whose answers are plain public fields and whose incoming requests
 * can be read back afterwards. Most requests are noted as text in calls, with their arguments,
 * while some go to typed lists or a counter. Selecting a screen or window also changes state, so
 * later questions about the current view or device get a matching answer. The host deletes none of
 * the devices, windows or views it points to.
 */
#pragma once

#include "DisplayScreenWidget.h"
#include "ScreenHost.h"
#include "WindowGeometry.h"
#include "playback/ActContent.h"

#include <QPointer>
#include <QStringList>

#include <utility>
#include <vector>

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
        // The view becomes current whatever the index. An index outside devices, such as -1,
        // leaves the previous device current.
        currentView = view;
        if (index >= 0 && index < devices.size())
            current = devices[index];
    }
    void selectScreenInTree(int index) override { calls << QStringLiteral("selectScreenInTree %1").arg(index); }
    void selectWindowByRect(const QRect& rect) override
    {
        // Noted even when no window matches, so the entry proves the request and not a selection.
        calls << "selectWindowByRect";
        for (ActContent* window : windows) {
            // The rectangle must match exactly, and the first match in windows wins when two share
            // one. Without a current view nothing is selected.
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

    GlobalPlayerWidget* globalPlayerWidget() override { return global; }
    void setScreensDraggable(bool on) override { draggable = on; }
    bool screensTopMost() const override { return topMost; }
    void setScreenTopMost(bool on) override { topMost = on; }
    void saveScreenConfig(bool sizeChanged, int row) override
    {
        // The flag is written as 1 or 0, so a changed size with row 3 reads "saveScreenConfig 1
        // 3".
        calls << QStringLiteral("saveScreenConfig %1 %2").arg(sizeChanged).arg(row);
    }
    void refreshProgramTree() override { calls << "refreshProgramTree"; }
    void sendScreenSize(quint16 x, quint16 y) override
    {
        calls << QStringLiteral("sendScreenSize %1 %2").arg(x).arg(y);
    }
    void settingMutilLEDAction() override { calls << "settingMutilLEDAction"; }
    // Answers every mode with regroupedList, as the main window answers with its views.
    void slotMutilScreenGroup(MutilScreenProcess mode) override
    {
        // The mode is noted first, then the answer is sent before this call returns, so a view
        // gets its new list while still inside its own request.
        modes << mode;
        resendScreenList(regroupedList);
    }
    void connectResendScreenList(QObject* context, std::function<void(const QList<ScreenData>&)> receiver) override
    {
        // The context is held in a QPointer, which turns null when the object is deleted. The
        // entry itself stays, and registering twice means being called twice.
        listReceivers.emplace_back(context, std::move(receiver));
    }
    void setScreenName(const QString& id, const QString& name) override
    {
        // Both values go in with one arg call, so a percent sign followed by a digit in the id is
        // not replaced by the name.
        calls << QStringLiteral("setScreenName %1 %2").arg(id, name);
    }
    void setScreenGeometry(const QString& id, const QRect& rect) override { geometries << qMakePair(id, rect); }

    // The main window's signal of that name.
    void resendScreenList(const QList<ScreenData>& list)
    {
        // Walks the vector by reference, so a receiver must not register another one while it
        // runs; growth would invalidate the loop.
        for (const auto& [context, receiver] : listReceivers) {
            if (context)
                receiver(list);
        }
    }

    ActContent* currentWindow() override { return treeWindow; }
    ActContent* currentTopWindow() override { return treeTopWindow; }
    // Noted without changing treeWindow; a test sets that field itself when currentWindow() should
    // answer differently.
    void setCurrentWindow(ActContent*) override { calls << "setCurrentWindow"; }
    void maxWinArea(WindowData*) override { calls << "maxWinArea"; }
    void restoreWinArea(WindowData*) override { calls << "restoreWinArea"; }
    void setWindowMaximized(bool maximized) override { calls << QStringLiteral("setWindowMaximized %1").arg(maximized); }
    void changeSaveFlag() override { ++saveFlags; }
    // Passes the window to the current view and leaves no entry in calls; the flag is ignored.
    void showWindowSelection(ActContent* window, bool) override
    {
        if (currentView)
            currentView->setCurrentActContent(window);
    }

    bool playing = false;
    bool draggable = true;
    bool minimized = false;
    bool topMost = false;
    GlobalPlayerWidget* global = nullptr;
    QList<MutilScreenProcess> modes;
    QList<ScreenData> regroupedList;
    QList<QPair<QString, QRect>> geometries;
    std::vector<std::pair<QPointer<QObject>, std::function<void(const QList<ScreenData>&)>>> listReceivers;
    QList<DisplayDevice*> devices;
    DisplayDevice* current = nullptr;
    DisplayScreenWidget* currentView = nullptr;
    QList<ActContent*> windows; // the windows of the current screen's acts
    ActContent* treeWindow = nullptr;
    ActContent* treeTopWindow = nullptr;
    QStringList calls;
    // A running count, so compare it with the value taken before the action under test.
    int saveFlags = 0;
};
