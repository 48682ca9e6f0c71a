#pragma once

#include "IProcessControl.h"

#include <QFileInfo>

// Processes on paper: starting adds one, ending removes it; every start and end
// is recorded for the test to look at.
class FakeProcessControl final : public process::IProcessControl {
public:
    bool startDetached(const QString& absolutePath, const QStringList&) override
    {
        started.append(absolutePath);
        run(absolutePath);
        return true;
    }

    QVector<process::ProcessEntry> find(const QString& executableName) override
    {
        QVector<process::ProcessEntry> found;
        for (const process::ProcessEntry& entry : running)
            if (QFileInfo(entry.executablePath).fileName() == executableName)
                found.append(entry);
        return found;
    }

    bool end(const process::ProcessEntry& entry, int, const QString&) override
    {
        for (int i = 0; i < running.size(); ++i) {
            if (running[i].pid == entry.pid) {
                ended.append(QFileInfo(entry.executablePath).fileName());
                running.remove(i);
                return true;
            }
        }
        return false;
    }

    // A process that runs without the daemon having started it.
    void run(const QString& path, const QStringList& arguments = {})
    {
        running.append({nextPid_++, path, arguments});
    }
    void endAll() { running.clear(); }

    QStringList started;
    QStringList ended;
    QVector<process::ProcessEntry> running;

private:
    qint64 nextPid_ = 1000;
};
