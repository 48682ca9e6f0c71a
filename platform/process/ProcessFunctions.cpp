#include "ProcessFunctions.h"

#include "SystemProcessControl.h"

#include <QCoreApplication>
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

bool killProcessByName(const QString& programName)
{
    SystemProcessControl control;
    const QVector<ProcessEntry> found = control.find(deliverableName(programName));
    return !found.isEmpty() && control.end(found.first(), kEndWaitMs);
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
