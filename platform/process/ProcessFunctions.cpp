#include "ProcessFunctions.h"

#include "SystemProcessControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace process {

namespace {

// How long ending a process waits for it to be gone.
constexpr int kEndWaitMs = 5000;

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
    return SystemProcessControl().startDetached(programPath(programName), arguments);
}

bool killProgramIn(const QString& folder, const QString& programName)
{
    const QString name = deliverableName(programName);
    const QString path = QDir(folder).filePath(name);
    SystemProcessControl control;
    for (const ProcessEntry& entry : control.find(name)) {
        if (entry.executablePath == path)
            return control.end(entry, kEndWaitMs);
    }
    return false;
}

bool killProcessByName(const QString& programName)
{
    return killProgramIn(QCoreApplication::applicationDirPath(), programName);
}

void runCheckerAndWait()
{
    QProcess checker;
    checker.setProgram(programPath(QStringLiteral("KitInspector")));
    checker.start();
    if (checker.waitForStarted(-1))
        checker.waitForFinished(-1);
}

} // namespace process
