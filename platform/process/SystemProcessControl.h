#pragma once

#include "IProcessControl.h"

namespace process {

// The machine's processes: QProcess::startDetached and /proc. Ending goes through
// a pidfd, so a pid that was reused by another program between finding and
// ending is never signalled.
class SystemProcessControl final : public IProcessControl {
public:
    bool startDetached(const QString& absolutePath, const QStringList& arguments) override;
    QVector<ProcessEntry> find(const QString& executableName) override;
    bool end(const ProcessEntry& process, int waitMs, const QString& why) override;
};

} // namespace process
