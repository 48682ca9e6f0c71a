#include "GroupedProcess.h"

#include <csignal>
#include <unistd.h>

GroupedProcess::GroupedProcess(QObject* parent)
    : QProcess(parent)
{
    // processId() is 0 again once the child is reaped; the group may outlive it.
    connect(this, &QProcess::started, this, [this] { leader_ = processId(); });
}

GroupedProcess::~GroupedProcess()
{
    endGroup();
}

void GroupedProcess::endGroup()
{
    if (leader_ <= 0)
        return;
    ::kill(-static_cast<pid_t>(leader_), SIGKILL);
    leader_ = 0;
    waitForFinished(-1);
}

void GroupedProcess::setupChildProcess()
{
    // Runs in the child between fork and exec.
    ::setsid();
}

#include "moc_GroupedProcess.cpp"
