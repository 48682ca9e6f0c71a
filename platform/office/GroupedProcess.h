#pragma once

#include <QProcess>

// A QProcess whose child leads a process group of its own, so that ending it also
// ends whatever it started (soffice runs a launcher that starts the real office
// process). Only this group is ever signalled: nothing is looked up by name.
class GroupedProcess : public QProcess {
    Q_OBJECT
public:
    explicit GroupedProcess(QObject* parent = nullptr);
    ~GroupedProcess() override;

    // Kills every process left in the child's group and reaps the child.
    void endGroup();

protected:
    void setupChildProcess() override;

private:
    qint64 leader_ = 0;
};
