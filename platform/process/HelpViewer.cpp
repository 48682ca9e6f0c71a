#include "HelpViewer.h"

#include "ProcessFunctions.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace process {

QString helpViewerPath()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvexa"),
                             QStringLiteral("Orvexa"));
    const QString viewer = settings.value(QStringLiteral("helpViewer"), QStringLiteral("/usr/bin/xdg-open")).toString();
    return QFileInfo(viewer).isAbsolute() ? viewer : programPath(viewer);
}

void openAndCloseHelpViewer(const QString& helpFile)
{
    QProcess viewer;
    viewer.start(helpViewerPath(), {helpFile});
    if (!viewer.waitForStarted())
        return;
    killHelpViewer();
    // A viewer that is a script runs under its interpreter's name: end the child itself too.
    viewer.kill();
    viewer.waitForFinished();
}

bool killHelpViewer()
{
    const QFileInfo viewer(helpViewerPath());
    return killProgramIn(viewer.absolutePath(), viewer.fileName());
}

} // namespace process
