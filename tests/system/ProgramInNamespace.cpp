/*
 * Runs a program through "ip netns exec", with the X server's client environment and one log for
 * both output channels.
 */
#include "ProgramInNamespace.h"

#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QProcess>

namespace ProgramInNamespace {

bool start(QProcess& process, const XvfbServer& x, const QString& space, const QString& program, const QString& log,
           const QStringList& arguments)
{
    process.setProcessEnvironment(x.clientEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(log);
    // QProcess starts ip, which then runs program: a wrong program path shows in the log and exit
    // code, not in the result.
    process.start(QStringLiteral("ip"), QStringList{QStringLiteral("netns"), QStringLiteral("exec"), space, program}
                                            + arguments);
    return process.waitForStarted(kLongWaitMs);
}

} // namespace ProgramInNamespace
