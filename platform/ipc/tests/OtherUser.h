#pragma once

#include <QProcess>
#include <QStringList>

#include <string>
#include <unistd.h>

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Makes one named object (ipc_probe create block|mutex|event) as user nobody, as
// another local user could; needs root.
inline bool createAsNobody(const std::string& kind, const std::string& name)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral("setpriv"),
        {"--reuid=nobody", "--regid=nogroup", "--clear-groups", QStringLiteral(IPC_PROBE_PATH), "create",
            QString::fromStdString(kind), QString::fromStdString(name)});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}
