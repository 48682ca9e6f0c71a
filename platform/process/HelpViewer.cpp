/*
 * Runs the configured help viewer as a child QProcess, either briefly or for as long as a
 * HelpViewer object holds it. Both show() and the destructor go through end(), so the previous
 * viewer is killed before another starts.
 */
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
    // A relative path with a folder in it also resolves beside the executable.
    return QFileInfo(viewer).isAbsolute() ? viewer : programPath(viewer);
}

void openAndCloseHelpViewer(const QString& helpFile)
{
    QProcess viewer;
    viewer.start(helpViewerPath(), {helpFile});
    if (!viewer.waitForStarted())
        return;
    viewer.kill();
    viewer.waitForFinished();
}

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer()
{
    end();
}

void HelpViewer::show(const QString& helpFile)
{
    end();
    viewer_ = std::make_unique<QProcess>();
    viewer_->start(helpViewerPath(), {helpFile}, QIODevice::ReadWrite);
}

void HelpViewer::end()
{
    if (!viewer_)
        return;
    viewer_->kill();
    // Collects the killed child before reset() destroys its QProcess.
    viewer_->waitForFinished();
    viewer_.reset();
}

} // namespace process
