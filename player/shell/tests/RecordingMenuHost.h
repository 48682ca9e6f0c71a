/*
 * Stands in for the main window behind IMenuHost, so that a test can check which requests were
 * made and in what order. Requests append one entry to a shared list, a fixed word followed by the
 * path or number if there is one, and the public flags decide what saving, loading and playing
 * report back. Asking for the version is the one request that leaves no entry.
 */
#pragma once

#include "IMenuHost.h"

#include <QSaveFile>
#include <QStringList>

// Records what the menu asks of the main window; saves write real files.
class RecordingMenuHost : public IMenuHost {
public:
    void removeAllContent() override { calls << QStringLiteral("removeAll"); }
    void resetScreensForNewProject() override { calls << QStringLiteral("resetScreens"); }
    void refreshScreenLists() override { calls << QStringLiteral("refreshScreenLists"); }
    void clearSelectionFrame() override { calls << QStringLiteral("clearSelection"); }
    void reloadScreens() override { calls << QStringLiteral("reloadScreens"); }
    // The request is recorded before failSaves is looked at, so a refused save still shows in the
    // list but touches no file.
    bool saveProject(const QString& path) override
    {
        calls << QStringLiteral("save ") + path;
        if (failSaves)
            return false;
        // QSaveFile replaces the target only on commit, so a failed open or write returns false
        // and leaves an earlier file at the path as it was.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("new program") > 0 && file.commit();
    }
    bool loadProject(const QString& path) override
    {
        calls << QStringLiteral("load ") + path;
        return !failLoads;
    }
    bool loadTemplet(const QString& path) override
    {
        calls << QStringLiteral("loadTemplet ") + path;
        return true;
    }
    void savePathConfig(const QString& path) override { calls << QStringLiteral("pathConfig ") + path; }
    void saveCurrentScreenConfig(const QString& folder) override { calls << QStringLiteral("screenConfig ") + folder; }
    void saveAssistants() override { calls << QStringLiteral("assistants"); }
    void saveStartSettings(const QString& path) override { calls << QStringLiteral("startSettings ") + path; }
    void saveScreenLayout(const QString& path) override { calls << QStringLiteral("layout ") + path; }
    bool playFirstAct() override
    {
        calls << QStringLiteral("playFirstAct");
        return firstActPlays;
    }
    bool playFirstTempletAct() override
    {
        calls << QStringLiteral("playFirstTempletAct");
        return firstActPlays;
    }
    void addFragmentFromMain() override { calls << QStringLiteral("addFragment"); }
    void openScreenDisplayTest(int test) override { calls << QStringLiteral("screenTest %1").arg(test); }
    QString configuratorVersion() const override { return QStringLiteral("V3.2.1"); }

    // In call order and never cleared here; openScreenDisplayTest(3), for example, adds
    // "screenTest 3".
    QStringList calls;
    bool failSaves = false;
    bool failLoads = false;
    bool firstActPlays = true;
};
