#include "ProcessFunctions.h"

#include "ProcessHandle.h"
#include "ProcessTable.h"
#include "SystemProcessControl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QProcess>

namespace process {

namespace {

QString deliverableName(const QString& programName)
{
    const QString suffix = QStringLiteral(".exe");
    return programName.endsWith(suffix, Qt::CaseInsensitive) ? programName.chopped(suffix.size()) : programName;
}

} // namespace

QString programPath(const QString& programName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + deliverableName(programName);
}

bool startDetached(const QString& programName, const QStringList& arguments)
{
    const QString path = programPath(programName);
    if (SystemProcessControl().startDetached(path, arguments))
        return true;
    // Said with its path: a program missing from the folder is otherwise never noticed.
    qWarning().noquote() << "cannot start" << path;
    return false;
}

bool endProgramIn(const QString& folder, const QString& programName, const QString& why, const EndChoice& choose,
                  int patienceMs)
{
    const QString name = deliverableName(programName);
    const QString path = QDir(folder).filePath(name);
    SystemProcessControl control;
    for (const ProcessEntry& entry : control.find(name)) {
        if (ProcessTable::programPath(entry) == path && (!choose || choose(entry)))
            return control.end(entry, patienceMs, why);
    }
    return false;
}

bool endLinkedProgram(const ProcessHandle& peer, const QString& programName, const QString& why,
                      const EndChoice& choose, int patienceMs)
{
    if (peer.hasEnded())
        return false;
    const QString name = deliverableName(programName);
    const ProcessEntry entry = ProcessTable::describe(peer.pid());
    const bool named = ProcessTable::hasKernelName(peer.pid(), name);
    // Read while it still ran: what was read is its own, not a later process's of the same pid.
    if (peer.hasEnded())
        return false;
    // Only that program: the kernel's name tells it always, its file where it is readable.
    if (!named || (!entry.executablePath.isEmpty() && ProcessTable::executableName(entry) != name)) {
        qWarning().noquote() << "process" << peer.pid() << "on the link is not" << name + ", left alone";
        return false;
    }
    if (choose && !choose(entry))
        return false;
    const QString shownAs
        = entry.executablePath.isEmpty() ? name + QStringLiteral(" (the peer of its link)") : entry.executablePath;
    return SystemProcessControl::endHeld(peer, shownAs, name, patienceMs, why);
}

bool endProgram(const QString& programName, const QString& why, const EndChoice& choose, int patienceMs)
{
    return endProgramIn(QCoreApplication::applicationDirPath(), programName, why, choose, patienceMs);
}

QString serviceArgument()
{
    return QStringLiteral("start");
}

bool runsAsService(const ProcessEntry& configurator)
{
    return configurator.arguments.value(0) == serviceArgument();
}

void runCheckerAndWait()
{
    QProcess checker;
    QEventLoop waiting;
    QObject::connect(&checker, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &waiting, &QEventLoop::quit);
    checker.setProgram(programPath(QStringLiteral("KitInspector")));
    checker.start();
    if (!checker.waitForStarted(-1)) {
        qWarning().noquote() << "cannot start" << checker.program();
        return;
    }
    if (checker.state() != QProcess::NotRunning)
        waiting.exec();
}

} // namespace process
