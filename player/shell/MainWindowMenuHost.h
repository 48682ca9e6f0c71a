/*
 * Lets menu code reach the main window through the IMenuHost interface alone; the object keeps one
 * reference and no state of its own.
 */
#pragma once

#include "IMenuHost.h"

// A forward declaration is enough here, because the header only stores a reference and calls
// nothing on it.
class topMainWidget;

// The menu's way to the main window: each request goes to the main window's own
// operation of the same purpose.
class MainWindowMenuHost : public IMenuHost {
public:
    explicit MainWindowMenuHost(topMainWidget& hub) : hub_(hub) {}

    void removeAllContent() override;
    void resetScreensForNewProject() override;
    void refreshScreenLists() override;
    void clearSelectionFrame() override;
    void reloadScreens() override;

    bool saveProject(const QString& path) override;
    bool loadProject(const QString& path) override;
    bool loadTemplet(const QString& path) override;
    void savePathConfig(const QString& programPath) override;
    void saveCurrentScreenConfig(const QString& folder) override;
    void saveAssistants() override;
    void saveStartSettings(const QString& path) override;
    void saveScreenLayout(const QString& path) override;

    bool playFirstAct() override;
    bool playFirstTempletAct() override;
    void addFragmentFromMain() override;
    void openScreenDisplayTest(int test) override;
    QString configuratorVersion() const override;

private:
    // Not owned: the main window must outlive this object, and the reference cannot be pointed
    // elsewhere later.
    topMainWidget& hub_;
};
