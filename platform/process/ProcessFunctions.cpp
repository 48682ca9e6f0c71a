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

std::optional<ProcessEntry> linkedProgram(const ProcessHandle& peer, const QString& programName,
                                          const EndChoice& choose, const QString& otherwise)
{
    if (peer.hasEnded())
        return std::nullopt;
    const QString name = deliverableName(programName);
    const ProcessEntry entry = ProcessTable::describe(peer.pid());
    const QString kernelName = ProcessTable::kernelName(peer.pid());
    const bool sameFile = !entry.executablePath.isEmpty() && ProcessTable::runsFile(peer.pid(), programPath(name));
    // Read while it still ran: what was read is its own, not a later process's of the same pid.
    if (peer.hasEnded())
        return std::nullopt;
    // Its file tells where it is readable: under the name (a build folder's file,
    // a copy, one replaced while it runs) or the very file of the name beside this
    // program (a link to it of another name). Where it is closed, the kernel's name.
    const bool runsIt = entry.executablePath.isEmpty()
        ? !kernelName.isEmpty() && kernelName == ProcessTable::kernelNameFor(name)
        : ProcessTable::executableName(entry) == name || sameFile;
    if (!runsIt) {
        const QString file = entry.executablePath.isEmpty() ? QStringLiteral("closed to this user")
                                                            : QStringLiteral("\"%1\"").arg(entry.executablePath);
        const QString named
            = kernelName.isEmpty() ? QStringLiteral("unreadable") : QStringLiteral("\"%1\"").arg(kernelName);
        qWarning().noquote() << QStringLiteral("process %1 on the link is not %2, %3: its file is %4, the kernel "
                                               "names it %5 (the program's file here: %6)")
                                    .arg(peer.pid())
                                    .arg(name, otherwise, file, named, programPath(name));
        return std::nullopt;
    }
    if (choose && !choose(entry))
        return std::nullopt;
    return entry;
}

bool endLinkedProgram(const ProcessHandle& peer, const QString& programName, const QString& why,
                      const EndChoice& choose, int patienceMs, int graceMs)
{
    const std::optional<ProcessEntry> entry = linkedProgram(peer, programName, choose, QStringLiteral("left alone"));
    // Given its time to finish first: a signal would cut its own quit short.
    if (!entry || peer.waitForEnd(graceMs))
        return false;
    const QString name = deliverableName(programName);
    const QString shownAs
        = entry->executablePath.isEmpty() ? name + QStringLiteral(" (the peer of its link)") : entry->executablePath;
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
